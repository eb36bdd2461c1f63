/*
 * Paints the whole character card with Cairo and Pango in fixed card coordinates, then turns the
 * pixels into straight RGBA or PNG bytes. paintCard draws the tiles in a fixed order, each later
 * piece over the earlier ones. The drawing calls carry region names, and pictures and tags are
 * recorded as CardItems on the CardCanvas, whose list paintCard returns. Multi-row panels first
 * measure their TextBlocks into Child entries, then spreadColumn or a scaled frame places them.
 * Every gfx() call needs openCardGraphics to have succeeded, which renderCard checks before it
 * creates a surface.
 */
#include "card/card_paint.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "card/card_art.h"
#include "card/card_artifacts.h"
#include "card/card_damage_lines.h"
#include "card/card_tags.h"
#include "damage/format.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "platform/localization.h"
#include "ui/themes.h"

namespace vc {

namespace {

// Looks a key up through the localization layer, taking a view so the tables' string_view labels
// can be passed directly.
std::string T(std::string_view key) {
  return tr(std::string(key));
}

// Texts whose Part gives no line height take the font's usual one.
constexpr double kNaturalLineHeight = 1.2;

// ---- Columns whose children spread over a fixed height ----

struct Child {
  // Unshrunk height in card units; draw receives the top-left corner and the width it may use.
  double height;
  std::function<void(double x, double y, double width)> draw;
};

// The first child at the top, the last at the bottom, equal gaps between. Children taller than
// the height together are shrunk as one, in order, until they fit.
void spreadColumn(CardCanvas& c, double x, double y, double w, double h, const std::vector<Child>& children) {
  // Example without shrinking: h = 106 and heights 30, 2, 20, 20 sum to 72, so each of the three
  // gaps is (106 − 72) / 3 ≈ 11.3.
  double sum = 0;
  for (const Child& ch : children) sum += ch.height;
  // Too tall: the children are stacked with no gaps inside a frame scaled by k = h / sum at (x,
  // y). Coordinates are frame-local, starting at 0, and the width is w / k, so after scaling they
  // still span w. Heights 212 in 106 give k = 0.5 and a local width of 300 for w = 150.
  if (sum > h && sum > 0) {
    const double k = h / sum;
    c.pushFrame(x, y, k);
    double at = 0;
    for (const Child& ch : children) {
      ch.draw(0, at, w / k);
      at += ch.height;
    }
    c.popFrame();
    return;
  }
  // A single child gets no gap and sits at the top.
  const double gap = children.size() > 1 ? (h - sum) / static_cast<double>(children.size() - 1) : 0;
  double at = y;
  for (const Child& ch : children) {
    ch.draw(x, at, w);
    at += ch.height + gap;
  }
}

// ---- Artifact panels ----

struct MainStatRow {
  // The value of the piece's main-stat selection that this row stands for; only the matching row
  // is shown.
  int code;
  std::string_view label;
  // Exactly one of the two member pointers is set in each table below: the percentage or the flat
  // value.
  double CalcState::*real;
  int CalcState::*integer;
};

// Sands main stats; codes 1 to 5 are compared against the state's selection for this piece.
constexpr MainStatRow kSandsHeaders[] = {
    {1, "HP", &CalcState::stat3mainhppercent, nullptr},
    {2, "ATK", &CalcState::stat3mainatkpercent, nullptr},
    {3, "DEF", &CalcState::stat3maindefpercent, nullptr},
    {4, "EM", nullptr, &CalcState::stat3EMfrommain},
    {5, "Energy Recharge", &CalcState::stat3mainERpercent, nullptr},
};

constexpr MainStatRow kGobletHeaders[] = {
    {1, "HP", &CalcState::stat4mainhppercent, nullptr},
    {2, "ATK", &CalcState::stat4mainatkpercent, nullptr},
    {3, "DEF", &CalcState::stat4maindefpercent, nullptr},
    {4, "EM", nullptr, &CalcState::stat4EMfrommain},
    {5, "Physical Damage", &CalcState::stat4PhysicalDMGpercentfrommain, nullptr},
    {6, "Pyro Damage", &CalcState::stat4PyroDMGpercentfrommain, nullptr},
    {7, "Hydro Damage", &CalcState::stat4HydroDMGpercentfrommain, nullptr},
    {8, "Cryo Damage", &CalcState::stat4CryoDMGpercentfrommain, nullptr},
    {9, "Electro Damage", &CalcState::stat4ElectroDMGpercentfrommain, nullptr},
    {10, "Anemo Damage", &CalcState::stat4AnemoDMGpercentfrommain, nullptr},
    {11, "Geo Damage", &CalcState::stat4GeoDMGpercentfrommain, nullptr},
    {12, "Dendro Damage", &CalcState::stat4DendroDMGpercentfrommain, nullptr},
};

constexpr MainStatRow kCircletHeaders[] = {
    {1, "HP", &CalcState::stat5mainhppercent, nullptr},
    {2, "ATK", &CalcState::stat5mainatkpercent, nullptr},
    {3, "DEF", &CalcState::stat5maindefpercent, nullptr},
    {4, "EM", nullptr, &CalcState::stat5EMfrommain},
    {5, "Critical Rate", &CalcState::stat5CRpercentfrommain, nullptr},
    {6, "Critical Damage", &CalcState::stat5CDpercentfrommain, nullptr},
    {7, "Healing Bonus", &CalcState::stat5mainHBpercent, nullptr},
};

// Code 0 matches a piece without a selection member, for which paintArtifactPanel takes code 0, so
// this single row always appears.
constexpr MainStatRow kFlowerHeader[] = {{0, "HP", nullptr, &CalcState::stat1mainhp}};
constexpr MainStatRow kPlumeHeader[] = {{0, "ATK", nullptr, &CalcState::stat2mainatk}};

struct PanelPiece {
  // One-based slot: it picks the piece from cardPieces() and the icon to paint.
  int number;
  std::string_view name;  // region prefix
  double top, left;
  std::span<const MainStatRow> headers;  // flower and plume: one row, always shown
};

// Five pieces in two columns (left 730 and 910), three rows 136 apart; the rating panel fills the
// sixth place at (910, 282).
const PanelPiece kPanels[] = {
    {1, "flower", 10, 730, kFlowerHeader},     {2, "plume", 10, 910, kPlumeHeader},
    {3, "sands", 146, 730, kSandsHeaders},     {4, "goblet", 146, 910, kGobletHeaders},
    {5, "circlet", 282, 730, kCircletHeaders},
};

// The card's sub-stat order: the crit rows come before EM and Energy Recharge.
struct SubRowLabel {
  SubStatKind kind;
  std::string_view label;
};
// Two different kinds share each of the labels "ATK", "HP" and "DEF": the percentage and the flat
// value.
constexpr SubRowLabel kSubRows[] = {
    {SubStatKind::atkPercent, "ATK"},
    {SubStatKind::hpPercent, "HP"},
    {SubStatKind::defPercent, "DEF"},
    {SubStatKind::crPercent, "Critical Rate"},
    {SubStatKind::cdPercent, "Critical Damage"},
    {SubStatKind::em, "EM"},
    {SubStatKind::erPercent, "Energy Recharge"},
    {SubStatKind::atk, "ATK"},
    {SubStatKind::hp, "HP"},
    {SubStatKind::def, "DEF"},
};

// A percentage prints in shortest form with "%"; without one, the integer prints plainly.
std::string valueText(std::optional<double> real, int integer) {
  return real ? formatShortest(*real) + "%" : std::to_string(integer);
}

// One label-value row across the width; the label shrinks into a cell 90 wide.
Child statRow(CardCanvas& c, std::string region, std::string label, TextStyle labelStyle, std::string value,
              double valueSize) {
  // Both blocks are shared so that the lambda, which outlives this call inside the Child, keeps
  // them alive.
  auto l = std::make_shared<TextBlock>(c, label, labelStyle);
  auto v = std::make_shared<TextBlock>(c, value, TextStyle{valueSize, true, 1.0});
  // Example: a label 120 wide gets k = 0.75 and fills exactly 90.
  const double k = l->width() > 90 ? 90 / l->width() : 1.0;
  const double h = std::max(l->height() * k, v->height());
  return {h, [l, v, k, h, region](double x, double y, double w) {
            // The label is centred in the row at its scaled height; the value is right-aligned at
            // x + w and centred too.
            l->draw(region + ".label", x, y + (h - l->height() * k) / 2, whiteAt(0.8), k);
            v->draw(region + ".value", x + w - v->width(), y + (h - v->height()) / 2, kCardWhite);
          }};
}

// The tile, then the piece icon clipped to the tile's rounded corners. Next comes a column of the
// chosen main stat, a divider and each sub-stat that is on, spread over the tile minus 10 on every
// side.
void paintArtifactPanel(CardCanvas& c, const CalcState& s, const CardLook& look, const PanelPiece& p) {
  const std::string name(p.name);
  c.raisedTile(name, p.left, p.top, 170, 126, look.onError);
  // Save and restore keep the clip to the icon, so the rows drawn later are not clipped.
  gfx().cairo_save(c.cr());
  c.roundedRect(p.left, p.top, 170, 126, 10);
  gfx().cairo_clip(c.cr());
  paintPieceIcon(c, p.left, p.top, 170, 126, p.number);
  gfx().cairo_restore(c.cr());

  // Index number − 1: slot 1 is the flower.
  const PieceStats& piece = cardPieces()[static_cast<std::size_t>(p.number - 1)];
  std::vector<Child> children;
  // Without a selection member the code is 0.
  const int code = piece.code ? s.*(piece.code) : 0;
  for (const MainStatRow& row : p.headers) {
    // At most one header row survives, because the codes within a table are distinct.
    if (row.code != code) continue;
    const std::string v = row.real ? valueText(s.*(row.real), 0) : valueText(std::nullopt, s.*(row.integer));
    children.push_back(statRow(c, name + ".header", T(row.label), {18, true, 1.1}, v, 15));
  }
  // The divider is a 2-high child, so it takes part in the spread and any shrink like the text
  // rows.
  children.push_back(
      {2, [&c, name](double x, double y, double w) { c.divider(name + ".divider", x, y, w, 2); }});
  for (const SubRowLabel& row : kSubRows) {
    // Each kind in kSubRows is looked up in the piece's own list; the card order comes from
    // kSubRows, not from the piece.
    const PieceSubStat& sub = *std::find_if(piece.subs.begin(), piece.subs.end(),
                                            [&](const PieceSubStat& ps) { return ps.kind == row.kind; });
    // Sub-stats whose switch is off are left out, so the column's row count varies.
    if (!(s.*(sub.on))) continue;
    const std::string v = sub.real ? valueText(s.*(sub.real), 0) : valueText(std::nullopt, s.*(sub.integer));
    // Only the flower's Critical Damage value is set one point larger.
    const double size = p.number == 1 && row.kind == SubStatKind::cdPercent ? 16 : 15;
    children.push_back(
        statRow(c, name + ".sub." + std::string(sub.key), T(row.label), {16, true, 1.1}, v, size));
  }
  // Column area: 10 inside the 170 × 126 tile on each side, 150 × 106.
  spreadColumn(c, p.left + 10, p.top + 10, 150, 106, children);
}

// ---- Rating panel ----

// One centred line, shrunk to the width when wider.
Child centredLine(CardCanvas& c, std::string region, std::string text, TextStyle style, std::uint32_t argb) {
  // The block is shared with the lambda for the same reason as in statRow.
  auto t = std::make_shared<TextBlock>(c, text, style);
  return {t->height(), [t, region, argb](double x, double y, double w) {
            const double k = t->width() > w ? w / t->width() : 1.0;
            // A scaled line is moved down by half the height it lost, which keeps it centred in
            // its unscaled slot.
            t->draw(region, x + (w - t->width() * k) / 2, y + t->height() * (1 - k) / 2, argb, k);
          }};
}

// Left-aligned at x, drawn at full size whatever the width.
Child leftLine(CardCanvas& c, std::string region, std::string text, TextStyle style, std::uint32_t argb) {
  auto t = std::make_shared<TextBlock>(c, text, style);
  return {t->height(), [t, region, argb](double x, double y, double) { t->draw(region, x, y, argb); }};
}

// Six children spread over the panel: title, divider, grade, total, the five piece scores joined
// with "+", and the footnote.
void paintRatingPanel(CardCanvas& c, const CalcState& s, const CardLook& look) {
  c.raisedTile("rating", 910, 282, 170, 126, look.onError);
  // The five scores are joined as text, as the state holds them.
  const std::string sum = s.stat1pt + "+" + s.stat2pt + "+" + s.stat3pt + "+" + s.stat4pt + "+" + s.stat5pt;
  std::vector<Child> children = {
      leftLine(c, "rating.title", T("Rank"), {18, true, 1.1}, whiteAt(0.8)),
      {2, [&c](double x, double y, double w) { c.divider("rating.divider", x, y, w, 2); }},
      centredLine(c, "rating.grade", s.ratingresult, {44, true, 1.1}, kCardWhite),
      centredLine(c, "rating.total", s.allpt, {14, true, 1.1}, kCardWhite),
      centredLine(c, "rating.sum", sum, {9, false, 1.1}, whiteAt(0.5)),
      leftLine(c, "rating.footnote", T("*Rank system is just for fun"), {8, false, kNaturalLineHeight},
               whiteAt(0.4)),
  };
  // The same 10 inset as the artifact panels: the tile is at (910, 282), so the column starts at
  // (920, 292).
  spreadColumn(c, 920, 292, 150, 106, children);
}

// ---- Buff box ----

struct TagBox {
  // Measured size including the 2 of padding on each side that makeTag adds.
  std::shared_ptr<TextBlock> text;
  double w, h;
};

// Tags in rows from the left, 2 apart; returns the height used at this width.
double wrapTags(const std::vector<TagBox>& tags, double width,
                std::vector<std::pair<double, double>>* places) {
  // A tag wider than a whole row still gets a row of its own, because the row only breaks when x >
  // 0.
  double x = 0, y = 0, rowH = 0;
  for (const TagBox& t : tags) {
    if (x > 0 && x + t.w > width) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    if (places) places->push_back({x, y});
    x += t.w + 2;
    rowH = std::max(rowH, t.h);
  }
  // No tags use no height; otherwise the height is the last row's top plus its tallest tag.
  return tags.empty() ? 0 : y + rowH;
}

void drawTag(CardCanvas& c, const TagBox& t, std::string region, double x, double y,
             std::uint32_t textColor) {
  // The rounded background is filled before the text, which is then drawn on it.
  c.setColor(whiteAt(0.8));
  c.roundedRect(x, y, t.w, t.h, 2);
  gfx().cairo_fill(c.cr());
  // The tag is recorded with its text and background colour, in the frame's mapped coordinates.
  CardItem box = c.mapped(CardItemKind::tag, region, x, y, t.w, t.h);
  box.text = t.text->text();
  box.argb = whiteAt(0.8);
  c.record(std::move(box));
  // Inset by 2 to match makeTag's padding.
  t.text->draw(region + ".text", x + 2, y + 2, textColor);
}

TagBox makeTag(CardCanvas& c, const std::string& text) {
  // Tags are 12-point bold; the box is the text plus 4 each way.
  auto block = std::make_shared<TextBlock>(c, text, TextStyle{12, true, 1.1});
  return {block, block->width() + 4, block->height() + 4};
}

std::string enemyName(int enemytype) {
  // An unknown enemy type prints its number instead of a name.
  const EnemyType* e = findEnemyType(enemytype);
  return e ? T(e->name) : std::to_string(enemytype);
}

void paintBuffBox(CardCanvas& c, const CalcState& s, const CardLook& look) {
  // Drawn before the glass tile, so the tile is painted over this text.
  if (!s.anybuffOn) {
    TextBlock none(c, T("No buffs have been selected"), {30, true, 1.1});
    const double k = none.width() > 660 ? 660 / none.width() : 1.0;
    none.draw("nobuffs", 420 + (660 - none.width() * k) / 2, 480, whiteAt(0.4), k);
  }
  c.glassTile("buffs", 420, 420, 660, 130);
  const double x = 430, top = 430;
  // The enemy tags sit on the top row, 5 apart; the tags in the area below them are 2 apart.
  const TagBox type = makeTag(c, T("Enemytype") + ": " + enemyName(s.enemytype));
  const TagBox lv = makeTag(c, T("EnemyLv") + ": " + std::to_string(s.enemylv));
  drawTag(c, type, "enemy.type", x, top, look.primary);
  drawTag(c, lv, "enemy.level", x + type.w + 5, top, look.primary);
  // The divider sits under the taller of the two enemy tags; the tag area starts 6 below it.
  const double dividerTop = top + std::max(type.h, lv.h);
  c.divider("buffs.divider", x, dividerTop, 640, 6);
  const double areaTop = dividerTop + 6;

  // Tag regions are numbered by their place in cardTagRows(), counting the hidden ones, so the
  // numbers can skip.
  std::vector<TagBox> tags;
  std::vector<std::string> regions;
  const auto rows = cardTagRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!tagShown(rows[i], s)) continue;
    tags.push_back(makeTag(c, tagText(rows[i], s)));
    regions.push_back("tag." + std::to_string(i + 1));
  }
  // More tags than the area holds shrink together until they fit, in their order.
  double k = 1.0;
  // Bisection for the largest scale k at which the tags, wrapped at 640 / k, are no taller than 75
  // once scaled. lo always fits or is the 0.05 floor, and hi does not fit. Thirty halvings narrow
  // the interval to well under a millionth.
  if (wrapTags(tags, 640, nullptr) > 75) {
    double lo = 0.05, hi = 1.0;
    for (int i = 0; i < 30; ++i) {
      const double mid = (lo + hi) / 2;
      (wrapTags(tags, 640 / mid, nullptr) * mid <= 75 ? lo : hi) = mid;
    }
    // lo is taken, so the chosen scale errs on the fitting side.
    k = lo;
  }
  std::vector<std::pair<double, double>> places;
  // The wrap is redone at the chosen width to get the places, which are drawn in a frame scaled by
  // k.
  wrapTags(tags, 640 / k, &places);
  c.pushFrame(x, areaTop, k);
  for (std::size_t i = 0; i < tags.size(); ++i)
    drawTag(c, tags[i], regions[i], places[i].first, places[i].second, look.primary);
  c.popFrame();

