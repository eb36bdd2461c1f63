#pragma once
// Lookup tables: small integer keys (artifact rarity and level, talent level, party size, character
// level) to the game's fixed numbers. All of them are constant; the weapon curves, which change with
// the chosen weapon, live in the calculator state (see state_weapon.h).
//
// A key that a table lacks never reads out of bounds: find() gives no value, at() gives the caller's
// fallback (0 unless given), and has() lets a loader check a key before it uses it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vc {

// The keys of one table, in ascending order.
inline constexpr std::array<int, 15> kTalentLevels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
inline constexpr std::array<int, 4> kPartySizes = {1, 2, 3, 4};
inline constexpr std::array<int, 6> kArtifactLevels = {1, 4, 8, 12, 16, 20};
inline constexpr std::array<int, 19> kWeaponLevels = {1,  5,  10, 15, 20, 25, 30, 35, 40, 45,
                                                      50, 55, 60, 65, 70, 75, 80, 85, 90};
// The ten levels of the character-level control.
inline constexpr std::array<int, 10> kCharacterLevels = {1, 10, 20, 30, 40, 50, 60, 70, 80, 90};
inline constexpr std::array<int, 90> kAllCharacterLevels = [] {
  std::array<int, 90> keys{};
  for (int i = 0; i < 90; ++i) keys[i] = i + 1;
  return keys;
}();

// Position of key in keys, or -1. Keys are distinct; a dense grid (1, 2, 3 ...) answers without a
// search, which the stat pass's lookups by level rely on.
constexpr int keyIndex(std::span<const int> keys, int key) {
  if (!keys.empty() && key >= keys[0] && static_cast<std::size_t>(key - keys[0]) < keys.size() &&
      keys[static_cast<std::size_t>(key - keys[0])] == key)
    return key - keys[0];
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return static_cast<int>(i);
  }
  return -1;
}

// keyIndex for a grid of small non-negative keys, read from an index built when compiled (the stat
// pass looks up the artifact, character and weapon level grids many times a pass).
template <const auto& keys>
inline constexpr auto kGridPositions = [] {
  std::array<std::int8_t, static_cast<std::size_t>(keys.back()) + 1> at{};
  at.fill(-1);
  for (std::size_t i = 0; i < keys.size(); ++i)
    at[static_cast<std::size_t>(keys[i])] = static_cast<std::int8_t>(i);
  return at;
}();
template <const auto& keys>
constexpr int gridIndex(int key) {
  constexpr auto& at = kGridPositions<keys>;
  return key >= 0 && static_cast<std::size_t>(key) < at.size() ? at[static_cast<std::size_t>(key)] : -1;
}
static_assert([] {
  for (int key = -2; key < 100; ++key) {
    if (gridIndex<kArtifactLevels>(key) != keyIndex(kArtifactLevels, key)) return false;
    if (gridIndex<kCharacterLevels>(key) != keyIndex(kCharacterLevels, key)) return false;
    if (gridIndex<kWeaponLevels>(key) != keyIndex(kWeaponLevels, key)) return false;
  }
  return true;
}());

// One-level table: keys[i] maps to values[i]. Integer tables hold whole numbers; read them with atInt.
struct LookupTable {
  std::span<const int> keys;
  std::span<const double> values;

  constexpr std::optional<double> find(int key) const {
    const int i = keyIndex(keys, key);
    if (i < 0 || static_cast<std::size_t>(i) >= values.size()) return std::nullopt;
    return values[static_cast<std::size_t>(i)];
  }
  constexpr bool has(int key) const { return find(key).has_value(); }
  constexpr double at(int key, double fallback = 0.0) const { return find(key).value_or(fallback); }
  constexpr int atInt(int key, int fallback = 0) const {
    const auto v = find(key);
    return v ? static_cast<int>(*v) : fallback;
  }
  constexpr bool empty() const { return keys.empty(); }
};

// Artifact main stat by rarity (4 or 5) and level (1, 4, 8, 12, 16, 20).
struct ArtifactMainStatTable {
  std::array<double, 6> rarity4;
  std::array<double, 6> rarity5;

  constexpr std::optional<double> find(int rarity, int level) const {
    const int i = gridIndex<kArtifactLevels>(level);
    if (i < 0) return std::nullopt;
    if (rarity == 4) return rarity4[static_cast<std::size_t>(i)];
    if (rarity == 5) return rarity5[static_cast<std::size_t>(i)];
    return std::nullopt;
  }
  constexpr bool has(int rarity, int level) const { return find(rarity, level).has_value(); }
  constexpr double at(int rarity, int level) const { return find(rarity, level).value_or(0.0); }
  constexpr int atInt(int rarity, int level) const { return static_cast<int>(at(rarity, level)); }
};

// Artifact main-stat tables; the digit after "a" is the slot (1 flower ... 5 circlet).
extern const ArtifactMainStatTable a1hpbyLVL;
extern const ArtifactMainStatTable a2atkbyLVL;
extern const ArtifactMainStatTable a3HPpercentbyLVL;
extern const ArtifactMainStatTable a4HPpercentbyLVL;
extern const ArtifactMainStatTable a5HPpercentbyLVL;
extern const ArtifactMainStatTable a3atkpercentbyLVL;
extern const ArtifactMainStatTable a4atkpercentbyLVL;
extern const ArtifactMainStatTable a5atkpercentbyLVL;
extern const ArtifactMainStatTable a4ElementDMGpercentbyLVL;
extern const ArtifactMainStatTable a3defpercentbyLVL;
extern const ArtifactMainStatTable a4defpercentbyLVL;
extern const ArtifactMainStatTable a5defpercentbyLVL;
extern const ArtifactMainStatTable a4PhysicalDMGpercentbyLVL;
extern const ArtifactMainStatTable a3EMbyLVL;
extern const ArtifactMainStatTable a4EMbyLVL;
extern const ArtifactMainStatTable a5EMbyLVL;
extern const ArtifactMainStatTable a3ERpercentbyLVL;
extern const ArtifactMainStatTable a5CRbyLVL;
extern const ArtifactMainStatTable a5CDbyLVL;
extern const ArtifactMainStatTable a5HBbyLVL;

// Party-buff tables, keyed by the party member's talent level 1 to 15.
extern const LookupTable bennetqlvtoratio;
extern const LookupTable kujoelvtoratio;
extern const LookupTable gorouelvtodef;     // integer
extern const LookupTable raidenelvtoratio;  // per point of burst energy
extern const LookupTable monaqlvtoratio;    // integer
extern const LookupTable faruzanqlvtoratio;
extern const LookupTable shenheqlvtoratio;  // integer
extern const LookupTable shenheelvtoratio;
extern const LookupTable yunjinqlvtoratio;
// Keyed by the number of element types in the party, 1 to 4.
extern const LookupTable yunjinpartynumtoratio;

// Level-dependent base of transformative reactions and of the aggravate/spread additions, levels 1 to 90.
extern const LookupTable electroReactionBaseBYlv;

// Character-level element DMG % holders: always empty, so the character term of these elements is 0.
extern const LookupTable cleveltoPhysicalDMGpercent;
extern const LookupTable cleveltoPyroDMGpercent;
extern const LookupTable cleveltoCryoDMGpercent;
extern const LookupTable cleveltoElectroDMGpercent;
extern const LookupTable cleveltoAnemoDMGpercent;

}  // namespace vc
