/*
 * Draws each button icon from lines, rectangles, circles, arcs and curves on an ImGui draw list,
 * all in one colour. Every shape is laid out in coordinates from -1 to 1 around the centre and
 * scaled by half the box, so one set of numbers serves any size. Pairs such as List and Menu,
 * Badge and AccountBox, and Web and Language share a face.
 */
#include <cmath>

#include "ui/widgets.h"

namespace vc {

// Each icon is drawn in a box of `size` around `centre` with a few strokes: enough to tell the
// buttons apart at a glance.
void drawIcon(ImDrawList* dl, Icon icon, ImVec2 c, float size, std::uint32_t argb) {
  const ImU32 col = toImColor(argb);
  // For size 24, s is 12, so the point x = 0.5 lands 6 pixels right of the centre.
  const float s = size * 0.5f;
  // Stroke width grows with size but stays at least 1.5: size 24 gives 2, size 12 gives 1.5.
  const float t = std::max(1.5f, size / 12.0f);
  // Y grows downward as in ImGui, so negative y lies above the centre.
  auto P = [&](float x, float y) { return ImVec2(c.x + x * s, c.y + y * s); };
  auto line = [&](float x0, float y0, float x1, float y1) { dl->AddLine(P(x0, y0), P(x1, y1), col, t); };
  auto arrowUp = [&] {
    line(0, 0.6f, 0, -0.7f);
    line(-0.45f, -0.25f, 0, -0.7f);
    line(0.45f, -0.25f, 0, -0.7f);
  };
  // A value with no case below draws nothing.
  switch (icon) {
    case Icon::Upload:
      arrowUp();
      line(-0.7f, 0.8f, 0.7f, 0.8f);
      break;
    case Icon::Download:
      line(0, -0.7f, 0, 0.5f);
      line(-0.45f, 0.05f, 0, 0.5f);
      line(0.45f, 0.05f, 0, 0.5f);
      line(-0.7f, 0.8f, 0.7f, 0.8f);
      break;
    case Icon::Share:
      dl->AddCircleFilled(P(0.55f, -0.6f), s * 0.22f, col);
      dl->AddCircleFilled(P(-0.55f, 0), s * 0.22f, col);
      dl->AddCircleFilled(P(0.55f, 0.6f), s * 0.22f, col);
      line(-0.55f, 0, 0.55f, -0.6f);
      line(-0.55f, 0, 0.55f, 0.6f);
      break;
    case Icon::List:
    case Icon::Menu:
      for (float y : {-0.55f, 0.0f, 0.55f}) line(-0.75f, y, 0.75f, y);
      break;
    case Icon::Paste:
      dl->AddRect(P(-0.6f, -0.65f), P(0.6f, 0.85f), col, 2.0f, 0, t);
      dl->AddRectFilled(P(-0.3f, -0.85f), P(0.3f, -0.5f), col, 1.0f);
      break;
    case Icon::Save:
      dl->AddRect(P(-0.75f, -0.75f), P(0.75f, 0.75f), col, 2.0f, 0, t);
      dl->AddRectFilled(P(-0.4f, -0.75f), P(0.4f, -0.25f), col);
      dl->AddCircleFilled(P(0, 0.3f), s * 0.2f, col);
      break;
    case Icon::Badge:
    case Icon::AccountBox:
      dl->AddRect(P(-0.75f, -0.75f), P(0.75f, 0.75f), col, 3.0f, 0, t);
      dl->AddCircleFilled(P(0, -0.15f), s * 0.25f, col);
      line(-0.4f, 0.5f, 0.4f, 0.5f);
      break;
    case Icon::Restart:
      // A 16-segment arc from -2.4 to 2.0 radians, about 250 degrees, which leaves its gap at the
      // upper left.
      dl->PathArcTo(c, s * 0.65f, -2.4f, 2.0f, 16);
      // Flags 0 leaves the path open, so the gap stays.
      dl->PathStroke(col, 0, t);
      // The barb starts on the arc's first point, 0.65 times (cos -2.4, sin -2.4), which is about
      // (-0.49, -0.43).
      line(-0.49f, -0.43f, -0.1f, -0.5f);
      break;
    case Icon::Insights:
      line(-0.8f, 0.5f, -0.3f, -0.1f);
      line(-0.3f, -0.1f, 0.2f, 0.3f);
      line(0.2f, 0.3f, 0.8f, -0.5f);
      break;
    case Icon::MagicWand:
      line(-0.7f, 0.7f, 0.4f, -0.4f);
      line(0.6f, -0.8f, 0.6f, -0.4f);
      line(0.4f, -0.6f, 0.8f, -0.6f);
      break;
    case Icon::PieChart:
      dl->AddCircle(c, s * 0.75f, col, 20, t);
      line(0, 0, 0, -0.75f);
      line(0, 0, 0.75f, 0);
      break;
    case Icon::EditAttributes:
      // The rounding of 0.45 s is half the 0.9 s height, so both ends are round: a switch with its
      // knob on the left.
      dl->AddRect(P(-0.8f, -0.45f), P(0.8f, 0.45f), col, s * 0.45f, 0, t);
      dl->AddCircleFilled(P(-0.35f, 0), s * 0.18f, col);
      break;
    case Icon::BarChart:
      dl->AddRectFilled(P(-0.7f, -0.2f), P(-0.35f, 0.75f), col);
      dl->AddRectFilled(P(-0.17f, -0.7f), P(0.17f, 0.75f), col);
      dl->AddRectFilled(P(0.35f, 0.1f), P(0.7f, 0.75f), col);
      break;
    case Icon::Notifications:
      dl->AddRectFilled(P(-0.5f, -0.45f), P(0.5f, 0.5f), col, s * 0.3f);
      line(-0.75f, 0.5f, 0.75f, 0.5f);
      dl->AddCircleFilled(P(0, 0.75f), s * 0.15f, col);
      break;
    case Icon::Web:
    case Icon::Language:
      dl->AddCircle(c, s * 0.8f, col, 20, t);
      // Two mirrored curves from pole to pole make the meridian, and with the equator they read as
      // a globe.
      dl->AddBezierCubic(P(0, -0.8f), P(-0.5f, -0.5f), P(-0.5f, 0.5f), P(0, 0.8f), col, t);
      dl->AddBezierCubic(P(0, -0.8f), P(0.5f, -0.5f), P(0.5f, 0.5f), P(0, 0.8f), col, t);
      line(-0.8f, 0, 0.8f, 0);
      break;
    case Icon::Movie:
      dl->AddRect(P(-0.8f, -0.55f), P(0.8f, 0.6f), col, 2.0f, 0, t);
      dl->AddTriangleFilled(P(-0.2f, -0.3f), P(-0.2f, 0.35f), P(0.35f, 0.02f), col);
      break;
    case Icon::Trophy:
      dl->AddRectFilled(P(-0.45f, -0.75f), P(0.45f, 0.05f), col, s * 0.3f);
      line(0, 0.05f, 0, 0.55f);
      line(-0.4f, 0.7f, 0.4f, 0.7f);
      break;
    case Icon::Toolbox:
      dl->AddRect(P(-0.8f, -0.3f), P(0.8f, 0.7f), col, 2.0f, 0, t);
      dl->AddRect(P(-0.3f, -0.65f), P(0.3f, -0.3f), col, 2.0f, 0, t);
      break;
    case Icon::Coffee:
      dl->AddRect(P(-0.6f, -0.35f), P(0.35f, 0.7f), col, 3.0f, 0, t);
      dl->AddCircle(P(0.5f, 0.1f), s * 0.2f, col, 10, t);
      break;
    case Icon::Phone:
      dl->AddRect(P(-0.45f, -0.8f), P(0.45f, 0.8f), col, 3.0f, 0, t);
      break;
    case Icon::Tiles:
      // Four squares 0.6 wide, starting at -0.7 and 0.1 on each axis and 0.2 apart, make a two by
      // two grid.
      for (float x : {-0.7f, 0.1f})
        for (float y : {-0.7f, 0.1f}) dl->AddRectFilled(P(x, y), P(x + 0.6f, y + 0.6f), col);
      break;
    case Icon::Plus:
      line(-0.7f, 0, 0.7f, 0);
      line(0, -0.7f, 0, 0.7f);
      break;
    case Icon::Close:
      line(-0.6f, -0.6f, 0.6f, 0.6f);
      line(-0.6f, 0.6f, 0.6f, -0.6f);
      break;
    case Icon::Link:
      // Two chain links side by side, joined by a bar.
      dl->AddRect(P(-0.95f, -0.4f), P(0.05f, 0.4f), col, s * 0.4f, 0, t);
      // The links overlap by 0.1 at the centre, and a rounding of 0.4 s on a 0.8 s height makes
      // their ends half circles.
      dl->AddRect(P(-0.05f, -0.4f), P(0.95f, 0.4f), col, s * 0.4f, 0, t);
      line(-0.4f, 0, 0.4f, 0);
      break;
    case Icon::Copy:
      // A sheet in front of another.
      dl->AddRect(P(-0.75f, -0.85f), P(0.35f, 0.45f), col, 2.0f, 0, t);
      // Filled and drawn after the outline, so the front sheet covers the back one where they
      // overlap.
      dl->AddRectFilled(P(-0.35f, -0.45f), P(0.75f, 0.85f), col, 2.0f);
      break;
    case Icon::Delete:
      // A bin: its lid with a handle, and the body with two ribs.
      line(-0.8f, -0.55f, 0.8f, -0.55f);
      dl->AddRectFilled(P(-0.25f, -0.85f), P(0.25f, -0.55f), col);
      dl->AddRect(P(-0.6f, -0.4f), P(0.6f, 0.9f), col, 2.0f, 0, t);
      line(-0.2f, -0.15f, -0.2f, 0.65f);
      line(0.2f, -0.15f, 0.2f, 0.65f);
      break;
    case Icon::Help:
      // A question mark in a circle: the hook, its stem and the dot.
      dl->AddCircle(c, s * 0.85f, col, 24, t);
      dl->AddBezierCubic(P(-0.3f, -0.2f), P(-0.3f, -0.6f), P(0.32f, -0.62f), P(0.3f, -0.22f), col, t);
      dl->AddBezierCubic(P(0.3f, -0.22f), P(0.28f, 0.02f), P(0, 0.02f), P(0, 0.22f), col, t);
      // The dot's radius follows the stroke width, not the size, so it matches the weight of the
      // hook.
      dl->AddCircleFilled(P(0, 0.45f), t * 0.75f, col);
      break;
  }
}

}  // namespace vc
