#pragma once
// The main page's own state beyond the calculator state: its text fields with their default texts,
// the scroll position and section anchors, the two bar scales, the last dialog result and the
// results of the last player-showcase lookup. Created once with the page; lives for the whole run.
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/calcstate.h"

namespace vc {

// The text of one number or text field. Setting `text` replaces what the field shows without
// running the field's change handler.
struct TextController {
  std::string text;
  bool operator==(const TextController&) const = default;
};

// Marks where a section or button was last drawn: its offset in the page's scroll area (the
// speed dial scrolls there) and its rectangle on screen.
struct AnchorKey {
  bool placed = false;
  float scrollY = 0;
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const AnchorKey&) const = default;
};

struct ScrollController {
  float offset = 0;
  std::optional<float> target;  // set by animateTo; the page scroll view moves there and clears it
  void animateTo(float y) { target = y; }
  bool operator==(const ScrollController&) const = default;
};

struct PageState {
  ScrollController scrollController;
  AnchorKey moreFunctionsKey;
  AnchorKey basicPanelKey;
  AnchorKey optionsPanelKey;
  AnchorKey dmgPanelKey;
  AnchorKey saveCardKey;

  // The text fields, in declaration order. The 23 that mirror a build-record variable start with that
  // variable's default value (kRecordTextFields); the card note and the UID field start empty.
  PageState();

  TextController bennetbasicatkController;
  TextController cardNoteController{""};
  TextController kujobasicatkController;
  TextController kazuhaemController;
  TextController baizhuhpController;
  TextController shenheatkController;
  TextController yunjindefController;
  TextController faruzanbasicatkController;
  TextController manualatkController;
  TextController manualbasicatkController;
  TextController manualatkpercentController;
  TextController manualhppercentController;
  TextController manualdefpercentController;
  TextController manualERpercentController;
  TextController manualCRpercentController;
  TextController uidController{""};
  TextController manualCDpercentController;
  TextController manualEMController;
  TextController manualDMGpercentController;
  TextController manualresdebuffController;
  TextController manualnormalatkController;
  TextController manualchargedatkController;
  TextController manualplungeatkController;
  TextController manualelementalskillController;
  TextController manualelementalburstController;
  // Nahida's "party highest EM": empty at start and in no build record. It keeps what was typed, so
  // the field shows the value the stat pass uses whenever the nahida block comes back.
  TextController nahidapartyhighestemController{""};

  std::string labelText;
  std::optional<nlohmann::json> uidResponse;
  std::array<std::optional<std::string>, 8> uidCharacters;
  // Bar scales, 1..10; every damage bar is multiplied by dmgScale / 10, every stat bar by
  // statScale / 10.
  int dmgScale = 10;
  int statScale = 10;

  // Runs the update at once and has the whole page built again at the next frame; several
  // requests before that frame lead to one build. Replies and timers run on the frame loop right
  // before a frame, so a request from them is seen by that frame.
  void requestRebuild(const std::function<void()>& update = {});
  // Taken by the frame loop once per frame.
  bool takeRebuildRequest();
  // Whether a rebuild was requested since the frame loop last took the request (the page runs the
  // stat pass at the start of such a frame).
  bool rebuildRequested() const { return rebuildRequested_; }
  // Requests made so far. A dialog is drawn after the page and its request is taken by the frame
  // loop at the end of that frame, so the page compares this count with the one it last saw.
  unsigned long rebuildRequests() const { return rebuildRequests_; }

  // A dialog's result: a text stores it in labelText within a rebuild; none does nothing.
  void _setLabel(const std::optional<std::string>& result);

  bool operator==(const PageState&) const = default;

 private:
  bool rebuildRequested_ = false;
  unsigned long rebuildRequests_ = 0;
};

// The longest text a real-number field holds (digits and the point): more digits than a double keeps.
inline constexpr int kDecimalFieldLength = 24;

// The text fields that mirror build-record keys: each field is named after its key with
// "Controller" appended and shows the state variable of the same name (an integer or a real). The
// card note and the UID field are not part of a record. What a field can hold bounds what a build
// record may bring for its key.
struct PageTextField {
  const char* recordKey;
  TextController PageState::*field;
  int CalcState::*integer;  // set for the integer fields
  double CalcState::*real;  // set for the real ones
  int digits;               // an integer field's room: digits only, at most this many
};

inline constexpr PageTextField kRecordTextFields[] = {
    {"bennetbasicatk", &PageState::bennetbasicatkController, &CalcState::bennetbasicatk, nullptr, 3},
    {"kujobasicatk", &PageState::kujobasicatkController, &CalcState::kujobasicatk, nullptr, 3},
    {"kazuhaem", &PageState::kazuhaemController, &CalcState::kazuhaem, nullptr, 4},
    {"baizhuhp", &PageState::baizhuhpController, &CalcState::baizhuhp, nullptr, 5},
    {"shenheatk", &PageState::shenheatkController, &CalcState::shenheatk, nullptr, 4},
    {"yunjindef", &PageState::yunjindefController, &CalcState::yunjindef, nullptr, 4},
    {"faruzanbasicatk", &PageState::faruzanbasicatkController, &CalcState::faruzanbasicatk, nullptr, 3},
    {"manualatk", &PageState::manualatkController, &CalcState::manualatk, nullptr, 4},
    {"manualbasicatk", &PageState::manualbasicatkController, &CalcState::manualbasicatk, nullptr, 4},
    {"manualatkpercent", &PageState::manualatkpercentController, &CalcState::manualatkpercent, nullptr, 3},
    {"manualhppercent", &PageState::manualhppercentController, &CalcState::manualhppercent, nullptr, 3},
    {"manualdefpercent", &PageState::manualdefpercentController, &CalcState::manualdefpercent, nullptr, 3},
    {"manualERpercent", &PageState::manualERpercentController, &CalcState::manualERpercent, nullptr, 3},
    {"manualCRpercent", &PageState::manualCRpercentController, &CalcState::manualCRpercent, nullptr, 2},
    {"manualCDpercent", &PageState::manualCDpercentController, &CalcState::manualCDpercent, nullptr, 3},
    {"manualEM", &PageState::manualEMController, &CalcState::manualEM, nullptr, 3},
    {"manualDMGpercent", &PageState::manualDMGpercentController, &CalcState::manualDMGpercent, nullptr, 3},
    {"manualresdebuff", &PageState::manualresdebuffController, &CalcState::manualresdebuff, nullptr, 2},
    {"manualnormalatk", &PageState::manualnormalatkController, nullptr, &CalcState::manualnormalatk, 0},
    {"manualchargedatk", &PageState::manualchargedatkController, nullptr, &CalcState::manualchargedatk, 0},
    {"manualplungeatk", &PageState::manualplungeatkController, nullptr, &CalcState::manualplungeatk, 0},
    {"manualelementalskill", &PageState::manualelementalskillController, nullptr,
     &CalcState::manualelementalskill, 0},
    {"manualelementalburst", &PageState::manualelementalburstController, nullptr,
     &CalcState::manualelementalburst, 0},
};

// The text a field starts with: its variable's value in `s` (whole reals without a fraction: "100").
std::string fieldStartText(const PageTextField& f, const CalcState& s);

}  // namespace vc
