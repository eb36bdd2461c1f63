#pragma once
// What the companion pages share: a spinner, filled and outlined buttons, the pager row, link
// opening and pictures loaded from the network.
#include <imgui.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/texture.h"
#include "ui/widgets.h"

namespace vc {

class Ui;
class PageRequests;
struct HttpResponse;

// How often a spinner's arc moves on.
inline constexpr double kSpinnerStepsPerSecond = 20.0;
// A turning arc centred in a box of `size` (window pixels) at the cursor; asks for the frame of its
// next step.
void spinner(Ui& ui, ImVec2 size);
// The failure box of a list: the message and a Retry button; true when Retry was pressed.
bool failedBox(WidgetId id, std::string_view message, ImVec2 size, bool retry = true);

// A short note at the cursor, centred in `width` (window pixels) and wrapped when it needs more; the
// cursor moves below it. Says what a page cannot do for want of a setting.
void centredNote(std::string_view text, float width, float size, std::uint32_t argb);

// The size at which `text` (current weight) is at most `room` window pixels wide: `size` when it
// fits, else smaller, down to `floor`.
float fittedTextSize(std::string_view text, float size, float room, float floor = 10.0f);

// A button filled with `background`, white icon (optional, `iconSize` logical pixels) and label
// (button text, 14); `size` in window pixels.
bool filledButton(WidgetId id, std::string_view label, std::optional<Icon> icon, std::uint32_t background,
                  ImVec2 size, bool enabled = true, float iconSize = 20);
// The place of a filled or outlined button that is out of view and not drawn: the button as the
// keyboard reaches it (its focus, Enter), drawing nothing. True when pressed.
bool buttonPlace(WidgetId id, std::string_view label, ImVec2 size);
// An outlined button with a label of the given text size.
bool outlinedButton(WidgetId id, std::string_view label, ImVec2 size, float textSize, std::uint32_t color,
                    bool enabled = true);

// The pager row: previous, "page/count", next, in three equal thirds of `width` (logical pixels),
// centred in the available width. Previous is enabled above page 1, next on every page but the
// page count (PageUp/PageDown do the same while no text field has focus). Returns the page to show.
std::optional<int> pager(WidgetId id, int page, int pageCount, float width, std::uint32_t color,
                         bool keyboard = true);

// What follows "Failed to load" on a list that failed: the status, or why no reply came in plain
// words ("(no answer within 30 s)"); empty for a reply that came but could not be read.
std::string failedLoadReason(const HttpResponse& r);

// Pictures from the network, for one page: each address is asked once, decoded off the header
// first (no side above 4096 pixels) and uploaded; everything is freed with the page.
class NetworkImages {
 public:
  NetworkImages(PageRequests& requests, Textures& textures) : requests_(requests), textures_(textures) {}
  ~NetworkImages();
  NetworkImages(const NetworkImages&) = delete;
  NetworkImages& operator=(const NetworkImages&) = delete;

  enum class Status { Loading, Ready, Failed };
  // Starts the download on first use; the address must be http(s) or the picture fails at once.
  Status status(const std::string& url);
  const Texture* texture(const std::string& url);
  // Draws the picture at the cursor, `width` wide and as high as its aspect asks (`fallbackHeight`
  // while it loads or when it failed: a spinner, then a neutral box).
  void draw(Ui& ui, const std::string& url, float width, float fallbackHeight);
  // How high draw() makes it at `width`.
  float height(const std::string& url, float width, float fallbackHeight);

 private:
  struct Entry {
    Status status = Status::Loading;
    Texture texture;
  };
  Entry& entry(const std::string& url);
  PageRequests& requests_;
  Textures& textures_;
  std::map<std::string, Entry> entries_;
};

}  // namespace vc
