#pragma once
// The Character Damage Card dialog and its opener. The opener asks for the artifact rating first
// and opens the dialog when the answer is in; the dialog shows the painted card (a texture at the
// window's scale) in a sideways-scrolling view, the note field and "Save Card".
#include <optional>
#include <string>

#include "card/card_graphics.h"
#include "card/rating.h"
#include "platform/texture.h"
#include "ui/dialog_stack.h"
#include "ui/snack_bars.h"

namespace vc {

struct Services;
class Ui;
struct CalcState;
struct PageState;

inline constexpr std::size_t kCardNoteMaxChars = 50;

// The note as kept: at most 50 characters (code points), cut at a character boundary.
std::string limitCardNote(std::string_view text);

class CardDialog final : public Dialog {
 public:
  explicit CardDialog(Services& services);
  ~CardDialog() override;

  void draw(Ui& ui, CalcState& state, PageState& page) override;
  float width() const override;

  // What the dialog shows now, and how often it painted the card.
  const Texture& texture() const { return texture_; }
  int paints() const { return paints_; }

 private:
  void paint(Ui& ui, const CalcState& state);

  Services& services_;
  Texture texture_;
  int paints_ = 0;
  std::string paintedNote_;
  float paintedRatio_ = 0;
};

// `_showSimpleDialogP`: the speed dial's "Character Damage Card".
class DamageCardOpener {
 public:
  // `graphicsLibrary`: where Cairo and Pango are opened from at the first press.
  DamageCardOpener(Services& services, Ui& ui, std::string graphicsLibrary = kCardGraphicsLibrary)
      : services_(services), ui_(ui), graphicsLibrary_(std::move(graphicsLibrary)) {}
  // Asks for the rating, then opens the dialog. A press while the rating is on its way does nothing;
  // where the card cannot be painted, an error bar says so and nothing opens.
  void open(CalcState& state);
  bool rating() const { return rating_.pending(); }

 private:
  Services& services_;
  Ui& ui_;
  std::string graphicsLibrary_;
  RatingRequest rating_;
  std::optional<SnackBarId> progress_;  // the bar shown while the rating is on its way
};

}  // namespace vc
