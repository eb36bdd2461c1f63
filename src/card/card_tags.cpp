/*
 * Holds the buff box's tag table and everything derived from it. The table is built once, on first
 * use, as a function-local static vector that lives for the whole program. cardTags walks the
 * table in order and keeps each row whose tagShown holds, then turns each kept row into text with
 * tagText. tagText translates keys with tr at call time and reads integers from the given state
 * through member pointers, so one table serves every state and locale. cardTagKeys reads the same
 * table to list the keys without needing any state.
 */
#include "card/card_tags.h"

#include <algorithm>

#include "engine/calcstate.h"
#include "platform/localization.h"

namespace vc {

namespace {

// Every call in the table passes a string literal, so the stored view stays valid for the
// program's lifetime; a view of a temporary string here would dangle once the table is built.
TagPiece lit(std::string_view s) {
  return {TagPiece::Kind::literal, s};
}
TagPiece key(std::string_view s) {
  return {TagPiece::Kind::key, s};
}
// Only the member pointer is stored, with empty text. The number is read from whichever state
// tagText receives, so a row always shows that state's current value.
TagPiece num(int CalcState::*v) {
  return {TagPiece::Kind::integer, {}, v};
}

// Resonances, character buffs, weapon buffs, manual adjusts.
const std::vector<CardTagRow>& rows() {
  // The table's order is the order of the tags on the card. A row holds its own switch, a
  // character that hides it, its pieces, and optionally a second switch that also shows it. A
  // static local is initialised once, on the first call.
  static const std::vector<CardTagRow> kRows = {
      {&CalcState::pyro2On, "", {key("2 Pyro"), lit(": "), key("ATK"), lit(" + 25%")}},
      {&CalcState::hydro2On, "", {key("2 Hydro"), lit(": "), key("HP"), lit(" + 25%")}},
      {&CalcState::cryo2On, "", {key("2 Cryo"), lit(": "), key("Crit Rate"), lit(" +15%")}},
      {&CalcState::geo2On,
       "",
       {key("2 Geo"), lit(": "), key("DMG"), lit(" +15% "), key("Enemy GEO res"), lit(" -20%")}},
      {&CalcState::dendro2On, "", {key("2 Dendro"), lit(": "), key("EM"), lit(" + 50")}},
      {&CalcState::dendro2p1On, "", {key("2 Dendro"), lit(": "), key("EM"), lit(" + 20")}},
      {&CalcState::dendro2p2On, "", {key("2 Dendro"), lit(": "), key("EM"), lit(" + 30")}},
      {&CalcState::zhonglieOn, "", {key("Zhongli(skill):Enemy All res - 20%")}},
      {&CalcState::vsetOn, "", {key("Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%")}},
      // The party's 4-piece, or the build's own pair: one effect, one tag.
      {&CalcState::deepwood4On,
       "",
       {key("Deepwood Memories:Enemy Dendro res - 30%")},
       &CalcState::deepwood4setOn},
      {&CalcState::superconductOn, "", {key("Superconduct:Enemy Physical res - 40%")}},
      {&CalcState::tena4pOn, "", {key("Tenacity4: ATK +20%")}},
      {&CalcState::nob4pOn, "", {key("Noblesse Oblige 4: ATK +20%")}},
      {&CalcState::nahidaconstellation2On2, "", {key("Nahida C2(Bloom)")}},
      {&CalcState::nahidaconstellation2On1, "", {key("Nahida C2(Quicken)")}},
      {&CalcState::bennetqOn,
       "",
       {key("Bennet(burst)"), key("Bennet Basic atk"), lit(":"), num(&CalcState::bennetbasicatk),
        key("Bennet Burst lv"), lit(":"), num(&CalcState::bennetqlv)}},
      {&CalcState::bennetc1On, "", {key("Bennet(C1)")}},
      {&CalcState::kujoeOn,
       "",
       {key("Kujo(skill)"), key("Kujo Basic atk"), lit(":"), num(&CalcState::kujobasicatk),
        key("Kujo Skill lv"), lit(":"), num(&CalcState::kujoelv)}},
      {&CalcState::kujouc6On, "", {key("Kujo(C6)")}},
      {&CalcState::kazuhatOn,
       "",
       {key("Kazuha(talent)"), key("Kazuha EM"), lit(":"), num(&CalcState::kazuhaem)}},
      {&CalcState::allthingsareoftheearthOn,
       "baizhu",
       {key("Baizhu(talent)"), key("Baizhu HP"), lit(":"), num(&CalcState::baizhuhp)}},
      {&CalcState::monaqOn,
       "",
       {key("Mona(burst)"), key("Mona Burst lv"), lit(":"), num(&CalcState::monaqlv)}},
      {&CalcState::raideneOn,
       "raiden",
       {key("Raiden(skill)"), key("Raiden skill lv"), lit(":"), num(&CalcState::raidenelv)}},
      {&CalcState::goroue1On,
       "",
       {key("Gorou(skill:1 geo)"), key("Gorou skill lv"), lit(":"), num(&CalcState::gorouelv)}},
      {&CalcState::goroue3On, "", {key("Gorou(skill:3 geo)")}},
      {&CalcState::goroutalentOn, "", {key("Gorou(talent)")}},
      {&CalcState::gorouc6On, "", {key("Gorou(C6)")}},
      {&CalcState::yunjinqOn,
       "",
       {key("Yun Jin(burst)"), key("Yun Jin def"), lit(":"), num(&CalcState::yunjindef),
        key("Yun Jin Burst lv"), lit(":"), num(&CalcState::yunjinqlv), key("Party Elemental Types"), lit(":"),
        num(&CalcState::yunjinpartynum)}},
      {&CalcState::yunjinc2On, "", {key("Yun Jin(Constellation2)")}},
      {&CalcState::shenheepressOn,
       "",
       {key("Shenhe(skill:press)"), key("Shenhe atk"), lit(":"), num(&CalcState::shenheatk),
        key("Shenhe Skill lv"), lit(":"), num(&CalcState::shenheelv)}},
      {&CalcState::shenheeholdOn,
       "",
       {key("Shenhe(skill:hold)"), key("Shenhe atk"), lit(":"), num(&CalcState::shenheatk),
        key("Shenhe Skill lv"), lit(":"), num(&CalcState::shenheelv)}},
      {&CalcState::shenheqOn,
       "",
       {key("Shenhe(burst)"), key("Shenhe Burst lv"), lit(":"), num(&CalcState::shenheqlv)}},
      {&CalcState::faruzanqOn,
       "",
       {key("Faruzan(burst)"), key("Faruzan Burst lv"), lit(":"), num(&CalcState::faruzanqlv)}},
      {&CalcState::faruzantalentOn,
       "",
       {key("Faruzan(Talent)"), key("Faruzan basic atk"), lit(":"), num(&CalcState::faruzanbasicatk)}},
      {&CalcState::faruzanc6On, "", {key("Faruzan(C6)")}},
      {&CalcState::mikasOn,
       "",
       {key("Mika(Talent)"), key("Talent Stack"), lit(":"), num(&CalcState::mikascount)}},
      {&CalcState::mikac6On, "", {key("Mika(C6)")}},
      {&CalcState::dragonslayerOn, "", {key("Thrilling Tales of Dragon Slayers(R5): ATK +48%")}},
      {&CalcState::elegyfortheendbuffOn,
       "",
       {key("Elegy for the End"), key("Refinement"), lit(":"), num(&CalcState::elegyfortheendref)}},
      {&CalcState::freedomswornbuffOn,
       "",
       {key("Freedom-Sworn"), key("Refinement"), lit(":"), num(&CalcState::freedomswornref)}},
      {&CalcState::manualatkOn, "", {key("Bonus atk"), lit(":"), num(&CalcState::manualatk)}},
      {&CalcState::manualCRpercentOn,
       "",
       {key("Bonus Crit Rate"), lit(":"), num(&CalcState::manualCRpercent), lit("%")}},
      {&CalcState::manualatkpercentOn,
       "",
       {key("Bonus atk"), lit(":"), num(&CalcState::manualatkpercent), lit("%")}},
      {&CalcState::manualCDpercentOn,
       "",
       {key("Crit Damage"), lit(":"), num(&CalcState::manualCDpercent), lit("%")}},
      {&CalcState::manualEMOn, "", {key("Bonus EM"), lit(":"), num(&CalcState::manualEM)}},
      {&CalcState::manualDMGpercentOn,
       "",
       {key("Damage Bonus"), lit(":"), num(&CalcState::manualDMGpercent), lit("%")}},
      {&CalcState::manualresdebuffOn,
       "",
       {key("Enemy Res Decrease"), lit(":"), num(&CalcState::manualresdebuff)}},
      {&CalcState::manualbasicatkOn, "", {key("Bonus basic atk"), lit(":"), num(&CalcState::manualbasicatk)}},
      {&CalcState::manualhppercentOn,
       "",
       {key("Bonus hp"), lit(":"), num(&CalcState::manualhppercent), lit("%")}},
      {&CalcState::manualdefpercentOn,
       "",
       {key("Bonus def"), lit(":"), num(&CalcState::manualdefpercent), lit("%")}},
      {&CalcState::manualERpercentOn,
       "",
       {key("Bonus ER"), lit(":"), num(&CalcState::manualERpercent), lit("%")}},
  };
  return kRows;
}

}  // namespace

// The span views the static table, so it stays valid after the call returns.
std::span<const CardTagRow> cardTagRows() {
  return rows();
}

// A row is shown when either of its switches is on and the selected character is not the excluded
// one. For example, the Baizhu talent row stays hidden while s.character is "baizhu", even with
// its switch on. The Deepwood row appears once whether deepwood4On, deepwood4setOn or both are
// set.
bool tagShown(const CardTagRow& row, const CalcState& s) {
  return (s.*(row.on) || (row.alsoOn && s.*(row.alsoOn))) &&
         (row.notFor.empty() || s.character != row.notFor);
}

// Pieces are joined with no separator, so any spacing must come from the literals or the
// translations. For example, with bennetbasicatk 800 and bennetqlv 13, the Bennet row becomes
// tr("Bennet(burst)") + tr("Bennet Basic atk") + ":" + "800" + tr("Bennet Burst lv") + ":" + "13".
std::string tagText(const CardTagRow& row, const CalcState& s) {
  std::string text;
  for (const TagPiece& p : row.pieces) {
    switch (p.kind) {
      case TagPiece::Kind::literal:
        text += p.text;
        break;
      case TagPiece::Kind::key:
        text += tr(std::string(p.text));
        break;
      case TagPiece::Kind::integer:
        // The integer is printed in plain decimal with no grouping or padding, so 1200 shows as
        // "1200" and a negative value keeps its minus sign.
        text += std::to_string(s.*(p.value));
        break;
    }
  }
  return text;
}

// The result is empty when no shown row's condition holds. Rows are never merged or reordered.
std::vector<std::string> cardTags(const CalcState& s) {
  std::vector<std::string> out;
  for (const CardTagRow& row : rows())
    if (tagShown(row, s)) out.push_back(tagText(row, s));
  return out;
}

// Keys are listed in order of first appearance, and each appears once. For example, "Shenhe atk"
// is used by both the press and hold rows but is listed once, and "Refinement" is listed only at
// its first row. Literals and integers are skipped, so the result is the same for every state.
std::vector<std::string_view> cardTagKeys() {
  std::vector<std::string_view> keys;
  for (const CardTagRow& row : rows())
    for (const TagPiece& p : row.pieces)
      if (p.kind == TagPiece::Kind::key && std::find(keys.begin(), keys.end(), p.text) == keys.end())
        keys.push_back(p.text);
  return keys;
}

}  // namespace vc
