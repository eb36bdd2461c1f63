// Reading a showcase reply whose one object has 100,000 members (about 3.3 MB, under the 8 MiB reply
// cap): the time must grow with the reply's size, not with the square of an object's members. The
// object sits in the first entry's "propMap" (read into the entry) or beside "avatarInfoList" (passed
// over). Target: 50 ms at most.
#include <benchmark/benchmark.h>

#include <string>

#include "builds/showcase.h"

using namespace vc;

namespace {

std::string fullEntry(const std::string& propMap) {
  std::string pieces;
  for (int p = 0; p < 5; ++p) {
    pieces +=
        R"({"flat":{"icon":"UI_RelicIcon_15020_4","reliquaryMainstat":{"mainPropId":"FIGHT_PROP_CRITICAL"},)"
        R"("reliquarySubstats":[{"appendPropId":"FIGHT_PROP_CRITICAL_HURT","statValue":7.8}]}},)";
  }
  return R"({"avatarId":10000052,"propMap":)" + propMap +
         R"(,"skillLevelMap":{"1":9,"2":9,"3":9},"equipList":[)" + pieces +
         R"({"weapon":{"level":90,"affixMap":{"1":0}},"flat":{"icon":"UI_EquipIcon_Pole_Santika"}}]})";
}

// 100,000 members of the kind a property map has, "4001" among them.
std::string bigObject() {
  std::string o = R"({"4001":{"type":4001,"val":"90"})";
  for (int i = 0; i < 100'000; ++i) {
    const std::string n = std::to_string(1'000'000 + i);
    o += ",\"" + n + "\":{\"type\":" + n + ",\"ival\":\"0\"}";
  }
  return o + "}";
}

void BM_parseShowcase100kKeys(benchmark::State& st) {
  const bool inEntry = st.range(0) == 0;
  const std::string big = bigObject();
  const std::string small = R"({"4001":{"type":4001,"val":"90"}})";
  std::string list = "[" + fullEntry(inEntry ? big : small);
  for (int i = 1; i < 8; ++i) list += "," + fullEntry(small);
  list += "]";
  const std::string body = inEntry ? R"({"avatarInfoList":)" + list + "}"
                                   : R"({"playerInfo":)" + big + R"(,"avatarInfoList":)" + list + "}";
  std::string error;
  for (auto _ : st) {
    auto showcase = parseShowcase(body, error);
    if (!showcase || showcase->slots.size() != 8 || !showcase->slots[0].entry) st.SkipWithError("not read");
    benchmark::DoNotOptimize(showcase);
  }
  st.SetLabel(inEntry ? "in an entry" : "beside the entries");
  st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * body.size()));
  st.counters["reply_MB"] = static_cast<double>(body.size()) / 1e6;
}
BENCHMARK(BM_parseShowcase100kKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
