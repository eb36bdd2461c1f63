// The import dialog with its cards, drawn by the real window under the test display over the main
// page, in English and Japanese. The images go to VELLOCREST_SHOT_DIR when it is set, else to the
// test's temporary directory.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "builds/uid_dialog.h"
#include "platform/review.h"
#include "support/fake_services.h"
#include "support/screenshot_app.h"

using namespace vc;
using Json = nlohmann::ordered_json;

namespace {

// A showcase of five characters, each fully equipped.
Showcase fiveCharacters() {
  // Builds the "avatarInfoList" array that parseShowcase reads. Each entry holds an avatar id, a
  // "4001" prop value of "90", three skill levels of 9 and an equipment list.
  Json list = Json::array();
  // There are five ids, so the parsed showcase has five characters, and the dialog gets five cards
  // from filluidcharacters.
  for (long long id : {10000052LL, 10000037LL, 10000073LL, 10000046LL, 10000060LL}) {
    Json equip = Json::array();
    // Five equipment entries share one icon and one main stat, and each has an empty substat list,
    // so every slot is filled but no substat text appears.
    for (int p = 0; p < 5; ++p) {
      equip.push_back({{"flat",
                        {{"icon", "UI_RelicIcon_15020_4"},
                         {"reliquaryMainstat", {{"mainPropId", "FIGHT_PROP_HP_PERCENT"}}},
                         {"reliquarySubstats", Json::array()}}}});
    }
    // The sixth entry is the weapon, at level 90; it is pushed after the five pieces.
    equip.push_back({{"weapon", {{"level", 90}}}, {"flat", {{"icon", "UI_EquipIcon_Bow_Amos"}}}});
    list.push_back({{"avatarId", id},
                    {"propMap", {{"4001", {{"val", "90"}}}}},
                    {"skillLevelMap", {{"a", 9}, {"b", 9}, {"c", 9}}},
                    {"equipList", equip}});
  }
  // The object is dumped to text and parsed back by parseShowcase. Its result is dereferenced
  // directly and the error text is never read, so the fixture relies on this JSON parsing.
  std::string error;
  return *parseShowcase(Json{{"avatarInfoList", list}}.dump(), error);
}

// One rendering case: the process locale and the window size in pixels that the shot is taken at.
struct UidShot {
  const char* locale;
  int width, height;
};

class UidImportScreenshot : public ::testing::TestWithParam<UidShot> {};

// uid-import.png (English, 1600: the README's), uid-import-ja.png, uid-import-zh-800.png ...
TEST_P(UidImportScreenshot, DrawsTheDialogWithItsCards) {
  // Needs a real display, which the test display provides. Without one the test is skipped rather
  // than failed.
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
  const UidShot& shot = GetParam();
  // shotPath joins the base name, the locale and the width into the image's file name, so each
  // instantiation writes its own file.
  ShotApp window({shotPath("uid-import", shot.locale, shot.width), shot.locale, shot.width, shot.height});
  ASSERT_TRUE(window.opened());
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  RecordingReviewService review;
  UidSession session;
  session.record = fiveCharacters();
  // The cards are derived from the parsed record, so the session's record and cards describe the
  // same five characters.
  session.cards = filluidcharacters(*session.record);
  App& app = window.app();
  // The uid is placed in the app state before the dialog is pushed, and the dialog receives that
  // state.
  app.state().uid = "812345678";
  app.ui().dialogs().push<UidImportDialog>(UidDialogContext{session, fake.services, review, {}, {}}, app.state(),
                                           app.page());
  // run() draws and writes the image; the test fails if it reports false.
  ASSERT_TRUE(window.run());
}

// Six shots: the three locales, each at widths 1600 and 800, all 1000 high.
INSTANTIATE_TEST_SUITE_P(Languages, UidImportScreenshot,
                         ::testing::Values(UidShot{"en_US.UTF-8", 1600, 1000},
                                           UidShot{"zh_CN.UTF-8", 1600, 1000},
                                           UidShot{"ja_JP.UTF-8", 1600, 1000},
                                           UidShot{"en_US.UTF-8", 800, 1000},
                                           UidShot{"zh_CN.UTF-8", 800, 1000},
                                           UidShot{"ja_JP.UTF-8", 800, 1000}),
                         [](const auto& info) {
                           // Names each case from the locale's first two letters and the width,
                           // for example "ja_JP.UTF-8" at 800 becomes "ja_800". Each locale and
                           // width pair appears once, so the names stay unique.
                           return std::string(info.param.locale).substr(0, 2) + "_" +
                                  std::to_string(info.param.width);
                         });

}  // namespace
