#include "platform/url_launcher.h"

#include <gtest/gtest.h>

using namespace vc;

// Launching for real would open a browser; what matters is which addresses get through.
TEST(UrlLauncher, OpensOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case kCases[] = {
      {"https://example.test/build.html?id=12", true},
      {"http://example.test", true},
      {"file:///etc/passwd", false},
      {"mailto:a@b.test", false},
      {"https://x.test/;rm -rf ~", false},  // whitespace: malformed, refused
      {"--help", false},
  };
  SystemUrlLauncher system;
  RecordingUrlLauncher recording;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(system.canLaunch(c.url), c.ok);
    EXPECT_EQ(recording.launch(c.url), c.ok);
    // A refused address never reaches the opener (a web address would open a browser here).
    if (!c.ok) {
      EXPECT_FALSE(system.launch(c.url));
    }
  }
  EXPECT_EQ(recording.launched().size(), 2u);
}
