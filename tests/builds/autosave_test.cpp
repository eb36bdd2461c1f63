// Autosave and restore on a fake clock and a preferences file in a temporary folder.
#include "builds/autosave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/page_lifecycle.h"
#include "engine/calcstate.h"
#include "platform/preferences.h"
#include "support/fake_services.h"
#include "support/temp_dir.h"
#include "ui/page_state.h"

using namespace vc;
namespace fs = std::filesystem;

namespace {

// Counts each place where `line` is followed by a newline. The search restarts one character past
// each hit. A line that only ends with `line` also counts, so "unsaved\n" counts once for "saved".
int countLines(const std::string& out, const std::string& line) {
  int n = 0;
  for (std::size_t at = out.find(line + "\n"); at != std::string::npos; at = out.find(line + "\n", at + 1))
    ++n;
  return n;
}

}  // namespace

// The clock steps one second at a time for 31 seconds, and due timers run after each step. A tick
// that prints exactly one "saved" line records its second, so the stores expected are at 15, 20,
// 25 and 30.
TEST(Autosave, FirstStoreAfter15SecondsThenEvery5) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  FilePreferences prefs(file);
  FakeServices fake(prefs);  // no services configured: nothing is sent
  FakeClock& clock = fake.clock;
  Timers& timers = fake.timers;
  Services& services = fake.services;
  CalcState state;
  PageState page;
  Autosave autosave(prefs);
  PageHooks hooks;
  // Restoring at start reads the same preferences file that the autosave writes. It passes empty
  // apply hooks and an empty lost callback.
  hooks.fetchsavedstate = [&] { fetchsavedstate(prefs, state, page, {}, {}); };
  hooks.autosavetick = [&] { autosave.autosavetick(state); };

  testing::internal::CaptureStdout();
  // The state is set up before the clock moves, so the 15 and 5 second spacings count from second
  // 0.
  initState(state, page, services, hooks, std::nullopt);
  std::vector<int> storedAt;
  for (int second = 1; second <= 31; ++second) {
    clock.advance(Millis(1000));
    if (second == 22) state.level = 90;  // a change between two ticks is stored by the next
    const std::string before = FilePreferences(file).getString(kSavedStateKey).value_or("");
    // Dropping what was captured so far and capturing again leaves only the output of runDue in
    // `out`.
    testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    timers.runDue();
    const std::string out = testing::internal::GetCapturedStdout();
    // Capture opens again at once, so output between two ticks is also captured until the next
    // round drops it.
    testing::internal::CaptureStdout();
    if (countLines(out, "saved") == 1) storedAt.push_back(second);
    // A single tick must never store twice.
    EXPECT_LE(countLines(out, "saved"), 1);
    (void)before;
  }
  // Closes the capture left open by the last round.
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(storedAt, (std::vector<int>{15, 20, 25, 30}));
  // A new FilePreferences reads from disk, so this checks the file itself. It must match the final
  // state, which means the change at second 22 was written by the store at 25.
  EXPECT_EQ(FilePreferences(file).getString(kSavedStateKey), recordText(state));
  // The changed level is followed by a comma, so "level" is not the record's last key.
  EXPECT_NE(recordText(state).find("\"level\":90,"), std::string::npos);
}

// An Autosave whose store fails must return false and print nothing. The same object must then
// store on its next call, with no reset in between.
TEST(Autosave, AFailedStoreSaysNothingAndTheNextTickTriesAgain) {
  TempDir dir;
  // A file where the preferences folder goes: every store fails until it is gone.
  std::ofstream(dir.path() / "blocked") << "x";
  // The preferences path runs through "blocked", which is a regular file, so the folder for the
  // file can't be created.
  FilePreferences prefs(dir.path() / "blocked" / "preferences.json");
  Autosave autosave(prefs);
  CalcState state;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(autosave.autosavetick(state));
  // Anything written to stderr is dropped; only stdout must stay empty.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // With the file gone, the next store can create "blocked" as a folder.
  fs::remove(dir.path() / "blocked");
  testing::internal::CaptureStdout();
  EXPECT_TRUE(autosave.autosavetick(state));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "saved\n");
  EXPECT_EQ(FilePreferences(dir.path() / "blocked" / "preferences.json").getString(kSavedStateKey),
            recordText(state));
}

// The record is valid, so the lost callback fails the test if it is ever called.
TEST(Restore, AppliesTheSavedRecordWithinARebuild) {
  CalcState saved;
  saved.character = "raiden";
  saved.level = 70;
  MemoryPreferences prefs;
  prefs.setString(kSavedStateKey, recordText(saved));
  CalcState state;
  PageState page;
  // The value -1 shows that setThemeId was never called; the test expects id 3 for this record.
  int themeId = -1;
  RecordApplyHooks hooks;
  hooks.setThemeId = [&](int id) { themeId = id; };
  testing::internal::CaptureStdout();
  fetchsavedstate(prefs, state, page, hooks, [] { FAIL() << "nothing was lost"; });
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(state.character, "raiden");
  EXPECT_EQ(state.level, 70);
  EXPECT_EQ(themeId, 3);
  // Applying the record asks the page for a rebuild instead of changing the page directly.
  EXPECT_TRUE(page.rebuildRequested());
}

// `keptAside` says whether an unreadable text is moved under kUnreadableSavedStateKey and the lost
// callback fires once. In every case the state stays at its defaults.
TEST(Restore, NothingSavedAndUnreadableTexts) {
  struct Case {
    const char* name;
    std::optional<std::string> saved;
    bool keptAside;
  };
  const Case kCases[] = {
      {"nothing saved", std::nullopt, false},
      {"the marker", "999", false},
      {"not a record", "abc", true},
      {"a record missing a key", "{\"level\":80}", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryPreferences prefs;
    if (c.saved) prefs.setString(kSavedStateKey, *c.saved);
    CalcState state;
    PageState page;
    int lost = 0;
    testing::internal::CaptureStderr();
    fetchsavedstate(prefs, state, page, {}, [&] { ++lost; });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(state, CalcState{});
    EXPECT_EQ(lost, c.keptAside ? 1 : 0);
    // A text that is kept aside is stored exactly as it was saved. Otherwise that key stays
    // absent.
    EXPECT_EQ(prefs.getString(kUnreadableSavedStateKey), c.keptAside ? c.saved : std::nullopt);
    if (c.saved) {
      // Even when the text is refused, stderr must not repeat it.
      EXPECT_EQ(err.find(*c.saved), std::string::npos) << "the console holds no saved text";
    }
  }
}
