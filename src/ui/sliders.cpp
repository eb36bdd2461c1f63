// Sliders with integer stops or continuous: the track, thumb, tick dots and value label.
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "ui/widgets.h"
#include "ui/widgets_internal.h"

namespace vc {

int sliderStopValue(const SliderRange& s, int k) {
  const int d = s.stops();
  if (d <= 0) return s.min;
  k = std::clamp(k, 0, d);
  const long long span = static_cast<long long>(s.max) - s.min;
  return s.min + static_cast<int>(static_cast<long long>(k) * span / d);
}

int sliderStopForValue(const SliderRange& s, int value) {
  const int d = s.stops();
  if (d <= 0 || s.max == s.min) return 0;
  const double t = static_cast<double>(value - s.min) / (s.max - s.min);
  return std::clamp(static_cast<int>(std::lround(t * d)), 0, d);
}

int sliderStopAt(const SliderRange& s, double t) {
  const int d = s.stops();
  if (d <= 0) return 0;
  const double at = std::clamp(t, 0.0, 1.0) * d;
  // A little slack so a thumb placed exactly on a value is not pushed below it by float error.
  const double k = s.divisions > 0 ? std::round(at) : std::floor(at + 1e-4);
  return std::clamp(static_cast<int>(k), 0, d);
}

namespace {

constexpr float kThumb = 8.0f;
constexpr float kSliderFont = 14.0f;

// A slider's track at the cursor, `trackW` wide: where it is and whether the user holds it.
struct Track {
  ImVec2 pos;
  float x0, x1, cy;
  bool active, hovered;
  // The mouse's position along the track, 0 at the left end and 1 at the right.
  double mouseT() const {
    return (static_cast<double>(ImGui::GetIO().MousePos.x) - x0) / std::max(1.0f, x1 - x0);
  }
};

// -1 for Left, 1 for Right pressed this frame (held: repeated) on the focused slider, else 0. The
// arrow that brought the focus here only moved the focus.
int keyStep() {
  if (keptArrowPressed(ImGuiKey_LeftArrow)) return -1;
  if (keptArrowPressed(ImGuiKey_RightArrow)) return 1;
  return 0;
}

Track sliderTrack(float trackW) {
  Track t;
  t.pos = ImGui::GetCursorScreenPos();
  const float h = px(kSliderHeight), r = px(kThumb);
  // Unlabelled: the harness finds it by the slider's ID.
  ImGui::InvisibleButton("", {trackW, h});
  // Left and Right move the focused slider; Enter or Space do nothing to it (they would "hold"
  // the track for a frame, and the thumb would jump to the pointer).
  keepArrowKeys(true);
  t.active = ImGui::IsItemActive() && GImGui->ActiveIdSource == ImGuiInputSource_Mouse;
  t.hovered = ImGui::IsItemHovered();
  t.x0 = t.pos.x + r;
  t.x1 = t.pos.x + trackW - r;
  t.cy = t.pos.y + h * 0.5f;
  return t;
}

// Paints the track with its thumb at `at` (0..1), `ticks` + 1 dots when 0 < ticks <= 20 (those up
// to stop `shownTick` lit), and the value label in the room after the track.
void paintSlider(const Track& t, float trackW, float at, int ticks, int shownTick, const SliderColors& asked,
                 std::string_view label, float labelW) {
  // Themes pass their pale shade; on the white panels that can all but vanish (the grey theme).
  SliderColors colors = asked;
  colors.active = withContrast(asked.active, kWhite, kSliderContrast);
  if ((asked.inactive >> 24) != 0xFF) colors.inactive = withOpacity(colors.active, 0.35f);
  const float tx = t.x0 + (t.x1 - t.x0) * at;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float track = px(2.0f), r = px(kThumb);
  const float thumb = (t.active || t.hovered) ? r + px(1.0f) : r;
  // Some twenty sliders with up to 21 dots each stand still on most frames.
  ShapeKey key;
  key << t.x0 << t.x1 << t.cy << tx << track << thumb << px(1.2f) << ticks << shownTick << colors.active
      << colors.inactive;
  // By order, not by the item's ID: sliders are unlabelled buttons, and several in one ID scope
  // would share theirs.
  drawCachedShape(dl, key, [&] {
    dl->AddRectFilled({t.x0, t.cy - track}, {t.x1, t.cy + track}, toImColor(colors.inactive), track);
    dl->AddRectFilled({t.x0, t.cy - track}, {tx, t.cy + track}, toImColor(colors.active), track);
    if (ticks > 0 && ticks <= 20) {
      for (int i = 0; i <= ticks; ++i) {
        const float sx = t.x0 + (t.x1 - t.x0) * static_cast<float>(i) / static_cast<float>(ticks);
        dl->AddCircleFilled({sx, t.cy}, px(1.2f), toImColor(i <= shownTick ? 0x99FFFFFF : 0x66000000));
      }
    }
    dl->AddCircleFilled({tx, t.cy}, thumb, toImColor(colors.active));
  });
  drawTextAt(dl, {t.pos.x + trackW + px(6.0f), t.cy - px(7.0f)}, label, kSliderFont, kBlack);
  ImGui::SameLine(0, 0);
  ImGui::Dummy({labelW, px(kSliderHeight)});
}

}  // namespace

namespace {

// A value as a slider's label shows it, in a buffer of its own.
class IntegerText {
 public:
  explicit IntegerText(int v) {
    const auto [end, ec] = std::to_chars(buf_.data(), buf_.data() + buf_.size(), v);
    size_ = static_cast<std::size_t>(end - buf_.data());
  }
  std::string_view view() const { return {buf_.data(), size_}; }

