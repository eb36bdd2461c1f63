/*
 * Lays out and draws the three kinds of build card (verified, saved, shared) with Dear ImGui; each
 * kind's table entry picks its buttons and whether a title bar and info box appear. Records become
 * a CardFace through gearFace and faceOf. cardRows computes the row offsets that both
 * drawBuildCard and placeBuildCardButtons use, so their buttons land at the same heights.
 * drawBuildCard paints on the window draw list and then reserves the card's whole rectangle as one
 * item. showsSharedCard and showsSavedCard decide which records get a card.
 */
#include "pages/build_cards.h"

#include <imgui_internal.h>

#include <cmath>

#include "engine/tables_colors.h"
#include "engine/tables_game.h"
#include "pages/page_widgets.h"
#include "platform/localization.h"
#include "ui/font_weight.h"
#include "ui/overlays.h"
#include "ui/stand_ins.h"
#include "ui/theme_style.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr CardButton kOpenLink{CardAction::OpenLink, "Open Link", Icon::Link, true};
constexpr CardButton kCopyPanel{CardAction::CopyPanel, "Copy Panel", Icon::Copy, true};
constexpr CardButton kDeletePanel{CardAction::DeletePanel, "Delete Panel", Icon::Delete, false};
constexpr CardButton kVerifiedButtons[] = {kOpenLink, kCopyPanel};
constexpr CardButton kSavedButtons[] = {kCopyPanel, kDeletePanel};
constexpr CardButton kSharedButtons[] = {kOpenLink, kCopyPanel};

// cardKind indexes this table by the CardKind value, so the rows must stay in the enum's order.
constexpr CardKindInfo kCardKinds[] = {
    {CardKind::Verified, "See verified builds", 650, true, kVerifiedButtons},
    {CardKind::Saved, "See Your Saved builds", 515, false, kSavedButtons},
    {CardKind::Shared, "See how everyone builds their characters", 515, false, kSharedButtons},
};

constexpr std::uint32_t kDarkGrey = 0x8A000000;  // black at 54 %
constexpr std::uint32_t kAmber = 0xFFFFC107;
constexpr std::uint32_t kDeepOrange300 = 0xFFFF8A65;
constexpr std::uint32_t kTile = 0xCCFFFFFF;  // white at 80 %
constexpr float kTitleTextFloor = 11.0f;

std::uint32_t characterColor(std::string_view character) {
  const CharacterInfo* info = findCharacter(character);
  // An unknown character, or one without a colour, falls back to a fixed grey.
  return info && info->tcolor ? info->tcolor->primary() : 0xFF9E9E9E;
}

// A picture on a rounded white tile; a record without the key shows the neutral picture of an
// unknown key.
void gearTile(ImDrawList* dl, ImVec2 min, ImVec2 size, const std::optional<std::string>& key,
              const PagesEnv::DrawPicture& draw) {
  const ImVec2 max{min.x + size.x, min.y + size.y};
  dl->AddRectFilled(min, max, toImColor(kTile), px(8));
  // A missing key passes an empty view, and without a draw callback only the tile itself is drawn.
  if (draw) draw(dl, min, max, key ? std::string_view(*key) : std::string_view());
}

// A Material-like "verified" seal: a filled badge with a tick.
void verifiedBadge(ImDrawList* dl, ImVec2 centre, float size) {
  const float r = size * 0.42f;
  // A 12-gon under a slightly smaller circle of the same colour leaves the polygon's corners
  // showing as a scalloped rim.
  dl->AddNgonFilled(centre, r, toImColor(kAmber), 12);
  dl->AddCircleFilled(centre, r * 0.88f, toImColor(kAmber), 24);
  const float a = r * 0.45f;
  // The tick is two strokes: from the left down to a low point, then up to the right.
  dl->AddLine({centre.x - a, centre.y}, {centre.x - a * 0.2f, centre.y + a * 0.7f}, IM_COL32_WHITE, px(4));
  dl->AddLine({centre.x - a * 0.2f, centre.y + a * 0.7f}, {centre.x + a, centre.y - a * 0.6f}, IM_COL32_WHITE,
              px(4));
}

