#pragma once
// Companion pages: full-window pages pushed over the main page and popped back by their back
// control, Escape, Alt+Left or the mouse's back button. A page owns its requests; popping it cancels
// the ones still running, so no reply ever reaches a page that is gone.
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http.h"

namespace vc {

class AppIconChannel;
class AppWidgetChannel;
class CredentialStore;
class Ui;
struct Services;

// The requests of one page. Its destructor cancels every request still running.
class PageRequests {
 public:
  explicit PageRequests(HttpClient& http) : http_(http) {}
  ~PageRequests() { cancelAll(); }
  PageRequests(const PageRequests&) = delete;
  PageRequests& operator=(const PageRequests&) = delete;

  RequestId get(std::string url, HttpCallback done);
  void cancelAll();
  std::size_t running() const { return live_.size(); }

 private:
  HttpClient& http_;
  std::set<RequestId> live_;
};

// What the pages draw with besides the Ui: the outside facilities and the main page's pictures
// (weapon, artifact set, character art), which the application hands over.
struct PagesEnv {
  using DrawPicture = std::function<void(ImDrawList*, ImVec2 min, ImVec2 max, std::string_view key)>;
  // The character art fills [min, max], drawn on the opaque `background`, and names the character
  // inside [faceMin, faceMax], the part of it the card leaves in view.
  using DrawSplash = std::function<void(ImDrawList*, ImVec2 min, ImVec2 max, ImVec2 faceMin, ImVec2 faceMax,
                                        std::uint32_t background, std::string_view key)>;
  Services* services = nullptr;
  CredentialStore* credentials = nullptr;  // the widget's cookie
  AppWidgetChannel* widget = nullptr;
  AppIconChannel* appIcon = nullptr;  // the launcher icon's channel
  DrawPicture drawWeapon;
  DrawPicture drawSet;
  DrawSplash drawSplash;
  // Whether a key has a picture in the main page's weapon and artifact-set tables.
  std::function<bool(std::string_view)> hasWeaponImage;
  std::function<bool(std::string_view)> hasSetImage;
};

class PageRoute {
 public:
  virtual ~PageRoute() = default;
  // The title bar's text (translated, so it lives as long as the localization); empty: the page has no
  // title bar and draws its own close.
  virtual std::string_view title() const = 0;
  // The page below the title bar, inside a window that fills the rest of the display.
  virtual void draw(Ui& ui) = 0;
  // The right end of the title bar (a "Save" action); `barHeight` is the bar's height in pixels.
  virtual void drawTitleActions(Ui&, float /*barHeight*/) {}
  // The foot of the title bar, under the title (a tab bar): drawn at `min`, `width` wide, in the
  // bar's colour `barColor`; returns its height in pixels (0: the bar has none).
  virtual float drawTitleBarFoot(Ui&, ImVec2 /*min*/, float /*width*/, std::uint32_t /*barColor*/) {
    return 0;
  }
  // The colour of the title bar (its text is white).
  virtual std::uint32_t titleBarColor(const Ui& ui) const;
  // Runs when the page leaves the stack (popped, or cleared by a link), right before it is gone.
  virtual void closed() {}

  // Leaves the page at the end of the next frame (or of this one, when it draws).
  void pop() {
    popRequested_ = true;
    if (changed_) changed_();
  }
  bool popRequested() const { return popRequested_; }

 private:
  friend class PageRoutes;
  bool popRequested_ = false;
  std::function<void()> changed_;  // the routes' onChange
};

// The pages' title bar colour in a theme: its primary colour, darkened where white text on it would
// not read (kTitleBarContrast).
inline constexpr double kTitleBarContrast = 4.5;
std::uint32_t titleBarColorFor(int themeId);

class PageRoutes {
 public:
  // Called whenever a page is pushed, asks to leave or is popped, also from a reply or a timer:
  // the application draws the change.
  void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

  // The control that has the keyboard's focus now takes it back when the page is gone (see draw).
  template <class P, class... Args>
  P& push(Args&&... args) {
    auto page = std::make_unique<P>(std::forward<Args>(args)...);
    P& pushed = *page;
    pushed.changed_ = changed_;
    const ImGuiID below = focusBelow();
    pages_.push_back({std::move(page), ++serial_, below});
    if (changed_) changed_();
    return pushed;
  }
  void pop();
  // Back to the main page.
  void clear();
  bool empty() const { return pages_.empty(); }
  std::size_t size() const { return pages_.size(); }
  PageRoute* top() const { return pages_.empty() ? nullptr : pages_.back().page.get(); }
  // The ImGui window that shows the top page.
  std::string windowName() const;

  // Draws the top page over the whole display and handles its back keys; false when there is none
  // (the main page is drawn instead). Pages popped in this frame are gone when it returns. Once a page
  // is gone, the control that had the focus when it came takes it back, scrolled into view, or where
  // that control is gone, the screen's home control (the main page's menu button).
  bool draw(Ui& ui);

  static constexpr float kTitleBarHeight = 56.0f;
  static constexpr float kTitleText = 20.0f;

 private:
  // The control the focus is on now, or, for a page pushed right after others left (a link), the one
  // it was on before they came.
  ImGuiID focusBelow();
  struct Entry {
    std::unique_ptr<PageRoute> page;
    unsigned serial;
    ImGuiID below;  // the focused control of the screen under the page when it came
  };
  std::vector<Entry> pages_;
  unsigned serial_ = 0;
  std::function<void()> changed_;
  bool popupWasOpen_ = false;  // at the end of the last frame
  std::optional<ImGuiID> returnTo_;  // the control to give the focus back to, once a page has left
};

}  // namespace vc
