#pragma once
// The widget kit every screen draws with, on top of Dear ImGui: selectable texts, chips with tooltips
// in wrapping rows, checkboxes, sliders with integer stops or continuous, filtered number fields,
// dropdowns, expansion tiles, legend items, stat-bar segments and the three overlaid damage bars.
//
// Widgets keep no state of their own beyond what ImGui keeps by ID (a tile's open state, a bar's
// animation). They report what the user did; the caller hands that to a handler (handlers.h), which
// writes the state and requests a rebuild.
//
// Every widget is keyed by a WidgetId: its table row or the variable it edits, never its label.
// Labels repeat ("1" in several stack rows) and change (stack counts, the language), IDs must not.
// A label is always drawn as plain text, never used as a format string.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/theme_style.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

namespace vc {

// ---- Scale ------------------------------------------------------------------------------------

// The page's sizes are logical pixels. A HiDPI desktop draws them uiScale() times larger, as the app
// draws its fonts and style: every fixed size goes through px(); text sizes stay logical and the
// text functions below scale them. Widths handed to the widgets are window pixels, px() of the
// logical size.
// Inline: px() runs some thousand times a frame. The current ImGui context's user data is its
// UiContext (null for a bare context, which draws at scale 1).
inline float uiScale() {
  const ImGuiContext* g = GImGui;
  const auto* ui = g ? static_cast<const UiContext*>(g->IO.UserData) : nullptr;
  return ui ? ui->scale() : 1.0f;
}
inline float px(float logical) {
  return logical * uiScale();
}
inline ImVec2 px(ImVec2 logical) {
  const float s = uiScale();
  return {logical.x * s, logical.y * s};
}

// ---- Identity ---------------------------------------------------------------------------------

// What keys a widget: a table key or variable name (a string that never changes with the shown
// text), a row number, or the address of the variable the widget edits. It is consumed by the call
// it is passed to, so a temporary string is fine.
class WidgetId {
 public:
  WidgetId(const char* key) : key_(key) {}
  WidgetId(const std::string& key) : key_(key.c_str()) {}
  WidgetId(int row) : row_(row) {}
  WidgetId(const void* variable) : variable_(variable) {}

  // ImGui::PushID of this ID; the harness finds a widget's unlabelled parts by a key.
  void push() const;
  // A hash of the key alone, the same in every window and ID scope.
  ImGuiID key() const;

 private:
  const char* key_ = nullptr;
  const void* variable_ = nullptr;
  int row_ = 0;
};

// "shown###id" as ImGui takes it, for an item found by its shown text but keyed by `idPart` alone.
// Built in one buffer reused call to call, so no frame allocates for it: valid until the next call.
const char* labelWithId(std::string_view shown, std::string_view idPart);

// The ID scope of one widget or row while it lives.
class IdScope {
 public:
  explicit IdScope(WidgetId id) { id.push(); }
  ~IdScope() { ImGui::PopID(); }
  IdScope(const IdScope&) = delete;
  IdScope& operator=(const IdScope&) = delete;
};

// ---- Colours (0xAARRGGBB, as the colour tables hold them) ------------------------------------

inline constexpr std::uint32_t kBlack = 0xFF000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// toImColor (app/theme_style.h) converts them for ImGui.
ImVec4 toImVec4(std::uint32_t argb);
// The colour with its alpha replaced (0..1).
std::uint32_t withOpacity(std::uint32_t argb, float opacity);

// ---- Text -------------------------------------------------------------------------------------

// A short text (a caption, a value) put together without the heap, for texts drawn every frame.
// What does not fit its buffer is cut at a whole character.
class ShortText {
 public:
  ShortText() { buf_[0] = '\0'; }
  explicit ShortText(std::string_view s) { *this << s; }
  ShortText& operator<<(std::string_view s);
  ShortText& operator<<(int v);
  std::string_view view() const { return {buf_.data(), size_}; }
  operator std::string_view() const { return view(); }
  const char* c_str() const { return buf_.data(); }

