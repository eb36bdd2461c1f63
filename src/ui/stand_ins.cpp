#include "ui/stand_ins.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/artifact_sets.h"
#include "engine/tables_game.h"
#include "engine/weapon_lists.h"
#include "platform/localization.h"

namespace vc {

namespace {

constexpr std::string_view kUnknown = "?";

// One character of a name: its code point and where its bytes lie.
struct Glyph {
  char32_t cp;
  std::size_t at, size;
};

// Decodes UTF-8; a byte that starts no valid sequence stands for itself as U+FFFD.
std::vector<Glyph> decode(std::string_view s) {
  std::vector<Glyph> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t cp = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    bool ok = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back({0xFFFD, i, 1});
      ++i;
      continue;
    }
    out.push_back({cp, i, n});
    i += n;
  }
  return out;
}

enum class Script { None, Latin, Han, Hiragana, Katakana, Hangul, OtherWide };

Script scriptOf(char32_t c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Script::Latin;
  if (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) return Script::Latin;
  if ((c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
      (c >= 0x20000 && c <= 0x2FFFF) || c == 0x3005)
    return Script::Han;
  if (c >= 0x3041 && c <= 0x309F) return Script::Hiragana;
  if ((c >= 0x30A1 && c <= 0x30FF && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF) ||
      (c >= 0xFF66 && c <= 0xFF9F))
    return Script::Katakana;
  if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3131 && c <= 0x318F))
    return Script::Hangul;
  // Full-width letters and digits; the other wide blocks are punctuation and symbols.
  if ((c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A))
    return Script::OtherWide;
  return Script::None;
}

bool isWide(Script s) {
  return s != Script::None && s != Script::Latin;
}

bool isCapital(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return true;
  // Latin Extended-A pairs each capital with its small letter, the capital first.
  if (c >= 0x100 && c <= 0x17F) {
    const bool oddFirst = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return (c % 2 == 1) == oddFirst && c != 0x138 && c != 0x149 && c != 0x17F;
  }
  return false;
}

StandInText unknown() {
  return {false, kUnknown, kUnknown};
}

// The initials of every name asked for so far, kept by the name. Initials depend on the name alone,
// so a language change needs no clearing; and names come only from the tables (an unknown key never
// gets here), so what is kept is bounded by the tables' names in the languages shown. Entries are
// never removed and a node never moves, so the views handed out stay valid. Screens and the card
// painter all run on the UI thread.
std::string_view keptInitials(std::string_view name) {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static std::unordered_map<std::string, std::string, Hash, std::equal_to<>> kept;
  auto it = kept.find(name);
  if (it == kept.end()) it = kept.emplace(std::string(name), initialsOf(name)).first;
  return it->second;
}

StandInText named(std::string_view name) {
  return {true, name, keptInitials(name)};
}

}  // namespace

std::string initialsOf(std::string_view name) {
  const std::vector<Glyph> glyphs = decode(name);
  auto bytes = [&](const Glyph& g) { return std::string(name.substr(g.at, g.size)); };
  // Words: runs of letters and digits; anything else (blanks, apostrophes, brackets) parts them.
  std::vector<std::pair<std::size_t, std::size_t>> words;  // [first, last) glyph
  for (std::size_t i = 0; i < glyphs.size();) {
    if (scriptOf(glyphs[i].cp) == Script::None) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < glyphs.size() && scriptOf(glyphs[j].cp) != Script::None) ++j;
    words.emplace_back(i, j);
    i = j;
  }
  if (words.empty()) return {};
  const auto [first, end] = words.front();
  const Script lead = scriptOf(glyphs[first].cp);
  if (isWide(lead)) {
    // Its first character, and the next while it is of the same script (kanji of a kanji word,
    // katakana of a katakana word); an okurigana or particle ends it.
    std::string out = bytes(glyphs[first]);
    const bool particle = first + 1 < end && (glyphs[first + 1].cp == U'之' || glyphs[first + 1].cp == U'的');
    if (first + 1 < end && scriptOf(glyphs[first + 1].cp) == lead && !particle)
      out += bytes(glyphs[first + 1]);
    return out;
  }
  // Latin: the capitalised words that begin in Latin letters count ("of", "s" and a trailing
  // "（法器）" do not), and a leading "The" while others follow.
  std::vector<std::size_t> capitals;
  for (const auto& [b, e] : words)
    if (scriptOf(glyphs[b].cp) == Script::Latin && isCapital(glyphs[b].cp)) capitals.push_back(b);
  if (capitals.size() >= 2 && capitals[0] == first && name.substr(glyphs[first].at, 4) == "The ")
    capitals.erase(capitals.begin());
  auto upper = [&](const Glyph& g) {
    return g.cp >= 'a' && g.cp <= 'z' ? std::string(1, static_cast<char>(g.cp - 'a' + 'A')) : bytes(g);
  };
  if (capitals.size() >= 2) return upper(glyphs[capitals[0]]) + upper(glyphs[capitals[1]]);
  const std::size_t w = capitals.empty() ? first : capitals.front();
  std::string out = upper(glyphs[w]);
  if (w + 1 < glyphs.size() && scriptOf(glyphs[w + 1].cp) == Script::Latin) out += bytes(glyphs[w + 1]);
  return out;
}

StandInText characterStandIn(std::string_view character) {
  if (!findCharacter(character)) return unknown();
  return named(tr(character));
}

StandInText weaponStandIn(std::string_view weapon) {
  const std::string_view label = weaponLabel(weapon);
  if (label.empty()) return unknown();
  return named(tr(label));
}

StandInText setStandIn(std::string_view set) {
  const std::string_view label = artifactSetLabel(set);
  if (label.empty()) return unknown();
  return named(tr(label));
}

}  // namespace vc
