#pragma once
// Records what ImGui widgets submit in a frame (their label, ID and rectangle, and the texts drawn), so
// tests can find items by label without a test engine. Debian's ImGui has no test-engine hooks compiled
// in; the link step reroutes a few internal calls through item_hooks.cpp instead (see CMakeLists.txt),
// which forward to ImGui and, while a recorder is installed on the current context, report to it.
#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vc {

struct UiItem {
  ImGuiID id = 0;
  std::string label;      // as passed to the widget, "##" suffixes included
  std::string window;     // name of the ImGui window it is in
  ImRect rect;            // screen rectangle
  bool clipped = false;   // outside the visible part of its window (scroll to reach it)
  bool disabled = false;  // drawn inside BeginDisabled(): it takes no input

  // The label as shown: the part before "##".
  std::string_view shownLabel() const;
  ImVec2 center() const { return rect.GetCenter(); }
};

struct UiText {
  std::string text;
  std::string window;
  ImVec2 pos;                    // top-left corner where it was drawn
  float size = 0;                // ImGui's font size in window pixels: the line box of the font
  float em = 0;                  // the text's em in window pixels: its size (0: not a UiContext's font)
  bool bold = false;
  float wrapWidth = 0;           // the width it wraps at; 0 for one line
  const ImFont* font = nullptr;  // the font it was drawn in (its weight)

  // Whether the text holds `needle`, or reads `whole` and no more, read across the line ends that the
  // line breaker put into a wrapped text: each stands for the blanks it dropped there, or for none.
  bool holds(std::string_view needle) const;
  bool reads(std::string_view whole) const;
};

class ItemRecorder {
 public:
  // Installs itself on `ctx` (in the slot ImGui keeps for a test engine) until destroyed.
  explicit ItemRecorder(ImGuiContext* ctx);
  ~ItemRecorder();
  ItemRecorder(const ItemRecorder&) = delete;
  ItemRecorder& operator=(const ItemRecorder&) = delete;

  // Forgets the previous frame; call before ImGui::NewFrame().
  void clear();

  const std::vector<UiItem>& items() const { return items_; }
  const std::vector<UiText>& texts() const { return texts_; }

  // Called by the hooks.
  void onLabel(ImGuiID id, const char* begin, const char* end);
  void onItem(const ImRect& bb, ImGuiID id, bool visible);
  // `fontSize` below 0: ImGui's current font size.
  void onText(ImVec2 pos, const char* begin, const char* end, bool hideAfterHash, float wrapWidth = 0,
              float fontSize = -1, const ImFont* font = nullptr);

 private:
  ImGuiContext* ctx_;
  std::unordered_map<ImGuiID, std::string> labels_;
  std::vector<UiItem> items_;
  std::vector<UiText> texts_;
};

}  // namespace vc
