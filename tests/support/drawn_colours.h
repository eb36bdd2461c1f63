#pragma once
// Reads back the colours a finished frame shows, from its draw data: what the solid fills paint at a
// point (blended in drawing order, as the renderer blends them) and the colours of the glyphs drawn
// inside a rectangle. Solid fills sample the font atlas's white pixel; glyphs sample anything else.
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <algorithm>
#include <set>
#include <utility>

#include "support/drawn_glyphs.h"
#include "ui/widgets.h"

namespace vc {

// 0xAARRGGBB from ImGui's 0xAABBGGRR.
inline std::uint32_t argbOf(ImU32 c) {
  return (c & 0xFF00FF00u) | (c & 0xFFu) << 16 | (c >> 16 & 0xFFu);
}

namespace detail {
template <class Visit>
void eachTriangle(const ImDrawData& data, Visit&& visit) {
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& dl = *data.CmdLists[l];
    for (const ImDrawCmd& cmd : dl.CmdBuffer) {
      // Only what samples the font atlas: its white pixel (fills) or its glyphs.
      if (cmd.UserCallback || cmd.TextureId != ImGui::GetIO().Fonts->TexID) continue;
      for (unsigned e = 0; e + 2 < cmd.ElemCount; e += 3) {
        const ImDrawVert* v[3];
        for (int k = 0; k < 3; ++k) v[k] = &dl.VtxBuffer[cmd.VtxOffset + dl.IdxBuffer[cmd.IdxOffset + e + k]];
        visit(cmd.ClipRect, v);
      }
    }
  }
}

inline bool isSolid(const ImDrawVert* const v[3], ImVec2 white) {
  for (int k = 0; k < 3; ++k)
    if (v[k]->uv.x != white.x || v[k]->uv.y != white.y) return false;
  return true;
}
}  // namespace detail

// The colour the solid fills of `data` paint at `p`, over `background` (what the window is cleared
// to). Each triangle's colour at `p` is its vertices' colours weighted as the rasteriser weighs them.
inline std::uint32_t paintedAt(const ImDrawData& data, ImVec2 p, std::uint32_t background) {
  const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
  std::uint32_t shown = background | 0xFF000000u;
  detail::eachTriangle(data, [&](const ImVec4& clip, const ImDrawVert* const v[3]) {
    if (p.x < clip.x || p.y < clip.y || p.x >= clip.z || p.y >= clip.w) return;
    if (!detail::isSolid(v, white)) return;
    const ImVec2 a = v[0]->pos, b = v[1]->pos, c = v[2]->pos;
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0) return;
    const float w0 = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
    const float w1 = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
    const float w2 = 1 - w0 - w1;
    if (w0 < 0 || w1 < 0 || w2 < 0) return;
    const float w[3] = {w0, w1, w2};
    std::uint32_t colour = 0;
    for (int shift : {24, 16, 8, 0}) {
      float channel = 0;
      for (int k = 0; k < 3; ++k) channel += w[k] * static_cast<float>(argbOf(v[k]->col) >> shift & 0xFF);
      colour |= static_cast<std::uint32_t>(channel + 0.5f) << shift;
    }
    shown = blendOver(colour, shown);
  });
  return shown;
}

// The least contrast between `glyphs` and what the solid fills of `data` paint under them, over
// `background`: each glyph's colour laid on what shows at nine points of its quad, against that.
inline double lowestGlyphContrast(const ImDrawData& data, const std::vector<DrawnGlyph>& glyphs,
                                  std::uint32_t background) {
  double lowest = 21.0;
  for (const DrawnGlyph& g : glyphs) {
    for (float u : {0.25f, 0.5f, 0.75f}) {
      for (float v : {0.25f, 0.5f, 0.75f}) {
        const ImVec2 p(g.rect.Min.x + u * g.rect.GetWidth(), g.rect.Min.y + v * g.rect.GetHeight());
        const std::uint32_t ground = paintedAt(data, p, background);
        lowest = std::min(lowest, contrastRatio(blendOver(argbOf(g.col), ground), ground));
      }
    }
  }
  return lowest;
}

// The colours (0xAARRGGBB) of the glyphs drawn with a corner inside `rect` and not clipped away. A
// glyph's corner samples a corner of the glyph's place in the atlas (thick lines sample the atlas
// too, elsewhere).
inline std::set<std::uint32_t> glyphColoursIn(const ImDrawData& data, const ImRect& rect) {
  std::set<std::pair<float, float>> corners;
  for (const ImFont* font : ImGui::GetIO().Fonts->Fonts) {
    for (const ImFontGlyph& g : font->Glyphs) {
      if (!g.Visible) continue;
      corners.insert({g.U0, g.V0});
      corners.insert({g.U1, g.V0});
      corners.insert({g.U1, g.V1});
      corners.insert({g.U0, g.V1});
    }
  }
  std::set<std::uint32_t> colours;
  detail::eachTriangle(data, [&](const ImVec4& clip, const ImDrawVert* const v[3]) {
    for (int k = 0; k < 3; ++k) {
      const ImVec2 p = v[k]->pos;
      if (corners.count({v[k]->uv.x, v[k]->uv.y}) && rect.Contains(p) && p.x >= clip.x && p.y >= clip.y &&
          p.x < clip.z && p.y < clip.w)
        colours.insert(argbOf(v[k]->col));
    }
  });
  return colours;
}

}  // namespace vc
