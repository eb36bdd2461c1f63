/*
 * Builds colour themes from a character's material swatch, with a fixed light scheme as the
 * fallback, and keeps the chosen theme id in the preferences. themeForId maps an id to a character
 * through the game tables. ThemeSwitcher::load applies a stored id, and setThemeId applies an id
 * and writes it back.
 */
#include "ui/themes.h"

#include <charconv>
#include <string>

#include "engine/tables_game.h"
#include "platform/preferences.h"

namespace vc {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kYellowPrimary = 0xFFFFEB3B;
}  // namespace

// The theme keeps a pointer to the swatch, so the swatch must outlive the theme; applyTheme takes
// its hover and press shades from it.
Theme makeCharacterTheme(const MaterialSwatch& c) {
  Theme t;
  t.swatch = &c;
  t.scheme = ColorScheme{
      .light = true,
      .primary = c.primary(),
      .onPrimary = kWhite,
      .secondary = c.shade(100),
      .onSecondary = kBlack,
      .error = kYellowPrimary,
      .onError = c.shade(700),
      .background = kWhite,
      .onBackground = c.shade(50),
      .surface = kWhite,
      .onSurface = kBlack,
  };
  return t;
}

// Built once on first use, with no swatch, so applyTheme uses the scheme's primary and secondary
// in place of swatch shades.
const Theme& fallbackTheme() {
  // The toolkit's own light defaults (Material 3 baseline).
  static const Theme kFallback{ColorScheme{
                                   .light = true,
                                   .primary = 0xFF6750A4,
                                   .onPrimary = kWhite,
                                   .secondary = 0xFF625B71,
                                   .onSecondary = kWhite,
                                   .error = 0xFFB3261E,
                                   .onError = kWhite,
                                   .background = 0xFFFFFBFE,
                                   .onBackground = 0xFF1C1B1F,
                                   .surface = 0xFFFFFBFE,
                                   .onSurface = 0xFF1C1B1F,
                               },
                               nullptr, true};
  return kFallback;
}

// An unknown id, a missing character or a character without a colour all give a copy of the
// fallback.
Theme themeForId(int themeId) {
  if (!hasThemeId(themeId)) return fallbackTheme();
  const CharacterInfo* info = findCharacter(themeidtocharacter(themeId));
  if (!info || !info->tcolor) return fallbackTheme();
  return makeCharacterTheme(*info->tcolor);
}

// from_chars stops at the first non-digit, so the end check rejects text such as "12a", and an
// empty string fails too.
std::optional<int> parseThemeId(const std::string& text) {
  int id = -1;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, id);
  if (ec != std::errc() || p != end || text.empty() || !hasThemeId(id)) return std::nullopt;
  return id;
}

// With no stored value, or one that does not parse, themeId_ and theme_ keep the values they
// already had.
void ThemeSwitcher::load() {
  const auto stored = prefs_.getString(kThemePrefKey);
  if (!stored) return;
  // Ids written by the program are always 0..28; anything else keeps the default character.
  if (auto id = parseThemeId(*stored)) {
    themeId_ = *id;
    theme_ = themeForId(themeId_);
  }
}

// The id is stored as given; the theme comes from themeForId, so an id it does not know shows the
// fallback.
void ThemeSwitcher::setThemeId(int id) {
  themeId_ = id;
  theme_ = themeForId(id);
  prefs_.setString(kThemePrefKey, std::to_string(id));
}

}  // namespace vc
