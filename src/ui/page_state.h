#pragma once
// The main page's own state beyond the calculator state: its text fields with their default texts,
// the scroll position and section anchors, the two bar scales, the last dialog result and the
// results of the last player-showcase lookup. Created once with the page; lives for the whole run.
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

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

  // The 25 text fields, in declaration order, with their initial texts (equal to the initial
  // values of the state variables they write, so field and state agree at start).
  TextController bennetbasicatkController{"500"};
  TextController cardNoteController{""};
  TextController kujobasicatkController{"869"};
  TextController kazuhaemController{"800"};
  TextController baizhuhpController{"50000"};
  TextController shenheatkController{"2700"};
  TextController yunjindefController{"2000"};
  TextController faruzanbasicatkController{"761"};
  TextController manualatkController{"0"};
  TextController manualbasicatkController{"0"};
  TextController manualatkpercentController{"0"};
  TextController manualhppercentController{"0"};
  TextController manualdefpercentController{"0"};
  TextController manualERpercentController{"0"};
  TextController manualCRpercentController{"0"};
  TextController uidController{""};
  TextController manualCDpercentController{"0"};
  TextController manualEMController{"0"};
  TextController manualDMGpercentController{"0"};
  TextController manualresdebuffController{"0"};
  TextController manualnormalatkController{"100"};
  TextController manualchargedatkController{"200"};
  TextController manualplungeatkController{"200"};
  TextController manualelementalskillController{"300"};
  TextController manualelementalburstController{"500"};
  // Nahida's "party highest EM": empty at start and in no build record. It keeps what was typed, so
  // the field shows the value the stat pass uses whenever the nahida block comes back.
  TextController nahidapartyhighestemController{""};

  std::string labelText;
  bool notificationsDialogOpen = false;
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

  // A dialog's result: a text stores it in labelText within a rebuild; none does nothing.
  void _setLabel(const std::optional<std::string>& result);

  bool operator==(const PageState&) const = default;

 private:
  bool rebuildRequested_ = false;
};

// The text fields that mirror build-record keys: each field is named after its key with
// "Controller" appended. The card note and the UID field are not part of a record.
struct PageTextField {
  const char* recordKey;
  TextController PageState::*field;
  const char* initialText;
};

inline constexpr PageTextField kRecordTextFields[] = {
    {"bennetbasicatk", &PageState::bennetbasicatkController, "500"},
    {"kujobasicatk", &PageState::kujobasicatkController, "869"},
    {"kazuhaem", &PageState::kazuhaemController, "800"},
    {"baizhuhp", &PageState::baizhuhpController, "50000"},
    {"shenheatk", &PageState::shenheatkController, "2700"},
    {"yunjindef", &PageState::yunjindefController, "2000"},
    {"faruzanbasicatk", &PageState::faruzanbasicatkController, "761"},
    {"manualatk", &PageState::manualatkController, "0"},
    {"manualbasicatk", &PageState::manualbasicatkController, "0"},
    {"manualatkpercent", &PageState::manualatkpercentController, "0"},
    {"manualhppercent", &PageState::manualhppercentController, "0"},
    {"manualdefpercent", &PageState::manualdefpercentController, "0"},
    {"manualERpercent", &PageState::manualERpercentController, "0"},
    {"manualCRpercent", &PageState::manualCRpercentController, "0"},
    {"manualCDpercent", &PageState::manualCDpercentController, "0"},
    {"manualEM", &PageState::manualEMController, "0"},
    {"manualDMGpercent", &PageState::manualDMGpercentController, "0"},
    {"manualresdebuff", &PageState::manualresdebuffController, "0"},
    {"manualnormalatk", &PageState::manualnormalatkController, "100"},
    {"manualchargedatk", &PageState::manualchargedatkController, "200"},
    {"manualplungeatk", &PageState::manualplungeatkController, "200"},
    {"manualelementalskill", &PageState::manualelementalskillController, "300"},
    {"manualelementalburst", &PageState::manualelementalburstController, "500"},
};

}  // namespace vc
