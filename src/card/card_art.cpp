#include "card/card_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "ui/stand_ins.h"
#include "ui/widgets.h"

namespace vc {

namespace {

// Picks one of the nine palette swatches from a hash of the key, so the same key always gets the
// same colour. For example, "a" hashes to 97, and 97 % 9 = 7 gives kLightBlue.
const MaterialSwatch& swatchForKey(std::string_view key) {
  static const MaterialSwatch* const kPalette[] = {&kBlue,   &kRed,        &kPurple,    &kBrown, &kGreen,
                                                   &kIndigo, &kLightGreen, &kLightBlue, &kYellow};
  std::size_t h = 0;
  // Unsigned overflow simply wraps the hash, which is well defined for std::size_t.
  for (char ch : key) h = h * 31 + static_cast<unsigned char>(ch);
  return *kPalette[h % std::size(kPalette)];
}

// Text centred on (cx, cy), shrunk to `maxWidth`, recorded under `region` like the card's texts.
void centredText(CardCanvas& c, std::string region, std::string_view text, double size, double cx, double cy,
                 double maxWidth, std::uint32_t argb) {
  TextBlock t(c, text, {size, true, 1.0});
  // k scales the text down only, never up. The width > 0 test avoids dividing by zero on empty
  // text. For example, a width of 200 with maxWidth 150 gives k = 0.75, and the text starts 75
  // left of cx.
  const double k = t.width() > maxWidth && t.width() > 0 ? maxWidth / t.width() : 1.0;
  t.draw(std::move(region), cx - t.width() * k / 2, cy - t.height() * k / 2, argb, k);
}

// Strokes one segment with round caps. cairo_stroke consumes the path, so every call starts from
// nothing.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  gfx().cairo_set_line_width(cr, width);
  gfx().cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  gfx().cairo_move_to(cr, x0, y0);
  gfx().cairo_line_to(cr, x1, y1);
  gfx().cairo_stroke(cr);
}

// A weapon type's glyph in a square of half-size s around (cx, cy).
void typeGlyph(CardCanvas& c, double cx, double cy, double s, std::string_view type) {
  cairo_t* cr = c.cr();
  // The stroke is kept at least 2 wide, however small the glyph.
  const double t = std::max(2.0, s / 10);
  auto at = [&](double u, double v) { return std::pair{cx + u * s, cy + v * s}; };
  auto seg = [&](double u0, double v0, double u1, double v1, double w) {
    auto [x0, y0] = at(u0, v0);
    auto [x1, y1] = at(u1, v1);
    line(cr, x0, y0, x1, y1, w);
  };
  if (type == "bow") {
    gfx().cairo_set_line_width(cr, t);
    // The arc's centre sits 0.35·s right of the glyph centre. At angle π its leftmost point is at
    // cx − 0.45·s, so the bow bulges left while the string at u = −0.3 and the arrow run right of
    // it.
    gfx().cairo_arc(cr, cx + 0.35 * s, cy, 0.8 * s, 2.2, 4.08);
    gfx().cairo_stroke(cr);
    seg(-0.3, -0.72, -0.3, 0.72, t * 0.5);
    seg(-0.3, 0, 0.8, 0, t * 0.6);
  } else if (type == "claymore") {
    seg(-0.55, 0.55, 0.7, -0.7, t * 2.2);
    seg(-0.65, 0.25, -0.25, 0.65, t);
  } else if (type == "polearm") {
    seg(-0.8, 0.8, 0.55, -0.55, t * 0.8);
    // Three points of a filled triangle form the blade at the shaft's upper-right end.
    auto [ax, ay] = at(0.8, -0.8);
    auto [bx, by] = at(0.35, -0.6);
    auto [dx, dy] = at(0.6, -0.35);
    gfx().cairo_move_to(cr, ax, ay);
    gfx().cairo_line_to(cr, bx, by);
    gfx().cairo_line_to(cr, dx, dy);
    gfx().cairo_close_path(cr);
    gfx().cairo_fill(cr);
  } else if (type == "catalyst") {
    gfx().cairo_set_line_width(cr, t);
    gfx().cairo_arc(cr, cx, cy, 0.6 * s, 0, 2 * M_PI);
    gfx().cairo_stroke(cr);
    gfx().cairo_arc(cr, cx, cy, 0.25 * s, 0, 2 * M_PI);
    gfx().cairo_fill(cr);
  } else {
    seg(-0.6, 0.6, 0.7, -0.7, t * 1.2);
    seg(-0.7, 0.3, -0.3, 0.7, t);
  }
}

}  // namespace