 private:
  std::array<char, 256> buf_;  // not cleared: only what size_ counts (and its end) is ever read
  std::size_t size_ = 0;
};

// Text sizes are logical pixels: a text of size N has an em of N (times the desktop's scale), drawn
// from glyphs rasterised at that size (14 for body text, 20 for titles ...). Its line box is the face's
// own (about 1.16 N), unless a line height h is stated: then the line is h x N high, the difference
// shared above and below the text.
//
// Text at a size, on a line of the face's height or, given a line height, of that height.
void sizedText(std::string_view text, float size, std::uint32_t argb = kBlack, float lineHeight = 0);
// The size of text no one states a size for: body text and buttons, as ImGui's own widgets draw it.
inline constexpr float kBodyText = 14.0f;
// ImGui's own widgets (a text field, a button) draw their text at `size` while this lives, in the
// font of that size; needGlyphs notes characters for it.
class TextSize {
 public:
  explicit TextSize(float size);
  ~TextSize();
  TextSize(const TextSize&) = delete;
  TextSize& operator=(const TextSize&) = delete;
  const UiContext::FontChoice& choice() const { return choice_; }

 private:
  UiContext::FontChoice choice_;
  const TextSize* outer_;
  bool pushed_ = false;
  bool scaled_ = false;
};
// Every text ImGui renders (a button's label, a tooltip, a list item) is noted through this, which the
// program's hooks on ImGui's text functions call: its characters enter the atlas as they are drawn.
void noteImGuiText(std::string_view text);
// Text that ImGui draws itself (a text field) and may hold characters of no translation table (a
// build title, a server's notice): they are added to the font atlas before the next frame. The
// kit's own text functions do this already.
void needGlyphs(std::string_view text);
// Text at a position without touching the layout, drawn like any other text of the window.
// `pos` is the top left of the face's line box.
void drawText(ImVec2 pos, std::string_view text, float size, std::uint32_t argb = kBlack);
// The same on a line of a stated line height whose top is at `lineTop`.
void drawTextInLine(ImVec2 lineTop, std::string_view text, float size, float lineHeight,
                    std::uint32_t argb = kBlack);
float textWidth(std::string_view text, float size);
// The font that draws text of `size` in the current weight and the font size ImGui is to draw it at
// (its line box, window pixels): for text handed to ImGui's font functions directly.
struct SizedFontUse {
  ImFont* font;
  float fontSize;
};
SizedFontUse fontAtSize(float size);
// The widest digit's advance at `size` (window pixels).
float digitAdvance(float size);
// The height of a line of text of `size` (window pixels): the face's line box.
float textLineHeight(float size);
// The height of a line of `size` with the line height `lineHeight` (0: the face's line box).
float lineBoxHeight(float size, float lineHeight);
// Where a text of `size` is drawn in such a line: this far below the line's top (negative where the
// line is lower than the face's box).
float leadingAbove(float size, float lineHeight);
// Text of a picture (art that scales with its box), whose size is its line box in window pixels:
// measured, and drawn into `dl` with its top left at `pos`, from glyphs of that size.
ImVec2 pictureTextSize(std::string_view text, float lineBox);
void addPictureText(ImDrawList* dl, ImVec2 pos, float lineBox, ImU32 colour, std::string_view text);
// Text wrapped at `wrapWidth` window pixels (above 0) by the line breaker (ui/line_breaks.h), never by
// ImGui's own wrapping, which cuts a number or a Latin word on a Chinese or Japanese line; its size in
// window pixels. sizedText under ImGui's wrap position (PushTextWrapPos) wraps the same way.
void drawWrappedText(ImVec2 pos, std::string_view text, float size, float wrapWidth,
                     std::uint32_t argb = kBlack);
ImVec2 wrappedTextSize(std::string_view text, float size, float wrapWidth);
// The kit's texts copy their glyphs' vertices from an earlier frame while nothing they are made from
// changes, and so bypass ImGui's text functions, as do wrapped texts, drawn in the lines the line
// breaker made of them; whoever watches those (the test harness's hooks) is told of each such text
// here, as drawn (a wrapped one with its line ends) and with the width it was wrapped at.
using CopiedTextObserver = void (*)(ImVec2 pos, std::string_view text, float wrapWidth, float fontSize,
                                    const ImFont* font);
// Returns the observer it replaces.
CopiedTextObserver setCopiedTextObserver(CopiedTextObserver observer);

// Selectable text: like sizedText, and a right click offers "Copy", which puts the text on the
// clipboard through ImGui's clipboard hook (the app connects it to the desktop's clipboard).
void selectableText(std::string_view text, float size, std::uint32_t argb = kBlack, float lineHeight = 0);
// The same for text drawn by hand: the last item, or a rectangle in window pixels, offers `text`.
void offerCopy(std::string_view text);
void offerCopy(ImVec2 min, ImVec2 max, std::string_view text);
// Puts the cursor so that an item `width` wide is centred in the space left on this line.
void centreNext(float width);
// A gap of `logical` pixels between the item before and the next one: ImGui's item spacing, which
// follows every item, is taken off (so 0 makes them touch). Gaps in a row add up.
void itemGap(float logical);

// ---- Wrapping rows ----------------------------------------------------------------------------

struct RowSlot {
  int line = 0;
  float x = 0;  // offset from the row's left edge
};

enum class RowAlign {
  Start,
  Centre,
  End,
  EndBlock,  // lines start together; the block, as wide as its widest line, stands at the end
};

// Places items of the given widths in lines no wider than `avail`, `spacing` apart; an item wider
// than `avail` gets a line of its own. Each line is aligned as asked.
std::vector<RowSlot> layoutWrapRow(std::span<const float> widths, float avail, float spacing, RowAlign align);
// The same into `slots`, whose buffer is reused.
void layoutWrapRow(std::span<const float> widths, float avail, float spacing, RowAlign align,
                   std::vector<RowSlot>& slots);

// The spacings of a wrapping row (logical pixels): between the items of a line and between lines.
inline constexpr float kWrapSpacing = 10.0f;
inline constexpr float kWrapRunSpacing = 10.0f;

// Puts the cursor at each slot of a wrapping row laid out earlier (layoutWrapRow): call next() before
// each item and once after, which leaves the cursor at the row's bottom left, where a zero-size
// Dummy closes the row as if it were one item. Rows whose layout is kept between frames use it
// directly.
class SlotPlacer {
 public:
  explicit SlotPlacer(std::span<const RowSlot> slots, float runSpacing = kWrapRunSpacing);
  void next();

