#include "card/card_canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace vc {

namespace {

constexpr double kTileRadius = 10.0;
constexpr double kShadowBlur = 10.0;
constexpr double kShadowSpread = 1.0;

// The blur a shadow's blur radius stands for, as a Gaussian's sigma.
double blurSigma(double radius) {
  return radius > 0 ? 0.57735 * radius + 0.5 : 0.0;
}

// One pass of a box filter of width 2r + 1 along `count` runs of `len` bytes, `step` apart within a
// run and `next` apart between runs.
void boxPass(unsigned char* data, int count, int len, int step, int next, int r, std::vector<int>& line) {
  line.resize(static_cast<std::size_t>(len));
  const int width = 2 * r + 1;
  for (int c = 0; c < count; ++c) {
    unsigned char* p = data + static_cast<std::ptrdiff_t>(c) * next;
    for (int i = 0; i < len; ++i) line[i] = p[static_cast<std::ptrdiff_t>(i) * step];
    int sum = 0;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < len) ? line[i] : 0;
    for (int i = 0; i < len; ++i) {
      p[static_cast<std::ptrdiff_t>(i) * step] = static_cast<unsigned char>((sum + width / 2) / width);
      const int out = i - r, in = i + r + 1;
      if (out >= 0) sum -= line[out];
      if (in < len) sum += line[in];
    }
  }
}

