#pragma once
// The sub-stat rows by their place in the editor, for the sub-stat tests.
namespace vc::substat_rows {
enum Row { kAtkP, kHpP, kDefP, kCrP, kCdP, kEm, kErP, kHp, kAtk, kDef };
}  // namespace vc::substat_rows