  // The note goes on one line, just below the 75-high tag area, and shrinks to the 640 width.
  if (!s.cardnote.empty()) {
    TextBlock note(c, T("Note:") + s.cardnote, {12, true, kNaturalLineHeight});
    const double nk = note.width() > 640 ? 640 / note.width() : 1.0;
    note.draw("note", x, areaTop + 75, whiteAt(0.8), nk);
  }
}

// ---- Damage box ----

struct LineLayout {
  // Points into the groups vector in paintDamageBox, which outlives the layouts.
  const CardLine* line;
  std::shared_ptr<TextBlock> label;
  std::vector<std::pair<std::shared_ptr<TextBlock>, std::shared_ptr<TextBlock>>> values;  // caption, number
  double valuesWidth = 0;
  double width = 0, height = 0;
};

LineLayout layoutLine(CardCanvas& c, const CardLine& line) {
  LineLayout l;
  l.line = &line;
  l.label = std::make_shared<TextBlock>(c, line.label, TextStyle{35, true, 1.1});
  double barsW = 0, barsH = 0;
  for (const CardBar& b : line.bars) {
    barsW = std::max(barsW, b.width);
    barsH = std::max(barsH, b.height);
  }
  // Total height: the space above, the label, the tallest bar (bars stack at one place), then the
  // values row plus 10, or only 10 when there is no values row and gapAfter is set.
  l.height = line.gapAbove + l.label->height() + barsH;
  if (line.values) {
    for (const ResultColumn& col : *line.values) {
      auto cap = std::make_shared<TextBlock>(c, T(col.caption) + ":", TextStyle{35, true, 1.1});
      auto num = std::make_shared<TextBlock>(c, col.text, TextStyle{50, true, 1.1});
      l.valuesWidth += cap->width() + num->width();
      l.values.push_back({cap, num});
    }
    // With the 20 added, the natural width keeps room for two gaps of 10.
    l.valuesWidth += 20;  // at least 10 between the three
    // Row height comes from the first number, as the three are set in the same style.
    l.height += l.values[0].second->height() + 10;
  } else if (line.gapAfter) {
    l.height += 10;
  }
  // The line is as wide as its widest part, so a wide label spreads the values out.
  l.width = std::max({l.label->width(), barsW, l.valuesWidth});
  return l;
}

