/*
 * Sets the program's launcher icon: the picture goes to a window-icon callback, is saved as a PNG
 * under the user's data folder, and the Icon= line of the user's own desktop entry is pointed at
 * that PNG. dataHome picks the folder and keptIconPath fixes the file under it. The PNG and the
 * entry are each written to a ".tmp" sibling and then renamed over the target. withIconLine edits
 * only the [Desktop Entry] group of the entry.
 */
#include "platform/launcher_icon.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/png.h"

namespace vc {

namespace fs = std::filesystem;

fs::path dataHome() {
  // A relative XDG_DATA_HOME is skipped and HOME is tried next.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && fs::path(x).is_absolute()) return fs::path(x);
  if (const char* h = std::getenv("HOME"); h && fs::path(h).is_absolute())
    return fs::path(h) / ".local" / "share";
  // An empty path makes setLauncherIcon report that there is no data folder.
  return {};
}

fs::path keptIconPath(const fs::path& home) {
  return home / "vellocrest" / "launcher-icon.png";
}

namespace {

// Writes beside the target and renames over it, so a reader sees the old or the new file whole.
bool replaceFile(const fs::path& target, const std::string& bytes, std::string& error) {
  const fs::path tmp = target.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // Checked after the flush, so a failed open and a failed write are both caught here.
    if (!out) {
      error = "cannot write " + tmp.string();
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, target, ec);
  if (ec) {
    error = "cannot replace " + target.string() + ": " + ec.message();
    // Drops the leftover temporary file; the removal's own error is ignored.
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace

std::string withIconLine(const std::string& entry, const std::string& icon) {
  std::istringstream in(entry);
  std::string line, out;
  bool inMain = false, done = false;
  while (std::getline(in, line)) {
    const bool header = !line.empty() && line.front() == '[';
    if (header) {
      // The group ended without an Icon= line, so one is added before the next header. In
      // "[Desktop Entry]\nName=V\n[X]\nIcon=y" it goes before [X], and [X]'s Icon=y is kept.
      if (inMain && !done) {
        out += "Icon=" + icon + "\n";
        done = true;
      }
      inMain = line.rfind("[Desktop Entry]", 0) == 0;
    } else if (inMain && !done && line.rfind("Icon=", 0) == 0) {
      out += "Icon=" + icon + "\n";
      done = true;
      continue;
    }
    out += line + "\n";
  }
  // Covers a [Desktop Entry] group that is the last group in the text.
  if (inMain && !done) out += "Icon=" + icon + "\n";
  return out;
}

std::string setLauncherIcon(const Image& picture, const fs::path& home,
                            const std::function<void(const Image&)>& setWindowIcon) {
  // The window icon changes even if saving the file fails below.
  if (setWindowIcon) setWindowIcon(picture);
  if (home.empty()) return "no data folder (XDG_DATA_HOME or HOME)";
  const fs::path kept = keptIconPath(home);
  std::error_code ec;
  // The error is ignored here; a folder that cannot be made shows up as writePng failing.
  fs::create_directories(kept.parent_path(), ec);
  const fs::path tmp = kept.string() + ".tmp";
  if (!writePng(tmp.string(), picture)) return "cannot write " + tmp.string();
  fs::rename(tmp, kept, ec);
  if (ec) return "cannot replace " + kept.string() + ": " + ec.message();

  const fs::path entry = home / "applications" / "vellocrest.desktop";
  if (!fs::is_regular_file(entry, ec)) return {};  // the user has no entry of ours: nothing to point
  std::ifstream in(entry, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Stopping at end of file is normal; only another stream failure counts as an error.
  if (!in && !in.eof()) return "cannot read " + entry.string();
  std::string error;
  if (!replaceFile(entry, withIconLine(text.str(), kept.string()), error)) return error;
  return {};
}

}  // namespace vc