 private:
  std::span<const RowSlot> slots_;
  float runSpacing_;
  ImVec2 origin_;
  float lineTop_ = 0;
  float lineBottom_ = 0;
  int line_ = -1;
  std::size_t index_ = 0;
};

// Draws a row of items that wraps: tell it the widths first, then call next() before each item. The
// spacings are logical pixels.
class WrapRow {
 public:
  explicit WrapRow(std::span<const float> widths, RowAlign align = RowAlign::Start,
                   float spacing = kWrapSpacing, float runSpacing = kWrapRunSpacing);
  ~WrapRow();
  WrapRow(const WrapRow&) = delete;
  WrapRow& operator=(const WrapRow&) = delete;
  void next() { placer_.next(); }

 private:
  // Places into one of a pool of slot buffers, by nesting depth, reused frame to frame.
  SlotPlacer placer_;
};

// ---- Chips ------------------------------------------------------------------------------------

struct ChipColors {
  std::uint32_t selected = 0xFFE57373;    // red shade 300
  std::uint32_t background = 0xFFEF9A9A;  // red shade 200
};

// A chip's measures: its size, and the wrap width and height of its label (wrap 0: one line).
struct ChipLayout {
  ImVec2 size;
  float wrap = 0;
  float textH = 0;
};
// A chip's measures for its two looks, without and with the tick.
struct ChipLayouts {
  ChipLayout plain;
  ChipLayout ticked;
};

// A chip's size: one line 28 high while its label fits `maxWidth` (window pixels; 0: no limit),
// otherwise the label wraps inside the chip, which grows as tall as its text. `check` is the tick a
// selected filter chip shows before its label.
ImVec2 chipSize(std::string_view label, bool check = false, float maxWidth = 0);
float chipWidth(std::string_view label);
// Its whole layout, for a row that keeps its chips' layouts between frames.
ChipLayout chipLayout(std::string_view label, bool check = false, float maxWidth = 0);
// A filter chip: shows `selected` and returns true when tapped (the handler receives !selected).
// Hovering shows `tooltip` (the label when empty) above the chip. A label wider than `maxWidth`
// wraps; by default that is the room left on the line.
bool filterChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors = {},
                std::string_view tooltip = {}, float maxWidth = 0);
