#pragma once
// One frame as the program builds it. The frame loop, the headless test harness and the benchmarks
// all build their frames here, so that what a test sees and a benchmark measures is the frame a
// player gets, the keyboard's share included.
//
// The caller first hands ImGui the frame's input (display size, clock, mouse, keys: the window's
// newFrame(), or a harness setting them); then, in this order:
// - between frames: the characters typed in that input and the text the last frame met that the
//   atlas lacked enter the atlas. After a rebuild the window uploads it again and the page is built
//   again (what it kept was measured with the old glyphs);
// - the keyboard's steps around ImGui::NewFrame (which keys ImGui sees; Tab, the arrows, Enter and
//   Space against the last frame's controls);
// - the page, then the dialogs over it and the snack bar;
// - the keyboard's end of the frame (this frame's controls become the ones the next keys move
//   between, the focus ring), and ImGui::Render.
// What follows is the caller's: showing the frame (or not), and whether another is owed.
#include <type_traits>

namespace vc {

class UiContext;
class Ui;
class Window;
struct CalcState;
struct PageState;

// What a frame is built with.
struct FrameScene {
  UiContext& context;
  Ui& ui;
  // The dialogs are drawn with these; without a state only the snack bar goes over the page (a
  // screen drawn alone pushes no dialog). The page is built again after the atlas was.
  CalcState* state = nullptr;
  PageState* page = nullptr;
  // Uploads a rebuilt atlas; none without a window.
  Window* window = nullptr;
};

struct FrameOutcome {
  bool fontsRebuilt = false;   // the atlas was built again before the frame
  bool popupsChanged = false;  // the open popups changed while the frame was built
};

// What the frame draws under the overlays: a reference to a callable, which allocates nothing (a
// redraw must not), valid during the call it is passed to.
class FrameBody {
 public:
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, FrameBody>) FrameBody(F&& f)
      : obj_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* o) { (*static_cast<std::remove_reference_t<F>*>(o))(); }) {}
  void operator()() const { call_(obj_); }

 private:
  void* obj_;
  void (*call_)(void*);
};

FrameOutcome drawProgramFrame(const FrameScene& scene, FrameBody drawPage);
// With nothing under the overlays.
FrameOutcome drawProgramFrame(const FrameScene& scene);

}  // namespace vc
