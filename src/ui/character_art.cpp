#define IMGUI_DEFINE_MATH_OPERATORS
#include "ui/character_art.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/tables_game.h"
#include "ui/widgets.h"

namespace vc {

namespace {

// "Hu Tao" gives "HT", "Ganyu" gives "Ga", "diy" gives "Di".
std::string initials(std::string_view character) {
  const CharacterInfo* info = findCharacter(character);
  std::string_view name = info && !info->en.empty() ? info->en : character;
  std::string out;
  const auto space = name.find(' ');
  if (space != std::string_view::npos && space + 1 < name.size()) {
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(name[space + 1])));
  } else if (!name.empty()) {
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (name.size() > 1) out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[1])));
  }
  return out;
}

const MaterialSwatch& swatchOf(std::string_view character) {
  const CharacterInfo* info = findCharacter(character);
  return elementtocolor(info ? info->element : std::string_view("diy"));
}

}  // namespace

void drawCharacterIcon(ImDrawList* dl, ImVec2 centre, float radius, std::string_view character) {
  const MaterialSwatch& sw = swatchOf(character);
  dl->AddCircleFilled(centre, radius, toImColor(sw.shade(700)), 40);
  dl->AddCircleFilled(centre - ImVec2(radius * 0.25f, radius * 0.25f), radius * 0.7f,
                      toImColor(withOpacity(sw.shade(300), 0.55f)), 40);
  const std::string text = initials(character);
  const float size = radius * 0.95f;
  const ImVec2 ts = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
  dl->AddText(ImGui::GetFont(), size, centre - ts * 0.5f, toImColor(kWhite), text.c_str());
}

void drawCharacterSplash(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view character) {
  const MaterialSwatch& sw = swatchOf(character);
  const float w = max.x - min.x, h = max.y - min.y;
  const ImU32 clear = toImColor(withOpacity(sw.shade(200), 0.0f));
  const ImU32 tint = toImColor(withOpacity(sw.shade(200), 0.55f));
  // A large faint emblem with the initials behind the inputs.
  const float r = std::min({w * 0.42f, h * 0.42f, px(200.0f)});
  const ImVec2 c(min.x + w * 0.5f, min.y + h * 0.45f);
  ShapeKey key;
  key << min << max << px(1.0f) << sw.shade(200) << sw.shade(300) << sw.shade(500);
  drawCachedShape(dl, key, [&] {
    dl->AddRectFilledMultiColor(min, max, clear, clear, tint, tint);
    dl->AddCircleFilled(c, r, toImColor(withOpacity(sw.shade(300), 0.25f)), 64);
    dl->AddCircle(c, r * 0.8f, toImColor(withOpacity(sw.shade(500), 0.25f)), 64, px(3.0f));
  });
  const std::string text = initials(character);
  const float size = r;
  const ImVec2 ts = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, text.c_str());
  dl->AddText(ImGui::GetFont(), size, c - ts * 0.5f, toImColor(withOpacity(sw.shade(700), 0.3f)),
              text.c_str());
}

}  // namespace vc