// A choice chip: one of a row; returns true when tapped. It shows a tooltip only when given one.
bool choiceChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors = {},
                std::string_view tooltip = {}, float maxWidth = 0);
// The same, drawn with layouts measured earlier (chipLayout, with the `maxWidth` the chip is drawn
// in): the chip measures nothing.
bool filterChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, const ChipLayouts& layouts);
bool choiceChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, const ChipLayouts& layouts);

// ---- Tab bar ----------------------------------------------------------------------------------

// The unselected labels' opacity: what the selected label has over the others.
inline constexpr float kUnselectedTabOpacity = 0.7f;

// The height of a tab bar with these labels: 48 logical pixels, or more when a label's line needs it.
float tabBarHeight(std::span<const std::string_view> labels);

// A tab bar at the foot of a title bar, the bar's colour `background` under it (window pixels:
// `pos` and `width`; the height is tabBarHeight). Labels of size 14 in white, the unselected ones at
// kUnselectedTabOpacity while neither hovered nor focused, a 2-pixel white line under the selected
// tab and a white ring round the one the keyboard's focus is on. The tabs share the width equally
// while every label fits its share; otherwise each is as wide as its label and the bar scrolls
// sideways (the wheel over it, and the selected or focused tab is brought into view). A click, or
// Enter or Space on the focused tab (arrow keys move the focus), chooses a tab: its index is
// returned. Tabs are keyed by their index, never their label.
std::optional<int> tabBar(WidgetId id, std::span<const std::string_view> labels, int selected, ImVec2 pos,
                          float width, std::uint32_t background);

// ---- Checkbox ---------------------------------------------------------------------------------

// An 18 x 18 box, ticked while `checked`, in `color` when ticked; returns true when tapped (the
// handler receives !checked). A label, when given, stands beside the box and takes taps too.
bool checkbox(WidgetId id, bool checked, std::string_view label = {}, std::uint32_t color = 0xFF2196F3);
// A tooltip with `text` above the last item while it is hovered.
void tooltipAbove(std::string_view text);
// Whether the pointer is over the last item. ImGui also counts the item the keyboard focused as
// hovered while the keys are in use; a tooltip is the pointer's, and shows only for this.
bool pointerOverItem();

// ---- Fitted text sizes ------------------------------------------------------------------------

// A text made smaller to fit a width is drawn from the atlas's font of the nearest whole em, which can
// be wider than the fraction asked for: a size worked out to fit goes down to a whole em (in window
// pixels) instead, and so never grows past its room.
inline float fittedTextSize(float size) {
  const float s = uiScale();
  return std::floor(size * s + 1e-3f) / s;
}
// The size at which `text` fits `width`: `size` where it does; else the largest whole em below it
// at which it does (glyph advances do not shrink quite in proportion, either way), but never below
// `least`.
inline float fitTextSize(std::string_view text, float size, float width, float least = 1.0f) {
  const float w = textWidth(text, size);
  if (w <= width) return size;
  float fitted = fittedTextSize(size * width / w);
  const float step = 1.0f / uiScale();
  while (fitted > least && textWidth(text, fitted) > width) fitted = fittedTextSize(fitted - step);
  while (fitted + step < size && textWidth(text, fittedTextSize(fitted + step)) <= width)
    fitted = fittedTextSize(fitted + step);
  return std::max(fitted, least);
}

// ---- Sliders ----------------------------------------------------------------------------------

