// Column 2, below the set cards: one row per artifact piece with its rarity, level, main stat and
// the card of its selected sub-stats, which opens the piece's sub-stat editor.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/calcstate.h"
#include "mainpage/input_controls.h"
#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
#include "mainpage/panels.h"
#include "platform/localization.h"
#include "ui/gear_art.h"
#include "ui/handlers.h"
#include "ui/line_breaks.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kPieceWidth = 110.0f;
constexpr float kIconCard = 50.0f;
constexpr float kMainStatHeight = 50.0f;
constexpr float kLabelSize = 15.0f;  // the slot's label, on a line 1.1 times its size
constexpr float kLabelLineHeight = 1.1f;
// The texts that state no size (the fixed main stat, the rarity and level captions, the card's
// lines) are body text.
constexpr float kBodySize = kBodyText;
constexpr float kSliderWidth = 75.0f;
constexpr float kSubstatWidth = 170.0f;
constexpr float kSubstatHeight = 100.0f;
constexpr float kGap = 8.0f;
// A row scaled down to fit a column narrower than it, however narrow: its texts keep a pixel or more.
constexpr float kLeastScale = 1.0f / kBodySize;

// The keys of a piece's controls, by piece number 1 to 5 (the harness finds them by these).
constexpr const char* kIconIds[] = {"", "##icon1", "##icon2", "##icon3", "##icon4", "##icon5"};
constexpr const char* kMainStatIds[] = {
    "", "##mainstat1", "##mainstat2", "##mainstat3", "##mainstat4", "##mainstat5"};
constexpr const char* kSubstatIds[] = {
    "", "##substats1", "##substats2", "##substats3", "##substats4", "##substats5"};
static_assert(std::size(kIconIds) == kArtifactPieceCount + 1);

// The main-stat choices of a piece in the current language, built again only when the language
// changes.
std::span<const DropdownItem> mainStatItems(const ArtifactSlotInfo& slot, int n) {
  struct Built {
    std::uint64_t generation = ~0ull;
    std::vector<DropdownItem> items;
  };
  static std::array<Built, 8> built;
  Built& b = built.at(static_cast<std::size_t>(n));
  if (b.generation != textGeneration()) {
    b.items.clear();
    // The list shows the first three (HP, ATK and DEF) larger than the rest.
    for (const auto& it : slot.mainStatItems) {
      std::string label = tr(it.key);
      if (it.percent) label += "%";
      b.items.push_back({it.code, std::move(label), b.items.size() < 3 ? 15.0f : 10.0f});
    }
    b.generation = textGeneration();
  }
  return b.items;
}

// One drawn line of a sub-stat card: a card line, or a part of one the card's width broke off.
struct ShownLine {
  std::string_view text;  // into the card's lines
  float size;
  float width;
};

// What fitting a card's lines is measured from besides the lines: the card's size, the scale and
// the font (a font that gains glyphs is another).
struct FitKey {
  ImVec2 card;
  MeasuredIn in;
  bool operator==(const FitKey& o) const { return card.x == o.card.x && card.y == o.card.y && in == o.in; }
};

// A piece's sub-stat card lines, kept while the stat pass and the language are those they were
// built for (a rig that runs no passes builds them every frame), with their fit to the card, kept
// while the card's size and font stay the same too.
struct CardText {
  long statPass = -1;
  std::uint64_t generation = ~0ull;
  std::vector<std::string> lines;
  bool fitted = false;
  FitKey fitKey;
  std::vector<ShownLine> shown;
  float total = 0;  // the shown lines' height
};

CardText& cardText(const PageContext& ctx, const CalcState& s, const ArtifactSlotInfo& slot, int n) {
  static std::array<CardText, 8> built;
  CardText& b = built.at(static_cast<std::size_t>(n));
  if (ctx.statPass < 0 || b.statPass != ctx.statPass || b.generation != textGeneration()) {
    b.lines = substatCardLines(s, slot);
    if (b.lines.empty()) b.lines.push_back(tr("Please click to set stats"));
    b.statPass = ctx.statPass;
    b.generation = textGeneration();
    b.fitted = false;
  }
  return b;
}

