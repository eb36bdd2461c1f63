// The fuzzing seed corpora of the readers of outside texts, replayed in the suite: each record text
// applies or is refused and a refused one changes nothing; each showcase loads on the grids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "builds/record.h"
#include "builds/showcase.h"
#include "ui/page_state.h"

using namespace vc;

// Each seed file is read as bytes and applied to a fresh state and page. A seed that is refused
// must leave both equal to their defaults.
TEST(RecordCorpus, EverySeedAppliesOrChangesNothing) {
  // The environment variable, when set, overrides the source folder built into the test.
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
  // The lower bound keeps an empty or wrong folder from passing with no seeds checked.
  EXPECT_GE(seeds, 8);
  EXPECT_GE(applied, 3);  // the default, an older record and another character's
}

// Showcases that fail to parse are skipped. Each slot with both an entry and a card is loaded into
// a fresh state, whose levels must then fall inside the grids' ranges.
TEST(ShowcaseCorpus, EverySeedReadsAndLoadsOnTheGrids) {
  const char* src = std::getenv("VELLOCREST_SOURCE_DIR");
  const auto dir = std::filesystem::path(src ? src : VELLOCREST_SOURCE_DIR) / "fuzz" / "corpus" / "showcase";
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    std::string error;
    const auto showcase = parseShowcase(buf.str(), error);
    if (!showcase) continue;
    // The cards are indexed in step with the slots, so cards[i] belongs to slots[i].
    const auto cards = filluidcharacters(*showcase);
    for (std::size_t i = 0; i < showcase->slots.size(); ++i) {
      if (!showcase->slots[i].entry || !cards[i]) continue;
      CalcState s;
      testing::internal::CaptureStdout();
      setpanelfromuid(*showcase->slots[i].entry, *cards[i], s, {});
      testing::internal::GetCapturedStdout();
      ++loaded;
      EXPECT_TRUE(s.level >= 10 && s.level <= 90 && s.weaponlv >= 5 && s.weaponlv <= 90);
      EXPECT_TRUE(s.eskilllv >= 1 && s.eskilllv <= 15 && s.eburstlv >= 1 && s.eburstlv <= 15);
    }
  }
  // At least three slots must load, so the range checks always run on some real data.
  EXPECT_GE(loaded, 3);
}
