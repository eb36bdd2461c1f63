#pragma once
// How the frame loop tells that what it drew has settled. ImGui lays some things out over more than
// one frame: a new auto-sized window is hidden in its first frame and sized in the next, a popup
// opened after its place in the frame shows in the next one, a scroll asked for late moves the
// next, a modal's dimming fades in. Screens measure texts in one frame and place them by that in
// the next. So after a frame the loop asks ImGui whether such a step is still to come, and compares
// what it drew with the frame before: while either says the picture is still changing, it draws on.
#include <cstdint>

struct ImDrawData;
struct ImVec4;
struct ImGuiContext;

namespace vc {

// A fingerprint of a finished frame: every vertex, index, clip rectangle and texture of its draw
// lists, the display size and the colour the window is cleared with.
std::uint64_t drawnFrameSignature(const ImDrawData& data, const ImVec4& clearColor);

// The popups open now, in order.
std::uint64_t openPopupsSignature(const ImGuiContext& g);

// After ImGui::Render(): whether the next frame will show something this one did not, with no new
// input: a window hidden while it appears or takes its size, a scroll asked for, a modal's dimming
// still fading in.
bool imguiWantsAnotherFrame(const ImGuiContext& g);

}  // namespace vc
