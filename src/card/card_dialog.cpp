#include "card/card_dialog.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "card/card_export.h"
#include "card/card_paint.h"
#include "engine/calcstate.h"
#include "platform/localization.h"
#include "platform/services.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/theme_style.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kPadding = 8.0f;
constexpr float kGap = 10.0f;
constexpr float kNoteWidth = 200.0f;
constexpr float kNoteHeight = 50.0f;
constexpr float kButtonWidth = 200.0f;
constexpr float kButtonHeight = 40.0f;

// Bytes of the first `n` code points.
std::size_t prefixBytes(std::string_view text, std::size_t n) {
  std::size_t i = 0, count = 0;
  while (i < text.size()) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (count == n) return i;
      ++count;
    }
    ++i;
  }
  return text.size();
}

bool continuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !continuationByte(c); }));
}

// Keeps the field at 50 characters. What an edit put in is cut to the room the rest of the note
// leaves: a keystroke into a full note is refused wherever the cursor stands, a long paste keeps its
// first characters, and the note around them is never cut. The buffer grows for a long paste.
int limitNote(ImGuiInputTextCallbackData* data) {
  auto* kept = static_cast<std::string*>(data->UserData);
  if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
    kept->resize(static_cast<std::size_t>(data->BufTextLen));
    data->Buf = kept->data();
  } else if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit) {
    const std::string_view now(data->Buf, static_cast<std::size_t>(data->BufTextLen));
    if (characters(now) <= kCardNoteMaxChars) return 0;
    // The caller's buffer still holds the text before this edit: what the two share at both ends
    // was kept, what lies between in the new text was put in. The insertion ends at the cursor
    // (which tells where a letter went among equal ones) unless the text after it is new.
    const std::string_view before(kept->c_str());
    const std::size_t cursor = std::min(static_cast<std::size_t>(std::max(data->CursorPos, 0)), now.size());
    std::size_t tail = now.size() - cursor;
    if (tail > before.size() || before.substr(before.size() - tail) != now.substr(cursor)) {
      tail = 0;
      while (tail < std::min(now.size(), before.size()) &&
             now[now.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    }
    while (tail > 0 && continuationByte(now[now.size() - tail])) --tail;
    std::size_t head = 0;
    const std::size_t headMax = std::min(now.size(), before.size()) - tail;
    while (head < headMax && now[head] == before[head]) ++head;
    while (head > 0 && head < now.size() && continuationByte(now[head])) --head;
    const std::string_view added = now.substr(head, now.size() - tail - head);
    const std::size_t around = characters(now.substr(0, head)) + characters(now.substr(now.size() - tail));
    const std::size_t room = around < kCardNoteMaxChars ? kCardNoteMaxChars - around : 0;
    const std::size_t keep = prefixBytes(added, room);
    data->DeleteChars(static_cast<int>(head + keep), static_cast<int>(added.size() - keep));
    data->CursorPos = data->SelectionStart = data->SelectionEnd = static_cast<int>(head + keep);
  }
  return 0;
}

CardLook lookFor(Ui& ui, const Services& services) {
  return cardLook(themeForId(ui.themeId()), ui.locale(), services.settings.homePageUrl);
}

}  // namespace

std::string limitCardNote(std::string_view text) {
  return std::string(text.substr(0, prefixBytes(text, kCardNoteMaxChars)));
}

CardDialog::CardDialog(Services& services) : services_(services) {}

CardDialog::~CardDialog() {
  services_.textures.free(texture_);
}

float CardDialog::width() const {
  const float window = ImGui::GetMainViewport()->Size.x / uiScale();
  return std::min(static_cast<float>(kCardWidth) + 2 * kPadding + 2 * 16.0f, window - 32.0f);
}

void CardDialog::paint(Ui& ui, const CalcState& state) {
  const float ratio = uiScale();
  const Image image = renderCard(state, lookFor(ui, services_), ratio);
  if (!texture_ || !services_.textures.replace(texture_, image)) {
    services_.textures.free(texture_);
    texture_ = services_.textures.upload(image);
  }
  paintedNote_ = state.cardnote;
  paintedRatio_ = ratio;
  ++paints_;
}