 private:
  std::array<char, 16> buf_;
  std::size_t size_ = 0;
};

// The room a slider keeps for its integer value labels: the widest of its value and both ends. Some
// twenty sliders ask every frame with the same few values, so the rooms are kept by everything they
// are measured from (range, value, font and size).
float integerLabelRoom(const SliderRange& range, int value) {
  ImFont* font = ImGui::GetFont();
  struct Key {
    int min = 0, max = 0, value = 0;
    const ImFont* font = nullptr;
    const ImFontGlyph* glyphs = nullptr;
    int glyphCount = 0;
    float fontSize = 0;
    float size = 0;
    bool operator==(const Key&) const = default;
  };
  const Key key{range.min,         range.max,         value,          font,
                font->Glyphs.Data, font->Glyphs.Size, font->FontSize, px(kSliderFont)};
  struct Kept {
    Key key;
    std::uint32_t used = 0;
    float room = 0;
  };
  // Two places for each hash, the less recently asked for one given up.
  static std::array<Kept, 128> kept;
  static std::uint32_t clock = 0;
  ++clock;
  const auto mix = [](std::uint32_t h, int v) { return (h ^ static_cast<std::uint32_t>(v)) * 0x9E3779B1u; };
  const std::uint32_t hash = mix(mix(mix(0x811C9DC5u, range.min), range.max), value);
  const std::size_t slot = (hash >> 16) & (kept.size() - 2);
  for (std::size_t i = slot; i < slot + 2; ++i) {
    if (kept[i].key == key && kept[i].used != 0) {
      kept[i].used = clock;
      return kept[i].room;
    }
  }
  Kept& k = kept[slot].used <= kept[slot + 1].used ? kept[slot] : kept[slot + 1];
  k.key = key;
  k.used = clock;
  k.room = std::max({textWidth(IntegerText(value).view(), kSliderFont),
                     textWidth(IntegerText(range.min).view(), kSliderFont),
                     textWidth(IntegerText(range.max).view(), kSliderFont)}) +
           px(10.0f);
  return k.room;
}

}  // namespace

float stopSliderLabelRoom(const SliderRange& range) {
  return integerLabelRoom(range, range.min);
}

float stopSliderMinWidth(const SliderRange& range) {
  // The thumb's centre runs between its radius in from either end.
  return px(2 * kThumb) + static_cast<float>(range.stops()) + 1.0f + stopSliderLabelRoom(range);
}

std::optional<int> stopSlider(WidgetId id, const SliderRange& range, int value, float width,
                              const SliderColors& colors, const SliderValueText& valueText) {
  const int d = range.stops();
  // Room for the widest value label, so the track keeps its length while the thumb moves.
  std::string label;
  float labelW = 0;
  if (valueText) {
    label = valueText(value);
    labelW = std::max({textWidth(label, kSliderFont), textWidth(valueText(range.min), kSliderFont),
                       textWidth(valueText(range.max), kSliderFont)}) +
             px(10.0f);
  } else {
    labelW = integerLabelRoom(range, value);
  }
  const float trackW = std::max(px(40.0f), width - labelW);
  IdScope scope(id);
  const Track t = sliderTrack(trackW);
  std::optional<int> result;
  int shownK = sliderStopForValue(range, value);
  if (t.active && d > 0) {
    shownK = sliderStopAt(range, t.mouseT());
    const int v = sliderStopValue(range, shownK);
    if (v != value) result = v;
  } else if (d > 0) {
    if (const int dir = keyStep()) {
      // To the next stop that stores another value (a slider with more stops than values would
      // otherwise never leave its value).
      for (int k = shownK + dir; k >= 0 && k <= d; k += dir) {
        if (sliderStopValue(range, k) != value) {
          shownK = k;
          result = sliderStopValue(range, k);
          break;
        }
      }
    }
  }
  const float at = d > 0 ? static_cast<float>(shownK) / static_cast<float>(d) : 0.0f;
  const int shownValue = result ? *result : value;
  if (valueText) {
    paintSlider(t, trackW, at, d, shownK, colors, result ? valueText(*result) : label, labelW);
  } else {
    paintSlider(t, trackW, at, d, shownK, colors, IntegerText(shownValue).view(), labelW);
  }
  return result;
}

std::optional<double> realSlider(WidgetId id, const RealSliderRange& range, double value,
                                 std::string_view valueLabel, float width, const SliderColors& colors,
                                 std::string_view widestLabel) {
  const float labelW =
      std::max(textWidth(valueLabel, kSliderFont), textWidth(widestLabel, kSliderFont)) + px(10.0f);
  const float trackW = std::max(px(40.0f), width - labelW);
  IdScope scope(id);
  const Track t = sliderTrack(trackW);
  const double span = range.max - range.min;
  double at = span > 0 ? std::clamp((value - range.min) / span, 0.0, 1.0) : 0.0;
  std::optional<double> result;
  if (t.active && span > 0) {
    at = std::clamp(t.mouseT(), 0.0, 1.0);
    // The ends are exact, so the right end gives the maximum itself.
    const double v = at >= 1.0 ? range.max : range.min + at * span;
    if (v != value) result = v;
  } else if (const int dir = keyStep(); dir != 0 && span > 0) {
    // One whole unit per key, from the whole number the value stands at (what the caller stores).
    const double v = std::clamp(std::trunc(value) + dir, range.min, range.max);
    if (v != value) {
      result = v;
      at = (v - range.min) / span;
    }
  }
  paintSlider(t, trackW, static_cast<float>(at), 0, 0, colors, valueLabel, labelW);
  return result;
}

}  // namespace vc