void paintSplashArt(CardCanvas& c, const std::string& region, double x, double y, double w, double h,
                    std::uint32_t background, std::string_view character) {
  cairo_t* cr = c.cr();
  // Clears any path left by earlier drawing, which the rectangle fill would otherwise take in.
  gfx().cairo_new_path(cr);
  const CharacterInfo* info = findCharacter(character);
  const MaterialSwatch& sw = info ? elementtocolor(info->element) : kGrey;
  cairo_pattern_t* g = gfx().cairo_pattern_create_linear(x, y, x, y + h);
  auto stop = [&](double at, std::uint32_t argb, double a) {
    gfx().cairo_pattern_add_color_stop_rgba(g, at, ((argb >> 16) & 0xFF) / 255.0,
                                            ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0, a);
  };
  constexpr double kTopOpacity = 0.35, kFootOpacity = 0.75;
  // Paints a vertical gradient from shade 300 at 0.35 opacity on top to shade 100 at 0.75 at the
  // foot. The pattern is destroyed once it has been used for the fill.
  stop(0, sw.shade(300), kTopOpacity);
  stop(1, sw.shade(100), kFootOpacity);
  gfx().cairo_set_source(cr, g);
  gfx().cairo_rectangle(cr, x, y, w, h);
  gfx().cairo_fill(cr);
  gfx().cairo_pattern_destroy(g);
  // The emblem right of the constellation and level texts, the name under it.
  const double r = std::min(w, h) * 0.32;
  const double cx = x + w * 0.55, cy = y + h * 0.47;
  // Keeps the shade's RGB and replaces its alpha byte with 0x66. The ring below does the same with
  // shade 500.
  const std::uint32_t disc = (sw.shade(300) & 0x00FFFFFF) | 0x66000000;
  c.setColor(disc);
  gfx().cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  gfx().cairo_fill(cr);
  c.setColor((sw.shade(500) & 0x00FFFFFF) | 0x66000000);
  gfx().cairo_set_line_width(cr, 3);
  gfx().cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
  gfx().cairo_stroke(cr);
  // The initials stand out from the disc as it shows where they lie: over the gradient (each stop's
  // colour and opacity blend from top to foot) over the background, from the initials' top to foot.
  const StandInText text = characterStandIn(character);
  // Rebuilds the colour under the disc at height py. It interpolates the gradient's RGB channels
  // and opacity at t, lays that over the background forced opaque, then lays the disc on top. For
  // example, py at mid-height gives t = 0.5 and an opacity of 0.55.
  const auto discAt = [&](double py) {
    const double t = std::clamp((py - y) / h, 0.0, 1.0);
    std::uint32_t shade = 0;
    for (int shift : {16, 8, 0}) {
      const double a = (sw.shade(300) >> shift & 0xFF) * (1 - t) + (sw.shade(100) >> shift & 0xFF) * t;
      shade |= static_cast<std::uint32_t>(a + 0.5) << shift;
    }
    const float opacity = static_cast<float>(kTopOpacity * (1 - t) + kFootOpacity * t);
    return blendOver(disc, blendOver(withOpacity(shade, opacity), background | 0xFF000000u));
  };
  const double half = r * 0.6;  // half the initials' line at size r
  // Samples the top, middle and foot of the initials, and chooses shade 700 or another ink that
  // keeps kPictureTextContrast against all three.
  const std::uint32_t ink =
      inkOn({discAt(cy - half), discAt(cy), discAt(cy + half)}, sw.shade(700), kPictureTextContrast);
  centredText(c, region + ".initials", text.initials, r, cx, cy, r * 1.6, ink);
  // Unknown characters show only initials. Known ones also get their name in white near the foot.
  if (text.known)
    centredText(c, region + ".name", text.name, h * 0.08, x + w / 2, y + h * 0.89, w * 0.9, kCardWhite);
}

