/*
 * Turns the error numbers and load problems the preferences report into translated one-line bar
 * texts. Every folder or file path goes through shown(), which passes it to printable() with a
 * 160-byte bound, so a long or odd path never fills a bar. writeFailureReason() is the shared
 * core: saveFailureMessage() puts a caller's lead before it, while loadProblemMessage() builds its
 * own sentence from the problem's kind and then says where the file is now.
 */
#include "platform/storage_messages.h"

#include <cerrno>

#include "platform/localization.h"
#include "platform/log_text.h"

namespace vc {

namespace {
// A path in a bar: long enough to find the folder, never a wall of text.
constexpr std::size_t kShownPathBytes = 160;

std::string shown(const std::filesystem::path& p) {
  return printable(p.string(), kShownPathBytes);
}

// Why a file could not be read.
std::string readFailureReason(int err) {
  // EACCES and EPERM read the same to a player; any number not listed falls to the generic text,
  // so an unexpected errno still yields a sentence.
  switch (err) {
    case EACCES:
    case EPERM:
      return tr("no permission to read the file");
    case EIO:
      return tr("the disk reported a fault");
    default:
      return tr("the system reported an error");
  }
}
}  // namespace

std::string writeFailureReason(int err, const std::filesystem::path& folder) {
  switch (err) {
    // 0 is no system error: it marks a run in which writes are refused because the settings file
    // could not be read, so the reason names that instead of the disk.
    case 0:
      return tr("the settings file could not be read, so nothing is saved over it");
    case ENOSPC:
      return tr("the disk is full");
    case EDQUOT:
      return tr("your disk quota is used up");
    case EACCES:
    case EPERM:
      return tr("no permission to write in ") + shown(folder);
    case EROFS:
      return tr("the folder is on a read-only disk: ") + shown(folder);
    case ENOTDIR:
    case EEXIST:
      // create_directories met a file where a folder of the path should be.
      return tr("a file is in the way of the folder ") + shown(folder);
    // Both mean a folder occupies the name the file should take, so only the folder is shown, not
    // the file's own path.
    case EISDIR:
    case ENOTEMPTY:
      return tr("a folder is in the way of the file in ") + shown(folder);
    case EIO:
      return tr("the disk reported a fault");
    case ENAMETOOLONG:
      return tr("the folder's path is too long");
    default:
      return tr("the system reported an error writing in ") + shown(folder);
  }
}

// The lead arrives translated; only the separator and the reason are added, so a lead "Could not
// save your build" with ENOSPC gives "Could not save your build: the disk is full".
std::string saveFailureMessage(const char* lead, const SaveFailure& failure) {
  return std::string(lead) + ": " + writeFailureReason(failure.err, failure.folder);
}

std::string loadProblemMessage(const PrefsLoadProblem& problem) {
  using Kind = PrefsLoadProblem::Kind;
  std::string what;
  switch (problem.kind) {
    case Kind::Damaged:
      // A kept count above zero picks the text saying only part could not be read; at zero the
      // whole file counts as lost.
      what = problem.kept > 0
                 ? tr("The settings file is damaged; some settings and saved builds could not be read")
                 : tr("Settings and saved builds could not be read: the file is damaged");
      break;
    case Kind::Unreadable:
      what =
          std::string(tr("Settings and saved builds could not be read: ")) + readFailureReason(problem.err);
      break;
    case Kind::TooLarge:
      what = tr("Settings and saved builds could not be read: the file is too large");
      break;
    case Kind::Folder:
      what = tr("A folder stands where the settings file belongs");
      break;
    case Kind::NotAFile:
      what = tr("Something other than a file stands where the settings file belongs");
      break;
  }
  // A moved file is named at its new place so the player can find it; otherwise the text names the
  // untouched file and warns that nothing is saved over it.
  if (problem.movedTo) return what + tr("; it was moved to ") + shown(*problem.movedTo);
  return what + tr("; it is left as it is and nothing is saved over it: ") + shown(problem.file);
}

}  // namespace vc
