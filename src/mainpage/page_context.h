#pragma once
// What every panel of the main page draws with besides the state: the frame's Ui, the rebuild
// request that handlers write through, the hooks of actions that belong to other parts of the
// program, the snack bars, the theme's colours and the window size.
#include <cstdint>
#include <functional>

#include "ui/handlers.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/ui.h"

namespace vc {

struct CalcState;
class PageContext;
class PanelCaches;

struct ThemeColors {
  std::uint32_t primary = 0xFF2196F3;
  std::uint32_t secondary = 0xFFBBDEFB;
};

// Actions of other parts of the program that the page's controls start. An empty hook does
// nothing, so every button is present before the work behind it exists.
struct PageActions {
  // Dialogs.
  std::function<void()> showDamageCard;     // "Character Damage Card"
  std::function<void()> showPanelAnalysis;  // "Panel Analysis"
  std::function<void()> showNotifications;  // the notifications dialog
  std::function<void()> showUidImport;      // the player-showcase import dialog
  std::function<void()> showWeaponPicker;
  std::function<void(char slot)> showSetPicker;       // 'A' or 'B'
  std::function<void(int piece)> showArtifactEditor;  // 1 flower ... 5 circlet
  // Build records.
  std::function<void()> importBuildFile;
  std::function<void()> exportBuildFile;
  std::function<void()> shareBuild;
  std::function<void()> pasteBuild;      // the action column's "Paste Build"
  std::function<void()> dialPasteBuild;  // the speed dial's "Paste Build"
  std::function<void()> saveBuild;
  // Companion pages.
  std::function<void()> openDazizOder;
  std::function<void()> openVideoPage;
  std::function<void()> openWebsitePage;
  std::function<void()> openDonatePage;  // its closing requests a rebuild
  std::function<void()> openAppIconPage;
  std::function<void()> openAppWidgetPage;
};

// Runs a hook when it is set.
template <class F, class... Args>
void runHook(const F& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

class PageContext final : public RebuildRequester {
 public:
  PageContext(Ui& ui, PageState& page, PageActions& hooks, ThemeColors theme, float windowWidth,
              float windowHeight, std::function<void()> markRebuild, long statPass = -1)
      : ui(ui),
        page(page),
        hooks(hooks),
        snacks(ui.snackBars()),
        theme(theme),
        windowWidth(windowWidth),
        windowHeight(windowHeight),
        statPass(statPass),
        markRebuild_(std::move(markRebuild)) {}

  // Runs the update, then has the page built again (stat pass first) at the next frame.
  void requestRebuild(const std::function<void()>& update = {}) override;

  Ui& ui;
  PageState& page;
  PageActions& hooks;
  SnackBarQueue& snacks;  // the window's, drawn by the frame loop after the page
  ThemeColors theme;
  float windowWidth;  // logical pixels, as the breakpoints are
  float windowHeight;
  // The number of the page's last stat pass, counted over every page of the process: the state
  // changes only through a pass, so what a panel builds from the state stays valid while this number
  // (and textGeneration()) stays the same, even in a cache shared by several pages.
  // -1 when the drawer runs no passes (a rig drawing single panels): build afresh every frame.
  long statPass;
  // Where panels keep what they build from the state between passes (the page's own); null: none.
  PanelCaches* panelCaches = nullptr;

 private:
  std::function<void()> markRebuild_;
};

}  // namespace vc
