#pragma once
// What a screen may ask of the frame loop while it draws, besides a rebuild (PageState::requestRebuild).
// Every screen is a function `void drawXxx(Ui&, CalcState&, PageState&)`; the frame loop owns one Ui
// and hands it to them.
class Ui {
 public:
  // Something moves (an animated bar): keep drawing frames instead of waiting for input.
  void requestAnimationFrame() { animate_ = true; }

  // For the frame loop: whether an animation frame was asked for, clearing the request.
  bool takeAnimationRequest() {
    bool wanted = animate_;
    animate_ = false;
    return wanted;
  }

 private:
  bool animate_ = false;
};