void drawLine(CardCanvas& c, const LineLayout& l, const std::string& region, double x, double y) {
  const CardLine& line = *l.line;
  // gapAbove is part of the layout height, so it is skipped here first.
  y += line.gapAbove;
  l.label->draw(region + ".label", x, y, kCardWhite);
  y += l.label->height();
  double barsH = 0;
  for (std::size_t i = 0; i < line.bars.size(); ++i) {
    const CardBar& b = line.bars[i];
    c.bar(region + ".bar" + std::to_string(i), x, y, b.width, b.height, b.argb);
    barsH = std::max(barsH, b.height);
  }
  y += barsH;
  if (l.values.empty()) return;
  // Either way the row and its 10 gap together take the height added in layoutLine; the flag only
  // decides which comes first.
  if (line.valuesAfterGap) y += 10;
  // Spread across the line: the free width goes between the three.
  const double free = l.width - (l.valuesWidth - 20);
  const double gap = free / 2;
  double at = x;
  const double rowH = l.values[0].second->height();
  // Columns in the order noncrit, expectation, crit; the names form the region keys.
  static const char* kNames[] = {"noncrit", "expectation", "crit"};
  for (std::size_t i = 0; i < l.values.size(); ++i) {
    auto& [cap, num] = l.values[i];
    cap->draw(region + "." + kNames[i] + ".caption", at, y + (rowH - cap->height()) / 2, whiteAt(0.8));
    at += cap->width();
    num->draw(region + "." + kNames[i] + ".value", at, y, kCardWhite);
    at += num->width() + gap;
  }
}

