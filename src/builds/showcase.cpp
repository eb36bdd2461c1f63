#include "builds/showcase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <variant>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"

namespace vc {

namespace {

// A reply nests a few levels; anything deeper is no showcase and is not built.
constexpr int kMaxDepth = 12;

// ---- Codes of the profile service ----

using SubstatValue = std::variant<double CalcState::*, int CalcState::*>;

struct SubstatCode {
  std::string_view code;
  std::array<SubstatValue, 5> value;  // pieces 1 to 5
  std::array<bool CalcState::*, 5> on;
};

#define VC_PIECES(part)                                                                                \
  {&CalcState::stat1##part, &CalcState::stat2##part, &CalcState::stat3##part, &CalcState::stat4##part, \
   &CalcState::stat5##part},                                                                           \
  {                                                                                                    \
    &CalcState::stat1##part##On, &CalcState::stat2##part##On, &CalcState::stat3##part##On,             \
        &CalcState::stat4##part##On, &CalcState::stat5##part##On                                       \
  }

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

int CalcState::*const kMainStatVars[3] = {&CalcState::artifact3mainstatcat, &CalcState::artifact4mainstatcat,
                                          &CalcState::artifact5mainstatcat};

// ---- Reading ----

// A reply read only as far as the showcase needs it, in one pass: the first entries of
// "avatarInfoList", and in them only the members below; everything else is passed over unbuilt.
// Members stay in reply order ("skillLevelMap" and "affixMap" are read by position) and are looked up
// only afterwards, a few per object, so the time grows with the reply's size alone.
struct Node {
  enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, Array, Object };
  Kind kind = Kind::Null;
  long long integer = 0;
  double number = 0;  // every number, also an integer, as a real
  std::string text;
  std::size_t length = 0;         // an array's elements, also those passed over
  std::vector<std::string> keys;  // an object's member names, beside `items`
  std::vector<Node> items;        // the elements or member values that were read

  // The member's value; of a name given twice, the last (as a JSON reader keeps it).
  const Node* find(std::string_view key) const {
    for (std::size_t i = keys.size(); i-- > 0;) {
      if (keys[i] == key) return &items[i];
    }
    return nullptr;
  }
};

// A member that is read, and what is read inside it (nothing: its value is taken as it stands, and
// of a list only its length). The key "*" stands for any member or element.
struct Want {
  std::string_view key;
  std::span<const Want> inside = {};
  bool firstOnly = false;  // of "*": only the first member
};

constexpr Want kSubstat[] = {{"appendPropId"}, {"statValue"}};
constexpr Want kSubstats[] = {{"*", kSubstat}};
constexpr Want kMainstat[] = {{"mainPropId"}};
constexpr Want kFlat[] = {{"icon"}, {"reliquaryMainstat", kMainstat}, {"reliquarySubstats", kSubstats}};
constexpr Want kAffix[] = {{"*", {}, true}};
constexpr Want kWeapon[] = {{"level"}, {"affixMap", kAffix}};
constexpr Want kEquip[] = {{"flat", kFlat}, {"weapon", kWeapon}};
constexpr Want kEquipList[] = {{"*", kEquip}};
constexpr Want kLevel[] = {{"val"}};
constexpr Want kPropMap[] = {{"4001", kLevel}};
constexpr Want kSkills[] = {{"*"}};
constexpr Want kEntry[] = {{"avatarId"},
                           {"propMap", kPropMap},
                           {"talentIdList"},
                           {"skillLevelMap", kSkills},
                           {"equipList", kEquipList}};

// What one pass over the reply leaves.
struct ReadReply {
  bool hasAvatarList = false;  // its last "avatarInfoList" is an array
  std::vector<Node> entries;   // the first kShowcaseCards elements of that array
};

class ShowcaseReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit ShowcaseReader(ReadReply& out) : out_(out) { out_.entries.reserve(kShowcaseCards); }