// The "settings" gear.
void gearBadge(ImDrawList* dl, ImVec2 centre, float size) {
  const float r = size * 0.36f;
  for (int i = 0; i < 8; ++i) {
    // Eight teeth at 45° steps run from 0.7r to 1.15r. A disc then covers their inner ends and a
    // white hub is punched in the middle.
    const float a = static_cast<float>(i) * 3.14159265f / 4;
    dl->AddLine({centre.x + std::cos(a) * r * 0.7f, centre.y + std::sin(a) * r * 0.7f},
                {centre.x + std::cos(a) * r * 1.15f, centre.y + std::sin(a) * r * 1.15f},
                toImColor(kDeepOrange300), r * 0.35f);
  }
  dl->AddCircleFilled(centre, r * 0.85f, toImColor(kDeepOrange300), 24);
  dl->AddCircleFilled(centre, r * 0.35f, IM_COL32_WHITE, 16);
}

// The verified card's title, bold body text centred in its bar. A title longer than the bar is
// drawn smaller, down to a floor, and past that cut with "…"; the whole title shows on hover.
void titleInBar(const std::string& title, ImVec2 min, ImVec2 max) {
  std::string shown;
  {
    const TextWeight bold(FontWeight::Bold);
    const float room = max.x - min.x - px(8);
    // The size is fitted in the bold weight, so the bold scope must stay open while measuring and
    // fitting.
    const float size = fittedTextSize(title, kBodyText, room, kTitleTextFloor);
    {
      const TextSize scope(size);
      shown = fitTextLines(title, room, 1);
    }
    const float w = textWidth(shown, size);
    drawText(
        {min.x + std::max(0.0f, (max.x - min.x - w) / 2), min.y + (max.y - min.y - textLineHeight(size)) / 2},
        shown, size, kWhite);
  }
  // The tooltip appears only when the title was shortened and this window is hovered, so a card
  // covered by another window shows none.
  if (shown != title && ImGui::IsMouseHoveringRect(min, max) && ImGui::IsWindowHovered()) {
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(px(360));
    sizedText(title, kBodyText);
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
  }
}

}  // namespace

const CardKindInfo& cardKind(CardKind kind) {
  return kCardKinds[static_cast<int>(kind)];
}

bool showsSharedCard(const DBuild& b, const PagesEnv& env) {
  if (!b.character || !hasCharacter(*b.character)) return false;
  // A shared card needs a known character, both set images and the weapon image; a missing lookup
  // callback hides the card too.
  if (!b.artifactAselect || !env.hasSetImage || !env.hasSetImage(*b.artifactAselect)) return false;
  if (!b.artifactBselect || !env.hasSetImage(*b.artifactBselect)) return false;
  return b.weapon && env.hasWeaponImage && env.hasWeaponImage(*b.weapon);
}

bool showsSavedCard(const SBuild& b, std::string_view filter) {
  if (!b.character || !hasCharacter(*b.character)) return false;
  // "ALL" matches every character; otherwise only the exact name passes.
  return filter == "ALL" || filter == *b.character;
}

namespace {
// The gear fields both records carry.
template <class R>
CardFace gearFace(const R& r, const std::string& number) {
  CardFace f;
  f.number = "#" + number;
  f.character = r.character.value_or("");
  f.color = characterColor(f.character);
  // A missing constellation or refinement leaves just the letter, e.g. "C".
  f.cons = "C" + (r.cons ? std::to_string(*r.cons) : std::string());
  f.refinement = "R" + (r.weaponref ? std::to_string(*r.weaponref) : std::string());
  f.weapon = r.weapon;
  f.setA = r.artifactAselect;
  f.setB = r.artifactBselect;
  // The face points into the record, so it must not outlive it.
  f.buildinfo = &r.buildinfo;
  return f;
}
}  // namespace