// Every line is laid out first so the whole stack can be scaled once and centred in the box's 640
// × 118 inner area.
void paintDamageBox(CardCanvas& c, const CalcState& s) {
  c.glassTile("damage", 420, 560, 660, 130);
  const std::vector<CardLineGroup> groups = cardDamageLines(s);
  std::vector<std::vector<LineLayout>> layouts;
  double stackW = 0, stackH = 0;
  for (const CardLineGroup& g : groups) {
    layouts.emplace_back();
    for (const CardLine& line : g.lines) {
      layouts.back().push_back(layoutLine(c, line));
      stackW = std::max(stackW, layouts.back().back().width);
      stackH += layouts.back().back().height;
    }
  }
  // No lines (an unknown or "diy" character) leave the box empty.
  if (stackW <= 0 || stackH <= 0) return;
  // Example: a stack 800 × 100 gives k = 0.8 and is drawn at x = 430 and y = 570 + (118 − 80) / 2
  // = 589.
  const double k = std::min({1.0, 640 / stackW, 118 / stackH});
  c.pushFrame(430 + (640 - stackW * k) / 2, 570 + (118 - stackH * k) / 2, k);
  double y = 0;
  int n = 0;
  for (std::size_t gi = 0; gi < groups.size(); ++gi) {
    double groupW = 0;
    // Lines are centred within their own group's widest line, not within the stack; a left-aligned
    // group starts at 0.
    for (const LineLayout& l : layouts[gi]) groupW = std::max(groupW, l.width);
    for (const LineLayout& l : layouts[gi]) {
      const double x = groups[gi].centred ? (groupW - l.width) / 2 : 0;
      drawLine(c, l, "line." + std::to_string(++n), x, y);
      y += l.height;
    }
  }
  c.popFrame();
}

