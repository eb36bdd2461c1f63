#pragma once
// State of the main page that is not part of the build: view settings of the page itself. Created with
// the page, never saved in a build record.
struct PageState {
  int dmgScale = 10;        // bar length factor of the damage rows, 1..10
  int statScale = 10;       // bar length factor of the stat bars, 1..10
  bool showDetails = true;  // placeholder page only
  bool operator==(const PageState&) const = default;
};
