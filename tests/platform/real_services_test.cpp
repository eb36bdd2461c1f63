/*
 * Checks that RealServices reads settings.json from the folder it is given and keeps preferences
 * there across instances. With an empty path, preferences still work but only in memory.
 */
#include "platform/real_services.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

using namespace vc;

TEST(RealServices, KeepsPreferencesAndSettingsInTheConfigDirectory) {
  TempDir dir;
  std::ofstream(dir.path() / "settings.json") << R"({"counterNamespace": "from-file"})";
  {
    RealServices real(dir.path());
    EXPECT_EQ(real.services().settings.counterNamespace, "from-file");
    EXPECT_TRUE(real.services().prefs.setString("locale", "ja"));
  }
  RealServices again(dir.path());
  EXPECT_EQ(again.services().prefs.getString("locale"), "ja");
}

TEST(RealServices, WithoutConfigDirectoryPreferencesStayInMemory) {
  testing::internal::CaptureStderr();
  // The warning for the empty path goes to stderr, which is captured to keep the test output
  // quiet.
  RealServices real(std::filesystem::path{});
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(real.services().prefs.setString("locale", "ja"));
  EXPECT_EQ(real.services().prefs.getString("locale"), "ja");
}
