// Which character's blocks the damage column shows.
#include "damage/hits/hits.h"

namespace vc {
namespace {

// clang-format off
const CharacterHits* const kAll[] = {
    &kGanyuHits,   &kYoimiyaHits, &kAyakaHits,     &kRaidenHits,    &kHutaoHits,  &kIttoHits,
    &kEulaHits,    &kXiaoHits,    &kZhongliHits,   &kYaeHits,       &kAyatoHits,  &kXianglingHits,
    &kXingqiuHits, &kYelanHits,   &kTartagliaHits, &kKokomiHits,    &kTighnariHits, &kNilouHits,
    &kCynoHits,    &kNahidaHits,  &kKeqingHits,    &kFischlHits,    &kWandererHits, &kAlhaithamHits,
    &kDehyaHits,   &kNoelleHits,  &kJeanHits,      &kBaizhuHits,    &kDiyHits,
};
// clang-format on

}  // namespace

// Hands out the whole table in its listed order; the span views kAll, which lives for the whole
// program.
std::span<const CharacterHits* const> allCharacterHits() {
  return kAll;
}

// Walks kAll and returns the first entry whose key equals the name exactly; an unknown name gives
// nullptr, so callers must check.
const CharacterHits* characterHits(std::string_view character) {
  for (const CharacterHits* h : kAll) {
    if (h->character == character) return h;
  }
  return nullptr;
}

}  // namespace vc
