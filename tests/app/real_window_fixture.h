#pragma once
// The application, wired as the program wires it, running its own frame loop in a real GLFW window on
// a private X display, while another thread sends mouse and keyboard events through XTest and reads
// back what the window shows. Shared by the test files that drive the real window.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/app_shell.h"
#include "app/build_wiring.h"
#include "app/card_wiring.h"
#include "app/gear_hooks.h"
#include "app/item_hooks.h"
#include "app/loop_tasks.h"
#include "app/pages_wiring.h"
#include "mainpage/main_page.h"
#include "pages/route.h"
#include "pages/website_page.h"
#include "pages/widget_page.h"
#include "platform/clipboard.h"
#include "platform/credential_store.h"
#include "platform/localization.h"
#include "support/fake_services.h"
#include "support/shared_fonts_ui.h"
#include "support/test_window.h"
#include "ui/themes.h"
#include "ui/widgets.h"
#include "x_test_input.h"


namespace vc::realwin {

using namespace std::chrono_literals;

// What one presented frame showed: the windows ImGui drew (not hidden) and the items in them.
struct Presented {
  struct Shown {
    std::string name;
    ImRect rect;
    ImRect clip;  // what of it is not scrolled out of view
    float scrollY = 0;
    float scrollX = 0;
  };
  std::vector<Shown> windows;
  std::vector<Shown> children;  // the child windows
  std::vector<UiItem> items;
  std::vector<UiText> texts;
  ImVec2 display;  // the window's size as ImGui had it
  ImVec4 popupBg, dimBg;
  float dimRatio = 0;
  std::optional<std::uint32_t> bar;  // the background of the snack bar shown
  ImGuiID focus = 0;                 // the control the keyboard's focus is on
  bool ring = false;                 // and whether its ring shows
  std::optional<int> websiteTab;     // the tab the toolbox page shows, while it is the top page
  std::optional<int> widgetServer;   // the server the widget set-up page has chosen, while it is the top page
};

// The real window, watched: the loop runs it on the test's main thread, the input thread waits on
// it until the loop has gone quiet and reads what the last presented frame showed.
class WatchedWindow final : public Window {
 public:
  WatchedWindow(std::unique_ptr<Window> inner, ImGuiContext* context)
      : inner_(std::move(inner)), recorder_(context) {}

  bool shouldClose() const override { return stop_ || inner_->shouldClose(); }
  bool waitEvents(double timeoutSeconds) override {
    {
      std::lock_guard lock(mutex_);
      quiet_ = timeoutSeconds < 0 || timeoutSeconds >= kQuietSeconds;
    }
    changed_.notify_all();
    const bool input = inner_->waitEvents(timeoutSeconds);
    {
      std::lock_guard lock(mutex_);
      quiet_ = false;
      ++wakes_;
    }
    changed_.notify_all();
    return input;
  }
  void wake() override { inner_->wake(); }
  void newFrame() override {
    recorder_.clear();
    inner_->newFrame();
  }
  bool inputQueued() const override { return inner_->inputQueued(); }
  double time() const override { return inner_->time(); }
  double refreshRate() const override { return inner_->refreshRate(); }
  void render(ImDrawData* data) override { inner_->render(data); }
  std::optional<Image> capture() override { return inner_->capture(); }
  void present() override {
    inner_->present();
    Presented p;
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (const ImGuiWindow* w : g.Windows) {
      if (!w->Active || w->Hidden) continue;
      const bool child = w->Flags & ImGuiWindowFlags_ChildWindow;
      (child ? p.children : p.windows)
          .push_back({w->Name, w->Rect(), w->InnerClipRect, w->Scroll.y, w->Scroll.x});
    }
    p.items = recorder_.items();
    p.texts = recorder_.texts();
    p.display = g.IO.DisplaySize;
    p.popupBg = g.Style.Colors[ImGuiCol_PopupBg];
    p.dimBg = g.Style.Colors[ImGuiCol_ModalWindowDimBg];
    p.dimRatio = g.DimBgRatio;
    p.focus = g.NavId;
    if (const KeyboardFocus* k = currentKeyboardFocus()) p.ring = k->ringShown();
    if (notePresented) notePresented(p);
    std::lock_guard lock(mutex_);
    presented_ = std::move(p);
  }
  void showMaximized() override { inner_->showMaximized(); }
  void fontsChanged() override { inner_->fontsChanged(); }

