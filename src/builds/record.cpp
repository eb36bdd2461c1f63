#include "builds/record.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "damage/format.h"
#include "engine/tables_game.h"
#include "engine/tables_lookup.h"
#include "engine/weapon_catalogue.h"
#include "platform/log_text.h"
#include "ui/page_state.h"

namespace vc {

namespace {

#define REQ(name, ...)                                \
  RecordKey {                                         \
#name, &CalcState::name, true, false, __VA_ARGS__ \
  }
#define SUB(name, ...)                               \
  RecordKey {                                        \
#name, &CalcState::name, true, true, __VA_ARGS__ \
  }
#define OPT(name, ...)                                 \
  RecordKey {                                          \
#name, &CalcState::name, false, false, __VA_ARGS__ \
  }
// A key with a text field on the page: what the field holds.
#define FIELD(name)                                          \
  RecordKey {                                                \
#name, &CalcState::name, false, false, typedField(#name) \
  }

constexpr RecordDomain range(double lo, double hi) {
  return {RecordDomain::Kind::Range, lo, hi, {}};
}
constexpr RecordDomain grid(std::span<const int> values) {
  return {RecordDomain::Kind::Grid, 0, 0, values};
}

constexpr int kRarities[] = {4, 5};
constexpr RecordDomain kCharacterLevel = grid(kCharacterLevels);
constexpr RecordDomain kWeaponLevel = grid(kWeaponLevels);
constexpr RecordDomain kRarity = grid(kRarities);
constexpr RecordDomain kPieceLevel = grid(kArtifactLevels);
constexpr RecordDomain kTalentLevel = range(1, 15);
constexpr RecordDomain kPartyTalentLevel = range(1, 13);
constexpr RecordDomain kRefinement = range(1, 5);
constexpr RecordDomain kPercentSubstat = range(0, kSubstatPercentMax);
constexpr RecordDomain kFlatSubstat = range(0, kSubstatFlatMax);

// The largest number a real-number field holds: 24 nines, which read as the double nearest 1e24.
static_assert(kDecimalFieldLength == 24);
constexpr double kDecimalFieldMax = 1e24;

// The values of a key the page types into a field: an integer field holds at most its number of
// digits (and no sign); a real-number field at most two decimals.
constexpr RecordDomain typedField(std::string_view key) {
  for (const PageTextField& f : kRecordTextFields) {
    if (key != f.recordKey) continue;
    if (!f.integer) return {RecordDomain::Kind::Decimal, 0, kDecimalFieldMax, {}};
    double room = 1;
    for (int i = 0; i < f.digits; ++i) room *= 10;
    return range(0, room - 1);
  }
  throw "no text field mirrors this key";  // not a constant expression: the table does not build
}

constexpr RecordKey kRecordKeys[] = {
    // 1-11 identity
    OPT(character),
    REQ(level, kCharacterLevel),
    REQ(normalatklv, kTalentLevel),
    REQ(eskilllv, kTalentLevel),
    REQ(eburstlv, kTalentLevel),
    REQ(Constellation, range(0, 6)),
    REQ(weapon),
    REQ(weaponlv, kWeaponLevel),
    REQ(weaponref, kRefinement),
    REQ(artifactAselect),
    REQ(artifactBselect),
    // 12-124 the five pieces: code (sands, goblet, circlet), rarity, level, then ten switch-and-value pairs
    REQ(fstar, kRarity),
    REQ(flv, kPieceLevel),
    REQ(stat1atkpercentOn),
    SUB(stat1atkpercent, kPercentSubstat),
    REQ(stat1hppercentOn),
    SUB(stat1hppercent, kPercentSubstat),
    REQ(stat1defpercentOn),
    SUB(stat1defpercent, kPercentSubstat),
    REQ(stat1CDpercentOn),
    SUB(stat1CDpercent, kPercentSubstat),
    REQ(stat1CRpercentOn),
    SUB(stat1CRpercent, kPercentSubstat),
    REQ(stat1EMOn),
    REQ(stat1EM, kFlatSubstat),
    REQ(stat1ERpercentOn),
    SUB(stat1ERpercent, kPercentSubstat),
    REQ(stat1atkOn),
    REQ(stat1atk, kFlatSubstat),
    REQ(stat1hpOn),
    REQ(stat1hp, kFlatSubstat),
    REQ(stat1defOn),
    REQ(stat1def, kFlatSubstat),
    REQ(pstar, kRarity),
    REQ(plv, kPieceLevel),
    REQ(stat2atkpercentOn),
    SUB(stat2atkpercent, kPercentSubstat),
    REQ(stat2hppercentOn),
    SUB(stat2hppercent, kPercentSubstat),
    REQ(stat2defpercentOn),
    SUB(stat2defpercent, kPercentSubstat),
    REQ(stat2CDpercentOn),
    SUB(stat2CDpercent, kPercentSubstat),
    REQ(stat2CRpercentOn),
    SUB(stat2CRpercent, kPercentSubstat),
    REQ(stat2EMOn),
    REQ(stat2EM, kFlatSubstat),
    REQ(stat2ERpercentOn),
    SUB(stat2ERpercent, kPercentSubstat),
    REQ(stat2atkOn),
    REQ(stat2atk, kFlatSubstat),
    REQ(stat2hpOn),
    REQ(stat2hp, kFlatSubstat),
    REQ(stat2defOn),
    REQ(stat2def, kFlatSubstat),
    REQ(artifact3mainstatcat, range(1, 5)),
    REQ(sstar, kRarity),
    REQ(slv, kPieceLevel),
    REQ(stat3atkpercentOn),
    SUB(stat3atkpercent, kPercentSubstat),
    REQ(stat3hppercentOn),
    SUB(stat3hppercent, kPercentSubstat),
    REQ(stat3defpercentOn),
    SUB(stat3defpercent, kPercentSubstat),
    REQ(stat3CDpercentOn),
    SUB(stat3CDpercent, kPercentSubstat),
    REQ(stat3CRpercentOn),
    SUB(stat3CRpercent, kPercentSubstat),
    REQ(stat3EMOn),
    REQ(stat3EM, kFlatSubstat),
    REQ(stat3ERpercentOn),
    SUB(stat3ERpercent, kPercentSubstat),
    REQ(stat3atkOn),
    REQ(stat3atk, kFlatSubstat),
    REQ(stat3hpOn),
    REQ(stat3hp, kFlatSubstat),
    REQ(stat3defOn),
    REQ(stat3def, kFlatSubstat),
    REQ(artifact4mainstatcat, range(1, 12)),
    REQ(gstar, kRarity),
    REQ(glv, kPieceLevel),
    REQ(stat4atkpercentOn),
    SUB(stat4atkpercent, kPercentSubstat),
    REQ(stat4hppercentOn),
    SUB(stat4hppercent, kPercentSubstat),
    REQ(stat4defpercentOn),
    SUB(stat4defpercent, kPercentSubstat),
    REQ(stat4CDpercentOn),
    SUB(stat4CDpercent, kPercentSubstat),
    REQ(stat4CRpercentOn),
    SUB(stat4CRpercent, kPercentSubstat),
    REQ(stat4EMOn),
    REQ(stat4EM, kFlatSubstat),
    REQ(stat4ERpercentOn),
    SUB(stat4ERpercent, kPercentSubstat),
    REQ(stat4atkOn),
    REQ(stat4atk, kFlatSubstat),
    REQ(stat4hpOn),
    REQ(stat4hp, kFlatSubstat),
    REQ(stat4defOn),
    REQ(stat4def, kFlatSubstat),
    REQ(artifact5mainstatcat, range(1, 7)),
    REQ(cstar, kRarity),
    REQ(clv, kPieceLevel),
    REQ(stat5atkpercentOn),
    SUB(stat5atkpercent, kPercentSubstat),
    REQ(stat5hppercentOn),
    SUB(stat5hppercent, kPercentSubstat),
    REQ(stat5defpercentOn),
    SUB(stat5defpercent, kPercentSubstat),
    REQ(stat5CDpercentOn),
    SUB(stat5CDpercent, kPercentSubstat),
    REQ(stat5CRpercentOn),
    SUB(stat5CRpercent, kPercentSubstat),
    REQ(stat5EMOn),
    REQ(stat5EM, kFlatSubstat),
    REQ(stat5ERpercentOn),
    SUB(stat5ERpercent, kPercentSubstat),
    REQ(stat5atkOn),
    REQ(stat5atk, kFlatSubstat),
    REQ(stat5hpOn),
    REQ(stat5hp, kFlatSubstat),
    REQ(stat5defOn),
    REQ(stat5def, kFlatSubstat),
    // 125-127 enemy
    OPT(enemylv, range(1, 100)),
    OPT(enemydefinput, range(0, 100)),
    OPT(enemytype, range(1, kEnemyTypeCount)),
    // 128-187 team, resonance and set keys
    OPT(vsetOn),
    OPT(pyro2On),
    OPT(hydro2On),
    OPT(tena4pOn),
    OPT(nob4pOn),
    OPT(cryo2On),
    OPT(geo2On),
    OPT(dendro2On),
    OPT(dendro2p1On),
    OPT(dendro2p2On),
    OPT(deepwood4On),
    OPT(zhonglieOn),
    OPT(dragonslayerOn),
    FIELD(bennetbasicatk),
    FIELD(kujobasicatk),
    OPT(bennetqlv, kPartyTalentLevel),
    OPT(kujoelv, kPartyTalentLevel),
    OPT(bennetqOn),
    OPT(bennetc1On),
    OPT(kujoeOn),
    OPT(kazuhatOn),
    FIELD(kazuhaem),
    OPT(allthingsareoftheearthOn),
    FIELD(baizhuhp),
    OPT(superconductOn),
    OPT(raideneOn),
    OPT(raidenelv, kPartyTalentLevel),
    OPT(goroue1On),
    OPT(goroue3On),
    OPT(goroutalentOn),
    OPT(gorouelv, kPartyTalentLevel),
    OPT(shenheepressOn),
    OPT(shenheeholdOn),
    OPT(shenheqOn),
    FIELD(shenheatk),
    OPT(shenheelv, kPartyTalentLevel),
    OPT(shenheqlv, kPartyTalentLevel),
    OPT(yunjinqOn),
    OPT(yunjinqlv, kPartyTalentLevel),
    FIELD(yunjindef),
    OPT(yunjinpartynum, range(1, 4)),
    OPT(yunjinc2On),
    OPT(monaqlv, kPartyTalentLevel),
    OPT(monaqOn),
    OPT(elegyfortheendbuffOn),
    OPT(freedomswornbuffOn),
    OPT(elegyfortheendref, kRefinement),
    OPT(freedomswornref, kRefinement),
    OPT(faruzanqlv, kPartyTalentLevel),
    OPT(faruzanqOn),
    OPT(faruzantalentOn),
    FIELD(faruzanbasicatk),
    OPT(faruzanc6On),
    OPT(gorouc6On),
    OPT(kujouc6On),
    OPT(mikascount, range(1, 5)),
    OPT(mikasOn),
    OPT(mikac6On),
    OPT(nahidaconstellation2On1),
    OPT(nahidaconstellation2On2),
    // 188-209 manual adjusts: switch, then value
    OPT(manualatkOn),
    FIELD(manualatk),
    OPT(manualbasicatkOn),
    FIELD(manualbasicatk),
    OPT(manualatkpercentOn),
    FIELD(manualatkpercent),
    OPT(manualCRpercentOn),
    FIELD(manualCRpercent),
    OPT(manualCDpercentOn),
    FIELD(manualCDpercent),
    OPT(manualEMOn),
    FIELD(manualEM),
    OPT(manualDMGpercentOn),
    FIELD(manualDMGpercent),
    OPT(manualresdebuffOn),
    FIELD(manualresdebuff),
    OPT(manualhppercentOn),
    FIELD(manualhppercent),
    OPT(manualdefpercentOn),
    FIELD(manualdefpercent),
    OPT(manualERpercentOn),
    FIELD(manualERpercent),
    // 210-214 the user-defined character's multipliers: written and read only as reals
    FIELD(manualnormalatk),
    FIELD(manualchargedatk),
    FIELD(manualplungeatk),
    FIELD(manualelementalskill),
    FIELD(manualelementalburst),
};

#undef REQ
#undef SUB
#undef OPT
#undef FIELD

static_assert(std::size(kRecordKeys) == 214);

// Depth, as the JSON reader counts it, of the values of the object's keys.
constexpr int kKeyDepth = 1;

// The set whose worn pair the record's "deepwood4On" also stands for.
constexpr std::string_view kDeepwood = "deepwood";

void appendValue(std::string& out, const RecordValue& v) {
  std::visit(
      [&out](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) {
          out += nlohmann::json(x).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } else if constexpr (std::is_same_v<T, bool>) {
          out += x ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int>) {
          out += std::to_string(x);
        } else {
          // No input of the calculator is non-finite; should one appear, the text stays JSON.
          out += std::isfinite(x) ? formatShortest(x) : "0.0";
        }
      },
      v);
}

// Line and column (from 1) of a byte offset, for the reader's message.
std::pair<std::size_t, std::size_t> lineAndColumn(std::string_view text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The value of `j` for a key of the member's type, or the reason it has none.
std::optional<RecordValue> convert(const RecordKey& k, const nlohmann::json& j, std::string& error) {
  const std::string key(k.key);
  return std::visit(
      [&](auto member) -> std::optional<RecordValue> {
        using M = std::remove_reference_t<decltype(std::declval<CalcState>().*member)>;
        if constexpr (std::is_same_v<M, std::string>) {
          if (j.is_string()) return j.get<std::string>();
          error = key + ": expected a text";
        } else if constexpr (std::is_same_v<M, bool>) {
          if (j.is_boolean()) return j.get<bool>();
          error = key + ": expected true or false";
        } else if constexpr (std::is_same_v<M, int>) {
          if (j.is_number_unsigned()) {
            if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX))
              return static_cast<int>(j.get<std::uint64_t>());
            error = key + ": " + j.dump() + " is out of range";
          } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
            error = key + ": " + j.dump() + " is out of range";
          } else {
            error = key + ": expected an integer";
          }
        } else {
          if (j.is_number_float()) return j.get<double>();
          if (k.realAcceptsInteger && j.is_number_integer()) return j.get<double>();
          error = key +
                  (k.realAcceptsInteger ? ": expected a number" : ": expected a number with a fraction part");
        }
        return std::nullopt;
      },
      k.member);
}

