/*
 * Holds the weapon picker's rows: one labelled list per weapon type, each ending in a "Custom" row
 * whose key is the type name itself. weaponPickerRows copies the rows of one type, or of every
 * type for "diy". weaponLabel maps a key back to its label by scanning the same lists.
 */
#include "engine/weapon_lists.h"

namespace vc {

namespace {

// The Custom key "bow" is not a kCatalogue key, so choosing it through weaponstatcontrol leaves
// base ATK 0 and no secondary stat. The same holds for the Custom rows of the other four types.
constexpr WeaponListRow kBows[] = {
    {"Amos' Bow", "amos"},
    {"Skyward Harp", "skywardharp"},
    {"Thundering Pulse", "thunderingpulse"},
    {"Hunter\u2019s Path", "hunter"},
    {"Prototype Crescent", "prototypecrescent"},
    {"Rust", "rust"},
    {"Polar Star", "polarstar"},
    {"Aqua Simulacra", "aqua"},
    {"Hamayumi", "hamayumi"},
    {"The Stringless", "thestringless"},
    {"The Viridescent Hunt", "theviridescenthunt"},
    {"Elegy for the End", "elegyfortheend"},
    {"Favonius Warbow", "favoniuswarbow"},
    {"Sacrificial Bow", "sacrificialbow"},
    {"Slingshot", "slingshot"},
    {"Custom", "bow"},
};

constexpr WeaponListRow kSwords[] = {
    {"Mistsplitter Reforged", "mistsplitterreforged"},
    {"Primordial Jade Cutter", "jadecutter"},
    {"Haran Geppaku Futsu", "haran"},
    {"Skyward Blade", "skywardblade"},
    {"Key of Khaj-Nisut", "khaj"},
    {"Freedom-Sworn", "freedomsworn"},
    {"Light of Foliar Incision", "foliar"},
    {"Amenoma Kageuchi", "amenomakageuchi"},
    {"Blackcliff Longsword", "blackclifflongsword"},
    {"The Black Sword", "theblacksword"},
    {"Sacrificial Sword", "sacrificial"},
    {"Iron Sting", "ironsting"},
    {"Lion's Roar", "lionroar"},
    {"Favonius Sword", "favoniussword"},
    {"Harbinger of Dawn", "harbinger"},
    {"Custom", "sword"},
};

constexpr WeaponListRow kClaymores[] = {
    {"Song of Broken Pines", "brokenpines"},
    {"Redhorn Stonethresher", "redhorn"},
    {"Wolf's Gravestone", "wolf"},
    {"Beacon of the Reed Sea", "reedsea"},
    {"Luxurious Sea-Lord", "sealord"},
    {"Serpent Spine", "serpent"},
    {"Snow-Tombed Starsilver", "snowtomb"},
    {"The Unforged", "unforged"},
    {"Skyward Pride", "skywardpride"},
    {"Whiteblind", "whiteblind"},
    {"Custom", "claymore"},
};

constexpr WeaponListRow kPolearms[] = {
    {"Engulfing Lightning", "engulfinglightning"},
    {"Skyward Spine", "skywardspine"},
    {"The Catch", "catch"},
    {"Staff of Homa", "homa"},
    {"Primordial Jade Winged-Spear", "primordialjadewingedspear"},
    {"Staff of the Scarlet Sands", "scarletsand"},
    {"Deathmatch", "deathmatch"},
    {"Dragon's Bane", "dragonsbane"},
    {"Vortex Vanquisher", "vortex"},
    {"Favonius Lance", "favoniuslance"},
    {"Black Tassel", "blacktassel"},
    {"Dragon Spine", "dragonspine"},
    {"Crescent Pike", "crescentpike"},
    {"White Tassel", "whitetassel"},
    {"Custom", "polearm"},
};

// Row 2 is labelled by its short key; the translation tables give it a name.
constexpr WeaponListRow kCatalysts[] = {
    {"Kagura's Verity", "kagura"},
    {"atfd", "atfd"},
    {"Memory of Dust", "memoryofdust"},
    {"Tulaytullah\u2019s Remembrance", "tulaytullah"},
    {"Skyward Atlas", "skywardatlas"},
    {"Lost Prayer to the Sacred Winds", "lostprayer"},
    {"The Widsith", "widsith"},
    {"Sacrificial Fragments", "sacrificialfragments"},
    {"Wandering Evenstar", "wanderingevenstar"},
    {"Everlasting Moonglow", "moonglow"},
    {"Prototype Amber", "amber"},
    {"Thrilling Tales of Dragon Slayers", "ttds"},
    {"Magic Guide", "magicguide"},
    {"Jadefall's Splendor", "jadefall"},
    {"Custom", "catalyst"},
};

// The type strings match the type field of the catalogue entries, and this order is the order in
// which "diy" concatenates the lists.
constexpr WeaponList kWeaponLists[] = {
    {"bow", kBows},         {"sword", kSwords},       {"claymore", kClaymores},
    {"polearm", kPolearms}, {"catalyst", kCatalysts},
};

}  // namespace

std::span<const WeaponList> weaponLists() {
  return kWeaponLists;
}

// A type that matches no list returns an empty vector. For "diy" every list matches, giving 16 +
// 16 + 11 + 15 + 15 = 73 rows: 68 weapon rows and five Custom rows. Each call builds a new vector.
std::vector<WeaponListRow> weaponPickerRows(std::string_view wtype) {
  std::vector<WeaponListRow> rows;
  for (const WeaponList& list : kWeaponLists)
    if (wtype == list.type || wtype == "diy") rows.insert(rows.end(), list.rows.begin(), list.rows.end());
  return rows;
}

// Returns the first matching label across the lists in order, or an empty view for an unknown key.
// "atfd" returns its key as its label, and a type name returns "Custom".
std::string_view weaponLabel(std::string_view key) {
  for (const WeaponList& list : kWeaponLists)
    for (const WeaponListRow& row : list.rows)
      if (row.key == key) return row.label;
  return {};
}

}  // namespace vc
