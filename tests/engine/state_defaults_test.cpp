// A fresh state is the complete default build, with every value in its declared type: the build
// record and many texts print integers and reals differently, so a type slip is a visible fault.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/calcstate.h"

using namespace vc;

namespace {

// Variable template that shortens each check below to one `std::is_same_v` test, so a member whose
// declared type differs fails at compile time rather than in a run.
template <typename T, typename Expected>
constexpr bool kIs = std::is_same_v<T, Expected>;

// Identity and levels.
static_assert(kIs<decltype(CalcState::character), std::string>);
// `decltype` on a qualified member name yields the member's declared type, so these checks need no
// CalcState object.
static_assert(kIs<decltype(CalcState::level), int>);
static_assert(kIs<decltype(CalcState::Constellation), int>);
static_assert(kIs<decltype(CalcState::weapon), std::string>);
static_assert(kIs<decltype(CalcState::weaponref), int>);
static_assert(kIs<decltype(CalcState::artifactBselect), std::string>);
// Artifact pieces: percentages are reals, EM and flat values integers.
static_assert(kIs<decltype(CalcState::fstar), int>);
// The main-stat category is an integer code, unlike the stat values beside it, which are reals or
// integers by kind.
static_assert(kIs<decltype(CalcState::artifact4mainstatcat), int>);
static_assert(kIs<decltype(CalcState::stat1atkpercent), double>);
static_assert(kIs<decltype(CalcState::stat3EM), int>);
static_assert(kIs<decltype(CalcState::stat4ERpercent), double>);
static_assert(kIs<decltype(CalcState::stat5CDpercent), double>);
static_assert(kIs<decltype(CalcState::stat2atk), int>);
static_assert(kIs<decltype(CalcState::stat5def), int>);
// Each "On" switch is a bool paired with the value it enables.
static_assert(kIs<decltype(CalcState::stat5defOn), bool>);
// Enemy, party members, manual adjusts (typed integers) and the user-defined multipliers (reals).
static_assert(kIs<decltype(CalcState::enemytype), int>);
static_assert(kIs<decltype(CalcState::baizhuhp), int>);
static_assert(kIs<decltype(CalcState::manualresdebuff), int>);
static_assert(kIs<decltype(CalcState::manualCRpercent), int>);
// The manual crit adjust is an integer even though its name says percent, while its switch is a
// bool.
static_assert(kIs<decltype(CalcState::manualCRpercentOn), bool>);
static_assert(kIs<decltype(CalcState::manualelementalburst), double>);
// Character options and frame variables.
static_assert(kIs<decltype(CalcState::aggravateOn), bool>);
static_assert(kIs<decltype(CalcState::xiaoconquerorofevilpercent), int>);
static_assert(kIs<decltype(CalcState::zhonglinormalatkhpratio), double>);
static_assert(kIs<decltype(CalcState::yelanadaptseconds), int>);
static_assert(kIs<decltype(CalcState::yelanadaptpercent), double>);
static_assert(kIs<decltype(CalcState::nahidapartyhighestem), int>);
// Version and score fields are text, so "2.9" and "999" are compared and shown exactly as those
// characters.
static_assert(kIs<decltype(CalcState::appversion), std::string>);
static_assert(kIs<decltype(CalcState::allpt), std::string>);
static_assert(kIs<decltype(CalcState::stat3pt), std::string>);
// Set flags and stacks, weapon settings, party switches.
static_assert(kIs<decltype(CalcState::blizzard4frozenOn), bool>);
static_assert(kIs<decltype(CalcState::witch4stack), int>);
static_assert(kIs<decltype(CalcState::glideddream4sameelementnum), int>);
static_assert(kIs<decltype(CalcState::widsiththeme), int>);
static_assert(kIs<decltype(CalcState::unforgedshieldOn), bool>);
static_assert(kIs<decltype(CalcState::deepwood4On), bool>);
static_assert(kIs<decltype(CalcState::nahidaconstellation2On1), bool>);

// A field's value together with its type: comparing two of these fails on a type mismatch too.
using Value = std::variant<int, double, bool, std::string>;

// Prints the held alternative's type name and then its value, so a failing case shows both.
// `kTypes` must list names in the variant's alternative order, because `index()` picks the entry.
// For example, `Value{1.39}` prints "double 1.39". A bool prints as 1 or 0, because the stream has
// no boolalpha, and an empty string prints as "string " with nothing after the space.
std::string show(const Value& v) {
  static constexpr const char* kTypes[] = {"int", "double", "bool", "string"};
  std::ostringstream out;
  out << kTypes[v.index()] << ' ';
  std::visit([&](const auto& x) { out << x; }, v);
  return out.str();
}

// One row per checked field. `name` is the field's spelling, taken from the macro's stringized
// argument.
struct Case {
  const char* name;
  Value actual;
  Value expected;
};

using namespace std::string_literals;

// Needs a CalcState named `s` in scope. `#f` makes the field name. `Value{s.f}` selects the
// alternative from the member's type and `Value{v}` from the literal's type, so writing 0 for a
// double field makes an int expected value, and the comparison fails. String defaults use the `s`
// suffix so the expected value is a std::string directly, whatever way variant would convert a
// character pointer.
#define FIELD(f, v)          \
  Case {                     \
#f, Value{s.f }, Value { \
      v                      \
    }                        \
  }