void write(CalcState& s, const RecordKey& k, const RecordValue& v) {
  std::visit(
      [&](auto member) {
        using M = std::remove_reference_t<decltype(s.*member)>;
        s.*member = std::get<M>(v);
      },
      k.member);
}

// The text field that mirrors a key, if any.
const PageTextField* textFieldOf(std::string_view key) {
  for (const auto& f : kRecordTextFields) {
    if (key == f.recordKey) return &f;
  }
  return nullptr;
}

const RecordKey* findKey(std::string_view key) {
  for (const RecordKey& k : kRecordKeys) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

std::string numberText(const RecordValue& v, double x) {
  return std::holds_alternative<int>(v) ? std::to_string(static_cast<long long>(x)) : formatShortest(x);
}

// Whether a real has at most two decimals: it reads back from its text with two.
bool hasTwoDecimalsAtMost(double x) {
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 2);
  double back = 0;
  return ec == std::errc() && std::from_chars(text, end, back).ec == std::errc() && back == x;
}

// Why a value lies outside the values its key may bring ("must be from 1 to 15"), or nothing.
std::optional<std::string> outsideDomain(const RecordKey& k, const RecordValue& v) {
  double x = 0;
  if (const int* i = std::get_if<int>(&v)) {
    x = *i;
  } else if (const double* d = std::get_if<double>(&v)) {
    if (!std::isfinite(*d)) return "must be a finite number";
    x = *d;
  } else if (const std::string* t = std::get_if<std::string>(&v)) {
    if (t->size() <= kMaxRecordKeyText) return std::nullopt;
    return "longer than " + std::to_string(kMaxRecordKeyText) + " characters";
  } else {
    return std::nullopt;  // switches
  }
  const RecordDomain& d = k.domain;
  switch (d.kind) {
    case RecordDomain::Kind::Any:
      return std::nullopt;
    case RecordDomain::Kind::Range:
      if (x >= d.lo && x <= d.hi) return std::nullopt;
      return "must be from " + numberText(v, d.lo) + " to " + numberText(v, d.hi);
    case RecordDomain::Kind::Decimal:
      if (x >= d.lo && x <= d.hi && hasTwoDecimalsAtMost(x)) return std::nullopt;
      return "must be from " + numberText(v, d.lo) + " to " + std::string(kDecimalFieldLength, '9') +
             " with at most two decimals";
    case RecordDomain::Kind::Grid: {
      if (std::find(d.grid.begin(), d.grid.end(), x) != d.grid.end()) return std::nullopt;
      const auto at = [&d](std::size_t i) { return std::to_string(d.grid[i]); };
      const std::size_t n = d.grid.size();
      if (n == 2) return "must be " + at(0) + " or " + at(1);
      std::string text = "must be one of " + at(0);
      if (n <= 6) {
        for (std::size_t i = 1; i < n; ++i) text += ", " + at(i);
      } else {
        text += ", " + at(1) + ", " + at(2) + " … " + at(n - 1);
      }
      return text;
    }
  }
  return std::nullopt;
}

}  // namespace

