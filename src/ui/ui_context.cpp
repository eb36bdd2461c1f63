#include "ui/ui_context.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <typeinfo>

#include "ui/widgets.h"

namespace vc {

UiContext::UiContext() : ctx_(ImGui::CreateContext()) {
  forgetShapePlaces();
  // GetIO and GetStyle below act on whichever context is current, so this one is made current
  // first.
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
  // Clears and refills the atlas the context already points at; rebuildFontsIfNeeded comes here
  // only for a context not on a shared atlas.
  io.Fonts->Clear();
  loadUiFonts(*io.Fonts, locator, options, fonts_);
  io.FontDefault = fonts_.font;
  sharedAtlas_ = false;
  fontsLoaded(options);
}

void UiContext::adoptFonts(FontAtlasPtr atlas, UiFonts fonts, const FontOptions& options) {
  ImGui::SetCurrentContext(ctx_);
  ImGuiContext& g = *ctx_;
  // Frees the context's own atlas before taking the new one; a shared atlas (not owned by the
  // context) is left alone.
  if (g.FontAtlasOwnedByContext && g.IO.Fonts) IM_DELETE(g.IO.Fonts);
  // The context now owns the adopted atlas, so DestroyContext frees it with the context.
  g.FontAtlasOwnedByContext = true;
  g.IO.Fonts = atlas.release();
  fonts_ = std::move(fonts);
  g.IO.FontDefault = fonts_.font;
  sharedAtlas_ = false;
  fontsLoaded(options);
}

namespace {
struct SharedAtlas {
  std::unique_ptr<ImFontAtlas> atlas;
  UiFonts fonts;
};
}  // namespace

// The cache key holds every option that shapes the atlas, e.g. a size entry {em 20, bold, glyphs
// "AB"} adds "|20bAB"; equal keys reuse one atlas.
void UiContext::loadSharedFonts(FontLocator& locator, const FontOptions& options) {
  // Building an atlas is by far the dearest part of a test's set-up; contexts with equal options
  // (and the same kind of locator) share one for the life of the process.
  std::string key = std::to_string(options.sizePixels) + '|' + options.cjkLanguage + '|' + options.extraText +
                    '|' + (options.translationGlyphs ? 't' : '-') + (options.bold ? 'b' : '-') + '|' +
                    typeid(locator).name();
  for (const SizedFontNeed& need : options.sizes) {
    key += '|' + std::to_string(need.em) + (need.bold ? 'b' : 'r') + need.glyphs;
  }
  // Entries are never erased, so every context pointing into an atlas here can rely on it for the
  // whole process.
  static std::map<std::string, SharedAtlas> cache;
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
  // Marked not owned, so destroying this context leaves the cached atlas to the other contexts
  // using it.
  g.FontAtlasOwnedByContext = false;
  g.IO.Fonts = it->second.atlas.get();
  fonts_ = it->second.fonts;
  g.IO.FontDefault = fonts_.font;
  sharedAtlas_ = true;
  fontsLoaded(options);
}

void UiContext::fontsLoaded(const FontOptions& options) {
  loaded_ = true;
  options_ = options;
  ++generation_;
  // Cleared first so no font of the previous atlas is ever returned from the table.
  for (auto& weight : byEm_) weight.fill(nullptr);
  // Fonts that are null or whose em is outside 1..kMaxEm are left out of the table.
  auto put = [this](int em, bool bold, ImFont* font) {
    if (font && em >= 1 && em <= kMaxEm) byEm_[bold ? 1 : 0][static_cast<std::size_t>(em)] = font;
  };
  for (const SizedFont& sized : fonts_.sized) put(sized.em, sized.bold, sized.font);
  // The default fonts go in last, so they win over a sized font listed with the same em and
  // weight.
  put(fonts_.em, false, fonts_.font);
  put(fonts_.em, true, fonts_.bold);
}

UiContext::FontChoice UiContext::fontFor(float emPx, bool bold) {
  FontChoice choice;
  choice.bold = bold;
  // An emPx of 13.6 rounds to em 14; an em past kMaxEm uses the kMaxEm font, and with kMaxEm as K
  // an emPx of 2K draws it at scale 2.
  const float em = std::clamp(emPx, 1.0f, static_cast<float>(kMaxEm));
  choice.em = static_cast<int>(std::lround(em));
  if (ImFont* font = byEm_[bold ? 1 : 0][static_cast<std::size_t>(choice.em)]) {
    choice.font = font;
    if (emPx > static_cast<float>(kMaxEm)) choice.scale = emPx / static_cast<float>(kMaxEm);
    return choice;
  }
  // Before any load, the current ImGui font is scaled straight to emPx and nothing is queued.
  if (!loaded_ || !fonts_.font) {
    choice.font = ImGui::GetFont();
    choice.scale = emPx / choice.font->FontSize;
    return choice;
  }
  // The regular default is always in the table at its em, so a miss there means only the bold
  // weight is lacking.
  if (choice.em == fonts_.em) {
    requestBold();
  } else {
    // try_emplace keeps the characters already noted for a size asked for earlier.
    wantedSizes_.try_emplace({choice.em, bold});
  }
  // Scaled to the line box the font asked for will have, so the layout does not move when it comes.
  choice.font = bold && fonts_.bold ? fonts_.bold : fonts_.font;
  choice.scale = lineBoxPixels(fonts_.latinMetrics, em) / choice.font->FontSize;
  if (emPx > static_cast<float>(kMaxEm)) choice.scale *= emPx / static_cast<float>(kMaxEm);
  return choice;
}

bool UiContext::isBold(const ImFont* font) const {
  if (font == fonts_.font) return false;
  if (font == fonts_.bold) return true;
  for (const SizedFont& sized : fonts_.sized) {
    if (sized.font == font) return sized.bold;
  }
  return false;
}

float UiContext::emOf(const ImFont* font) const {
  if (!font) return 0;
  if (font == fonts_.font || font == fonts_.bold) return static_cast<float>(fonts_.em);
  for (const SizedFont& sized : fonts_.sized) {
    if (sized.font == font) return static_cast<float>(sized.em);
  }
  return 0;
}

std::string& UiContext::missingFor(const FontChoice& font) {
  // Any other em gets its own wantedSizes_ entry, created empty on first use.
  if (font.em == fonts_.em) return missing_;  // both default weights hold the same characters
  return wantedSizes_[{font.em, font.bold}];
}

namespace {
// Decodes UTF-8 as ImGui does, calling `each` with every character past ASCII that a font can hold,
// and with printable ASCII too when `ascii`.
template <class Each>
void eachChar(std::string_view utf8, bool ascii, Each&& each) {
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    if (const auto byte = static_cast<unsigned char>(*p); byte < 0x80) {
      // Only printable ASCII (0x20..0x7E) is reported; control characters never are.
      if (ascii && byte >= 0x20 && byte < 0x7F) each(byte);
      ++p;
      continue;
    }
    unsigned int c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    // A sequence that fails to decode ends the scan, and the bytes after it are not looked at.
    if (n <= 0) break;
    p += n;
    if (c <= IM_UNICODE_CODEPOINT_MAX) each(c);
  }
}

std::uint64_t triedKey(int em, bool bold, unsigned int c) {
  // The character fills the low 32 bits, the weight bit 32 and the em the bits above, e.g. em 14,
  // bold, 'A' gives (14<<33)|(1<<32)|0x41.
  return (static_cast<std::uint64_t>(em) << 33) | (static_cast<std::uint64_t>(bold) << 32) | c;
}

void appendUtf8(std::string& out, unsigned int c) {
  // Four UTF-8 bytes at most, plus the terminator.
  char buf[5] = {};
  ImTextCharToUtf8(buf, c);
  out += buf;
}

// The characters of a text once each, in code-point order: equal sets give equal options.
std::string sortedChars(std::string_view utf8) {
  std::set<unsigned int> chars;
  // The set drops repeats and orders by code point, e.g. "baab" becomes "ab".
  eachChar(utf8, true, [&chars](unsigned int c) { chars.insert(c); });
  std::string out;
  for (unsigned int c : chars) appendUtf8(out, c);
  return out;
}
}  // namespace