  // --- For the input thread ---
  long wakes() const {
    std::lock_guard lock(mutex_);
    return wakes_;
  }
  // Until the loop, woken more than `wakes` times so far, waits for input with nothing to draw
  // soon, and stays so for a moment (input that reaches the window in two parts has all come);
  // false when that takes longer than `limit`.
  bool waitQuiet(long wakes, std::chrono::milliseconds limit = 20s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(mutex_);
    for (;;) {
      if (!changed_.wait_until(lock, deadline, [&] { return quiet_ && wakes_ > wakes; })) return false;
      const long seen = wakes_;
      if (!changed_.wait_for(lock, 150ms, [&] { return wakes_ != seen; })) return true;
    }
  }
  Presented presented() const {
    std::lock_guard lock(mutex_);
    return presented_;
  }
  void stop() {
    stop_ = true;
    inner_->wake();
  }

  static constexpr double kQuietSeconds = 0.25;
  // On the loop's thread, after each frame: notes what else it showed.
  std::function<void(Presented&)> notePresented;

 private:
  std::unique_ptr<Window> inner_;
  ItemRecorder recorder_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool quiet_ = false;
  long wakes_ = 0;
  Presented presented_;
};

inline bool showsWindow(const Presented& p, std::string_view name) {
  for (const auto& w : p.windows)
    if (w.name == name) return true;
  return false;
}

// A companion page's window ("##page1", "##page2" ...; the main page's is "##page").
inline bool showsCompanionPage(const Presented& p) {
  for (const auto& w : p.windows)
    if (w.name.size() > 6 && w.name.compare(0, 6, "##page") == 0 &&
        std::isdigit(static_cast<unsigned char>(w.name[6])))
      return true;
  return false;
}

// The item the keyboard's focus is on, as the frame drew it.
inline std::optional<UiItem> focusedItem(const Presented& p) {
  for (const UiItem& it : p.items)
    if (it.id == p.focus && p.focus != 0) return it;
  return std::nullopt;
}

// Whether the item shows whole in the part of its window that is in view (ImGui never counts the
// focused item as clipped, so its rectangle is compared with its window's).
inline bool wholeInView(const Presented& p, const UiItem& it) {
  for (const auto* list : {&p.windows, &p.children}) {
    for (const auto& w : *list) {
      if (w.name != it.window) continue;
      const ImRect shown(ImMax(w.clip.Min, ImVec2(0, 0)), ImMin(w.clip.Max, p.display));
      return it.rect.Min.x >= shown.Min.x - 1 && it.rect.Min.y >= shown.Min.y - 1 &&
             it.rect.Max.x <= shown.Max.x + 1 && it.rect.Max.y <= shown.Max.y + 1;
    }
  }
  return false;
}

inline std::optional<ImRect> windowRect(const Presented& p, std::string_view name) {
  for (const auto& w : p.windows)
    if (w.name == name) return w.rect;
  return std::nullopt;
}

inline bool itemMatches(const UiItem& it, std::string_view label, std::string_view window) {
  return (it.shownLabel() == label || it.label == label) &&
         (window.empty() || std::string_view(it.window).substr(0, window.size()) == window);
}

inline std::optional<UiItem> findItem(const Presented& p, std::string_view label, std::string_view window = {}) {
  for (const UiItem& it : p.items) {
    if (itemMatches(it, label, window) && !it.clipped) return it;
  }
  return std::nullopt;
}

// The highest of the items with `label` on screen (a tab over the content that names it too).
inline std::optional<UiItem> findTopmostItem(const Presented& p, std::string_view label) {
  std::optional<UiItem> top;
  for (const UiItem& it : p.items) {
    if (itemMatches(it, label, {}) && !it.clipped && (!top || it.rect.Min.y < top->rect.Min.y)) top = it;
  }
  return top;
}

// Where a text was drawn, as wide and high as its font makes it.
inline ImRect textRect(const UiText& t) {
  const ImVec2 size = t.font ? t.font->CalcTextSizeA(t.size, FLT_MAX, t.wrapWidth, t.text.c_str()) : ImVec2();
  return {t.pos, {t.pos.x + size.x, t.pos.y + size.y}};
}

inline std::string describe(const ImRect& r) {
  return "(" + std::to_string(r.Min.x) + ", " + std::to_string(r.Min.y) + ") - (" + std::to_string(r.Max.x) +
         ", " + std::to_string(r.Max.y) + ")";
}

// The first text drawn in each area that scrolls inside the dialog at level 0 (its child windows):
// its title, the first entry of its list.
inline std::vector<UiText> dialogAreaStarts(const Presented& p) {
  std::vector<UiText> starts;
  for (const auto& child : p.children) {
    if (child.name.rfind("##dialog0/", 0) != 0) continue;
    const auto first =
        std::find_if(p.texts.begin(), p.texts.end(), [&](const UiText& t) { return t.window == child.name; });
    if (first != p.texts.end()) starts.push_back(*first);
  }
  return starts;
}

// Whether every one of `texts` is drawn, whole, within the part of its area that is in view.
inline bool allInView(const Presented& p, const std::vector<UiText>& texts) {
  for (const UiText& wanted : texts) {
    const auto area = std::find_if(p.children.begin(), p.children.end(),
                                   [&](const Presented::Shown& c) { return c.name == wanted.window; });
    const auto drawn = std::find_if(p.texts.begin(), p.texts.end(), [&](const UiText& t) {
      return t.window == wanted.window && t.text == wanted.text;
    });
    if (area == p.children.end() || drawn == p.texts.end()) return false;
    const ImRect r = textRect(*drawn);
    if (r.Min.y < area->clip.Min.y - 1 || r.Max.y > area->clip.Max.y + 1) return false;
  }
  return true;
}

inline Rgb rgbOf(std::uint32_t argb) {
  return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
          static_cast<int>(argb & 0xFF)};
}
inline Rgb rgbOf(const ImVec4& c) {
  return {static_cast<int>(c.x * 255 + 0.5f), static_cast<int>(c.y * 255 + 0.5f),
          static_cast<int>(c.z * 255 + 0.5f)};
}
inline bool near(const std::optional<Rgb>& a, const Rgb& b, int tolerance = 3) {
  return a && std::abs(a->r - b.r) <= tolerance && std::abs(a->g - b.g) <= tolerance &&
         std::abs(a->b - b.b) <= tolerance;
}
inline std::string text(const std::optional<Rgb>& c) {
  if (!c) return "none";
  return std::to_string(c->r) + "," + std::to_string(c->g) + "," + std::to_string(c->b);
}