std::span<const RecordKey> recordKeys() {
  return kRecordKeys;
}

std::vector<RecordEntry> exportdata(const CalcState& s) {
  std::vector<RecordEntry> out;
  out.reserve(std::size(kRecordKeys));
  for (const RecordKey& k : kRecordKeys) {
    std::visit([&](auto member) { out.emplace_back(k.key, RecordValue(s.*member)); }, k.member);
  }
  // "deepwood4On" has always meant a Deepwood 4-piece in play, worn or a party member's, and readers
  // of stored and shared records rely on that; the state keeps the worn pair apart (recomputed from
  // the slots when a record is applied).
  for (auto& [key, value] : out)
    if (key == "deepwood4On") value = RecordValue(s.deepwood4On || s.deepwood4setOn);
  return out;
}

std::string recordText(const std::vector<RecordEntry>& record) {
  std::string out = "{";
  out.reserve(4608);
  for (const auto& [key, value] : record) {
    if (out.size() > 1) out += ',';
    out += '"';
    out += key;  // keys are plain variable names: nothing to escape
    out += "\":";
    appendValue(out, value);
  }
  out += '}';
  return out;
}

std::string recordText(const CalcState& s) {
  return recordText(exportdata(s));
}

const RecordValue* BuildRecord::find(std::string_view key) const {
  for (const auto& [k, v] : values) {
    if (k->key == key) return &v;
  }
  return nullptr;
}