  bool null() override { return put(Node{}); }
  bool boolean(bool) override {
    Node n;
    n.kind = Node::Kind::Bool;
    return put(std::move(n));
  }
  bool number_integer(number_integer_t v) override {
    Node n;
    n.kind = Node::Kind::Integer;
    n.integer = v;
    n.number = static_cast<double>(v);
    return put(std::move(n));
  }
  bool number_unsigned(number_unsigned_t v) override {
    Node n;
    n.kind = Node::Kind::Integer;
    n.integer = static_cast<long long>(v);
    n.number = static_cast<double>(v);
    return put(std::move(n));
  }
  bool number_float(number_float_t v, const string_t&) override {
    Node n;
    n.kind = Node::Kind::Real;
    n.number = v;
    return put(std::move(n));
  }
  bool string(string_t& v) override {
    Node n;
    n.kind = Node::Kind::Text;
    n.text = std::move(v);
    return put(std::move(n));
  }
  bool binary(binary_t&) override { return put(Node{}); }
  bool start_object(std::size_t) override { return open(Node::Kind::Object); }
  bool start_array(std::size_t) override { return open(Node::Kind::Array); }
  bool key(string_t& k) override {
    if (!frames_.empty()) {
      Frame& f = frames_.back();
      member_ = f.node ? wanted(f.inside, k, f.node->items.empty()) : nullptr;
      if (member_) f.node->keys.push_back(std::move(k));
    } else if (depth_ == 1) {
      topKey_ = std::move(k);
    }
    return true;
  }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }
  bool done() const { return sawObject_ && !tooDeep_; }

 private:
  // A container open within an entry: the node it is read into (none: passed over) and what of it
  // is read.
  struct Frame {
    Node* node;
    std::span<const Want> inside;
  };

  static const Want* wanted(std::span<const Want> inside, std::string_view key, bool first) {
    for (const Want& w : inside) {
      if (w.key == key || (w.key == "*" && (first || !w.firstOnly))) return &w;
    }
    return nullptr;
  }
  // Where the next value of the innermost frame goes, and what is read inside it; null: nowhere.
  const Want* place() {
    Frame& f = frames_.back();
    if (!f.node) return nullptr;
    if (f.node->kind == Node::Kind::Object) return member_;
    ++f.node->length;
    return wanted(f.inside, "*", f.node->items.empty());
  }

  bool put(Node&& n) {
    if (!frames_.empty()) {
      if (place()) frames_.back().node->items.push_back(std::move(n));
    } else if (depth_ == 0) {
      return false;  // the reply is no object
    } else if (depth_ == 1 && topKey_ == "avatarInfoList") {
      out_.hasAvatarList = false;  // not a list: no entries after all
      out_.entries.clear();
    } else if (depth_ == 2 && inList_) {
      if (listIndex_++ < kShowcaseCards) out_.entries.push_back(std::move(n));
    }
    return true;
  }
  bool open(Node::Kind kind) {
    if (depth_ > kMaxDepth) {
      tooDeep_ = true;
      return false;
    }
    Node n;
    n.kind = kind;
    if (!frames_.empty()) {
      Frame& f = frames_.back();
      if (const Want* w = place()) {
        f.node->items.push_back(std::move(n));
        // The parent does not grow while this one is open: the pointer stays valid.
        frames_.push_back({&f.node->items.back(), w->inside});
      } else {
        frames_.push_back({nullptr, {}});
      }
    } else if (depth_ == 0) {
      if (kind != Node::Kind::Object) return false;
      sawObject_ = true;
    } else if (depth_ == 1 && topKey_ == "avatarInfoList") {
      // A name given twice counts the last time.
      out_.entries.clear();
      out_.hasAvatarList = kind == Node::Kind::Array;
      inList_ = out_.hasAvatarList;
      listIndex_ = 0;
    } else if (depth_ == 2 && inList_ && listIndex_++ < kShowcaseCards) {
      out_.entries.push_back(std::move(n));  // reserved: the pointer stays valid
      frames_.push_back({&out_.entries.back(), kEntry});
    }
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    // Every container opened within an entry has a frame, the entry's own the last to close.
    if (!frames_.empty()) frames_.pop_back();
    if (depth_ == 1) inList_ = false;
    return true;
  }

