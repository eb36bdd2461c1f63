#pragma once
// The main page inside the application, wired as the program wires it (the shell, the build
// actions), on a headless window with the outside services faked. A test drives it by labels as a
// player would and reads what the last frame drew.
#include <imgui.h>

#include <memory>
#include <string_view>

#include "app/app.h"
#include "app/app_shell.h"
#include "app/build_wiring.h"
#include "app/headless_ui.h"
#include "app/loop_tasks.h"
#include "mainpage/main_page.h"
#include "support/fake_services.h"
#include "support/shared_fonts_ui.h"

namespace vc {

class PageInApp {
 public:
  // With `repliesAtOnce`, the loop hands out HTTP replies as it does in the program; without, they
  // wait for reply(), so a request can be seen running.
  explicit PageInApp(FakeServices& fake, bool repliesAtOnce = true) : fake_(fake) {
    auto ui = uiWithSharedFonts();
    context_ = ui->context();
    app_ = std::make_unique<App>(std::move(ui), std::make_unique<HeadlessWindow>(ImVec2(1600, 1000)));
    if (repliesAtOnce) app_->addTasks(std::make_unique<HttpTasks>(fake.http));
    app_->attachShell(std::make_unique<AppShell>(fake.services, "en_US.UTF-8"));
    AppShell& shell = *app_->shell();
    PageEnvironment env;
    env.themeId = [&shell] { return shell.themes().themeId(); };
    page_ = std::make_unique<MainPage>(std::move(env));
    shell.connect(page_->hooks(), app_->ui());
    wiring_ = std::make_unique<BuildWiring>(*app_, page_->hooks(), fake.services);
    app_->setPage([this](Ui& ui, CalcState& state, PageState& page) { page_->draw(ui, state, page); });
    recorder_ = std::make_unique<ItemRecorder>(context_);
    frames(3);
  }
  ~PageInApp() {
    ImGui::SetCurrentContext(context_);
    recorder_.reset();
  }
  PageInApp(const PageInApp&) = delete;
  PageInApp& operator=(const PageInApp&) = delete;

  App& app() { return *app_; }
  const ItemRecorder& drawn() const { return *recorder_; }

  // `n` frames, then more while the loop would draw them right away (animations, settling).
  void frames(int n = 2) {
    for (int i = 0; i < n || (i < 30 && app_->waitTimeout() == 0.0); ++i) {
      recorder_->clear();
      app_->step();
    }
  }
  // The loop sleeps this long (nothing asked for a frame sooner), then draws.
  void wait(double seconds) {
    app_->window().waitEvents(seconds);
    frames();
  }
  // Hands out the replies that came, then draws.
  void reply() {
    fake_.http.poll();
    frames();
  }
  // Clicks the first item drawn with this label; false when none is.
  [[nodiscard]] bool click(std::string_view label) {
    for (const UiItem& it : recorder_->items()) {
      if ((it.shownLabel() == label || it.label == label) && !it.clipped) {
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = it.center();
        frames();
        io.MouseDown[ImGuiMouseButton_Left] = true;
        frames();
        io.MouseDown[ImGuiMouseButton_Left] = false;
        frames();
        return true;
      }
    }
    return false;
  }
  void pressKey(ImGuiKey key) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[key] = true;
    frames();
    io.KeysDown[key] = false;
    frames();
  }

 private:
  FakeServices& fake_;
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<App> app_;
  std::unique_ptr<MainPage> page_;
  std::unique_ptr<BuildWiring> wiring_;
  std::unique_ptr<ItemRecorder> recorder_;
};

}  // namespace vc
