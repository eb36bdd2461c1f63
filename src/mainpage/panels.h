#pragma once

namespace vc {

// The panels the page frame places in its five columns. Each is drawn with
//   void drawXxx(PageContext& ctx, CalcState& state, PageState& page);
// inside its column (or inside a panel box the function opens itself), reading the state and
// writing it only through the handlers of handlers.h with `ctx` as the rebuild requester.
// ctx.hooks opens the dialogs of other subsystems; ctx.theme gives the theme's colours.
struct CalcState;
struct PageState;
class PageContext;

// Column 1: name plate, level, talent and constellation sliders.
void drawCharacterInputs(PageContext& ctx, CalcState& state, PageState& page);
// Column 2: weapon box, then the equipment box: the set cards and the artifact cards (drawn by
// drawArtifactCards inside it).
void drawEquipment(PageContext& ctx, CalcState& state, PageState& page);
void drawArtifactCards(PageContext& ctx, CalcState& state, PageState& page);
// Column 3, in order: the stat panels, then the enemy panels, then the options panel.
void drawBasicPanel(PageContext& ctx, CalcState& state, PageState& page);
void drawCritPanel(PageContext& ctx, CalcState& state, PageState& page);
void drawDamageplusPanel(PageContext& ctx, CalcState& state, PageState& page);
void drawReactionPanel(PageContext& ctx, CalcState& state, PageState& page);
void drawEnemyPanels(PageContext& ctx, CalcState& state, PageState& page);
void drawOptionsPanel(PageContext& ctx, CalcState& state, PageState& page);
// Column 4: the damage panels of the selected character.
void drawDamageColumn(PageContext& ctx, CalcState& state, PageState& page);

}  // namespace vc
