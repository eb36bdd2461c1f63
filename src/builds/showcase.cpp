/*
 * Turns a profile-service reply into plain structs and loads one of them into a CalcState. The
 * reading helpers throw Unreadable on any missing or mistyped member, and parseShowcase catches
 * that for each entry, so one bad entry marks only its own slot. setpanelfromuid writes the entry
 * into the state through pointer-to-member tables, which map each stat code to its per-piece
 * members. It clears each piece's substats before filling them, then derives the two set slots
 * from the pieces' icons.
 */
#include "builds/showcase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"

namespace vc {

namespace {

using Json = nlohmann::ordered_json;  // keeps "skillLevelMap" and "affixMap" in reply order

// A reply nests a few levels; anything deeper is no showcase and is not built.
constexpr int kMaxDepth = 12;

// ---- Codes of the profile service ----

using SubstatValue = std::variant<double CalcState::*, int CalcState::*>;

// Ties one substat code to the value member and the on-flag member of each of the five pieces. The
// variant exists because the flat stats are int members and the percent stats are double members.
struct SubstatCode {
  std::string_view code;
  std::array<SubstatValue, 5> value;  // pieces 1 to 5
  std::array<bool CalcState::*, 5> on;
};

// Expands to two brace lists. For example, VC_PIECES(atk) gives &CalcState::stat1atk through
// stat5atk, then &CalcState::stat1atkOn through stat5atkOn.
#define VC_PIECES(part)                                                                                \
  {&CalcState::stat1##part, &CalcState::stat2##part, &CalcState::stat3##part, &CalcState::stat4##part, \
   &CalcState::stat5##part},                                                                           \
  {                                                                                                    \
    &CalcState::stat1##part##On, &CalcState::stat2##part##On, &CalcState::stat3##part##On,             \
        &CalcState::stat4##part##On, &CalcState::stat5##part##On                                       \
  }

// Each code appears once here, so a substat sets exactly one value and flag pair per piece. Codes
// that are absent, such as FIGHT_PROP_HEAL_ADD, are ignored as substats.
const SubstatCode kSubstatCodes[] = {
    {"FIGHT_PROP_ATTACK_PERCENT", VC_PIECES(atkpercent)},
    {"FIGHT_PROP_HP_PERCENT", VC_PIECES(hppercent)},
    {"FIGHT_PROP_DEFENSE_PERCENT", VC_PIECES(defpercent)},
    {"FIGHT_PROP_ELEMENT_MASTERY", VC_PIECES(EM)},
    {"FIGHT_PROP_CHARGE_EFFICIENCY", VC_PIECES(ERpercent)},
    {"FIGHT_PROP_CRITICAL", VC_PIECES(CRpercent)},
    {"FIGHT_PROP_CRITICAL_HURT", VC_PIECES(CDpercent)},
    {"FIGHT_PROP_ATTACK", VC_PIECES(atk)},
    {"FIGHT_PROP_HP", VC_PIECES(hp)},
    {"FIGHT_PROP_DEFENSE", VC_PIECES(def)},
};

#undef VC_PIECES

// Main-stat code of the sands, goblet and circlet; 0: that piece cannot have it.
struct MainStatCode {
  std::string_view code;
  int sands, goblet, circlet;
};

// The column for the piece picks the category. For example, FIGHT_PROP_CRITICAL gives 5 on a
// circlet but 0 on a goblet, and a 0 leaves that piece's category as it was.
constexpr MainStatCode kMainStatCodes[] = {
    {"FIGHT_PROP_HP_PERCENT", 1, 1, 1},        {"FIGHT_PROP_ATTACK_PERCENT", 2, 2, 2},
    {"FIGHT_PROP_DEFENSE_PERCENT", 3, 3, 3},   {"FIGHT_PROP_ELEMENT_MASTERY", 4, 4, 4},
    {"FIGHT_PROP_CHARGE_EFFICIENCY", 5, 0, 0}, {"FIGHT_PROP_PHYSICAL_ADD_HURT", 0, 5, 0},
    {"FIGHT_PROP_FIRE_ADD_HURT", 0, 6, 0},     {"FIGHT_PROP_WATER_ADD_HURT", 0, 7, 0},
    {"FIGHT_PROP_ICE_ADD_HURT", 0, 8, 0},      {"FIGHT_PROP_ELEC_ADD_HURT", 0, 9, 0},
    {"FIGHT_PROP_WIND_ADD_HURT", 0, 10, 0},    {"FIGHT_PROP_ROCK_ADD_HURT", 0, 11, 0},
    {"FIGHT_PROP_GRASS_ADD_HURT", 0, 12, 0},   {"FIGHT_PROP_CRITICAL", 0, 0, 5},
    {"FIGHT_PROP_CRITICAL_HURT", 0, 0, 6},     {"FIGHT_PROP_HEAL_ADD", 0, 0, 7},
};

// Indexed by piece number minus 2: sands, goblet, circlet.
int CalcState::*const kMainStatVars[3] = {&CalcState::artifact3mainstatcat, &CalcState::artifact4mainstatcat,
                                          &CalcState::artifact5mainstatcat};

// ---- Reading ----

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws when the member is missing and also when `o` is not an object, so chained calls need no
// type checks of their own.
const Json& member(const Json& o, const char* key) {
  if (!o.is_object()) throw Unreadable(key);
  const auto it = o.find(key);
  if (it == o.end()) throw Unreadable(key);
  return *it;
}
// Only a JSON integer passes; 90.0 stored as a float throws.
long long integer(const Json& j) {
  if (!j.is_number_integer()) throw Unreadable("integer");
  return j.get<long long>();
}
std::string text(const Json& j) {
  if (!j.is_string()) throw Unreadable("text");
  return j.get<std::string>();
}
const Json& array(const Json& j) {
  if (!j.is_array()) throw Unreadable("array");
  return j;
}
// The whole string must parse: "90" gives 90, while "90a" or an empty string throws. A leading '-'
// is accepted, and the value is left to onGrid to bring back in range.
long long digits(const std::string& s) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) throw Unreadable("digits");
  return v;
}

// Flower and plume are read with hasMainStat false, so they need no "reliquaryMainstat". A
// statValue that is not a number makes the whole entry unreadable.
ShowcasePiece readPiece(const Json& j, bool hasMainStat) {
  ShowcasePiece p;
  const Json& flat = member(j, "flat");
  p.icon = text(member(flat, "icon"));
  if (hasMainStat) p.mainPropId = text(member(member(flat, "reliquaryMainstat"), "mainPropId"));
  for (const Json& sub : array(member(flat, "reliquarySubstats"))) {
    const Json& value = member(sub, "statValue");
    if (!value.is_number()) throw Unreadable("statValue");
    p.substats.push_back({text(member(sub, "appendPropId")), value.get<double>()});
  }
  return p;
}

// The entry, or none when it is not fully equipped; throws Unreadable for a missing or mistyped member.
std::optional<ShowcaseEntry> readEntry(const Json& j) {
  const Json& equip = array(member(j, "equipList"));
  // Five pieces plus the weapon. Any other count means "not fully equipped", which gives an empty
  // slot and is not counted as unreadable.
  if (equip.size() != 6) return std::nullopt;
  ShowcaseEntry e;
  e.avatarId = integer(member(j, "avatarId"));
  e.level = digits(text(member(member(member(j, "propMap"), "4001"), "val")));
  // The member is optional; when it is absent the constellation stays 0.
  if (const auto t = j.find("talentIdList"); t != j.end())
    e.constellations = static_cast<int>(array(*t).size());
  const Json& skills = member(j, "skillLevelMap");
  // With at least three levels, skill(0) to skill(2) in setpanelfromuid come from the reply.
  if (!skills.is_object() || skills.size() < 3) throw Unreadable("skillLevelMap");
  // ordered_json yields the levels in reply order; the skill ids used as keys are not read.
  for (const auto& [id, level] : skills.items()) e.skillLevels.push_back(integer(level));
  // Elements 0 to 4 are taken as the pieces in flower-to-circlet order, and element 5 as the
  // weapon.
  for (int n = 0; n < 5; ++n) e.pieces[n] = readPiece(equip[n], n >= 2);
  const Json& weapon = equip[5];
  const Json& w = member(weapon, "weapon");
  e.weaponLevel = integer(member(w, "level"));
  if (const auto a = w.find("affixMap"); a != w.end()) {
    // An empty affixMap throws, since there would be no first value to read.
    if (!a->is_object() || a->empty()) throw Unreadable("affixMap");
    e.refinementIndex = integer(a->begin().value());
  }
  e.weaponIcon = text(member(member(weapon, "flat"), "icon"));
  return e;
}

// Rounded up to a multiple of `step`, then kept on the grid.
int onGrid(long long value, int step, int lo, int hi) {
  // Worked examples with step 10 on 10..90: 83 becomes (83+9)/10*10 = 90; 80 stays 80; 0 becomes 0
  // and is then clamped to 10.
  const long long up = (value + step - 1) / step * step;
  return static_cast<int>(std::clamp<long long>(up, lo, hi));
}

std::optional<std::string> setKeyOfIcon(const std::string& icon) {
  // The set id is the third "_"-separated part.
  std::size_t start = 0;
  // Skips past the first two underscores. For "A_B_C_D" the start lands on "C".
  for (int part = 0; part < 2; ++part) {
    start = icon.find('_', start);
    if (start == std::string::npos) return std::nullopt;
    ++start;
  }
  const std::size_t end = icon.find('_', start);
  const auto key =
      setidtoartifactset(std::string_view(icon).substr(start, end == std::string::npos ? end : end - start));
  return key ? std::optional<std::string>(*key) : std::nullopt;
}

}  // namespace

