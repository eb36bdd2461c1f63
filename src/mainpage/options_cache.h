#pragma once
// What the Options panel's tiles build from the state (composed labels, widths, line layouts) is
// built on a frame after a stat pass and kept for the redraws that follow (hover, animation), which
// then draw without building or allocating. A build holds while its BuildKey is unchanged.
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <unordered_map>

namespace vc {

struct CalcState;
class PageContext;

// Everything a tile's build reads besides static tables: the stat pass (the state changes only
// through one), the translations, the atlas its texts were measured in (a text measured before the
// atlas had its glyphs measures wider after), the page and state it was built for, the width it was
// laid out in and the scale of its sizes.
struct BuildKey {
  long statPass = -1;
  std::uint64_t textGeneration = 0;
  unsigned fontGeneration = 0;
  const void* page = nullptr;
  const CalcState* state = nullptr;
  float width = 0;
  float scale = 0;

  bool operator==(const BuildKey&) const = default;
};

// The key of a build made now, `width` wide.
BuildKey buildKey(const PageContext& ctx, const CalcState& s, float width);

// Whether a build made for `built` can be drawn again for `now`: never when the caller runs no stat
// passes (a rig drawing single panels builds afresh every frame).
inline bool buildHolds(const BuildKey& built, const BuildKey& now) {
  return now.statPass >= 0 && built == now;
}

// The cache entry `id` of type T for the current ImGui context, made empty on first use. Entries
// live as long as their context (dropped when it is destroyed), so a new window or test rig never
// sees builds of an old one.
template <class T>
T& contextCache(ImGuiID id) {
  using Entries = std::unordered_map<ImGuiID, T>;
  // Never destroyed: a context that outlives main() may still call its hook.
  static auto& caches = *new std::unordered_map<ImGuiContext*, Entries>;
  ImGuiContext* g = ImGui::GetCurrentContext();
  auto it = caches.find(g);
  if (it == caches.end()) {
    it = caches.emplace(g, Entries{}).first;
    ImGuiContextHook hook;
    hook.Type = ImGuiContextHookType_Shutdown;
    hook.Callback = [](ImGuiContext* c, ImGuiContextHook*) { caches.erase(c); };
    ImGui::AddContextHook(g, &hook);
  }
  return it->second[id];
}

}  // namespace vc
