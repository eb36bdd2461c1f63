#pragma once
// Keys whose stand-in pictures every painter is checked against: what the main page calls each one
// in each language, and the initials made from that name. The last of each kind is a key no table
// holds, which shows "?" and nothing of itself.
#include <string_view>

namespace vc {

enum class StandInKind { Character, Weapon, Set };

struct StandInCase {
  std::string_view locale;
  StandInKind kind;
  std::string_view key;
  std::string_view name;
  std::string_view initials;
};

inline constexpr StandInCase kStandInCases[] = {
    {"en", StandInKind::Character, "hutao", "Hu Tao", "HT"},
    {"en", StandInKind::Character, "diy", "Custom Character", "CC"},
    {"en", StandInKind::Weapon, "amos", "Amos' Bow", "AB"},
    {"en", StandInKind::Weapon, "bow", "Custom", "Cu"},
    {"en", StandInKind::Weapon, "no_such_weapon_?", "?", "?"},
    {"en", StandInKind::Set, "royal", "Noblesse Oblige", "NO"},
    {"en", StandInKind::Set, "tsuba", "Emblem of Severed Fate", "ES"},
    {"en", StandInKind::Set, "witch ", "?", "?"},
    {"zh-CN", StandInKind::Character, "diy", "自定义角色", "自定"},
    {"zh-CN", StandInKind::Character, "xiao", "魈", "魈"},
    {"zh-CN", StandInKind::Character, "kokomi", "珊瑚宫心海", "珊瑚"},
    {"zh-CN", StandInKind::Weapon, "amos", "阿摩司长弓", "阿摩"},
    {"zh-CN", StandInKind::Weapon, "wolf", "狼之墓碑", "狼"},
    {"zh-CN", StandInKind::Weapon, "Amos' Bow", "?", "?"},
    {"zh-CN", StandInKind::Set, "royal", "贵族的义务", "贵族"},
    {"zh-CN", StandInKind::Set, "", "?", "?"},
    {"ja", StandInKind::Character, "diy", "カスタムキャラクター", "カス"},
    {"ja", StandInKind::Character, "hutao", "胡桃", "胡桃"},
    {"ja", StandInKind::Character, "nilou", "ニィロウ", "ニィ"},
    {"ja", StandInKind::Weapon, "amos", "アモスの長弓", "アモ"},
    {"ja", StandInKind::Weapon, "homa", "ホーマの杖", "ホー"},
    {"ja", StandInKind::Set, "tsuba", "断たれた縁の紋章", "断"},
    {"ja", StandInKind::Set, "blizzard", "吹雪に迷う者", "吹雪"},
    {"ja", StandInKind::Set, "\x1b[2Jblizzard", "?", "?"},
};

}  // namespace vc
