#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "ui/widgets.h"

namespace vc {

namespace {
constexpr float kMargin = 10.0f;
constexpr float kPadding = 10.0f;
constexpr float kRadius = 10.0f;

// The background of one box as last drawn: its vertices are copied back while its key holds.
struct BoxShape {
  std::array<std::byte, 256> key{};
  std::size_t keySize = 0;
  std::vector<ImDrawVert> vtx;
  std::vector<ImDrawIdx> idx;  // as last written, for a first vertex at `base`
  unsigned base = 0;
};
// By the box's place in the frame's order of boxes.
std::vector<BoxShape>& boxShapes() {
  static std::vector<BoxShape> shapes;
  return shapes;
}

// A draw list of the page's settings for drawing a background apart, kept for its buffers.
ImDrawList& scratchList(const ImDrawList* like) {
  static ImDrawList scratch(nullptr);
  scratch._Data = like->_Data;
  scratch._ResetForNewFrame();
  scratch.Flags = like->Flags;
  scratch._FringeScale = like->_FringeScale;
  return scratch;
}

void drawBackground(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 fill, float radius) {
  dl->AddRectFilled(min, max, fill, radius);
}

// The most vertices and indices a background of this radius takes: a smaller box clamps the
// corner radius down and so takes fewer.
std::pair<int, int> mostBackground(const ImDrawList* like, ImU32 fill, float radius) {
  static std::pair<int, int> most{0, 0};
  static std::array<std::byte, 64> lastKey{};
  ShapeKey key;
  key << like->_Data << like->Flags << like->_FringeScale << like->_Data->CircleSegmentMaxError
      << like->_Data->CurveTessellationTol << fill << radius;
  const auto bytes = key.bytes();
  if (std::memcmp(lastKey.data(), bytes.data(), std::min(bytes.size(), lastKey.size())) != 0 ||
      most.first == 0) {
    std::memcpy(lastKey.data(), bytes.data(), std::min(bytes.size(), lastKey.size()));
    ImDrawList& s = scratchList(like);
    const float side = 4.0f * std::max(radius, 0.0f) + 16.0f;
    drawBackground(&s, {0, 0}, {side, side}, fill, radius);
    most = {s.VtxBuffer.Size, s.IdxBuffer.Size};
  }
  return most;
}

unsigned gBoxOrder = 0;
int gBoxFrame = -1;
}  // namespace

ReservedRect::ReservedRect(ImDrawList* dl) : dl_(dl) {
  dl->PrimReserve(6, 4);
  vtx0_ = dl->VtxBuffer.Size - 4;
  idx0_ = dl->IdxBuffer.Size - 6;
  vtxIdx0_ = dl->_VtxCurrentIdx;
  // As PrimRect would write them; the corners stay at one point until filled.
  const ImDrawIdx i = static_cast<ImDrawIdx>(vtxIdx0_);
  const ImDrawIdx idx[6] = {i, static_cast<ImDrawIdx>(i + 1), static_cast<ImDrawIdx>(i + 2),
                            i, static_cast<ImDrawIdx>(i + 2), static_cast<ImDrawIdx>(i + 3)};
  std::copy(std::begin(idx), std::end(idx), dl->_IdxWritePtr);
  for (int k = 0; k < 4; ++k) dl->_VtxWritePtr[k] = ImDrawVert{{0, 0}, dl->_Data->TexUvWhitePixel, 0};
  dl->_VtxWritePtr += 4;
  dl->_IdxWritePtr += 6;
  dl->_VtxCurrentIdx += 4;
}

void ReservedRect::fill(ImVec2 min, ImVec2 max, ImU32 colour) {
  const ImVec2 uv = dl_->_Data->TexUvWhitePixel;
  ImDrawVert* v = dl_->VtxBuffer.Data + vtx0_;
  v[0] = {min, uv, colour};
  v[1] = {{max.x, min.y}, uv, colour};
  v[2] = {max, uv, colour};
  v[3] = {{min.x, max.y}, uv, colour};
}

PanelBox::PanelBox() {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  start_ = ImGui::GetCursorScreenPos();
  width_ = ImGui::GetContentRegionAvail().x;
  if (gBoxFrame != ImGui::GetFrameCount()) {
    gBoxFrame = ImGui::GetFrameCount();
    gBoxOrder = 0;
  }
  order_ = gBoxOrder++;
  // Room for the background, before anything the box holds; filled in when the box ends.
  ImDrawList* dl = w->DrawList;
  const auto [nv, ni] = mostBackground(dl, toImColor(withOpacity(kWhite, 0.8f)), px(kRadius));
  dl->PrimReserve(ni, nv);
  vtx0_ = dl->VtxBuffer.Size - nv;
  idx0_ = dl->IdxBuffer.Size - ni;
  vtxCount_ = nv;
  idxCount_ = ni;
  vtxIdx0_ = dl->_VtxCurrentIdx;
  dl->_VtxWritePtr += nv;
  dl->_IdxWritePtr += ni;
  dl->_VtxCurrentIdx += static_cast<unsigned>(nv);
  // Narrow the content region to the inside of the box so widgets size themselves to it.
  oldWorkMax_ = w->WorkRect.Max.x;
  oldContentMax_ = w->ContentRegionRect.Max.x;
  const float inset = px(kMargin + kPadding);
  const float innerRight = start_.x + width_ - inset;
  w->WorkRect.Max.x = innerRight;
  w->ContentRegionRect.Max.x = innerRight;
  ImGui::SetCursorScreenPos({start_.x, start_.y + inset});
  ImGui::Indent(inset);
  ImGui::BeginGroup();
}

PanelBox::~PanelBox() {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  ImGui::EndGroup();
  const float margin = px(kMargin);
  const float bottom = ImGui::GetItemRectMax().y + px(kPadding);
  ImGui::Unindent(px(kMargin + kPadding));
  w->WorkRect.Max.x = oldWorkMax_;
  w->ContentRegionRect.Max.x = oldContentMax_;
  const ImVec2 min(start_.x + margin, start_.y + margin), max(start_.x + width_ - margin, bottom);
  const ImU32 fill = toImColor(withOpacity(kWhite, 0.8f));
  const float radius = px(kRadius);

  ImDrawList* dl = w->DrawList;
  auto& shapes = boxShapes();
  if (shapes.size() <= order_) shapes.resize(order_ + 1);
  BoxShape& shape = shapes[order_];
  ShapeKey key;
  key << min << max << fill << radius << dl->_Data << dl->Flags << dl->_FringeScale
      << dl->_Data->TexUvWhitePixel << dl->_Data->CircleSegmentMaxError << dl->_Data->CurveTessellationTol;
  const auto bytes = key.bytes();
  if (key.full() || shape.keySize != bytes.size() ||
      std::memcmp(shape.key.data(), bytes.data(), bytes.size()) != 0) {
    ImDrawList& s = scratchList(dl);
    drawBackground(&s, min, max, fill, radius);
    shape.vtx.assign(s.VtxBuffer.begin(), s.VtxBuffer.end());
    shape.idx.assign(s.IdxBuffer.begin(), s.IdxBuffer.end());
    shape.base = 0;
    std::copy(bytes.begin(), bytes.end(), shape.key.begin());
    shape.keySize = key.full() ? 0 : bytes.size();
  }
  const int nv = static_cast<int>(shape.vtx.size()), ni = static_cast<int>(shape.idx.size());
  if (nv <= vtxCount_ && ni <= idxCount_) {
    // Boxes drawn the same way start at the same vertex index every frame.
    if (shape.base != vtxIdx0_) {
      for (ImDrawIdx& i : shape.idx) i = static_cast<ImDrawIdx>(i - shape.base + vtxIdx0_);
      shape.base = vtxIdx0_;
    }
    std::memcpy(dl->VtxBuffer.Data + vtx0_, shape.vtx.data(),
                sizeof(ImDrawVert) * static_cast<std::size_t>(nv));
    std::memcpy(dl->IdxBuffer.Data + idx0_, shape.idx.data(),
                sizeof(ImDrawIdx) * static_cast<std::size_t>(ni));
    // Room left over: unseen vertices and empty triangles, which cover no pixel.
    std::memset(static_cast<void*>(dl->VtxBuffer.Data + vtx0_ + nv), 0,
                sizeof(ImDrawVert) * static_cast<std::size_t>(vtxCount_ - nv));
    std::fill(dl->IdxBuffer.Data + idx0_ + ni, dl->IdxBuffer.Data + idx0_ + idxCount_,
              static_cast<ImDrawIdx>(vtxIdx0_));
  } else {
    // More than the room (a radius of NaN or the like): the room is left empty, and the box is
    // drawn over the content rather than missing.
    std::memset(static_cast<void*>(dl->VtxBuffer.Data + vtx0_), 0,
                sizeof(ImDrawVert) * static_cast<std::size_t>(vtxCount_));
    std::fill(dl->IdxBuffer.Data + idx0_, dl->IdxBuffer.Data + idx0_ + idxCount_,
              static_cast<ImDrawIdx>(vtxIdx0_));
    drawBackground(dl, min, max, fill, radius);
  }
  ImGui::SetCursorScreenPos({start_.x, bottom});
  ImGui::Dummy({width_, margin - ImGui::GetStyle().ItemSpacing.y});
}

void panelTitle(std::string_view title, float lineHeight) {
  constexpr float kTitle = 20.0f;
  const float avail = ImGui::GetContentRegionAvail().x;
  if (textWidth(title, kTitle) <= avail) {
    selectableText(title, kTitle, kBlack, lineHeight);
  } else {
    // Wider than a narrow panel: it wraps at the panel's edge, keeping its size.
    drawWrappedText(ImGui::GetCursorScreenPos(), title, kTitle, avail);
    ImGui::Dummy(wrappedTextSize(title, kTitle, avail));
    offerCopy(title);
  }
  itemGap(10.0f);
}

}  // namespace vc
