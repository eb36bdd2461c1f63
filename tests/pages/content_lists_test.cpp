// Records and list replies of the content service, the saved-builds list, and the exact addresses
// the lists are asked at, checked on a real HTTP server.
#include "pages/content_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/http.h"
#include "platform/preferences.h"
#include "support/http_test_server.h"

using namespace vc;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Builds the text of a saved build record; "Constellation" is written capitalized and the other
// keys in lower case. For example, listRecord("ganyu") gives character ganyu at Constellation 2
// with amos, blizzard, witch and level 90. The tests use it both as a stored saved-builds entry
// and as the buildinfo text inside a list entry.
std::string listRecord(const std::string& character, int cons = 2, const std::string& weapon = "amos") {
  return R"({"character":")" + character + R"(","Constellation":)" + std::to_string(cons) + R"(,"weapon":")" +
         weapon + R"(","weaponref":1,"artifactAselect":"blizzard","artifactBselect":"witch","level":90})";
}

// Encodes the string as a JSON string literal with its quotes escaped, so a whole record can sit
// as the text value of buildinfo rather than as a nested object.
std::string quoted(const std::string& s) {
  return nlohmann::json(s).dump();
}

// `attrs` holds the attribute members without braces; the id is written as a JSON number.
std::string buildEntry(int id, const std::string& attrs) {
  return R"({"id":)" + std::to_string(id) + R"(,"attributes":{)" + attrs + "}}";
}

// Only the page count varies; page and pageSize stay at 1 and 24. An empty `data` gives "data":[].
std::string listEnvelope(const std::string& data, int pageCount) {
  return R"({"data":[)" + data + R"(],"meta":{"pagination":{"page":1,"pageSize":24,"pageCount":)" +
         std::to_string(pageCount) + "}}}";
}

// `url` builds an address from a base. Given an empty base it yields the target alone, which the
// test compares with `target` character for character.
struct TargetCase {
  const char* name;
  std::string (*url)(std::string_view base);
  const char* target;
};

// The two lists order their parameters differently. Shared puts the character filter after the
// pagination parameters. Verified puts the character filter and then the verified filter before
// them. The order of rows here is also the order the server must record.
const TargetCase kTargets[] = {
    {"shared ALL", [](std::string_view b) { return sharedListUrl(b, 1, "ALL"); },
     "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=1&pagination[pageSize]=24"},
    {"shared key", [](std::string_view b) { return sharedListUrl(b, 4, "nahida"); },
     "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=4&pagination[pageSize]=24"
     "&filters[character][$eq]=nahida"},
    {"verified ALL", [](std::string_view b) { return verifiedListUrl(b, 1, "ALL"); },
     "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&filters[verified][$eq]=true&pagination[page]=1"
     "&pagination[pageSize]=24"},
    {"verified key page 3", [](std::string_view b) { return verifiedListUrl(b, 3, "raiden"); },
     "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&filters[character][$eq]=raiden"
     "&filters[verified][$eq]=true&pagination[page]=3&pagination[pageSize]=24"},
    {"videos", [](std::string_view b) { return videoListUrl(b, 2); },
     "/api/d-videos?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=2&pagination[pageSize]=24"},
    {"video page count", [](std::string_view b) { return videoPageCountUrl(b); },
     "/api/d-videos?populate=*&pagination[pageSize]=24"},
};

// The get is asynchronous and its callback runs inside poll, so the loop waits in 50 ms steps for
// up to 10 seconds. A reply that never comes yields a default-constructed response.
HttpResponse fetch(CurlHttpClient& http, const std::string& url) {
  std::optional<HttpResponse> got;
  http.get(url, [&](const HttpResponse& r) { got = r; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!got && std::chrono::steady_clock::now() < deadline) {
    http.wait(50);
    http.poll();
  }
  return got.value_or(HttpResponse{});
}

}  // namespace

// Each fetch finishes before the next starts, so the server records the targets in the order of
// kTargets.
TEST(ListAddresses, ReachTheServiceExactlyAsWritten) {
  TestHttpServer server;
  // Every /api/ path gets an empty one-page list, so each fetch should come back with status 200.
  server.server().Get(R"(/api/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(listEnvelope("", 1), "application/json");
  });
  server.start();
  CurlHttpClient http;
  for (const TargetCase& c : kTargets) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.url(""), c.target);
    EXPECT_EQ(fetch(http, c.url(server.url())).status, 200);
  }
  std::vector<std::string> expected;
  for (const TargetCase& c : kTargets) expected.emplace_back(c.target);
  // libcurl sends the brackets, "$" and "%3A" unchanged.
  EXPECT_EQ(server.targets(), expected);
}