// Three box passes each way approximate a Gaussian of this sigma (in pixels).
void blurA8(cairo_surface_t* s, double sigma) {
  gfx().cairo_surface_flush(s);
  unsigned char* data = gfx().cairo_image_surface_get_data(s);
  const int w = gfx().cairo_image_surface_get_width(s), h = gfx().cairo_image_surface_get_height(s);
  const int stride = gfx().cairo_image_surface_get_stride(s);
  const int r = std::max(1, static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
  std::vector<int> line;
  for (int pass = 0; pass < 3; ++pass) boxPass(data, h, w, 1, stride, r, line);
  for (int pass = 0; pass < 3; ++pass) boxPass(data, w, h, stride, 1, r, line);
  gfx().cairo_surface_mark_dirty(s);
}

struct ShadowKey {
  double w, h, scale;
  auto operator<=>(const ShadowKey&) const = default;
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&::cairo_surface_destroy)>;

// Shadow masks depend only on the tile's size and the pixel scale; a card has a handful of sizes.
cairo_surface_t* shadowMask(double w, double h, double scale, double margin) {
  thread_local std::map<ShadowKey, SurfacePtr> cache;
  const ShadowKey key{w, h, scale};
  if (auto it = cache.find(key); it != cache.end()) return it->second.get();
  const double sw = w + 2 * kShadowSpread, sh = h + 2 * kShadowSpread;
  const int pw = static_cast<int>(std::ceil((sw + 2 * margin) * scale));
  const int ph = static_cast<int>(std::ceil((sh + 2 * margin) * scale));
  SurfacePtr mask(gfx().cairo_image_surface_create(CAIRO_FORMAT_A8, pw, ph), gfx().cairo_surface_destroy);
  cairo_t* m = gfx().cairo_create(mask.get());
  gfx().cairo_scale(m, scale, scale);
  const double r = kTileRadius + kShadowSpread;
  gfx().cairo_new_sub_path(m);
  const double x = margin, y = margin;
  gfx().cairo_arc(m, x + sw - r, y + r, r, -M_PI / 2, 0);
  gfx().cairo_arc(m, x + sw - r, y + sh - r, r, 0, M_PI / 2);
  gfx().cairo_arc(m, x + r, y + sh - r, r, M_PI / 2, M_PI);
  gfx().cairo_arc(m, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  gfx().cairo_close_path(m);
  gfx().cairo_set_source_rgba(m, 0, 0, 0, 1);
  gfx().cairo_fill(m);
  gfx().cairo_destroy(m);
  blurA8(mask.get(), blurSigma(kShadowBlur) * scale);
  gfx().cairo_surface_set_device_scale(mask.get(), scale, scale);
  return cache.emplace(key, std::move(mask)).first->second.get();
}

}  // namespace

std::uint32_t whiteAt(double opacity) {
  const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
  return (a << 24) | 0xFFFFFFu;
}

CardCanvas::CardCanvas(cairo_t* cr, std::string_view language) : cr_(cr) {
  // A caller holding a cairo_t has the libraries loaded; this fills the table if it was not yet.
  openCardGraphics();
  pango_ = gfx().pango_cairo_create_context(cr_);
  // Metrics that do not depend on the pixel scale: the card lays out alike at every scale.
  cairo_font_options_t* fo = gfx().cairo_font_options_create();
  gfx().cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  gfx().cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  gfx().cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  gfx().pango_cairo_context_set_font_options(pango_, fo);
  gfx().cairo_font_options_destroy(fo);
  std::string lang = language == "zh-CN" ? "zh-cn" : language == "ja" ? "ja" : "en";
  gfx().pango_context_set_language(pango_, gfx().pango_language_from_string(lang.c_str()));
}

CardCanvas::~CardCanvas() {
  if (pango_) gfx().g_object_unref(pango_);
}

void CardCanvas::pushFrame(double x, double y, double scale) {
  const Frame& p = frames_.back();
  gfx().cairo_save(cr_);
  gfx().cairo_translate(cr_, x, y);
  gfx().cairo_scale(cr_, scale, scale);
  frames_.push_back({p.x + x * p.k, p.y + y * p.k, p.k * scale});
}

void CardCanvas::popFrame() {
  if (frames_.size() <= 1) return;
  frames_.pop_back();
  gfx().cairo_restore(cr_);
}

CardItem CardCanvas::mapped(CardItemKind kind, std::string region, double x, double y, double w,
                            double h) const {
  const Frame& f = frames_.back();
  CardItem item;
  item.kind = kind;
  item.region = std::move(region);
  item.x = f.x + x * f.k;
  item.y = f.y + y * f.k;
  item.w = w * f.k;
  item.h = h * f.k;
  return item;
}

void CardCanvas::setColor(std::uint32_t argb) {
  gfx().cairo_set_source_rgba(cr_, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                              (argb & 0xFF) / 255.0, ((argb >> 24) & 0xFF) / 255.0);
}

void CardCanvas::roundedRect(double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  gfx().cairo_new_sub_path(cr_);
  gfx().cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  gfx().cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  gfx().cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  gfx().cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  gfx().cairo_close_path(cr_);
}

void CardCanvas::shadow(double x, double y, double w, double h, double dx, double dy, std::uint32_t argb) {
  double sx = 1, sy = 0;
  gfx().cairo_user_to_device_distance(cr_, &sx, &sy);
  const double scale = std::max(std::hypot(sx, sy), 1e-3);
  const double margin = std::ceil(3 * blurSigma(kShadowBlur)) + 1;
  cairo_surface_t* mask = shadowMask(w, h, scale, margin);
  setColor(argb);
  gfx().cairo_mask_surface(cr_, mask, x + dx - kShadowSpread - margin, y + dy - kShadowSpread - margin);
}

void CardCanvas::raisedTile(std::string region, double x, double y, double w, double h, std::uint32_t fill) {
  shadow(x, y, w, h, 4, 4, 0x4D000000);    // black at 0.3
  shadow(x, y, w, h, -4, -4, 0x26FFFFFF);  // white at 0.15
  setColor(fill);
  roundedRect(x, y, w, h, kTileRadius);
  gfx().cairo_fill(cr_);
  CardItem item = mapped(CardItemKind::raisedTile, std::move(region), x, y, w, h);
  item.argb = fill;
  record(std::move(item));
}

void CardCanvas::glassTile(std::string region, double x, double y, double w, double h) {
  setColor(whiteAt(0.2));
  roundedRect(x, y, w, h, kTileRadius);
  gfx().cairo_fill(cr_);
  CardItem item = mapped(CardItemKind::glassTile, std::move(region), x, y, w, h);
  item.argb = whiteAt(0.2);
  record(std::move(item));
}

void CardCanvas::bar(std::string region, double x, double y, double w, double h, std::uint32_t argb) {
  if (w > 0 && h > 0) {
    setColor(argb);
    gfx().cairo_rectangle(cr_, x, y, w, h);
    gfx().cairo_fill(cr_);
  }
  CardItem item = mapped(CardItemKind::bar, std::move(region), x, y, w, h);
  item.argb = argb;
  record(std::move(item));
}

void CardCanvas::divider(std::string region, double x, double y, double w, double h) {
  setColor(whiteAt(0.4));
  gfx().cairo_rectangle(cr_, x, y + h / 2 - 0.5, w, 1.0);
  gfx().cairo_fill(cr_);
  CardItem item = mapped(CardItemKind::divider, std::move(region), x, y, w, h);
  item.argb = whiteAt(0.4);
  record(std::move(item));
}

TextBlock::TextBlock(CardCanvas& canvas, std::string_view text, TextStyle style)
    : canvas_(canvas), text_(text), style_(style) {
  // Broken UTF-8 (a cut character) shows a replacement mark rather than nothing.
  if (!gfx().g_utf8_validate(text_.data(), static_cast<gssize>(text_.size()), nullptr)) {
    gchar* valid = gfx().g_utf8_make_valid(text_.data(), static_cast<gssize>(text_.size()));
    text_ = valid;
    gfx().g_free(valid);
  }
  layout_ = gfx().pango_layout_new(canvas.pango());
  PangoFontDescription* fd = gfx().pango_font_description_new();
  // Latin text in the interface's Latin face under any system language (plain "sans-serif" is the CJK
  // face under a Chinese locale); other scripts fall back to the faces for the language.
  gfx().pango_font_description_set_family_static(fd, "DejaVu Sans,sans-serif");
  gfx().pango_font_description_set_weight(fd, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  gfx().pango_font_description_set_absolute_size(fd, style.size * PANGO_SCALE);
  gfx().pango_layout_set_font_description(layout_, fd);
  gfx().pango_font_description_free(fd);
  gfx().pango_layout_set_single_paragraph_mode(layout_, TRUE);
  // Plain text: a note or a grade that looks like markup is shown as typed.
  gfx().pango_layout_set_text(layout_, text_.data(), static_cast<int>(text_.size()));
  PangoRectangle logical;
  gfx().pango_layout_get_extents(layout_, nullptr, &logical);
  width_ = static_cast<double>(logical.width) / PANGO_SCALE;
  logicalHeight_ = static_cast<double>(logical.height) / PANGO_SCALE;
}

TextBlock::~TextBlock() {
  if (layout_) gfx().g_object_unref(layout_);
}

void TextBlock::draw(std::string region, double x, double y, std::uint32_t argb, double scale) {
  cairo_t* cr = canvas_.cr();
  canvas_.pushFrame(x, y, scale);
  canvas_.setColor(argb);
  // The font's own line box is taller than the text's box for some faces (CJK ones); centring it
  // keeps the glyphs where a box of size x line height puts them.
  gfx().cairo_move_to(cr, 0, (height() - logicalHeight_) / 2);
  gfx().pango_cairo_update_context(cr, canvas_.pango());
  gfx().pango_layout_context_changed(layout_);
  gfx().pango_cairo_show_layout(cr, layout_);
  // Showing a layout keeps the point moved to: a shape drawn next would begin with a line from it.
  gfx().cairo_new_path(cr);
  CardItem item = canvas_.mapped(CardItemKind::text, std::move(region), 0, 0, width_, height());
  item.text = text_;
  item.size = style_.size * canvas_.frameScale();
  item.argb = argb;
  item.unknownGlyphs = gfx().pango_layout_get_unknown_glyphs_count(layout_);
  canvas_.popFrame();
  canvas_.record(std::move(item));
}

}  // namespace vc
