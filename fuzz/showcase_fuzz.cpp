// libFuzzer target for the showcase reader: any reply is read or refused without a crash, and loading
// any entry it yields keeps every value on the calculator's grids.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "builds/showcase.h"
#include "engine/calcstate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto showcase = vc::parseShowcase(body, error);
  if (!showcase) return 0;
  const auto cards = vc::filluidcharacters(*showcase);
  for (std::size_t i = 0; i < showcase->slots.size(); ++i) {
    const auto& entry = showcase->slots[i].entry;
    if (!entry || !cards[i]) continue;
    vc::CalcState s;
    vc::setpanelfromuid(*entry, *cards[i], s, {});
    const bool onGrids = s.level >= 10 && s.level <= 90 && s.level % 10 == 0 && s.weaponlv >= 5 &&
                         s.weaponlv <= 90 && s.weaponlv % 5 == 0 && s.weaponref >= 1 && s.weaponref <= 5 &&
                         s.Constellation >= 0 && s.Constellation <= 6 && s.normalatklv >= 1 &&
                         s.normalatklv <= 15 && s.eskilllv >= 1 && s.eskilllv <= 15 && s.eburstlv >= 1 &&
                         s.eburstlv <= 15;
    if (!onGrids) std::abort();
  }
  return 0;
}