// ---- Credit box ----

// The credit box's icons, each in a box `size` square at (x, y), recorded as pictures.
void searchIcon(CardCanvas& c, double x, double y, double size) {
  // The magnifier: a ring and a round-capped handle, both in proportion to size.
  cairo_t* cr = c.cr();
  gfx().cairo_new_path(cr);
  c.setColor(whiteAt(0.8));
  gfx().cairo_set_line_width(cr, size * 0.1);
  gfx().cairo_arc(cr, x + size * 0.42, y + size * 0.42, size * 0.26, 0, 2 * M_PI);
  gfx().cairo_stroke(cr);
  gfx().cairo_set_line_width(cr, size * 0.13);
  gfx().cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  gfx().cairo_move_to(cr, x + size * 0.62, y + size * 0.62);
  gfx().cairo_line_to(cr, x + size * 0.85, y + size * 0.85);
  gfx().cairo_stroke(cr);
  CardItem item = c.mapped(CardItemKind::picture, "credit.search", x, y, size, size);
  item.text = "search";
  c.record(std::move(item));
}

void webIcon(CardCanvas& c, double x, double y, double size) {
  cairo_t* cr = c.cr();
  const double cx = x + size / 2, cy = y + size / 2, r = size * 0.4;
  gfx().cairo_new_path(cr);
  c.setColor(whiteAt(0.8));
  gfx().cairo_set_line_width(cr, size * 0.08);
  gfx().cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  gfx().cairo_stroke(cr);
  gfx().cairo_save(cr);
  gfx().cairo_translate(cr, cx, cy);
  // The meridian is the same circle built in a frame squashed horizontally to 0.45. It is stroked
  // after restore, so its line width is not squashed with it.
  gfx().cairo_scale(cr, 0.45, 1);
  gfx().cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  gfx().cairo_restore(cr);
  // The arc and the equator are stroked separately; move_to starts a new subpath for the equator.
  gfx().cairo_stroke(cr);
  gfx().cairo_move_to(cr, cx - r, cy);
  gfx().cairo_line_to(cr, cx + r, cy);
  gfx().cairo_stroke(cr);
  CardItem item = c.mapped(CardItemKind::picture, "credit.web", x, y, size, size);
  item.text = "web";
  c.record(std::move(item));
}

