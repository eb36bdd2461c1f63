// The import dialog used as a player would: type a UID, tap import, tap a card.
#include "builds/uid_dialog.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "platform/log_text.h"
#include "platform/review.h"
#include "support/fake_services.h"
#include "ui/page_state.h"

using namespace vc;
using Json = nlohmann::ordered_json;

namespace {

// Builds a one-entry raiden reply at level "70" with no affixMap. The weapon icon can be swapped
// to test how unknown weapons are reported.
std::string raidenReply(const std::string& weaponIcon = "UI_EquipIcon_Bow_Amos") {
  Json equip = Json::array();
  for (int p = 0; p < 5; ++p) {
    equip.push_back({{"flat",
                      {{"icon", "UI_RelicIcon_15020_4"},
                       {"reliquaryMainstat", {{"mainPropId", "FIGHT_PROP_CHARGE_EFFICIENCY"}}},
                       {"reliquarySubstats", Json::array()}}}});
  }
  equip.push_back({{"weapon", {{"level", 90}}}, {"flat", {{"icon", weaponIcon}}}});
  Json e = {{"avatarId", 10000052},
            {"propMap", {{"4001", {{"val", "70"}}}}},
            {"skillLevelMap", {{"a", 9}, {"b", 9}, {"c", 9}}},
            {"equipList", equip}};
  return Json{{"avatarInfoList", Json::array({e})}}.dump();
}

struct DialogRig {
  // Each request gets a 200 with the raiden reply. The page draws nothing itself, so only the
  // dialog's own widgets show up in lookups.
  DialogRig() {
    fake.settings.profileServiceUrl = "http://profile.test";
    fake.http.setHandler([](const HttpRequest&) { return HttpResponse{200, raidenReply(), ""}; });
    h.setDraw([](Ui&) {});
    h.watch(state, page);
  }
  void open() {
    // The first frame lays the dialog out so that its widgets exist for clicks and text checks.
    h.ui().dialogs().push<UidImportDialog>(UidDialogContext{session, fake.services, review, {}, {}}, state,
                                           page);
    h.frame();
  }
  // windowName(0) names the bottom dialog window, which keeps each lookup scoped to this dialog.
  std::string window() const { return DialogStack::windowName(0); }

  MemoryPreferences prefs;
  FakeServices fake{prefs};
  RecordingReviewService review;
  UidSession session;
  HeadlessUi h;
  CalcState state;
  PageState page;
};

}  // namespace