// A slider's height (logical pixels): its track, thumb and value label stand in it.
inline constexpr float kSliderHeight = 24.0f;

// A slider from min to max; with divisions d > 0 it stops at d + 1 points, without (0) at every
// integer of its range.
struct SliderRange {
  int min = 0;
  int max = 1;
  int divisions = 0;
  int stops() const { return divisions > 0 ? divisions : max - min; }
};

// The value a slider stores at stop k: min + floor(k * (max - min) / d), in integers, so no
// rounding of a real can move a stop onto the integer below it.
int sliderStopValue(const SliderRange& s, int k);
// The stop a stored value stands at (the nearest one; values off the grid come from imports).
int sliderStopForValue(const SliderRange& s, int value);
// The stop of a thumb at `t` along the track (0 left end, 1 right end): with divisions the nearest
// one; without, the position's real value truncated toward zero, so 57.9 stores 57 and the maximum
// needs the thumb at the very end.
int sliderStopAt(const SliderRange& s, double t);

// The contrast ratio of two opaque colours (1 to 21), from their relative luminance.
double contrastRatio(std::uint32_t a, std::uint32_t b);
// `argb` darkened in steps, keeping its hue, until it stands out from `background` by `ratio`.
std::uint32_t withContrast(std::uint32_t argb, std::uint32_t background, double ratio);
// `over` at its own opacity laid on the opaque `under`: the opaque colour that shows.
std::uint32_t blendOver(std::uint32_t over, std::uint32_t under);
// The colour of a text whose parts stand on each of `grounds` (opaque: what shows where it is
// drawn): white where it stands out from every one by `ratio`, else `dark` darkened until it stands
// out so from the darkest of them.
std::uint32_t inkOn(std::initializer_list<std::uint32_t> grounds, std::uint32_t dark, double ratio);
// How far the initials of a drawn stand-in (a character, a set, an element) stand out from their disc.
inline constexpr double kPictureTextContrast = 3.0;
// What a slider draws on a light panel: the thumb and the filled track stand out by at least 3:1
// (the rest of the track by a visible margin) whatever pale theme colour was asked for.
inline constexpr double kSliderContrast = 3.0;

// The active colour is darkened where it would not stand out from the white panel. An opaque
// inactive colour is drawn as given; one that is not (or none) is the drawn active colour at 35 %.
struct SliderColors {
  std::uint32_t active = 0xFF9E9E9E;  // grey
  std::uint32_t inactive = 0;
};

// The text of a slider's value label for a stored value; the integer itself when none is given.
using SliderValueText = std::function<std::string(int value)>;

// The room a slider without a value text keeps beside its track for its value label (window pixels):
// a slider `width` wide has a track width - this long.
float stopSliderLabelRoom(const SliderRange& range);

// The least width (window pixels, the value label's room included) at which a slider has a pixel of
// track for each of its stops, so a click reaches every one.
float stopSliderMinWidth(const SliderRange& range);

// Draws the slider standing at `value` with the value as its label; the stored value of the stop
// the user moved it to, when that differs from `value`.
std::optional<int> stopSlider(WidgetId id, const SliderRange& range, int value, float width,
                              const SliderColors& colors = {}, const SliderValueText& valueText = {});

// A continuous slider from min to max standing at `value`, with `valueLabel` beside it (room is kept
// for `widestLabel` too, so the track keeps its length while the label changes). Returns the real
// position the user moved it to; the caller converts it (truncates, rounds) and stores it.
struct RealSliderRange {
  double min = 0;
  double max = 1;
};
std::optional<double> realSlider(WidgetId id, const RealSliderRange& range, double value,
                                 std::string_view valueLabel, float width, const SliderColors& colors = {},
                                 std::string_view widestLabel = {});

// ---- Number fields ----------------------------------------------------------------------------