// The server answers after 800 ms but the client gives up after 200 ms. The callback then carries
// status 0, which the list parser must treat as a failed load with no page count.
TEST(ListReplies, ATimeoutIsAFailedLoad) {
  TestHttpServer server;
  server.server().Get(R"(/api/.*)", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    res.set_content(listEnvelope("", 1), "application/json");
  });
  server.start();
  HttpLimits limits;
  limits.totalTimeoutMs = 200;
  CurlHttpClient http(limits);
  const HttpResponse r = fetch(http, sharedListUrl(server.url(), 1, "ALL"));
  EXPECT_EQ(r.status, 0);
  ListReply<DBuild> reply = parseBuildList(r.status, r.body);
  EXPECT_FALSE(reply.ok);
  EXPECT_FALSE(reply.pageCount.has_value());
}

// A key holding "&" or "=" must not produce a character filter at all, so it cannot add parameters
// to the query.
TEST(ListAddresses, OnlyPlainCharacterKeysAreSent) {
  EXPECT_THAT(sharedListUrl("", 1, "hu&tao=1"), ::testing::Not(HasSubstr("filters[character]")));
}

// The character comes from the entry's attributes (hutao), not from buildinfo (ganyu). The
// constellation 6 and the gear come from buildinfo, which is also kept verbatim. The numeric id 57
// becomes the string "57".
TEST(DBuildRecord, TakesTheCharacterFromTheAttributesAndTheGearFromTheRecord) {
  Parsed<DBuild> p =
      parseDBuild(buildEntry(57, R"("character":"hutao","buildinfo":)" + quoted(listRecord("ganyu", 6)) +
                                     R"(,"official":true,"CNtitle":"t")"));
  ASSERT_TRUE(p.value) << p.error;
  const DBuild& b = *p.value;
  EXPECT_EQ(b.id, "57");
  EXPECT_EQ(b.character, "hutao");
  EXPECT_EQ(b.cons, 6);
  EXPECT_EQ(b.weapon, "amos");
  EXPECT_EQ(b.weaponref, 1);
  EXPECT_EQ(b.artifactAselect, "blizzard");
  EXPECT_EQ(b.artifactBselect, "witch");
  EXPECT_EQ(b.buildinfo, listRecord("ganyu", 6));
  EXPECT_EQ(b.isofficial, true);
  EXPECT_EQ(b.cntitle, "t");
  EXPECT_FALSE(b.cninfo.has_value());  // absent, not ""
}

TEST(DBuildRecord, RefusesWhatIsNoBuild) {
  const std::string cases[] = {
      buildEntry(1, R"("character":"ganyu")"),                                // no buildinfo
      buildEntry(1, R"("character":"ganyu","buildinfo":"[1,2]")"),            // not an object
      buildEntry(1, R"("character":"ganyu","buildinfo":{"weapon":"amos"})"),  // not text
      buildEntry(1, R"("character":5,"buildinfo":)" + quoted(listRecord("ganyu"))),
      buildEntry(1, R"("character":"ganyu","buildinfo":)" + quoted(R"({"Constellation":"6"})")),
      buildEntry(1, R"("character":"ganyu","buildinfo":)" + quoted(R"({"Constellation":2.5})")),
      R"({"attributes":{"buildinfo":"{}"}})",  // no id
  };
  // Every case must be refused with a non-empty error message, never with a partial record.
  for (const std::string& c : cases) {
    SCOPED_TRACE(c);
    Parsed<DBuild> p = parseDBuild(c);
    EXPECT_FALSE(p.value);
    EXPECT_FALSE(p.error.empty());
  }
}

// An absent buildlink stays absent while an empty description stays "", so absence and emptiness
// remain distinguishable. A title that is a number refuses the whole record.
TEST(DVideoRecord, KeepsAbsentLinksAbsent) {
  Parsed<DVideo> p = parseDVideo(R"({"id":3,"attributes":{"title":"T","user":"U","videolink":"https://v/1",)"
                                 R"("description":""}})");
  ASSERT_TRUE(p.value) << p.error;
  EXPECT_EQ(p.value->title, "T");
  EXPECT_FALSE(p.value->buildlink.has_value());
  EXPECT_EQ(p.value->description, "");
  EXPECT_FALSE(parseDVideo(R"({"id":3,"attributes":{"title":7}})").value);
}

// One row of the table: the status and body fed in, then the expected outcome. An empty `error`
// matches any message, since every string contains "".
struct ReplyCase {
  const char* name;
  int status;
  std::string body;
  bool ok;
  std::optional<int> pageCount;
  std::size_t items;
  std::size_t skipped;
  const char* error;
};

