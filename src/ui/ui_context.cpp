#include "ui/ui_context.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <map>
#include <tuple>
#include <typeinfo>

#include "ui/widgets.h"

namespace vc {

UiContext::UiContext() : ctx_(ImGui::CreateContext()) {
  forgetShapePlaces();
  ImGui::SetCurrentContext(ctx_);
  ImGuiIO& io = ImGui::GetIO();
  // The page fills the window, so there is no window layout worth keeping between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Lets code that only has the ImGui context find the scale (currentUiScale).
  io.UserData = this;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 0.0f;
  style.WindowBorderSize = 0.0f;
  style.FrameRounding = 4.0f;
  style.GrabRounding = 4.0f;
  style.FramePadding = ImVec2(8.0f, 5.0f);
  style.ItemSpacing = ImVec2(10.0f, 8.0f);
}

UiContext::~UiContext() {
  ImGui::DestroyContext(ctx_);
  forgetShapePlaces();
}

void UiContext::loadFonts(FontLocator& locator, const FontOptions& options) {
  ImGui::SetCurrentContext(ctx_);
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  loadUiFonts(*io.Fonts, locator, options, fonts_);
  io.FontDefault = fonts_.font;
  loaded_ = true;
  options_ = options;
}

void UiContext::adoptFonts(FontAtlasPtr atlas, UiFonts fonts, const FontOptions& options) {
  ImGui::SetCurrentContext(ctx_);
  ImGuiContext& g = *ctx_;
  if (g.FontAtlasOwnedByContext && g.IO.Fonts) IM_DELETE(g.IO.Fonts);
  g.FontAtlasOwnedByContext = true;
  g.IO.Fonts = atlas.release();
  fonts_ = std::move(fonts);
  g.IO.FontDefault = fonts_.font;
  sharedAtlas_ = false;
  loaded_ = true;
  options_ = options;
}

namespace {
struct SharedAtlas {
  std::unique_ptr<ImFontAtlas> atlas;
  UiFonts fonts;
};
}  // namespace

void UiContext::loadSharedFonts(FontLocator& locator, const FontOptions& options) {
  // Building an atlas is by far the dearest part of a test's set-up; contexts with equal options
  // (and the same kind of locator) share one for the life of the process.
  using Key = std::tuple<float, std::string, std::string, bool, bool, const std::type_info*>;
  static std::map<Key, SharedAtlas> cache;
  const Key key{options.sizePixels,        options.cjkLanguage, options.extraText,
                options.translationGlyphs, options.bold,        &typeid(locator)};
  auto it = cache.find(key);
  if (it == cache.end()) {
    SharedAtlas shared;
    shared.atlas = std::make_unique<ImFontAtlas>();
    loadUiFonts(*shared.atlas, locator, options, shared.fonts);
    it = cache.emplace(key, std::move(shared)).first;
  }
  ImGui::SetCurrentContext(ctx_);
  ImGuiContext& g = *ctx_;
  if (g.FontAtlasOwnedByContext && g.IO.Fonts) IM_DELETE(g.IO.Fonts);
  g.FontAtlasOwnedByContext = false;
  g.IO.Fonts = it->second.atlas.get();
  fonts_ = it->second.fonts;
  g.IO.FontDefault = fonts_.font;
  sharedAtlas_ = true;
  loaded_ = true;
  options_ = options;
}

void UiContext::noteChar(unsigned int c) {
  if (c < 0x80 || !fonts_.font || !tried_.insert(c).second) return;
  if (fonts_.font->FindGlyphNoFallback(static_cast<ImWchar>(c))) return;
  char buf[5] = {};
  ImTextCharToUtf8(buf, c);
  missing_ += buf;
}

void UiContext::noteText(std::string_view utf8) {
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    if (static_cast<unsigned char>(*p) < 0x80) {
      ++p;
      continue;
    }
    unsigned int c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    if (n <= 0) break;
    p += n;
    noteChar(c);
  }
}

bool UiContext::requestBold() {
  if (!loaded_ || fonts_.bold || boldWanted_) return false;
  boldWanted_ = true;
  return true;
}

bool UiContext::rebuildFontsIfNeeded() {
  if (!fontsWanted()) return false;
  KnownFaces known(fonts_);
  FontOptions options = options_;
  options.extraText += missing_;
  missing_.clear();
  if (boldWanted_) options.bold = true;
  boldWanted_ = false;
  // A shared atlas is never changed under the other contexts: this one moves to the shared atlas
  // that has the characters too.
  if (sharedAtlas_) {
    loadSharedFonts(known, options);
  } else {
    loadFonts(known, options);
  }
  loaded_ = true;
  return true;
}

void UiContext::scaleStyle(float scale) {
  ImGui::SetCurrentContext(ctx_);
  if (scale != 1.0f) ImGui::GetStyle().ScaleAllSizes(scale);
  scale_ = scale;
}

UiContext* currentUiContext() {
  if (!ImGui::GetCurrentContext()) return nullptr;
  return static_cast<UiContext*>(ImGui::GetIO().UserData);
}

float currentUiScale() {
  const ImGuiContext* ctx = ImGui::GetCurrentContext();
  if (!ctx) return 1.0f;
  const auto* ui = static_cast<const UiContext*>(ImGui::GetIO().UserData);
  return ui ? ui->scale() : 1.0f;
}

}  // namespace vc