void CardDialog::draw(Ui& ui, CalcState& state, PageState& page) {
  if (paints_ == 0 || paintedNote_ != state.cardnote || paintedRatio_ != uiScale()) paint(ui, state);
  const Theme theme = themeForId(ui.themeId());

  // The whole content scrolls up and down when the window is lower than it. Its height: the items
  // below, each followed by the item spacing.
  const float noteH = ImGui::GetFontSize() + 2 * std::max(px(5), (px(kNoteHeight) - ImGui::GetFontSize()) / 2);
  const float contentH = textLineHeight(20) + px(kPadding) + px(static_cast<float>(kCardHeight)) +
                         ImGui::GetStyle().ScrollbarSize + px(kGap) + noteH + px(kGap) + px(kButtonHeight) +
                         px(kGap) + 8 * ImGui::GetStyle().ItemSpacing.y;
  const float maxH = ImGui::GetMainViewport()->Size.y - px(80);
  ImGui::BeginChild("card-content", ImVec2(0, std::min(contentH, std::max(maxH, px(200)))), false);
  sizedText(tr("Character Damage Card"), 20);
  ImGui::Dummy(ImVec2(0, px(kPadding)));

  // The card, sideways-scrolling when the dialog is narrower than it.
  const ImVec2 cardSize = px(ImVec2(static_cast<float>(kCardWidth), static_cast<float>(kCardHeight)));
  ImGui::BeginChild("card-picture", ImVec2(0, cardSize.y + ImGui::GetStyle().ScrollbarSize), false,
                    ImGuiWindowFlags_HorizontalScrollbar);
  if (texture_) {
    ImGui::Image(texture_.id, cardSize);
  } else {
    ImGui::Dummy(cardSize);
  }
  ImGui::EndChild();
  ImGui::Dummy(ImVec2(0, px(kGap)));

  // The note: a keystroke repaints the card only; the page keeps its last stat pass.
  {
    centreNext(px(kNoteWidth));
    std::string text = limitCardNote(page.cardNoteController.text);
    ImGui::PushItemWidth(px(kNoteWidth));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(px(5), std::max(px(5), (px(kNoteHeight) - ImGui::GetFontSize()) / 2)));
    // The field draws its text and hint itself: their characters go to the atlas first.
    needGlyphs(text);
    needGlyphs(tr("Anything to Note:"));
    if (ImGui::InputTextWithHint("##cardnote", tr("Anything to Note:"), text.data(), text.capacity() + 1,
                                 ImGuiInputTextFlags_CallbackEdit | ImGuiInputTextFlags_CallbackResize,
                                 limitNote, &text)) {
      text.resize(std::strlen(text.c_str()));
      page.cardNoteController.text = text;
      state.cardnote = text;  // `setcardnote`
    }
    ImGui::PopStyleVar();
    ImGui::PopItemWidth();
  }
  ImGui::Dummy(ImVec2(0, px(kGap)));

  // "Save Card": white on the theme's primary colour, a download icon before the label.
  {
    const char* label = tr("Save Card");
    const float iconSize = px(24);
    const float w = std::max(px(kButtonWidth), iconSize + px(8) + textWidth(label, 15) + px(32));
    centreNext(w);
    ImGui::PushStyleColor(ImGuiCol_Button, toImColor(theme.scheme.primary));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, toImColor(withOpacity(theme.scheme.primary, 0.85f)));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, toImColor(withOpacity(theme.scheme.primary, 0.7f)));
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const bool pressed = ImGui::Button("##savecard", ImVec2(w, px(kButtonHeight)));
    ImGui::PopStyleColor(3);
    page.saveCardKey = {true, 0, at.x, at.y, w, px(kButtonHeight)};
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float textW = textWidth(label, 15);
    const float startX = at.x + (w - iconSize - px(8) - textW) / 2;
    drawIcon(dl, Icon::Download, ImVec2(startX + iconSize / 2, at.y + px(kButtonHeight) / 2), iconSize,
             kWhite);
    drawText(ImVec2(startX + iconSize + px(8), at.y + (px(kButtonHeight) - textLineHeight(15)) / 2), label, 15,
             kWhite);
    if (pressed) {
      savecard(state, lookFor(ui, services_), paintedRatio_, services_.files, services_.wallClock,
               ui.snackBars());
    }
  }
  ImGui::Dummy(ImVec2(0, px(kGap)));
  ImGui::EndChild();
}

void DamageCardOpener::open(CalcState& state) {
  if (rating_.pending()) return;
  if (const std::string error = openCardGraphics(graphicsLibrary_); !error.empty()) {
    std::fprintf(stderr, "vellocrest: the damage card cannot be painted: %s\n", error.c_str());
    ui_.snackBars().show({std::string(tr("Error: ")) + "the card could not be drawn", 0xFFF44336});
    return;
  }
  rating_.fetchstat(state, services_.http, services_.settings.ratingServiceUrl, [this] {
    // The progress bar goes when the card comes, wherever it stands in the queue.
    if (progress_) ui_.snackBars().hide(*progress_);
    progress_.reset();
    ui_.dialogs().push<CardDialog>(services_);
  });
  if (rating_.pending()) {
    progress_ =
        ui_.snackBars().show({tr("Rating artifacts…"), 0xFF323232, kRatingTimeoutMs / 1000.0 + 1, false});
  }
}

}  // namespace vc
