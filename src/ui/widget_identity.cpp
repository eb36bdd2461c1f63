// Widget identity: the keys a widget's ImGui ID is made from, and labels shown apart from their IDs.
#include <imgui_internal.h>

#include <string>

#include "ui/widgets.h"

namespace vc {

const char* labelWithId(std::string_view shown, std::string_view idPart) {
  static std::string buffer;
  buffer.assign(shown);
  buffer.append(idPart);
  return buffer.c_str();
}

void WidgetId::push() const {
  if (key_) {
    ImGui::PushID(key_);
  } else if (variable_) {
    ImGui::PushID(variable_);
  } else {
    ImGui::PushID(row_);
  }
}

ImGuiID WidgetId::key() const {
  constexpr ImGuiID kSeed = 0x5643u;
  if (key_) return ImHashStr(key_, 0, kSeed);
  if (variable_) return ImHashData(&variable_, sizeof variable_, kSeed);
  return ImHashData(&row_, sizeof row_, kSeed + 1);
}

}  // namespace vc
