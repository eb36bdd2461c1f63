// The record reader's fuzzing seed corpus, replayed in the suite: each text applies or is refused,
// and a refused text changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "builds/record.h"
#include "ui/page_state.h"

using namespace vc;

TEST(RecordCorpus, EverySeedAppliesOrChangesNothing) {
  const char* src = std::getenv("VELLOCREST_SOURCE_DIR");
  const auto dir = std::filesystem::path(src ? src : VELLOCREST_SOURCE_DIR) / "fuzz" / "corpus" / "record";
  int seeds = 0, applied = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    CalcState state;
    PageState page;
    testing::internal::CaptureStdout();
    const auto error = setbuild(buf.str(), state, page, {});
    testing::internal::GetCapturedStdout();
    ++seeds;
    if (!error) {
      ++applied;
      continue;
    }
    EXPECT_EQ(state, CalcState{});
    EXPECT_EQ(page, PageState{});
  }
  EXPECT_GE(seeds, 8);
  EXPECT_GE(applied, 3);  // the default, an older record and another character's
}
