// A snack bar shows a few lines at most, whatever it is handed: a bar that quoted a pasted 20 MiB
// text once filled the window, froze it for half a minute and kept gigabytes of vertices.
#include "ui/overlays.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "app/headless_ui.h"
#include "ui/snack_bars.h"
#include "ui/ui.h"

using namespace vc;

namespace {

std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace

TEST(SnackBarText, ALongTextIsCutToAFewLines) {
  HeadlessUi h;
  struct Case {
    const char* name;
    std::string text;
    bool whole;  // drawn as it is
  };
  const Case kCases[] = {
      {"a short message", "Error: not JSON at line 1, column 1", true},
      {"two lines' worth", repeated("word ", 30), true},
      {"100 KiB without a blank", "Error: " + std::string(100u << 10, 'A'), false},
      {"many words", repeated("word ", 20000), false},
      {"many line breaks", repeated("line\n", 20000), false},
      {"CJK text", repeated("头条", 5000), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    h.ui().snackBars().show({c.text, 0xFFF44336, kOneDaySeconds, true});
    h.frame();
    const ImGuiWindow* bar = ImGui::FindWindowByName("##snackbar");
    ASSERT_NE(bar, nullptr);
    const ImGuiStyle& style = ImGui::GetStyle();
    const float lines = (bar->Size.y - 2 * bar->WindowPadding.y + style.ItemSpacing.y) /
                        (ImGui::GetTextLineHeight() + style.ItemSpacing.y);
    EXPECT_LE(bar->Size.y, 2 * bar->WindowPadding.y + kSnackBarMaxLines * ImGui::GetTextLineHeight() + 1)
        << lines << " lines";
    // Nothing kept for drawing grows with the text: its vertices are those of a few lines.
    EXPECT_LT(bar->DrawList->VtxBuffer.Capacity, 8000);
    const auto drawn = h.text(c.text.substr(0, 8));
    ASSERT_TRUE(drawn);
    if (c.whole) {
      EXPECT_TRUE(drawn->reads(c.text)) << drawn->text;
    } else {
      EXPECT_TRUE(drawn->text.ends_with("…")) << drawn->text;
      EXPECT_LT(drawn->text.size(), 1100u);
    }
    h.ui().snackBars().hideCurrent();
    h.frame();
  }
}

// A bar's outside text brings the glyphs it shows into the atlas, and only those: the atlas is kept
// for the rest of the run.
TEST(SnackBarText, TheAtlasGainsOnlyTheGlyphsShown) {
  HeadlessUi h;
  // 4,000 different CJK ideographs from a block the translation tables hardly touch.
  std::string text;
  for (unsigned c = 0x4E00 + 8000; c < 0x4E00 + 12000; ++c) {
    char utf8[5] = {};
    ImTextCharToUtf8(utf8, c);
    text += utf8;
  }
  h.frame();
  const int before = ImGui::GetIO().Fonts->Fonts[0]->Glyphs.Size;
  h.ui().snackBars().show({text, 0xFFF44336, kOneDaySeconds, true});
  h.frame();
  h.frame();
  const int after = ImGui::GetIO().Fonts->Fonts[0]->Glyphs.Size;
  if (!h.fonts().cjk) GTEST_SKIP() << "no CJK font installed";
  EXPECT_GT(after, before) << "the ideographs shown are drawn, not boxes";
  // Three lines hold a few hundred at most, even measured with the narrower stand-in glyph of a
  // character not in the atlas yet.
  EXPECT_LT(after - before, 500) << "the glyphs of text never shown";
}