// The credit lines' width left of the logo's mark.
constexpr double kCreditTextRoom = 420;

void paintCreditBox(CardCanvas& c, const CalcState& s, const CardLook& look) {
  c.raisedTile("credit", 420, 700, 660, 90, look.onError);
  TextBlock line1(
      c, T("Character Damage Card") + " Made by " + T("title") + " ver " + T(s.character) + s.appversion,
      {12, false, kNaturalLineHeight});
  TextBlock line2(c, "\"" + T("title") + " " + T("Solmere") + "\"", {25, true, kNaturalLineHeight});
  TextBlock line3(c, T(look.homePageUrl), {12, true, kNaturalLineHeight});
  // Rows are at least as tall as their icons (25 and 18), so a short text cannot let the icons
  // overlap.
  const double h2 = std::max(25.0, line2.height()), h3 = std::max(18.0, line3.height());
  const double total = line1.height() + h2 + h3;
  // A long translation shrinks rather than run under the logo on the right.
  auto fit = [](const TextBlock& t, double room) { return t.width() > room ? room / t.width() : 1.0; };
  // The three rows are centred together in the box's inner 78 height, which starts at 710.
  double y = 710 + (78 - total) / 2;
  line1.draw("credit.made", 430, y, whiteAt(0.8), fit(line1, kCreditTextRoom));
  y += line1.height();
  searchIcon(c, 430, y + (h2 - 25) / 2, 25);
  const double k2 = fit(line2, kCreditTextRoom - 25);
  line2.draw("credit.title", 455, y + (h2 - line2.height() * k2) / 2, whiteAt(0.8), k2);
  y += h2;
  webIcon(c, 430, y + (h3 - 18) / 2, 18);
  const double k3 = fit(line3, kCreditTextRoom - 18);
  line3.draw("credit.home", 448, y + (h3 - line3.height() * k3) / 2, whiteAt(0.8), k3);
}

// ---- Pictures with a frame ----

void picture(CardCanvas& c, std::string region, std::string key, double x, double y, double w, double h) {
  CardItem item = c.mapped(CardItemKind::picture, std::move(region), x, y, w, h);
  item.text = std::move(key);
  c.record(std::move(item));
}

// The art is rendered into a group clipped to rounded corners, recoloured over white, then painted
// back as a single layer.
void paintEmblem(CardCanvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  gfx().cairo_save(cr);
  c.roundedRect(x, y, w, h, 10);
  gfx().cairo_clip(cr);
  // The group isolates the art, so DEST_ATOP only meets the art's own pixels, not the card behind.
  gfx().cairo_push_group(cr);
  paintEmblemArt(c, x, y, w, h);
  // White at half opacity, destination-atop: the square at half opacity, the picture's colours
  // where it is opaque and white where it is clear.
  gfx().cairo_set_operator(cr, CAIRO_OPERATOR_DEST_ATOP);
  c.setColor(whiteAt(0.5));
  gfx().cairo_paint(cr);
  gfx().cairo_pop_group_to_source(cr);
  gfx().cairo_paint(cr);
  gfx().cairo_restore(cr);
  // Recorded after painting, covering the same square.
  picture(c, "emblem", "emblem", x, y, w, h);
}

void text(CardCanvas& c, std::string region, const std::string& s, TextStyle style, double x, double y,
          std::uint32_t argb = kCardWhite) {
  TextBlock t(c, s, style);
  t.draw(std::move(region), x, y, argb);
}

// Right edge at `right` (a distance from the card's left edge).
void textEndingAt(CardCanvas& c, std::string region, const std::string& s, TextStyle style, double right,
                  double y) {
  // Right-aligned: the block is measured and drawn at right minus its width.
  TextBlock t(c, s, style);
  t.draw(std::move(region), right - t.width(), y, kCardWhite);
}

}  // namespace

// Field order onError, primary, language, homePageUrl; the tiles use onError as their colour.
CardLook cardLook(const Theme& theme, std::string_view locale, std::string homePageUrl) {
  return {theme.scheme.onError, theme.scheme.primary, std::string(locale), std::move(homePageUrl)};
}

