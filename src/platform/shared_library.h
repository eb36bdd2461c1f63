#pragma once
// System libraries opened at first use instead of linked: a start-up that never needs one neither
// maps nor relocates it (nor the libraries it pulls in), and a system without it still starts.
// Each user keeps a table of the functions it calls, typed from the library's own header:
//
//   #define VC_SECRET_FUNCTIONS(X) X(secret_password_free) X(g_error_free) ...
//   struct SecretApi { VC_SECRET_FUNCTIONS(VC_LIBRARY_FUNCTION) };
//   SecretApi api;
//   const LibrarySymbol symbols[] = {VC_SECRET_FUNCTIONS(VC_LIBRARY_SYMBOL)};  // fills `api`
//   std::string error = openSharedLibrary("libsecret-1.so.0", symbols);
#include <mutex>
#include <span>
#include <string>

namespace vc {

struct LibrarySymbol {
  const char* name;
  void** slot;
};

// Where a function pointer is written by name.
template <class F>
void** librarySlot(F*& function) {
  return reinterpret_cast<void**>(&function);
}

// Opens `soname` for the life of the process and fills every slot from it or the libraries it
// needs; empty on success. On failure, the loader's own reason (the file or the first symbol
// missing), and no slot is touched.
std::string openSharedLibrary(const char* soname, std::span<const LibrarySymbol> symbols);

// A table opened once: asking again for the library it was filled from costs nothing; asking for
// another (a test's missing one) tries that and leaves the table as it was when it fails. Any
// thread may ask.
class LibraryOnce {
 public:
  std::string open(const std::string& soname, std::span<const LibrarySymbol> symbols);

 private:
  std::mutex mutex_;
  std::string openedFrom_;
};

}  // namespace vc

#define VC_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;
// Names the slot of `name` in the table called `api` where it expands.
#define VC_LIBRARY_SYMBOL(name) ::vc::LibrarySymbol{#name, ::vc::librarySlot(api.name)},
