#pragma once
// The buff box's tags: one row per buff switch, in the order the card shows them. A tag's text is
// a list of pieces (a literal, a translation key or an integer of the state) joined with nothing
// between them; the joined text is shown as it is, never looked up again.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

struct CalcState;

struct TagPiece {
  enum class Kind { literal, key, integer };
  Kind kind;
  std::string_view text;            // literal or key
  int CalcState::*value = nullptr;  // integer
};

struct CardTagRow {
  bool CalcState::*on;
  std::string_view notFor;  // the tag is not shown while this character is selected ("" : always)
  std::vector<TagPiece> pieces;
  bool CalcState::*alsoOn = nullptr;  // another switch of the same effect that shows the tag too
};

// The 51 rows.
std::span<const CardTagRow> cardTagRows();
// Whether a row's condition holds.
bool tagShown(const CardTagRow& row, const CalcState& s);
// A row's text with its keys translated.
std::string tagText(const CardTagRow& row, const CalcState& s);
// The texts of the tags shown, in order.
std::vector<std::string> cardTags(const CalcState& s);
// Every translation key of the table, for the completeness check.
std::vector<std::string_view> cardTagKeys();

}  // namespace vc
