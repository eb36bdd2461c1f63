#include "builds/actions.h"

#include <cstdio>

#include "platform/file_dialogs.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/preferences.h"
#include "platform/storage_messages.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/snack_bars.h"

namespace vc {

void builderrorsnackbar(SnackBarQueue& snacks, const std::string& message) {
  snacks.show({std::string(tr("Error: ")) + message, kErrorRed, kOneDaySeconds, true});
}

void loadfailuresnackbar(SnackBarQueue& snacks, const std::string& text, std::uint32_t color) {
  snacks.show({text, color, kOneDaySeconds, true}, kLoadFailureTopic);
}

void clearloadfailures(SnackBarQueue& snacks) {
  snacks.hideTopic(kLoadFailureTopic);
}

namespace {

// A paste or an import that could not apply its text or file.
void loadfailed(SnackBarQueue& snacks, const std::string& message) {
  loadfailuresnackbar(snacks, std::string(tr("Error: ")) + message);
}

// The list as one console line: its entries in order, cut short like any long text.
std::string listLine(const std::vector<std::string>& items) {
  std::string list = "[";
  for (const std::string& item : items) {
    if (list.size() > 1) list += ", ";
    list += item;
    if (list.size() > kLogTextMax) break;  // the line shows no more
  }
  if (list.size() <= kLogTextMax) list += ']';
  return printable(list) + " (" + std::to_string(items.size()) + " entries)";
}

// What came in from outside, on the console: a build record's text, else only its size: the text may
// be anything the user copied or picked, a password as well as a build, and a log keeps it.
void logIncoming(const char* what, std::string_view text, const RecordReadResult& read) {
  if (read.record) {
    std::printf("%s: %s\n", what, printable(text).c_str());
  } else {
    std::printf("%s: %zu bytes\n", what, text.size());
  }
}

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
  std::printf("saved builds: %s\n", listLine(items).c_str());
  // The first build ever saved stays; the second oldest makes room.
  if (items.size() >= kMaxSavedBuilds)
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(entryToDrop(items)));
  items.push_back(recordText(s));
  const Preferences::CallerTells tellsItself(prefs);
  if (!prefs.setStringList(kSavedBuildsKey, items)) {
    std::fprintf(stderr, "build not saved: %s\n", printable(prefs.lastError()).c_str());
    builderrorsnackbar(snacks, saveFailureMessage(tr("Could not save your build"), prefs.lastFailure()));
    return;
  }
  snacks.show({tr("Your build is saved.Please check your saved builds in Daziz Oder"), primary, 10.0, true});
}

void pastebuild(const std::optional<std::string>& clipboard, PasteSource source, const PasteContext& ctx) {
  if (!clipboard || clipboard->empty()) return;
  const std::string& text = *clipboard;
  if (source == PasteSource::ButtonRow && !ctx.hiddenModeWord.empty() && text == ctx.hiddenModeWord) {
    std::printf("paste: %s\n", printable(text).c_str());
    std::printf("locale: %s\n", printable(systemLocale()).c_str());
    ctx.state.unreleasedmodeOn = true;
    std::printf("spoilermode:true\n");
    ctx.snacks.show({tr("Unreleased Content Mode Activated"), kErrorRed, kOneDaySeconds, true});
    ctx.page.requestRebuild();
    return;
  }
  const RecordReadResult read = readRecord(text);
  logIncoming("paste", text, read);
  std::printf("locale: %s\n", printable(systemLocale()).c_str());
  if (!read.record) {
    std::printf("paste failed: %s\n", printable(read.error).c_str());
    loadfailed(ctx.snacks, read.error);
    return;
  }
  applyRecord(*read.record, ctx.state, ctx.page, ctx.hooks);
  clearloadfailures(ctx.snacks);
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
      std::fprintf(stderr, "export failed: %s\n", printable(r.error).c_str());
      builderrorsnackbar(snacks, r.error);
    } else if (r.status == FileDialogStatus::Done) {
      std::printf("exported to %s\n", printable(r.path.string()).c_str());
    }
  });
}

void importbuildfile(FileDialogs& files, const PasteContext& ctx) {
  files.open({tr("Import Data"), "files", {"txt"}}, [ctx](const FileDialogResult& r) {
    if (r.status == FileDialogStatus::Cancelled) return;
    if (r.status == FileDialogStatus::Failed) {
      loadfailed(ctx.snacks, r.error);
      return;
    }
    if (!isUtf8(r.contents)) {
      loadfailed(ctx.snacks, excerpt(r.path.filename().string()) + ": " + tr("not a text file (not UTF-8)"));
      return;
    }
    const RecordReadResult read = readRecord(r.contents);
    logIncoming("import", r.contents, read);
    if (!read.record) {
      loadfailed(ctx.snacks, read.error);
      return;
    }
    applyRecord(*read.record, ctx.state, ctx.page, ctx.hooks);
    clearloadfailures(ctx.snacks);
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
