#pragma once
// Input as the window system delivers it, handed to ImGui one change per frame. ImGui 1.86 reads
// the mouse and the keys as they stand when a frame starts, so a press and its release that arrive
// between two frames would never be seen down, and a move that comes with a click could count the
// click where the pointer was before. The queue keeps every event in order; each frame takes events
// until one would change again what this frame already changed (the same button or key, a move
// after a press, a press after a move, the modifiers after a key ...), the rule later ImGui
// versions trickle their own input queue by. While events wait, the window asks for frames.
#include <imgui.h>

#include <bitset>
#include <cstddef>
#include <vector>

namespace vc {

class InputQueue {
 public:
  InputQueue();

  // The pointer moved to (x, y) in window coordinates.
  void mouseMove(float x, float y);
  // The pointer left the window; while a button is held (a drag) it keeps its last position.
  void mouseLeave();
  // Buttons as ImGui counts them: 0 left, 1 right, 2 middle, 3 back, 4 forward.
  void mouseButton(int button, bool down);
  void wheel(float x, float y);
  // `key` indexes io.KeysDown; `mods` are the modifiers held once this event is applied.
  void key(int key, bool down, ImGuiKeyModFlags mods);
  void character(unsigned int codepoint);
  void focus(bool focused);

  // Events not yet handed to ImGui.
  bool empty() const { return head_ == events_.size(); }
  std::size_t size() const { return events_.size() - head_; }

  // Right before ImGui::NewFrame(): applies the events of one frame and sets the mouse and keys in
  // `io` as they stand after them.
  void feed(ImGuiIO& io);

 private:
  enum class Kind { Move, Leave, Button, Wheel, Key, Char, Focus };
  struct Event {
    Kind kind;
    float x = 0, y = 0;  // Move: position; Wheel: offsets
    int code = 0;        // Button, Key: which; Char: the codepoint
    bool down = false;   // Button, Key: pressed; Focus: gained
    ImGuiKeyModFlags mods = ImGuiKeyModFlags_None;
  };
  void push(const Event& e);

  // Kept and reused: events are appended while the loop waits and taken from head_ on.
  std::vector<Event> events_;
  std::size_t head_ = 0;
  unsigned heldAtTail_ = 0;  // buttons held once every queued event is applied

  // What ImGui is given every frame.
  ImVec2 pos_{-FLT_MAX, -FLT_MAX};
  bool buttons_[5] = {};
  std::bitset<512> keys_;
  ImGuiKeyModFlags mods_ = ImGuiKeyModFlags_None;
};

}  // namespace vc
