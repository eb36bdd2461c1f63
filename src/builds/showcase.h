#pragma once
// A player's public showcase from the outside profile service, and loading one showcased character
// into the calculator. The reply is read once, when it arrives, into plain structs; an entry with a
// missing or mistyped member is skipped whole, so applying a card never meets a half-read entry.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builds/record.h"

namespace vc {

struct CalcState;

inline constexpr int kShowcaseCards = 8;

struct ShowcaseSubstat {
  std::string code;  // "FIGHT_PROP_CRITICAL" ...
  double value;      // percent stats in percent
};

struct ShowcasePiece {
  std::string icon;        // "UI_RelicIcon_<set id>_<piece>"
  std::string mainPropId;  // read for sands, goblet and circlet
  std::vector<ShowcaseSubstat> substats;
};

// One showcased character with everything loading it reads.
struct ShowcaseEntry {
  long long avatarId = 0;
  long long level = 1;                  // "propMap" "4001" "val"
  int constellations = 0;               // elements of "talentIdList"
  std::vector<long long> skillLevels;   // "skillLevelMap" values in reply order
  std::array<ShowcasePiece, 5> pieces;  // flower, plume, sands, goblet, circlet
  long long weaponLevel = 1;
  std::optional<long long> refinementIndex;  // first value of "affixMap", counted from 0
  std::string weaponIcon;
};

// One element of "avatarInfoList" among the first eight: an entry to apply, or none when it is not
// fully equipped (no card) or could not be read (skipped, and counted).
struct ShowcaseSlot {
  std::optional<ShowcaseEntry> entry;
  bool unreadable = false;
};

struct Showcase {
  bool hasAvatarList = false;       // a hidden or empty showcase has none
  std::vector<ShowcaseSlot> slots;  // at most kShowcaseCards
  int unreadable() const;
};

// The reply body as a showcase, or why it is none (not a JSON object).
std::optional<Showcase> parseShowcase(std::string_view body, std::string& error);

// The character key of each card slot: the entry's character ("diy" for an id the table lacks) for
// every fully equipped, readable entry; empty otherwise.
std::array<std::optional<std::string>, kShowcaseCards> filluidcharacters(const Showcase& showcase);

// What loading an entry could not take over, for one message to the user.
struct ShowcaseApplyNotes {
  std::optional<std::string> unknownWeaponIcon;  // no weapon the catalogue knows: the weapon stays
};

// Loads entry `e` as character `character`: level, constellation, talents (with the constellation
// bonus), weapon, the five pieces' main and sub stats and the two set slots. Values are kept on the
// calculator's grids (level 10-90, weapon level 5-90, refinement 1-5, constellation 0-6, talents 1-15).
ShowcaseApplyNotes setpanelfromuid(const ShowcaseEntry& e, const std::string& character, CalcState& s,
                                   const RecordApplyHooks& hooks);

// The two set slots that pieces of these set keys (flower to circlet; none for an unknown set id) give:
// four or more of one set fill both; sets of two or three fill A, then B, in order of first appearance.
struct SetSlots {
  std::optional<std::string> a, b;
};
SetSlots setSlotsOfPieces(const std::array<std::optional<std::string>, 5>& keys);

}  // namespace vc
