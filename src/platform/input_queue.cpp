#include "platform/input_queue.h"

#include <cstring>

namespace vc {

namespace {
constexpr int kButtons = 5;
constexpr int kKeys = 512;
static_assert(sizeof(ImGuiIO::KeysDown) / sizeof(bool) == kKeys);
static_assert(sizeof(ImGuiIO::MouseDown) / sizeof(bool) == kButtons);
}  // namespace

InputQueue::InputQueue() {
  // Room for a burst of input between two frames, so a frame takes no allocation.
  events_.reserve(256);
}

void InputQueue::push(const Event& e) {
  events_.push_back(e);
}

void InputQueue::mouseMove(float x, float y) {
  push({Kind::Move, x, y});
}

void InputQueue::mouseLeave() {
  // A drag that leaves the window still reports where the pointer goes.
  if (heldAtTail_ != 0) return;
  push({Kind::Leave});
}

void InputQueue::mouseButton(int button, bool down) {
  if (button < 0 || button >= kButtons) return;
  if (down) {
    heldAtTail_ |= 1u << button;
  } else {
    heldAtTail_ &= ~(1u << button);
  }
  push({Kind::Button, 0, 0, button, down});
}

void InputQueue::wheel(float x, float y) {
  push({Kind::Wheel, x, y});
}

void InputQueue::key(int key, bool down, ImGuiKeyModFlags mods) {
  if (key < 0 || key >= kKeys) return;
  push({Kind::Key, 0, 0, key, down, mods});
}

void InputQueue::character(unsigned int codepoint) {
  push({Kind::Char, 0, 0, static_cast<int>(codepoint)});
}

void InputQueue::focus(bool focused) {
  push({Kind::Focus, 0, 0, 0, focused});
}

void InputQueue::feed(ImGuiIO& io) {
  // What this frame has changed so far; an event that would change one of them again waits for the
  // next frame.
  bool moved = false, wheeled = false, typed = false;
  unsigned buttonsChanged = 0;
  std::bitset<kKeys> keysChanged;
  for (; head_ < events_.size(); ++head_) {
    const Event& e = events_[head_];
    bool next = false;
    switch (e.kind) {
      case Kind::Move:
      case Kind::Leave: {
        const ImVec2 to = e.kind == Kind::Move ? ImVec2(e.x, e.y) : ImVec2(-FLT_MAX, -FLT_MAX);
        if (to.x == pos_.x && to.y == pos_.y) break;  // nothing changes
        // A press counts where the pointer was when it came; a move after it is the next frame's.
        if (buttonsChanged != 0 || wheeled || keysChanged.any() || typed) {
          next = true;
          break;
        }
        pos_ = to;
        moved = true;
        break;
      }
      case Kind::Button: {
        const unsigned bit = 1u << e.code;
        if (buttons_[e.code] == e.down) break;  // nothing changes
        // A click that comes with a move (a touch screen, a pen, a remote desktop) is the next
        // frame's: ImGui first sees the pointer over the item, since an item that allows overlap
        // (a tab) counts as hovered only when nothing else was hovered the frame before.
        if ((buttonsChanged & bit) != 0 || wheeled || moved) {
          next = true;
          break;
        }
        buttons_[e.code] = e.down;
        buttonsChanged |= bit;
        break;
      }
      case Kind::Wheel:
        if (moved || buttonsChanged != 0) {
          next = true;
          break;
        }
        io.MouseWheelH += e.x;
        io.MouseWheel += e.y;
        wheeled = true;
        break;
      case Kind::Key:
        // A chord sent all at once (Alt down, Left down, Alt up) keeps its modifiers: once a key or
        // a button went down or up in this frame, a change of the modifiers is the next frame's.
        if (e.mods != mods_ && (keysChanged.any() || buttonsChanged != 0)) {
          next = true;
          break;
        }
        if (keys_[e.code] == e.down) {
          mods_ = e.mods;
          break;
        }
        if (keysChanged[e.code] || typed || buttonsChanged != 0) {
          next = true;
          break;
        }
        keys_[e.code] = e.down;
        keysChanged[e.code] = true;
        mods_ = e.mods;
        break;
      case Kind::Char:
        // Typed text goes with the key that typed it; not with a click or a move.
        if (buttonsChanged != 0 || moved || wheeled) {
          next = true;
          break;
        }
        io.AddInputCharacter(static_cast<unsigned int>(e.code));
        typed = true;
        break;
      case Kind::Focus:
        io.AddFocusEvent(e.down);
        break;
    }
    if (next) break;
  }
  if (head_ == events_.size()) {
    events_.clear();
    head_ = 0;
  } else if (head_ >= 64 && head_ * 2 >= events_.size()) {
    // Input that never pauses: drop what was applied rather than grow.
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
  io.MousePos = pos_;
  std::memcpy(io.MouseDown, buttons_, sizeof buttons_);
  for (int k = 0; k < kKeys; ++k) io.KeysDown[k] = keys_[k];
  io.KeyCtrl = (mods_ & ImGuiKeyModFlags_Ctrl) != 0;
  io.KeyShift = (mods_ & ImGuiKeyModFlags_Shift) != 0;
  io.KeyAlt = (mods_ & ImGuiKeyModFlags_Alt) != 0;
  io.KeySuper = (mods_ & ImGuiKeyModFlags_Super) != 0;
}

}  // namespace vc