TEST(UidDialog, TypeTapImportThenTapACard) {
  DialogRig rig;
  rig.prefs.setString(kUidPrefKey, "800000001");
  rig.open();
  EXPECT_EQ(rig.page.uidController.text, "800000001") << "the last UID looked up fills the field";
  EXPECT_TRUE(rig.h.showsText("Uid begins with 2 or 5 are not supported."));
  EXPECT_FALSE(rig.h.showsText("Click the character icon to set the stats"));

  ASSERT_TRUE(rig.h.click("uid-field", rig.window()));
  // Ctrl+A selects the prefilled UID, so the typed text replaces it instead of appending to it.
  rig.h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  rig.h.typeText("81x2345678");
  rig.h.frame();
  // The x is dropped from "81x2345678", leaving nine digits.
  EXPECT_EQ(rig.state.uid, "812345678") << "only digits";
  testing::internal::CaptureStdout();
  ASSERT_TRUE(rig.h.click("import", rig.window()));
  // poll delivers the fake reply. The following frame draws the cards and the hint text.
  rig.fake.http.poll();
  rig.h.frame();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(rig.fake.http.requests().size(), 1u);
  EXPECT_EQ(rig.fake.http.requests()[0].url, "http://profile.test/api/uid/812345678/");
  EXPECT_TRUE(rig.h.showsText("Click the character icon to set the stats"));

  testing::internal::CaptureStdout();
  // Cards are found by the character name they carry. Loading raiden rounds level "70" to 70.
  ASSERT_TRUE(rig.h.click("raiden", rig.window()));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(rig.state.character, "raiden");
  EXPECT_EQ(rig.state.level, 70);
  EXPECT_FALSE(rig.h.ui().dialogs().empty()) << "the dialog stays open";

  // A second tap while the countdown runs (the button shows the seconds left) looks the same UID up
  // again; the countdown goes on from where it stood.
  for (int second = 0; second < 3; ++second) {
    // Three simulated seconds, each followed by a timer run and a frame, bring the countdown from
    // 100 down to 97. That is why the button is found by the label "97".
    rig.fake.clock.advance(Millis(1'000));
    rig.fake.timers.runDue();
    rig.h.frame();
  }
  testing::internal::CaptureStdout();
  const bool tapped = rig.h.click("97", rig.window());
  rig.fake.http.poll();
  rig.h.frame();
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(tapped);
  ASSERT_EQ(rig.fake.http.requests().size(), 2u);
  EXPECT_EQ(rig.fake.http.requests()[1].url, "http://profile.test/api/uid/812345678/");
  EXPECT_TRUE(rig.h.showsText("97")) << "the countdown was not started over";
}

// The profile service's texts reach a bar only as a short excerpt: a weapon icon name of 100 KiB once
// filled the window.
TEST(UidDialog, AnUnknownWeaponIsNamedByAnExcerpt) {
  DialogRig rig;
  // The icon is ASCII and over 100 KiB long, so an excerpt's length in bytes equals its length in
  // characters.
  const std::string icon = "UI_EquipIcon_Bow_" + std::string(100u << 10, 'X');
  rig.fake.http.setHandler([&icon](const HttpRequest&) { return HttpResponse{200, raidenReply(icon), ""}; });
  rig.state.uid = "812345678";
  rig.open();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(rig.h.click("import", rig.window()));
  rig.fake.http.poll();
  rig.h.frame();
  ASSERT_TRUE(rig.h.click("raiden", rig.window()));
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(rig.h.ui().snackBars().current());
  EXPECT_EQ(rig.h.ui().snackBars().current()->text,
            "Weapon not known, kept the current one: " + excerpt(icon));
  // The excerpt keeps kExcerptChars characters and appends an ellipsis, and the ellipsis adds the
  // bytes of its UTF-8 text.
  EXPECT_EQ(excerpt(icon).size(), kExcerptChars + std::string("…").size());
}

// The field shows all ten digits of a UID when it is not focused, at every display scale.
TEST(UidDialog, TheFieldHoldsTenDigitsAtEveryScale) {
  // Every scale builds its own rig, so no font or style state carries over between scales.
  for (const float scale : {1.0f, 1.25f, 1.5f, 2.0f}) {
    SCOPED_TRACE(scale);
    MemoryPreferences prefs;
    FakeServices fake(prefs);
    RecordingReviewService review;
    UidSession session;
    CalcState state;
    PageState page;
    state.uid = "1234567890";
    HeadlessUi h(HeadlessUi::Options{{1600, 1000}, {}, scale});
    float tenDigits = 0.0f, padding = 0.0f;
    h.setDraw([&](Ui&) {
      // Digits in a proportional font differ in width, so the widest of the ten repeated-digit
      // strings is taken as the space to fit.
      for (char c = '0'; c <= '9'; ++c) {
        const std::string ten(10, c);
        tenDigits = std::max(tenDigits, ImGui::CalcTextSize(ten.c_str()).x);
      }
      padding = ImGui::GetStyle().FramePadding.x;
    });
    h.watch(state, page);
    h.ui().dialogs().push<UidImportDialog>(UidDialogContext{session, fake.services, review, {}, {}}, state,
                                           page);
    h.frame();
    const auto field = h.item("uid-field", DialogStack::windowName(0));
    ASSERT_TRUE(field);
    // The field's inner width, after padding on both sides, must hold that widest string.
    EXPECT_GE(field->rect.GetWidth() - 2 * padding, tenDigits);
  }
}

// Enter held down looks the UID up once: the key's repeats would each send a request to the
// profile service.
TEST(UidDialog, EnterHeldDownLooksUpOnce) {
  DialogRig rig;
  rig.state.uid = "812345678";
  rig.open();
  testing::internal::CaptureStdout();
  // The harness may switch ImGui contexts between frames, so the context is set again before its
  // IO is touched.
  ImGui::SetCurrentContext(rig.h.context());
  ImGui::GetIO().KeysDown[ImGuiKey_Enter] = true;
  // Sixty frames with Enter held give the key time to repeat.
  for (int frame = 0; frame < 60; ++frame) rig.h.frame();  // a second
  ImGui::SetCurrentContext(rig.h.context());
  ImGui::GetIO().KeysDown[ImGuiKey_Enter] = false;
  rig.h.frame();
  rig.fake.http.poll();
  rig.h.frame();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(rig.fake.http.requests().size(), 1u);
}