// A record whose buildinfo is not JSON is skipped on its own while the others load. A bad status
// or a non-JSON body fails the whole reply with no items and no page count. "no data" still
// reports the page count 3 read from meta. A page count of 0 is a valid reply.
TEST(BuildListReply, FailsWholeOrSkipsSingly) {
  const std::string good = buildEntry(1, R"("character":"ganyu","buildinfo":)" + quoted(listRecord("ganyu")));
  const std::string good2 =
      buildEntry(2, R"("character":"raiden","buildinfo":)" + quoted(listRecord("raiden")));
  const std::string bad = buildEntry(9, R"("character":"ganyu","buildinfo":"not json")");
  const ReplyCase cases[] = {
      {"valid", 200, listEnvelope(good + "," + good2, 5), true, 5, 2, 0, ""},
      {"one bad of three", 200, listEnvelope(good + "," + bad + "," + good2, 5), true, 5, 2, 1, ""},
      {"404 JSON", 404, R"({"error":{"status":404}})", false, std::nullopt, 0, 0, "Failed to load"},
      {"500 HTML", 500, "<html>oops</html>", false, std::nullopt, 0, 0, "not JSON"},
      {"200 non-JSON", 200, "hello", false, std::nullopt, 0, 0, "not JSON"},
      {"no data", 200, R"({"meta":{"pagination":{"pageCount":3}}})", false, 3, 0, 0, "data"},
      {"page count 0", 200, listEnvelope("", 0), true, 0, 0, 0, ""},
      {"empty body", 200, "", false, std::nullopt, 0, 0, "not JSON"},
      {"no reply", 0, "", false, std::nullopt, 0, 0, "no reply"},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ListReply<DBuild> r = parseBuildList(c.status, c.body);
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.pageCount, c.pageCount);
    EXPECT_EQ(r.items.size(), c.items);
    EXPECT_EQ(r.skipped.size(), c.skipped);
    EXPECT_THAT(r.error, HasSubstr(c.error));
  }
  // After #9 is skipped the kept items stay in order, so index 1 holds id 2. The skipped message
  // names the record by "#" and its id.
  ListReply<DBuild> r = parseBuildList(200, listEnvelope(good + "," + bad + "," + good2, 1));
  EXPECT_THAT(r.skipped, ElementsAre(HasSubstr("#9")));
  EXPECT_EQ(r.items[1].id, "2");
}

// Only the pagination meta is needed. A body without meta fails, and so does a good body under
// status 404.
TEST(VideoPageCountReply, ReadsOnlyThePageCount) {
  EXPECT_EQ(parsePageCountReply(200, listEnvelope("", 3)).pageCount, 3);
  EXPECT_FALSE(parsePageCountReply(200, R"({"data":[]})").ok);
  EXPECT_FALSE(parsePageCountReply(404, listEnvelope("", 3)).ok);
}

// Positions are indices in the whole stored list, unreadable entries included. The readable
// entries therefore sit at 0, 2 and 4, and the skipped messages name positions 1 and 3. "[1]" is
// valid JSON but not an object, so it is skipped.
TEST(SavedBuilds, InStoredOrderWithTheirPositionsBadEntriesSkipped) {
  MemoryPreferences prefs;
  EXPECT_THAT(readSavedBuilds(prefs).items, IsEmpty());  // never saved
  prefs.setStringList("items",
                      {listRecord("ganyu"), "garbage", listRecord("hutao"), "[1]", listRecord("diy")});
  SavedList list = readSavedBuilds(prefs);
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].position, 0);
  EXPECT_EQ(list.items[1].position, 2);
  EXPECT_EQ(list.items[2].position, 4);
  EXPECT_EQ(list.items[1].build.buildinfo, listRecord("hutao"));
  EXPECT_EQ(list.items[1].build.character, "hutao");
  EXPECT_THAT(list.skipped, ElementsAre(HasSubstr("position 1"), HasSubstr("position 3")));
}

// The entry is found by its text, not only by the position given. After the reorder to {b, a, c},
// position 2 holds c, yet a is still removed from position 1.
TEST(SavedBuilds, DeleteRemovesTheCardsEntryEvenAfterTheListChanged) {
  MemoryPreferences prefs;
  const std::string a = listRecord("ganyu"), b = listRecord("hutao"), c = listRecord("raiden");
  prefs.setStringList("items", {a, b, c});
  EXPECT_TRUE(deleteSavedBuild(prefs, 1, b).removed);
  EXPECT_EQ(prefs.getStringList("items"), (std::vector<std::string>{a, c}));
  // Another build was saved in front of it since the page read the list: the text still finds it.
  prefs.setStringList("items", {b, a, c});
  EXPECT_TRUE(deleteSavedBuild(prefs, 2, a).removed);
  EXPECT_EQ(prefs.getStringList("items"), (std::vector<std::string>{b, c}));
  // Gone already: nothing is removed.
  EXPECT_FALSE(deleteSavedBuild(prefs, 0, a).removed);
  EXPECT_EQ(prefs.getStringList("items"), (std::vector<std::string>{b, c}));
}

// The parenthesized list of skipped messages appears only when something was skipped. The format
// is "label: N loaded, M skipped (messages)".
TEST(LoadSummary, IsOneLineNamingTheSkippedRecords) {
  EXPECT_EQ(loadSummary("shared builds", 2, {"#9: bad"}), "shared builds: 2 loaded, 1 skipped (#9: bad)");
  EXPECT_EQ(loadSummary("videos", 0, {}), "videos: 0 loaded");
}
