#pragma once
// What the drawn stand-ins for the missing pictures (character art, weapons, artifact sets) say.
// Every screen and the card painter take their text from here, so a picture names its key the way
// the main page does, in the chosen language: the translated name and initials made from it. A key
// no table holds (a record or a shared build may carry any text) shows a neutral "?" and nothing of
// itself.
#include <string>
#include <string_view>

namespace vc {

struct StandInText {
  bool known = false;
  std::string_view name;  // the translated name; "?" for an unknown key. Lives as long as the tables.
  std::string_view
      initials;  // "HT", "Ga", "冰风", "アモ"; "?" for an unknown key. Lives as long as the program.
};

// "ganyu" gives "Ganyu", "Ga"; "diy" gives the custom character's translated name. A name's initials
// are made the first time it is asked for and kept: a redraw only looks them up.
StandInText characterStandIn(std::string_view character);
// A catalogue weapon, or a weapon type's key for the bare weapon of that type ("Custom").
StandInText weaponStandIn(std::string_view weapon);
StandInText setStandIn(std::string_view set);

// Initials of a display name. Latin text: the first letters of its first two capitalised words
// ("Hu Tao" "HT", "Emblem of Severed Fate" "ES", "The Black Sword" "BS"), or the first two letters
// of a name of one word ("Ganyu" "Ga"). Chinese or Japanese text: its first character, with the next
// one when it is of the same script and no particle ("暴雪迷途者" "暴雪", "狼之墓碑" "狼",
// "断たれた縁の紋章" "断", "アモスの長弓" "アモ").
std::string initialsOf(std::string_view name);

}  // namespace vc