// Digits only, at most maxLen of them.
std::string filterIntegerText(std::string_view text, std::size_t maxLen);
// An edit of an integer field from `before` to `after` (typed or pasted text, at most one changed
// span): the inserted text keeps its digits, cut to the room the field has left, so "12345" pasted
// into an empty 4-digit field gives "1234".
std::string fitIntegerEdit(std::string_view before, std::string_view after, std::size_t maxLen);
// What a real-number field keeps after an edit from `previous` to `edited`: the edited text when it
// is empty or wholly a number with at most two decimals (^\d+\.?\d{0,2}$, "12." included); otherwise
// the characters the edit inserted that fit, taken as if typed one by one, and never less of the text
// that was there, so a refused edit loses nothing typed before.
std::string filterDecimalText(std::string_view previous, std::string_view edited);
// Surrounding white space removed; empty or unreadable text is 0.
int parseIntegerField(std::string_view text);
double parseDecimalField(std::string_view text);

// A number field whose text lives in `text` (a text controller of the page state), so it persists
// between frames. Returns true when the text changed; the caller's handler parses it.
// A paste is cut at the field's limit instead of being refused.
// `textSize`: the typed text's size (logical pixels; 0: the font's).
bool integerField(WidgetId id, std::string_view label, std::string& text, std::size_t maxLen, float width,
                  float textSize = 0);
bool decimalField(WidgetId id, std::string_view label, std::string& text, float width, float textSize = 0);

// A field's label floats small at the top of its box: at kFieldLabelSize where it fits the box, else
// at a smaller whole size down to kFieldLabelFloor, else on more lines at that size, broken by the
// interface's line-breaking rule in `wrap` window pixels. `height`: the lines' height.
inline constexpr float kFieldLabelSize = 11.0f;
inline constexpr float kFieldLabelFloor = 9.0f;
struct FieldLabelFit {
  float size = kFieldLabelSize;
  float wrap = 0;
  float height = 0;
};
FieldLabelFit fitFieldLabel(std::string_view label, float width);

// ---- Dropdowns --------------------------------------------------------------------------------

struct DropdownItem {
  int code;
  std::string label;
  float size = 0;  // the label's text size in the open list (0: the font's)
};

// How a dropdown's closed box looks.
struct DropdownLook {
  float height = 0;     // window pixels; 0: ImGui's frame height
  float textScale = 1;  // the closed box shows the chosen item's label at its size times this (a row
                        // scaled down to fit); the open list keeps the items' sizes
};

// Shows the item whose code is `current` at the item's size (a least size at the smallest); the code
// of the item chosen. A label too long for the box takes more lines, broken by the interface's
// line-breaking rule, and is drawn smaller only where a Latin word alone is wider than the box or
// the lines are taller than it.
std::optional<int> dropdown(WidgetId id, std::span<const DropdownItem> items, int current, float width,
                            const DropdownLook& look = {});

// ---- Expansion tiles --------------------------------------------------------------------------

enum class TileStart {
  Closed,         // closed when first built
  Open,           // open when first built
  OpenWhenShown,  // open whenever it comes onto the page
};

// An expandable tile: a title row with an arrow at its end; a tap on the title, or Enter or Space
// while it has the keyboard focus, opens or closes it. The user's choice is kept by ID across
// rebuilds. When it returns true draw the children, then call endExpansionTile(); when it returns
// false do not.
//
// A text title (size 15, selectable):
bool beginExpansionTile(WidgetId id, std::string_view title, TileStart start);
// A drawn title: `title` draws any row (a whole damage row) in the width left of the arrow.
bool beginExpansionTile(WidgetId id, TileStart start, const std::function<void()>& title);
// Whether the tile keyed `id` with this text title (empty for a drawn one) was last drawn open. The
// state goes with the key and title, not the window or column the tile is drawn in, so a tile that
// moves (the page's columns change at 992 px) keeps it. Nothing before the tile is first drawn.
std::optional<bool> expansionTileOpen(WidgetId id, std::string_view title = {});
void endExpansionTile();

// ---- Bars and legends -------------------------------------------------------------------------

