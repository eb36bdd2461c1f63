// A request to end from outside the window (a signal from the desktop) ends the loop as the window's
// close does: the closing step stores the build. One that comes before the start-up has restored the
// stored build stores nothing: it would write the default build over the player's.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/app_shell.h"
#include "app/headless_ui.h"
#include "platform/stop_signals.h"
#include "support/fake_services.h"
#include "support/shared_fonts_ui.h"

using namespace vc;

namespace {

struct EndWhenAsked final : EndRequests {
  bool asked = false;
  bool requested() const override { return asked; }
};

// Asks for the end once the loop has run its tasks `runs` times.
struct AskToEndAfter final : LoopTasks {
  AskToEndAfter(EndWhenAsked& e, int r) : end(e), runs(r) {}
  void runDue() override {
    if (--runs == 0) end.asked = true;
  }
  std::optional<double> secondsUntilNextDue() const override { return std::nullopt; }
  EndWhenAsked& end;
  int runs;
};

}  // namespace

TEST(EndRequests, TheLoopEndsAsWhenTheWindowCloses) {
  struct Case {
    const char* name;
    int runsBefore;  // 0: asked before the loop starts
    int stored;
  };
  const Case kCases[] = {{"before the start-up", 0, 0}, {"once the page is shown", 4, 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto window = std::make_unique<HeadlessWindow>();
    HeadlessWindow& w = *window;
    constexpr std::size_t kOtherwiseClosedAfter = 50;
    w.closeAfterWaits(kOtherwiseClosedAfter);
    App app(uiWithSharedFonts(), std::move(window));
    MemoryPreferences prefs;
    FakeServices fake(prefs);
    app.attachShell(std::make_unique<AppShell>(fake.services, "en_US.UTF-8"));
    int stored = 0;
    app.shell()->hooks().closing = [&stored] { ++stored; };
    EndWhenAsked end;
    end.asked = c.runsBefore == 0;
    app.addTasks(std::make_unique<AskToEndAfter>(end, c.runsBefore));
    app.setEndRequests(&end);
    EXPECT_EQ(app.run(), 0);
    EXPECT_LT(w.waits().size(), kOtherwiseClosedAfter) << "the loop ran on after the request";
    EXPECT_EQ(stored, c.stored);
  }
}