void UiContext::noteText(std::string_view utf8, const FontChoice& font) {
  if (!loaded_ || !fonts_.font) return;
  const ImFont* atlasFont = byEm_[font.bold ? 1 : 0][static_cast<std::size_t>(font.em)];
  if (!atlasFont && font.em == fonts_.em) atlasFont = fonts_.font;  // bold coming: the same glyphs
  // Large sizes hold only the ASCII characters met in them, like any others.
  eachChar(utf8, font.em > kAsciiUpFrontMaxEm, [&](unsigned int c) {
    if (atlasFont && fontHolds(*atlasFont, c)) return;
    // tried_ is never cleared, so each character is queued at most once per em and weight for this
    // context's life, even when a rebuild could not add it.
    if (!tried_.insert(triedKey(font.em, font.bold, c)).second) return;
    appendUtf8(missingFor(font), c);
  });
}

void UiContext::noteText(std::string_view utf8) {
  const ImFont* current = ImGui::GetFont();
  FontChoice font;
  font.em = fonts_.em;
  font.bold = boldText_;
  for (const SizedFont& sized : fonts_.sized) {
    if (sized.font == current) font.em = sized.em;
  }
  noteText(utf8, font);
}

void UiContext::noteChar(unsigned int c) {
  char buf[5] = {};
  ImTextCharToUtf8(buf, c);
  FontChoice font;
  font.em = fonts_.em;
  // Typed characters are always noted against the regular default font.
  noteText(buf, font);
}

