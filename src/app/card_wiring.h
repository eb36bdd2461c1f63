#pragma once
// Connects the damage card to the page: the speed dial's "Character Damage Card" asks for the
// artifact rating and then opens the card over the page.
#include "card/card_dialog.h"

namespace vc {

struct CalcState;
struct PageActions;
struct Services;
class Ui;

class CardWiring {
 public:
  // Sets the page's hook; lives as long as the page.
  CardWiring(Ui& ui, CalcState& state, PageActions& actions, Services& services);

 private:
  DamageCardOpener opener_;
};

}  // namespace vc
