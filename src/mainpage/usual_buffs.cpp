// The "Usual Buffs" tile: the table of its 60 controls and its drawing.
#include "mainpage/usual_buffs.h"

#include <string>

#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"

namespace vc {

namespace {

using A = const LabelArgs&;
using S = CalcState;
using P = PageState;
using H = HandlerKind;

// The id of each control is its variable's name.
OptionControl chip(std::string_view id, Label label, bool S::*flag, int line = 1) {
  return {.kind = ControlKind::FilterChip,
          .id = id,
          .label = std::move(label),
          .handler = H::ValueSetter,
          .flag = flag,
          .line = line};
}
OptionControl chip(std::string_view id, std::string_view labelKey, bool S::*flag, int line = 1) {
  return chip(id, Label{key(labelKey)}, flag, line);
}
OptionControl linked(std::string_view id, Label label, bool S::*flag, void (*writes)(S&, int)) {
  return {.kind = ControlKind::FilterChip,
          .id = id,
          .label = std::move(label),
          .handler = H::Linked,
          .flag = flag,
          .linked = writes};
}
OptionControl dropdown(std::string_view id, std::string_view caption, int S::*var, int last, int line = 1) {
  return {.kind = ControlKind::Dropdown,
          .id = id,
          .label = {key(caption)},
          .handler = H::ValueSetter,
          .count = var,
          .items = numberItems(1, last),
          .line = line};
}
OptionControl field(std::string_view id, std::string_view caption, int S::*var, TextController P::*text,
                    std::size_t digits) {
  return {.kind = ControlKind::IntegerField,
          .id = id,
          .label = {key(caption)},
          .handler = H::ValueSetter,
          .count = var,
          .field = text,
          .maxLen = digits};
}

Label resonance(std::string_view party, std::string_view stat, std::string_view suffix) {
  return {key(party), text(": "), key(stat), text(suffix)};
}

std::vector<BuffGroup> makeGroups() {
  return {
      {"Elemental Resonance",
       {},
       false,
       {chip("pyro2On", resonance("2 Pyro", "ATK", " + 25%"), &S::pyro2On),
        chip("hydro2On", resonance("2 Hydro", "HP", " + 25%"), &S::hydro2On),
        chip("cryo2On", resonance("2 Cryo", "Crit Rate", " +15%"), &S::cryo2On),
        chip("geo2On",
             {key("2 Geo"), text(": "), key("DMG"), text(" +15% "), key("Enemy GEO res"), text(" -20%")},
             &S::geo2On),
        // An extra Dendro part is never on while the base resonance is off.
        linked("dendro2On", resonance("2 Dendro", "EM", " + 50"), &S::dendro2On,
               [](S& s, int v) {
                 s.dendro2On = v != 0;
                 if (v == 0) {
                   s.dendro2p1On = false;
                   s.dendro2p2On = false;
                 }
               }),
        linked("dendro2p1On", resonance("2 Dendro", "EM", " + 20"), &S::dendro2p1On,
               [](S& s, int v) {
                 s.dendro2p1On = v != 0;
                 if (v != 0) s.dendro2On = true;
               }),
        linked("dendro2p2On", resonance("2 Dendro", "EM", " + 30"), &S::dendro2p2On,
               [](S& s, int v) {
                 s.dendro2p2On = v != 0;
                 if (v != 0) s.dendro2On = true;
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
        dropdown("bennetqlv", "Bennet Burst lv", &S::bennetqlv, 13)}},
      {{},
       {},
       true,
       {chip("kujoeOn", "Kujo(skill)", &S::kujoeOn),
        field("kujobasicatk", "Kujo Basic atk", &S::kujobasicatk, &P::kujobasicatkController, 3),
        dropdown("kujoelv", "Kujo Skill lv", &S::kujoelv, 13), chip("kujouc6On", "Kujo(C6)", &S::kujouc6On)}},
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
       {chip("monaqOn", "Mona(burst)", &S::monaqOn), dropdown("monaqlv", "Mona Burst lv", &S::monaqlv, 13)}},
      {{},
       "raiden",
       true,
       {chip("raideneOn", "Raiden(skill)", &S::raideneOn),
        dropdown("raidenelv", "Raiden skill lv", &S::raidenelv, 13)}},
      // The 3-geo buff includes the 1-geo one; the reverse is not written.
      {{},
       {},
       true,
       {chip("goroue1On", "Gorou(skill:1 geo)", &S::goroue1On),
        linked("goroue3On", {key("Gorou(skill:3 geo)")}, &S::goroue3On,
               [](S& s, int v) {
                 s.goroue3On = v != 0;
                 if (v != 0) s.goroue1On = true;
               }),
        chip("goroutalentOn", "Gorou(talent)", &S::goroutalentOn),
        dropdown("gorouelv", "Gorou skill lv", &S::gorouelv, 13),
        chip("gorouc6On", "Gorou(C6)", &S::gorouc6On)}},
      {{},
       {},
       true,
       {chip("yunjinqOn", "Yun Jin(burst)", &S::yunjinqOn),
        chip("yunjinc2On", "Yun Jin(Constellation2)", &S::yunjinc2On),
        field("yunjindef", "Yun Jin def", &S::yunjindef, &P::yunjindefController, 4),
        dropdown("yunjinqlv", "Yun Jin Burst lv", &S::yunjinqlv, 13),
        dropdown("yunjinpartynum", "Party Elemental Types", &S::yunjinpartynum, 4)}},
      {{},
       {},
       true,
       {chip("shenheepressOn", "Shenhe(skill:press)", &S::shenheepressOn),
        chip("shenheeholdOn", "Shenhe(skill:hold)", &S::shenheeholdOn),
        field("shenheatk", "Shenhe atk", &S::shenheatk, &P::shenheatkController, 4),
        dropdown("shenheelv", "Shenhe Skill lv", &S::shenheelv, 13),
        chip("shenheqOn", "Shenhe(burst)", &S::shenheqOn),
        dropdown("shenheqlv", "Shenhe Burst lv", &S::shenheqlv, 13)}},
      // The burst carries her talent buff with it, both ways; the talent chip alone writes only itself.
      {{},
       {},
       true,
       {linked("faruzanqOn", {key("Faruzan(burst)")}, &S::faruzanqOn,
               [](S& s, int v) {
                 s.faruzanqOn = v != 0;
                 s.faruzantalentOn = v != 0;
               }),
        chip("faruzantalentOn", "Faruzan(Talent)", &S::faruzantalentOn),
        field("faruzanbasicatk", "Faruzan basic atk", &S::faruzanbasicatk, &P::faruzanbasicatkController, 3),
        dropdown("faruzanqlv", "Faruzan Burst lv", &S::faruzanqlv, 13),
        chip("faruzanc6On", "Faruzan(C6)", &S::faruzanc6On)}},
      {{},
       {},
       true,
       {chip("mikasOn", "Mika(Talent)", &S::mikasOn),
        dropdown("mikascount", "Talent Stack", &S::mikascount, 5),
        chip("mikac6On", "Mika(C6)", &S::mikac6On)}},
      // Each weapon's chip stands above its refinement.
      {"Weapon Buffs",
       {},
       false,
       {chip("dragonslayerOn", "Thrilling Tales of Dragon Slayers(R5): ATK +48%", &S::dragonslayerOn, 1),
        chip("elegyfortheendbuffOn",
             {key("Elegy for the End"), text(": "), key("EM"), text(" +"),
              whole([](A a) { return 25 * a.s.elegyfortheendref + 75; }), key("ATK"), text(" +"),
              whole([](A a) { return 5 * a.s.elegyfortheendref + 15; }), text("%")},
             &S::elegyfortheendbuffOn, 2),
        dropdown("elegyfortheendref", "Refinement", &S::elegyfortheendref, 5, 3)}},
      {{},
       {},
       false,
       {chip("freedomswornbuffOn",
             {key("Freedom-Sworn"), text(": "), key("Normal Attack/Charged Attack/Plunge Attack"), text(" +"),
              whole([](A a) { return 4 * a.s.freedomswornref + 12; }), text("% "), key("ATK"), text(" +"),
              whole([](A a) { return 5 * a.s.freedomswornref + 15; }), text("%")},
             &S::freedomswornbuffOn, 1),
        dropdown("freedomswornref", "Refinement", &S::freedomswornref, 5, 2)}},
  };
}

}  // namespace

std::span<const BuffGroup> usualBuffGroups() {
  static const std::vector<BuffGroup> kGroups = makeGroups();
  return kGroups;
}

std::vector<const BuffGroup*> shownBuffGroups(const CalcState& s) {
  std::vector<const BuffGroup*> shown;
  for (const BuffGroup& g : usualBuffGroups()) {
    if (g.hiddenFor.empty() || s.character != g.hiddenFor) shown.push_back(&g);
  }
  return shown;
}

std::vector<std::string> usualBuffKeys() {
  std::vector<std::string> keys;
  for (const BuffGroup& g : usualBuffGroups()) {
    if (!g.heading.empty()) keys.emplace_back(g.heading);
    collectKeys(g.controls, keys);
  }
  return keys;
}

void drawUsualBuffsTile(PageContext& ctx, CalcState& state, PageState& page) {
  for (const BuffGroup* g : shownBuffGroups(state)) {
    if (!g->heading.empty()) sizedText(tr(std::string(g->heading)), 15.0f);
    std::vector<const OptionControl*> controls;
    for (const OptionControl& c : g->controls) controls.push_back(&c);
    drawControls(ctx, state, page, controls, LabelArgs{state}, {}, 10.0f,
                 g->centred ? RowAlign::Centre : RowAlign::Start);
  }
}

}  // namespace vc
