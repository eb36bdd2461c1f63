#include "mainpage/option_rows.h"

#include <imgui.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "damage/format.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"

namespace vc {

namespace {

// Until the kit's number texts land.
std::string formatFixed(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double r = std::round(v * scale) / scale;
  if (r == 0) r = 0;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
  return std::string(buf, res.ptr);
}
std::string formatShortest(double v) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, res.ptr);
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s;
}

constexpr float kFilterCheckWidth = 14.0f;
constexpr float kDropdownWidth = 50.0f;
constexpr float kFieldWidth = 100.0f;

float widthOf(const OptionControl& c, std::string_view label) {
  switch (c.kind) {
    case ControlKind::FilterChip:
      return chipWidth(label) + px(kFilterCheckWidth);
    case ControlKind::ThemeChip:
      return chipWidth(label);
    case ControlKind::Dropdown:
      return textWidth(label, 15.0f) + px(10.0f + kDropdownWidth);
    case ControlKind::IntegerField:
      return px(kFieldWidth);
    case ControlKind::ChoiceChips:
      break;
  }
  return 0;
}

std::string captionOf(const OptionControl& c, const LabelArgs& args) {
  std::string s = composeLabel(c.label, args);
  if (c.kind == ControlKind::Dropdown || c.kind == ControlKind::IntegerField) s += ":";
  return s;
}

}  // namespace

std::string numberText(double value, PieceKind form) {
  switch (form) {
    case PieceKind::Whole:
      return formatFixed(value, 0);
    case PieceKind::OneDecimal:
      return formatFixed(value, 1);
    case PieceKind::NoDecimals:
      return formatFixed(value, 0);
    case PieceKind::Shortest:
      return formatShortest(value);
    default:
      return {};
  }
}

std::string composeLabel(std::span<const LabelPiece> pieces, const LabelArgs& args) {
  std::string out;
  for (const LabelPiece& p : pieces) {
    switch (p.kind) {
      case PieceKind::Key:
        out += tr(std::string(p.text));
        break;
      case PieceKind::Text:
        out += p.text;
        break;
      case PieceKind::Whole:
        out += std::to_string(p.whole(args));
        break;
      case PieceKind::Shortest:
      case PieceKind::OneDecimal:
      case PieceKind::NoDecimals:
        out += numberText(p.real(args), p.kind);
        break;
      case PieceKind::Custom:
        out += p.custom(args);
        break;
    }
  }
  return out;
}

std::vector<ChoiceItem> numberItems(int first, int last) {
  // The texts live as long as the program: the items of a table are built once.
  static const std::vector<std::string> kTexts = [] {
    std::vector<std::string> t;
    for (int i = 0; i <= 20; ++i) t.push_back(std::to_string(i));
    return t;
  }();
  std::vector<ChoiceItem> items;
  for (int i = first; i <= last; ++i) items.push_back({kTexts.at(static_cast<std::size_t>(i)), i});
  return items;
}

bool isSelected(const OptionControl& c, const CalcState& s) {
  if (c.flag) return s.*(c.flag);
  if (c.count) return s.*(c.count) == c.k;
  return true;
}

bool isChoiceSelected(const OptionControl& c, const CalcState& s, int k) {
  return c.count && s.*(c.count) == k;
}

void onFilterChip(RebuildRequester& r, CalcState& s, const OptionControl& c, bool newState) {
  switch (c.handler) {
    case HandlerKind::ValueSetter:
      if (c.flag) setValue(r, s.*(c.flag), newState);
      return;
    case HandlerKind::Linked:
      if (c.linked) setLinked(r, [&s, f = c.linked, newState] { f(s, newState ? 1 : 0); });
      return;
    case HandlerKind::DisplayOnly:
      displayOnlyChip(r, DisplayOnly::Rebuild);
      return;
    case HandlerKind::DisplayNoRebuild:
      displayOnlyChip(r, DisplayOnly::Nothing);
      return;
    case HandlerKind::ConstantSetter:
    case HandlerKind::StackToggle:
      return;  // not filter-chip kinds
  }
}

void onChoiceChip(RebuildRequester& r, CalcState& s, const OptionControl& c, int k) {
  switch (c.handler) {
    case HandlerKind::ConstantSetter:
      if (c.count) setConstant(r, s.*(c.count), k);
      return;
    case HandlerKind::StackToggle:
      if (c.count) toggleStack(r, s.*(c.count), k);
      return;
    case HandlerKind::Linked:
      if (c.linked) setLinked(r, [&s, f = c.linked, k] { f(s, k); });
      return;
    case HandlerKind::DisplayOnly:
      displayOnlyChip(r, DisplayOnly::Rebuild);
      return;
    case HandlerKind::DisplayNoRebuild:
    case HandlerKind::ValueSetter:
      return;
  }
}

