#pragma once
// The build record: one flat JSON object of 214 keys carrying every persistent input of a build, in a
// fixed order. Autosaves, the saved-builds list, files, the clipboard and shared builds all carry its
// text, so the keys, their order and the number forms are a file format: nothing here may be added,
// renamed or moved.
//
// Reading is parse, validate, apply: a text becomes a BuildRecord only when every key it must hold is
// there with the right type and every value is one its control can hold; applying a valid record
// cannot fail, so a bad text changes nothing.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/calcstate.h"

namespace vc {

struct PageState;

using RecordMember =
    std::variant<std::string CalcState::*, int CalcState::*, double CalcState::*, bool CalcState::*>;

// The values a key may bring: those its control on the page can produce, or, for a typed field, hold.
// The stages look levels, talent levels and ids up as table keys, so nothing else may reach them.
struct RecordDomain {
  enum class Kind {
    Any,      // switches; weapon and set keys up to kMaxRecordKeyText (one the catalogue lacks
              // selects nothing)
    Range,    // lo to hi, both included
    Grid,     // one of `grid`
    Decimal,  // lo to hi with at most two decimals: what a real-number field holds
  };
  Kind kind = Kind::Any;
  double lo = 0, hi = 0;
  std::span<const int> grid;
};

// The longest weapon or set key a record may bring. The catalogue's are a few dozen letters; a key
// it lacks is kept (and saved, and drawn), so it must not be of any length.
inline constexpr std::size_t kMaxRecordKeyText = 64;

// A sub-stat value may stand above its slider's end (a showcase can bring 35.0 ATK%, and the editor
// keeps it), but never beyond what the editor's value text has room for: three digits and a decimal
// for a percentage, four digits for a flat value.
inline constexpr double kSubstatPercentMax = 999.9;
inline constexpr int kSubstatFlatMax = 9999;

// One key of the record: the state variable of the same name.
struct RecordKey {
  std::string_view key;
  RecordMember member;
  bool required;            // keys 2-124; the others may be absent or null
  bool realAcceptsInteger;  // the sub-stat reals also read 5 as 5.0; the multipliers take reals only
  RecordDomain domain{};
};

// The 214 keys in record order (the order the text is written in).
std::span<const RecordKey> recordKeys();

using RecordValue = std::variant<std::string, int, double, bool>;
using RecordEntry = std::pair<std::string_view, RecordValue>;

// The record of the state: the 214 keys in order with the values they hold now.
std::vector<RecordEntry> exportdata(const CalcState& s);

// The record's text: compact JSON in key order; integers in digits, reals in their shortest form with
// a fraction part (100.0, 3.9, never in exponent form), booleans and JSON-quoted strings.
std::string recordText(const std::vector<RecordEntry>& record);
std::string recordText(const CalcState& s);

// A validated record: the keys the text held (absent and null optional keys are left out), in record
// order.
struct BuildRecord {
  std::vector<std::pair<const RecordKey*, RecordValue>> values;
  const RecordValue* find(std::string_view key) const;
};

// The largest record text read: a record is a few KiB, and a text of any size would cost time and
// memory to read that grow with it. Files to import have the same limit.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

// The record of a text, or why it is none ("level: expected an integer", "level: must be one of 1, 10,
// 20 … 90", "not JSON at line 1, column 1"). Keys the format does not name are ignored, whatever
// they hold. A text longer than kMaxRecordBytes is refused unread.
struct RecordReadResult {
  std::optional<BuildRecord> record;
  std::string error;
};
RecordReadResult readRecord(std::string_view text);

// What applying needs beyond the state and the page's text fields.
struct RecordApplyHooks {
  std::function<void(int themeId)> setThemeId;           // switches and stores the theme
  std::function<void(CalcState&)> recomputeSetSwitches;  // the set switchboard, from the two slots
};

// Writes a valid record: character and theme, the keep-weapon latch, every variable it holds (the
// weapon catalogue right after the weapon, the set switchboard right after the second set slot) and
// the text fields of the typed values it holds; then requests one rebuild.
void applyRecord(const BuildRecord& record, CalcState& s, PageState& page, const RecordApplyHooks& hooks);

// Reads and applies a record text; the error text when it is no valid record, and then nothing has
// changed and no rebuild is requested.
std::optional<std::string> setbuild(std::string_view text, CalcState& s, PageState& page,
                                    const RecordApplyHooks& hooks);

}  // namespace vc
