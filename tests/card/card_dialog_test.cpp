// The card dialog in the headless harness: the note field's limit, the texture it shows, "Save
// Card" through a scripted file chooser, and the opener that waits for the rating.
#include "card/card_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>
#include <stb_image.h>

#include <algorithm>
#include <memory>

#include "app/headless_ui.h"
#include "card/card_export.h"
#include "card_fixture.h"
#include "support/fake_services.h"
#include "ui/page_state.h"
#include "ui/themes.h"
#include "ui/widgets.h"

using namespace vc;
using ::testing::HasSubstr;

namespace {

std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Decodes PNG bytes with stb, forcing 4 channels so the pixels are RGBA whatever the file holds.
// It returns nullopt when decoding fails.
std::optional<Image> decodePng(const std::string& bytes) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &w, &h, &n, 4);
  if (!data) return std::nullopt;
  // w is widened to size_t before multiplying, and the copy is taken before stb's buffer is freed.
  Image img{w, h, std::vector<unsigned char>(data, data + static_cast<std::size_t>(w) * h * 4)};
  stbi_image_free(data);
  return img;
}

// 1600 by 1300, so the dialog fits without scrolling.
HeadlessUi::Options tallWindow() {
  HeadlessUi::Options o;
  o.displaySize = {1600.0f, 1300.0f};
  return o;
}

class CardDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = passedState();
    // The page itself draws nothing, so only the dialog appears. watch binds the state and page
    // that the dialog edits.
    h_.setDraw([](Ui&) {});
    h_.watch(state_, page_);
    // A fixed wall clock; its value reappears in the suggested file name checked below.
    fake_.wallClock.set({2024, 1, 15, 14, 23, 5});
  }
  CardDialog& open() {
    // The push alone does not paint. One frame is run so the texture exists before callers inspect
    // it.
    CardDialog& d = h_.ui().dialogs().push<CardDialog>(fake_.services);
    h_.frame();
    return d;
  }
  // Clicking the field gives it keyboard focus. The ASSERT returns only from this helper.
  void focusNote() { ASSERT_TRUE(h_.click("##cardnote")); }

  MemoryPreferences prefs_;
  FakeServices fake_{prefs_};
  // Tall enough for the whole dialog without scrolling.
  HeadlessUi h_{tallWindow()};
  CalcState state_;
  PageState page_;
};

TEST(CardNote, LimitCountsCharactersNotBytes) {
  // The limit counts characters: 51 ASCII letters keep 50, and 60 three-byte CJK characters keep
  // 50, not 50 bytes.
  EXPECT_EQ(limitCardNote(repeat("a", 51)), repeat("a", 50));
  EXPECT_EQ(limitCardNote(repeat("漢", 60)), repeat("漢", 50));
  EXPECT_EQ(limitCardNote("短い"), "短い");
}

TEST_F(CardDialogTest, ShowsThePaintedCardAsATexture) {
  CardDialog& d = open();
  ASSERT_TRUE(d.texture());
  // The fake texture store keeps the uploaded pixels. At ratio 1 the card is 1090 by 800.
  const Image* shown = fake_.textures.pixels(d.texture().id);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width, 1090);
  EXPECT_EQ(shown->height, 800);
  EXPECT_TRUE(h_.showsText("Character Damage Card"));
  EXPECT_TRUE(h_.showsText("Save Card"));
  // Escape closes the dialog, and the texture is released with it: no live textures remain.
  h_.pressKey(ImGuiKey_Escape);
  EXPECT_TRUE(h_.ui().dialogs().empty());
  EXPECT_EQ(fake_.textures.live(), 0u);
}

