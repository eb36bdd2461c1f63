#include "ui/gear_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "ui/stand_ins.h"
#include "ui/widgets.h"

namespace vc {

namespace {

ImVec2 at(ImVec2 c, float s, float x, float y) {
  return {c.x + x * s, c.y + y * s};
}

void centredText(ImDrawList* dl, ImVec2 c, float size, float maxWidth, std::string_view text, ImU32 col) {
  drawPictureText(dl, c, 0.5f, size, maxWidth, text, col);
}

// A picture's texts are kept with its shapes (so a redraw copies the whole picture): the key holds
// what their glyphs are made from besides the text and colour, as the kit's own texts do: the font
// and its glyphs (a font that gains glyphs is another), the atlas and the clip rectangle, outside
// which lines are left out.
void keyTextOf(ShapeKey& key, const ImDrawList* dl) {
  const ImFont* font = ImGui::GetFont();
  const UiContext* ui = currentUiContext();
  key << font << font->Glyphs.Data << font->Glyphs.Size << font->FontSize << (ui ? ui->fontGeneration() : 0u)
      << dl->_CmdHeader.ClipRect << dl->_CmdHeader.TextureId;
}

// A stable colour per key, from the palette the colour tables hold.
const MaterialSwatch& swatchForKey(std::string_view key) {
  static const MaterialSwatch* const kPalette[] = {&kBlue,   &kRed,        &kPurple,    &kBrown, &kGreen,
                                                   &kIndigo, &kLightGreen, &kLightBlue, &kYellow};
  std::size_t h = 0;
  for (char c : key) h = h * 31 + static_cast<unsigned char>(c);
  return *kPalette[h % std::size(kPalette)];
}

// A weapon type's glyph in a square of half-size s around c.
void drawTypeGlyph(ImDrawList* dl, ImVec2 c, float s, std::string_view type, ImU32 col) {
  const float t = std::max(2.0f, s / 10.0f);
  auto line = [&](float x0, float y0, float x1, float y1, float th) {
    dl->AddLine(at(c, s, x0, y0), at(c, s, x1, y1), col, th);
  };
  if (type == "bow") {
    dl->PathArcTo(at(c, s, 0.35f, 0), s * 0.8f, 2.2f, 4.08f, 24);
    dl->PathStroke(col, 0, t);
    line(-0.3f, -0.72f, -0.3f, 0.72f, t * 0.5f);
    line(-0.3f, 0, 0.8f, 0, t * 0.6f);
  } else if (type == "claymore") {
    line(-0.55f, 0.55f, 0.7f, -0.7f, t * 2.2f);
    line(-0.65f, 0.25f, -0.25f, 0.65f, t);
  } else if (type == "polearm") {
    line(-0.8f, 0.8f, 0.55f, -0.55f, t * 0.8f);
    dl->AddTriangleFilled(at(c, s, 0.8f, -0.8f), at(c, s, 0.35f, -0.6f), at(c, s, 0.6f, -0.35f), col);
  } else if (type == "catalyst") {
    dl->AddCircle(c, s * 0.6f, col, 32, t);
    dl->AddCircleFilled(c, s * 0.25f, col, 24);
  } else {  // sword, and a weapon the catalogue lacks
    line(-0.6f, 0.6f, 0.7f, -0.7f, t * 1.2f);
    line(-0.7f, 0.3f, -0.3f, 0.7f, t);
  }
}

}  // namespace

void drawPictureText(ImDrawList* dl, ImVec2 at, float align, float size, float maxWidth,
                     std::string_view text, ImU32 col) {
  ImVec2 ts = pictureTextSize(text, size);
  // The glyphs come from the font of the nearest whole em, which can be wider than the fraction
  // asked for: smaller again until the text fits.
  for (int tries = 0; ts.x > maxWidth && ts.x > 0 && tries < 8; ++tries) {
    size *= std::min(maxWidth / ts.x, 0.97f);
    ts = pictureTextSize(text, size);
  }
  addPictureText(dl, {at.x - ts.x * align, at.y - ts.y * 0.5f}, size, col, text);
}

void drawElementEmblem(ImDrawList* dl, ImVec2 centre, float radius, std::string_view element) {
  const MaterialSwatch& sw = elementtocolor(element);
  // "DIY", or the element's initial.
  const char initial =
      element.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(element[0])));
  const std::string_view text =
      element == "diy" ? std::string_view("DIY") : std::string_view(&initial, element.empty() ? 0 : 1);
  ShapeKey key;
  key << centre << radius << sw.shade(500) << text;
  keyTextOf(key, dl);
  drawCachedShape(dl, key, [&] {
    dl->AddCircleFilled(centre, radius, toImColor(sw.shade(500)), 48);
    dl->AddCircle(centre, radius * 0.82f, toImColor(withOpacity(kWhite, 0.6f)), 48,
                  std::max(1.5f, radius / 20));
    centredText(dl, centre, radius * 1.1f, radius * 1.5f, text,
                toImColor(inkOn({sw.shade(500)}, sw.shade(900), kPictureTextContrast)));
  });
}

namespace {
// A key no table holds: a plain grey face with a large "?" and nothing of the key.
void drawUnknownPicture(ImDrawList* dl, ImVec2 min, ImVec2 max, const StandInText& text) {
  const float w = max.x - min.x, h = max.y - min.y;
  const ImVec2 c(min.x + w * 0.5f, min.y + h * 0.5f);
  ShapeKey key;
  key << min << max << kGrey.shade(200) << kGrey.shade(600) << text.initials;
  keyTextOf(key, dl);
  drawCachedShape(dl, key, [&] {
    dl->AddRectFilled(min, max, toImColor(kGrey.shade(200)), std::min(w, h) * 0.06f);
    centredText(dl, c, std::min(w, h) * 0.3f, w * 0.8f, text.initials, toImColor(kGrey.shade(600)));
  });
}
}  // namespace