void paintWeaponArt(CardCanvas& c, const std::string& region, double x, double y, double w, double h,
                    std::string_view weapon) {
  const StandInText text = weaponStandIn(weapon);
  // Unknown weapons stop here, drawing the neutral box.
  if (!text.known) return paintMissingArt(c, region, x, y, w, h, text);
  const WeaponCatalogueEntry* entry = findWeapon(weapon);
  // Without a catalogue entry, the weapon's own string chooses both the colour and the glyph, so
  // it falls to the default glyph.
  const std::string_view type = entry ? entry->type : weapon;
  const MaterialSwatch& sw = swatchForKey(type);
  // A square picture, never larger than the box, centred.
  const double s = std::min({w, h, 220.0});
  const double px = x + (w - s) / 2, py = y + (h - s) / 2;
  gfx().cairo_new_path(c.cr());
  c.setColor((sw.shade(100) & 0x00FFFFFF) | 0x59000000);
  c.roundedRect(px, py, s, s, s * 0.08);
  gfx().cairo_fill(c.cr());
  c.setColor(sw.shade(800));
  // The name at the top, clear of the refinement and level texts over the lower right corner.
  typeGlyph(c, px + s / 2, py + s * 0.56, s * 0.3, type);
  centredText(c, region + ".name", text.name, s * 0.08, px + s / 2, py + s * 0.14, s * 0.9, sw.shade(900));
}

void paintSetArt(CardCanvas& c, const std::string& region, double x, double y, double w, double h,
                 std::string_view set) {
  const StandInText text = setStandIn(set);
  if (!text.known) return paintMissingArt(c, region, x, y, w, h, text);
  // The set key itself is hashed, so each set keeps one colour.
  const MaterialSwatch& sw = swatchForKey(set);
  cairo_t* cr = c.cr();
  gfx().cairo_new_path(cr);
  const double cx = x + w / 2, cy = y + h * 0.42, r = std::min(w, h) * 0.3;
  c.setColor(sw.shade(400));
  gfx().cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  gfx().cairo_fill(cr);
  c.setColor(sw.shade(700));
  // The outer ring is at 1.12·r, with a width of at least 1.5.
  gfx().cairo_set_line_width(cr, std::max(1.5, r / 15));
  gfx().cairo_arc(cr, cx, cy, r * 1.12, 0, 2 * M_PI);
  gfx().cairo_stroke(cr);
  centredText(c, region + ".initials", text.initials, r * 0.9, cx, cy, r * 1.6,
              inkOn({sw.shade(400)}, sw.shade(900), kPictureTextContrast));
  centredText(c, region + ".name", text.name, std::min(w, h) * 0.1, cx, y + h * 0.87, w * 0.92, kCardWhite);
}

