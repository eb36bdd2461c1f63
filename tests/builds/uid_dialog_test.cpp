// The import dialog used as a player would: type a UID, tap import, tap a card.
#include "builds/uid_dialog.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "builds/showcase.h"
#include "engine/calcstate.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/preferences.h"
#include "platform/review.h"
#include "support/fake_services.h"
#include "ui/page_state.h"

using namespace vc;
using Json = nlohmann::ordered_json;

namespace {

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
  DialogRig() {
    fake.settings.profileServiceUrl = "http://profile.test";
    fake.http.setHandler([](const HttpRequest&) { return HttpResponse{200, raidenReply(), ""}; });
    h.setDraw([](Ui&) {});
    h.watch(state, page);
  }
  void open() {
    h.ui().dialogs().push<UidImportDialog>(UidDialogContext{session, fake.services, review, {}, {}}, state,
                                           page);
    h.frame();
  }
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
  rig.h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  rig.h.typeText("81x2345678");
  rig.h.frame();
  EXPECT_EQ(rig.state.uid, "812345678") << "only digits";
  testing::internal::CaptureStdout();
  ASSERT_TRUE(rig.h.click("import", rig.window()));
  rig.fake.http.poll();
  rig.h.frame();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(rig.fake.http.requests().size(), 1u);
  EXPECT_EQ(rig.fake.http.requests()[0].url, "http://profile.test/api/uid/812345678/");
  EXPECT_TRUE(rig.h.showsText("Click the character icon to set the stats"));

  testing::internal::CaptureStdout();
  ASSERT_TRUE(rig.h.click("raiden", rig.window()));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(rig.state.character, "raiden");
  EXPECT_EQ(rig.state.level, 70);
  EXPECT_FALSE(rig.h.ui().dialogs().empty()) << "the dialog stays open";

  // A second tap while the countdown runs (the button shows the seconds left) looks the same UID up
  // again; the countdown goes on from where it stood.
  for (int second = 0; second < 3; ++second) {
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
  EXPECT_EQ(excerpt(icon).size(), kExcerptChars + std::string("…").size());
}

// The field shows all ten digits of a UID when it is not focused, at every display scale.
TEST(UidDialog, TheFieldHoldsTenDigitsAtEveryScale) {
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
    EXPECT_GE(field->rect.GetWidth() - 2 * padding, tenDigits);
  }
}
// The stated gaps of 10: the field's box to the import button, the button to the cards, the note to
// the hint; the title 12 above the field, as every dialog's. The button's label is 18, in its middle.
TEST(UidDialog, TheStatedGapsSeparateFieldButtonCardsNoteAndHint) {
  DialogRig rig;
  // The cards and the hint of a lookup made before.
  std::string error;
  rig.session.record = parseShowcase(raidenReply(), error);
  ASSERT_TRUE(rig.session.record) << error;
  rig.session.cards = filluidcharacters(*rig.session.record);
  rig.state.uid = "812345678";
  rig.open();

  const auto title = rig.h.text("Import from uid");
  const auto field = rig.h.item("uid-field", rig.window());
  const auto button = rig.h.item("import", rig.window());
  const auto card = rig.h.item("raiden", rig.window());
  const auto note = rig.h.text("Uid begins with 2 or 5");
  const auto hint = rig.h.text("Click the character icon to set the stats");
  const auto label = rig.h.text("import");
  ASSERT_TRUE(title && field && button && card && note && hint && label);
  // The field's box is the item drawn right after its text.
  const std::vector<UiItem>& items = rig.h.allItems();
  const auto at =
      std::find_if(items.begin(), items.end(), [](const UiItem& i) { return i.label == "uid-field"; });
  ASSERT_TRUE(at != items.end() && at + 1 != items.end());
  const ImRect box = (at + 1)->rect;
  const float noteBottom =
      note->pos.y + note->font->CalcTextSizeA(note->size, FLT_MAX, note->wrapWidth, note->text.c_str()).y;

  EXPECT_NEAR(box.Min.y - (title->pos.y + title->size), 12.0f, 0.5f);
  EXPECT_NEAR(button->rect.Min.y - box.Max.y, 10.0f, 0.5f);
  EXPECT_NEAR(card->rect.Min.y - button->rect.Max.y, 10.0f, 0.5f);
  EXPECT_NEAR(hint->pos.y - noteBottom, 10.0f, 0.5f);
  EXPECT_EQ(title->em, 20.0f);
  EXPECT_EQ(hint->em, 15.0f);
  EXPECT_EQ(label->em, 18.0f);
  EXPECT_NEAR(label->pos.y + label->size / 2, button->rect.GetCenter().y, 0.5f);
}

// The note's lines as they are shown, in every language and at a wide and a narrow window: each
// inside the width the note wraps at, and none in Chinese or Japanese starting with a closing mark
// (a "。" alone on the last line).
TEST(UidDialog, TheNotesLinesBreakAsItsLanguageBreaksThem) {
  auto squeezed = [](std::string_view t) {
    std::string out;
    for (char c : t)
      if (c != '\n' && c != ' ') out += c;
    return out;
  };
  for (const char* locale : {"en_US.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8"}) {
    MemoryPreferences prefs;
    Localization l10n(prefs);
    l10n.start(locale);
    ActiveLocalization active(l10n);
    for (const float width : {1600.0f, 800.0f, 600.0f}) {
      SCOPED_TRACE(std::string(locale) + " " + std::to_string(width));
      DialogRig rig;
      rig.h.setDisplaySize({width, 1000.0f});
      rig.open();
      const std::vector<UiText>& texts = rig.h.texts();
      const auto note = std::find_if(texts.begin(), texts.end(), [&](const UiText& t) {
        return squeezed(t.text) == squeezed(tr(kUidNote));
      });
      ASSERT_TRUE(note != texts.end());
      ASSERT_GT(note->wrapWidth, 0.0f);
      // Lines as ImGui lays out wrapped text: at line ends and where a line is full.
      const float scale = note->size / note->font->FontSize;
      std::vector<std::string> lines;
      const char* s = note->text.c_str();
      const char* const end = s + note->text.size();
      while (s < end) {
        const char* eol = std::find(s, end, '\n');
        while (s < eol) {
          const char* e = note->font->CalcWordWrapPositionA(scale, s, eol, note->wrapWidth);
          if (e == s) ++e;
          lines.emplace_back(s, e);
          for (s = e; s < eol && *s == ' ';) ++s;
        }
        s = eol + 1;
      }
      ASSERT_GE(lines.size(), 2u);
      for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_LE(note->font->CalcTextSizeA(note->size, FLT_MAX, 0.0f, line.c_str()).x,
                  note->wrapWidth + 0.5f);
        for (const char* mark : {"。", "、", "，", "．", "）", "」", "！", "？"})
          EXPECT_FALSE(line.starts_with(mark));
      }
    }
  }
}

// Enter held down looks the UID up once: the key's repeats would each send a request to the
// profile service.
TEST(UidDialog, EnterHeldDownLooksUpOnce) {
  DialogRig rig;
  rig.state.uid = "812345678";
  rig.open();
  testing::internal::CaptureStdout();
  ImGui::SetCurrentContext(rig.h.context());
  ImGui::GetIO().KeysDown[ImGuiKey_Enter] = true;
  for (int frame = 0; frame < 60; ++frame) rig.h.frame();  // a second
  ImGui::SetCurrentContext(rig.h.context());
  ImGui::GetIO().KeysDown[ImGuiKey_Enter] = false;
  rig.h.frame();
  rig.fake.http.poll();
  rig.h.frame();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(rig.fake.http.requests().size(), 1u);
}
