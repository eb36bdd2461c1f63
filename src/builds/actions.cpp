#include "builds/actions.h"

#include <cstdio>

#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/snack_bars.h"

namespace vc {

void builderrorsnackbar(SnackBarQueue& snacks, const std::string& message) {
  snacks.show({std::string(tr("Error: ")) + message, kErrorRed, kOneDaySeconds, true});
}

void savebuild(Preferences& prefs, const CalcState& s, SnackBarQueue& snacks, std::uint32_t primary) {
  std::vector<std::string> items = prefs.getStringList(kSavedBuildsKey).value_or(std::vector<std::string>{});
  std::printf("saved builds: %zu\n", items.size());
  // The first build ever saved stays; the second oldest makes room.
  if (items.size() >= kMaxSavedBuilds) items.erase(items.begin() + 1);
  items.push_back(recordText(s));
  if (!prefs.setStringList(kSavedBuildsKey, items)) {
    std::fprintf(stderr, "build not saved: %s\n", prefs.lastError().c_str());
    builderrorsnackbar(snacks, prefs.lastError());
    return;
  }
  snacks.show({tr("Your build is saved.Please check your saved builds in Daziz Oder"), primary, 10.0, true});
}

void pastebuild(const std::optional<std::string>& clipboard, PasteSource source, const PasteContext& ctx) {
  if (!clipboard || clipboard->empty()) return;
  const std::string& text = *clipboard;
  std::printf("paste: %zu characters\n", text.size());
  if (source == PasteSource::ButtonRow && !ctx.hiddenModeWord.empty() && text == ctx.hiddenModeWord) {
    ctx.state.unreleasedmodeOn = true;
    std::printf("spoilermode:true\n");
    ctx.snacks.show({tr("Unreleased Content Mode Activated"), kErrorRed, kOneDaySeconds, true});
    ctx.page.requestRebuild();
    return;
  }
  if (auto error = setbuild(text, ctx.state, ctx.page, ctx.hooks)) {
    std::printf("paste: not a build record\n");
    builderrorsnackbar(ctx.snacks, *error);
  }
}

std::string exportFileName(const CalcState& s) {
  std::string name;
  for (char c : s.character) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') name += c;
  }
  if (name.empty()) name = "build";
  return name + ".txt";
}

}  // namespace vc
