#pragma once
// The drawing surface of the damage card: Cairo for shapes and pictures, Pango (through fontconfig)
// for text. Everything is in the card's logical units; the caller's Cairo transform sets the pixel
// scale. Every text, tile, bar and picture drawn is also recorded as a CardItem, so tests read
// what was placed where without looking at pixels.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "card/card_graphics.h"

namespace vc {

enum class CardItemKind { text, raisedTile, glassTile, picture, bar, divider, tag };

struct CardItem {
  CardItemKind kind = CardItemKind::text;
  std::string region;  // "constellation", "flower.header.value", "tag.11" ...
  std::string text;
  double x = 0, y = 0, w = 0, h = 0;  // the box on the card
  double size = 0;                    // a text's font size on the card (after any shrinking)
  std::uint32_t argb = 0;
  int unknownGlyphs = 0;  // glyphs no installed font has
};

struct TextStyle {
  double size = 14;
  bool bold = true;
  double lineHeight = 1.1;  // box height = size x lineHeight
};

inline constexpr std::uint32_t kCardWhite = 0xFFFFFFFF;
// White at the given opacity.
std::uint32_t whiteAt(double opacity);

class CardCanvas;

// One line of text laid out once: measured first, then drawn where the layout decides.
class TextBlock {
 public:
  TextBlock(CardCanvas& canvas, std::string_view text, TextStyle style);
  ~TextBlock();
  TextBlock(const TextBlock&) = delete;
  TextBlock& operator=(const TextBlock&) = delete;

  double width() const { return width_; }
  double height() const { return style_.size * style_.lineHeight; }
  const std::string& text() const { return text_; }
  // Draws with the box's top-left corner at (x, y), glyphs centred in the box's height; `scale`
  // shrinks the text about that corner.
  void draw(std::string region, double x, double y, std::uint32_t argb, double scale = 1.0);

 private:
  CardCanvas& canvas_;
  std::string text_;
  TextStyle style_;
  PangoLayout* layout_ = nullptr;
  double width_ = 0, logicalHeight_ = 0;
};

class CardCanvas {
 public:
  // `language` is a locale tag ("en", "zh-CN", "ja"): it picks the national shapes of Han glyphs.
  CardCanvas(cairo_t* cr, std::string_view language);
  ~CardCanvas();
  CardCanvas(const CardCanvas&) = delete;
  CardCanvas& operator=(const CardCanvas&) = delete;

  cairo_t* cr() const { return cr_; }
  std::vector<CardItem>& items() { return items_; }

  // Local drawing frames: a translation and uniform shrink that the recorded boxes follow too.
  void pushFrame(double x, double y, double scale);
  void popFrame();
  // A box in the current frame as it lies on the card.
  CardItem mapped(CardItemKind kind, std::string region, double x, double y, double w, double h) const;
  double frameScale() const { return frames_.back().k; }

  void record(CardItem item) { items_.push_back(std::move(item)); }

  void setColor(std::uint32_t argb);
  void roundedRect(double x, double y, double w, double h, double r);
  // Filled with the colour, radius 10, the two raised shadows under it.
  void raisedTile(std::string region, double x, double y, double w, double h, std::uint32_t fill);
  // White at 20 %, radius 10, no shadow.
  void glassTile(std::string region, double x, double y, double w, double h);
  void bar(std::string region, double x, double y, double w, double h, std::uint32_t argb);
  // A hairline across `w`, centred in a strip `h` high, white at 40 %.
  void divider(std::string region, double x, double y, double w, double h);

  PangoContext* pango() const { return pango_; }

 private:
  friend class TextBlock;
  struct Frame {
    double x = 0, y = 0, k = 1;
  };
  // A blurred copy of a rounded rectangle under (x, y, w, h), spread by 1, offset by (dx, dy).
  void shadow(double x, double y, double w, double h, double dx, double dy, std::uint32_t argb);

  cairo_t* cr_;
  PangoContext* pango_ = nullptr;
  std::vector<Frame> frames_{Frame{}};
  std::vector<CardItem> items_;
};

}  // namespace vc
