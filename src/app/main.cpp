#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "app/app.h"
#include "app/build_wiring.h"
#include "app/card_wiring.h"
#include "app/cli.h"
#include "app/deep_links.h"
#include "app/gear_hooks.h"
#include "app/loop_tasks.h"
#include "app/pages_wiring.h"
#include "mainpage/main_page.h"
#include "platform/file_dialogs.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/log_text.h"
#include "platform/preferences.h"
#include "platform/real_services.h"
#include "platform/single_instance.h"
#include "platform/stop_signals.h"
#include "ui/ui_context.h"

namespace vc {

namespace {

// A kept record of font needs is a few kilobytes; anything much larger is not one.
constexpr std::size_t kFontNeedsMaxBytes = 256 * 1024;

struct BuiltFonts {
  FontAtlasPtr atlas;
  UiFonts fonts;
};

// fontconfig's configuration lives only as long as this; a later rebuild of the atlas reuses the
// faces found now.
BuiltFonts buildFonts(const FontOptions& options) {
  BuiltFonts built;
  FontconfigLocator locator;
  built.atlas = buildUiFontAtlas(locator, options, built.fonts);
  return built;
}

int cannotOpen(const std::string& why) {
  std::fprintf(stderr,
               "vellocrest: cannot open a window: %s\n"
               "Vellocrest needs a graphical display (X11 or Wayland) with OpenGL 3.3.\n",
               why.c_str());
  return 1;
}

// A later start on a folder that another process holds: hands its link over (or brings that window
// up) and says what became of it. None when this process took the folder after all.
std::optional<int> handOverToTheRunningOne(SingleInstance& instance, const CommandLine& cl) {
  const std::string folder = printable(instance.folder().string());
  const std::string what = cl.deepLink ? "the link" : "the request to come to the front";
  switch (instance.handOver({cl.deepLink})) {
    case SingleInstance::HandOver::BecameFirst:
      return std::nullopt;
    case SingleInstance::HandOver::Delivered:
      std::fprintf(stderr, "vellocrest: already running with the settings in %s; %s\n", folder.c_str(),
                   cl.deepLink ? "the link was handed to it" : "its window was brought to the front");
      return 0;
    case SingleInstance::HandOver::NoAnswer:
      std::fprintf(stderr,
                   "vellocrest: already running with the settings in %s, but it does not answer; %s was not "
                   "handled. Wait until it answers, or close it.\n",
                   folder.c_str(), what.c_str());
      return 1;
    case SingleInstance::HandOver::Unreachable:
      std::fprintf(stderr,
                   "vellocrest: the settings in %s are in use by another run that cannot be reached (on "
                   "another computer?); %s was not handled. Close that one first: two runs on one "
                   "settings folder would write over each other's saved builds.\n",
                   folder.c_str(), what.c_str());
      return 1;
    case SingleInstance::HandOver::TooLong:
      std::fprintf(stderr, "vellocrest: the link is longer than %zu bytes and was not handed over\n",
                   SingleInstance::kMaxLinkBytes);
      return 2;
  }
  return 1;
}

int runApp(const CommandLine& cl, SingleInstance& instance) {
  // The font atlas (finding the faces, rasterising) is built on another thread while the window and
  // its GL context are created, the two slowest steps of start-up. No ImGui context exists until
  // both are done.
  FontOptions fontOptions;
  const float desktopScale = glfwDesktopScale();
  fontOptions.sizePixels *= desktopScale;
  // The main page draws no bold text: the bold weight goes in when a screen first asks for it.
  fontOptions.bold = false;
  // The sizes and characters the last start's first screen asked for go in now, so that its first
  // frame finds them (a first start, or one in another language, adds what it meets after).
  const std::filesystem::path fontNeedsFile =
      cacheDirectory().empty() ? std::filesystem::path() : cacheDirectory() / "font-needs.json";
  std::string keptFontNeeds;
  if (!fontNeedsFile.empty() && readSmallFile(fontNeedsFile, keptFontNeeds, kFontNeedsMaxBytes).empty() &&
      !readFontNeeds(keptFontNeeds, fontOptions))
    keptFontNeeds.clear();
  std::future<BuiltFonts> fontsBuilding = std::async(std::launch::async, buildFonts, fontOptions);
  WindowResult opened = openGlfwWindowUnbound("Vellocrest", 1280, 800);
  BuiltFonts built = fontsBuilding.get();
  if (!opened.window) return cannotOpen(opened.error);
  auto ui = std::make_unique<UiContext>();
  bindImGuiBackends(opened);
  if (!opened.window) return cannotOpen(opened.error);
  const float scale = opened.window->contentScale();
  if (scale == desktopScale) {
    ui->adoptFonts(std::move(built.atlas), std::move(built.fonts), fontOptions);
  } else {
    // The window came up on a monitor of another scale: build for that one.
    built.atlas.reset();
    fontOptions.sizePixels = FontOptions{}.sizePixels * scale;
    FontconfigLocator fonts;
    ui->loadFonts(fonts, fontOptions);
  }
  ui->scaleStyle(scale);
  if (!ui->fonts().cjk)
    std::fprintf(stderr, "vellocrest: no CJK font found; Chinese and Japanese text will not show\n");

  RealServices platform(instance.folder(), opened.handle);
  // ImGui's copy and paste (text fields, selectable texts) use the system clipboard.
  connectImGuiClipboard(platform.clipboard());
  AppOptions options;
  options.deepLink = cl.deepLink;
  options.screenshotPath = cl.screenshotPath;
  options.screenshotFrames = cl.screenshotFrames;
  options.reportStartup = cl.reportStartup;
  options.firstScreenFonts = [&fontNeedsFile, &keptFontNeeds](const FontOptions& fonts) {
    const std::string needs = fontNeedsText(fonts);
    if (fontNeedsFile.empty() || needs == keptFontNeeds) return;
    // A cache: a start without it only draws its first frame later.
    if (const std::string error = writeFileReplacing(fontNeedsFile, needs); !error.empty())
      std::fprintf(stderr, "vellocrest: %s\n", error.c_str());
  };
  App app(std::move(ui), std::move(opened.window), std::move(options));
  app.addTasks(std::make_unique<TimerTasks>(platform.timers()));
  Window& window = app.window();
  app.addTasks(std::make_unique<HttpTasks>(platform.http(), [&window] { window.wake(); }));
  app.addTasks(std::make_unique<FileDialogTasks>(platform.files()));
  app.addTasks(std::make_unique<UrlLauncherTasks>(platform.services().urls));
  // Loads the stored locale and theme now, before the first frame.
  app.attachShell(std::make_unique<AppShell>(platform.services()));
  AppShell& shell = *app.shell();
  Services& services = platform.services();

  PageEnvironment env;
  env.themeId = [&] { return shell.themes().themeId(); };
  env.setThemeId = [&](int id) { shell.themes().setThemeId(id); };
  env.setLocale = [&](const char* locale) { shell.localization().setLocale(locale); };
  env.urls = &services.urls;
  env.homePageUrl = services.settings.homePageUrl;
  MainPage page(std::move(env));
  shell.connect(page.hooks(), app.ui());
  connectGearEditors(page.hooks(), app.ui().dialogs());
  BuildWiring builds(app, page.hooks(), services);
  CardWiring card(app.ui(), app.state(), page.hooks(), services);
  app.setPage([&](Ui& ui, CalcState& state, PageState& pageState) { page.draw(ui, state, pageState); });
  PagesWiring pages(app, page.hooks(), services);
  // Later starts on this settings folder hand their links here and end.
  if (instance.role() == SingleInstance::Role::First) {
    app.addTasks(std::make_unique<InstanceTasks>(
        instance,
        [&](const InstanceRequest& request) {
          window.raise();
          if (request.link) {
            handleUniLink(request.link, shell.hooks().links);
          } else {
            logLine("a later start brought the window to the front");
          }
        },
        [&window] { window.wake(); }));
  }
  // Told to end by the desktop (logout, `kill`, Ctrl+C in the terminal), the loop ends as when the
  // window closes: the build is stored. Caught from here on; its thread ends before the window goes.
  StopSignals stopSignals([&window] { window.wake(); });
  app.setEndRequests(&stopSignals);
  return app.run();
}

}  // namespace

}  // namespace vc

using namespace vc;

int main(int argc, char** argv) {
  const CommandLine cl = parseCommandLine(std::span<const char* const>(argv, static_cast<size_t>(argc)));
  switch (cl.action) {
    case CommandLine::Action::Help:
      std::fputs(helpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::Version:
      std::printf("vellocrest %s\n", VELLOCREST_VERSION);
      return 0;
    case CommandLine::Action::Error:
      std::fprintf(stderr, "vellocrest: %s\nTry 'vellocrest --help'.\n", cl.error.c_str());
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  try {
    // Help and version above need no settings; a run takes its settings folder first, so a second
    // run on it neither reads nor writes the file the first one keeps.
    SingleInstance instance(configDirectory());
    if (instance.role() == SingleInstance::Role::Second) {
      if (const auto status = handOverToTheRunningOne(instance, cl)) return *status;
    }
    if (!instance.note().empty())
      std::fprintf(stderr, "vellocrest: %s\n", printable(instance.note()).c_str());
    return runApp(cl, instance);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vellocrest: %s\n", e.what());
    return 1;
  }
}
