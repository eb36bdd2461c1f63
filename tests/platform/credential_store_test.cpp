// The system's secret store is opened at its first call; where libsecret cannot be opened, every
// call answers as on a system without a secret service, on the next poll, and nothing crashes.
#include "platform/credential_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vc;
using ::testing::HasSubstr;

TEST(SystemCredentialStore, AMissingLibraryAnswersEveryCallWithNoSecretService) {
  auto store = makeSystemCredentialStore("libvellocrest-absent-secret.so.0");
  EXPECT_EQ(store->pending(), 0u);
  EXPECT_EQ(store->poll(), 0);  // nothing asked, nothing opened
  std::optional<std::string> value = "unset";
  std::string lookupError, storeError = "unset";
  store->lookup("cookie", [&](std::optional<std::string> v, std::string e) {
    value = std::move(v);
    lookupError = std::move(e);
  });
  store->store("cookie", "secret", [&](std::string e) { storeError = std::move(e); });
  EXPECT_EQ(store->pending(), 2u);
  EXPECT_EQ(store->poll(), 2);
  EXPECT_EQ(value, std::nullopt);
  EXPECT_THAT(lookupError, HasSubstr(kNoSecretService));
  EXPECT_THAT(storeError, HasSubstr(kNoSecretService));
  EXPECT_EQ(store->pending(), 0u);
}