// A bar's width and colour, each easing in over 500 ms to a new target (a change of either starts
// both from what is shown); keeps asking for frames while they move. The colour moves channel by
// channel, alpha included.
struct EasedBar {
  float width = 0;
  std::uint32_t color = 0;
};
EasedBar animatedBar(Ui& ui, ImGuiID id, float width, std::uint32_t color);
// A width alone, eased the same way.
float animatedWidth(Ui& ui, ImGuiID id, float target);
// Cubic Bezier timing curve through (x1, y1) and (x2, y2): progress p in 0..1 to eased 0..1.
double cubicBezier(double x1, double y1, double x2, double y2, double p);
double easeIn(double p);
double easeInOut(double p);

// One stat-bar segment: a box 20 high whose width and colour ease to new ones.
void statBarSegment(Ui& ui, WidgetId id, std::uint32_t color, double width);
// The same at `pos` (window pixels), outside the layout, easing under `id`: an ID the caller has
// at hand (the segment's own item ID), so that no scope is pushed and nothing is hashed. Returns the
// width shown.
float statBarSegmentAt(Ui& ui, ImGuiID id, ImVec2 pos, std::uint32_t color, double width);

// A legend item's two texts are of size 10, each on a line 1.1 times that (logical pixels), so the
// item is two such lines high.
inline constexpr float kLegendText = 10.0f;
inline constexpr float kLegendLineHeight = 1.1f;
inline constexpr float kLegendLine = kLegendText * kLegendLineHeight;

// The widths of a legend item's texts (window pixels), which its layout and its Copy areas need.
struct LegendWidths {
  float label = 0.0f;
  float value = 0.0f;
  // The whole item: the square with its gap, then the wider text.
  float item() const { return px(14.0f) + std::max(label, value); }
};
LegendWidths legendWidths(std::string_view label, std::string_view value);
// A legend item at `pos` (window pixels), outside the layout, with its texts measured before: a
// 10 x 10 square and, beside it, the label's line above the value's (both selectable), the square
// centred on the two.
void legendItemAt(ImVec2 pos, std::uint32_t color, std::string_view label, std::string_view value,
                  const LegendWidths& widths);

// Three bars 20 high laid over each other from the left edge, crit at the back, expectation, then
// non-crit in front; each eases to its new width and colour. The bars' item is "##bars" in the ID's scope.
void damageBars(Ui& ui, WidgetId id, const double widths[3], const std::uint32_t colors[3]);

// ---- Cached shapes ----------------------------------------------------------------------------

// Every value a drawn shape is made from (corners, radii, colours, counts), as bytes.
class ShapeKey {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T> ShapeKey&
  operator<<(const T& v) {
    append(&v, sizeof v);
    return *this;
  }
  ShapeKey& operator<<(float v) {
    append(&v, sizeof v);
    return *this;
  }
  ShapeKey& operator<<(ImVec2 v) { return *this << v.x << v.y; }
  ShapeKey& operator<<(const ImVec4& v) { return *this << v.x << v.y << v.z << v.w; }
  // A text by its characters (and length), not where it is stored.
  ShapeKey& operator<<(std::string_view text) {
    *this << text.size();
    append(text.data(), text.size());
    return *this;
  }
  std::span<const std::byte> bytes() const { return {bytes_.data(), size_}; }
  bool full() const { return full_; }

 private:
  // Inline, so that each value's copy is a move or two of a known size.
  void append(const void* p, std::size_t n) {
    if (size_ + n > bytes_.size()) {
      full_ = true;
      return;
    }
    std::memcpy(bytes_.data() + size_, p, n);
    size_ += n;
  }
  std::array<std::byte, 256> bytes_;  // not cleared: only what size_ counts is ever read
  std::size_t size_ = 0;
  bool full_ = false;
};

struct ShapeEntry;

// Kept shapes remember where in which draw list they went last frame, to find their vertices there
// still; an ImGui context made or destroyed (UiContext) makes those places unknown.
void forgetShapePlaces();

