#pragma once
// What went wrong keeping the settings and builds on disk, in a player's words. The bars say what
// failed and what to do about it ("the disk is full", "no permission to write in <folder>"); the
// paths of temporary files and the system's own texts go to the console only.
#include <filesystem>
#include <string>

#include "platform/preferences.h"

namespace vc {

// Why a write failed: "the disk is full", "no permission to write in /home/u/.config/vellocrest" ...
// `err` is the system's error number (0: writes are refused for this run), `folder` where the write
// went.
std::string writeFailureReason(int err, const std::filesystem::path& folder);

// `lead` (translated), ": " and the reason: "Could not save your build: the disk is full".
std::string saveFailureMessage(const char* lead, const SaveFailure& failure);

// The bar for a stored file that could not be read whole at start: what could not be read, and
// where the file is now (or that it is left alone and nothing is saved over it).
std::string loadProblemMessage(const PrefsLoadProblem& problem);

}  // namespace vc
