// libFuzzer target for the content-service and saved-list readers: any text gives a list or a
// failure, never a crash; a delivered list holds only whole records, and a failed one holds none.
// Build as fuzz_record (see record_reader_fuzz.cpp), then ./build-fuzz/fuzz/fuzz_content_lists
// fuzz/corpus/content_lists
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pages/content_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vc::ListReply<vc::DBuild> builds = vc::parseBuildList(200, text);
  if (!builds.ok && !builds.items.empty()) std::abort();
  for (const vc::DBuild& b : builds.items) {
    if (b.id.empty()) std::abort();
    if (!vc::parseSBuild(b.buildinfo).value) std::abort();  // a delivered build's record reads again
  }
  const vc::ListReply<vc::DVideo> videos = vc::parseVideoList(200, text);
  if (!videos.ok && !videos.items.empty()) std::abort();
  (void)vc::parsePageCountReply(200, text);
  const vc::Parsed<vc::SBuild> saved = vc::parseSBuild(text);
  if (saved.value && saved.value->buildinfo != text) std::abort();
  if (!saved.value && saved.error.empty()) std::abort();
  return 0;
}