void onDropdown(RebuildRequester& r, CalcState& s, const OptionControl& c, int code) {
  if (c.count) setValue(r, s.*(c.count), code);
}

void onFieldText(RebuildRequester& r, CalcState& s, const OptionControl& c, std::string_view text) {
  if (c.count) setIntegerFromField(r, s.*(c.count), text);
}

void collectKeys(std::span<const OptionControl> controls, std::vector<std::string>& out) {
  for (const OptionControl& c : controls) {
    for (const Label* l : {&c.label, &c.tooltip}) {
      for (const LabelPiece& p : *l) {
        if (p.kind == PieceKind::Key) out.emplace_back(p.text);
      }
    }
  }
}

void drawControls(PageContext& ctx, CalcState& s, PageState& page,
                  std::span<const OptionControl* const> controls, const LabelArgs& args,
                  const ColorsFor& colorsFor, float gap, RowAlign align) {
  std::size_t i = 0;
  while (i < controls.size()) {
    // One wrap per line number.
    std::size_t end = i + 1;
    while (end < controls.size() && controls[end]->line == controls[i]->line &&
           controls[end]->kind != ControlKind::ChoiceChips && controls[i]->kind != ControlKind::ChoiceChips)
      ++end;

    struct Item {
      const OptionControl* c;
      std::string label;
      std::string tooltip;
      int k = 0;
    };
    std::vector<Item> items;
    std::vector<float> widths;
    for (std::size_t j = i; j < end; ++j) {
      const OptionControl* c = controls[j];
      if (c->kind == ControlKind::ChoiceChips) {
        for (const ChoiceItem& it : c->items) {
          items.push_back({c, std::string(it.text), {}, it.k});
          widths.push_back(chipWidth(it.text));
        }
        continue;
      }
      Item item{c, captionOf(*c, args), c->tooltip.empty() ? std::string() : composeLabel(c->tooltip, args)};
      widths.push_back(widthOf(*c, item.label));
      items.push_back(std::move(item));
    }

    // Beside a number field (50 high) chips and dropdowns stand at its middle.
    const bool withField = std::any_of(items.begin(), items.end(),
                                       [](const Item& it) { return it.c->kind == ControlKind::IntegerField; });
    WrapRow row(std::move(widths), align, 10.0f, 10.0f);
    for (const Item& it : items) {
      row.next();
      const OptionControl& c = *it.c;
      if (withField && c.kind != ControlKind::IntegerField) {
        const ImVec2 at = ImGui::GetCursorScreenPos();
        ImGui::SetCursorScreenPos({at.x, at.y + px(11.0f)});
      }
      const std::string id = std::string(c.id);
      const ChipColors colors = colorsFor ? colorsFor(c) : ChipColors{};
      switch (c.kind) {
        case ControlKind::FilterChip:
          if (filterChip(id.c_str(), it.label, isSelected(c, s), colors, it.tooltip))
            onFilterChip(ctx, s, c, !isSelected(c, s));
          break;
        case ControlKind::ThemeChip:
          if (choiceChip(id.c_str(), it.label, isSelected(c, s), colors,
                         it.tooltip.empty() ? it.label : it.tooltip))
            onChoiceChip(ctx, s, c, c.k);
          break;
        case ControlKind::ChoiceChips: {
          const std::string chipId = id + "/" + std::to_string(it.k);
          if (choiceChip(chipId.c_str(), it.label, isChoiceSelected(c, s, it.k), colors))
            onChoiceChip(ctx, s, c, it.k);
          break;
        }
        case ControlKind::Dropdown: {
          ImGui::BeginGroup();
          ImGui::AlignTextToFramePadding();
          sizedText(it.label, 15.0f);
          ImGui::SameLine(0, px(10.0f));
          std::vector<DropdownItem> dd;
          for (const ChoiceItem& ci : c.items) dd.push_back({ci.k, std::string(ci.text)});
          const std::string ddId = "##" + id;
          if (auto code = dropdown(ddId.c_str(), dd, c.count ? s.*(c.count) : 0, px(kDropdownWidth)))
            onDropdown(ctx, s, c, *code);
          ImGui::EndGroup();
          break;
        }
        case ControlKind::IntegerField: {
          std::string& textRef = (page.*(c.field)).text;
          const std::string fieldId = "##" + id;
          if (integerField(fieldId.c_str(), it.label, textRef, c.maxLen, px(kFieldWidth)))
            onFieldText(ctx, s, c, textRef);
          break;
        }
      }
    }
    ImGui::Dummy({0, px(gap)});
    i = end;
  }
}

}  // namespace vc
