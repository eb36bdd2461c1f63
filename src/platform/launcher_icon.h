#pragma once
// The launcher icon on the desktop: the window's icon now, the picture kept under the user's data
// folder for the next start, and the Icon= line of the user's own desktop entry pointed at it. No
// entry is created and no system file is touched.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/window.h"

namespace vc {

// $XDG_DATA_HOME, else ~/.local/share; empty when neither gives an absolute path.
std::filesystem::path dataHome();
// Where the chosen picture is kept.
std::filesystem::path keptIconPath(const std::filesystem::path& dataHome);

// Sets the icon: `setWindowIcon` with the picture, then the kept file and the desktop entry (each
// written whole to a temporary file and renamed over the old one). Empty on success, else why.
std::string setLauncherIcon(const Image& picture, const std::filesystem::path& dataHome,
                            const std::function<void(const Image&)>& setWindowIcon);

// The entry's text with its [Desktop Entry] Icon= pointing at `icon` (added when the group has none).
std::string withIconLine(const std::string& entry, const std::string& icon);

}  // namespace vc
