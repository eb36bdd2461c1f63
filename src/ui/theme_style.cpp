/*
 * Turns 0xAARRGGBB colours into ImGui's packed colours and fills an ImGuiStyle's colour table from
 * a Theme. applyTheme first resets the style to ImGui's light colours, then maps the scheme's
 * slots and the swatch's shades onto widget states. Calling it again after a theme change
 * overwrites the same slots.
 */
#include "ui/theme_style.h"

#include <imgui.h>

namespace vc {

// Only the byte order changes: 0x80FF0000, half-opaque red, splits into a=0x80, r=0xFF, g=0, b=0,
// and IM_COL32 packs that as 0x800000FF.
unsigned int toImColor(std::uint32_t argb) {
  const std::uint32_t a = (argb >> 24) & 0xFF;
  const std::uint32_t r = (argb >> 16) & 0xFF;
  const std::uint32_t g = (argb >> 8) & 0xFF;
  const std::uint32_t b = argb & 0xFF;
  return IM_COL32(r, g, b, a);
}

namespace {
// `alpha` scales the colour's own alpha, so 0.6 on an opaque colour gives 0.6, and 0 makes any
// colour fully transparent.
ImVec4 vec(std::uint32_t argb, float alpha = 1.0f) {
  ImVec4 v = ImGui::ColorConvertU32ToFloat4(toImColor(argb));
  v.w *= alpha;
  return v;
}
}  // namespace

void applyTheme(const Theme& theme, ImGuiStyle& style) {
  // Resetting first means a slot not set below, such as the resize grip, takes ImGui's light
  // default rather than keeping the previous theme's colour.
  ImGui::StyleColorsLight(&style);
  const ColorScheme& c = theme.scheme;
  // Shades of the character's swatch where the scheme has no slot (hover, press); the fallback
  // theme has no swatch and uses its primary throughout.
  const std::uint32_t strong = theme.swatch ? theme.swatch->shade(700) : c.primary;
  const std::uint32_t soft = theme.swatch ? theme.swatch->shade(200) : c.secondary;
  ImVec4* col = style.Colors;
  col[ImGuiCol_Text] = vec(c.onSurface);
  col[ImGuiCol_WindowBg] = vec(c.background);
  // An alpha of 0 lets child windows show the window background beneath them.
  col[ImGuiCol_ChildBg] = vec(c.surface, 0.0f);
  col[ImGuiCol_PopupBg] = vec(c.surface);
  col[ImGuiCol_Border] = vec(c.secondary);
  col[ImGuiCol_FrameBg] = vec(c.secondary, 0.6f);
  col[ImGuiCol_FrameBgHovered] = vec(c.secondary);
  col[ImGuiCol_FrameBgActive] = vec(soft);
  col[ImGuiCol_TitleBg] = vec(c.primary);
  col[ImGuiCol_TitleBgActive] = vec(c.primary);
  col[ImGuiCol_TitleBgCollapsed] = vec(c.primary, 0.8f);
  col[ImGuiCol_MenuBarBg] = vec(c.primary);
  col[ImGuiCol_CheckMark] = vec(c.primary);
  col[ImGuiCol_SliderGrab] = vec(c.primary);
  col[ImGuiCol_SliderGrabActive] = vec(strong);
  col[ImGuiCol_Button] = vec(c.primary);
  col[ImGuiCol_ButtonHovered] = vec(strong);
  col[ImGuiCol_ButtonActive] = vec(strong);
  col[ImGuiCol_Header] = vec(c.secondary);
  col[ImGuiCol_HeaderHovered] = vec(soft);
  col[ImGuiCol_HeaderActive] = vec(soft);
  col[ImGuiCol_Separator] = vec(c.secondary);
  col[ImGuiCol_Tab] = vec(c.secondary);
  col[ImGuiCol_TabHovered] = vec(soft);
  col[ImGuiCol_TabActive] = vec(c.primary);
  col[ImGuiCol_TextSelectedBg] = vec(soft);
  col[ImGuiCol_ScrollbarGrab] = vec(c.secondary);
  col[ImGuiCol_ScrollbarGrabHovered] = vec(soft);
  col[ImGuiCol_ScrollbarGrabActive] = vec(c.primary);
  col[ImGuiCol_NavHighlight] = vec(c.primary);
  // The modal dim is the same for every theme: black at 35 %.
  col[ImGuiCol_ModalWindowDimBg] = ImVec4(0.0f, 0.0f, 0.0f, 0.35f);
}

}  // namespace vc
