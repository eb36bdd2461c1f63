#pragma once
// The home-screen widget's set-up: the game account's cookie (kept only in the secret store) and its
// server, chosen on a wheel that rises from the bottom of the window.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pages/route.h"
#include "platform/credential_store.h"

namespace vc {

struct SolmereServer {
  std::string_view id;    // handed to the widget
  std::string_view name;  // shown as it stands
};
inline constexpr std::array<SolmereServer, 6> serverlist = {{
    {"cn_gf01", "CN"},
    {"cn_qd01", "Bilibili"},
    {"os_asia", "Asia"},
    {"os_euro", "Euro"},
    {"os_usa", "USA"},
    {"os_cht", "CHT"},
}};
inline constexpr const char* kServerPrefKey = "server";
inline constexpr const char* kCookieName = "cookie";

// The stored "server": its index when it is "0" to "5", else 0.
int parseServerIndex(const std::optional<std::string>& stored);

class AppWidgetPage final : public PageRoute {
 public:
  explicit AppWidgetPage(PagesEnv env);
  ~AppWidgetPage() override;
  std::string_view title() const override;
  void draw(Ui& ui) override;
  void drawTitleActions(Ui& ui, float barHeight) override;

  int serverIndex = 0;
  const SolmereServer& server() const { return serverlist[static_cast<std::size_t>(serverIndex)]; }
  bool restored() const { return restored_; }
  std::size_t cookieLength() const { return cookie_.size(); }
  // The wheel: open, and the row in its band (the server Enter takes).
  bool pickerOpen() const { return pickerOpen_; }
  int wheelRow() const { return wheelRow_; }

  void save(Ui& ui);

 private:
  void drawCookieField();
  void drawPicker();
  void turnTo(int row);

  PagesEnv env_;
  std::string cookie_;
  // The cookie field's text, which ImGui edits in place; it grows for a cookie of any length, and
  // the room it leaves is wiped.
  std::vector<char> field_ = std::vector<char>(256, '\0');
  bool restored_ = false;
  bool saving_ = false;
  bool pickerOpen_ = false;
  bool openPicker_ = false;
  bool focusServer_ = false;
  int wheelRow_ = 0;
  CredentialCallId call_ = 0;
};

}  // namespace vc
