#pragma once
// Build cards: one picture 300 wide per build (character art in its colour, constellation, weapon
// with refinement, the two artifact sets) with the buttons that hand the build back to the user.
#include <imgui.h>

#include <functional>
#include <string>
#include <string_view>

#include "pages/content_lists.h"
#include "pages/route.h"

namespace vc {

class Ui;

enum class CardKind { Verified, Saved, Shared };

// How each kind of card differs, read by the strip that shows it.
struct CardKindInfo {
  CardKind kind;
  const char* stripTitle;  // translation key of the strip's section title
  float stripHeight;       // logical pixels
  bool titleAndInfo;       // the verified card's title bar and info box
  bool openLink;
  bool deletePanel;
};
const CardKindInfo& cardKind(CardKind kind);

inline constexpr float kCardWidth = 300.0f;
inline constexpr float kCardGap = 24.0f;  // room for the badges that reach over a card's corner

// Whether a record gets a card at all.
bool showsSharedCard(const DBuild& b, const PagesEnv& env);
bool showsSavedCard(const SBuild& b, std::string_view filter);

// What the buttons of a card do; set by the page.
struct CardActions {
  std::function<void(const std::string& buildinfo)> copyPanel;
  std::function<void(const std::string& id)> openLink;
  std::function<void(int position, const std::string& buildinfo)> deletePanel;
};

// The fields every card shows, from either record.
struct CardFace {
  std::string number;  // the id, or the stored position
  std::string character;
  std::optional<int> cons;
  std::optional<std::string> weapon;
  std::optional<int> weaponref;
  std::optional<std::string> setA;
  std::optional<std::string> setB;
  const std::string* buildinfo = nullptr;
  // Verified only.
  std::optional<std::string> title;
  std::optional<std::string> info;
  bool official = false;
  int position = -1;  // saved only
};
CardFace faceOf(const DBuild& b);
CardFace faceOf(const SBuild& b, int position);

// Draws the card at the cursor (its box is kCardWidth wide) and runs the pressed action.
void drawBuildCard(Ui& ui, CardKind kind, const CardFace& face, const PagesEnv& env,
                   const CardActions& actions);

}  // namespace vc