int Showcase::unreadable() const {
  return static_cast<int>(
      std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s.unreadable; }));
}

// `error` is set only when the body is not a JSON object. A reply without "avatarInfoList" is
// still a showcase, with hasAvatarList left false.
std::optional<Showcase> parseShowcase(std::string_view body, std::string& error) {
  bool tooDeep = false;
  Json j = Json::parse(
      body,
      [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        // Refusing an object or array start deeper than kMaxDepth only drops that value from the
        // result. The flag is what rejects the whole reply.
        if (depth > kMaxDepth &&
            (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start)) {
          tooDeep = true;
          return false;
        }
        return true;
      },
      /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object() || tooDeep) {
    error = "the reply is not a showcase";
    return std::nullopt;
  }
  Showcase s;
  const auto list = j.find("avatarInfoList");
  if (list == j.end() || !list->is_array()) return s;
  s.hasAvatarList = true;
  // Entries beyond kShowcaseCards are never read.
  for (std::size_t i = 0; i < list->size() && i < kShowcaseCards; ++i) {
    ShowcaseSlot slot;
    try {
      slot.entry = readEntry((*list)[i]);
    } catch (const Unreadable&) {
      slot.unreadable = true;
    }
    // The slot is pushed even when it is empty or unreadable, so a slot's index stays equal to the
    // entry's position in the reply.
    s.slots.push_back(std::move(slot));
  }
  return s;
}

