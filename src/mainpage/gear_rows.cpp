/*
 * Turns listed pieces into a label, and line-numbered rows into option rows flagged to share the
 * line before.
 */
#include "mainpage/gear_rows.h"

namespace vc {

Label pieces(std::initializer_list<LabelPiece> parts) {
  Label l;
  for (const LabelPiece& p : parts) l.pieces[l.count++] = p;
  return l;
}

std::vector<OptionRow> joinLines(std::span<const LinedRow> rows) {
  std::vector<OptionRow> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    OptionRow r = rows[i].row;
    r.sameLine = i > 0 && rows[i].line == rows[i - 1].line && r.kind != RowKind::ChoiceChips &&
                 rows[i - 1].row.kind != RowKind::ChoiceChips;
    out.push_back(r);
  }
  return out;
}

}  // namespace vc
