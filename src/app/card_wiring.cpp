/*
 * Points the page's damage-card action at an opener, which receives the live state.
 */
#include "app/card_wiring.h"

#include "mainpage/page_context.h"

namespace vc {

CardWiring::CardWiring(Ui& ui, CalcState& state, PageActions& actions, Services& services)
    : opener_(services, ui) {
  actions.showDamageCard = [this, &state] { opener_.open(state); };
}

}  // namespace vc