RecordReadResult readRecord(std::string_view text) {
  RecordReadResult result;
  static_assert(kMaxRecordBytes == std::size_t{1} << 20, "the message names the limit");
  if (text.size() > kMaxRecordBytes) {
    result.error = "not a build record: the text is larger than 1 MiB";
    return result;
  }
  // An object or array held by a key is skipped while it is read, never built: a record is flat, so
  // it can only be a named key's type error or an unknown key's value, which is ignored. Arrays nested
  // 100,000 deep are walked with the reader's own heap stack and cost no call depth here.
  std::string lastKey;
  std::vector<const RecordKey*> nested;  // named keys whose last value was an object or array
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(
        text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
          using E = nlohmann::json::parse_event_t;
          if (depth > kKeyDepth) return false;  // inside a skipped value
          if (depth == kKeyDepth && event == E::key) {
            lastKey = parsed.get<std::string>();
            std::erase(nested, findKey(lastKey));  // a repeated key: its last value counts
          } else if (depth == kKeyDepth && (event == E::object_start || event == E::array_start)) {
            if (const RecordKey* k = findKey(lastKey)) nested.push_back(k);
            return false;
          }
          return true;
        });
  } catch (const nlohmann::json::parse_error& e) {
    const auto [line, column] = lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    result.error = "not JSON at line " + std::to_string(line) + ", column " + std::to_string(column);
    return result;
  } catch (const nlohmann::json::exception&) {
    // The reader's other refusal: a number too large for any type (1e400).
    result.error = "not a build record: a number is out of range";
    return result;
  }
  if (!j.is_object()) {
    result.error = "not a build record: expected a JSON object";
    return result;
  }
  BuildRecord record;
  record.values.reserve(std::size(kRecordKeys));
  for (const RecordKey& k : kRecordKeys) {
    if (std::find(nested.begin(), nested.end(), &k) != nested.end()) {
      convert(k, nlohmann::json::array(), result.error);  // the key's type error
      return result;
    }
    const auto it = j.find(std::string(k.key));
    if (it == j.end() || it->is_null()) {
      if (k.required) {
        result.error = std::string(k.key) + ": missing";
        return result;
      }
      continue;
    }
    auto value = convert(k, *it, result.error);
    if (!value) return result;
    if (k.key == "character" && !hasCharacter(std::get<std::string>(*value))) {
      // The value is outside text of any length: the message quotes its start.
      result.error = "character: no character \"" + excerpt(std::get<std::string>(*value)) + "\"";
      return result;
    }
    if (auto why = outsideDomain(k, *value)) {
      result.error = std::string(k.key) + ": " + *why;
      return result;
    }
    record.values.emplace_back(&k, std::move(*value));
  }
  result.record = std::move(record);
  return result;
}