CardFace faceOf(const DBuild& b) {
  CardFace f = gearFace(b, b.id);
  f.id = b.id;
  f.title = b.cntitle;
  f.info = b.cninfo;
  f.official = b.isofficial.value_or(false);
  return f;
}

CardFace faceOf(const SBuild& b, int position) {
  // Saved builds have no id, so their list position becomes the shown number, e.g. 3 gives "#3".
  CardFace f = gearFace(b, std::to_string(position));
  f.position = position;
  return f;
}

namespace {
constexpr float kCardPad = 8.0f;
constexpr float kCardButtonHeight = 36.0f;
constexpr float kCardButtonGap = 4.0f;

// Where a card's rows lie below its top, in window pixels.
struct CardRows {
  float cons = 0;    // the constellation's line: the face's own line box
  float number = 0;  // the number's line
  float buttonsTop = 0;
  float height = 0;
};

CardRows cardRows(const CardKindInfo& k) {
  CardRows r;
  {
    const TextWeight bold(FontWeight::Bold);
    r.cons = textLineHeight(kConsText);
  }
  r.number = textLineHeight(kNumberText);
  const float buttons = static_cast<float>(k.buttons.size());
  // The gear group, its title and info box (verified), then the buttons.
  r.buttonsTop = px(kCardPad) + r.cons + r.number + px(140) + px(170) + px(10) +
                 (k.titleAndInfo ? px(120) + px(kCardButtonGap) : 0);
  // n buttons take n heights and n−1 gaps. For two buttons that is 72 + 4, plus the bottom pad of
  // 8.
  r.height =
      r.buttonsTop + buttons * px(kCardButtonHeight) + (buttons - 1) * px(kCardButtonGap) + px(kCardPad);
  return r;
}
}  // namespace

// Lays out the kind's buttons at the heights drawBuildCard uses without painting the card. If
// several report a press, the last one wins.
CardAction placeBuildCardButtons(CardKind kind, const CardFace& face) {
  const CardKindInfo& k = cardKind(kind);
  // The number scopes the IDs, so same-labelled buttons on different cards stay distinct.
  IdScope scope(WidgetId(face.number));
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float pad = px(kCardPad);
  CardAction pressed = CardAction::None;
  float y = origin.y + cardRows(k).buttonsTop;
  for (const CardButton& b : k.buttons) {
    ImGui::SetCursorScreenPos({origin.x + pad, y});
    if (buttonPlace(b.label, tr(b.label), {px(kBuildCardWidth) - 2 * pad, px(kCardButtonHeight)}))
      pressed = b.action;
    y += px(kCardButtonHeight + kCardButtonGap);
  }
  return pressed;
}

