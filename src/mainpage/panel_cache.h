#pragma once
// What the stat panels and the damage column build from the state (their models, with every text
// already translated and composed) and draw again on the frames that follow, until a stat pass,
// another language or one of the page's inputs they read makes it stale. A redraw of an unchanged
// page then neither computes nor allocates anything for them.
//
// The page owns one (each window's page its own, so nothing is shared across windows or tests) and
// hands it to the panels through PageContext::panelCaches. Without one, or with a context that runs
// no stat passes (statPass -1), the panels build afresh every frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct ImFont;
struct ImFontGlyph;

namespace vc {

class PageContext;

// The font and display scale texts were measured in: a measure taken in others is stale. A font
// that gains glyphs (the atlas is rebuilt with them) measures anew.
struct MeasuredIn {
  const ImFont* font = nullptr;  // none: not measured yet
  const ImFontGlyph* glyphs = nullptr;
  int glyphCount = 0;
  float scale = 0.0f;
  static MeasuredIn now();
  bool operator==(const MeasuredIn&) const = default;
};

// The inputs a cached model was built from. The state changes only through a stat pass, so the
// pass count stands for all of it; the character is kept as well because rows are keyed by it, and
// the display scale because the bars ease towards widths in pixels.
class PanelCacheKey {
 public:
  // Whether a model built under this key may be drawn again now: never in a context that runs no
  // stat passes, nor before the first build.
  bool matches(const PageContext& ctx, int scale, std::string_view character) const;
  // Takes the inputs of now, for the model about to be built.
  void set(const PageContext& ctx, int scale, std::string_view character);

 private:
  long statPass_ = -1;
  std::uint64_t textGeneration_ = 0;
  int scale_ = 0;         // the bar scale the model reads (statScale or dmgScale)
  float uiScale_ = 0.0f;  // the bars' targets are in pixels
  std::string character_;
};

// Defined by the panels that fill them (mainpage/stat_panels.cpp, mainpage/damage_column.cpp).
struct StatPanelsShown;
struct DamageColumnShown;
struct EnemyPanelsShown;

class PanelCaches {
 public:
  // Type-erased owners, so the page needs none of the panels' types.
  std::shared_ptr<StatPanelsShown> statPanels;
  std::shared_ptr<DamageColumnShown> damageColumn;
  std::shared_ptr<EnemyPanelsShown> enemyPanels;
};

}  // namespace vc
