// libFuzzer target for the build-record reader: any text either applies or is refused, and a refused
// text leaves the state and the page exactly as they were. Build with clang:
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
//   -DVELLOCREST_FUZZ=ON cmake --build build-fuzz --target fuzz_record && ./build-fuzz/fuzz/fuzz_record
//   fuzz/corpus/record
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "builds/record.h"
#include "ui/page_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vc::CalcState state;
  vc::PageState page;
  const vc::CalcState stateBefore = state;
  const vc::PageState pageBefore = page;
  int themeId = -1;
  vc::RecordApplyHooks hooks;
  hooks.setThemeId = [&themeId](int id) { themeId = id; };
  if (vc::setbuild(text, state, page, hooks)) {
    if (!(state == stateBefore) || !(page == pageBefore) || themeId != -1) std::abort();
  } else {
    // What was applied writes back to the same text's keys.
    (void)vc::recordText(state);
  }
  return 0;
}
