#pragma once
// The build actions of the main page that move a build between the state and a place outside it:
// Save Build (the saved-builds list), Paste Build (the clipboard), Export Data and Import Data (files).
// Each reads or writes the record text; failures show the red "Error: " bar, success its own bar.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "builds/record.h"

namespace vc {

class FileDialogs;
class Preferences;
class SnackBarQueue;
struct CalcState;
struct PageState;

inline constexpr const char* kSavedBuildsKey = "items";
// The list keeps the first build ever saved and the newest 100.
inline constexpr std::size_t kMaxSavedBuilds = 101;
inline constexpr std::uint32_t kErrorRed = 0xFFF44336;

// The red bar of a failure: "Error: " and the message, until closed.
void builderrorsnackbar(SnackBarQueue& snacks, const std::string& message);

// A paste, an import or a UID lookup that failed says so on a red bar until closed; the next one of
// them that loads a build or a showcase takes such bars away, so the player never reads an older
// failure as the outcome of the load that worked.
inline constexpr std::string_view kLoadFailureTopic = "load-failure";
// The red bar of a paste, an import or a lookup that failed: `text` as it stands.
void loadfailuresnackbar(SnackBarQueue& snacks, const std::string& text, std::uint32_t color = kErrorRed);
// A paste, an import or a lookup succeeded: the bars of the earlier ones that failed go.
void clearloadfailures(SnackBarQueue& snacks);

// Appends the record text of the state to the saved-builds list; at 101 entries the second oldest
// readable one goes. The list as it was is written to the console first (one line, cut short). The
// saved bar (in `primary`, 10 s) only once the list is stored; else the error bar, saying what failed
// in a player's words.
void savebuild(Preferences& prefs, const CalcState& s, SnackBarQueue& snacks, std::uint32_t primary);

// Where a paste comes from: the button row knows the hidden-mode word, the speed dial does not.
enum class PasteSource { ButtonRow, SpeedDial };

struct PasteContext {
  CalcState& state;
  PageState& page;
  SnackBarQueue& snacks;
  RecordApplyHooks hooks;      // copied: an import applies its file frames later
  std::string hiddenModeWord;  // empty: no word
};

// Applies the clipboard's text (none or empty: nothing happens). From the button row the hidden-mode
// word, compared exactly, turns the unreleased-content mode on instead. The console gets the text
// (one line, cut short) and the device's locale, then any failure; a text that is no build record is
// written as its size only, as it may hold anything the user copied.
void pastebuild(const std::optional<std::string>& clipboard, PasteSource source, const PasteContext& ctx);

// The file name Export Data offers: the character key, cut to [a-z0-9_-], and ".txt".
std::string exportFileName(const CalcState& s);

// Lets the user choose where to write the record text of the state. A failed write shows the error
// bar (never a truncated file: the chooser writes a temporary file and renames it); a cancel, nothing.
void exportbuildfile(FileDialogs& files, const CalcState& s, SnackBarQueue& snacks);

// Lets the user choose a text file and applies its record. A cancel does nothing; a file that cannot
// be read, is over 1 MiB, is not UTF-8 or holds no valid record shows the error bar and changes
// nothing. The console gets the file's text as for a paste; a failure is not written there.
void importbuildfile(FileDialogs& files, const PasteContext& ctx);

// Whether the bytes are valid UTF-8.
bool isUtf8(std::string_view bytes);

}  // namespace vc