void drawWeaponPicture(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view weapon) {
  const StandInText text = weaponStandIn(weapon);
  if (!text.known) return drawUnknownPicture(dl, min, max, text);
  const WeaponCatalogueEntry* entry = findWeapon(weapon);
  // The picker's bare weapons are named by their type.
  const std::string_view type = entry ? entry->type : weapon;
  const MaterialSwatch& sw = swatchForKey(type);
  const float w = max.x - min.x, h = max.y - min.y;
  // The name at the top, clear of what a card lays over the lower corner (the refinement).
  const ImVec2 c(min.x + w * 0.5f, min.y + h * 0.56f);
  ShapeKey key;
  key << min << max << sw.shade(100) << sw.shade(300) << sw.shade(800) << sw.shade(900) << type << text.name;
  keyTextOf(key, dl);
  drawCachedShape(dl, key, [&] {
    dl->AddRectFilledMultiColor(min, max, toImColor(sw.shade(100)), toImColor(sw.shade(100)),
                                toImColor(sw.shade(300)), toImColor(sw.shade(300)));
    drawTypeGlyph(dl, c, std::min(w, h) * 0.3f, type, toImColor(sw.shade(800)));
    centredText(dl, {c.x, min.y + h * 0.14f}, std::min(w, h) * 0.09f, w * 0.9f, text.name,
                toImColor(sw.shade(900)));
  });
}

void drawSetPicture(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view set) {
  const StandInText text = setStandIn(set);
  if (!text.known) return drawUnknownPicture(dl, min, max, text);
  const MaterialSwatch& sw = swatchForKey(set);
  const float w = max.x - min.x, h = max.y - min.y;
  const ImVec2 c(min.x + w * 0.5f, min.y + h * 0.42f);
  const float r = std::min(w, h) * 0.3f;
  ShapeKey key;
  key << min << max << sw.shade(400) << sw.shade(700) << sw.shade(900) << set << text.name;
  keyTextOf(key, dl);
  drawCachedShape(dl, key, [&] {
    dl->AddCircleFilled(c, r, toImColor(sw.shade(400)), 40);
    dl->AddCircle(c, r * 1.12f, toImColor(sw.shade(700)), 40, std::max(1.5f, r / 15));
    centredText(dl, c, r * 0.9f, r * 1.6f, text.initials,
                toImColor(inkOn({sw.shade(400)}, sw.shade(900), kPictureTextContrast)));
    centredText(dl, {c.x, min.y + h * 0.87f}, std::min(w, h) * 0.1f, w * 0.92f, text.name,
                toImColor(sw.shade(900)));
  });
}

void drawPieceIcon(ImDrawList* dl, ImVec2 c, float size, ArtifactPiece piece) {
  const float s = size * 0.4f;
  const ImU32 col = toImColor(0xFF8D6E63);  // brown 400
  const float t = std::max(1.5f, size / 25.0f);
  switch (piece) {
    case ArtifactPiece::kFlower:
      for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 5.0f;
        dl->AddCircleFilled(at(c, s, 0.5f * std::sin(a), -0.5f * std::cos(a)), s * 0.32f, col, 16);
      }
      dl->AddCircleFilled(c, s * 0.25f, toImColor(0xFFFFCA28), 16);
      break;
    case ArtifactPiece::kPlume:
      dl->AddBezierCubic(at(c, s, -0.7f, 0.9f), at(c, s, -0.6f, -0.2f), at(c, s, 0.2f, -0.8f),
                         at(c, s, 0.8f, -0.9f), col, t * 3.0f, 16);
      dl->AddLine(at(c, s, -0.8f, 1.0f), at(c, s, 0.4f, -0.4f), toImColor(kWhite), t * 0.6f);
      break;
    case ArtifactPiece::kSands:
      dl->AddTriangleFilled(at(c, s, -0.5f, -0.8f), at(c, s, 0.5f, -0.8f), c, col);
      dl->AddTriangleFilled(at(c, s, -0.5f, 0.8f), at(c, s, 0.5f, 0.8f), c, col);
      dl->AddLine(at(c, s, -0.65f, -0.85f), at(c, s, 0.65f, -0.85f), col, t);
      dl->AddLine(at(c, s, -0.65f, 0.85f), at(c, s, 0.65f, 0.85f), col, t);
      break;
    case ArtifactPiece::kGoblet:
      dl->PathArcTo(at(c, s, 0, -0.5f), s * 0.6f, 0.0f, 3.1415926f, 20);
      dl->PathFillConvex(col);
      dl->AddLine(at(c, s, 0, 0.1f), at(c, s, 0, 0.75f), col, t * 1.5f);
      dl->AddLine(at(c, s, -0.45f, 0.8f), at(c, s, 0.45f, 0.8f), col, t * 1.5f);
      break;
    case ArtifactPiece::kCirclet: {
      const ImVec2 pts[] = {at(c, s, -0.8f, 0.5f), at(c, s, -0.8f, -0.5f), at(c, s, -0.4f, 0.0f),
                            at(c, s, 0.0f, -0.7f), at(c, s, 0.4f, 0.0f),   at(c, s, 0.8f, -0.5f),
                            at(c, s, 0.8f, 0.5f)};
      dl->AddPolyline(pts, 7, col, ImDrawFlags_Closed, t * 1.5f);
      break;
    }
  }
}

}  // namespace vc
