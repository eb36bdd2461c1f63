#pragma once
// Reads back the text a draw list shows: every glyph ImGui draws is a quad whose four corners carry
// the glyph's atlas coordinates, so the quads of vertices [from, to) name their characters, in
// drawing order. Blanks draw nothing and are missing from the result.
#include <imgui.h>
#include <imgui_internal.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vc {

// A glyph as drawn: its character, its quad on the screen and its colour (ImGui's 0xAABBGGRR).
struct DrawnGlyph {
  unsigned codepoint = 0;
  ImRect rect;
  ImU32 col = 0;
};

// The glyphs of vertices [from, to), in drawing order; texts of every size and weight: the glyphs of
// all the atlas's fonts.
inline std::vector<DrawnGlyph> drawnGlyphQuads(const ImDrawList& dl, const ImFontAtlas& atlas, int from = 0,
                                               int to = -1) {
  std::map<std::pair<float, float>, const ImFontGlyph*> byCorner;
  for (const ImFont* font : atlas.Fonts)
    for (const ImFontGlyph& g : font->Glyphs)
      if (g.Visible) byCorner.emplace(std::pair{g.U0, g.V0}, &g);
  if (to < 0) to = dl.VtxBuffer.Size;
  std::vector<DrawnGlyph> out;
  for (int i = from; i + 3 < to;) {
    const ImDrawVert* v = &dl.VtxBuffer[i];
    const auto it = byCorner.find({v[0].uv.x, v[0].uv.y});
    const ImFontGlyph* g = it == byCorner.end() ? nullptr : it->second;
    if (g && v[1].uv.x == g->U1 && v[1].uv.y == g->V0 && v[2].uv.x == g->U1 && v[2].uv.y == g->V1 &&
        v[3].uv.x == g->U0 && v[3].uv.y == g->V1) {
      out.push_back({g->Codepoint, ImRect(v[0].pos, v[2].pos), v[0].col});
      i += 4;
    } else {
      ++i;
    }
  }
  return out;
}

inline std::string drawnGlyphs(const ImDrawList& dl, const ImFontAtlas& atlas, int from = 0, int to = -1) {
  std::string out;
  for (const DrawnGlyph& g : drawnGlyphQuads(dl, atlas, from, to)) {
    char utf8[5];
    out += ImTextCharToUtf8(utf8, g.codepoint);
  }
  return out;
}

// The glyphs a draw list draws inside `region` (by each glyph's top left corner), read through its
// index buffer as the renderer reads it: what shows there, wherever the vertices lie in the buffer.
inline std::string drawnGlyphsIn(const ImDrawList& dl, const ImFontAtlas& atlas, const ImRect& region) {
  std::map<std::pair<float, float>, const ImFontGlyph*> byCorner;
  for (const ImFont* font : atlas.Fonts)
    for (const ImFontGlyph& g : font->Glyphs)
      if (g.Visible) byCorner.emplace(std::pair{g.U0, g.V0}, &g);
  std::string out;
  for (const ImDrawCmd& cmd : dl.CmdBuffer) {
    const ImDrawIdx* idx = dl.IdxBuffer.Data + cmd.IdxOffset;
    const ImDrawVert* vtx = dl.VtxBuffer.Data + cmd.VtxOffset;
    for (unsigned i = 0; i + 5 < cmd.ElemCount;) {
      const ImDrawVert& v0 = vtx[idx[i]];
      const ImDrawVert& v1 = vtx[idx[i + 1]];
      const ImDrawVert& v2 = vtx[idx[i + 2]];
      const ImDrawVert& v3 = vtx[idx[i + 5]];
      const auto it = byCorner.find({v0.uv.x, v0.uv.y});
      const ImFontGlyph* g = it == byCorner.end() ? nullptr : it->second;
      if (g && v1.uv.x == g->U1 && v1.uv.y == g->V0 && v2.uv.x == g->U1 && v2.uv.y == g->V1 &&
          v3.uv.x == g->U0 && v3.uv.y == g->V1) {
        if (region.Contains(v0.pos)) {
          char utf8[5];
          out += ImTextCharToUtf8(utf8, g->Codepoint);
        }
        i += 6;
      } else {
        i += 3;
      }
    }
  }
  return out;
}

// How many glyphs of the frame drawn last stand for a character their font lacked: ImGui draws a
// missing character as the font's fallback glyph, U+FFFD in every font of the atlas.
inline int drawnMissingGlyphs(const ImDrawData& drawn, const ImFontAtlas& atlas) {
  std::vector<ImVec2> marks;
  for (const ImFont* font : atlas.Fonts)
    if (const ImFontGlyph* g = font->FallbackGlyph; g && font->FallbackChar == 0xFFFD)
      marks.push_back({g->U0, g->V0});
  int count = 0;
  for (int l = 0; l < drawn.CmdListsCount; ++l) {
    for (const ImDrawVert& v : drawn.CmdLists[l]->VtxBuffer) {
      for (const ImVec2& m : marks) count += v.uv.x == m.x && v.uv.y == m.y;
    }
  }
  return count;
}

// A text as drawnGlyphs reads it back: without its blanks.
inline std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

}  // namespace vc
