#include "app/item_hooks.h"

#include <cstring>

#include "ui/keyboard_focus.h"
#include "ui/widgets.h"

using namespace vc;

// The real ImGui functions, reached through the linker's --wrap (see CMakeLists.txt). Their C++
// signatures are spelled here as plain C functions under the mangled names; on x86-64 a member
// function takes `this` as its first argument, so the two agree.
extern "C" {
ImGuiID __real__ZN11ImGuiWindow5GetIDEPKcS1_(ImGuiWindow* self, const char* str, const char* strEnd);
ImGuiID __real__ZN5ImGui5GetIDEPKc(const char* strId);
void __real__ZN5ImGui6PushIDEPKc(const char* strId);
bool __real__ZN5ImGui7ItemAddERK6ImRectjPS1_i(const ImRect& bb, ImGuiID id, const ImRect* navBb,
                                              int extraFlags);
void __real__ZN5ImGui10RenderTextE6ImVec2PKcS2_b(ImVec2 pos, const char* text, const char* textEnd,
                                                 bool hide);
void __real__ZN5ImGui17RenderTextClippedERK6ImVec2S2_PKcS4_PS1_S2_PK6ImRect(
    const ImVec2& posMin, const ImVec2& posMax, const char* text, const char* textEnd,
    const ImVec2* textSizeIfKnown, const ImVec2& align, const ImRect* clipRect);
void __real__ZN5ImGui17RenderTextWrappedE6ImVec2PKcS2_f(ImVec2 pos, const char* text, const char* textEnd,
                                                        float wrapWidth);
}

namespace {
ItemRecorder* recorder() {
  ImGuiContext* g = GImGui;  // asked for every item and text: the global, not a call
  return g ? static_cast<ItemRecorder*>(g->TestEngine) : nullptr;
}
// Texts whose glyphs the kit copied from an earlier frame, which ImGui's text functions never saw.
void onCopiedText(ImVec2 pos, std::string_view text, float wrapWidth, float fontSize, const ImFont* font) {
  if (ItemRecorder* r = recorder()) {
    r->onText(pos, text.data(), text.data() + text.size(), false, wrapWidth, fontSize, font);
  }
}
[[maybe_unused]] const bool kWatchingCopiedTexts = (setCopiedTextObserver(&onCopiedText), true);
// What ImGui renders enters the font atlas as it is drawn.
void noteText(const char* text, const char* textEnd) {
  if (text) noteImGuiText(std::string_view(text, textEnd ? static_cast<std::size_t>(textEnd - text) : std::strlen(text)));
}
}  // namespace

extern "C" {
ImGuiID __wrap__ZN11ImGuiWindow5GetIDEPKcS1_(ImGuiWindow* self, const char* str, const char* strEnd) {
  ImGuiID id = __real__ZN11ImGuiWindow5GetIDEPKcS1_(self, str, strEnd);
  if (ItemRecorder* r = recorder()) r->onLabel(id, str, strEnd);
  return id;
}

ImGuiID __wrap__ZN5ImGui5GetIDEPKc(const char* strId) {
  ImGuiID id = __real__ZN5ImGui5GetIDEPKc(strId);
  if (ItemRecorder* r = recorder()) r->onLabel(id, strId, nullptr);
  return id;
}

// Composite widgets (InputInt, DragFloat3 ...) push their label as an ID scope and draw unlabelled
// parts inside it; remembering the scope's label lets those parts be found by it.
void __wrap__ZN5ImGui6PushIDEPKc(const char* strId) {
  __real__ZN5ImGui6PushIDEPKc(strId);
  if (ItemRecorder* r = recorder()) r->onLabel(ImGui::GetCurrentWindow()->IDStack.back(), strId, nullptr);
}

bool __wrap__ZN5ImGui7ItemAddERK6ImRectjPS1_i(const ImRect& bb, ImGuiID id, const ImRect* navBb,
                                              int extraFlags) {
  bool visible = __real__ZN5ImGui7ItemAddERK6ImRectjPS1_i(bb, id, navBb, extraFlags);
  if (ItemRecorder* r = recorder()) r->onItem(bb, id, visible);
  // Every control the keyboard can reach goes through here, the kit's and ImGui's own alike.
  if (id != 0) {
    if (KeyboardFocus* k = currentKeyboardFocus()) k->noteItem(id);
  }
  return visible;
}

void __wrap__ZN5ImGui10RenderTextE6ImVec2PKcS2_b(ImVec2 pos, const char* text, const char* textEnd,
                                                 bool hide) {
  noteText(text, textEnd);
  __real__ZN5ImGui10RenderTextE6ImVec2PKcS2_b(pos, text, textEnd, hide);
  if (ItemRecorder* r = recorder()) r->onText(pos, text, textEnd, hide);
}

void __wrap__ZN5ImGui17RenderTextClippedERK6ImVec2S2_PKcS4_PS1_S2_PK6ImRect(
    const ImVec2& posMin, const ImVec2& posMax, const char* text, const char* textEnd,
    const ImVec2* textSizeIfKnown, const ImVec2& align, const ImRect* clipRect) {
  noteText(text, textEnd);
  __real__ZN5ImGui17RenderTextClippedERK6ImVec2S2_PKcS4_PS1_S2_PK6ImRect(posMin, posMax, text, textEnd,
                                                                         textSizeIfKnown, align, clipRect);
  if (ItemRecorder* r = recorder()) r->onText(posMin, text, textEnd, true);
}

void __wrap__ZN5ImGui17RenderTextWrappedE6ImVec2PKcS2_f(ImVec2 pos, const char* text, const char* textEnd,
                                                        float wrapWidth) {
  noteText(text, textEnd);
  __real__ZN5ImGui17RenderTextWrappedE6ImVec2PKcS2_f(pos, text, textEnd, wrapWidth);
  if (ItemRecorder* r = recorder()) r->onText(pos, text, textEnd, false, wrapWidth);
}
}

