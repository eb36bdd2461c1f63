/*
 * Describes the five artifact pieces as a table of pointers into CalcState: star and level fields,
 * an optional main-stat category, and ten substats per piece. Pieces 1 and 2 have an empty
 * main-stat key and a null pointer. cardPieces exposes the table.
 */
#include "card/card_artifacts.h"

namespace vc {

namespace {

// Builds a substat bound to a real-valued member, leaving the integer slot null, along with its
// "On" flag. For example, (1, atkPercent, atkpercent) gives key "stat1atkpercent" and members
// stat1atkpercent and stat1atkpercentOn.
#define VC_SUB_REAL(n, kind, name)                                                                        \
  PieceSubStat {                                                                                          \
    SubStatKind::kind, "stat" #n #name, &CalcState::stat##n##name, nullptr, &CalcState::stat##n##name##On \
  }
// The integer twin fills the fourth slot instead of the third. For example, (2, em, EM) gives
// "stat2EM".
#define VC_SUB_INT(n, kind, name)                                                                         \
  PieceSubStat {                                                                                          \
    SubStatKind::kind, "stat" #n #name, nullptr, &CalcState::stat##n##name, &CalcState::stat##n##name##On \
  }
// Lists the ten substats in the same order for every piece n.
#define VC_PIECE_SUBS(n)                                                                                     \
  {                                                                                                          \
    VC_SUB_REAL(n, atkPercent, atkpercent), VC_SUB_REAL(n, hpPercent, hppercent),                            \
        VC_SUB_REAL(n, defPercent, defpercent), VC_SUB_INT(n, em, EM), VC_SUB_REAL(n, erPercent, ERpercent), \
        VC_SUB_REAL(n, crPercent, CRpercent), VC_SUB_REAL(n, cdPercent, CDpercent), VC_SUB_INT(n, atk, atk), \
        VC_SUB_INT(n, hp, hp), VC_SUB_INT(n, def, def)                                                       \
  }

const std::array<PieceStats, 5> kPieces = {{
    {1, "fstar", "flv", "", &CalcState::fstar, &CalcState::flv, nullptr, VC_PIECE_SUBS(1)},
    {2, "pstar", "plv", "", &CalcState::pstar, &CalcState::plv, nullptr, VC_PIECE_SUBS(2)},
    {3, "sstar", "slv", "artifact3mainstatcat", &CalcState::sstar, &CalcState::slv,
     &CalcState::artifact3mainstatcat, VC_PIECE_SUBS(3)},
    {4, "gstar", "glv", "artifact4mainstatcat", &CalcState::gstar, &CalcState::glv,
     &CalcState::artifact4mainstatcat, VC_PIECE_SUBS(4)},
    {5, "cstar", "clv", "artifact5mainstatcat", &CalcState::cstar, &CalcState::clv,
     &CalcState::artifact5mainstatcat, VC_PIECE_SUBS(5)},
}};

#undef VC_PIECE_SUBS
#undef VC_SUB_INT
#undef VC_SUB_REAL

}  // namespace

// Returns the static table, valid for the program's lifetime.
const std::array<PieceStats, 5>& cardPieces() {
  return kPieces;
}

}  // namespace vc
