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

// The text fields that mirror build-record keys: each field is named after its key with
// "Controller" appended and shows the state variable of the same name (an integer or a real). The
// card note and the UID field are not part of a record.
struct PageTextField {
  const char* recordKey;
  TextController PageState::*field;
  int CalcState::*integer;  // set for the integer fields
  double CalcState::*real;  // set for the real ones
};

inline constexpr PageTextField kRecordTextFields[] = {
    {"bennetbasicatk", &PageState::bennetbasicatkController, &CalcState::bennetbasicatk, nullptr},
    {"kujobasicatk", &PageState::kujobasicatkController, &CalcState::kujobasicatk, nullptr},
    {"kazuhaem", &PageState::kazuhaemController, &CalcState::kazuhaem, nullptr},
    {"baizhuhp", &PageState::baizhuhpController, &CalcState::baizhuhp, nullptr},
    {"shenheatk", &PageState::shenheatkController, &CalcState::shenheatk, nullptr},
    {"yunjindef", &PageState::yunjindefController, &CalcState::yunjindef, nullptr},
    {"faruzanbasicatk", &PageState::faruzanbasicatkController, &CalcState::faruzanbasicatk, nullptr},
    {"manualatk", &PageState::manualatkController, &CalcState::manualatk, nullptr},
    {"manualbasicatk", &PageState::manualbasicatkController, &CalcState::manualbasicatk, nullptr},
    {"manualatkpercent", &PageState::manualatkpercentController, &CalcState::manualatkpercent, nullptr},
    {"manualhppercent", &PageState::manualhppercentController, &CalcState::manualhppercent, nullptr},
    {"manualdefpercent", &PageState::manualdefpercentController, &CalcState::manualdefpercent, nullptr},
    {"manualERpercent", &PageState::manualERpercentController, &CalcState::manualERpercent, nullptr},
    {"manualCRpercent", &PageState::manualCRpercentController, &CalcState::manualCRpercent, nullptr},
    {"manualCDpercent", &PageState::manualCDpercentController, &CalcState::manualCDpercent, nullptr},
    {"manualEM", &PageState::manualEMController, &CalcState::manualEM, nullptr},
    {"manualDMGpercent", &PageState::manualDMGpercentController, &CalcState::manualDMGpercent, nullptr},
    {"manualresdebuff", &PageState::manualresdebuffController, &CalcState::manualresdebuff, nullptr},
    {"manualnormalatk", &PageState::manualnormalatkController, nullptr, &CalcState::manualnormalatk},
    {"manualchargedatk", &PageState::manualchargedatkController, nullptr, &CalcState::manualchargedatk},
    {"manualplungeatk", &PageState::manualplungeatkController, nullptr, &CalcState::manualplungeatk},
    {"manualelementalskill", &PageState::manualelementalskillController, nullptr,
     &CalcState::manualelementalskill},
    {"manualelementalburst", &PageState::manualelementalburstController, nullptr,
     &CalcState::manualelementalburst},
};

// The text a field starts with: its variable's value in `s` (whole reals without a fraction: "100").
std::string fieldStartText(const PageTextField& f, const CalcState& s);

}  // namespace vc
