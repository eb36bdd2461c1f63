// The "Manual Adjusts" and "diy" tables.
#include "mainpage/manual_adjusts.h"

namespace vc {
namespace {

// Builds one item from a switch chip that writes the bool member `on` and an integer field that
// writes `amount`, its text kept in the page's controller `text` and limited to maxDigits
// characters. Chip and field get separate names, so each control has its own ID. The first entry,
// for example, gives chip "manualatkOn" and field "manualatk" of at most 4 digits.
constexpr ChipFieldItem manual(Label chipLabel, std::string_view chipName, bool CalcState::*on,
                               Label fieldLabel, std::string_view fieldName, int CalcState::*amount,
                               TextController PageState::*text, int maxDigits) {
  // Braces fill the members in declaration order, so the chip must come first and the field
  // second.
  return {switchChip(chipLabel, chipName, on), integerField(fieldLabel, fieldName, amount, text, maxDigits)};
}

// Line by line, two to a line; the chip's switch gates the amount in the stat pass.
constexpr ChipFieldItem kManualAdjusts[] = {
    manual("ATK", VC_VAR(manualatkOn), label(key("Bonus atk"), lit(":")), VC_VAR(manualatk),
           &PageState::manualatkController, 4),
    manual(label(key("Crit Rate"), lit("%")), VC_VAR(manualCRpercentOn),
           label(key("Bonus Crit Rate"), lit("%:")), VC_VAR(manualCRpercent),
           &PageState::manualCRpercentController, 2),
    manual(label(key("ATK"), lit("%")), VC_VAR(manualatkpercentOn), label(key("Bonus atk"), lit("%:")),
           VC_VAR(manualatkpercent), &PageState::manualatkpercentController, 3),
    manual(label(key("Crit Damage"), lit("%")), VC_VAR(manualCDpercentOn),
           label(key("Bonus Crit Damage"), lit("%:")), VC_VAR(manualCDpercent),
           &PageState::manualCDpercentController, 3),
    manual("EM", VC_VAR(manualEMOn), label(key("Bonus EM"), lit(":")), VC_VAR(manualEM),
           &PageState::manualEMController, 3),
    manual(label(key("Damage Bonus"), lit("%")), VC_VAR(manualDMGpercentOn),
           label(key("Damage Bonus"), lit("%:")), VC_VAR(manualDMGpercent),
           &PageState::manualDMGpercentController, 3),
    manual("RES debuff", VC_VAR(manualresdebuffOn), label(key("Enemy Res Decrease"), lit(":")),
           VC_VAR(manualresdebuff), &PageState::manualresdebuffController, 2),
    manual("Basic ATK", VC_VAR(manualbasicatkOn), label(key("Bonus basic atk"), lit(":")),
           VC_VAR(manualbasicatk), &PageState::manualbasicatkController, 4),
    manual(label(key("HP"), lit("%")), VC_VAR(manualhppercentOn), label(key("Bonus hp"), lit("%:")),
           VC_VAR(manualhppercent), &PageState::manualhppercentController, 3),
    manual(label(key("DEF"), lit("%")), VC_VAR(manualdefpercentOn), label(key("Bonus def"), lit("%:")),
           VC_VAR(manualdefpercent), &PageState::manualdefpercentController, 3),
    manual(label(key("Energy Recharge"), lit("%")), VC_VAR(manualERpercentOn),
           label(key("Bonus ER"), lit("%:")), VC_VAR(manualERpercent), &PageState::manualERpercentController,
           3),
};

// The chip only names the field: always selected, a tap only rebuilds.
constexpr ChipFieldItem diy(Label l, std::string_view name, double CalcState::*value,
                            TextController PageState::*text) {
  // Chip and field share the label and the name. The chip has no flag and the DisplayRebuild
  // handler, so chipSelected always returns true for it and chipTapped only requests a rebuild.
  return {displayChip(l, name), decimalField(l, name, value, text)};
}

// Each field writes a double member of CalcState; the table order is the order the items are
// shown.
constexpr ChipFieldItem kDiy[] = {
    diy(label(key("Normal Attack DMG"), lit("%")), VC_VAR(manualnormalatk),
        &PageState::manualnormalatkController),
    diy(label(key("Charged Attack DMG"), lit("%")), VC_VAR(manualchargedatk),
        &PageState::manualchargedatkController),
    diy(label(key("Plunge Damage"), lit("%")), VC_VAR(manualplungeatk),
        &PageState::manualplungeatkController),
    diy(label(key("Elemental Skill DMG"), lit("%")), VC_VAR(manualelementalskill),
        &PageState::manualelementalskillController),
    diy(label(key("Elemental Burst DMG"), lit("%")), VC_VAR(manualelementalburst),
        &PageState::manualelementalburstController),
};

// Appends to `keys` without clearing it, the chip's keys before the field's, item by item in table
// order.
void collect(std::span<const ChipFieldItem> items, std::vector<std::string_view>& keys) {
  for (const ChipFieldItem& it : items) {
    // collectKeys takes a contiguous span of rows, so the item's two rows are copied into a local
    // two-element array.
    const OptionRow rows[] = {it.chip, it.field};
    collectKeys(rows, keys);
  }
}

}  // namespace

// The span views the namespace-scope constexpr array, which has static storage, so it stays valid;
// it holds 11 items.
std::span<const ChipFieldItem> manualAdjustItems() {
  return kManualAdjusts;
}

std::span<const ChipFieldItem> diyItems() {
  return kDiy;
}

// The tile's heading key comes first. Every chip and field here has exactly one Key piece, so the
// list has 1 + 11 × 2 = 23 entries, with repeats such as "ATK" kept.
std::vector<std::string_view> manualAdjustsKeys() {
  std::vector<std::string_view> keys{"Manual Adjusts"};
  collect(kManualAdjusts, keys);
  return keys;
}

// 1 + 5 × 2 = 11 entries; because chip and field share a label, each multiplier key appears twice.
std::vector<std::string_view> diyKeys() {
  std::vector<std::string_view> keys{"diy"};
  collect(kDiy, keys);
  return keys;
}

}  // namespace vc