void applyRecord(const BuildRecord& record, CalcState& s, PageState& page, const RecordApplyHooks& hooks) {
  // A record without a character keeps the selected one and its theme.
  if (const RecordValue* c = record.find("character")) {
    s.character = std::get<std::string>(*c);
    if (hooks.setThemeId) hooks.setThemeId(findCharacter(s.character)->color);  // checked by the reader
  }
  // The stat pass after this change of character keeps the record's weapon instead of the default one.
  s.keepweaponOn = true;
  // "deepwood4On" has always meant a Deepwood 4-piece in play. With a Deepwood pair in the record's
  // slots that is the worn pair, which the switchboard recomputes: it then says nothing of the party
  // chip, which keeps its value.
  const RecordValue* a = record.find("artifactAselect");
  const RecordValue* b = record.find("artifactBselect");
  const bool wornPair =
      a && b && std::get<std::string>(*a) == kDeepwood && std::get<std::string>(*b) == kDeepwood;
  bool bennettLogged = false;
  for (const auto& [k, v] : record.values) {
    if (k->key == "character") continue;
    if (k->key == "deepwood4On" && wornPair) continue;
    write(s, *k, v);
    if (k->key == "weapon") weaponstatcontrol(s, s.weapon);
    if (k->key == "artifactBselect" && hooks.recomputeSetSwitches) hooks.recomputeSetSwitches(s);
    if (k->key == "level") std::printf("level %d\n", s.level);
    if (k->key == "artifactAselect")
      std::printf("artifactAselect %s\n", printable(s.artifactAselect).c_str());
    if (const PageTextField* f = textFieldOf(k->key)) {
      std::string text;
      appendValue(text, v);
      (page.*f->field).text = std::move(text);
    }
    if (k->key == "bennetbasicatk") {
      std::printf("bennetbasicatk %d\n", s.bennetbasicatk);
      bennettLogged = true;
    }
  }
  // Nothing else is logged after that key, so a record without it can say so last.
  if (!bennettLogged) std::printf("bennetbasicatk null\n");
  page.requestRebuild();
}

std::optional<std::string> setbuild(std::string_view text, CalcState& s, PageState& page,
                                    const RecordApplyHooks& hooks) {
  RecordReadResult read = readRecord(text);
  if (!read.record) return std::move(read.error);
  applyRecord(*read.record, s, page, hooks);
  return std::nullopt;
}

}  // namespace vc