  ReadReply& out_;
  int depth_ = 0;  // containers open
  bool sawObject_ = false;
  bool tooDeep_ = false;
  std::string topKey_;  // the member of the reply being read
  bool inList_ = false;
  std::size_t listIndex_ = 0;
  std::vector<Frame> frames_;
  const Want* member_ = nullptr;  // of the innermost object: the member whose value comes next
};

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const Node& member(const Node& o, const char* key) {
  if (o.kind != Node::Kind::Object) throw Unreadable(key);
  const Node* v = o.find(key);
  if (!v) throw Unreadable(key);
  return *v;
}
long long integer(const Node& j) {
  if (j.kind != Node::Kind::Integer) throw Unreadable("integer");
  return j.integer;
}
std::string text(const Node& j) {
  if (j.kind != Node::Kind::Text) throw Unreadable("text");
  return j.text;
}
const Node& array(const Node& j) {
  if (j.kind != Node::Kind::Array) throw Unreadable("array");
  return j;
}
long long digits(const std::string& s) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) throw Unreadable("digits");
  return v;
}

ShowcasePiece readPiece(const Node& j, bool hasMainStat) {
  ShowcasePiece p;
  const Node& flat = member(j, "flat");
  p.icon = text(member(flat, "icon"));
  if (hasMainStat) p.mainPropId = text(member(member(flat, "reliquaryMainstat"), "mainPropId"));
  for (const Node& sub : array(member(flat, "reliquarySubstats")).items) {
    const Node& value = member(sub, "statValue");
    if (value.kind != Node::Kind::Integer && value.kind != Node::Kind::Real) throw Unreadable("statValue");
    p.substats.push_back({text(member(sub, "appendPropId")), value.number});
  }
  return p;
}

// The entry, or none when it is not fully equipped; throws Unreadable for a missing or mistyped member.
std::optional<ShowcaseEntry> readEntry(const Node& j) {
  const Node& equipList = array(member(j, "equipList"));
  if (equipList.length != 6) return std::nullopt;
  const std::vector<Node>& equip = equipList.items;
  ShowcaseEntry e;
  e.avatarId = integer(member(j, "avatarId"));
  e.level = digits(text(member(member(member(j, "propMap"), "4001"), "val")));
  if (const Node* t = j.find("talentIdList")) e.constellations = static_cast<int>(array(*t).length);
  const Node& skills = member(j, "skillLevelMap");
  if (skills.kind != Node::Kind::Object || skills.items.size() < 3) throw Unreadable("skillLevelMap");
  for (const Node& level : skills.items) e.skillLevels.push_back(integer(level));
  for (int n = 0; n < 5; ++n) e.pieces[n] = readPiece(equip[n], n >= 2);
  const Node& weapon = equip[5];
  const Node& w = member(weapon, "weapon");
  e.weaponLevel = integer(member(w, "level"));
  if (const Node* a = w.find("affixMap")) {
    if (a->kind != Node::Kind::Object || a->items.empty()) throw Unreadable("affixMap");
    e.refinementIndex = integer(a->items.front());
  }
  e.weaponIcon = text(member(member(weapon, "flat"), "icon"));
  return e;
}

// Rounded up to a multiple of `step`, then kept on the grid.
int onGrid(long long value, int step, int lo, int hi) {
  const long long up = (value + step - 1) / step * step;
  return static_cast<int>(std::clamp<long long>(up, lo, hi));
}

