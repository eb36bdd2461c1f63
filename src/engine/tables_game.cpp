/*
 * Holds the game's fixed lookup tables as `constexpr` arrays: characters with their images,
 * elements and theme ids, theme order, element colours, enemy resistances, and the maps from equip
 * icon names, artifact set ids and avatar ids to the program's own keys. Each public function
 * either exposes a whole table as a span over static storage or scans one table linearly for an
 * exact, case-sensitive match. A miss returns nullptr, `std::nullopt`, -1, an empty view or the
 * grey swatch, depending on the function. `static_assert`s tie the table sizes to the counts in
 * the header and the character order to `kCharacterKeys`, so adding a row means updating those
 * counts or this file stops compiling.
 */
#include "engine/tables_game.h"

#include <array>

#include "engine/pass_keys.h"

namespace vc {

namespace {

// key, iconimage, splashimage, element, wtype, color (theme id), en, energy, tcolor, spoiler, constype
constexpr CharacterInfo kCharacters[] = {
    {"ganyu", "images/ganyu.png", "images/2021010519290354247.png", "cryo", "bow", 0, "Ganyu", 40, &kBlue,
     false, false},
    {"yoimiya", "images/yoimiya.png", "images/yoimiyalarge.png", "pyro", "bow", 1, "Yoimiya", 60, &kRed,
     false, true},
    {"ayaka", "images/ayaka.png", "images/ayakalarge.png", "cryo", "sword", 2, "Kamisato Ayaka", 80, &kBlue,
     false, false},
    {"raiden", "images/raiden.png", "images/Character_Raiden_Shogun_Portrait.png", "electro", "polearm", 3,
     "Raiden Shogun", 90, &kPurple, false, false},
    {"eula", "images/eula.png", "images/2021051011361876265.png", "cryo", "claymore", 5, "Eula", 80, &kBlue,
     false, false},
    {"hutao", "images/hutao.png", "images/2021022415001674243.png", "pyro", "polearm", 4, "Hu Tao", 60, &kRed,
     false, true},
    {"itto", "images/itto.png", "images/Arataki-Itto-Splash-Art.png", "geo", "claymore", 6, "Arataki Itto",
     70, &kBrown, false, true},
    {"xiao", "images/xiao.png", "images/2021012215472837805.png", "anemo", "polearm", 7, "Xiao", 70, &kGreen,
     false, true},
    {"zhongli", "images/zhongli.png", "images/2020112310525611957.png", "geo", "polearm", 8, "Zhongli", 40,
     &kBrown, false, true},
    {"yae", "images/yaemiko.png", "images/yaemiko_splash.png", "electro", "catalyst", 9, "Yae Miko", 90,
     &kPurple, false, true},
    {"ayato", "images/ayato.png", "images/ayato_gacha_splash.png", "hydro", "sword", 10, "Kamisato Ayato", 80,
     &kIndigo, false, true},
    {"xingqiu", "images/xingqiu.png", "images/xingqiu_splash.png", "hydro", "sword", 11, "Xingqiu", 80,
     &kIndigo, false, false},
    {"xiangling", "images/xiangling.png", "images/xiangling_splash.png", "pyro", "polearm", 12, "Xiangling",
     80, &kRed, false, false},
    {"yelan", "images/yelan.png", "images/yelan_splash.png", "hydro", "bow", 13, "Yelan", 70, &kIndigo, false,
     false},
    {"tartaglia", "images/tartaglia.png", "images/tartaglia_gacha_splash.png", "hydro", "bow", 14,
     "Tartaglia", 70, &kIndigo, false, true},
    {"kokomi", "images/kokomi.png", "images/kokomi_gacha_splash.png", "hydro", "catalyst", 15,
     "Sangonomiya Kokomi", 70, &kIndigo, false, false},
    {"tighnari", "images/tighnari.png", "images/tighnari_gacha_splash.png", "dendro", "bow", 16, "Tighnari",
     40, &kLightGreen, false, false},
    {"nilou", "images/nilou.png", "images/nilou_splash.png", "hydro", "sword", 18, "Nilou", 70, &kIndigo,
     false, false},
    {"cyno", "images/cyno.png", "images/cyno_splash.png", "electro", "polearm", 19, "Cyno", 80, &kPurple,
     false, false},
    {"nahida", "images/nahida.png", "images/nahida_gacha_splash.png", "dendro", "catalyst", 20, "Nahida", 50,
     &kLightGreen, false, true},
    {"keqing", "images/keqing_042_icon.png", "images/keqing.png", "electro", "sword", 21, "Keqing", 40,
     &kPurple, false, false},
    {"fischl", "images/fischl_031_icon.png", "images/fischl.png", "electro", "bow", 22, "Fischl", 60,
     &kPurple, false, true},
    {"wanderer", "images/wanderer_075_icon.png", "images/wanderer_075_gacha_splash.png", "anemo", "catalyst",
     23, "The Wanderer", 60, &kGreen, false, false},
    {"alhaitham", "images/alhaitham.png", "images/alhatham_078_gacha_splash.png", "dendro", "sword", 24,
     "Alhaitham", 70, &kLightGreen, false, true},
    {"dehya", "images/dehya.png", "images/dehya_079_gacha_splash.png", "pyro", "claymore", 25, "Dehya", 70,
     &kRed, false, false},
    {"baizhu", "images/baizhu.png", "images/baizhuer_082_gacha_splash.png", "dendro", "catalyst", 26,
     "Baizhu", 80, &kLightGreen, false, false},
    {"jean", "images/jean.png", "images/jeansplash.png", "anemo", "sword", 27, "Jean", 80, &kGreen, false,
     false},
    {"noelle", "images/noelle.png", "images/noellesplash.png", "geo", "claymore", 28, "Noelle", 60, &kBrown,
     false, true},
    {"diy", "images/diy.png", "images/diysplash.png", "diy", "diy", 17, "Custom Character", 0, &kGrey, false,
     false},
};

// The stat pass knows the characters by their position in this table.
static_assert(rowsFollowKeys(kCharacters, kCharacterKeys));
// One character row per theme. Each row's color field is its index in `kThemes`, so
// `themeidtocharacter(themeIdForCharacter(k))` gives back `k` for every key in this table. For
// example, eula has 5 and `kThemes[5]` is "eula", and diy has 17 and `kThemes[17]` is "diy".
static_assert(std::size(kCharacters) == kThemeCount);

// Theme id order (the index is the theme id).
constexpr std::string_view kThemes[] = {
    "ganyu",     "yoimiya", "ayaka",  "raiden",  "hutao",     "eula",   "itto",      "xiao",
    "zhongli",   "yae",     "ayato",  "xingqiu", "xiangling", "yelan",  "tartaglia", "kokomi",
    "tighnari",  "diy",     "nilou",  "cyno",    "nahida",    "keqing", "fischl",    "wanderer",
    "alhaitham", "dehya",   "baizhu", "jean",    "noelle",
};
// The theme list must stay the same length as the character table. Moving an entry changes every
// theme id after it, so each row's color field would have to move with it.
static_assert(std::size(kThemes) == kThemeCount);

// Maps an element name to the swatch used when only the element is known. This is separate from a
// character's own tcolor: a cryo character such as ganyu uses `kBlue`, but "cryo" maps to
// `kLightBlue` here.
struct ElementColor {
  std::string_view element;
  const MaterialSwatch* swatch;
};
// Names match the element strings of the character table, plus "physical", which no character row
// uses. "diy" has no entry, so it gets the grey fallback in `elementtocolor`.
constexpr ElementColor kElementColors[] = {
    {"cryo", &kLightBlue}, {"pyro", &kRed},   {"electro", &kPurple},    {"geo", &kYellow},
    {"anemo", &kGreen},    {"hydro", &kBlue}, {"dendro", &kLightGreen}, {"physical", &kGrey},
};

// id, name, base resistances: the value most types share, then the types that differ.
constexpr EnemyType kEnemies[] = {
    {1, "Hilichurl", resAll(10)},
    {2, "Ruin Guard", resAll(10).withPhysical(70)},
    {3, "Treasure Hoarder", resAll(10).withPhysical(-20)},
    {4, "Andrius, Dominator of Wolves", resAll(10).withAnemo(999).withCryo(999)},
    {5, "Pyro Slime", resAll(10).withPyro(999)},
    {6, "Hydro Slime", resAll(10).withHydro(999)},
    {7, "Dendro Slime", resAll(10).withDendro(999)},
    {8, "Electro Slime", resAll(10).withElectro(999)},
    {9, "Anemo Slime", resAll(10).withAnemo(999)},
    {10, "Cryo Slime", resAll(10).withCryo(999)},
    {11, "Geo Slime", resAll(10).withGeo(999)},
    {12, "Mitachurl", resAll(10).withPhysical(30)},
    {13, "Pyro Samachurl", resAll(10).withPyro(50)},
    {14, "Hydro Samachurl", resAll(10).withHydro(50)},
    {15, "Dendro Samachurl", resAll(10).withDendro(50)},
    {16, "Anemo Samachurl", resAll(10).withAnemo(50)},
    {17, "Geo Samachurl", resAll(10).withGeo(50)},
    {18, "Stonehide Lawachurl", resAll(10).withPhysical(50).withGeo(70)},
    {19, "Ruin Hunter", resAll(10).withPhysical(50)},
    {20, "Pyro Whopperflower", resAll(35).withPyro(75)},
    {21, "Cryo Whopperflower", resAll(35).withCryo(75)},
    {22, "Pyro Whopperflower(Stunned)", resAll(10).withPyro(50)},
    {23, "Cryo Whopperflower(Stunned)", resAll(10).withCryo(50)},
    {24, "Fatui Skirmisher", resAll(10).withPhysical(-20)},
    {25, "Fatui Skirmisher(Shielded)", resAll(110).withPhysical(80)},
    {26, "Fatui Pyro Agent", resAll(10).withPhysical(-20).withPyro(50)},
    {27, "Fatui Electro Cicin Mage", resAll(10).withPhysical(-20).withElectro(50)},
    {28, "Geovishap Hatchling", resAll(10).withPhysical(30).withGeo(50)},
    {29, "Abyss Mage", resAll(10)},
    {30, "Electro Hypostasis", resAll(10).withElectro(999)},
    {31, "Anemo Hypostasis", resAll(10).withAnemo(999)},
    {32, "Geo Hypostasis", resAll(10).withGeo(999)},
    {33, "Pyro Regisvine", resAll(110).withPhysical(130).withPyro(170)},
    {34, "Cryo Regisvine", resAll(110).withPhysical(130).withCryo(170)},
    {35, "Pyro Regisvine(Stunned)", resAll(10).withPhysical(30).withPyro(70)},
    {36, "Cryo Regisvine(Stunned)", resAll(10).withPhysical(30).withCryo(70)},
    {37, "Dvalin", resAll(10)},
    {38, "Electro Whopperflower", resAll(35).withElectro(75)},
    {39, "Electro Whopperflower(Stunned)", resAll(10).withElectro(50)},
    {40, "Fatui Cryo Cicin Mage", resAll(10).withPhysical(-20).withCryo(50)},
    {41, "Abyss Heralds", resAll(10)},
    {42, "Abyss Lectors", resAll(10)},
    {43, "Eye of the Storm", resAll(10).withAnemo(999)},
    {44, "Electro Cicin", resAll(10).withPhysical(-50).withElectro(50)},
    {45, "Hydro Cicin", resAll(10).withPhysical(-50).withHydro(50)},
    {46, "Cryo Cicin", resAll(10).withPhysical(-50).withCryo(50)},
    {47, "Primo Geovishap", resAll(10).withPhysical(30).withGeo(50)},
    {48, "The Great Snowboar King", resAll(10).withPhysical(50).withCryo(30)},
    {49, "Cryo Hypostasis", resAll(10).withCryo(999)},
    {50, "Hydro Hypostasis", resAll(10).withHydro(999)},
    {51, "Pyro Hypostasis", resAll(10).withPyro(999)},
    {52, "Rhodeia of Loch", resAll(10).withPhysical(15).withHydro(999)},
    {53, "Maguu Kenki", resAll(10)},
    {54, "Ruin Cruiser", resAll(10).withPhysical(30)},
    {55, "Ruin Destroyer", resAll(10).withPhysical(30)},
    {56, "Ruin Defender", resAll(10).withPhysical(50)},
    {57, "Ruin Scout", resAll(10).withPhysical(50)},
    {58, "Perpetual Mechanical Array", resAll(10).withPhysical(70)},
    {59, "Perpetual Mechanical Array(Stunned)", resAll(-40).withPhysical(20)},
    {60, "Nobushi", resAll(10).withPhysical(-20)},
    {61, "Kairagi", resAll(10).withPhysical(-20)},
    {62, "Fatui Mirror Maiden", resAll(10).withPhysical(-20).withHydro(50)},
    {63, "Anemo Specter", resAll(10).withAnemo(999)},
    {64, "Geo Specter", resAll(10).withGeo(999)},
    {65, "Hydro Specter", resAll(10).withHydro(999)},
    {66, "Hydro Mimic Boar", resAll(15).withPyro(-40).withHydro(999)},
    {67, "Hydro Mimic Crane", resAll(15).withHydro(999).withElectro(-40)},
    {68, "Hydro Mimic Crab", resAll(15).withHydro(999).withCryo(-40)},
    {69, "Hydro Mimic Ferret", resAll(15).withPyro(-40).withHydro(999)},
    {70, "Hydro Mimic Finch", resAll(15).withHydro(999).withGeo(-40)},
    {71, "Hydro Mimic Frog", resAll(15).withHydro(999).withGeo(-40)},
    {72, "Hydro Mimic Mallard", resAll(15).withHydro(999).withCryo(-40)},
    {73, "Hydro Mimic Raptor", resAll(15).withHydro(999).withElectro(-40)},
    {74, "Ruin Grader", resAll(10).withPhysical(70)},
    {75, "Large Pyro Slime", resAll(10).withPyro(999)},
    {76, "Large Hydro Slime", resAll(10).withHydro(999)},
    {77, "Large Dendro Slime", resAll(10).withDendro(999)},
    {78, "Large Electro Slime", resAll(10).withElectro(999)},
    {79, "Large Anemo Slime", resAll(10).withAnemo(999)},
    {80, "Large Cryo Slime", resAll(10).withCryo(999)},
    {81, "Large Geo Slime", resAll(10).withGeo(999)},
    {82, "Mutant Electro Slime", resAll(10).withElectro(999)},
    {83, "Primordial Bathysmal Vishap", resAll(10).withPhysical(30).withHydro(30)},
    {84, "Bolteater Bathysmal Vishap", resAll(10).withPhysical(30).withElectro(30)},
    {85, "Rimebiter Bathysmal Vishap", resAll(10).withPhysical(30).withCryo(30)},
    {86, "Thunder Manifestation", resAll(10).withElectro(999)},
    {87, "Golden Wolflord(Normal)", resAll(25)},
    {88, "Golden Wolflord(Elemental Devourer)", resAll(25).withGeo(-20)},
    {89, "Rockfond Rifthound Whelp(Normal)", resAll(20)},
    {90, "Rockfond Rifthound Whelp(Elemental Devourer)", resAll(20).withGeo(-10)},
    {91, "Rockfond Rifthound(Normal)", resAll(25)},
    {92, "Rockfond Rifthound(Elemental Devourer)", resAll(25).withGeo(-40)},
    {93, "Thundercraven Rifthound Whelp(Normal)", resAll(20)},
    {94, "Thundercraven Rifthound Whelp(Elemental Devourer)", resAll(20).withElectro(-10)},
    {95, "Thundercraven Rifthound(Normal)", resAll(25)},
    {96, "Thundercraven Rifthound(Elemental Devourer)", resAll(25).withElectro(-40)},
    {97, "Childe Phase1(Normal)", resAll(0).withHydro(50)},
    {98, "Childe Phase1(Stunned)", resAll(-30).withHydro(20)},
    {99, "Childe Phase2(Normal)", resAll(0).withElectro(50)},
    {100, "Childe Phase2(Stunned)", resAll(-50).withElectro(0)},
    {101, "Childe Phase3", resAll(0).withHydro(70).withElectro(70)},
    {102, "La Signora Phase1", resAll(10).withCryo(50)},
    {103, "La Signora Phase2", resAll(10).withPyro(70)},
    {104, "Magatsu Mitake Narukami no Mikoto(Normal)", resAll(10)},
    {105, "Magatsu Mitake Narukami no Mikoto(Baleful Shadowlord)", resAll(210)},
    {106, "Magatsu Mitake Narukami no Mikoto(Stunned)", resAll(-50)},
    {107, "Azhdaha", resAll(10).withPhysical(40).withGeo(70)},
    {108, "Primordial Bathysmal Vishap Hatchling", resAll(10).withPhysical(30).withHydro(20)},
    {109, "Bolteater Bathysmal Vishap Hatchling", resAll(10).withPhysical(30).withElectro(20)},
    {110, "Rimebiter Bathysmal Vishap Hatchling", resAll(10).withPhysical(30).withCryo(20)},
    {111, "Shadowy Husk: Line Breaker", resAll(10).withPhysical(30).withHydro(30)},
    {112, "Shadowy Husk: Defender", resAll(10).withPhysical(30).withCryo(30)},
    {113, "Shadowy Husk: Standard Bearer", resAll(10).withPhysical(30).withPyro(30)},
    {114, "Black Serpent Knight: Windcutter", resAll(10).withPhysical(30).withAnemo(50)},
    {115, "Electro Specter", resAll(10).withElectro(999)},
    {116, "Dendro Specter", resAll(10).withDendro(999)},
    {117, "Pyro Specter", resAll(10).withPyro(999)},
    {118, "Cryo Specter", resAll(10).withCryo(999)},
    {119, "Grounded Hydroshroom", resAll(10).withHydro(30).withDendro(30)},
    {120, "Grounded Geoshroom", resAll(10).withDendro(30).withGeo(30)},
    {121, "Jadeplume Terrorshroom", resAll(25).withDendro(80)},
    {122, "Jadeplume Terrorshroom(Stunned)", resAll(0).withDendro(55)},
    {123, "Floating Dendro Fungus", resAll(10).withDendro(25)},
    {124, "Floating Hydro Fungus", resAll(10).withHydro(20).withDendro(20)},
    {125, "Winged Dendroshroom", resAll(10).withDendro(40)},
    {126, "Winged Cryoshroom", resAll(10).withDendro(30).withCryo(30)},
    {127, "Whirling Electro Fungus", resAll(10).withDendro(20).withElectro(20)},
    {128, "Whirling Pyro Fungus", resAll(10).withPyro(20).withDendro(20)},
    {129, "Whirling Cyro Fungus", resAll(10).withDendro(20).withCryo(20)},
    {130, "Stretchy Anemo Fungus", resAll(10).withDendro(20).withAnemo(20)},
    {131, "Stretchy Electro Fungus", resAll(10).withDendro(20).withElectro(20)},
    {132, "Stretchy Pyro Fungus", resAll(10).withPyro(20).withDendro(20)},
    {133, "Stretchy Geo Fungus", resAll(10).withDendro(20).withGeo(20)},
    {134, "Aeonblight Drake", resAll(10).withPhysical(70)},
    {135, "Aeonblight Drake(Beginning of Fight)", resAll(110).withPhysical(170)},
    {136, "Algorithm of Semi-Intransient Matrix of Overseer Network", resAll(10)},
    {137, "Algorithm of Semi-Intransient Matrix of Overseer Network(Invisible)", resAll(210)},
    {138, "Algorithm of Semi-Intransient Matrix of Overseer Network(Beginning of Fight)", resAll(110)},
    {139, "Consecrated Red Vulture(Base)", resAll(10)},
    {140, "Consecrated Red Vulture(Phagocytic Form)", resAll(40).withPyro(70)},
    {141, "Consecrated Scorpion(Base)", resAll(10)},
    {142, "Consecrated Scorpion(Phagocytic Form)", resAll(40).withElectro(70)},
    {143, "Consecrated Flying Serpent(Base)", resAll(10)},
    {144, "Consecrated Flying Serpent(Phagocytic Form)", resAll(40).withAnemo(70)},
    {145, "Dendro Hypostasis", resAll(10).withDendro(999)},
    {146, "Everlasting Lord of Arcane Wisdom(Phase 1)", resAll(10).withElectro(50)},
    {147, "Everlasting Lord of Arcane Wisdom(Phase 2 Base)", resAll(30).withElectro(90)},
    {148, "Everlasting Lord of Arcane Wisdom(Phase 2 Shielded)", resAll(230).withElectro(290)},
    {149, "Everlasting Lord of Arcane Wisdom(Phase 2 Paralyzed)", resAll(-140).withElectro(-80)},
    {150, "Setekh Wenut", resAll(25).withAnemo(60)},
};
// Only the count is checked. `findEnemyType` also relies on each id equalling its position plus
// one, so a row must be added at the end with the next id, or later lookups shift.
static_assert(std::size(kEnemies) == kEnemyTypeCount);

// Maps the game's weapon icon name to the program's weapon key. Icon names are compared in full,
// so a name with a different prefix or case does not match.
constexpr EquipIconRow kEquipIcons[] = {
    {"UI_EquipIcon_Sword_Narukami", "mistsplitterreforged"},
    {"UI_EquipIcon_Sword_Dvalin", "skywardblade"},
    {"UI_EquipIcon_Sword_Bakufu", "amenomakageuchi"},
    {"UI_EquipIcon_Sword_Blackrock", "blackclifflongsword"},
    {"UI_EquipIcon_Sword_Bloodstained", "theblacksword"},
    {"UI_EquipIcon_Sword_Morax", "jadecutter"},
    {"UI_EquipIcon_Sword_Amenoma", "haran"},
    {"UI_EquipIcon_Sword_Fossil", "sacrificial"},
    {"UI_EquipIcon_Sword_Deshret", "khaj"},
    {"UI_EquipIcon_Sword_Dawn", "harbinger"},
    {"UI_EquipIcon_Sword_Widsith", "freedomsworn"},
    {"UI_EquipIcon_Sword_Exotic", "ironsting"},
    {"UI_EquipIcon_Sword_Rockkiller", "lionroar"},
    {"UI_EquipIcon_Sword_Ayus", "foliar"},
    {"UI_EquipIcon_Sword_Zephyrus", "favoniussword"},
    {"UI_EquipIcon_Claymore_Widsith", "brokenpines"},
    {"UI_EquipIcon_Claymore_Itadorimaru", "redhorn"},
    {"UI_EquipIcon_Claymore_Wolfmound", "wolf"},
    {"UI_EquipIcon_Claymore_MillenniaTuna", "sealord"},
    {"UI_EquipIcon_Claymore_Exotic", "whiteblind"},
    {"UI_EquipIcon_Claymore_Kione", "serpent"},
    {"UI_EquipIcon_Claymore_Dragonfell", "snowtomb"},
    {"UI_EquipIcon_Claymore_Kunwu", "unforged"},
    {"UI_EquipIcon_Claymore_Dvalin", "skywardpride"},
    {"UI_EquipIcon_Claymore_Deshret", "reedsea"},
    {"UI_EquipIcon_Pole_Narukami", "engulfinglightning"},
    {"UI_EquipIcon_Pole_Dvalin", "skywardspine"},
    {"UI_EquipIcon_Pole_Mori", "catch"},
    {"UI_EquipIcon_Pole_Homa", "homa"},
    {"UI_EquipIcon_Pole_Gladiator", "deathmatch"},
    {"UI_EquipIcon_Pole_Morax", "primordialjadewingedspear"},
    {"UI_EquipIcon_Pole_Stardust", "dragonsbane"},
    {"UI_EquipIcon_Pole_Noire", "blacktassel"},
    {"UI_EquipIcon_Pole_Zephyrus", "favoniuslance"},
    {"UI_EquipIcon_Pole_Kunwu", "vortex"},
    {"UI_EquipIcon_Pole_Ruby", "whitetassel"},
    {"UI_EquipIcon_Pole_Everfrost", "dragonspine"},
    {"UI_EquipIcon_Pole_Exotic", "crescentpike"},
    {"UI_EquipIcon_Pole_Deshret", "scarletsand"},
    {"UI_EquipIcon_Bow_Amos", "amos"},
    {"UI_EquipIcon_Bow_Dvalin", "skywardharp"},
    {"UI_EquipIcon_Bow_Outlaw", "alleyhunter"},
    {"UI_EquipIcon_Bow_Blackrock", "blackcliffwarbow"},
    {"UI_EquipIcon_Bow_Exotic", "compoundbow"},
    {"UI_EquipIcon_Bow_Widsith", "elegyfortheend"},
    {"UI_EquipIcon_Bow_Zephyrus", "favoniuswarbow"},
    {"UI_EquipIcon_Bow_Proto", "prototypecrescent"},
    {"UI_EquipIcon_Bow_Recluse", "rust"},
    {"UI_EquipIcon_Bow_Fossil", "sacrificialbow"},
    {"UI_EquipIcon_Bow_Troupe", "thestringless"},
    {"UI_EquipIcon_Bow_Viridescent", "theviridescenthunt"},
    {"UI_EquipIcon_Bow_Fleurfair", "windblumeode"},
    {"UI_EquipIcon_Bow_Sling", "slingshot"},
    {"UI_EquipIcon_Bow_Arjuna", "sharpshooteroath"},
    {"UI_EquipIcon_Bow_Curve", "recurvebow"},
    {"UI_EquipIcon_Bow_Msg", "messenger"},
    {"UI_EquipIcon_Bow_Narukami", "thunderingpulse"},
    {"UI_EquipIcon_Bow_Worldbane", "polarstar"},
    {"UI_EquipIcon_Bow_Bakufu", "hamayumi"},
    {"UI_EquipIcon_Bow_Kirin", "aqua"},
    {"UI_EquipIcon_Bow_Ayus", "hunter"},
    {"UI_EquipIcon_Catalyst_Narukami", "kagura"},
    {"UI_EquipIcon_Catalyst_Kunwu", "memoryofdust"},
    {"UI_EquipIcon_Catalyst_Fourwinds", "lostprayer"},
    {"UI_EquipIcon_Catalyst_Dvalin", "skywardatlas"},
    {"UI_EquipIcon_Catalyst_Troupe", "widsith"},
    {"UI_EquipIcon_Catalyst_Pulpfic", "ttds"},
    {"UI_EquipIcon_Catalyst_Kaleido", "moonglow"},
    {"UI_EquipIcon_Catalyst_Proto", "amber"},
    {"UI_EquipIcon_Catalyst_Ayus", "atfd"},
    {"UI_EquipIcon_Catalyst_Intro", "magicguide"},
    {"UI_EquipIcon_Catalyst_Fossil", "sacrificialfragments"},
    {"UI_EquipIcon_Catalyst_Pleroma", "wanderingevenstar"},
    {"UI_EquipIcon_Catalyst_Alaya", "tulaytullah"},
    {"UI_EquipIcon_Catalyst_Morax", "jadefall"},
};
// The count is fixed, so adding or removing an icon row requires changing this number too.
static_assert(std::size(kEquipIcons) == 75);

// Set ids are kept as strings and compared as strings, so "15003" matches but a number formatted
// differently, such as with leading zeros, does not.
constexpr ArtifactSetIdRow kArtifactSetIds[] = {
    {"14001", "blizzard"},       {"15003", "troupe"},
    {"15007", "royal"},          {"15001", "gladiator"},
    {"14004", "maiden"},         {"15005", "thunderbird"},
    {"14002", "thundersoother"}, {"15019", "reminiscenceofshime"},
    {"15006", "witch"},          {"15020", "tsuba"},
    {"15018", "pale"},           {"15021", "husk"},
    {"15008", "blood"},          {"15002", "viridescent"},
    {"15014", "archaic"},        {"15017", "tenacity"},
    {"15015", "bolide"},         {"15024", "echo"},
    {"15023", "vermillion"},     {"15016", "heartofdepth"},
    {"15022", "oceanhued"},      {"15026", "glideddream"},
    {"15025", "deepwood"},       {"15027", "desert"},
    {"15028", "flower"},         {"15029", "nymph"},
    {"15030", "glow"},
};
// A fixed count that must be updated along with the set rows.
static_assert(std::size(kArtifactSetIds) == 27);

// Numeric avatar ids to character keys. The rows cover every character in `kCharacters` except
// "diy", which has no avatar id, so `charactertoavatarid("diy")` returns nullopt.
constexpr AvatarIdRow kAvatarIds[] = {
    {10000058, "yae"},      {10000049, "yoimiya"},   {10000051, "eula"},     {10000052, "raiden"},
    {10000030, "zhongli"},  {10000046, "hutao"},     {10000037, "ganyu"},    {10000033, "tartaglia"},
    {10000002, "ayaka"},    {10000057, "itto"},      {10000026, "xiao"},     {10000066, "ayato"},
    {10000025, "xingqiu"},  {10000023, "xiangling"}, {10000060, "yelan"},    {10000054, "kokomi"},
    {10000069, "tighnari"}, {10000070, "nilou"},     {10000071, "cyno"},     {10000073, "nahida"},
    {10000042, "keqing"},   {10000031, "fischl"},    {10000075, "wanderer"}, {10000078, "alhaitham"},
    {10000079, "dehya"},    {10000082, "baizhu"},    {10000003, "jean"},     {10000034, "noelle"},
};
// A fixed count of 28, one less than the character table because "diy" is left out.
static_assert(std::size(kAvatarIds) == 28);

}  // namespace

// The span points at the static table, so it stays valid for the program's lifetime. It is in
// table order, which follows `kCharacterKeys`, not theme id order.
std::span<const CharacterInfo> characterinfo() {
  return kCharacters;
}

// Returns a pointer into the static table, or nullptr when no key matches exactly. For example, an
// empty key or "Ganyu" with a capital letter finds nothing.
const CharacterInfo* findCharacter(std::string_view key) {
  for (const auto& c : kCharacters) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

// The theme id is used directly as an index into `kThemes`. For example, 17 gives "diy". An id
// that `hasThemeId` rejects gives an empty view rather than indexing out of range.
std::string_view themeidtocharacter(int themeId) {
  return hasThemeId(themeId) ? kThemes[themeId] : std::string_view{};
}

// Reads the theme id stored in the character row. For example, "eula" gives 5 even though eula is
// the fifth row. An unknown key gives -1.
int themeIdForCharacter(std::string_view key) {
  const CharacterInfo* c = findCharacter(key);
  return c != nullptr ? c->color : -1;
}

// Returns nullptr for an element not in `kElementColors`, which lets a caller tell a missing
// element apart from one that maps to grey.
const MaterialSwatch* findElementColor(std::string_view element) {
  for (const auto& e : kElementColors) {
    if (e.element == element) return e.swatch;
  }
  return nullptr;
}

// An unknown element falls back to `kGrey`, which is also the swatch for "physical", so the result
// alone cannot show whether the element was found.
const MaterialSwatch& elementtocolor(std::string_view element) {
  const MaterialSwatch* s = findElementColor(element);
  return s != nullptr ? *s : kGrey;
}

// Accepts the same lowercase names as the element table, including "physical". Any other string,
// such as "diy" or "Pyro", gives nullopt rather than a resistance of 0.
std::optional<int> EnemyRes::byKey(std::string_view type) const {
  if (type == "physical") return physical;
  if (type == "pyro") return pyro;
  if (type == "hydro") return hydro;
  if (type == "dendro") return dendro;
  if (type == "electro") return electro;
  if (type == "anemo") return anemo;
  if (type == "cryo") return cryo;
  if (type == "geo") return geo;
  return std::nullopt;
}

// A span over the static enemy table in id order, valid for the program's lifetime.
std::span<const EnemyType> enemytypeinfo() {
  return kEnemies;
}

// Finds the row by position, with no scan. For example, id 1 gives `kEnemies[0]`, "Hilichurl". 0,
// a negative id or any id above `kEnemyTypeCount` gives nullptr.
const EnemyType* findEnemyType(int id) {
  // Ids are consecutive from 1 in table order.
  if (id < 1 || id > kEnemyTypeCount) return nullptr;
  return &kEnemies[id - 1];
}

// A span over the icon table in its listed order.
std::span<const EquipIconRow> equipIconRows() {
  return kEquipIcons;
}

// Linear scan; the first row with an equal icon name wins, and a miss gives nullopt.
std::optional<std::string_view> equipicontoweapon(std::string_view iconName) {
  for (const auto& r : kEquipIcons) {
    if (r.icon == iconName) return r.weapon;
  }
  return std::nullopt;
}

// A span over the artifact set table in its listed order.
std::span<const ArtifactSetIdRow> artifactSetIdRows() {
  return kArtifactSetIds;
}

// Compares the string id exactly and gives nullopt when no row matches.
std::optional<std::string_view> setidtoartifactset(std::string_view setId) {
  for (const auto& r : kArtifactSetIds) {
    if (r.id == setId) return r.set;
  }
  return std::nullopt;
}

// A span over the avatar id table in its listed order.
std::span<const AvatarIdRow> avatarIdRows() {
  return kAvatarIds;
}

// Compares the numeric id against each row and gives nullopt for an id that is not listed.
std::optional<std::string_view> avataridtocharacter(long long avatarId) {
  for (const auto& r : kAvatarIds) {
    if (r.id == avatarId) return r.character;
  }
  return std::nullopt;
}

// The reverse of `avataridtocharacter`: it finds the row by character key and formats its id in
// decimal with `std::to_string`. For example, "jean" gives "10000003". A key without a row gives
// nullopt.
std::optional<std::string> charactertoavatarid(std::string_view key) {
  for (const auto& r : kAvatarIds) {
    if (r.character == key) return std::to_string(r.id);
  }
  return std::nullopt;
}

}  // namespace vc