// Builds one default-constructed state and compares each listed field with its expected default,
// value and type together.
TEST(CalcStateDefaults, FreshStateIsTheDefaultBuild) {
  const CalcState s;
  // Expected literals carry their intended type: a `.0` for reals, `true`/`false` for flags,
  // `"..."s` for text.
  const Case kCases[] = {
      // Identity and levels.
      FIELD(character, "ganyu"s),
      FIELD(level, 80),
      FIELD(Constellation, 0),
      FIELD(normalatklv, 8),
      FIELD(eskilllv, 8),
      FIELD(eburstlv, 8),
      FIELD(weapon, "amos"s),
      FIELD(weaponlv, 80),
      FIELD(weaponref, 1),
      FIELD(artifactAselect, "blizzard"s),
      FIELD(artifactBselect, "blizzard"s),
      // Artifact pieces.
      FIELD(fstar, 5),
      FIELD(flv, 20),
      FIELD(cstar, 5),
      FIELD(clv, 20),
      FIELD(artifact3mainstatcat, 2),
      FIELD(artifact4mainstatcat, 8),
      FIELD(artifact5mainstatcat, 6),
      FIELD(stat1atkpercent, 0.0),
      FIELD(stat1atkpercentOn, false),
      FIELD(stat2hp, 0),
      FIELD(stat3EM, 0),
      FIELD(stat4CRpercent, 0.0),
      FIELD(stat5defOn, false),
      // Enemy.
      FIELD(enemylv, 80),
      FIELD(enemydefinput, 0),
      FIELD(enemytype, 1),
      // Party members.
      FIELD(bennetbasicatk, 500),
      FIELD(kujobasicatk, 869),
      FIELD(kazuhaem, 800),
      FIELD(raidenelv, 9),
      FIELD(shenheatk, 2700),
      FIELD(yunjindef, 2000),
      FIELD(yunjinpartynum, 3),
      FIELD(faruzanbasicatk, 761),
      FIELD(mikascount, 4),
      FIELD(baizhuhp, 50000),
      FIELD(freedomswornref, 1),
      // Manual adjusts.
      FIELD(manualatk, 0),
      FIELD(manualatkOn, false),
      FIELD(manualresdebuff, 0),
      FIELD(manualresdebuffOn, false),
      // User-defined character.
      FIELD(manualnormalatk, 100.0),
      FIELD(manualchargedatk, 200.0),
      FIELD(manualplungeatk, 200.0),
      FIELD(manualelementalskill, 300.0),
      FIELD(manualelementalburst, 500.0),
      // Reaction switches and character options.
      FIELD(aggravateOn, false),
      FIELD(spreadOn, false),
      FIELD(ganyuc1On, false),
      FIELD(eulaegrimheartstack, 1),
      FIELD(xiaoconquerorofevilpercent, 25),
      FIELD(zhonglinormalatkhpratio, 1.39),
      FIELD(zhongliehpratio, 1.9),
      FIELD(zhongliqhpratio, 33.0),
      FIELD(yaeesesshousakuralv, 1),
      FIELD(ayatoenamisenstack, 4),
      FIELD(xianglingc6On, true),
      FIELD(yelanpartynum, 1),
      FIELD(yelanadaptpercent, 1.0),
      FIELD(cynoqwolfsswiftnessOn, true),
      FIELD(nahidauseownemOn, true),
      FIELD(nahidac4enemycount, 1),
      FIELD(fischlc6On, true),
      FIELD(noelleqsweepingOn, true),
      FIELD(baizhufivefortunes1On, false),
      FIELD(baizhufivefortunes2On, true),
      // Frame variables.
      FIELD(appversion, "2.9"s),
      FIELD(serverversion, "2.9"s),
      FIELD(newversionOn, false),
      FIELD(notificationemergency, ""s),
      FIELD(unreleasedmodeOn, false),
      FIELD(ratingresult, "SSS"s),
      FIELD(allpt, "999"s),
      FIELD(stat5pt, "0"s),
      FIELD(cardnote, ""s),
      FIELD(uid, ""s),
      // Artifact-set flags and stacks: both slots "blizzard".
      FIELD(blizzard2On, true),
      FIELD(blizzard4cryoOn, true),
      FIELD(blizzard4frozenOn, true),
      FIELD(thundersoother2On, false),
      FIELD(deepwood2On, false),
      FIELD(deepwood4setOn, false),
      FIELD(witch4stack, 0),
      FIELD(pale4stack, 2),
      FIELD(husk4stack, 4),
      FIELD(glideddream4sameelementnum, 1),
      FIELD(nymph4stack, 3),
      FIELD(glow4stack, 5),
      // Weapon settings.
      FIELD(amosstack, 1),
      FIELD(tulaytullahstack, 10),
      FIELD(widsiththeme, 1),
      FIELD(serpentstack, 5),
      FIELD(unforgedshieldOn, true),
      FIELD(vortexstack, 5),
      FIELD(hamayumienergyfullOn, true),
      FIELD(hpbelow50On, false),
      // Party switches.
      FIELD(vsetOn, false),
      FIELD(dendro2p2On, false),
      FIELD(bennetqOn, false),
      FIELD(nahidaconstellation2On1, false),
      FIELD(allthingsareoftheearthOn, false),
      FIELD(deepwood4On, false),
  };
  // Runs every case, even after one fails, so a single run reports each wrong default.
  for (const auto& c : kCases) {
    // Adds the field name to any failure message from this iteration.
    SCOPED_TRACE(c.name);
    // `operator==` on variants is false when the held alternatives differ, before any value is
    // compared, so an int 0 never equals a double 0.0. `show` then reports which type each side
    // held.
    EXPECT_TRUE(c.actual == c.expected) << show(c.actual) << ", expected " << show(c.expected);
  }
}

#undef FIELD

}  // namespace
