#include "engine/pass_keys.h"

#include <cstring>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "engine/tables_lookup.h"

namespace vc {

namespace {

// Keys are found through a small open-addressed hash table built when compiled, so resolving a key
// costs one hash and usually one comparison rather than a walk over every key. The hash reads the
// length and three characters only: the comparison settles the rest.
constexpr std::uint32_t keyHash(std::string_view key) {
  const auto n = static_cast<std::uint32_t>(key.size());
  if (n == 0) return 0;
  const auto at = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(key[i]));
  };
  std::uint32_t h = n * 0x9E3779B1u;
  h ^= at(0) * 0x85EBCA6Bu;
  h ^= at(n / 2) * 0xC2B2AE35u;
  h ^= at(n - 1) * 0x27D4EB2Fu;
  return h ^ (h >> 15);
}

// Whole-key comparison without a library call, eight bytes at a time: the keys are short.
bool sameKey(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x;
    std::uint64_t y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) return false;
  }
  for (; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

constexpr std::size_t kSlots = 256;  // a power of two, well above either key count

template <std::size_t N>
constexpr std::array<std::int8_t, kSlots> hashSlots(const std::string_view (&keys)[N]) {
  static_assert(N < kSlots / 2 && N < 128);
  std::array<std::int8_t, kSlots> slots{};
  slots.fill(-1);
  for (std::size_t i = 0; i < N; ++i) {
    std::size_t at = keyHash(keys[i]) & (kSlots - 1);
    while (slots[at] >= 0) at = (at + 1) & (kSlots - 1);
    slots[at] = static_cast<std::int8_t>(i);
  }
  return slots;
}

constexpr auto kCharacterSlots = hashSlots(kCharacterKeys);
constexpr auto kWeaponSlots = hashSlots(kWeaponKeys);

template <std::size_t N>
int lookup(const std::array<std::int8_t, kSlots>& slots, const std::string_view (&keys)[N],
           std::string_view key) {
  for (std::size_t at = keyHash(key) & (kSlots - 1);; at = (at + 1) & (kSlots - 1)) {
    const int i = slots[at];
    if (i < 0) return kNoKey;
    if (sameKey(keys[i], key)) return i;
  }
}

}  // namespace

int characterKeyIndex(std::string_view key) {
  return lookup(kCharacterSlots, kCharacterKeys, key);
}

int weaponKeyIndex(std::string_view key) {
  return lookup(kWeaponSlots, kWeaponKeys, key);
}

PassKeys resolvePassKeys(const CalcState& s) {
  return resolvePassKeys(s, characterKeyIndex(s.character));
}

PassKeys resolvePassKeys(const CalcState& s, int character) {
  PassKeys k;
  k.character = character;
  k.weapon = weaponKeyIndex(s.weapon);
  if (k.character != kNoKey) k.info = &characterinfo()[static_cast<std::size_t>(k.character)];
  k.levelIndex = gridIndex<kCharacterLevels>(s.level);
  k.weaponLevelIndex = gridIndex<kWeaponLevels>(s.weaponlv);
  return k;
}

}  // namespace vc
