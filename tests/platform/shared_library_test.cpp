// Libraries opened at first use: the table is filled only when the library and every function are
// there, and the reason says which one was not.
#include "platform/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace vc;
using ::testing::HasSubstr;

namespace {

struct MathApi {
  VC_LIBRARY_FUNCTION(cos)
  VC_LIBRARY_FUNCTION(sqrt)
};

}  // namespace

TEST(SharedLibrary, FillsTheTableFromTheLibrary) {
  MathApi api;
  const LibrarySymbol symbols[] = {VC_LIBRARY_SYMBOL(cos) VC_LIBRARY_SYMBOL(sqrt)};
  EXPECT_EQ(openSharedLibrary("libm.so.6", symbols), "");
  ASSERT_NE(api.cos, nullptr);
  ASSERT_NE(api.sqrt, nullptr);
  EXPECT_DOUBLE_EQ(api.sqrt(16.0), 4.0);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsNamedAndTouchesNoSlot) {
  struct Case {
    const char* soname;
    const char* function;
    const char* named;  // what the reason must mention
  };
  const Case cases[] = {
      {"libvellocrest-absent.so.9", "cos", "libvellocrest-absent.so.9"},
      {"libm.so.6", "vellocrest_absent_function", "vellocrest_absent_function"},
  };
  for (const Case& c : cases) {
    double (*first)(double) = nullptr;
    double (*second)(double) = nullptr;
    const LibrarySymbol symbols[] = {{"sqrt", librarySlot(first)}, {c.function, librarySlot(second)}};
    EXPECT_THAT(openSharedLibrary(c.soname, symbols), HasSubstr(c.named)) << c.soname;
    EXPECT_EQ(first, nullptr) << c.soname;  // found, but the table is not half filled
    EXPECT_EQ(second, nullptr) << c.soname;
  }
}

TEST(SharedLibrary, OnceOpenedAFailedOtherLibraryLeavesTheTable) {
  LibraryOnce once;
  MathApi api;
  const LibrarySymbol symbols[] = {VC_LIBRARY_SYMBOL(cos) VC_LIBRARY_SYMBOL(sqrt)};
  EXPECT_EQ(once.open("libm.so.6", symbols), "");
  EXPECT_THAT(once.open("libvellocrest-absent.so.9", symbols), HasSubstr("libvellocrest-absent.so.9"));
  ASSERT_NE(api.cos, nullptr);
  EXPECT_DOUBLE_EQ(api.cos(0.0), 1.0);
  EXPECT_EQ(once.open("libm.so.6", symbols), "");
}
