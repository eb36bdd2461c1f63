// Input reaches ImGui one change per frame: what arrives between two frames (a touchpad tap, a quick
// double click, a key pressed and released) is spread over as many frames as it has changes, in
// order, each press where the pointer was when it came and a frame after the move that brought it.
#include "platform/input_queue.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace vc;

namespace {

// What one frame hands ImGui.
struct Seen {
  Seen(ImVec2 pos = {-FLT_MAX, -FLT_MAX}, bool left = false, bool back = false, bool escape = false,
       bool leftArrow = false, bool alt = false, float wheel = 0, std::string text = {})
      : pos(pos),
        left(left),
        back(back),
        escape(escape),
        leftArrow(leftArrow),
        alt(alt),
        wheel(wheel),
        text(std::move(text)) {}
  ImVec2 pos;
  bool left;
  bool back;
  bool escape;
  bool leftArrow;
  bool alt;
  float wheel;
  std::string text;
  bool operator==(const Seen& o) const {
    return pos.x == o.pos.x && pos.y == o.pos.y && left == o.left && back == o.back && escape == o.escape &&
           leftArrow == o.leftArrow && alt == o.alt && wheel == o.wheel && text == o.text;
  }
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  os << "{pos " << s.pos.x << "," << s.pos.y << (s.left ? " left" : "") << (s.back ? " back" : "")
     << (s.escape ? " Escape" : "") << (s.leftArrow ? " LeftArrow" : "") << (s.alt ? " Alt" : "");
  if (s.wheel != 0) os << " wheel " << s.wheel;
  if (!s.text.empty()) os << " text '" << s.text << "'";
  return os << "}";
}

class InputQueueTest : public ::testing::Test {
 protected:
  InputQueueTest() : previous_(ImGui::GetCurrentContext()), context_(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context_);
  }
  ~InputQueueTest() override {
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
  }

  // Feeds frames until the queue is empty (and one more, to see the state settle).
  std::vector<Seen> frames(InputQueue& q) {
    std::vector<Seen> out;
    for (int i = 0; i < 20 && (!q.empty() || out.empty()); ++i) {
      ImGuiIO& io = ImGui::GetIO();
      io.MouseWheel = 0;
      io.InputQueueCharacters.resize(0);
      q.feed(io);
      Seen s;
      s.pos = io.MousePos;
      s.left = io.MouseDown[0];
      s.back = io.MouseDown[3];
      s.escape = io.KeysDown[ImGuiKey_Escape];
      s.leftArrow = io.KeysDown[ImGuiKey_LeftArrow];
      s.alt = io.KeyAlt;
      s.wheel = io.MouseWheel;
      for (ImWchar c : io.InputQueueCharacters) s.text += static_cast<char>(c);
      out.push_back(s);
    }
    return out;
  }

  ImGuiContext* previous_;
  ImGuiContext* context_;
};

