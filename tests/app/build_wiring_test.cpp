// The build records wired into the application: the import link opens the import dialog.
#include "app/build_wiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "app/app_shell.h"
#include "app/headless_ui.h"
#include "mainpage/page_context.h"
#include "support/fake_services.h"
#include "support/temp_dir.h"

using namespace vc;

namespace {

// Each call gives a fresh UI context, with fonts loaded through FontconfigLocator and default
// options, so no dialog or bar carries over from one case to the next.
std::unique_ptr<UiContext> wiringUi() {
  auto ui = std::make_unique<UiContext>();
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  return ui;
}

}  // namespace

TEST(BuildWiring, AnImportLinkOpensTheDialogWithItsUid) {
  struct Case {
    const char* link;
    bool opens;
  };
  // Only the nine-digit uid opens the dialog. An empty uid, letters and eleven digits leave it
  // closed.
  const Case kCases[] = {
      {"hollowmint://app/import?uid=812345678", true},
      {"hollowmint://app/import?uid=", false},
      {"hollowmint://app/import?uid=abc", false},
      {"hollowmint://app/import?uid=12345678901", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.link);
    MemoryPreferences prefs;
    FakeServices fake(prefs);
    // A new App, shell and wiring for every case, so the dialog and bar counts start at zero.
    App app(wiringUi(), std::make_unique<HeadlessWindow>());
    app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
    PageActions actions;
    BuildWiring wiring(app, actions, fake.services);
    // The link enters through the shell's link hook, and the counts are read right after, with no
    // frame drawn in between.
    app.shell()->hooks().links.openAppImportUIDPage(c.link);
    EXPECT_EQ(app.ui().dialogs().size(), c.opens ? 1u : 0u);
    if (c.opens) {
      // The uid lands in both the state and the dialog's field.
      EXPECT_EQ(app.state().uid, "812345678");
      EXPECT_EQ(app.page().uidController.text, "812345678");
    } else {
      // A refused link adds one snack bar instead of a dialog.
      EXPECT_EQ(app.ui().snackBars().size(), 1u) << "a link it cannot use says so";
    }
  }
}

// Save Build tells its own failure; the bar every other failed write gets is not shown on top.
TEST(BuildWiring, AFailedSaveBuildIsToldOnceInAPlayersWords) {
  TempDir dir;
  // A plain file named "blocked" stands where a directory is needed, so the folder that should
  // hold preferences.json cannot be created.
  std::ofstream(dir.path() / "blocked") << "x";
  const std::filesystem::path folder = dir.path() / "blocked" / "vellocrest";
  FilePreferences prefs(folder / "preferences.json");
  FakeServices fake(prefs);
  App app(wiringUi(), std::make_unique<HeadlessWindow>());
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
  PageActions actions;
  BuildWiring wiring(app, actions, fake.services);
  // Both streams are captured. Only stderr is inspected; stdout is read just to end its capture.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  actions.saveBuild();
  const std::string console = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  // Exactly one bar, the save's own message, with the folder path in it.
  ASSERT_EQ(app.ui().snackBars().size(), 1u);
  EXPECT_EQ(app.ui().snackBars().current()->text,
            "Error: Could not save your build: a file is in the way of the folder " + folder.string());
  EXPECT_NE(console.find("build not saved"), std::string::npos) << console;
}
