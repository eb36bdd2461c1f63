// The Options panel with the Weapon, Artifact and Usual Buffs tiles open (weapon "khaj", both set
// slots "witch"), drawn by the real window under the test display in each language. Set
// VELLOCREST_SHOT_DIR to keep the pictures (the README's comes from here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/app.h"
#include "engine/buildcalc.h"
#include "engine/weapon_catalogue.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "support/screenshot_app.h"
#include "ui/theme_style.h"

namespace vc {
namespace {

// `bottom`: scrolled to the end of the panel, where the Usual Buffs tile ends.
void shoot(const char* locale, const std::string& name, bool bottom = false) {
  ShotSetup setup{shotDir() / name, locale};
  setup.frames = 6;
  setup.mainPage = false;
  ShotApp shot(setup);
  ASSERT_TRUE(shot.opened());
  App& app = shot.app();
  CalcState& s = app.state();
  weaponstatcontrol(s, "khaj");
  s.keepweaponOn = true;  // the first stat pass keeps it rather than installing ganyu's own
  s.artifactAselect = s.artifactBselect = "witch";
  s.blizzard2On = s.blizzard4cryoOn = s.blizzard4frozenOn = false;
  s.witch2On = s.witch4On = true;
  s.witch4stack = 2;
  s.pyro2On = s.bennetqOn = s.elegyfortheendbuffOn = true;

  PageActions hooks;
  app.setPage([&](Ui& u, CalcState& state, PageState& page) {
    buildcalc(state);
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->WorkPos);
    ImGui::SetNextWindowSize(vp->WorkSize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, toImColor(0xFFB0BEC5));
    ImGui::Begin("options", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    // The "Usual Buffs" tile opens as a user's tap would leave it.
    ImGui::PushID("Usual Buffs");
    ImGui::GetStateStorage()->SetInt(ImGui::GetID("open"), 2);
    ImGui::PopID();
    PageContext ctx(u, page, hooks, ThemeColors{}, vp->WorkSize.x, vp->WorkSize.y, [] {});
    drawOptionsPanel(ctx, state, page);
    if (bottom) ImGui::SetScrollY(ImGui::GetScrollMaxY());
    ImGui::End();
    ImGui::PopStyleColor();
  });
  EXPECT_TRUE(shot.run());
}

TEST(GearTilesScreenshot, WeaponArtifactAndUsualBuffsTilesInEachLanguage) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  shoot("en_US.UTF-8", "options-gear.png");
  shoot("en_US.UTF-8", "options-gear-buffs.png", true);
  shoot("zh_CN.UTF-8", "options-gear-zh.png");
  shoot("ja_JP.UTF-8", "options-gear-ja.png");
}

}  // namespace
}  // namespace vc