class RealWindow : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1600;
  static constexpr int kHeight = 1000;

  void SetUp() override {
    display_ = PrivateDisplay::start(1920, 1080);
    if (!display_) GTEST_SKIP() << "Xvfb did not start";
    if (const char* d = std::getenv("DISPLAY")) savedDisplay_ = d;
    setenv("DISPLAY", display_->name().c_str(), 1);
    input_ = std::make_unique<XTestInput>(display_->name());
    if (!input_->ok()) GTEST_SKIP() << "no XTest on " << display_->name();

    auto ui = uiWithSharedFonts();
    ImGuiContext* context = ui->context();
    WindowResult opened = openTestWindow(kWidth, kHeight);
    ASSERT_TRUE(opened.window) << opened.error;
    handle_ = opened.handle;
    auto watched = std::make_unique<WatchedWindow>(std::move(opened.window), context);
    window_ = watched.get();
    app_ = std::make_unique<App>(std::move(ui), std::move(watched));
    // Wired as the program is (src/app/main.cpp), with the outside services faked: every request
    // is refused at once.
    fake_.http.setHandler([](const HttpRequest&) { return HttpResponse{404, "", ""}; });
    app_->addTasks(std::make_unique<TimerTasks>(fake_.timers));
    app_->addTasks(std::make_unique<TimerTasks>(timers_));
    app_->addTasks(std::make_unique<HttpTasks>(fake_.http));
    app_->attachShell(std::make_unique<AppShell>(fake_.services, "en_US.UTF-8"));
    AppShell& shell = *app_->shell();
    PageEnvironment env;
    env.themeId = [&shell] { return shell.themes().themeId(); };
    env.setThemeId = [&shell](int id) { shell.themes().setThemeId(id); };
    env.urls = &fake_.urls;
    page_ = std::make_unique<MainPage>(std::move(env));
    shell.connect(page_->hooks(), app_->ui());
    connectGearEditors(page_->hooks(), app_->ui().dialogs());
    builds_ = std::make_unique<BuildWiring>(*app_, page_->hooks(), realTime_);
    card_ = std::make_unique<CardWiring>(app_->ui(), app_->state(), page_->hooks(), fake_.services);
    app_->setPage([this](Ui& ui, CalcState& state, PageState& page) { page_->draw(ui, state, page); });
    auto credentials = std::make_unique<MemoryCredentialStore>();
    credentials_ = credentials.get();
    pages_ = std::make_unique<PagesWiring>(*app_, page_->hooks(), fake_.services, std::move(credentials));
    input_->setWindow(handle_);
    window_->notePresented = [this](Presented& p) {
      if (const SnackBar* bar = app_->ui().snackBars().current()) p.bar = bar->background;
      if (const auto* site = dynamic_cast<const WebsitePage*>(pages_->routes().top()))
        p.websiteTab = site->tab();
      if (const auto* widget = dynamic_cast<const AppWidgetPage*>(pages_->routes().top()))
        p.widgetServer = widget->serverIndex;
    };
  }

  void TearDown() override {
    pages_.reset();
    card_.reset();
    builds_.reset();
    app_.reset();
    page_.reset();
    input_.reset();
    if (savedDisplay_) {
      setenv("DISPLAY", savedDisplay_->c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
    display_.reset();
  }

  // Runs the application's loop on this thread while `script` drives it from another, then closes
  // the window.
  void run(const std::function<void()>& script) {
    std::thread driver([&] {
      // The first frames and the start-up's replies.
      window_->waitQuiet(0);
      script();
      window_->stop();
    });
    app_->run();
    driver.join();
  }

  // Sends what `send` sends, then waits until the loop has taken it and gone quiet: from here on,
  // nothing more reaches the window.
  bool act(const std::function<void()>& send) {
    const long before = window_->wakes();
    send();
    input_->flush();
    return window_->waitQuiet(before);
  }
  // Moves to the item and clicks it at once, as a touch screen, a pen or a remote desktop does.
  bool tapItem(std::string_view label, std::string_view window = {}) {
    return tap(findItem(window_->presented(), label, window));
  }
  bool tap(const std::optional<UiItem>& it) {
    if (!it) return false;
    return act([&] {
      input_->move(static_cast<int>(it->center().x), static_cast<int>(it->center().y));
      input_->click();
    });
  }
  // Leaves the pointer over the item, with no click.
  bool restOn(std::string_view label, std::string_view window = {}) {
    const std::optional<UiItem> it = findItem(window_->presented(), label, window);
    if (!it) return false;
    return act([&] { input_->move(static_cast<int>(it->center().x), static_cast<int>(it->center().y)); });
  }

  // Presses and releases a key (with a modifier held, if one is named) and waits for the loop.
  bool press(const char* keysym, const char* modifier = nullptr) {
    return act([&] {
      if (modifier) input_->key(modifier, true);
      input_->tap(keysym);
      if (modifier) input_->key(modifier, false);
    });
  }
  // Tab until the focus is on a control whose shown label starts with `label`; its item.
  std::optional<UiItem> tabTo(std::string_view label, int most = 200) {
    for (int i = 0; i < most; ++i) {
      if (!press("Tab")) return std::nullopt;
      const std::optional<UiItem> it = focusedItem(window_->presented());
      if (it && it->shownLabel().substr(0, label.size()) == label) return it;
    }
    return std::nullopt;
  }

  // Resizes the window and waits until the loop has drawn it at its new size.
  bool resizeTo(int width, int height) {
    return act([&] { input_->resize(width, height); });
  }
  // Whether the focus ring's dark line shows within a few pixels from (x, y) on in the direction
  // (dx, dy); its edges are smoothed, so a pixel of it may stray a little from its colour.
  bool ringBeyond(int x, int y, int dx, int dy) {
    constexpr Rgb kRingDark{0x20, 0x21, 0x24};
    constexpr int kRingTolerance = 40;
    for (int k = 0; k < 6; ++k)
      if (near(input_->pixel(x + k * dx, y + k * dy), kRingDark, kRingTolerance)) return true;
    return false;
  }
  // Turns the mouse wheel down `clicks` times over (x, y).
  bool wheelDown(int x, int y, int clicks) {
    return act([&] {
      input_->move(x, y);
      for (int i = 0; i < clicks; ++i) input_->click(5);
    });
  }

  // The colour of the pages' title bar in the current theme, and where it shows.
  Rgb titleBarColour() const { return rgbOf(titleBarColorFor(themeId_)); }
  std::optional<Rgb> titleBarPixel() { return input_->pixel(kWidth * 3 / 4, 28); }

  std::unique_ptr<PrivateDisplay> display_;
  std::optional<std::string> savedDisplay_;
  std::unique_ptr<XTestInput> input_;
  MemoryPreferences prefs_;
  FakeServices fake_{prefs_};
  SystemClock clock_;
  Timers timers_{clock_};  // real time, for what a timer raises with no input
  // The build actions run on real time: the import button counts down as a user sees it.
  Services realTime_{prefs_,     fake_.settings,  fake_.http,  clock_,          timers_,
                     fake_.urls, fake_.clipboard, fake_.files, fake_.wallClock, fake_.textures};
  GLFWwindow* handle_ = nullptr;
  WatchedWindow* window_ = nullptr;
  std::unique_ptr<App> app_;
  std::unique_ptr<MainPage> page_;
  std::unique_ptr<BuildWiring> builds_;
  std::unique_ptr<CardWiring> card_;
  std::unique_ptr<PagesWiring> pages_;
  MemoryCredentialStore* credentials_ = nullptr;  // the pages' secret store
  int themeId_ = 0;
};

}  // namespace vc::realwin
