// The "Artifact" tile: the table of set-bonus chips and stack chips, and its drawing.
#include "mainpage/artifact_options.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/tables_game.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"

namespace vc {

namespace {

using A = const LabelArgs&;
using S = CalcState;
using H = HandlerKind;
using W = WtypeRule;

// The usual label: the size key, ": ", the effect key and the untranslated suffix.
Label sized(int piece, std::string_view effect, std::string_view suffix = {}) {
  Label l = {key(piece == 2 ? "2 set" : "4 set"), text(": "), key(effect)};
  if (!suffix.empty()) l.push_back(text(suffix));
  return l;
}

OptionControl chipOf(Label label, bool S::*flag, H handler) {
  return {.kind = ControlKind::FilterChip, .label = std::move(label), .handler = handler, .flag = flag};
}

// A row: number, set, piece, label, switch, handler (display-only unless it is a value setter).
ArtifactSetRow row(int n, std::string_view set, int piece, Label label, bool S::*flag,
                   H handler = H::DisplayOnly, W wtype = W::Any, bool grey = false) {
  return {n, set, piece, wtype, grey, chipOf(std::move(label), flag, handler)};
}

constexpr H kSwitch = H::ValueSetter;

int nymphAtk(int s) {
  return s == 1 ? 7 : s == 2 ? 16 : s == 3 ? 25 : 0;
}
int nymphHydro(int s) {
  return s == 1 ? 4 : s == 2 ? 9 : s == 3 ? 15 : 0;
}

std::vector<ArtifactSetRow> makeRows() {
  std::vector<ArtifactSetRow> r = {
      row(1, "blood", 2, sized(2, "Physical DMG", " +25%"), &S::blood2On),
      row(2, "viridescent", 2, sized(2, "Anemo DMG", " +15%"), &S::viridescent2On),
      row(3, "deepwood", 2, sized(2, "Dendro DMG", " +15%"), &S::deepwood2On),
      row(4, "archaic", 2, sized(2, "Geo DMG", " +15%"), &S::archaic2On),
      row(5, "tenacity", 2, sized(2, "HP", " +20%"), &S::tenacity2On),
      row(6, "glow", 2, sized(2, "HP", " +20%"), &S::glow2On),
      row(7, "tenacity", 4,
          {key("4 set"), text(": "), key("ATK"), text(" +20% "), key("Shield Strength"), text(" +30%")},
          &S::tenacity4On),
      row(8, "bolide", 2, sized(2, "Shield Strength", " +35%"), &S::bolide2On),
      row(9, "bolide", 4, sized(4, "Normal and Charged Attack DMG", " +40% "), &S::bolide4On),
      row(10, "blizzard", 2, sized(2, "Cryo DMG", " +15%"), &S::blizzard2On, kSwitch),
      row(11, "blizzard", 4, sized(4, "Crit Rate", " +20%(cryo)"), &S::blizzard4cryoOn, kSwitch),
      row(12, "blizzard", 4,
          {key("4 set"), text(": "), key("Crit Rate"), text(" +20%("), key("frozen"), text(")")},
          &S::blizzard4frozenOn, kSwitch),
      row(13, "troupe", 2, sized(2, "EM", " +80 "), &S::troupe2On, kSwitch),
      row(14, "troupe", 4, sized(4, "Charged ATK", " +35% "), &S::troupe4On, kSwitch),
      row(15, "glideddream", 2, sized(2, "EM", " +80 "), &S::glideddream2On),
      row(16, "glideddream", 4,
          {key("4 set"), text(": "), key("ATK"), text(" + "),
           whole([](A a) { return 14 * a.s.glideddream4sameelementnum; }), text("% "), key("EM"), text(" "),
           whole([](A a) { return 50 * (3 - a.s.glideddream4sameelementnum); })},
          &S::glideddream4On, kSwitch),
      row(17, "royal", 2, sized(2, "Elemental Burst DMG", " +20% "), &S::royal2On, kSwitch),
      row(18, "royal", 4,
          sized(4, "Using an Elemental Burst increases all party members' ATK by 20% for 12s"), &S::royal4On,
          kSwitch),
      row(19, "gladiator", 2, sized(2, "ATK", " +18% "), &S::gladiator2On, kSwitch, W::Melee),
      row(20, "gladiator", 4, sized(4, "Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)"),
          &S::gladiator4On, kSwitch, W::Melee),
      row(21, "gladiator", 2, sized(2, "ATK", " +18% "), &S::gladiator2On, H::DisplayOnly, W::BowOrCatalyst),
      row(22, "gladiator", 4, sized(4, "Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)"),
          &S::gladiator4On, H::DisplayOnly, W::BowOrCatalyst),
      row(23, "maiden", 2, sized(2, "Character Healing Effectiveness +15%"), &S::maiden2On, H::DisplayOnly,
          W::Any, true),
      row(24, "maiden", 4, sized(4, "Healing Received +20%"), &S::maiden4On, H::DisplayOnly, W::Any, true),
      row(25, "thunderbird", 2, sized(2, "Electro DMG Bonus +15%"), &S::thunderbird2On, kSwitch),
      row(26, "thunderbird", 4, sized(4, "Superconduct DMG", " + 40% "), &S::thunderbird4On, kSwitch),
      row(27, "thundersoother", 2, sized(2, "Electro RES", " +40% "), &S::thundersoother2On, H::DisplayOnly,
          W::Any, true),
      row(28, "thundersoother", 4, sized(4, "DMG Against Opponents Affected By Electro +35%"),
          &S::thundersoother4On, kSwitch),
      row(29, "reminiscenceofshime", 2, sized(2, "ATK", " +18% "), &S::reminiscenceofshime2On),
      row(30, "reminiscenceofshime", 4, sized(4, "Normal/Charged/ Plunging Attack DMG +50%"),
          &S::reminiscenceofshime4On, kSwitch),
      row(31, "desert", 2, sized(2, "Anemo DMG", " +15% "), &S::desert2On),
      row(32, "desert", 4, sized(4, "Normal/Charged/ Plunging Attack DMG +40%"), &S::desert4On, kSwitch),
      row(33, "flower", 2, sized(2, "EM", " +80 "), &S::flower2On),
      row(34, "flower", 4,
          {key("4 set"), text(": "), key("Bloom/Hyperbloom/Burgeon DMG +"),
           whole([](A a) { return 10 * a.s.flower4stack + 40; }), text("%")},
          &S::flower4On),
      row(35, "heartofdepth", 2, sized(2, "Hydro Damage", " +15% "), &S::heartofdepth2On),
      row(36, "nymph", 2, sized(2, "Hydro Damage", " +15% "), &S::nymph2On),
      // The label has no space after the colon; its tooltip has one.
      row(37, "heartofdepth", 4,
          {key("4 set"), text(":"), key("Normal Attack DMG"), text("/"), key("Charged Attack DMG"),
           text("+30%")},
          &S::heartofdepth4On),
      row(38, "tsuba", 2, sized(2, "Energy Recharge", " +20% "), &S::tsuba2On),
      // A quarter of the energy recharge, at most 75; ties round up (62.5 shows 63).
      row(39, "tsuba", 4,
          {key("4 set"), text(": "), key("Elemental Burst Damage"), text(" + "),
           noDecimals([](A a) { return a.s.tsuba4On ? std::min(a.s.allERpercent / 4, 75.0) : 0.0; }),
           text("% ")},
          &S::tsuba4On),
      row(40, "witch", 2,
          {key("2 set"), text(": "), key("Pyro Damage"), text(" +"), custom([](A a) {
             return a.s.witch4On ? numberText(15 + 7.5 * a.s.witch4stack, PieceKind::OneDecimal)
                                 : std::string("15");
           }),
           text("% ")},
          &S::witch2On),
      row(41, "witch", 4,
          {key("4 set"), text(": "), key("Overloaded and Burning Damage"), text(" + "), text("40% ")},
          &S::witch4On),
      row(42, "witch", 4,
          {key("4 set"), text(": "), key("Vaporize and Melt Damage"), text(" + "), text("15% ")},
          &S::witch4On),
      row(43, "witch", 4, {key("2-Piece Set Bonus +50% of its starting value (Max 3 stacks)")}, &S::witch4On),
      row(44, "nymph", 4,
          {key("4 set"), text(": "), key("ATK"), text(" + "),
           whole([](A a) { return nymphAtk(a.s.nymph4stack); }), text("% ")},
          &S::nymph4On),
      row(45, "nymph", 4,
          {key("4 set"), text(": "), key("Hydro Damage"), text(" + "),
           whole([](A a) { return nymphHydro(a.s.nymph4stack); }), text("% ")},
          &S::nymph4On),
      row(46, "glow", 4,
          {key("4 set"), text(": "), key("Elemental Skill DMG"), text(" + "),
           whole([](A a) { return 8 * a.s.glow4stack + 10; }), text("% ")},
          &S::glow4On),
      row(47, "glow", 4,
          {key("4 set"), text(": "), key("Elemental Burst DMG"), text(" + "),
           whole([](A a) { return 8 * a.s.glow4stack + 10; }), text("% ")},
          &S::glow4On),
      row(48, "pale", 2,
          {key("2 set"), text(": "), key("Physical Damage"), text(" +"),
           whole([](A a) { return a.s.pale4On && a.s.pale4stack == 2 ? 50 : 25; }), text("% ")},
          &S::pale2On),
      row(49, "pale", 4,
          {key("4 set"), text(": "), key("ATK"), text(" + "), whole([](A a) { return 9 * a.s.pale4stack; }),
           text("% ")},
          &S::pale4On),
      row(50, "husk", 2, sized(2, "DEF", " +30% "), &S::husk2On),
      row(51, "husk", 4,
          {key("4 set"), text(": "), key("DEF"), text(" + "), whole([](A a) { return 6 * a.s.husk4stack; }),
           text("% & "), key("Geo Damage"), text(" +"), whole([](A a) { return 6 * a.s.husk4stack; }),
           text("%")},
          &S::husk4On),
      row(52, "echo", 2, sized(2, "ATK", " +18% "), &S::echo2On),
      row(53, "echo", 4, sized(4, "Normal Attack DMG +70% of Atk(probably)"), &S::echo4On),
      row(54, "vermillion", 2, sized(2, "ATK", " +18% "), &S::vermillion2On),
      row(55, "vermillion", 4,
          {key("4 set"), text(": "), key("ATK"), text(" + "),
           whole([](A a) { return 10 * a.s.vermillion4stack + 8; }), text("%")},
          &S::vermillion4On),
  };
  r[36].chip.tooltip = {
      key("4 set"), text(": "), key("Normal Attack DMG"), text("/"), key("Charged Attack DMG"), text("+30%")};
  static std::deque<std::string> ids;
  for (ArtifactSetRow& a : r) {
    ids.push_back("artifact/" + std::to_string(a.number));
    a.chip.id = ids.back();
  }
  return r;
}

OptionControl stackChips(std::string_view id, int S::*count, std::vector<ChoiceItem> items,
                         H handler = H::StackToggle) {
  return {.kind = ControlKind::ChoiceChips,
          .id = id,
          .handler = handler,
          .count = count,
          .items = std::move(items)};
}

std::vector<ArtifactStackGroup> makeGroups() {
  return {
      // Chip n stands for n - 1 other party members of the same element.
      {"glideddream", 16,
       stackChips("artifact/glideddream/stack", &S::glideddream4sameelementnum,
                  {{"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}}, H::ConstantSetter)},
      {"flower", 34, stackChips("artifact/flower/stack", &S::flower4stack, numberItems(1, 4))},
      {"witch", 43, stackChips("artifact/witch/stack", &S::witch4stack, numberItems(1, 3))},
      {"nymph", 45, stackChips("artifact/nymph/stack", &S::nymph4stack, numberItems(1, 3))},
      {"glow", 47, stackChips("artifact/glow/stack", &S::glow4stack, numberItems(1, 5))},
      {"pale", 49, stackChips("artifact/pale/stack", &S::pale4stack, numberItems(1, 2))},
      {"husk", 51, stackChips("artifact/husk/stack", &S::husk4stack, numberItems(1, 4))},
      {"vermillion", 55, stackChips("artifact/vermillion/stack", &S::vermillion4stack, numberItems(1, 4))},
  };
}

bool isBowOrCatalyst(const CalcState& s) {
  const CharacterInfo* c = findCharacter(s.character);
  return c && (c->wtype == "bow" || c->wtype == "catalyst");
}

bool rowShown(const ArtifactSetRow& r, const CalcState& s) {
  const bool a = s.artifactAselect == r.set;
  const bool b = s.artifactBselect == r.set;
  if (r.piece == 2 ? !(a || b) : !(a && b)) return false;
  switch (r.wtype) {
    case W::Any:
      return true;
    case W::Melee:
      return !isBowOrCatalyst(s);
    case W::BowOrCatalyst:
      return isBowOrCatalyst(s);
  }
  return false;
}

const ArtifactStackGroup* groupOf(std::string_view set) {
  for (const ArtifactStackGroup& g : artifactStackGroups()) {
    if (g.set == set) return &g;
  }
  return nullptr;
}

// Each set its own colours; the grey chips are grey whether selected or not.
ChipColors colorsOf(std::string_view set, bool grey) {
  if (grey) return {0xFFBDBDBD, 0xFFBDBDBD};
  static constexpr ChipColors kPalette[] = {
      {0xFFE57373, 0xFFFFCDD2}, {0xFF64B5F6, 0xFFBBDEFB}, {0xFF81C784, 0xFFC8E6C9}, {0xFFFFB74D, 0xFFFFE0B2},
      {0xFFBA68C8, 0xFFE1BEE7}, {0xFF4DB6AC, 0xFFB2DFDB}, {0xFFF06292, 0xFFF8BBD0}, {0xFFA1887F, 0xFFD7CCC8},
  };
  std::size_t i = 0;
  for (const ArtifactSetRow& r : artifactSetRows()) {
    if (r.set == set) break;
    if (r.piece == 2) ++i;
  }
  return kPalette[i % std::size(kPalette)];
}

}  // namespace

std::span<const ArtifactSetRow> artifactSetRows() {
  static const std::vector<ArtifactSetRow> kRows = makeRows();
  return kRows;
}

std::span<const ArtifactStackGroup> artifactStackGroups() {
  static const std::vector<ArtifactStackGroup> kGroups = makeGroups();
  return kGroups;
}

std::vector<OptionControl> shownArtifactControls(const CalcState& s) {
  std::vector<OptionControl> out;
  int line = 1;
  std::string_view splitSet;  // the set whose 4-piece chips stand in a block of their own
  for (const ArtifactSetRow& r : artifactSetRows()) {
    if (!rowShown(r, s)) continue;
    const ArtifactStackGroup* g = r.piece == 4 ? groupOf(r.set) : nullptr;
    if (g && splitSet != r.set) {
      splitSet = r.set;
      ++line;
    }
    out.push_back(r.chip);
    out.back().line = line;
    if (g && g->underRow == r.number) {
      out.push_back(g->chips);
      out.back().line = ++line;
      ++line;
    }
  }
  return out;
}

std::vector<std::string> artifactOptionKeys() {
  std::vector<std::string> keys = {"Artifact Bonus"};
  for (const ArtifactSetRow& r : artifactSetRows()) collectKeys(std::span(&r.chip, 1), keys);
  return keys;
}

void drawArtifactOptionsTile(PageContext& ctx, CalcState& state, PageState& page) {
  sizedText(tr("Artifact Bonus"), 15.0f);
  ImGui::Dummy({0, px(10.0f)});
  const std::vector<OptionControl> shown = shownArtifactControls(state);
  std::vector<const OptionControl*> controls;
  for (const OptionControl& c : shown) controls.push_back(&c);
  drawControls(ctx, state, page, controls, LabelArgs{state}, [](const OptionControl& c) {
    for (const ArtifactSetRow& r : artifactSetRows()) {
      if (r.chip.id == c.id) return colorsOf(r.set, r.grey);
    }
    for (const ArtifactStackGroup& g : artifactStackGroups()) {
      if (g.chips.id == c.id) return colorsOf(g.set, false);
    }
    return ChipColors{};
  });
}

}  // namespace vc
