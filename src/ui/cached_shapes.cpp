// Cached shapes: the vertices of fills and strokes, copied back while nothing they are made from changes.
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/widgets.h"

namespace vc {

// Counts ImGui contexts made and destroyed: a draw list's buffers can come back at an address a
// destroyed context's had, with other contents.
std::uint64_t gContextGeneration = 0;

// Where a shape's vertices and indices went in a frame: the buffers (as they were then) and the
// places in them.
struct ShapePlace {
  std::uint64_t contexts = 0;  // gContextGeneration then
  const ImDrawList* list = nullptr;
  int frame = -1;
  const void* vtxData = nullptr;
  const void* idxData = nullptr;
  int vtxCapacity = 0, idxCapacity = 0;
  int vtxAt = 0, idxAt = 0;
  bool operator==(const ShapePlace&) const = default;

  static ShapePlace of(const ImDrawList* dl, int frame, int vtxAt, int idxAt) {
    return {
        gContextGeneration,     dl,    frame, dl->VtxBuffer.Data, dl->IdxBuffer.Data, dl->VtxBuffer.Capacity,
        dl->IdxBuffer.Capacity, vtxAt, idxAt};
  }
};

// What a draw list makes of the same calls: anti-aliasing, fringe, curve and circle tolerances, and
// the atlas's white pixel and line textures the fills and strokes use.
struct ListLook {
  const ImGuiContext* context = nullptr;
  ImDrawListFlags flags = 0;
  float fringeScale = 0;
  ImVec2 whiteUv;
  float curveTolerance = 0, circleError = 0;
  const ImVec4* lineUvs = nullptr;
  bool operator==(const ListLook& o) const {
    return context == o.context && flags == o.flags && fringeScale == o.fringeScale &&
           whiteUv.x == o.whiteUv.x && whiteUv.y == o.whiteUv.y && curveTolerance == o.curveTolerance &&
           circleError == o.circleError && lineUvs == o.lineUvs;
  }
  static ListLook of(const ImDrawList* dl) {
    const ImDrawListSharedData* data = dl->_Data;
    return {GImGui,
            dl->Flags,
            dl->_FringeScale,
            data->TexUvWhitePixel,
            data->CurveTessellationTol,
            data->CircleSegmentMaxError,
            data->TexUvLines};
  }
};

struct ShapeEntry {
  std::array<std::byte, 256> key{};
  std::size_t keySize = 0;
  ListLook look;
  bool valid = false;
  std::vector<ImDrawVert> vtx;
  std::vector<ImDrawIdx> idx;  // as last written, for a first vertex at `base`
  unsigned base = 0;
  int lastUsed = 0;  // frame number
  ShapePlace placed;
};

namespace {
// By the shape's ID; node-based, so an entry stays where it is while others are added.
std::unordered_map<ImGuiID, ShapeEntry>& shapeEntries() {
  static std::unordered_map<ImGuiID, ShapeEntry> entries;
  return entries;
}
// Shapes with no ID of their own, by their place in the order of the frame's such shapes (the same
// from frame to frame while the page draws the same things; the key decides the rest). Each entry
// stays where it is while later ones are added.
struct OrderedShapes {
  std::vector<std::unique_ptr<ShapeEntry>> entries;
  int frame = -1;
  std::size_t next = 0;
};
OrderedShapes& orderedShapes() {
  static OrderedShapes shapes;
  return shapes;
}
int gLiveShapes = 0;  // shapes between their start and end; their entries must stay

// Shapes of widgets no longer drawn (a closed dialog's) are let go after a while, so the kept
// vertices stay about what the shown page needs.
void forgetUnusedShapes(int frame) {
  constexpr int kKeepFrames = 600;
  static int lastSweep = 0;
  if (gLiveShapes > 0 || (frame >= lastSweep && frame - lastSweep < kKeepFrames)) return;
  lastSweep = frame;
  auto stale = [&](const ShapeEntry& e) { return std::abs(frame - e.lastUsed) > kKeepFrames; };
  std::erase_if(shapeEntries(), [&](const auto& e) { return stale(e.second); });
  auto& ordered = orderedShapes().entries;
  while (!ordered.empty() && stale(*ordered.back())) ordered.pop_back();
  for (auto& e : ordered) {
    if (stale(*e)) *e = ShapeEntry{};
  }
}

}  // namespace

void forgetShapePlaces() {
  ++gContextGeneration;
}

namespace {
ShapeEntry& nextOrderedShape(int frame) {
  OrderedShapes& shapes = orderedShapes();
  if (shapes.frame != frame) {
    forgetUnusedShapes(frame);
    shapes.frame = frame;
    shapes.next = 0;
  }
  if (shapes.next == shapes.entries.size()) shapes.entries.push_back(std::make_unique<ShapeEntry>());
  return *shapes.entries[shapes.next++];
}
}  // namespace

CachedShape::CachedShape(ImGuiID id, const ShapeKey& key, ImDrawList* dl)
    : dl_(dl ? dl : ImGui::GetWindowDrawList()) {
  const int frame = ImGui::GetFrameCount();
  forgetUnusedShapes(frame);
  start(shapeEntries()[id], key, frame);
}

CachedShape::CachedShape(const ShapeKey& key, ImDrawList* dl) : dl_(dl ? dl : ImGui::GetWindowDrawList()) {
  const int frame = GImGui->FrameCount;
  start(nextOrderedShape(frame), key, frame);
}

void CachedShape::start(ShapeEntry& e, const ShapeKey& key, int frame) {
  const ListLook look = ListLook::of(dl_);
  e.lastUsed = frame;
  if (key.full()) {
    e.valid = false;
    return;  // drawn afresh every frame
  }
  const auto bytes = key.bytes();
  if (e.valid && e.keySize == bytes.size() && e.look == look &&
      std::memcmp(e.key.data(), bytes.data(), bytes.size()) == 0) {
    replayed_ = true;
    if (e.vtx.empty()) return;
    const int nv = static_cast<int>(e.vtx.size()), ni = static_cast<int>(e.idx.size());
    dl_->PrimReserve(ni, nv);
    const unsigned base = dl_->_VtxCurrentIdx;
    // A draw list keeps its buffers from frame to frame and writes them from the start, in order,
    // each frame: a shape put at the same places of the same buffers as in the frame before, at the
    // same first vertex index, finds its vertices and indices there still. (A buffer that grew is
    // another buffer: it kept only what its size covered.)
    const ShapePlace place = ShapePlace::of(dl_, frame, dl_->VtxBuffer.Size - nv, dl_->IdxBuffer.Size - ni);
    ShapePlace lastFramesPlace = place;
    lastFramesPlace.frame = frame - 1;
    if (!(e.placed == lastFramesPlace && base == e.base)) {
      std::memcpy(dl_->_VtxWritePtr, e.vtx.data(), e.vtx.size() * sizeof(ImDrawVert));
      // A page that draws the same things puts the shape at the same vertex index every frame.
      if (base != e.base) {
        for (ImDrawIdx& i : e.idx) i = static_cast<ImDrawIdx>(i - e.base + base);
        e.base = base;
      }
      std::memcpy(dl_->_IdxWritePtr, e.idx.data(), e.idx.size() * sizeof(ImDrawIdx));
    }
    e.placed = place;
    dl_->_VtxWritePtr += nv;
    dl_->_IdxWritePtr += ni;
    dl_->_VtxCurrentIdx += static_cast<unsigned>(nv);
    return;
  }
  e.valid = false;
  std::copy(bytes.begin(), bytes.end(), e.key.begin());
  e.keySize = bytes.size();
  e.look = look;
  entry_ = &e;
  ++gLiveShapes;
  vtx0_ = dl_->VtxBuffer.Size;
  idx0_ = dl_->IdxBuffer.Size;
  cmd0_ = dl_->CmdBuffer.Size;
  vtxIdx0_ = dl_->_VtxCurrentIdx;
  vtxOffset0_ = dl_->_CmdHeader.VtxOffset;
}

CachedShape::~CachedShape() {
  if (replayed_ || !entry_) return;
  --gLiveShapes;
  // Kept only when it went whole into the draw list's current command.
  if (dl_->CmdBuffer.Size != cmd0_ || dl_->_CmdHeader.VtxOffset != vtxOffset0_) return;
  ShapeEntry& e = *entry_;
  e.vtx.assign(dl_->VtxBuffer.Data + vtx0_, dl_->VtxBuffer.Data + dl_->VtxBuffer.Size);
  e.idx.assign(dl_->IdxBuffer.Data + idx0_, dl_->IdxBuffer.Data + dl_->IdxBuffer.Size);
  e.base = vtxIdx0_;
  e.valid = true;
  e.placed = ShapePlace::of(dl_, e.lastUsed, vtx0_, idx0_);
}

}  // namespace vc