// Around the card: the title (20), the card, 10, the note field (50 high), 10, "Save Card" with its
// label at the size of button text in the middle of the button. No scroll bar takes room under the
// card where the dialog is wide enough for it.
TEST_F(CardDialogTest, TheCardTheNoteAndTheButtonStandTenApart) {
  open();
  // The card's sideways-scrolling frame.
  ImGui::SetCurrentContext(h_.context());
  const ImGuiWindow* card = nullptr;
  for (const ImGuiWindow* w : GImGui->Windows)
    if (std::string_view(w->Name).find("/card-picture") != std::string_view::npos && w->Active) card = w;
  ASSERT_NE(card, nullptr);
  // Exactly 800 high, the card's own height, so no scroll bar is added below it.
  EXPECT_EQ(card->Rect().GetHeight(), 800.0f) << "no room for a scroll bar";
  const auto note = h_.item("##cardnote");
  const auto button = h_.item("##savecard");
  const auto title = h_.text("Character Damage Card");
  const auto label = h_.text("Save Card");
  ASSERT_TRUE(note && button && title && label);
  EXPECT_EQ(title->em, 20.0f);
  // The gaps of 10 and the field height of 50 are checked within half a pixel.
  EXPECT_NEAR(note->rect.Min.y - card->Rect().Max.y, 10.0f, 0.5f);
  EXPECT_NEAR(note->rect.GetHeight(), 50.0f, 0.5f);
  EXPECT_NEAR(button->rect.Min.y - note->rect.Max.y, 10.0f, 0.5f);
  EXPECT_EQ(label->em, kBodyText);
  // The label's vertical centre is its top plus half its size, which must meet the button's
  // centre.
  EXPECT_NEAR(label->pos.y + label->size / 2, button->rect.GetCenter().y, 0.5f);
}

// The content is exactly as high as its items from the first frame on, whether or not the card
// scrolls sideways (and so takes a scroll bar under it): the content has nothing hidden to scroll
// to, ends with the padding of 8 and the gap of 10 under Save Card, and the dialog stands still when
// the note is clicked.
TEST_F(CardDialogTest, TheContentIsAsHighAsItsItemsFromTheFirstFrame) {
  // At 900 wide the 1090-wide card must scroll sideways. At 1600 it does not.
  for (const float width : {1600.0f, 900.0f}) {
    SCOPED_TRACE(width);
    h_.setDisplaySize({width, 1300.0f});
    open();
    ImGui::SetCurrentContext(h_.context());
    const ImGuiWindow* content = nullptr;
    for (const ImGuiWindow* w : GImGui->Windows) {
      const std::string_view name(w->Name);
      // Matches only the last path segment of the window name, so parent windows with similar
      // names are skipped.
      if (w->Active && name.substr(name.rfind('/') + 1).starts_with("card-content")) content = w;
    }
    ASSERT_NE(content, nullptr);
    const ImGuiWindow* dialog = content->ParentWindow;
    const ImVec2 at = dialog->Pos;
    EXPECT_EQ(content->ScrollMax.y, 0.0f);
    EXPECT_NEAR(content->ContentSize.y, content->Size.y, 0.5f);
    const auto button = h_.item("##savecard");
    ASSERT_TRUE(button);
    // 18 is the padding of 8 plus the gap of 10 below Save Card.
    EXPECT_NEAR(content->Rect().Max.y - button->rect.Max.y, 18.0f, 0.5f);
    focusNote();
    h_.frame();
    // The dialog's position is unchanged after focusing the note and running a frame.
    EXPECT_EQ(dialog->Pos.x, at.x);
    EXPECT_EQ(dialog->Pos.y, at.y);
    h_.pressKey(ImGuiKey_Escape);
    // Escape is pressed twice, the first time with the note focused. The stack must be empty
    // before the next width's open().
    h_.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(h_.ui().dialogs().empty());
  }
}

TEST_F(CardDialogTest, TypingRepaintsTheCardWithoutAStatPass) {
  CardDialog& d = open();
  // Counts paints before typing, so any repaint can be detected.
  const int before = d.paints();
  focusNote();
  h_.typeText("hi <b>");
  EXPECT_EQ(state_.cardnote, "hi <b>");
  EXPECT_EQ(page_.cardNoteController.text, "hi <b>");
  // Editing the note repaints the card but does not ask for a rebuild of the stats.
  EXPECT_FALSE(h_.rebuildRequested());
  EXPECT_GT(d.paints(), before);
  // The texture shows the note: it is the paint of the state with the note.
  const Image expected = renderCard(state_, cardLook(themeForId(h_.ui().themeId()), "en", ""), 1.0);
  EXPECT_EQ(fake_.textures.pixels(d.texture().id)->rgba, expected.rgba);
}

