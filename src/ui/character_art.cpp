#include "ui/character_art.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "engine/tables_game.h"
#include "ui/gear_art.h"
#include "ui/stand_ins.h"
#include "ui/widgets.h"

namespace vc {

namespace {

const MaterialSwatch& swatchOf(std::string_view character) {
  const CharacterInfo* info = findCharacter(character);
  return info ? elementtocolor(info->element) : kGrey;
}

void drawSplash(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec2 faceMin, ImVec2 faceMax,
                std::uint32_t background, std::string_view character, bool named) {
  const MaterialSwatch& sw = swatchOf(character);
  const float fw = faceMax.x - faceMin.x, fh = faceMax.y - faceMin.y;
  // A band gets the emblem at its left and the name beside it; any other face, the emblem with the
  // name under it, or alone in the middle.
  const bool band = named && fw >= 1.8f * fh;
  const float r = band ? fh * 0.42f : std::min({fw * 0.42f, fh * (named ? 0.34f : 0.42f), px(200.0f)});
  const ImVec2 c = band ? ImVec2(faceMin.x + fh * 0.5f, faceMin.y + fh * 0.5f)
                        : ImVec2(faceMin.x + fw * 0.5f, faceMin.y + fh * (named ? 0.42f : 0.45f));
  constexpr float kTint = 0.55f;  // the tint's opacity at the bottom edge; none at the top
  const std::uint32_t disc = withOpacity(sw.shade(300), 0.25f);
  const ImU32 clear = toImColor(withOpacity(sw.shade(200), 0.0f));
  const ImU32 tint = toImColor(withOpacity(sw.shade(200), kTint));
  ShapeKey key;
  key << min << max << c << r << px(1.0f) << sw.shade(200) << sw.shade(300) << sw.shade(500);
  drawCachedShape(dl, key, [&] {
    dl->AddRectFilledMultiColor(min, max, clear, clear, tint, tint);
    dl->AddCircleFilled(c, r, toImColor(disc), 64);
    dl->AddCircle(c, r * 0.8f, toImColor(withOpacity(sw.shade(500), 0.25f)), 64,
                  std::clamp(r / 50, px(1.0f), px(3.0f)));
  });
  const StandInText text = characterStandIn(character);
  // The initials stand out from the disc as it shows where they lie: the disc over the tint over the
  // background, from the initials' top to their foot.
  const float half = pictureTextSize(text.initials, r).y * 0.5f;
  const auto discAt = [&](float y) {
    const float t = max.y > min.y ? std::clamp((y - min.y) / (max.y - min.y), 0.0f, 1.0f) : 0.0f;
    return blendOver(disc, blendOver(withOpacity(sw.shade(200), kTint * t), background | 0xFF000000u));
  };
  const std::uint32_t ink =
      inkOn({discAt(c.y - half), discAt(c.y), discAt(c.y + half)}, sw.shade(700), kPictureTextContrast);
  drawPictureText(dl, c, 0.5f, r, r * 1.6f, text.initials, toImColor(ink));
  if (!named || !text.known) return;
  const ImU32 nameColour = toImColor(withOpacity(kWhite, 0.95f));
  if (band) {
    const float left = c.x + r * 1.3f;
    drawPictureText(dl, {left, c.y}, 0.0f, fh * 0.3f, std::max(0.0f, faceMax.x - left), text.name,
                    nameColour);
  } else {
    drawPictureText(dl, {c.x, c.y + r * 1.3f}, 0.5f, r * 0.32f, fw * 0.9f, text.name, nameColour);
  }
}

}  // namespace

void drawCharacterIcon(ImDrawList* dl, ImVec2 centre, float radius, std::string_view character) {
  const MaterialSwatch& sw = swatchOf(character);
  const std::uint32_t disc = sw.shade(700);
  const std::uint32_t sheen = withOpacity(sw.shade(300), 0.55f);
  dl->AddCircleFilled(centre, radius, toImColor(disc), 40);
  dl->AddCircleFilled(centre - ImVec2(radius * 0.25f, radius * 0.25f), radius * 0.7f, toImColor(sheen), 40);
  // The initials lie over the disc and its sheen.
  const std::uint32_t ink = inkOn({disc, blendOver(sheen, disc)}, sw.shade(900), kPictureTextContrast);
  drawPictureText(dl, centre, 0.5f, radius * 0.95f, radius * 1.6f, characterStandIn(character).initials,
                  toImColor(ink));
}

void drawCharacterSplash(ImDrawList* dl, ImVec2 min, ImVec2 max, std::uint32_t background,
                         std::string_view character) {
  drawSplash(dl, min, max, min, max, background, character, false);
}

void drawCharacterSplash(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec2 faceMin, ImVec2 faceMax,
                         std::uint32_t background, std::string_view character) {
  drawSplash(dl, min, max, faceMin, faceMax, background, character, true);
}

}  // namespace vc
