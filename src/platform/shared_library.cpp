/*
 * Loads a shared library by name and fills a caller's table of function pointers from it, all or
 * none; LibraryOnce wraps that in a mutex and remembers which library last filled the table.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <vector>

namespace vc {

std::string openSharedLibrary(const char* soname, std::span<const LibrarySymbol> symbols) {
  void* lib = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* why = dlerror();
    return why ? why : std::string(soname) + ": cannot be opened";
  }
  std::vector<void*> found;
  for (const LibrarySymbol& s : symbols) {
    found.push_back(dlsym(lib, s.name));
    if (!found.back()) {
      dlclose(lib);
      return std::string(soname) + ": no function " + s.name;
    }
  }
  // Slots are written only after every symbol was found, so a failure leaves the table untouched.
  for (std::size_t i = 0; i < symbols.size(); ++i) *symbols[i].slot = found[i];
  return {};
}

std::string LibraryOnce::open(const std::string& soname, std::span<const LibrarySymbol> symbols) {
  std::lock_guard lock(mutex_);
  if (!openedFrom_.empty() && openedFrom_ == soname) return {};
  std::string error = openSharedLibrary(soname.c_str(), symbols);
  if (error.empty()) openedFrom_ = soname;
  return error;
}

}  // namespace vc
