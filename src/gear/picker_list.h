#pragma once
// The body the weapon picker and the two set pickers share: a title above a scrolling column of
// rows, each a picture card and a name, pressed anywhere to pick it (a click, Space or Enter); and
// the sizes every gear dialog takes, so each fits the window.
#include <imgui.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace vc {

struct PickerItem {
  std::string_view label;  // translation key
  std::string_view key;    // keys the row's widget, so two rows never share an ID
};

// A row's layout at full size, in logical pixels; a row is scaled down, never up, to fit the dialog.
struct PickerRowLayout {
  float width;
  float height;
  float picture;  // the card's side
  float
      labelWidth;  // 0: the label follows the picture after `gap`; else a box spread evenly with the picture
  float gap;
};

// Draws a picture into its card's rectangle.
using PictureFace = std::function<void(ImDrawList*, ImVec2 min, ImVec2 max, std::string_view key)>;

// A gear dialog's width (logical pixels) for content `contentWidth` wide: the content and the
// dialog's padding, no wider than the window leaves room for.
float gearDialogWidth(float contentWidth);
// The height (window pixels) of a dialog's scrolling part holding `content`: all of it when the
// window has room, else what the window leaves, never less than `least`.
float gearScrollHeight(float content, float least);

// Draws the (translated) title and the rows; the index of the row picked this frame.
std::optional<std::size_t> pickerList(std::string_view title, std::span<const PickerItem> items,
                                      const PickerRowLayout& layout, const PictureFace& face);

}  // namespace vc