std::array<std::optional<std::string>, kShowcaseCards> filluidcharacters(const Showcase& showcase) {
  std::array<std::optional<std::string>, kShowcaseCards> cards;
  for (std::size_t i = 0; i < showcase.slots.size() && i < cards.size(); ++i) {
    if (const auto& e = showcase.slots[i].entry)
      cards[i] = std::string(avataridtocharacter(e->avatarId).value_or("diy"));
  }
  return cards;
}

// For example, keys A,A,B,B,C count A:2, B:2, C:1 and give a=A, b=B, while A,A,A,A,B gives a=b=A.
// Missing keys are skipped.
SetSlots setSlotsOfPieces(const std::array<std::optional<std::string>, 5>& keys) {
  std::vector<std::pair<std::string, int>> counts;  // in order of first appearance
  for (const auto& k : keys) {
    if (!k) continue;
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == *k; });
    if (it == counts.end()) {
      counts.emplace_back(*k, 1);
    } else {
      ++it->second;
    }
  }
  SetSlots slots;
  for (const auto& [key, n] : counts) {
    if (n >= 4) {
      slots.a = slots.b = key;
      break;
    }
    // The first pair fills A and the second fills B. With five pieces, at most two sets can reach
    // 2.
    if (n >= 2) (slots.a ? slots.b : slots.a) = key;
  }
  return slots;
}

