// Cyno: his burst state turns the tile electro and changes the string; no burst panel of his own.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Every element choice, label variant and row gate in this file reads this one switch.
constexpr bool W(const C& s) {
  return s.cynoqwolfsswiftnessOn;
}
constexpr ElementOf EC = [](const C& s) { return W(s) ? electro : physical; };
// 150 EM on his normal hits while both his burst and Nine Bows are on.
constexpr Term EMW = em([](const C& s) { return W(s) && s.cynoninebowsOn ? 150.0 : 0.0; });

// In the burst state the string is 1, 2, 3, 4, 4, 5 with the reaction addition on every third hit;
// outside it 1, 2, 3, 3, 4 without any.
void loop(const C& s, LoopList& out) {
  // hit builds one instance at a time. It adds the 150 EM term only under the same two switches
  // EMW tests, so the loop and the single-hit rows agree. Each instance gets an empty bonus list
  // and a factor of 1.0.
  auto hit = [&](double ratio, bool ignorereaction) {
    HitList hits{BaseSectionItem(ratio, StatWord::allatk)};
    if (W(s) && s.cynoninebowsOn) hits.emplace_back(BaseSectionItem(150.0, StatWord::allEM));
    out.push_back({std::move(hits), {}, ignorereaction, 1.0});
  };
  // The burst state and normal state give strings of different lengths, so each branch fills out
  // on its own.
  if (W(s)) {
    // The 4-Hit ratio is listed twice, which gives six entries.
    const double r[] = {s.normalatk1hitratio, s.normalatk2hitratio, s.normalatk3hitratio,
                        s.normalatk4hitratio, s.normalatk4hitratio, s.normalatk5hitratio};
    // ignorereaction is false only at i = 0 and i = 3, which are the 1-Hit and the first of the
    // two 4-Hits.
    for (int i = 0; i < 6; ++i) hit(r[i], i % 3 != 0);
  } else {
    // The 3-Hit ratio appears twice here, and every hit passes true.
    for (double r : {s.normalatk1hitratio, s.normalatk2hitratio, s.normalatk3hitratio, s.normalatk3hitratio,
                     s.normalatk4hitratio}) {
      hit(r, true);
    }
  }
}

// " ×2" appears only outside the burst state, which matches the loop listing hit 3 twice there.
std::string threeHit(const C& s, Translate) {
  return ":(" + formatShortest(s.normalatk3hitratio) + "%" + (W(s) ? "" : " ×2") + ")";
}
// This is the reverse of threeHit: " ×2" appears only in the burst state, where the loop repeats
// hit 4.
std::string fourHit(const C& s, Translate) {
  return ":(" + formatShortest(s.normalatk4hitratio) + "%" + (W(s) ? " ×2" : "") + ")";
}
// The charged and plunge labels name the element they are computed in.
std::string_view elementKey(const C& s) {
  // Both keys are passed through tr, so the element word is translated like the rest of the label.
  return W(s) ? "Electro" : "Physical";
}
// The charged label formats its ratio with ratioText2, while the plunge label uses formatShortest.
std::string chargedLabel(const C& s, Translate tr) {
  return std::string(tr(elementKey(s))) + std::string(tr("Charged Attack Damage")) + ":(" +
         ratioText2(s.chargedatkratio) + "%)";
}
std::string plungeLabel(const C& s, Translate tr) {
  return std::string(tr(elementKey(s))) + std::string(tr("Plunge Damage")) + ":(" +
         formatShortest(s.plungeratio) + "%)";
}

// Rows 2–6 add EMW to their ATK ratio. The 5-Hit row shows only in the burst state, the only state
// whose loop includes hit 5.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), loop, EC, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio), EMW}, EC, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio), EMW}, EC, normal),
    B(4, 1, computed("3-Hit Damage", threeHit), {atk(&C::normalatk3hitratio), EMW}, EC, normal),
    B(5, 1, computed("4-Hit Damage", fourHit), {atk(&C::normalatk4hitratio), EMW}, EC, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio), EMW}, EC, normal).when(W),
    B(7, 1, computed({}, chargedLabel), {atk(&C::chargedatkratio)}, EC, charged),
    B(8, 1, computed({}, plungeLabel), {atk(&C::plungeratio)}, EC, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, EC, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, EC, plunge),
};

// Chasmic Soulfarer shows only outside the burst state and Mortuary Rite only inside it, so
// exactly one of the two shows for any state. Mortuary gets 35 extra with Featherfall. The
// Duststalker row appears only with Featherfall and adds 250 EM under Nine Bows.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Secret Rite: Chasmic Soulfarer DMG", R}, {atk(&C::cynoechasmicsoulfarerratio)}, electro, skill)
        .when([](const C& s) { return !W(s); }),
    B(2, 0, {"Mortuary Rite DMG", R}, {atk(&C::cynoemortuaryriteratio)}, electro, skill,
      {[](const C& s) { return s.cynofeatherfallOn ? 35.0 : 0.0; }})
        .when(W),
    B(3, 0, lit("Duststalker Bolt DMG", ":(100%)"),
      {atk(100.0), em([](const C& s) { return s.cynoninebowsOn ? 250.0 : 0.0; })}, electro, skill)
        .when([](const C& s) { return s.cynofeatherfallOn; }),
};

}  // namespace

// The burst table is empty, so no burst rows are registered.
extern const CharacterHits kCynoHits{"cyno", kNormal, kSkill, {}};

}  // namespace vc