std::optional<std::string> setKeyOfIcon(const std::string& icon) {
  // The set id is the third "_"-separated part.
  std::size_t start = 0;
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

std::optional<Showcase> parseShowcase(std::string_view body, std::string& error) {
  ReadReply reply;
  ShowcaseReader reader(reply);
  if (!nlohmann::json::sax_parse(body, &reader) || !reader.done()) {
    error = "the reply is not a showcase";
    return std::nullopt;
  }
  Showcase s;
  s.hasAvatarList = reply.hasAvatarList;
  for (const Node& entry : reply.entries) {
    ShowcaseSlot slot;
    try {
      slot.entry = readEntry(entry);
    } catch (const Unreadable&) {
      slot.unreadable = true;
    }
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
    if (n >= 2) (slots.a ? slots.b : slots.a) = key;
  }
  return slots;
}

ShowcaseApplyNotes setpanelfromuid(const ShowcaseEntry& e, const std::string& character, CalcState& s,
                                   const RecordApplyHooks& hooks) {
  ShowcaseApplyNotes notes;
  s.character = character;
  const CharacterInfo* info = findCharacter(character);
  if (info && hooks.setThemeId) hooks.setThemeId(info->color);

  s.level = onGrid(e.level, 10, 10, 90);
  s.Constellation = std::clamp(e.constellations, 0, 6);
  const auto skill = [&e](std::size_t i) { return i < e.skillLevels.size() ? e.skillLevels[i] : 1; };
  long long normal = character == "ayaka" && e.skillLevels.size() >= 4 ? skill(3) : skill(0);
  long long eskill = skill(1);
  long long eburst = skill(2);
  const bool skillFirst = info && info->constype;
  if (s.Constellation >= 3) (skillFirst ? eskill : eburst) += 3;
  if (s.Constellation >= 5) (skillFirst ? eburst : eskill) += 3;
  s.normalatklv = static_cast<int>(std::clamp<long long>(normal, 1, 15));
  s.eskilllv = static_cast<int>(std::clamp<long long>(eskill, 1, 15));
  s.eburstlv = static_cast<int>(std::clamp<long long>(eburst, 1, 15));

  s.weaponlv = onGrid(e.weaponLevel, 5, 5, 90);
  std::printf("weapon level %d\n", s.weaponlv);
  if (e.refinementIndex) s.weaponref = static_cast<int>(std::clamp<long long>(*e.refinementIndex + 1, 1, 5));
  const auto weapon = equipicontoweapon(e.weaponIcon);
  // A key the catalogue lacks would load zero curves and make every number wrong: keep the weapon.
  if (weapon && hasWeapon(*weapon)) {
    std::printf("%s - %.*s\n", e.weaponIcon.c_str(), static_cast<int>(weapon->size()), weapon->data());
    s.keepweaponOn = true;
    s.weapon = std::string(*weapon);
    weaponstatcontrol(s, s.weapon);
  } else {
    notes.unknownWeaponIcon = e.weaponIcon;
  }

  std::array<std::optional<std::string>, 5> setKeys;
  for (int n = 0; n < 5; ++n) {
    const ShowcasePiece& p = e.pieces[n];
    for (const SubstatCode& c : kSubstatCodes) {
      s.*c.on[n] = false;
      std::visit([&s](auto var) { s.*var = 0; }, c.value[n]);
    }
    if (n >= 2) {
      for (const MainStatCode& m : kMainStatCodes) {
        const int code = n == 2 ? m.sands : n == 3 ? m.goblet : m.circlet;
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
                s.*var = std::clamp(value, 0.0, kSubstatPercentMax);
              }
            },
            c.value[n]);
      }
    }
    setKeys[n] = setKeyOfIcon(p.icon);
    std::printf("setname%d:%s\n", n + 1, setKeys[n].value_or("null").c_str());
  }
  std::string input;
  for (const auto& key : setKeys) input += (input.empty() ? "" : ", ") + key.value_or("null");
  std::printf("Input: [%s]\n", input.c_str());
  const SetSlots slots = setSlotsOfPieces(setKeys);
  std::printf("SetA: %s\nSetB: %s\n", slots.a.value_or("null").c_str(), slots.b.value_or("null").c_str());
  if (slots.a) s.artifactAselect = *slots.a;
  if (slots.b) s.artifactBselect = *slots.b;
  if (hooks.recomputeSetSwitches) hooks.recomputeSetSwitches(s);
  return notes;
}

}  // namespace vc
