#include "app/frame_settle.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>

namespace vc {

namespace {

// Four independent lanes of multiply-rotate rounds: a full page's draw lists (some MB) take a
// fraction of a millisecond.
class Mixer {
 public:
  explicit Mixer(std::uint64_t seed) : lanes_{seed + kP1 + kP2, seed + kP2, seed, seed - kP1} {}

  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
      for (int l = 0; l < 4; ++l) lanes_[l] = round(lanes_[l], word(bytes + i + 8 * l));
    }
    for (; i + 8 <= size; i += 8) lanes_[0] = round(lanes_[0], word(bytes + i));
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    lanes_[1] = round(lanes_[1], tail ^ size);
  }
  template <class T>
  void addValue(const T& v) {
    add(&v, sizeof v);
  }

  std::uint64_t finish() const {
    std::uint64_t h = rotl(lanes_[0], 1) + rotl(lanes_[1], 7) + rotl(lanes_[2], 12) + rotl(lanes_[3], 18);
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    return h;
  }

 private:
  static constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull;
  static constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4Full;
  static std::uint64_t rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
  static std::uint64_t word(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  static std::uint64_t round(std::uint64_t acc, std::uint64_t w) { return rotl(acc + w * kP2, 31) * kP1; }

  std::uint64_t lanes_[4];
};

}  // namespace

std::uint64_t drawnFrameSignature(const ImDrawData& data, const ImVec4& clearColor) {
  Mixer m(0);
  m.addValue(clearColor.x);
  m.addValue(clearColor.y);
  m.addValue(clearColor.z);
  m.addValue(clearColor.w);
  m.addValue(data.DisplaySize.x);
  m.addValue(data.DisplaySize.y);
  m.addValue(data.FramebufferScale.x);
  m.addValue(data.FramebufferScale.y);
  m.addValue(data.CmdListsCount);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    m.addValue(list.VtxBuffer.Size);
    m.add(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    m.addValue(list.IdxBuffer.Size);
    m.add(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    // Field by field: the command struct has padding whose bytes are not set.
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      m.addValue(cmd.ClipRect.x);
      m.addValue(cmd.ClipRect.y);
      m.addValue(cmd.ClipRect.z);
      m.addValue(cmd.ClipRect.w);
      m.addValue(cmd.TextureId);
      m.addValue(cmd.VtxOffset);
      m.addValue(cmd.IdxOffset);
      m.addValue(cmd.ElemCount);
      m.addValue(cmd.UserCallback);
    }
  }
  return m.finish();
}

std::uint64_t openPopupsSignature(const ImGuiContext& g) {
  Mixer m(static_cast<std::uint64_t>(g.OpenPopupStack.Size));
  for (const ImGuiPopupData& p : g.OpenPopupStack) m.addValue(p.PopupId);
  return m.finish();
}

namespace {
bool outOfParentsView(const ImGuiWindow& w) {
  if (!(w.Flags & ImGuiWindowFlags_ChildWindow) || w.HiddenFramesCannotSkipItems > 0) return false;
  const ImRect& r = w.OuterRectClipped;
  return r.Min.x >= r.Max.x || r.Min.y >= r.Max.y || (w.ParentWindow && w.ParentWindow->Hidden);
}
}  // namespace

bool imguiWantsAnotherFrame(const ImGuiContext& g) {
  for (const ImGuiWindow* w : g.Windows) {
    if (!w->Active) continue;
    // Hidden while it appears and takes its size (an auto-sized window, a popup): shown next frame.
    // A child window out of its parent's view is hidden too, and stays so until a scroll (which
    // has its target) or an input brings it in.
    if (w->Hidden && !outOfParentsView(*w)) return true;
    if (w->ScrollTarget.x != FLT_MAX || w->ScrollTarget.y != FLT_MAX) return true;
  }
  // The dimming behind an open modal fades in over a few frames.
  for (const ImGuiPopupData& p : g.OpenPopupStack) {
    if (p.Window && (p.Window->Flags & ImGuiWindowFlags_Modal) && p.Window->Active)
      return g.DimBgRatio < 1.0f;
  }
  return false;
}

}  // namespace vc