CardAction drawBuildCard(CardKind kind, const CardFace& face, const PagesEnv& env) {
  const CardKindInfo& k = cardKind(kind);
  IdScope scope(WidgetId(face.number));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const std::uint32_t tcolor = face.color;
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float w = px(kBuildCardWidth);
  const float pad = px(kCardPad);
  const float innerW = w - 2 * pad;
  const float buttonH = px(kCardButtonHeight);
  const float gap = px(kCardButtonGap);
  const CardRows rows = cardRows(k);
  const float consH = rows.cons;
  const float numH = rows.number;
  const float h = rows.height;
  const ImVec2 max{origin.x + w, origin.y + h};

  const float x = origin.x + pad;
  float y = origin.y + pad;
  // The character's art over a solid fill of its colour. What the art shows of the character goes in
  // the band between the number and the set that reaches up, left of the badges.
  dl->AddRectFilled(origin, max, toImColor(tcolor), px(12));
  if (env.drawSplash) {
    const float bandTop = y + consH + numH;
    // The verified card's band stops at 235, where its badges begin (centre 275, size 80), so the
    // art stays clear of them.
    const float bandRight = kind == CardKind::Verified ? origin.x + px(235) : max.x - pad;
    // The art is clipped to the card so it cannot spill past the rounded fill.
    dl->PushClipRect(origin, max, true);
    env.drawSplash(dl, origin, max, {x, bandTop}, {bandRight, bandTop + px(140 - 40)}, tcolor, face.character);
    dl->PopClipRect();
  }
  {
    const TextWeight bold(FontWeight::Bold);
    drawText({x, y}, face.cons, kConsText, kWhite);
  }
  y += consH;
  drawText({x, y}, face.number, kNumberText, kWhite);
  // 140 pixels are left for the art band before the gear group.
  y += numH + px(140);

  // The gear group; its parts reach beyond it.
  gearTile(dl, {x, y}, px(ImVec2{170, 170}), face.weapon, env.drawWeapon);
  {
    const TextWeight bold(FontWeight::Bold);
    drawText({x + px(110), y + px(120)}, face.refinement, kRefinementText, tcolor);
  }
  // The first set tile starts 40 above the group, reaching up into the art band.
  gearTile(dl, {x + px(180), y - px(40)}, px(ImVec2{100, 100}), face.setA, env.drawSet);
  gearTile(dl, {x + px(180), y + px(70)}, px(ImVec2{100, 100}), face.setB, env.drawSet);
  if (face.weapon) {
    // Only a weapon whose name is known offers copying over the weapon tile's area.
    if (const StandInText weapon = weaponStandIn(*face.weapon); weapon.known)
      offerCopy({x, y}, {x + px(170), y + px(170)}, weapon.name);
  }
  y += px(170) + px(10);

  if (k.titleAndInfo) {
    const ImVec2 tmin{x, y};
    // A 20-high bar rounded on top and a 100-high box rounded below join into one panel.
    dl->AddRectFilled(tmin, {x + innerW, y + px(20)}, toImColor(tcolor), px(8), ImDrawFlags_RoundCornersTop);
    if (face.title) titleInBar(*face.title, tmin, {x + innerW, y + px(20)});
    y += px(20);
    dl->AddRectFilled({x, y}, {x + innerW, y + px(100)}, IM_COL32_WHITE, px(8),
                      ImDrawFlags_RoundCornersBottom);
    ImGui::SetCursorScreenPos({x + px(6), y + px(4)});
    // The info text sits in a child window inset by 6 and 4 and 92 high, so long text scrolls
    // inside the box.
    ImGui::BeginChild("info", {innerW - px(12), px(92)}, false, ImGuiWindowFlags_NoBackground);
    ImGui::PushTextWrapPos(0);
    selectableText(face.info ? std::string_view(*face.info) : std::string_view(), kBodyText);
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    y += px(100) + gap;
  }

  CardAction pressed = CardAction::None;
  for (const CardButton& b : k.buttons) {
    ImGui::SetCursorScreenPos({x, y});
    // Buttons not flagged for the character colour, such as Delete Panel, use dark grey.
    if (filledButton(b.label, tr(b.label), b.icon, b.characterColor ? tcolor : kDarkGrey, {innerW, buttonH}))
      pressed = b.action;
    y += buttonH + gap;
  }

  if (kind == CardKind::Verified) {
    // The seal's centre lies 25 below the card's top with size 80, so it overhangs the top edge.
    // The gear badge sits 80 lower.
    verifiedBadge(dl, {origin.x + px(235 + 40), origin.y + px(-15 + 40)}, px(80));
    if (face.official) gearBadge(dl, {origin.x + px(235 + 40), origin.y + px(65 + 40)}, px(80));
  }
  // The card takes its room as an item of its own ("card" in its number's scope), which takes no
  // input and no keyboard focus: the buttons drawn on it keep theirs.
  ImGui::SetCursorScreenPos(origin);
  ImGui::ItemSize(ImVec2{w, h});
  ImGui::ItemAdd(ImRect(origin, max), ImGui::GetID("card"), nullptr, ImGuiItemFlags_NoNav);
  return pressed;
}

}  // namespace vc