TEST_F(CardDialogTest, TheFiftyFirstCharacterIsRefused) {
  open();
  focusNote();
  h_.typeText(repeat("a", 50));
  EXPECT_EQ(state_.cardnote, repeat("a", 50));
  h_.typeText("b");
  // The 51st character is dropped and the note stays at 50.
  EXPECT_EQ(state_.cardnote, repeat("a", 50));
}

// Text put into a note is cut to the room left; what the note held stays whole, and the cursor
// stays where the text went (a Backspace then takes the character before it).
TEST(CardNote, AnInsertionIsCutNotTheNote) {
  // 50 characters, the full limit.
  const std::string full = repeat("0123456789", 5);
  struct Case {
    const char* name;
    std::string note;
    int left;  // Left presses from the end
    std::string typed, pasted;
    std::string after, afterBackspace;
  };
  // In the first case, with 25 Left presses the cursor sits after index 24, "X" is refused, and
  // Backspace removes the "4" at index 24. With 50 Left presses the cursor is at the start, so
  // Backspace does nothing. The 47-character note has room for 3, so "XYZW" becomes "XYZ" at
  // position 40, and Backspace then removes the "Z".
  const Case kCases[] = {
      {"a keystroke into the middle of a full note", full, 25, "X", "", full,
       full.substr(0, 24) + full.substr(25)},
      {"a keystroke at the start of a full note", full, 50, "X", "", full, full},
      {"a keystroke among equal letters", repeat("a", 50), 20, "a", "", repeat("a", 50), repeat("a", 49)},
      {"a Chinese keystroke into a full Chinese note", repeat("漢", 50), 10, "字", "", repeat("漢", 50),
       repeat("漢", 49)},
      {"a paste into the middle keeps its start", full.substr(0, 47), 7, "", "XYZW",
       full.substr(0, 40) + "XYZ" + full.substr(40, 7), full.substr(0, 40) + "XY" + full.substr(40, 7)},
      {"a paste at the start", repeat("b", 48), 48, "", "漢字かな", "漢字" + repeat("b", 48),
       "漢" + repeat("b", 48)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryPreferences prefs;
    FakeServices fake(prefs);
    HeadlessUi h(tallWindow());
    CalcState state = passedState();
    PageState page;
    h.setDraw([](Ui&) {});
    h.watch(state, page);
    // The controller text and the state note are seeded alike before the dialog opens, so both
    // start as the case's note.
    page.cardNoteController.text = c.note;
    state.cardnote = c.note;
    h.ui().dialogs().push<CardDialog>(fake.services);
    h.frame();
    ASSERT_TRUE(h.click("##cardnote"));
    // End and then the given number of Left presses place the cursor that many characters from the
    // end.
    h.pressKey(ImGuiKey_End);
    for (int i = 0; i < c.left; ++i) h.pressKey(ImGuiKey_LeftArrow);
    if (!c.typed.empty()) h.typeText(c.typed);
    if (!c.pasted.empty()) {
      h.setClipboard(c.pasted);
      // Ctrl+V pastes from the scripted clipboard.
      h.pressKey(ImGuiKey_V, ImGuiKeyModFlags_Ctrl);
    }
    EXPECT_EQ(state.cardnote, c.after);
    EXPECT_EQ(page.cardNoteController.text, c.after);
    h.pressKey(ImGuiKey_Backspace);
    EXPECT_EQ(state.cardnote, c.afterBackspace);
  }
}

TEST_F(CardDialogTest, FiftyChineseCharactersFitAndAPasteIsCut) {
  open();
  focusNote();
  h_.typeText(repeat("漢", 50));
  EXPECT_EQ(state_.cardnote, repeat("漢", 50));
  // Select-all and Backspace empty the note.
  h_.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  h_.pressKey(ImGuiKey_Backspace);
  EXPECT_EQ(state_.cardnote, "");
  h_.setClipboard(repeat("メモ", 40));
  h_.pressKey(ImGuiKey_V, ImGuiKeyModFlags_Ctrl);
  // 40 pairs are 80 characters, and the paste is cut to 50 characters, which is 25 pairs.
  EXPECT_EQ(state_.cardnote, repeat("メモ", 25));
}

TEST_F(CardDialogTest, SaveCardOffersThePngOfTheShownPicture) {
  CardDialog& d = open();
  // Scripts the next save answer: done, with a path.
  fake_.files.answer({FileDialogStatus::Done, "/tmp/x.png", "", ""});
  ASSERT_TRUE(h_.click("##savecard"));
  ASSERT_EQ(fake_.files.saves().size(), 1u);
  const FileSaveRequest& save = fake_.files.saves()[0];
  // The suggested name is the character's key followed by the fixed clock's digits.
  EXPECT_EQ(save.suggestedName, "ganyu20240115142305.png");
  ASSERT_GE(save.contents.size(), 8u);
  // The saved bytes begin with the standard 8-byte PNG signature.
  EXPECT_EQ(save.contents.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  const auto decoded = decodePng(save.contents);
  ASSERT_TRUE(decoded);
  // The saved file decodes to exactly the pixels shown in the texture.
  EXPECT_EQ(decoded->rgba, fake_.textures.pixels(d.texture().id)->rgba);
  EXPECT_TRUE(page_.saveCardKey.placed);
  fake_.files.poll();
  h_.frame();
  // A successful save leaves no snack bar once the result is polled.
  EXPECT_EQ(h_.ui().snackBars().size(), 0u);
}

TEST_F(CardDialogTest, SaveCardWorksFromTheKeyboard) {
  open();
  focusNote();
  h_.typeText("ok");
  h_.pressKey(ImGuiKey_Enter);  // done with the note
  h_.pressKey(ImGuiKey_DownArrow);
  h_.pressKey(ImGuiKey_Space);
  EXPECT_EQ(fake_.files.saves().size(), 1u);
}

TEST_F(CardDialogTest, CancelIsSilentAndAFailureSaysWhy) {
  open();
  fake_.files.answer({FileDialogStatus::Cancelled, "", "", ""});
  ASSERT_TRUE(h_.click("##savecard"));
  fake_.files.poll();
  // A cancelled save shows nothing.
  EXPECT_EQ(h_.ui().snackBars().size(), 0u);
  fake_.files.answer({FileDialogStatus::Failed, "/root/x.png", "", "Permission denied"});
  ASSERT_TRUE(h_.click("##savecard"));
  fake_.files.poll();
  ASSERT_NE(h_.ui().snackBars().current(), nullptr);
  // A failed save's snack bar carries the error text reported by the file chooser.
  EXPECT_THAT(h_.ui().snackBars().current()->text, HasSubstr("Permission denied"));
  EXPECT_EQ(h_.ui().snackBars().current()->background, 0xFFF44336u);
}

TEST(CardExport, FileNameAndSizesAtEachRatio) {
  EXPECT_EQ(cardFileName("hutao", {2024, 3, 3, 9, 5, 7}), "hutao20240303090507.png");
  // The name is reduced to lowercase letters, so "../Evil Name" becomes "evilname". An empty name
  // falls back to "card".
  EXPECT_EQ(cardFileName("../Evil Name", {2024, 3, 3, 9, 5, 7}), "evilname20240303090507.png");
  EXPECT_EQ(cardFileName("", {2024, 3, 3, 9, 5, 7}), "card20240303090507.png");
  struct Case {
    double ratio;
    int w, h;
  };
  // The size scales with the ratio: 1090 by 800 times 1.5 gives 1635 by 1200.
  for (const Case& c : {Case{1, 1090, 800}, Case{1.5, 1635, 1200}, Case{2, 2180, 1600}}) {
    SCOPED_TRACE(c.ratio);
    MemoryPreferences prefs;
    FakeServices fake(prefs);
    SnackBarQueue snacks;
    savecard(passedState(), testLook(), c.ratio, fake.files, fake.wallClock, snacks);
    ASSERT_EQ(fake.files.saves().size(), 1u);
    const auto img = decodePng(fake.files.saves()[0].contents);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, c.w);
    EXPECT_EQ(img->height, c.h);
  }
}

TEST(CardOpener, OpensWhenTheRatingArrivesAndIgnoresPressesMeanwhile) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  // With a rating URL set, the card waits for the reply. Here the reply is a 200 response whose
  // result is "S".
  fake.settings.ratingServiceUrl = "http://rate.test";
  fake.http.setHandler([](const HttpRequest&) {
    return HttpResponse{
        200, R"({"allpt":1,"stat1pt":1,"stat2pt":1,"stat3pt":1,"stat4pt":1,"stat5pt":1,"result":"S"})", ""};
  });
  Ui ui;
  CalcState state = passedState();
  DamageCardOpener opener(fake.services, ui);
  opener.open(state);
  // The second open comes while the first is pending; one request is still counted below.
  opener.open(state);
  EXPECT_TRUE(ui.dialogs().empty());
  EXPECT_TRUE(opener.rating());
  // Until poll delivers the reply, no dialog is open and a snack bar shows that the rating is
  // coming.
  ASSERT_NE(ui.snackBars().current(), nullptr);  // the page shows that the rating is on its way
  fake.http.poll();
  EXPECT_EQ(ui.dialogs().size(), 1u);
  EXPECT_EQ(ui.snackBars().current(), nullptr);
  EXPECT_EQ(fake.http.requests().size(), 1u);
  // The rating's result is written into the state, and the waiting snack bar is cleared.
  EXPECT_EQ(state.ratingresult, "S");
}

