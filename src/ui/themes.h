#pragma once
// The 29 colour themes, one per character (the theme id is the persisted character selection),
// and the switcher that holds the current id and stores it under "selectedThemeId".
#include <cstdint>
#include <optional>

#include "engine/tables_colors.h"

namespace vc {

class Preferences;

// Colours as 0xAARRGGBB.
struct ColorScheme {
  bool light = true;
  std::uint32_t primary = 0;
  std::uint32_t onPrimary = 0;
  std::uint32_t secondary = 0;
  std::uint32_t onSecondary = 0;
  std::uint32_t error = 0;
  std::uint32_t onError = 0;
  std::uint32_t background = 0;
  std::uint32_t onBackground = 0;
  std::uint32_t surface = 0;
  std::uint32_t onSurface = 0;
  bool operator==(const ColorScheme&) const = default;
};

struct Theme {
  ColorScheme scheme;
  const MaterialSwatch* swatch = nullptr;  // null for the fallback theme
  bool transparentDialogTint = true;
  bool operator==(const Theme&) const = default;
};

inline constexpr const char* kThemePrefKey = "selectedThemeId";

// The one rule every character theme is built by, from the character's swatch.
Theme makeCharacterTheme(const MaterialSwatch& c);
// The plain light theme with the toolkit's default colours, for an id outside 0..28.
const Theme& fallbackTheme();
// The theme of an id: the swatch of the character that themeidtocharacter gives, else fallback.
Theme themeForId(int themeId);

class ThemeSwitcher {
 public:
  explicit ThemeSwitcher(Preferences& prefs) : prefs_(prefs) {}

  // Reads the stored id; called before the first frame so that frame already shows the stored
  // character. A missing or damaged value keeps the default id 0.
  void load();
  int themeId() const { return themeId_; }
  const Theme& theme() const { return theme_; }
  // Switches the theme and stores the id.
  void setThemeId(int id);

 private:
  Preferences& prefs_;
  int themeId_ = 0;
  Theme theme_ = themeForId(0);
};

// Parses a stored theme id: decimal digits only, within 0..28.
std::optional<int> parseThemeId(const std::string& text);

}  // namespace vc
