// The "Usual Buffs" tile: the table of its 60 controls and its drawing.
#include "mainpage/usual_buffs.h"

#include <initializer_list>
#include <string>

#include "mainpage/gear_rows.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"

namespace vc {

namespace {

using S = CalcState;
using P = PageState;
using H = HandlerKind;

using Row = LinedRow;

// The id of each control is its variable's name.
Row chip(std::string_view id, Label label, bool S::*flag, int line = 1) {
  // line is the row's line number within its group (default 1), read by joinLines in makeGroups.
  // Each chip here is a switchChip keyed by id on flag.
  return {switchChip(label, id, flag), line};
}
// Lets a label be written inline as key and literal pieces, as the 2 Geo and Gorou 3-geo chips do.
Row chip(std::string_view id, std::initializer_list<LabelPiece> label, bool S::*flag, int line = 1) {
  return chip(id, pieces(label), flag, line);
}
// A bare string becomes the whole Label.
Row chip(std::string_view id, const char* labelKey, bool S::*flag, int line = 1) {
  return chip(id, Label(labelKey), flag, line);
}
Row linkedChip(std::string_view id, Label label, bool S::*flag, void (*writes)(S&, bool)) {
  return {switchChip(label, id, flag).linked(writes), 1};
}
Row linkedChip(std::string_view id, std::initializer_list<LabelPiece> label, bool S::*flag,
               void (*writes)(S&, bool)) {
  return linkedChip(id, pieces(label), flag, writes);
}
// A dropdown of the levels 1 to last.
Row pick(std::string_view id, const char* caption, int S::*var, int last, int line = 1) {
  // The caption is its key followed by a literal ":". last is 13 for the talent levels, 5 for
  // refinements and Mika's stacks, and 4 for the party's elemental types.
  return {dropdown(pieces({key(caption), lit(":")}), id, var, IntItems{1, 1, last}), line};
}
Row field(std::string_view id, const char* caption, int S::*var, TextController P::*text, int digits) {
  return {integerField(pieces({key(caption), lit(":")}), id, var, text, digits), 1};
}

// resonance("2 Pyro", "ATK", " + 25%") gives key "2 Pyro", literal ": ", key "ATK" and literal " +
// 25%". Party and stat are keys, while the suffix is printed as written.
Label resonance(std::string_view party, std::string_view stat, std::string_view suffix) {
  return pieces({key(party), lit(": "), key(stat), lit(suffix)});
}

// One group of the table before it becomes a BuffGroup. heading stays null for member rows, and
// hiddenFor is set only on Baizhu's and Raiden's rows. gapAfter is cleared only for the Shenhe and
// Faruzan groups.
struct GroupSource {
  const char* heading;
  std::string_view hiddenFor;
  bool centred;  // a member's row
  std::vector<Row> rows;
  bool gapAfter = true;
};

// The Bennett and Kujou Sara level pickers and the refinements: caption and dropdown centred in a
// row 210 wide.
Row inRow210(Row r) {
  // Only the row's box changes; its line number stays as given.
  r.row = r.row.centredIn(210.0f);
  return r;
}
// A weapon's refinement, right under its chip.
Row refinement(std::string_view id, int S::*var, int line) {
  // Pulled up under the chip line above it. The value feeds its chip's label: Elegy at refinement
  // 1 reads EM +100 (25·1+75) and ATK +20% (5·1+15), and at 5 it reads EM +200 and ATK +40%.
  // Freedom-Sworn at 1 reads +16% (4·1+12) and ATK +20%.
  Row r = inRow210(pick(id, "Refinement", var, 5, line));
  r.row = r.row.underWithoutGap();
  return r;
}

// Table order is drawing order. Three groups carry a heading: resonance, character buffs and
// weapon buffs. The centred groups without a heading are the member rows, and the last group
// continues the weapon buffs under no heading of its own.
std::vector<GroupSource> makeSources() {
  return {
      {"Elemental Resonance",
       {},
       false,
       {chip("pyro2On", resonance("2 Pyro", "ATK", " + 25%"), &S::pyro2On),
        chip("hydro2On", resonance("2 Hydro", "HP", " + 25%"), &S::hydro2On),
        chip("cryo2On", resonance("2 Cryo", "Crit Rate", " +15%"), &S::cryo2On),
        chip("geo2On",
             {key("2 Geo"), lit(": "), key("DMG"), lit(" +15% "), key("Enemy GEO res"), lit(" -20%")},
             &S::geo2On),
        // An extra Dendro part is never on while the base resonance is off.
        linkedChip("dendro2On", resonance("2 Dendro", "EM", " + 50"), &S::dendro2On,
                   [](S& s, bool v) {
                     // Turning the base off clears both extras as well. Turning it on leaves the
                     // extras as they were.
                     s.dendro2On = v;
                     if (!v) {
                       s.dendro2p1On = false;
                       s.dendro2p2On = false;
                     }
                   }),
        linkedChip("dendro2p1On", resonance("2 Dendro", "EM", " + 20"), &S::dendro2p1On,
                   [](S& s, bool v) {
                     // Turning an extra on forces the base on, while turning it off leaves the
                     // base alone. Example: from all off, tapping the +20 chip turns dendro2On and
                     // dendro2p1On on and leaves dendro2p2On off.
                     s.dendro2p1On = v;
                     if (v) s.dendro2On = true;
                   }),
        linkedChip("dendro2p2On", resonance("2 Dendro", "EM", " + 30"), &S::dendro2p2On,
                   [](S& s, bool v) {
                     // Same rule for the +30 part: it drags the base on with it, never off.
                     s.dendro2p2On = v;
                     if (v) s.dendro2On = true;
                   })}},
      // zhonglieOn and the Nahida switches are also the chips of those characters' own options.
      {"Character Buffs",
       {},
       false,
       {chip("zhonglieOn", "Zhongli(skill):Enemy All res - 20%", &S::zhonglieOn),
        chip("vsetOn", "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%", &S::vsetOn),
        chip("deepwood4On", "Deepwood Memories:Enemy Dendro res - 30%", &S::deepwood4On),
        chip("superconductOn", "Superconduct:Enemy Physical res - 40%", &S::superconductOn),
        chip("tena4pOn", "Tenacity4: ATK +20%", &S::tena4pOn),
        chip("nob4pOn", "Noblesse Oblige 4: ATK +20%", &S::nob4pOn),
        chip("nahidaconstellation2On2", "Nahida C2(Bloom)", &S::nahidaconstellation2On2),
        chip("nahidaconstellation2On1", "Nahida C2(Quicken)", &S::nahidaconstellation2On1)}},
      {{},
       {},
       true,
       {chip("bennetqOn", "Bennet(burst)", &S::bennetqOn), chip("bennetc1On", "Bennet(C1)", &S::bennetc1On),
        field("bennetbasicatk", "Bennet Basic atk", &S::bennetbasicatk, &P::bennetbasicatkController, 3),
        inRow210(pick("bennetqlv", "Bennet Burst lv", &S::bennetqlv, 13))}},
      {{},
       {},
       true,
       {chip("kujoeOn", "Kujo(skill)", &S::kujoeOn),
        field("kujobasicatk", "Kujo Basic atk", &S::kujobasicatk, &P::kujobasicatkController, 3),
        inRow210(pick("kujoelv", "Kujo Skill lv", &S::kujoelv, 13)),
        chip("kujouc6On", "Kujo(C6)", &S::kujouc6On)}},
      {{},
       {},
       true,
       {chip("kazuhatOn", "Kazuha(talent)", &S::kazuhatOn),
        field("kazuhaem", "Kazuha EM", &S::kazuhaem, &P::kazuhaemController, 4)}},
      // Also the Character tile's chip while baizhu is selected; his row then leaves this tile.
      {{},
       "baizhu",
       true,
       {chip("allthingsareoftheearthOn", "Baizhu(talent)", &S::allthingsareoftheearthOn),
        field("baizhuhp", "Baizhu HP", &S::baizhuhp, &P::baizhuhpController, 5)}},
      {{},
       {},
       true,
       {chip("monaqOn", "Mona(burst)", &S::monaqOn), pick("monaqlv", "Mona Burst lv", &S::monaqlv, 13)}},
      {{},
       "raiden",
       true,
       {chip("raideneOn", "Raiden(skill)", &S::raideneOn),
        pick("raidenelv", "Raiden skill lv", &S::raidenelv, 13)}},
      // The 3-geo buff includes the 1-geo one; the reverse is not written.
      {{},
       {},
       true,
       {chip("goroue1On", "Gorou(skill:1 geo)", &S::goroue1On),
        linkedChip("goroue3On", {key("Gorou(skill:3 geo)")}, &S::goroue3On,
                   [](S& s, bool v) {
                     // After tapping 3 geo on, 1 geo is on as well. Tapping 3 geo off afterwards
                     // leaves 1 geo on.
                     s.goroue3On = v;
                     if (v) s.goroue1On = true;
                   }),
        chip("goroutalentOn", "Gorou(talent)", &S::goroutalentOn),
        pick("gorouelv", "Gorou skill lv", &S::gorouelv, 13), chip("gorouc6On", "Gorou(C6)", &S::gorouc6On)}},
      {{},
       {},
       true,
       {chip("yunjinqOn", "Yun Jin(burst)", &S::yunjinqOn),
        chip("yunjinc2On", "Yun Jin(Constellation2)", &S::yunjinc2On),
        field("yunjindef", "Yun Jin def", &S::yunjindef, &P::yunjindefController, 4),
        pick("yunjinqlv", "Yun Jin Burst lv", &S::yunjinqlv, 13),
        pick("yunjinpartynum", "Party Elemental Types", &S::yunjinpartynum, 4)}},
      {{},
       {},
       true,
       {chip("shenheepressOn", "Shenhe(skill:press)", &S::shenheepressOn),
        chip("shenheeholdOn", "Shenhe(skill:hold)", &S::shenheeholdOn),
        field("shenheatk", "Shenhe atk", &S::shenheatk, &P::shenheatkController, 4),
        pick("shenheelv", "Shenhe Skill lv", &S::shenheelv, 13),
        chip("shenheqOn", "Shenhe(burst)", &S::shenheqOn),
        pick("shenheqlv", "Shenhe Burst lv", &S::shenheqlv, 13)},
       false},  // the Shenhe, Faruzan and Mika rows stand without gaps between them
      // The burst carries her talent buff with it, both ways; the talent chip alone writes only itself.
      {{},
       {},
       true,
       {linkedChip("faruzanqOn", {key("Faruzan(burst)")}, &S::faruzanqOn,
                   [](S& s, bool v) {
                     // Both switches end equal to v. From talent-only, tapping the burst on gives
                     // both on, and tapping it off then clears the talent too.
                     s.faruzanqOn = v;
                     s.faruzantalentOn = v;
                   }),
        chip("faruzantalentOn", "Faruzan(Talent)", &S::faruzantalentOn),
        field("faruzanbasicatk", "Faruzan basic atk", &S::faruzanbasicatk, &P::faruzanbasicatkController, 3),
        pick("faruzanqlv", "Faruzan Burst lv", &S::faruzanqlv, 13),
        chip("faruzanc6On", "Faruzan(C6)", &S::faruzanc6On)},
       false},
      {{},
       {},
       true,
       {chip("mikasOn", "Mika(Talent)", &S::mikasOn), pick("mikascount", "Talent Stack", &S::mikascount, 5),
        chip("mikac6On", "Mika(C6)", &S::mikac6On)}},
      // Each weapon's chip stands right above its refinement; the Dragon Slayers chip 10 above Elegy's.
      {"Weapon Buffs",
       {},
       false,
       {chip("dragonslayerOn", "Thrilling Tales of Dragon Slayers(R5): ATK +48%", &S::dragonslayerOn, 1),
        chip("elegyfortheendbuffOn",
             {key("Elegy for the End"), lit(": "), key("EM"), lit(" +"),
              val([](const S& s) -> double { return 25 * s.elegyfortheendref + 75; }, NumberForm::Whole),
              key("ATK"), lit(" +"),
              val([](const S& s) -> double { return 5 * s.elegyfortheendref + 15; }, NumberForm::Whole),
              lit("%")},
             &S::elegyfortheendbuffOn, 2),
        refinement("elegyfortheendref", &S::elegyfortheendref, 3)}},
      {{},
       {},
       false,
       {chip("freedomswornbuffOn",
             {key("Freedom-Sworn"), lit(": "), key("Normal Attack/Charged Attack/Plunge Attack"), lit(" +"),
              val([](const S& s) -> double { return 4 * s.freedomswornref + 12; }, NumberForm::Whole),
              lit("% "), key("ATK"), lit(" +"),
              val([](const S& s) -> double { return 5 * s.freedomswornref + 15; }, NumberForm::Whole),
              lit("%")},
             &S::freedomswornbuffOn, 1),
        refinement("freedomswornref", &S::freedomswornref, 2)}},
  };
}

// Copies each source group into a BuffGroup, with joinLines turning the rows and their line
// numbers into the group's controls. Only usualBuffGroups calls it, once.
std::vector<BuffGroup> makeGroups() {
  std::vector<BuffGroup> groups;
  for (const GroupSource& g : makeSources()) {
    BuffGroup group{g.heading, g.hiddenFor, g.centred, joinLines(g.rows), g.gapAfter};
    groups.push_back(std::move(group));
  }
  return groups;
}

// A member's own row is hidden while that member is the selected character.
bool shown(const BuffGroup& g, const CalcState& s) {
  // With hiddenFor empty the group always shows. Otherwise, with character "raiden" the Raiden row
  // is left out, and with any other character it shows.
  return g.hiddenFor.empty() || s.character != g.hiddenFor;
}

}  // namespace

// The function-local static is built once, on the first call, so the span and every pointer into
// it stay valid for the rest of the program.
std::span<const BuffGroup> usualBuffGroups() {
  static const std::vector<BuffGroup> kGroups = makeGroups();
  return kGroups;
}

// Returns pointers into the static groups, in table order. drawUsualBuffsTile runs its own test
// instead, so that hidden groups still give their gap.
std::vector<const BuffGroup*> shownBuffGroups(const CalcState& s) {
  std::vector<const BuffGroup*> out;
  for (const BuffGroup& g : usualBuffGroups()) {
    if (shown(g, s)) out.push_back(&g);
  }
  return out;
}

// Walks every group, shown or not, so the list does not depend on the selected character. A
// heading key comes before its group's control keys.
std::vector<std::string_view> usualBuffKeys() {
  std::vector<std::string_view> keys;
  for (const BuffGroup& g : usualBuffGroups()) {
    if (g.heading) keys.push_back(g.heading);
    collectKeys(g.controls, keys);
  }
  return keys;
}

// For each group: its heading as size-15 selectable text, then its controls centred or from the
// left, then its gap.
void drawUsualBuffsTile(PageContext& ctx, CalcState& state, PageState& page) {
  for (const BuffGroup& g : usualBuffGroups()) {
    // A hidden member row leaves the gaps on both sides of it.
    if (shown(g, state)) {
      if (g.heading) {
        selectableText(tr(g.heading), 15.0f);
        itemGap(0.0f);
      }
      // Default RowColors, not the element shades the Character tile uses.
      drawOptionRows(ctx, state, page, g.controls, RowColors{},
                     g.centred ? RowAlign::Centre : RowAlign::Start);
    }
    // A false gapAfter gives a zero gap. Shenhe's and Faruzan's groups clear it, so the Shenhe,
    // Faruzan and Mika rows stand together, and Mika's group keeps its 10 below them.
    itemGap(g.gapAfter ? 10.0f : 0.0f);
  }
}

}  // namespace vc
