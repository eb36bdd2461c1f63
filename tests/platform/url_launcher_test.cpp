#include "platform/url_launcher.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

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

namespace {

// Polls like the frame loop until every opener has been collected.
void pollUntilDone(UrlLauncher& urls) {
  for (int i = 0; i < 500 && urls.busy(); ++i) {
    urls.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

// An opener that cannot find a browser exits with an error after printing a screenful: the user hears
// of it through the failure callback, the terminal hears nothing, and no zombie stays behind.
TEST(UrlLauncher, AFailingOpenerIsReapedReportedAndKeptQuiet) {
  const std::string noisy = ::testing::TempDir() + "noisy-opener.sh";
  {
    std::ofstream f(noisy);
    f << "#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17; do echo \"no browser $i\" >&2; echo "
         "out; done\n"
         "exit 3\n";
  }
  std::filesystem::permissions(noisy, std::filesystem::perms::owner_all);
  struct Case {
    std::string opener;
    bool fails;
  };
  const Case kCases[] = {{noisy, true}, {"false", true}, {"true", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.opener);
    SystemUrlLauncher urls(c.opener);
    std::vector<std::string> failed;
    urls.onFailure([&](const std::string& url) { failed.push_back(url); });
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ASSERT_TRUE(urls.launch("https://example.test/home"));
    EXPECT_TRUE(urls.busy());
    pollUntilDone(urls);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(urls.busy());
    EXPECT_EQ(failed,
              c.fails ? std::vector<std::string>{"https://example.test/home"} : std::vector<std::string>{});
    // Reaped: no child of ours is left, zombie or not.
    int status = 0;
    EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
  }
}

TEST(UrlLauncher, AnOpenerThatCannotStartFailsAtOnce) {
  SystemUrlLauncher urls("/nonexistent/opener");
  EXPECT_FALSE(urls.launch("https://example.test/home"));
  EXPECT_FALSE(urls.busy());
}

// The bar of a link that was not opened names the address, kept short and printable, and says why.
TEST(UrlLauncher, AFailedLaunchIsToldWithItsAddressAndWhy) {
  RecordingUrlLauncher urls;
  SystemUrlLauncher noOpener("/nonexistent/opener");
  ASSERT_FALSE(noOpener.launch("https://example.test/home"));
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"no address", launchRefusedText(&urls, ""), "Could not launch: no address is configured"},
      {"not a web address", launchRefusedText(&urls, "file:///etc/passwd"),
       "Could not launch file:///etc/passwd: not a web address"},
      {"a line break", launchRefusedText(&urls, "https://x.test/\nforged"),
       "Could not launch https://x.test/\\x0Aforged: not a web address"},
      {"no opener", launchRefusedText(&noOpener, "https://example.test/home"),
       "Could not launch https://example.test/home: no program to open web pages was found"},
      {"no launcher", launchRefusedText(nullptr, "https://example.test/home"),
       "Could not launch https://example.test/home: no program to open web pages was found"},
      {"no browser", launchFailedText("https://example.test/home"),
       "Could not launch https://example.test/home: no web browser could open it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, c.expected);
  }
  const std::string cut = launchFailedText("https://example.test/" + std::string(100000, 'a'));
  EXPECT_LT(cut.size(), 160u) << "a long address is cut";
  EXPECT_TRUE(cut.starts_with("Could not launch https://example.test/aaa")) << cut;
  EXPECT_TRUE(cut.ends_with("aaa…: no web browser could open it")) << cut;
  // Cut where a character starts, never inside one.
  const std::string wide =
      launchFailedText("https://example.test/" + std::string(40, 'a') +
                       "\u4e2d\u6587\u5b57\u5e55\u9875\u9762\u5730\u5740\u592a\u957f\u4e86\u5427");
  EXPECT_EQ(wide.find("\\x"), std::string::npos) << wide;
  EXPECT_NE(wide.find("…: "), std::string::npos) << wide;
}