// Painting order is the stacking order: each block covers what was painted before it. Coordinates
// are in card units; the caller's scale maps them to pixels.
std::vector<CardItem> paintCard(cairo_t* cr, const CalcState& s, const CardLook& look) {
  CardCanvas c(cr, look.language);
  const TextStyle big{50, true, 1.1}, small{15, true, 1.1}, letter{90, true, 1.1};

  // Canvas.
  c.setColor(look.onError);
  // The background fills the whole card in the onError colour.
  gfx().cairo_rectangle(cr, 0, 0, kCardWidth, kCardHeight);
  gfx().cairo_fill(cr);

  // 1-3: splash art with constellation and level.
  c.raisedTile("splash", 10, 10, 400, 400, look.onError);
  // The art is clipped to the tile's rounded corners; restore lifts the clip again for the texts.
  gfx().cairo_save(cr);
  c.roundedRect(10, 10, 400, 400, 10);
  gfx().cairo_clip(cr);
  paintSplashArt(c, "splash.art", 10, 10, 400, 400, look.onError, s.character);
  gfx().cairo_restore(cr);
  // The splash picture is recorded under the character key after painting.
  picture(c, "splash.art", s.character, 10, 10, 400, 400);
  text(c, "constellation", "C" + std::to_string(s.Constellation), big, 20, 10);
  text(c, "level", "Lv " + std::to_string(s.level), small, 28, 60);

  // 4-6: weapon.
  c.glassTile("weapon", 10, 420, 260, 270);
  paintWeaponArt(c, "weapon.art", 10, 420, 260, 270, s.weapon);
  picture(c, "weapon.art", s.weapon, 10, 420, 260, 270);
  text(c, "refinement", "R" + std::to_string(s.weaponref), big, 200, 610);
  text(c, "weaponlevel", "LV " + std::to_string(s.weaponlv), small, 208, 657);

  // 7-8: sets.
  c.glassTile("setA", 280, 420, 130, 130);
  paintSetArt(c, "setA.art", 280, 420, 130, 130, s.artifactAselect);
  picture(c, "setA.art", s.artifactAselect, 280, 420, 130, 130);
  c.glassTile("setB", 280, 560, 130, 130);
  paintSetArt(c, "setB.art", 280, 560, 130, 130, s.artifactBselect);
  picture(c, "setB.art", s.artifactBselect, 280, 560, 130, 130);

  // 9-14: talent boxes and letters.
  struct TalentBox {
    const char* name;
    const char* letter;
    double left, letterLeft;
  };
  // Each box is 126 × 90 on the bottom row; its letter is drawn large and faint behind the level
  // numbers added at the end.
  for (const TalentBox& t : {TalentBox{"talentA", "A", 10, 20}, TalentBox{"talentE", "E", 146, 156},
                             TalentBox{"talentQ", "Q", 283, 292}}) {
    c.raisedTile(t.name, t.left, 700, 126, 90, look.onError);
    text(c, std::string(t.name) + ".letter", t.letter, letter, t.letterLeft, 700, whiteAt(0.4));
  }

  // 15: stats block.
  c.raisedTile("stats", 420, 10, 300, 400, look.onError);
  struct StatRow {
    const char* label;
    std::string value;
    std::optional<std::string> under;
  };
  // Only the first three rows have a second line with base + bonus.
  const StatRow statRows[] = {
      {"ATK", formatWhole(s.allatk), std::to_string(s.basicatk) + " + " + formatWhole(s.bonusatk)},
      {"HP", formatWhole(s.allHP), std::to_string(s.basichp) + " + " + formatWhole(s.bonushp)},
      {"DEF", formatWhole(s.alldef), std::to_string(s.basicdef) + " + " + formatWhole(s.bonusdef)},
      {"Energy Recharge", formatOneDecimal(s.allERpercent) + "%", std::nullopt},
      {"Critical Rate", formatOneDecimal(s.allCRpercent) + "%", std::nullopt},
      {"Critical Damage", formatOneDecimal(s.allCDpercent) + "%", std::nullopt},
      {"Elemental Mastery", std::to_string(s.allEM), std::nullopt},
  };
  // Seven rows 45 high share 380 of height: gap (380 − 315) / 6 ≈ 10.8. The last row ends at 20 +
  // 6 × 55.8 + 45 = 400.
  const double rowGap = (380.0 - 7 * 45) / 6;
  for (int i = 0; i < 7; ++i) {
    const StatRow& row = statRows[i];
    const double top = 20 + i * (45 + rowGap);
    const std::string region = "stats." + std::to_string(i + 1);
    TextBlock label(c, T(row.label), {30, true, 1.1});
    // Only single-line rows shrink a label wider than 170; labels of two-line rows keep full size.
    const double k = row.under || label.width() <= 170 ? 1.0 : 170 / label.width();
    // The first label is aligned to the top of its row; the others are centred in the 45.
    const double labelTop = i == 0 ? top : top + (45 - label.height() * k) / 2;
    label.draw(region + ".label", 430, labelTop, whiteAt(0.8), k);
    TextBlock value(c, row.value, {25, true, 1.0});
    if (row.under) {
      TextBlock under(c, *row.under, {15, false, 1.0});
      // The value and its second line are centred together in the row, both right-aligned at 710.
      const double y = top + (45 - value.height() - under.height()) / 2;
      value.draw(region + ".value", 710 - value.width(), y, kCardWhite);
      under.draw(region + ".under", 710 - under.width(), y + value.height(), whiteAt(0.5));
    } else {
      value.draw(region + ".value", 710 - value.width(), top + (45 - value.height()) / 2, kCardWhite);
    }
  }

  // 16-21: artifact panels and the rating.
  for (const PanelPiece& p : kPanels) paintArtifactPanel(c, s, look, p);
  // The rating panel comes after the five pieces, in the sixth place of the grid.
  paintRatingPanel(c, s, look);

  // 22-24: buffs, then damage.
  paintBuffBox(c, s, look);
  paintDamageBox(c, s);

  // 25-27: credit, logo, emblem.
  paintCreditBox(c, s, look);
  // The logo is at 720–1020 of the credit box, to the right of the 420-wide text room that starts
  // at 430.
  paintProfileLogo(c, 720, 710, 300, 70);
  picture(c, "logo", "logo", 720, 710, 300, 70);
  // The emblem is drawn inside the logo area.
  paintEmblem(c, 1010, 735, 30, 30);

  // 28-30: talent levels, last.
  textEndingAt(c, "level.normal", std::to_string(s.normalatklv), big, kCardWidth - 975, 735);
  {
    TextBlock skill(c, std::to_string(s.eskilllv), big);
    // The skill level is centred in a 60-wide box that ends at boxRight; the other two levels are
    // right-aligned.
    const double boxRight = kCardWidth - 839;
    skill.draw("level.skill", boxRight - 60 + (60 - skill.width()) / 2, 735, kCardWhite);
  }
  textEndingAt(c, "level.burst", std::to_string(s.eburstlv), big, kCardWidth - 703, 735);
  // The recorded items are moved out of the canvas, which is destroyed on return.
  return std::move(c.items());
}

