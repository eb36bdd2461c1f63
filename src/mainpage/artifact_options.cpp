// The "Artifact" tile: the table of set-bonus chips and stack chips, and its drawing.
#include "mainpage/artifact_options.h"

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <string>

#include "engine/tables_game.h"
#include "mainpage/gear_rows.h"
#include "mainpage/options_cache.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"

namespace vc {

namespace {

using S = CalcState;
using H = HandlerKind;
using W = WtypeRule;

// The usual label: the size key, ": ", the effect key and the untranslated suffix.
Label sized(int piece, std::string_view effect, std::string_view suffix = {}) {
  // A piece of 2 picks the "2 set" key, and any other piece picks "4 set".
  Label l = pieces({key(piece == 2 ? "2 set" : "4 set"), lit(": "), key(effect)});
  // An empty suffix adds no piece, so such a label ends at its effect key.
  if (!suffix.empty()) l.pieces[l.count++] = lit(suffix);
  return l;
}

// Rows given this handler become switch chips. Any other handler makes a display chip that carries
// that handler.
constexpr H kSwitch = H::ValueSetter;

// A row: number, set, piece, label, switch, handler (display-only unless it is a value setter).
ArtifactSetRow row(int n, std::string_view set, int piece, Label label, bool S::*flag,
                   H handler = H::DisplayRebuild, W wtype = W::Any, bool grey = false) {
  OptionRow chip = handler == kSwitch ? switchChip(label, {}, flag) : displayChip(label, {}, flag, handler);
  return {n, set, piece, wtype, grey, chip};
}
// The overload for labels written inline wraps the pieces and forwards them, always with the Any
// weapon rule and never grey.
ArtifactSetRow row(int n, std::string_view set, int piece, std::initializer_list<LabelPiece> label,
                   bool S::*flag, H handler = H::DisplayRebuild) {
  return row(n, set, piece, pieces(label), flag, handler);
}
// Returns a copy whose chip shows only while `shown` holds; rowHeld tests this through rowShown.
ArtifactSetRow when(ArtifactSetRow r, bool (*shown)(const S&)) {
  r.chip = r.chip.onlyWhen(shown);
  return r;
}

// Stacks 1, 2 and 3 give 7, 16 and 25; any other stack, 0 included, gives 0.
int nymphAtk(int s) {
  return s == 1 ? 7 : s == 2 ? 16 : s == 3 ? 25 : 0;
}
// Stacks 1, 2 and 3 give 4, 9 and 15; any other stack gives 0.
int nymphHydro(int s) {
  return s == 1 ? 4 : s == 2 ? 9 : s == 3 ? 15 : 0;
}

// Rows are kept in display order, not by number: 56 follows 3. The two rows numbered 40 hold
// opposite conditions on witch4On, so at most one shows. Rows 19/20 and 21/22 point at the same
// flags: the first pair are switches for melee characters, the second are display-only for bow or
// catalyst users.
std::vector<ArtifactSetRow> makeRows() {
  // The val pieces are recomputed from the state each time a label is drawn. Glided dream with
  // glideddream4sameelementnum 2 reads ATK + 28% EM 50, flower with stack 2 reads +60%, and tsuba
  // at 320 energy recharge reads 75 rather than 80.
  std::vector<ArtifactSetRow> r = {
      row(1, "blood", 2, sized(2, "Physical DMG", " +25%"), &S::blood2On),
      row(2, "viridescent", 2, sized(2, "Anemo DMG", " +15%"), &S::viridescent2On),
      row(3, "deepwood", 2, sized(2, "Dendro DMG", " +15%"), &S::deepwood2On),
      // The build's own 4-piece, apart from the party chip of the same debuff in "Usual Buffs".
      row(56, "deepwood", 4, sized(4, "Deepwood Memories:Enemy Dendro res - 30%"), &S::deepwood4setOn),
      row(4, "archaic", 2, sized(2, "Geo DMG", " +15%"), &S::archaic2On),
      row(5, "tenacity", 2, sized(2, "HP", " +20%"), &S::tenacity2On),
      row(6, "glow", 2, sized(2, "HP", " +20%"), &S::glow2On),
      row(7, "tenacity", 4,
          {key("4 set"), lit(": "), key("ATK"), lit(" +20% "), key("Shield Strength"), lit(" +30%")},
          &S::tenacity4On),
      row(8, "bolide", 2, sized(2, "Shield Strength", " +35%"), &S::bolide2On),
      row(9, "bolide", 4, sized(4, "Normal and Charged Attack DMG", " +40% "), &S::bolide4On),
      row(10, "blizzard", 2, sized(2, "Cryo DMG", " +15%"), &S::blizzard2On, kSwitch),
      row(11, "blizzard", 4, sized(4, "Crit Rate", " +20%(cryo)"), &S::blizzard4cryoOn, kSwitch),
      row(12, "blizzard", 4,
          {key("4 set"), lit(": "), key("Crit Rate"), lit(" +20%("), key("frozen"), lit(")")},
          &S::blizzard4frozenOn, kSwitch),
      row(13, "troupe", 2, sized(2, "EM", " +80 "), &S::troupe2On, kSwitch),
      row(14, "troupe", 4, sized(4, "Charged ATK", " +35% "), &S::troupe4On, kSwitch),
      row(15, "glideddream", 2, sized(2, "EM", " +80 "), &S::glideddream2On),
      row(16, "glideddream", 4,
          {key("4 set"), lit(": "), key("ATK"), lit(" + "),
           val([](const S& s) -> double { return 14 * s.glideddream4sameelementnum; }, NumberForm::Whole),
           lit("% "), key("EM"), lit(" "),
           val([](const S& s) -> double { return 50 * (3 - s.glideddream4sameelementnum); },
               NumberForm::Whole)},
          &S::glideddream4On, kSwitch),
      row(17, "royal", 2, sized(2, "Elemental Burst DMG", " +20% "), &S::royal2On, kSwitch),
      row(18, "royal", 4,
          sized(4, "Using an Elemental Burst increases all party members' ATK by 20% for 12s"), &S::royal4On,
          kSwitch),
      row(19, "gladiator", 2, sized(2, "ATK", " +18% "), &S::gladiator2On, kSwitch, W::Melee),
      row(20, "gladiator", 4, sized(4, "Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)"),
          &S::gladiator4On, kSwitch, W::Melee),
      row(21, "gladiator", 2, sized(2, "ATK", " +18% "), &S::gladiator2On, H::DisplayRebuild,
          W::BowOrCatalyst),
      row(22, "gladiator", 4, sized(4, "Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)"),
          &S::gladiator4On, H::DisplayRebuild, W::BowOrCatalyst),
      row(23, "maiden", 2, sized(2, "Character Healing Effectiveness +15%"), &S::maiden2On, H::DisplayRebuild,
          W::Any, true),
      row(24, "maiden", 4, sized(4, "Healing Received +20%"), &S::maiden4On, H::DisplayRebuild, W::Any, true),
      row(25, "thunderbird", 2, sized(2, "Electro DMG Bonus +15%"), &S::thunderbird2On, kSwitch),
      row(26, "thunderbird", 4, sized(4, "Superconduct DMG", " + 40% "), &S::thunderbird4On, kSwitch),
      row(27, "thundersoother", 2, sized(2, "Electro RES", " +40% "), &S::thundersoother2On,
          H::DisplayRebuild, W::Any, true),
      row(28, "thundersoother", 4, sized(4, "DMG Against Opponents Affected By Electro +35%"),
          &S::thundersoother4On, kSwitch),
      row(29, "reminiscenceofshime", 2, sized(2, "ATK", " +18% "), &S::reminiscenceofshime2On),
      row(30, "reminiscenceofshime", 4, sized(4, "Normal/Charged/ Plunging Attack DMG +50%"),
          &S::reminiscenceofshime4On, kSwitch),
      row(31, "desert", 2, sized(2, "Anemo DMG", " +15% "), &S::desert2On),
      row(32, "desert", 4, sized(4, "Normal/Charged/ Plunging Attack DMG +40%"), &S::desert4On, kSwitch),
      row(33, "flower", 2, sized(2, "EM", " +80 "), &S::flower2On),
      row(34, "flower", 4,
          {key("4 set"), lit(": "), key("Bloom/Hyperbloom/Burgeon DMG +"),
           val([](const S& s) -> double { return 10 * s.flower4stack + 40; }, NumberForm::Whole), lit("%")},
          &S::flower4On),
      row(35, "heartofdepth", 2, sized(2, "Hydro Damage", " +15% "), &S::heartofdepth2On),
      row(36, "nymph", 2, sized(2, "Hydro Damage", " +15% "), &S::nymph2On),
      // The label has no space after the colon; its tooltip has one.
      row(37, "heartofdepth", 4,
          {key("4 set"), lit(":"), key("Normal Attack DMG"), lit("/"), key("Charged Attack DMG"),
           lit("+30%")},
          &S::heartofdepth4On),
      row(38, "tsuba", 2, sized(2, "Energy Recharge", " +20% "), &S::tsuba2On),
      // A quarter of the energy recharge, at most 75; ties round up (62.5 shows 63).
      row(39, "tsuba", 4,
          {key("4 set"), lit(": "), key("Elemental Burst Damage"), lit(" + "),
           val([](const S& s) -> double { return s.tsuba4On ? std::min(s.allERpercent / 4, 75.0) : 0.0; },
               NumberForm::Whole),
           lit("% ")},
          &S::tsuba4On),
      // With the 4-piece bonus the amount grows by half its starting value per stack.
      when(row(40, "witch", 2,
               {key("2 set"), lit(": "), key("Pyro Damage"), lit(" +"),
                val([](const S& s) { return 15 + 7.5 * s.witch4stack; }, NumberForm::OneDecimal), lit("% ")},
               &S::witch2On),
           [](const S& s) { return s.witch4On; }),
      when(row(40, "witch", 2, {key("2 set"), lit(": "), key("Pyro Damage"), lit(" +15% ")}, &S::witch2On),
           [](const S& s) { return !s.witch4On; }),
      row(41, "witch", 4,
          {key("4 set"), lit(": "), key("Overloaded and Burning Damage"), lit(" + "), lit("40% ")},
          &S::witch4On),
      row(42, "witch", 4, {key("4 set"), lit(": "), key("Vaporize and Melt Damage"), lit(" + "), lit("15% ")},
          &S::witch4On),
      row(43, "witch", 4, {key("2-Piece Set Bonus +50% of its starting value (Max 3 stacks)")}, &S::witch4On),
      row(44, "nymph", 4,
          {key("4 set"), lit(": "), key("ATK"), lit(" + "),
           val([](const S& s) -> double { return nymphAtk(s.nymph4stack); }, NumberForm::Whole), lit("% ")},
          &S::nymph4On),
      row(45, "nymph", 4,
          {key("4 set"), lit(": "), key("Hydro Damage"), lit(" + "),
           val([](const S& s) -> double { return nymphHydro(s.nymph4stack); }, NumberForm::Whole), lit("% ")},
          &S::nymph4On),
      row(46, "glow", 4,
          {key("4 set"), lit(": "), key("Elemental Skill DMG"), lit(" + "),
           val([](const S& s) -> double { return 8 * s.glow4stack + 10; }, NumberForm::Whole), lit("% ")},
          &S::glow4On),
      row(47, "glow", 4,
          {key("4 set"), lit(": "), key("Elemental Burst DMG"), lit(" + "),
           val([](const S& s) -> double { return 8 * s.glow4stack + 10; }, NumberForm::Whole), lit("% ")},
          &S::glow4On),
      row(48, "pale", 2,
          {key("2 set"), lit(": "), key("Physical Damage"), lit(" +"),
           val([](const S& s) -> double { return s.pale4On && s.pale4stack == 2 ? 50 : 25; },
               NumberForm::Whole),
           lit("% ")},
          &S::pale2On),
      row(49, "pale", 4,
          {key("4 set"), lit(": "), key("ATK"), lit(" + "),
           val([](const S& s) -> double { return 9 * s.pale4stack; }, NumberForm::Whole), lit("% ")},
          &S::pale4On),
      row(50, "husk", 2, sized(2, "DEF", " +30% "), &S::husk2On),
      row(51, "husk", 4,
          {key("4 set"), lit(": "), key("DEF"), lit(" + "),
           val([](const S& s) -> double { return 6 * s.husk4stack; }, NumberForm::Whole), lit("% & "),
           key("Geo Damage"), lit(" +"),
           val([](const S& s) -> double { return 6 * s.husk4stack; }, NumberForm::Whole), lit("%")},
          &S::husk4On),
      row(52, "echo", 2, sized(2, "ATK", " +18% "), &S::echo2On),
      row(53, "echo", 4, sized(4, "Normal Attack DMG +70% of Atk(probably)"), &S::echo4On),
      row(54, "vermillion", 2, sized(2, "ATK", " +18% "), &S::vermillion2On),
      row(55, "vermillion", 4,
          {key("4 set"), lit(": "), key("ATK"), lit(" + "),
           val([](const S& s) -> double { return 10 * s.vermillion4stack + 8; }, NumberForm::Whole),
           lit("%")},
          &S::vermillion4On),
  };
  // Row 37 is the only row given a tooltip, and its pieces repeat the label's with the same
  // spacing.
  for (ArtifactSetRow& a : r) {
    if (a.number == 37) {
      a.chip = a.chip.withTooltip(pieces({key("4 set"), lit(": "), key("Normal Attack DMG"), lit("/"),
                                          key("Charged Attack DMG"), lit("+30%")}));
    }
  }
  // A deque does not move existing elements on push_back, so each id already stored keeps its
  // address while later ids are added.
  static std::deque<std::string> ids;
  for (ArtifactSetRow& a : r) {
    // Ids come from the row number, so both rows numbered 40 get "artifact/40"; their opposite
    // conditions keep them from showing together.
    ids.push_back("artifact/" + std::to_string(a.number));
    a.chip.name = ids.back();
  }
  return r;
}

// The texts stand in for the stored values on glided dream's four chips.
constexpr std::string_view kGlidedDreamTexts[] = {"1", "2", "3", "4"};

// Each group names its set and the number of the row it stands under. appendShownRows emits a
// group's chips right after the held row whose number equals underRow, which for witch, nymph and
// glow is the last of their 4-piece rows.
std::vector<ArtifactStackGroup> makeGroups() {
  return {
      // Chip n stands for n - 1 other party members of the same element.
      {"glideddream", 16,
       choiceChips("artifact/glideddream/stack", &S::glideddream4sameelementnum, IntItems{0, 1, 4},
                   H::ConstantSetter)
           .texts(kGlidedDreamTexts)},
      {"flower", 34,
       choiceChips("artifact/flower/stack", &S::flower4stack, IntItems{1, 1, 4}, H::StackToggle)},
      {"witch", 43, choiceChips("artifact/witch/stack", &S::witch4stack, IntItems{1, 1, 3}, H::StackToggle)},
      {"nymph", 45, choiceChips("artifact/nymph/stack", &S::nymph4stack, IntItems{1, 1, 3}, H::StackToggle)},
      {"glow", 47, choiceChips("artifact/glow/stack", &S::glow4stack, IntItems{1, 1, 5}, H::StackToggle)},
      {"pale", 49, choiceChips("artifact/pale/stack", &S::pale4stack, IntItems{1, 1, 2}, H::StackToggle)},
      {"husk", 51, choiceChips("artifact/husk/stack", &S::husk4stack, IntItems{1, 1, 4}, H::StackToggle)},
      {"vermillion", 55,
       choiceChips("artifact/vermillion/stack", &S::vermillion4stack, IntItems{1, 1, 4}, H::StackToggle)},
  };
}

// An unknown character counts as neither, so Melee rows show and BowOrCatalyst rows do not.
bool isBowOrCatalyst(const CalcState& s) {
  const CharacterInfo* c = findCharacter(s.character);
  return c && (c->wtype == "bow" || c->wtype == "catalyst");
}

// A row is held when its set is chosen, its chip's condition passes and its weapon rule matches.
bool rowHeld(const ArtifactSetRow& r, const CalcState& s) {
  const bool a = s.artifactAselect == r.set;
  const bool b = s.artifactBselect == r.set;
  // A 2-piece row needs either slot on its set, and a 4-piece row needs both. With A = witch and B
  // = blizzard, only the two sets' 2-piece rows pass; with A = B = witch, every witch row passes
  // this test.
  if (r.piece == 2 ? !(a || b) : !(a && b)) return false;
  if (!rowShown(r.chip, s)) return false;
  switch (r.wtype) {
    case W::Any:
      return true;
    case W::Melee:
      return !isBowOrCatalyst(s);
    case W::BowOrCatalyst:
      return isBowOrCatalyst(s);
  }
  // Reached only for a wtype outside the three enumerators.
  return false;
}

// Returns the first group of the set, or null for a set without stack chips.
const ArtifactStackGroup* groupOf(std::string_view set) {
  for (const ArtifactStackGroup& g : artifactStackGroups()) {
    if (g.set == set) return &g;
  }
  return nullptr;
}

// Each set its own colours; the grey chips are grey whether selected or not.
const ChipColors* colorsOf(std::string_view set, bool grey) {
  // Grey rows take one fixed pair whatever their set.
  static constexpr ChipColors kGrey{0xFFBDBDBD, 0xFFBDBDBD};
  if (grey) return &kGrey;
  static constexpr ChipColors kPalette[] = {
      {0xFFE57373, 0xFFFFCDD2}, {0xFF64B5F6, 0xFFBBDEFB}, {0xFF81C784, 0xFFC8E6C9}, {0xFFFFB74D, 0xFFFFE0B2},
      {0xFFBA68C8, 0xFFE1BEE7}, {0xFF4DB6AC, 0xFFB2DFDB}, {0xFFF06292, 0xFFF8BBD0}, {0xFFA1887F, 0xFFD7CCC8},
  };
  // The index is the number of 2-piece rows before the set's first row, wrapped over the eight
  // pairs. For archaic, the blood, viridescent and deepwood 2-piece rows count but deepwood's
  // 4-piece does not, so i = 3. Sets listed twice at 2 pieces (gladiator, witch) move later sets
  // on by two.
  std::size_t i = 0;
  for (const ArtifactSetRow& r : artifactSetRows()) {
    if (r.set == set) break;
    if (r.piece == 2) ++i;
  }
  return &kPalette[i % std::size(kPalette)];
}

}  // namespace

// Built on the first call; the span stays valid for the rest of the program.
std::span<const ArtifactSetRow> artifactSetRows() {
  static const std::vector<ArtifactSetRow> kRows = makeRows();
  return kRows;
}

// Built on the first call, like the rows; groupOf searches this list.
std::span<const ArtifactStackGroup> artifactStackGroups() {
  static const std::vector<ArtifactStackGroup> kGroups = makeGroups();
  return kGroups;
}

// Builds a fresh list on every call, while the tile keeps its own cached copy.
std::vector<OptionRow> shownArtifactRows(const CalcState& s) {
  std::vector<OptionRow> out;
  appendShownRows(out, s);
  return out;
}

void appendShownRows(std::vector<OptionRow>& out, const CalcState& s) {
  // newLine is true for the tile's first chip, for the first chip of each block and for the chip
  // after a group's stack chips.
  bool newLine = true;
  std::string_view splitSet;  // the set whose 4-piece chips stand in a block of their own
  for (const ArtifactSetRow& r : artifactSetRows()) {
    if (!rowHeld(r, s)) continue;
    const ArtifactStackGroup* g = r.piece == 4 ? groupOf(r.set) : nullptr;
    // A block starts at the first held 4-piece row of a set that has a group, and splitSet keeps
    // that set's later 4-piece rows in the same block. With A = B = witch and witch4On, row 41
    // starts the block, 42 and 43 follow, then the stack chips.
    const bool blockStarts = g && splitSet != r.set;
    if (blockStarts) {
      splitSet = r.set;
      newLine = true;
    }
    // The block (its 4-piece chips over its stack chips) is one item of the tile's wrap: beside the
    // chips before it where it fits.
    out.push_back(blockStarts ? r.chip.colored(colorsOf(r.set, r.grey)).besideWhereItFits(2)
                              : r.chip.colored(colorsOf(r.set, r.grey)));
    // Chips on one line are marked sameLine, and the first chip after a break is not.
    out.back().sameLine = !newLine;
    newLine = false;
    // A group's chips follow only its underRow. If that row is not held, for example when a
    // condition or weapon rule hides it, no stack chips show, and they always take the set's own
    // colours.
    if (g && g->underRow == r.number) {
      out.push_back(g->chips.colored(colorsOf(r.set, false)));
      newLine = true;
    }
  }
}

// The tile's heading key comes first, followed by every row's keys, including rows that never show
// together.
std::vector<std::string_view> artifactOptionKeys() {
  std::vector<std::string_view> keys = {"Artifact Bonus"};
  for (const ArtifactSetRow& r : artifactSetRows()) collectKeys(std::span(&r.chip, 1), keys);
  return keys;
}

void drawArtifactOptionsTile(PageContext& ctx, CalcState& state, PageState& page) {
  selectableText(tr("Artifact Bonus"), 15.0f);
  itemGap(10.0f);
  // The shown rows follow the state: chosen once per stat pass, like what they show.
  struct Shown {
    BuildKey key;
    std::vector<OptionRow> rows;
  };
  // The cache entry is found by this ID, and its rows are rebuilt only when buildHolds rejects the
  // stored key against the current one, so appendShownRows does not run every frame.
  Shown& shown = contextCache<Shown>(ImGui::GetID("artifact/shown"));
  const BuildKey now = buildKey(ctx, state, 0.0f);
  if (!buildHolds(shown.key, now)) {
    shown.key = now;
    shown.rows.clear();
    appendShownRows(shown.rows, state);
  }
  // The cache entry is passed along with its rows.
  drawOptionRows(ctx, state, page, shown.rows, RowColors{}, RowAlign::Start, &shown);
  itemGap(10.0f);
}

}  // namespace vc
