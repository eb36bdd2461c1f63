#pragma once
// What a screen may ask of the frame loop while it draws. Every screen is a function
// `void drawXxx(Ui&, CalcState&, PageState&)`; the frame loop owns one Ui and hands it to them.
class Ui {
 public:
  // A control changed the state: draw once more so everything drawn before the control shows the
  // new values too.
  void requestRebuild() { rebuild_ = true; }
  // Something moves (an animated bar): keep drawing frames instead of waiting for input.
  void requestAnimationFrame() { animate_ = true; }

  // For the frame loop: whether another frame is wanted, clearing the requests.
  bool takeFrameRequest() {
    bool wanted = rebuild_ || animate_;
    rebuild_ = animate_ = false;
    return wanted;
  }
  bool rebuildRequested() const { return rebuild_; }

 private:
  bool rebuild_ = false;
  bool animate_ = false;
};
