#include "builds/record.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "damage/format.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "ui/page_state.h"

namespace vc {

namespace {

#define REQ(name)                        \
  RecordKey {                            \
#name, &CalcState::name, true, false \
  }
#define SUB(name)                       \
  RecordKey {                           \
#name, &CalcState::name, true, true \
  }
#define OPT(name)                         \
  RecordKey {                             \
#name, &CalcState::name, false, false \
  }

const RecordKey kRecordKeys[] = {
    // 1-11 identity
    OPT(character),
    REQ(level),
    REQ(normalatklv),
    REQ(eskilllv),
    REQ(eburstlv),
    REQ(Constellation),
    REQ(weapon),
    REQ(weaponlv),
    REQ(weaponref),
    REQ(artifactAselect),
    REQ(artifactBselect),
    // 12-124 the five pieces: code (sands, goblet, circlet), rarity, level, then ten switch-and-value pairs
    REQ(fstar),
    REQ(flv),
    REQ(stat1atkpercentOn),
    SUB(stat1atkpercent),
    REQ(stat1hppercentOn),
    SUB(stat1hppercent),
    REQ(stat1defpercentOn),
    SUB(stat1defpercent),
    REQ(stat1CDpercentOn),
    SUB(stat1CDpercent),
    REQ(stat1CRpercentOn),
    SUB(stat1CRpercent),
    REQ(stat1EMOn),
    REQ(stat1EM),
    REQ(stat1ERpercentOn),
    SUB(stat1ERpercent),
    REQ(stat1atkOn),
    REQ(stat1atk),
    REQ(stat1hpOn),
    REQ(stat1hp),
    REQ(stat1defOn),
    REQ(stat1def),
    REQ(pstar),
    REQ(plv),
    REQ(stat2atkpercentOn),
    SUB(stat2atkpercent),
    REQ(stat2hppercentOn),
    SUB(stat2hppercent),
    REQ(stat2defpercentOn),
    SUB(stat2defpercent),
    REQ(stat2CDpercentOn),
    SUB(stat2CDpercent),
    REQ(stat2CRpercentOn),
    SUB(stat2CRpercent),
    REQ(stat2EMOn),
    REQ(stat2EM),
    REQ(stat2ERpercentOn),
    SUB(stat2ERpercent),
    REQ(stat2atkOn),
    REQ(stat2atk),
    REQ(stat2hpOn),
    REQ(stat2hp),
    REQ(stat2defOn),
    REQ(stat2def),
    REQ(artifact3mainstatcat),
    REQ(sstar),
    REQ(slv),
    REQ(stat3atkpercentOn),
    SUB(stat3atkpercent),
    REQ(stat3hppercentOn),
    SUB(stat3hppercent),
    REQ(stat3defpercentOn),
    SUB(stat3defpercent),
    REQ(stat3CDpercentOn),
    SUB(stat3CDpercent),
    REQ(stat3CRpercentOn),
    SUB(stat3CRpercent),
    REQ(stat3EMOn),
    REQ(stat3EM),
    REQ(stat3ERpercentOn),
    SUB(stat3ERpercent),
    REQ(stat3atkOn),
    REQ(stat3atk),
    REQ(stat3hpOn),
    REQ(stat3hp),
    REQ(stat3defOn),
    REQ(stat3def),
    REQ(artifact4mainstatcat),
    REQ(gstar),
    REQ(glv),
    REQ(stat4atkpercentOn),
    SUB(stat4atkpercent),
    REQ(stat4hppercentOn),
    SUB(stat4hppercent),
    REQ(stat4defpercentOn),
    SUB(stat4defpercent),
    REQ(stat4CDpercentOn),
    SUB(stat4CDpercent),
    REQ(stat4CRpercentOn),
    SUB(stat4CRpercent),
    REQ(stat4EMOn),
    REQ(stat4EM),
    REQ(stat4ERpercentOn),
    SUB(stat4ERpercent),
    REQ(stat4atkOn),
    REQ(stat4atk),
    REQ(stat4hpOn),
    REQ(stat4hp),
    REQ(stat4defOn),
    REQ(stat4def),
    REQ(artifact5mainstatcat),
    REQ(cstar),
    REQ(clv),
    REQ(stat5atkpercentOn),
    SUB(stat5atkpercent),
    REQ(stat5hppercentOn),
    SUB(stat5hppercent),
    REQ(stat5defpercentOn),
    SUB(stat5defpercent),
    REQ(stat5CDpercentOn),
    SUB(stat5CDpercent),
    REQ(stat5CRpercentOn),
    SUB(stat5CRpercent),
    REQ(stat5EMOn),
    REQ(stat5EM),
    REQ(stat5ERpercentOn),
    SUB(stat5ERpercent),
    REQ(stat5atkOn),
    REQ(stat5atk),
    REQ(stat5hpOn),
    REQ(stat5hp),
    REQ(stat5defOn),
    REQ(stat5def),
    // 125-127 enemy
    OPT(enemylv),
    OPT(enemydefinput),
    OPT(enemytype),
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
    OPT(bennetbasicatk),
    OPT(kujobasicatk),
    OPT(bennetqlv),
    OPT(kujoelv),
    OPT(bennetqOn),
    OPT(bennetc1On),
    OPT(kujoeOn),
    OPT(kazuhatOn),
    OPT(kazuhaem),
    OPT(allthingsareoftheearthOn),
    OPT(baizhuhp),
    OPT(superconductOn),
    OPT(raideneOn),
    OPT(raidenelv),
    OPT(goroue1On),
    OPT(goroue3On),
    OPT(goroutalentOn),
    OPT(gorouelv),
    OPT(shenheepressOn),
    OPT(shenheeholdOn),
    OPT(shenheqOn),
    OPT(shenheatk),
    OPT(shenheelv),
    OPT(shenheqlv),
    OPT(yunjinqOn),
    OPT(yunjinqlv),
    OPT(yunjindef),
    OPT(yunjinpartynum),
    OPT(yunjinc2On),
    OPT(monaqlv),
    OPT(monaqOn),
    OPT(elegyfortheendbuffOn),
    OPT(freedomswornbuffOn),
    OPT(elegyfortheendref),
    OPT(freedomswornref),
    OPT(faruzanqlv),
    OPT(faruzanqOn),
    OPT(faruzantalentOn),
    OPT(faruzanbasicatk),
    OPT(faruzanc6On),
    OPT(gorouc6On),
    OPT(kujouc6On),
    OPT(mikascount),
    OPT(mikasOn),
    OPT(mikac6On),
    OPT(nahidaconstellation2On1),
    OPT(nahidaconstellation2On2),
    // 188-209 manual adjusts: switch, then value
    OPT(manualatkOn),
    OPT(manualatk),
    OPT(manualbasicatkOn),
    OPT(manualbasicatk),
    OPT(manualatkpercentOn),
    OPT(manualatkpercent),
    OPT(manualCRpercentOn),
    OPT(manualCRpercent),
    OPT(manualCDpercentOn),
    OPT(manualCDpercent),
    OPT(manualEMOn),
    OPT(manualEM),
    OPT(manualDMGpercentOn),
    OPT(manualDMGpercent),
    OPT(manualresdebuffOn),
    OPT(manualresdebuff),
    OPT(manualhppercentOn),
    OPT(manualhppercent),
    OPT(manualdefpercentOn),
    OPT(manualdefpercent),
    OPT(manualERpercentOn),
    OPT(manualERpercent),
    // 210-214 the user-defined character's multipliers: written and read only as reals
    OPT(manualnormalatk),
    OPT(manualchargedatk),
    OPT(manualplungeatk),
    OPT(manualelementalskill),
    OPT(manualelementalburst),
};

#undef REQ
#undef SUB
#undef OPT

static_assert(std::size(kRecordKeys) == 214);

// A record is one flat object: anything nested is refused while parsing, before it is built, so a
// deeply nested text cannot exhaust the stack when the value is later copied or destroyed.
constexpr int kMaxDepth = 1;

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
  // "deepwood4On" has always meant a Deepwood 4-piece in play, worn or a party member's; the state
  // keeps the worn pair apart (recomputed from the slots when a record is applied).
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
  bool nested = false;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(
        text, [&nested](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
          if (depth > kMaxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                    event == nlohmann::json::parse_event_t::array_start)) {
            nested = true;
            return false;  // not built: skipped while it is read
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
  if (nested) {
    result.error = "not a build record: values may not be nested";
    return result;
  }
  BuildRecord record;
  record.values.reserve(std::size(kRecordKeys));
  for (const RecordKey& k : kRecordKeys) {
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
      result.error = "character: no character \"" + std::get<std::string>(*value) + "\"";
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
  for (const auto& [k, v] : record.values) {
    if (k->key == "character") continue;
    write(s, *k, v);
    if (k->key == "weapon") weaponstatcontrol(s, s.weapon);
    if (k->key == "artifactBselect" && hooks.recomputeSetSwitches) hooks.recomputeSetSwitches(s);
    if (k->key == "level") std::printf("level %d\n", s.level);
    if (k->key == "artifactAselect") std::printf("artifactAselect %s\n", s.artifactAselect.c_str());
    if (const PageTextField* f = textFieldOf(k->key)) {
      std::string text;
      appendValue(text, v);
      (page.*f->field).text = std::move(text);
    }
  }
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