bool UiContext::requestBold() {
  // False when nothing is loaded yet, the atlas has bold already, or it was asked for before.
  if (!loaded_ || fonts_.bold || boldWanted_) return false;
  boldWanted_ = true;
  return true;
}

bool UiContext::rebuildFontsIfNeeded() {
  if (!fontsWanted()) return false;
  // The new load finds its faces through a locator made from the fonts already loaded.
  KnownFaces known(fonts_);
  FontOptions options = options_;
  // Sorted and merged with the earlier extra text so that the same set of characters always gives
  // the same options, and with them the same shared-atlas key.
  if (!missing_.empty()) options.extraText = sortedChars(options.extraText + missing_);
  // The queues are emptied before the reload: fontsLoaded does not clear them, and fontsWanted
  // would otherwise stay true.
  missing_.clear();
  for (const auto& [key, glyphs] : wantedSizes_) {
    auto it = std::find_if(options.sizes.begin(), options.sizes.end(), [&key](const SizedFontNeed& s) {
      return s.em == key.first && s.bold == key.second;
    });
    if (it == options.sizes.end()) {
      options.sizes.push_back({key.first, key.second, sortedChars(glyphs)});
    } else {
      it->glyphs = sortedChars(it->glyphs + glyphs);
    }
  }
  wantedSizes_.clear();
  // Sorted so that sizes asked for in any order give equal options and equal cache keys.
  std::sort(options.sizes.begin(), options.sizes.end(), [](const SizedFontNeed& a, const SizedFontNeed& b) {
    return std::pair(a.em, a.bold) < std::pair(b.em, b.bold);
  });
  if (boldWanted_) options.bold = true;
  boldWanted_ = false;
  // A shared atlas is never changed under the other contexts: this one moves to the shared atlas
  // that has the characters too.
  if (sharedAtlas_) {
    loadSharedFonts(known, options);
  } else {
    loadFonts(known, options);
  }
  return true;
}

void UiContext::scaleStyle(float scale) {
  ImGui::SetCurrentContext(ctx_);
  // ScaleAllSizes multiplies the style as it now stands, so a second call compounds on the first
  // while scale_ keeps only the latest factor.
  if (scale != 1.0f) ImGui::GetStyle().ScaleAllSizes(scale);
  scale_ = scale;
}

UiContext* currentUiContext() {
  if (!ImGui::GetCurrentContext()) return nullptr;
  // Reads the pointer the constructor put in io.UserData; a bare context has null there, so the
  // result is null.
  return static_cast<UiContext*>(ImGui::GetIO().UserData);
}

float currentUiScale() {
  const ImGuiContext* ctx = ImGui::GetCurrentContext();
  if (!ctx) return 1.0f;
  const auto* ui = static_cast<const UiContext*>(ImGui::GetIO().UserData);
  return ui ? ui->scale() : 1.0f;
}

}  // namespace vc