TEST_F(InputQueueTest, EachChangeIsAFrameOfItsOwnInTheOrderItCame) {
  const ImVec2 at{100, 50}, there{300, 200};
  const ImVec2 kNowhere{-FLT_MAX, -FLT_MAX};
  struct Case {
    const char* name;
    std::function<void(InputQueue&)> events;
    std::vector<Seen> frames;
  };
  const std::vector<Case> cases = {
      {"a tap with its move in one poll: the pointer gets there a frame before the press",
       [&](InputQueue& q) {
         q.mouseMove(at.x, at.y);
         q.mouseButton(0, true);
         q.mouseButton(0, false);
       },
       {{at}, {at, true}, {at, false}}},
      {"a double click",
       [&](InputQueue& q) {
         q.mouseMove(at.x, at.y);
         for (int i = 0; i < 2; ++i) {
           q.mouseButton(0, true);
           q.mouseButton(0, false);
         }
       },
       {{at}, {at, true}, {at, false}, {at, true}, {at, false}}},
      {"a click again where the pointer already is: the move changes nothing and costs no frame",
       [&](InputQueue& q) {
         q.mouseMove(at.x, at.y);
         q.mouseButton(0, true);
         q.mouseButton(0, false);
         q.mouseMove(at.x, at.y);
         q.mouseButton(0, true);
         q.mouseButton(0, false);
       },
       {{at}, {at, true}, {at, false}, {at, true}, {at, false}}},
      {"a press counts where it came, the move after it is the next frame's, the release the one after",
       [&](InputQueue& q) {
         q.mouseMove(at.x, at.y);
         q.mouseButton(0, true);
         q.mouseMove(there.x, there.y);
         q.mouseButton(0, false);
       },
       {{at}, {at, true}, {there, true}, {there, false}}},
      {"moves in a row are one frame",
       [&](InputQueue& q) {
         for (int i = 0; i <= 10; ++i) q.mouseMove(at.x + i * 20, at.y + i * 15);
       },
       {{there}}},
      {"the mouse's back button",
       [&](InputQueue& q) {
         q.mouseMove(at.x, at.y);
         q.mouseButton(3, true);
         q.mouseButton(3, false);
       },
       {{at}, {at, false, true}, {at}}},
      {"Escape pressed and released",
       [&](InputQueue& q) {
         q.key(ImGuiKey_Escape, true, ImGuiKeyModFlags_None);
         q.key(ImGuiKey_Escape, false, ImGuiKeyModFlags_None);
       },
       {{kNowhere, false, false, true}, {kNowhere}}},
      {"Alt+Left: the arrow goes down with Alt held",
       [&](InputQueue& q) {
         q.key(400, true, ImGuiKeyModFlags_Alt);  // a GLFW code above the named keys
         q.key(ImGuiKey_LeftArrow, true, ImGuiKeyModFlags_Alt);
         q.key(ImGuiKey_LeftArrow, false, ImGuiKeyModFlags_Alt);
         q.key(400, false, ImGuiKeyModFlags_None);
       },
       // Alt's release waits for the frame after the arrow's.
       {{kNowhere, false, false, false, true, true},
        {kNowhere, false, false, false, false, true},
        {kNowhere}}},
      {"typing: each character with its own key",
       [&](InputQueue& q) {
         for (char c : std::string("ab")) {
           q.key(300 + c, true, ImGuiKeyModFlags_None);
           q.character(static_cast<unsigned char>(c));
           q.key(300 + c, false, ImGuiKeyModFlags_None);
         }
       },
       {{kNowhere, false, false, false, false, false, 0, "a"},
        {kNowhere, false, false, false, false, false, 0, "b"},
        {kNowhere}}},
      {"a wheel turn after a move is the next frame's",
       [&](InputQueue& q) {
         q.mouseMove(at.x, at.y);
         q.wheel(0, -1);
         q.wheel(0, -1);
       },
       {{at}, {at, false, false, false, false, false, -2}}},
      {"leaving the window drops the pointer, but not during a drag",
       [&](InputQueue& q) {
         q.mouseMove(at.x, at.y);
         q.mouseButton(0, true);
         q.mouseLeave();
         q.mouseMove(there.x, there.y);
         q.mouseButton(0, false);
         q.mouseLeave();
       },
       {{at}, {at, true}, {there, true}, {there, false}, {kNowhere}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputQueue q;
    c.events(q);
    EXPECT_EQ(frames(q), c.frames);
  }
}

// A chord sent all at once, as remote desktops and macro tools send it: modifier down, key down,
// modifier up, key up. Whether the modifier came a frame before or with the rest, some frame shows
// the key down with its modifier held.
TEST_F(InputQueueTest, AChordKeepsItsModifierWhenTheModifierIsReleasedFirst) {
  struct Chord {
    const char* name;
    int modifier;  // the modifier key's index (a GLFW code above the named keys)
    ImGuiKeyModFlags flag;
    int key;
  };
  const Chord chords[] = {
      {"Alt+Left", 342, ImGuiKeyModFlags_Alt, ImGuiKey_LeftArrow},
      {"Ctrl+A", 341, ImGuiKeyModFlags_Ctrl, ImGuiKey_A},
      {"Ctrl+V", 341, ImGuiKeyModFlags_Ctrl, ImGuiKey_V},
  };
  const auto held = [](const ImGuiIO& io, ImGuiKeyModFlags flag) {
    return flag == ImGuiKeyModFlags_Alt ? io.KeyAlt : io.KeyCtrl;
  };
  for (const Chord& c : chords) {
    for (const bool modifierFirst : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (modifierFirst ? ", the modifier a frame before" : ", all at once"));
      InputQueue q;
      ImGuiIO& io = ImGui::GetIO();
      q.key(c.modifier, true, c.flag);
      if (modifierFirst) q.feed(io);
      q.key(c.key, true, c.flag);
      q.key(c.modifier, false, ImGuiKeyModFlags_None);
      q.key(c.key, false, ImGuiKeyModFlags_None);
      int chordFrames = 0, keyAloneFrames = 0;
      for (int i = 0; i < 10 && !q.empty(); ++i) {
        q.feed(io);
        if (io.KeysDown[c.key]) ++(held(io, c.flag) ? chordFrames : keyAloneFrames);
      }
      EXPECT_TRUE(q.empty());
      EXPECT_EQ(chordFrames, 1) << "the key went down with its modifier held";
      EXPECT_EQ(keyAloneFrames, 0) << "no frame sees the key without it";
      EXPECT_FALSE(io.KeysDown[c.key] || io.KeysDown[c.modifier] || held(io, c.flag)) << "all released";
    }
  }
}

TEST_F(InputQueueTest, TheStateStaysBetweenFramesWithNoInput) {
  InputQueue q;
  q.mouseMove(10, 20);
  q.mouseButton(0, true);
  q.key(ImGuiKey_Escape, true, ImGuiKeyModFlags_None);
  ImGuiIO& io = ImGui::GetIO();
  for (int i = 0; i < 3; ++i) q.feed(io);  // the move, the press, the key
  ASSERT_TRUE(q.empty());
  // What a backend or ImGui itself did to the inputs in between is put right.
  io.MousePos = {0, 0};
  io.MouseDown[0] = false;
  io.KeysDown[ImGuiKey_Escape] = false;
  q.feed(io);
  EXPECT_EQ(io.MousePos.x, 10);
  EXPECT_EQ(io.MousePos.y, 20);
  EXPECT_TRUE(io.MouseDown[0]);
  EXPECT_TRUE(io.KeysDown[ImGuiKey_Escape]);
}

}  // namespace
