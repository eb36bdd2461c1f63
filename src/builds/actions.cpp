#include "builds/actions.h"

#include <cstdio>

#include "platform/file_dialogs.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/storage_messages.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/snack_bars.h"

namespace vc {

void builderrorsnackbar(SnackBarQueue& snacks, const std::string& message) {
  snacks.show({std::string(tr("Error: ")) + message, kErrorRed, kOneDaySeconds, true});
}

namespace {
// The entry a full list gives up: the oldest after the first that reads as a build record. One that
// cannot be read stays for the player to rescue; the second goes when none can be read.
std::size_t entryToDrop(const std::vector<std::string>& items) {
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (readRecord(items[i]).record) return i;
  }
  return 1;
}
}  // namespace

void savebuild(Preferences& prefs, const CalcState& s, SnackBarQueue& snacks, std::uint32_t primary) {
  std::vector<std::string> items = prefs.getStringList(kSavedBuildsKey).value_or(std::vector<std::string>{});
  std::printf("saved builds: %zu\n", items.size());
  // The first build ever saved stays; the second oldest makes room.
  if (items.size() >= kMaxSavedBuilds)
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(entryToDrop(items)));
  items.push_back(recordText(s));
  const Preferences::CallerTells tellsItself(prefs);
  if (!prefs.setStringList(kSavedBuildsKey, items)) {
    std::fprintf(stderr, "build not saved: %s\n", prefs.lastError().c_str());
    builderrorsnackbar(snacks, saveFailureMessage(tr("Could not save your build"), prefs.lastFailure()));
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

void exportbuildfile(FileDialogs& files, const CalcState& s, SnackBarQueue& snacks) {
  std::string text = recordText(s);
  files.save({tr("Export Data"), exportFileName(s), std::move(text)}, [&snacks](const FileDialogResult& r) {
    if (r.status == FileDialogStatus::Failed) {
      std::fprintf(stderr, "export failed: %s\n", r.error.c_str());
      builderrorsnackbar(snacks, r.error);
    } else if (r.status == FileDialogStatus::Done) {
      std::printf("exported to %s\n", r.path.c_str());
    }
  });
}

void importbuildfile(FileDialogs& files, const PasteContext& ctx) {
  files.open({tr("Import Data"), "files", {"txt"}}, [ctx](const FileDialogResult& r) {
    if (r.status == FileDialogStatus::Cancelled) return;
    if (r.status == FileDialogStatus::Failed) {
      builderrorsnackbar(ctx.snacks, r.error);
      return;
    }
    std::printf("import: %zu bytes\n", r.contents.size());
    if (!isUtf8(r.contents)) {
      builderrorsnackbar(ctx.snacks, r.path.filename().string() + ": " + tr("not a text file (not UTF-8)"));
      return;
    }
    if (auto error = setbuild(r.contents, ctx.state, ctx.page, ctx.hooks))
      builderrorsnackbar(ctx.snacks, *error);
  });
}

bool isUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    int extra = 0;
    std::uint32_t min = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, min = 0x10000;
    } else {
      return false;
    }
    if (i + extra >= bytes.size()) return false;  // cut short
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(bytes[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not UTF-8.
    if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace vc