TEST(CardOpener, UnconfiguredServiceOpensAtOnce) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  Ui ui;
  CalcState state = passedState();
  DamageCardOpener opener(fake.services, ui);
  opener.open(state);
  EXPECT_EQ(ui.dialogs().size(), 1u);
  // Without a URL, the dialog opens at once and the result reads "-".
  EXPECT_EQ(state.ratingresult, "-");
}

TEST(CardOpener, WithoutItsDrawingLibrariesSaysSoAndOpensNothing) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  fake.settings.ratingServiceUrl = "http://rate.test";
  Ui ui;
  CalcState state = passedState();
  // The opener is given a library name that cannot be loaded, so drawing is unavailable.
  DamageCardOpener opener(fake.services, ui, "libvellocrest-absent-pangocairo.so.0");
  opener.open(state);
  fake.http.poll();
  EXPECT_TRUE(ui.dialogs().empty());
  // No rating is requested, and an error snack bar takes the dialog's place.
  EXPECT_TRUE(fake.http.requests().empty());  // no rating asked for a card that cannot be shown
  ASSERT_NE(ui.snackBars().current(), nullptr);
  EXPECT_EQ(ui.snackBars().current()->text, "Error: the card could not be drawn");
}

TEST_F(CardDialogTest, TheOpenerLoadsTheLibrariesAndTheFirstPaintShowsChineseText) {
  // The note is Chinese, to check that the fonts loaded by the opener cover it.
  state_.cardnote = "备注";
  DamageCardOpener opener(fake_.services, h_.ui());
  opener.open(state_);  // no rating service set: opens at once
  auto* d = dynamic_cast<CardDialog*>(h_.ui().dialogs().top());
  ASSERT_NE(d, nullptr);
  h_.frame();
  ASSERT_TRUE(d->texture());
  std::vector<CardItem> items;
  // Paints the same state independently, also collecting the items, to compare pixels and to find
  // the note.
  const Image expected = renderCard(state_, cardLook(themeForId(h_.ui().themeId()), "en", ""), 1.0, &items);
  EXPECT_EQ(fake_.textures.pixels(d->texture().id)->rgba, expected.rgba);
  const auto note = std::find_if(items.begin(), items.end(),
                                 [](const CardItem& i) { return i.text.find("备注") != std::string::npos; });
  ASSERT_NE(note, items.end());
  // Every glyph of the note was found in the loaded fonts.
  EXPECT_EQ(note->unknownGlyphs, 0);
}

TEST(CardDialogScale, TheTextureIsPaintedAtTheWindowsContentScale) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  HeadlessUi::Options o;
  o.displaySize = {3200.0f, 2400.0f};
  // A content scale of 2 paints the texture at ratio 2.
  o.scale = 2.0f;
  HeadlessUi h(o);
  CalcState state = passedState();
  PageState page;
  h.setDraw([](Ui&) {});
  h.watch(state, page);
  CardDialog& d = h.ui().dialogs().push<CardDialog>(fake.services);
  h.frame();
  const Image* shown = fake.textures.pixels(d.texture().id);
  ASSERT_NE(shown, nullptr);
  // 2180 by 1600 is the card's size at ratio 2, as in the export sizes test.
  EXPECT_EQ(shown->width, 2180);
  EXPECT_EQ(shown->height, 1600);
}

}  // namespace
