#pragma once
// Build cards: one picture 300 wide per build (character art in its colour, constellation, weapon
// with refinement, the two artifact sets) with the buttons that hand the build back to the user.
#include <imgui.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pages/content_lists.h"
#include "pages/route.h"
#include "ui/widgets.h"

namespace vc {

enum class CardKind { Verified, Saved, Shared };

// What a card's button does.
enum class CardAction { None, OpenLink, CopyPanel, DeletePanel };

// One button row of a card: its label (a translation key, also its ID), its icon and its colour.
struct CardButton {
  CardAction action;
  const char* label;
  Icon icon;
  bool characterColor;  // the character's colour; else dark grey (black at 54 %)
};

// How each kind of card differs, read by the strip that shows it.
struct CardKindInfo {
  CardKind kind;
  const char* stripTitle;               // translation key of the strip's section title
  float stripHeight;                    // logical pixels
  bool titleAndInfo;                    // the verified card's title bar and info box
  std::span<const CardButton> buttons;  // below the gear group, top to bottom
};
const CardKindInfo& cardKind(CardKind kind);

inline constexpr float kBuildCardWidth = 300.0f;
// The card's figures: the constellation (bold), the card's number, the refinement (bold).
inline constexpr float kConsText = 50.0f;
inline constexpr float kNumberText = 10.0f;
inline constexpr float kRefinementText = 40.0f;
inline constexpr float kCardGap = 24.0f;  // room for the badges that reach over a card's corner

// Whether a record gets a card at all.
bool showsSharedCard(const DBuild& b, const PagesEnv& env);
bool showsSavedCard(const SBuild& b, std::string_view filter);

// What a card shows, made once from its record when the strip's list changes, so a frame only
// draws. It points at the record's build text: the list that holds the record must outlive it.
struct CardFace {
  std::string character;
  std::uint32_t color = 0;  // the character's colour
  std::string cons;         // "C2"
  std::string number;       // "#57": the id, or the stored position
  std::string refinement;   // "R1"
  std::optional<std::string> weapon;
  std::optional<std::string> setA;
  std::optional<std::string> setB;
  const std::string* buildinfo = nullptr;
  std::string id;  // verified and shared: the build's id
  // Verified only.
  std::optional<std::string> title;
  std::optional<std::string> info;
  bool official = false;
  int position = -1;  // saved only
};
CardFace faceOf(const DBuild& b);
CardFace faceOf(const SBuild& b, int position);

// Draws the card at the cursor (its box is kBuildCardWidth wide); the button pressed, if any. The caller
// acts on it once it has drawn the whole strip.
CardAction drawBuildCard(CardKind kind, const CardFace& face, const PagesEnv& env);
// A card out of view, which the strip does not draw: its buttons' places at the cursor (the card's
// top left), so the keyboard reaches them in turn and scrolls the card into view.
CardAction placeBuildCardButtons(CardKind kind, const CardFace& face);

}  // namespace vc
