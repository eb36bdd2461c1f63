/*
 * Checks how start links are routed, parsed and found: handleUniLink calls the widget or import
 * handler or prints "no link handler valid" to stderr, queryParameter reads one query value, and
 * initialLinkFromArgs picks the link from the command line.
 */
#include "app/deep_links.h"

#include <gtest/gtest.h>

using namespace vc;

TEST(DeepLinks, Dispatch) {
  struct Case {
    const char* name;
    std::optional<std::string> link;
    const char* action;  // "widget", "import:<uid>" or "" for nothing
    bool printsUnknown;
  };
  // The widget link matches in any letter case but not with more after it, while the import link
  // matches on its prefix, so "importx" still imports; empty and absent links print nothing.
  const Case kCases[] = {
      {"widget link", "brightfen://widget/open", "widget", false},
      {"widget link in capitals", "BrightFen://Widget/OPEN", "widget", false},
      {"widget link with more after it", "brightfen://widget/open/x", "", true},
      {"import link", "hollowmint://app/import?uid=800000000", "import:800000000", false},
      {"import link with letters after the prefix", "hollowmint://app/importx?uid=7", "import:7", false},
      {"import link with an empty uid", "hollowmint://app/import?uid=", "import:", false},
      {"other link", "https://example.test", "", true},
      {"empty", std::string(), "", false},
      {"none", std::nullopt, "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string got;
    DeepLinkHandlers h;
    h.openAppWidgetPage = [&] { got = "widget"; };
    // The handler gets the whole link, so the uid is read back out of it here.
    h.openAppImportUIDPage = [&](const std::string& link) { got = "import:" + queryParameter(link, "uid"); };
    testing::internal::CaptureStderr();
    handleUniLink(c.link, h);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(got, c.action);
    EXPECT_EQ(err.find("no link handler valid") != std::string::npos, c.printsUnknown);
  }
}

TEST(DeepLinks, QueryParameters) {
  struct Case {
    const char* link;
    const char* name;
    const char* value;
  };
  // "4%32" decodes to "42" and the fragment is dropped, a bad escape such as "%zz" stays as
  // written, and "uidx" is not taken for "uid".
  const Case kCases[] = {
      {"hollowmint://app/import?uid=800000000", "uid", "800000000"},
      {"hollowmint://app/import?a=1&uid=42&b=2", "uid", "42"},
      {"hollowmint://app/import?uid=4%32#frag", "uid", "42"},
      {"hollowmint://app/import?uidx=1", "uid", ""},
      {"hollowmint://app/import?uid", "uid", ""},
      {"hollowmint://app/import", "uid", ""},
      {"hollowmint://app/import?uid=%zz", "uid", "%zz"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(queryParameter(c.link, c.name), c.value);
  }
}

TEST(DeepLinks, StartLinkFromTheCommandLine) {
  const char* withLink[] = {"vellocrest", "--flag", "plain", "brightfen://widget/open"};
  EXPECT_EQ(initialLinkFromArgs(4, withLink), "brightfen://widget/open");
  const char* without[] = {"vellocrest", "--version", "://nothing", "1://x"};
  EXPECT_EQ(initialLinkFromArgs(4, without), std::nullopt);
}
