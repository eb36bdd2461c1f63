/*
 * Stores the ascension-stat rows of the character level tables, pairs each row array with its
 * fallback as a named table, and defines the lookups by character name. Each CharLevelRow works
 * out its key's position in kCharacterKeys when it is built, and each CharLevelTable builds its
 * rowOf positions from its rows. A compile-time check stops the build for any row whose name is
 * not a character key. The name lookups scan the rows in order and index the ten values with
 * characterLevelIndex; the PassKeys lookups in the header reach the same rows through the stored
 * positions.
 */
#include "engine/tables_level.h"

#include <cstddef>

namespace vc {

namespace {

// Rows list the values at levels 1, 10, 20, 30, 40, 50, 60, 70, 80, 90.
constexpr CharLevelRow kER[] = {
    {"raiden", {100, 100, 100, 100, 100, 108, 116, 116, 124, 132}},
};
// Between grid points there is no column: at("nilou", 55) gives the fallback 0, not the level 50
// value 7.2.
constexpr CharLevelRow kHPPercent[] = {
    {"nilou", {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}},
    {"dehya", {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}},
    {"baizhu", {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}},
};
constexpr CharLevelRow kDEFPercent[] = {
    {"noelle", {0, 0, 0, 0, 0, 7.5, 15, 15, 22.5, 30}},
};
constexpr CharLevelRow kEM[] = {
    {"xiangling", {0, 0, 0, 0, 0, 24, 48, 48, 72, 96}},
    {"nahida", {0, 0, 0, 0, 0, 29, 58, 58, 86, 115}},
};
constexpr CharLevelRow kATKPercent[] = {
    {"xingqiu", {0, 0, 0, 0, 0, 6, 12, 12, 18, 24}},
    {"fischl", {0, 0, 0, 0, 0, 6, 12, 12, 18, 24}},
};
// With the fallback 5 below, a character without a row reads the same as these rows do at levels 1
// to 40.
constexpr CharLevelRow kCR[] = {
    {"yoimiya", {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2}},
    {"itto", {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2}},
    {"xiao", {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2}},
    {"yae", {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2}},
    {"yelan", {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2}},
    {"wanderer", {5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2}},
};
constexpr CharLevelRow kCD[] = {
    {"ganyu", {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4}},
    {"ayaka", {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4}},
    {"hutao", {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4}},
    {"eula", {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4}},
    {"ayato", {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4}},
    {"cyno", {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4}},
    {"keqing", {50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4}},
};
constexpr CharLevelRow kHB[] = {
    {"jean", {0, 0, 0, 0, 0, 5.5, 11.1, 11.1, 16.6, 22.1}},
};
constexpr CharLevelRow kHydroDMG[] = {
    {"tartaglia", {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}},
    {"kokomi", {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}},
};
constexpr CharLevelRow kGeoDMG[] = {
    {"zhongli", {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}},
};
constexpr CharLevelRow kDendroDMG[] = {
    {"tighnari", {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}},
    {"alhaitham", {0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8}},
};

// Every row's key is a character key, so looking a row up by the key's position finds what looking
// it up by name finds.
template <typename Row, std::size_t N>
constexpr bool allRowsKnown(const Row (&rows)[N]) {
  for (const Row& r : rows) {
    // keyPosition gives kNoKey for a name that kCharacterKeys lacks, such as a misspelt key;
    // returning false here makes the static_assert below stop the build.
    if (r.index == kNoKey) return false;
  }
  return true;
}
// Only the arrays listed here are checked, so a new row array must be added to keep the guarantee.
static_assert(allRowsKnown(kER) && allRowsKnown(kHPPercent) && allRowsKnown(kDEFPercent) &&
              allRowsKnown(kEM) && allRowsKnown(kATKPercent) && allRowsKnown(kCR) && allRowsKnown(kCD) &&
              allRowsKnown(kHB) && allRowsKnown(kHydroDMG) && allRowsKnown(kGeoDMG) &&
              allRowsKnown(kDendroDMG));

}  // namespace

// constinit stops the build unless each table, including the rowOf positions it computes, is fixed
// at compile time, so start-up code in other files cannot read a table before it is built. The
// second value is the fallback.
constinit const CharLevelTable cleveltoERpercentbychar{kER, 100};
constinit const CharLevelTable cleveltoHPpercentbychar{kHPPercent, 0};
constinit const CharLevelTable cleveltodefpercentbychar{kDEFPercent, 0};
constinit const CharLevelTable cleveltoEMbychar{kEM, 0};
constinit const CharLevelTable cleveltoatkpercentbychar{kATKPercent, 0};
// Example: at("yoimiya", 80) finds the row, level 80 is index 8, giving 19.4; at("yoimiya", 85)
// and at("ganyu", 80) both give 5.
constinit const CharLevelTable cleveltoCRpercentbychar{kCR, 5};
constinit const CharLevelTable cleveltoCDpercentbychar{kCD, 50};
constinit const CharLevelTable cleveltoHBpercentbychar{kHB, 0};
constinit const CharLevelTable cleveltoHydroDMGpercentbychar{kHydroDMG, 0};
constinit const CharLevelTable cleveltoGeoDMGpercentbychar{kGeoDMG, 0};
constinit const CharLevelTable cleveltoDendroDMGpercentbychar{kDendroDMG, 0};

// Linear scan by name that returns the first match; an unknown name gives null.
const CharLevelRow* CharLevelTable::row(std::string_view character) const {
  for (const auto& r : rows) {
    if (r.character == character) return &r;
  }
  return nullptr;
}

double CharLevelTable::at(std::string_view character, int level) const {
  const CharLevelRow* r = row(character);
  const int i = characterLevelIndex(level);
  // Either a missing row or an off-grid level gives the fallback, so the caller cannot tell which
  // of the two was missing.
  if (r == nullptr || i < 0) return fallback;
  return r->values[static_cast<std::size_t>(i)];
}

const BaseStatRow* BaseStatTable::row(std::string_view character) const {
  for (const auto& r : rows) {
    if (r.character == character) return &r;
  }
  return nullptr;
}

std::optional<int> BaseStatTable::find(std::string_view character, int level) const {
  const BaseStatRow* r = row(character);
  const int i = characterLevelIndex(level);
  // Unlike CharLevelTable::at there is no fallback here; the header's at() turns this empty
  // optional into 0.
  if (r == nullptr || i < 0) return std::nullopt;
  return r->values[static_cast<std::size_t>(i)];
}

}  // namespace vc
