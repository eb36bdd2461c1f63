#include "app/frame_sequence.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "app/frame_settle.h"
#include "platform/window.h"
#include "ui/page_state.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

namespace vc {

FrameOutcome drawProgramFrame(const FrameScene& scene, FrameBody drawPage) {
  UiContext& ctx = scene.context;
  ImGui::SetCurrentContext(ctx.context());
  FrameOutcome out;
  const ImGuiIO& io = ImGui::GetIO();
  // Characters typed in this frame's input the atlas may lack, beside those drawn text met.
  for (ImWchar c : io.InputQueueCharacters) ctx.noteChar(c);
  if (ctx.rebuildFontsIfNeeded()) {
    out.fontsRebuilt = true;
    if (scene.window) scene.window->fontsChanged();
    // What the page laid out and kept was measured with the old glyphs (characters the atlas lacked
    // measure narrower than they draw): it is built again with the new ones.
    if (scene.page) scene.page->requestRebuild();
  }
  KeyboardFocus& keys = ctx.keyboard();
  keys.beforeNewFrame();
  ImGui::NewFrame();
  keys.afterNewFrame();
  const std::uint64_t popupsBefore = openPopupsSignature(*ImGui::GetCurrentContext());
  drawPage();
  if (scene.state && scene.page) {
    scene.ui.drawOverlays(*scene.state, *scene.page);
  } else {
    scene.ui.snackBars().draw(ImGui::GetTime());
  }
  keys.endFrame();
  ImGui::Render();
  out.popupsChanged = openPopupsSignature(*ImGui::GetCurrentContext()) != popupsBefore;
  return out;
}

FrameOutcome drawProgramFrame(const FrameScene& scene) {
  return drawProgramFrame(scene, [] {});
}

}  // namespace vc
