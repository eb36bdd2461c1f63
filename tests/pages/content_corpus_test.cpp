// The content readers' fuzzing seed corpus, replayed in the suite: every seed gives a list or a
// failure, and a delivered list holds only records that read again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pages/content_lists.h"

using namespace vc;

TEST(ContentCorpus, EverySeedReadsOrFailsWhole) {
  const char* src = std::getenv("VELLOCREST_SOURCE_DIR");
  const auto dir =
      std::filesystem::path(src ? src : VELLOCREST_SOURCE_DIR) / "fuzz" / "corpus" / "content_lists";
  int seeds = 0;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(f.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    SCOPED_TRACE(f.path().filename().string());
    const ListReply<DBuild> builds = parseBuildList(200, text.str());
    if (!builds.ok) {
      EXPECT_TRUE(builds.items.empty());
    }
    for (const DBuild& b : builds.items) EXPECT_TRUE(parseSBuild(b.buildinfo).value);
    const ListReply<DVideo> videos = parseVideoList(200, text.str());
    if (!videos.ok) {
      EXPECT_TRUE(videos.items.empty());
    }
    ++seeds;
  }
  EXPECT_GE(seeds, 5);
}
