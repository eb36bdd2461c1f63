// The custom character: the user types one multiplier per attack; each shows as a hit of every
// element, with the Melt and Vaporize twins where they apply.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum Suffix;

// One custom tile: rows (tile - 1) x 12 + 1 ... + 12, attack a, attack key k, ratio r.
constexpr std::array<HitRow, 12> customTile(int tile, AttackType a, std::string_view k, double C::*r) {
  const int n = (tile - 1) * 12;
  const Terms t = {atk(r)};
  return {
      B(n + 1, tile, {"Physical", R, {}, k}, t, physical, a),
      B(n + 2, tile, {"Cryo", R, {}, k}, t, cryo, a),
      melt(n + 3, tile, n + 2, "Cryo"),
      B(n + 4, tile, {"Pyro", R, {}, k}, t, pyro, a),
      vaporize(n + 5, tile, n + 4, "Pyro"),
      melt(n + 6, tile, n + 4, "Pyro"),
      B(n + 7, tile, {"Anemo", R, {}, k}, t, anemo, a),
      B(n + 8, tile, {"Electro", R, {}, k}, t, electro, a),
      B(n + 9, tile, {"Geo", R, {}, k}, t, geo, a),
      B(n + 10, tile, {"Hydro", R, {}, k}, t, hydro, a),
      vaporize(n + 11, tile, n + 10, "Hydro"),
      B(n + 12, tile, {"Dendro", R, {}, k}, t, dendro, a),
  };
}

template <std::size_t N>
constexpr std::array<HitRow, 12 * N> tiles(const std::array<std::array<HitRow, 12>, N>& each) {
  std::array<HitRow, 12 * N> out{};
  for (std::size_t t = 0; t < N; ++t) {
    for (std::size_t i = 0; i < 12; ++i) out[t * 12 + i] = each[t][i];
  }
  return out;
}

constexpr auto kNormal = tiles<3>({
    customTile(1, AttackType::normal, "Normal Attack Damage", &C::manualnormalatk),
    customTile(2, AttackType::charged, "Charged Attack Damage", &C::manualchargedatk),
    customTile(3, AttackType::plunge, "Plunge Damage", &C::manualplungeatk),
});
constexpr auto kSkill = customTile(1, AttackType::skill, "Elemental Skill Damage", &C::manualelementalskill);
constexpr auto kBurst = customTile(1, AttackType::burst, "Elemental Burst Damage", &C::manualelementalburst);

}  // namespace

extern const CharacterHits kDiyHits{"diy", kNormal, kSkill, kBurst};

}  // namespace vc