// Renders at ratio pixels per card unit. The result is empty when the rounded size is not positive
// or the libraries cannot be opened.
Image renderCard(const CalcState& s, const CardLook& look, double ratio, std::vector<CardItem>* items) {
  Image image;
  image.width = static_cast<int>(std::lround(kCardWidth * ratio));
  image.height = static_cast<int>(std::lround(kCardHeight * ratio));
  // No picture (the caller reports it) where Cairo and Pango cannot be opened.
  if (image.width <= 0 || image.height <= 0 || !openCardGraphics().empty()) return {};
  // ARGB32 at the full pixel size; the scale below lets paintCard work in card units.
  cairo_surface_t* surface = gfx().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_t* cr = gfx().cairo_create(surface);
  // Example: ratio 1.5 makes each card unit 1.5 pixels, matching the image size rounded above.
  gfx().cairo_scale(cr, ratio, ratio);
  std::vector<CardItem> placed = paintCard(cr, s, look);
  gfx().cairo_destroy(cr);
  gfx().cairo_surface_flush(surface);
  // Cairo keeps premultiplied pixels in native-endian words; textures and PNG files want straight RGBA bytes.
  const unsigned char* data = gfx().cairo_image_surface_get_data(surface);
  const int stride = gfx().cairo_image_surface_get_stride(surface);
  // Packed output: width × 4 bytes per row, unlike Cairo's stride, which can be larger.
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  for (int y = 0; y < image.height; ++y) {
    // Reading each pixel as a native 32-bit word puts alpha in the top byte and red, green and
    // blue below it on either byte order.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    unsigned char* out = image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      // Opaque pixels need no division: the premultiplied values already are the straight ones.
      if (a == 255) {  // the card is opaque almost everywhere
        out[x * 4 + 0] = static_cast<unsigned char>(p >> 16);
        out[x * 4 + 1] = static_cast<unsigned char>(p >> 8);
        out[x * 4 + 2] = static_cast<unsigned char>(p);
        out[x * 4 + 3] = 255;
        continue;
      }
      // Rounded division by alpha, capped at 255. Example: a = 128 and v = 64 give (16320 + 64) /
      // 128 = 128. Fully clear pixels become black.
      auto unpremultiply = [a](unsigned v) {
        return static_cast<unsigned char>(a == 0 ? 0 : std::min(255u, (v * 255 + a / 2) / a));
      };
      out[x * 4 + 0] = unpremultiply((p >> 16) & 0xFF);
      out[x * 4 + 1] = unpremultiply((p >> 8) & 0xFF);
      out[x * 4 + 2] = unpremultiply(p & 0xFF);
      out[x * 4 + 3] = static_cast<unsigned char>(a);
    }
  }
  gfx().cairo_surface_destroy(surface);
  // Items are handed back only on a successful render; an empty image leaves them untouched.
  if (items) *items = std::move(placed);
  return image;
}

// The buffer must be exactly width × height × 4 bytes, or no PNG is made.
std::optional<std::string> encodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return std::nullopt;
  std::string bytes;
  // stb may call this several times; each call appends one chunk of the file.
  auto write = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  // Four channels and a row stride of width × 4 match the packed layout renderCard produces.
  if (!stbi_write_png_to_func(write, &bytes, image.width, image.height, 4, image.rgba.data(),
                              image.width * 4))
    return std::nullopt;
  return bytes;
}

}  // namespace vc