ShowcaseApplyNotes setpanelfromuid(const ShowcaseEntry& e, const std::string& character, CalcState& s,
                                   const RecordApplyHooks& hooks) {
  ShowcaseApplyNotes notes;
  s.character = character;
  const CharacterInfo* info = findCharacter(character);
  // The theme changes only for a character found in the table and when the hook is set.
  if (info && hooks.setThemeId) hooks.setThemeId(info->color);

  s.level = onGrid(e.level, 10, 10, 90);
  s.Constellation = std::clamp(e.constellations, 0, 6);
  // A missing skill level counts as 1.
  const auto skill = [&e](std::size_t i) { return i < e.skillLevels.size() ? e.skillLevels[i] : 1; };
  // For "ayaka", when the reply has at least four levels, the fourth one is taken as the normal
  // attack.
  long long normal = character == "ayaka" && e.skillLevels.size() >= 4 ? skill(3) : skill(0);
  long long eskill = skill(1);
  long long eburst = skill(2);
  const bool skillFirst = info && info->constype;
  // With constype set, C3 adds 3 to the skill and C5 adds 3 to the burst; otherwise the other way
  // round. For example, at C6 with constype false, burst 10 becomes 13 and skill 9 becomes 12, and
  // the result is then clamped to 1..15.
  if (s.Constellation >= 3) (skillFirst ? eskill : eburst) += 3;
  if (s.Constellation >= 5) (skillFirst ? eburst : eskill) += 3;
  s.normalatklv = static_cast<int>(std::clamp<long long>(normal, 1, 15));
  s.eskilllv = static_cast<int>(std::clamp<long long>(eskill, 1, 15));
  s.eburstlv = static_cast<int>(std::clamp<long long>(eburst, 1, 15));

  // Worked examples: weapon level 1 becomes 5, 81 becomes 85, and 90 stays 90.
  s.weaponlv = onGrid(e.weaponLevel, 5, 5, 90);
  std::printf("weapon level %d\n", s.weaponlv);
  // The index counts from 0, so 4 gives refinement 5. Without an affixMap the previous refinement
  // stays.
  if (e.refinementIndex) s.weaponref = static_cast<int>(std::clamp<long long>(*e.refinementIndex + 1, 1, 5));
  const auto weapon = equipicontoweapon(e.weaponIcon);
  // A key the catalogue lacks would load zero curves and make every number wrong: keep the weapon.
  if (weapon && hasWeapon(*weapon)) {
    std::printf("%s - %.*s\n", e.weaponIcon.c_str(), static_cast<int>(weapon->size()), weapon->data());
    s.keepweaponOn = true;
    // s.weapon is assigned before weaponstatcontrol runs, which is given s.weapon.
    s.weapon = std::string(*weapon);
    weaponstatcontrol(s, s.weapon);
  } else {
    notes.unknownWeaponIcon = e.weaponIcon;
  }

  std::array<std::optional<std::string>, 5> setKeys;
  for (int n = 0; n < 5; ++n) {
    const ShowcasePiece& p = e.pieces[n];
    for (const SubstatCode& c : kSubstatCodes) {
      // Every substat of the piece is cleared first, so stats the reply lacks do not carry over
      // from the previous build.
      s.*c.on[n] = false;
      std::visit([&s](auto var) { s.*var = 0; }, c.value[n]);
    }
    if (n >= 2) {
      for (const MainStatCode& m : kMainStatCodes) {
        const int code = n == 2 ? m.sands : n == 3 ? m.goblet : m.circlet;
        // Only a matching code that this piece may have is written; otherwise the piece's previous
        // main-stat category remains.
        if (m.code == p.mainPropId && code != 0) s.*kMainStatVars[n - 2] = code;
      }
    }
    for (const ShowcaseSubstat& sub : p.substats) {
      for (const SubstatCode& c : kSubstatCodes) {
        if (c.code != sub.code) continue;
        s.*c.on[n] = true;
        std::visit(
            [&](auto var) {
              using T = std::remove_reference_t<decltype(s.*var)>;
              // Kept within what a build record may hold, so the next autosave restores it.
              const double value = std::isfinite(sub.value) ? sub.value : 0.0;
              if constexpr (std::is_same_v<T, int>) {
                // Flat values arrive as reals such as 298.75: the nearest whole number.
                s.*var = static_cast<int>(std::clamp(std::round(value), 0.0, double{kSubstatFlatMax}));
              } else {
                // NaN and infinity become 0, and percent values are clamped to
                // 0..kSubstatPercentMax.
                s.*var = std::clamp(value, 0.0, kSubstatPercentMax);
              }
            },
            c.value[n]);
      }
    }
    // An icon whose set id is unknown gives no key, and that piece then counts toward no set.
    setKeys[n] = setKeyOfIcon(p.icon);
    std::printf("setname%d:%s\n", n + 1, setKeys[n].value_or("null").c_str());
  }
  std::string input;
  // Builds a list such as "a, b, null, null, c" for the console.
  for (const auto& key : setKeys) input += (input.empty() ? "" : ", ") + key.value_or("null");
  std::printf("Input: [%s]\n", input.c_str());
  const SetSlots slots = setSlotsOfPieces(setKeys);
  std::printf("SetA: %s\nSetB: %s\n", slots.a.value_or("null").c_str(), slots.b.value_or("null").c_str());
  // An empty slot leaves the previous selection in place. The hook runs after both selections are
  // set, so it sees the final pair.
  if (slots.a) s.artifactAselect = *slots.a;
  if (slots.b) s.artifactBselect = *slots.b;
  if (hooks.recomputeSetSwitches) hooks.recomputeSetSwitches(s);
  return notes;
}

}  // namespace vc