namespace {
// How many bytes of `drawn`, from its start, read as `needle`, a line end standing for the blanks of
// `needle` there or for none; npos where they do not.
std::size_t readAcross(std::string_view drawn, std::string_view needle) {
  std::size_t i = 0, j = 0;
  while (j < needle.size()) {
    if (i == drawn.size()) return std::string_view::npos;
    if (drawn[i] == '\n' && needle[j] != '\n') {
      ++i;
      while (j < needle.size() && needle[j] == ' ') ++j;
    } else if (drawn[i] == needle[j]) {
      ++i;
      ++j;
    } else {
      return std::string_view::npos;
    }
  }
  return i;
}
}  // namespace

bool UiText::holds(std::string_view needle) const {
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (readAcross(std::string_view(text).substr(at), needle) != std::string_view::npos) return true;
  }
  return false;
}

bool UiText::reads(std::string_view whole) const {
  return readAcross(text, whole) == text.size();
}

std::string_view UiItem::shownLabel() const {
  std::string_view s = label;
  size_t hash = s.find("##");
  return hash == std::string_view::npos ? s : s.substr(0, hash);
}

ItemRecorder::ItemRecorder(ImGuiContext* ctx) : ctx_(ctx) {
  IM_ASSERT(ctx_ && !ctx_->TestEngine);
  ctx_->TestEngine = this;
}

ItemRecorder::~ItemRecorder() {
  ctx_->TestEngine = nullptr;
}

void ItemRecorder::clear() {
  labels_.clear();
  items_.clear();
  texts_.clear();
}

void ItemRecorder::onLabel(ImGuiID id, const char* begin, const char* end) {
  if (!begin) return;
  labels_.try_emplace(id, begin, end ? end : begin + std::strlen(begin));
}

void ItemRecorder::onItem(const ImRect& bb, ImGuiID id, bool visible) {
  if (id == 0) return;  // plain text and spacing
  UiItem item;
  item.id = id;
  ImGuiWindow* w = ctx_->CurrentWindow;
  if (auto it = labels_.find(id); it != labels_.end()) item.label = it->second;
  // An unlabelled part of a composite widget takes the label of the innermost labelled ID scope.
  for (int i = w ? w->IDStack.Size - 1 : -1; item.label.empty() && i >= 0; --i) {
    if (auto it = labels_.find(w->IDStack[i]); it != labels_.end()) item.label = it->second;
  }
  item.window = w && w->Name ? w->Name : "";
  item.rect = bb;
  item.clipped = !visible;
  item.disabled = (ctx_->CurrentItemFlags & ImGuiItemFlags_Disabled) != 0;
  items_.push_back(std::move(item));
}

void ItemRecorder::onText(ImVec2 pos, const char* begin, const char* end, bool hideAfterHash, float wrapWidth,
                          float fontSize, const ImFont* font) {
  if (!begin) return;
  if (!end) end = begin + std::strlen(begin);
  if (hideAfterHash) {
    for (const char* p = begin; p + 1 < end; ++p)
      if (p[0] == '#' && p[1] == '#') {
        end = p;
        break;
      }
  }
  if (begin == end) return;
  UiText t;
  t.text.assign(begin, end);
  ImGuiWindow* w = ctx_->CurrentWindow;
  t.window = w && w->Name ? w->Name : "";
  t.pos = pos;
  t.size = fontSize >= 0 ? fontSize : ctx_->FontSize;
  t.wrapWidth = wrapWidth;
  t.font = font ? font : ctx_->Font;
  if (const auto* ui = static_cast<const UiContext*>(ctx_->IO.UserData); ui && t.font->FontSize > 0) {
    t.em = ui->emOf(t.font) * t.size / t.font->FontSize;
    t.bold = ui->isBold(t.font);
  }
  texts_.push_back(std::move(t));
}