// The card's lines at the row's body size, each broken by the interface's line-breaking rule to the
// card's width (the hint "Please click to set stats" on two lines where one does not hold it). A Latin
// word alone wider than the card shrinks its line; an imported piece whose lines are together taller
// than the card has them all shrink, in steps, until they fit.
void fitCard(CardText& b, ImVec2 card, float scale) {
  const FitKey key{card, MeasuredIn::now()};
  if (b.fitted && b.fitKey == key) return;
  const float room = card.x - px(8.0f) * scale;
  const float height = card.y - px(4.0f) * scale;
  const LineRule rule{std::string_view::npos, false};
  const float step = 1.0f / uiScale();
  float size = std::max(step, fittedTextSize(kBodySize * scale));
  for (;;) {
    b.shown.clear();
    b.total = 0;
    for (const std::string& line : b.lines) {
      const float lineSize = fitUnbroken(line, size, room, rule);
      forEachLine(line, room, lineSize, rule, [&](std::string_view part) {
        b.shown.push_back({part, lineSize, textWidth(part, lineSize)});
        b.total += textLineHeight(lineSize);
      });
    }
    if (b.total <= height || size <= step) break;
    size = fittedTextSize(size - step);
  }
  b.fitKey = key;
  b.fitted = true;
}

// Room for the widest caption of the rarity and level part, so every row has the same layout and
// no slider moves while its value changes.
float rarityCaptionWidth(float size) {
  const ArtifactSlotInfo& any = artifactSlots()[0];
  return std::max(sliderCaptionWidth(artifactStarSlider(any), size),
                  sliderCaptionWidth(artifactLevelSlider(any), size));
}

// The room beside a slider's track for its value label, which the kit draws at a size of its own and
// which does not scale: the widest of the two sliders', so both tracks are as long.
float valueLabelRoom() {
  const ArtifactSlotInfo& any = artifactSlots()[0];
  const InputSlider star = artifactStarSlider(any), level = artifactLevelSlider(any);
  return std::max(stopSliderLabelRoom({star.min, star.max, star.divisions}),
                  stopSliderLabelRoom({level.min, level.max, level.divisions}));
}

float raritySliderWidth(float scale) {
  return px(kSliderWidth) * scale + valueLabelRoom();
}

float rarityPartWidth(float scale) {
  return rarityCaptionWidth(fittedTextSize(kBodySize * scale)) + px(kGap) * scale + raritySliderWidth(scale);
}

void drawPiecePart(PageContext& ctx, CalcState& s, const ArtifactSlotInfo& slot, int n, float x, float y,
                   float scale) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float part = px(kPieceWidth) * scale;
  const float icon = px(kIconCard) * scale;
  ImGui::SetCursorPos({x + (part - icon) / 2, y});
  const ImVec2 p = ImGui::GetCursorScreenPos();
  // The piece icon answers a tap with a console line only.
  if (ImGui::InvisibleButton(kIconIds[n], {icon, icon})) std::puts("Card tapped.");
  ShapeKey key;
  key << p << icon << px(1.0f) << slot.piece;
  drawCachedShape(ImGui::GetItemID(), key, [&] {
    const float shadow = px(1.0f);
    dl->AddRectFilled({p.x + shadow, p.y + shadow}, {p.x + icon + shadow, p.y + icon + shadow},
                      toImColor(withOpacity(kBlack, 0.15f)), px(10.0f));
    dl->AddRectFilled(p, {p.x + icon, p.y + icon}, toImColor(kWhite), px(10.0f));
    drawPieceIcon(dl, {p.x + icon / 2, p.y + icon / 2}, icon, slot.piece);
  });

  const float size = fittedTextSize(kLabelSize * scale);
  const char* label = tr(slot.label);
  ImGui::SetCursorPos({x + (part - textWidth(label, size)) / 2, y + icon + px(4.0f)});
  selectableText(label, size, kBlack, kLabelLineHeight);
  const float below = y + icon + px(4.0f) + lineBoxHeight(size, kLabelLineHeight);
  if (slot.mainStat == nullptr) {
    // The fixed main stat stands in the middle of the room a dropdown takes.
    const char* fixed = tr(slot.fixedMainStat);
    const float fixedSize = fittedTextSize(kBodySize * scale);
    ImGui::SetCursorPos({x + (part - textWidth(fixed, fixedSize)) / 2,
                         below + (px(kMainStatHeight) - textLineHeight(fixedSize)) / 2});
    sizedText(fixed, fixedSize);
    return;
  }
  const auto items = mainStatItems(slot, n);
  ImGui::SetCursorPos({x, below});
  if (auto code = dropdown(kMainStatIds[n], items, s.*slot.mainStat, part, {px(kMainStatHeight), scale}))
    setValue(ctx, s.*slot.mainStat, *code);
}

// The rarity part's measures at one scale, the same for every row of a frame.
struct RarityLayout {
  float scale = 1;
  float captionW = 0;  // the widest caption
  float sliderW = 0;
  // Its two lines' pitch: 30 scaled, and never less than a slider, which does not scale.
  float lineH() const { return std::max(px(30.0f) * scale, px(kSliderHeight)); }
};

