#include "builds/uid_dialog.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "engine/calcstate.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "ui/character_art.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/snack_bars.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

const char* const kUidNote =
    "Uid begins with 2 or 5 are not supported.\r\n"
    "Please make sure you have made your profiles public in the game.\r\n"
    "Only characters fully equiped and support by this app will be shown.\r\n"
    "Only characters and artifacts mainsstat and substats will be set.";

namespace {
constexpr float kGap = 10.0f;           // between the field, the button, the cards, the note and the hint
constexpr float kFieldText = 15.0f;     // the UID typed
constexpr float kNoteText = kBodyText;  // no size is given for the note: body text
constexpr float kHintText = 15.0f;

// The field shows all ten digits of a UID at any scale: the widest digit ten times, with the text
// field's padding, the box's inset and a pixel for the cursor.
float uidFieldWidth() {
  const float text = digitAdvance(kFieldText) * static_cast<float>(kUidMaxDigits);
  return std::max(px(100.0f), text + 2 * ImGui::GetStyle().FramePadding.x + px(10.0f) + px(2.0f));
}
}  // namespace

UidImportDialog::UidImportDialog(UidDialogContext ctx, CalcState& state, PageState& page)
    : ctx_(std::move(ctx)), button_(ctx_.services.timers, ctx_.services.clock, ctx_.requestFrame) {
  if (state.uid.empty()) state.uid = ctx_.services.prefs.getString(kUidPrefKey).value_or("");
  page.uidController.text = state.uid;
}

void UidImportDialog::loadCard(Ui& ui, CalcState& state, PageState& page, int slot) {
  const auto& record = ctx_.session.record;
  const auto& character = ctx_.session.cards[slot];
  if (!record || !character || slot >= static_cast<int>(record->slots.size()) || !record->slots[slot].entry)
    return;
  const ShowcaseApplyNotes notes =
      setpanelfromuid(*record->slots[slot].entry, *character, state, ctx_.applyHooks);
  if (notes.unknownWeaponIcon) {
    ui.snackBars().show(
        {std::string(tr("Weapon not known, kept the current one: ")) + excerpt(*notes.unknownWeaponIcon),
         0xFFF44336, kOneDaySeconds, true});
  }
  page.requestRebuild();
}

void UidImportDialog::draw(Ui& ui, CalcState& state, PageState& page) {
  const Theme theme = themeForId(ui.themeId());
  dialogTitle(tr("Import from uid"));

  if (integerField("uid-field", tr("UID:"), page.uidController.text, kUidMaxDigits, uidFieldWidth(),
                   kFieldText)) {
    state.uid = filterUidText(page.uidController.text);
  }
  itemGap(kGap);

  // The import button; Enter in the field taps it too (Enter on another control presses that one).
  // One lookup per press: a held key repeats, and each repeat would send a request.
  const bool enter = enterInTextField();
  const bool tapped = button_.draw(ui, "uid-import", tr("import"), theme.scheme.primary);
  if (tapped || enter) {
    uidlookup({state, ctx_.session, ctx_.services, ui.snackBars(), ctx_.review},
              button_.state() == ButtonState::Busy,
              [this](int seconds) { (void)button_.startTimer(seconds); });
  }
  itemGap(kGap);

  // One card per showcased character, in a row that scrolls sideways.
  const float card = px(100.0f);
  ImGui::BeginChild("uid-cards", ImVec2(0, card + px(24.0f)), false,
                    ImGuiWindowFlags_AlwaysHorizontalScrollbar);
  for (int i = 0; i < kShowcaseCards; ++i) {
    const auto& c = ctx_.session.cards[i];
    if (!c) continue;
    IdScope id(i);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    if (ImGui::InvisibleButton(c->c_str(), ImVec2(card, card))) loadCard(ui, state, page, i);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Raised at elevation 3: its shadow falls 3 below and 1 to the right.
    dl->AddRectFilled(ImVec2(at.x + px(1.0f), at.y + px(3.0f)),
                      ImVec2(at.x + card + px(1.0f), at.y + card + px(3.0f)),
                      toImColor(withOpacity(kBlack, 0.18f)), px(10.0f));
    dl->AddRectFilled(at, ImVec2(at.x + card, at.y + card), ImGui::GetColorU32(ImVec4(1, 1, 1, 1)),
                      px(10.0f));
    drawCharacterIcon(dl, ImVec2(at.x + card / 2, at.y + card / 2), card / 2 - px(4.0f), *c);
    if (ImGui::IsItemHovered()) {
      dl->AddRectFilled(at, ImVec2(at.x + card, at.y + card), IM_COL32(33, 150, 243, 30), px(10.0f));
      if (pointerOverItem()) tooltipAbove(tr(*c));
    }
    ImGui::SameLine();
  }
  ImGui::NewLine();
  ImGui::EndChild();
  itemGap(kGap);

  const float noteWidth = ImGui::GetContentRegionAvail().x;
  const ImVec2 noteAt = ImGui::GetCursorScreenPos();
  const std::string_view note = tr(kUidNote);
  drawWrappedText(noteAt, note, kNoteText, noteWidth);
  ImGui::Dummy(wrappedTextSize(note, kNoteText, noteWidth));
  if (ctx_.session.record) {
    itemGap(kGap);
    selectableText(tr("Click the character icon to set the stats"), kHintText, theme.scheme.onError);
  }
  itemGap(kGap);
  // The footer band in the theme's colour, with an emblem of our own: the dialog's whole width, over
  // its padding, and its bottom, in its rounded corners.
  const ImGuiWindow* dialog = ImGui::GetCurrentWindow();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float band = px(50.0f);
  const float left = dialog->Pos.x, right = dialog->Pos.x + dialog->Size.x;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(dialog->Rect().Min, dialog->Rect().Max, false);
  dl->AddRectFilled(ImVec2(left, at.y), ImVec2(right, at.y + band), toImColor(theme.scheme.primary),
                    dialog->WindowRounding, ImDrawFlags_RoundCornersBottom);
  drawIcon(dl, Icon::AccountBox, ImVec2((left + right) / 2, at.y + band / 2), px(28.0f), kWhite);
  dl->PopClipRect();
  // The window's bottom padding is the band's lower part.
  ImGui::Dummy(ImVec2(ImGui::GetContentRegionAvail().x, std::max(0.0f, band - dialog->WindowPadding.y)));
}

}  // namespace vc
