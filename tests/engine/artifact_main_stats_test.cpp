// Which stat each piece's main-stat code feeds: sands, goblet and circlet alike, each code read by
// its own stage (HP, ATK, DEF, EM) and by no other.
#include <gtest/gtest.h>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"

using namespace vc;

namespace {

constexpr int kNoStatCode = 0;  // a code no main stat has: the piece adds nothing

struct Piece {
  const char* name;
  int CalcState::*code;
};
constexpr Piece kPieces[] = {
    {"sands", &CalcState::artifact3mainstatcat},
    {"goblet", &CalcState::artifact4mainstatcat},
    {"circlet", &CalcState::artifact5mainstatcat},
};

}  // namespace

TEST(ArtifactMainStats, EachPieceFeedsTheStatItsCodeSelects) {
  // Every piece is 5-star level 20: ATK% 46.6, HP% 46.6, DEF% 58.3, EM 187.
  struct Code {
    int code;
    double atkPercent, hpPercent, defPercent;
    int em;
  };
  constexpr Code kCodes[] = {
      {1, 0, 46.6, 0, 0},  // HP%
      {2, 46.6, 0, 0, 0},  // ATK%
      {3, 0, 0, 58.3, 0},  // DEF%
      {4, 0, 0, 0, 187},   // Elemental Mastery
  };
  for (const Piece& piece : kPieces) {
    for (const Code& c : kCodes) {
      SCOPED_TRACE(std::string(piece.name) + " code " + std::to_string(c.code));
      CalcState base;
      base.character = "ganyu";
      for (const Piece& p : kPieces) base.*p.code = kNoStatCode;
      buildcalc(base);
      CalcState s = base;
      s.*piece.code = c.code;
      buildcalc(s);
      EXPECT_NEAR(s.allatk - base.allatk, s.basicatk * c.atkPercent / 100, 1e-9);
      EXPECT_NEAR(s.allHP - base.allHP, s.basichp * c.hpPercent / 100, 1e-9);
      EXPECT_NEAR(s.alldef - base.alldef, s.basicdef * c.defPercent / 100, 1e-9);
      EXPECT_EQ(s.allEM - base.allEM, c.em);
    }
  }
}