void paintPieceIcon(CardCanvas& c, double x, double y, double w, double h, int piece) {
  cairo_t* cr = c.cr();
  gfx().cairo_new_path(cr);
  // Capped at 100, so large boxes keep a 100-sized icon centred. All strokes and fills use the
  // same translucent white.
  const double size = std::min({w, h, 100.0});
  const double cx = x + w / 2, cy = y + h / 2, s = size * 0.4;
  const double t = std::max(1.5, size / 25);
  c.setColor(0x40FFFFFF);
  auto at = [&](double u, double v) { return std::pair{cx + u * s, cy + v * s}; };
  switch (piece) {
    case 1:
      // Five discs of radius 0.32·s sit on a circle of radius 0.5·s, starting at the top and
      // filled one at a time.
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        auto [px, py] = at(0.5 * std::sin(a), -0.5 * std::cos(a));
        gfx().cairo_arc(cr, px, py, s * 0.32, 0, 2 * M_PI);
        gfx().cairo_fill(cr);
      }
      break;
    case 2: {
      auto [x0, y0] = at(-0.7, 0.9);
      auto [x1, y1] = at(-0.6, -0.2);
      auto [x2, y2] = at(0.2, -0.8);
      auto [x3, y3] = at(0.8, -0.9);
      gfx().cairo_set_line_width(cr, t * 3);
      gfx().cairo_move_to(cr, x0, y0);
      gfx().cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
      gfx().cairo_stroke(cr);
      break;
    }
    case 3:
      // Two triangles, at the top and the bottom, meet at the centre.
      for (double v : {-0.8, 0.8}) {
        auto [ax, ay] = at(-0.5, v);
        auto [bx, by] = at(0.5, v);
        gfx().cairo_move_to(cr, ax, ay);
        gfx().cairo_line_to(cr, bx, by);
        gfx().cairo_line_to(cr, cx, cy);
        gfx().cairo_close_path(cr);
        gfx().cairo_fill(cr);
      }
      break;
    case 4: {
      auto [gx, gy] = at(0, -0.5);
      // With y pointing down, the arc from 0 to π runs through the bottom, so closing it fills the
      // lower half-disc above the stem and base.
      gfx().cairo_arc(cr, gx, gy, s * 0.6, 0, M_PI);
      gfx().cairo_close_path(cr);
      gfx().cairo_fill(cr);
      auto [sx, sy] = at(0, 0.1);
      auto [ex, ey] = at(0, 0.75);
      line(cr, sx, sy, ex, ey, t * 1.5);
      auto [lx, ly] = at(-0.45, 0.8);
      auto [rx, ry] = at(0.45, 0.8);
      line(cr, lx, ly, rx, ry, t * 1.5);
      break;
    }
    // Piece 5 and any other number draw this closed seven-point outline.
    default: {
      const double pts[][2] = {{-0.8, 0.5}, {-0.8, -0.5}, {-0.4, 0.0}, {0.0, -0.7},
                               {0.4, 0.0},  {0.8, -0.5},  {0.8, 0.5}};
      for (const auto& p : pts) {
        auto [px, py] = at(p[0], p[1]);
        // Only the first point starts the path. The rest are joined to it.
        if (&p == &pts[0]) {
          gfx().cairo_move_to(cr, px, py);
        } else {
          gfx().cairo_line_to(cr, px, py);
        }
      }
      gfx().cairo_close_path(cr);
      gfx().cairo_set_line_width(cr, t * 1.5);
      gfx().cairo_stroke(cr);
      break;
    }
  }
}

void paintProfileLogo(CardCanvas& c, double x, double y, double w, double h) {
  // Contain: the picture is 30:7 like its box, its mark in the right half, so the credit lines
  // beside it stay clear.
  const double pw = std::min(w, h * 30 / 7), ph = pw * 7 / 30;
  const double px = x + (w - pw) / 2, py = y + (h - ph) / 2;
  const double mh = ph * 0.8, mx = px + pw * 0.5, my = py + (ph - mh) / 2;
  cairo_t* cr = c.cr();
  gfx().cairo_new_path(cr);
  c.setColor(whiteAt(0.8));
  gfx().cairo_arc(cr, mx + mh / 2, my + mh / 2, mh * 0.42, 0, 2 * M_PI);
  gfx().cairo_fill(cr);
  c.setColor(whiteAt(0.5));
  for (int i = 0; i < 3; ++i) {
    // Three bars right of the disc, each shorter by 0.25·mh, one under another.
    c.roundedRect(mx + mh * 1.1, my + mh * (0.2 + 0.25 * i), mh * (1.2 - 0.25 * i), mh * 0.12, mh * 0.06);
    gfx().cairo_fill(cr);
  }
}

void paintEmblemArt(CardCanvas& c, double x, double y, double w, double h) {
  cairo_t* cr = c.cr();
  gfx().cairo_new_path(cr);
  const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.42;
  c.setColor(0xFF5C6BC0);  // indigo 400
  gfx().cairo_move_to(cr, cx, cy - r);
  // Nine more vertices after the top one alternate between 0.45·r and r at steps of π/5, closing
  // into a ten-vertex star.
  for (int i = 1; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? r * 0.45 : r;
    gfx().cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  gfx().cairo_close_path(cr);
  gfx().cairo_fill(cr);
}

void paintMissingArt(CardCanvas& c, const std::string& region, double x, double y, double w, double h,
                     const StandInText& text) {
  const double inset = std::min(w, h) * 0.1;
  gfx().cairo_new_path(c.cr());
  c.setColor(whiteAt(0.15));
  // The box is inset by 10% of the shorter side. The initials may use the width less four insets.
  c.roundedRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, 6);
  gfx().cairo_fill(c.cr());
  centredText(c, region + ".initials", text.initials, std::min(w, h) * 0.3, x + w / 2, y + h / 2,
              w - 4 * inset, whiteAt(0.7));
}

}  // namespace vc