void drawRarityPart(PageContext& ctx, CalcState& s, const ArtifactSlotInfo& slot, float x, float y, float h,
                    const RarityLayout& layout) {
  const float size = fittedTextSize(kBodySize * layout.scale);
  const InputSlider rows[] = {artifactStarSlider(slot), artifactLevelSlider(slot)};
  const float rowH = layout.lineH();
  const float room = valueLabelRoom();
  float rowY = y + (h - 2 * rowH) / 2;
  for (const auto& r : rows) {
    ImGui::SetCursorPos({x, rowY + (px(kSliderHeight) - textLineHeight(size)) / 2});
    sizedText(sliderCaption(r, s), size);
    // Both tracks as long: each slider's own label room after it.
    const float own = stopSliderLabelRoom({r.min, r.max, r.divisions});
    ImGui::SetCursorPos({x + layout.captionW + px(kGap) * layout.scale, rowY});
    inputSlider(ctx, s, r, layout.sliderW - room + own, ctx.theme.secondary);
    rowY += rowH;
  }
}

void drawSubstatCard(PageContext& ctx, const CalcState& s, const ArtifactSlotInfo& slot, int n, float x,
                     float y, float scale) {
  const ImVec2 size(px(kSubstatWidth) * scale, px(kSubstatHeight) * scale);
  ImGui::SetCursorPos({x, y});
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const bool tapped = ImGui::InvisibleButton(kSubstatIds[n], size);
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ShapeKey key;
  key << p << size << px(1.0f) << hovered;
  drawCachedShape(ImGui::GetItemID(), key, [&] {
    const float shadow = px(1.0f);
    dl->AddRectFilled({p.x + shadow, p.y + shadow}, {p.x + size.x + shadow, p.y + size.y + shadow},
                      toImColor(withOpacity(kBlack, 0.15f)), px(4.0f));
    dl->AddRectFilled(p, {p.x + size.x, p.y + size.y}, toImColor(hovered ? 0xFFF5F5F5 : kWhite), px(4.0f));
  });

  CardText& text = cardText(ctx, s, slot, n);
  fitCard(text, size, scale);
  // A centred column of lines.
  float ly = p.y + std::max(0.0f, (size.y - text.total) / 2);
  for (const ShownLine& line : text.shown) {
    drawText({p.x + (size.x - line.width) / 2, ly}, line.text, line.size, kBlack);
    ly += textLineHeight(line.size);
  }
  if (tapped) runHook(ctx.hooks.showArtifactEditor, n);
  ImGui::SetCursorPos({x, y + size.y});
}

}  // namespace

void drawArtifactCards(PageContext& ctx, CalcState& state, PageState&) {
  const float avail = ImGui::GetContentRegionAvail().x;
  // One row per piece of its three parts, scaled down together where the column is narrower; every
  // row shares one scale so the five rows line up. Everything but the slider's value label scales.
  const float natural = px(kPieceWidth + kGap) + rarityPartWidth(1.0f) + px(kGap + kSubstatWidth);
  const float fixed = valueLabelRoom();
  const float scale = std::clamp((avail - fixed) / std::max(1.0f, natural - fixed), kLeastScale, 1.0f);
  const float rowW = (natural - fixed) * scale + fixed;
  const float x0 = ImGui::GetCursorPosX() + std::max(0.0f, (avail - rowW) / 2);
  const RarityLayout rarity{scale, rarityCaptionWidth(fittedTextSize(kBodySize * scale)),
                            raritySliderWidth(scale)};
  const float rarityW = rarityPartWidth(scale);
  const float labelH = lineBoxHeight(fittedTextSize(kLabelSize * scale), kLabelLineHeight);
  // The main stat's box keeps its height: its label does not go below a readable size, and takes
  // more lines instead.
  const float pieceH = px(kIconCard + 4.0f) * scale + labelH + px(kMainStatHeight);
  const float cardH = px(kSubstatHeight) * scale;
  const float rowH = std::max({pieceH, cardH, 2 * rarity.lineH()});
  int n = 0;
  for (const ArtifactSlotInfo& slot : artifactSlots()) {
    ++n;
    const float y = ImGui::GetCursorPosY();
    drawPiecePart(ctx, state, slot, n, x0, y, scale);
    const float rarityX = x0 + px(kPieceWidth + kGap) * scale;
    drawRarityPart(ctx, state, slot, rarityX, y, rowH, rarity);
    drawSubstatCard(ctx, state, slot, n, rarityX + rarityW + px(kGap) * scale, y + (rowH - cardH) / 2, scale);
    ImGui::SetCursorPos({x0, y + rowH + px(10.0f) * scale});
  }
  ImGui::Dummy({0.0f, 0.0f});
}

}  // namespace vc