// A shape of fills and strokes (no text) drawn into the window's draw list, whose vertices are kept
// and copied back in later frames while its key and the draw list's settings stay the same: the same
// pixels as drawing it again, at the cost of a copy. Draw the shape only when replayed() is false.
class CachedShape {
 public:
  // Into `dl`, the current window's draw list by default.
  CachedShape(ImGuiID id, const ShapeKey& key, ImDrawList* dl = nullptr);
  // A shape with no ID of its own: kept by its place in the order of the frame's such shapes (the
  // same from frame to frame while the page draws the same things); the key decides the rest.
  CachedShape(const ShapeKey& key, ImDrawList* dl);
  ~CachedShape();
  CachedShape(const CachedShape&) = delete;
  CachedShape& operator=(const CachedShape&) = delete;
  bool replayed() const { return replayed_; }

 private:
  void start(ShapeEntry& entry, const ShapeKey& key, int frame);

  ImDrawList* dl_;
  ShapeEntry* entry_ = nullptr;
  bool replayed_ = false;
  int vtx0_ = 0, idx0_ = 0, cmd0_ = 0;
  unsigned vtxIdx0_ = 0, vtxOffset0_ = 0;
};

// Draws the shape with `draw` (fills and strokes only), or copies its vertices of an earlier frame.
template <class Draw>
void drawCachedShape(ImGuiID id, const ShapeKey& key, Draw&& draw) {
  CachedShape shape(id, key);
  if (!shape.replayed()) draw();
}
// The same for a shape with no ID of its own, drawn into `dl`, kept by its place in the frame's order.
template <class Draw>
void drawCachedShape(ImDrawList* dl, const ShapeKey& key, Draw&& draw) {
  CachedShape shape(key, dl);
  if (!shape.replayed()) draw();
}

// Room in a draw list for a plain filled rectangle (no rounding) under what is drawn after it, laid
// once its size is known: what a draw-list split with the rectangle in the lower channel gives,
// without copying the content's indices. Left unfilled it covers no pixel.
class ReservedRect {
 public:
  explicit ReservedRect(ImDrawList* dl);
  void fill(ImVec2 min, ImVec2 max, ImU32 colour);
  ReservedRect(const ReservedRect&) = delete;
  ReservedRect& operator=(const ReservedRect&) = delete;

 private:
  ImDrawList* dl_;
  int vtx0_, idx0_;
  unsigned vtxIdx0_;
};

// ---- Panel box --------------------------------------------------------------------------------

// The common frame of the boxes and panels of columns 1 to 4: margin 10, padding 10, white at
// opacity 0.8, corner radius 10. Content drawn while it lives goes inside.
class PanelBox {
 public:
  PanelBox();
  ~PanelBox();
  PanelBox(const PanelBox&) = delete;
  PanelBox& operator=(const PanelBox&) = delete;

 private:
  // Room in the window's draw list, at the box's start, for the background's vertices: it is laid
  // there once the box's height is known, under what the box holds.
  int vtx0_ = 0, idx0_ = 0, vtxCount_ = 0, idxCount_ = 0;
  unsigned vtxIdx0_ = 0;
  unsigned order_ = 0;  // the box's place among this frame's boxes
  ImVec2 start_;
  float width_;
  float oldWorkMax_;
  float oldContentMax_;
};

// A panel's title: size 20, selectable, on a line `lineHeight` times its size (0: the face's line
// box), then a 10-pixel gap. A title wider than the panel wraps at its edge.
void panelTitle(std::string_view title, float lineHeight = 0.0f);

// ---- Icons ------------------------------------------------------------------------------------

enum class Icon {
  Upload,
  Download,
  Share,
  List,
  Paste,
  Save,
  Badge,
  Restart,
  Insights,
  MagicWand,
  PieChart,
  EditAttributes,
  BarChart,
  AccountBox,
  Notifications,
  Web,
  Movie,
  Trophy,
  Toolbox,
  Language,
  Coffee,
  Phone,
  Tiles,
  Menu,
  Plus,
  Close,
  Link,
  Copy,
  Delete,
  Help,
};

// A simple line-drawn icon of about `size` pixels centred at `centre`.
void drawIcon(ImDrawList* dl, Icon icon, ImVec2 centre, float size, std::uint32_t color);

}  // namespace vc
