#pragma once
// Secrets kept by the desktop's protected store (the Secret Service over D-Bus, through libsecret),
// never in the preferences or any file of ours. Calls are asynchronous: the answer comes from poll(),
// which the frame loop runs, so an unlock prompt never blocks a frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vc {

using CredentialCallId = std::uint64_t;

class CredentialStore {
 public:
  // `value` none: nothing is stored under the name; `error` set: the store could not be asked.
  using LookupDone = std::function<void(std::optional<std::string> value, std::string error)>;
  // `error` empty: stored.
  using StoreDone = std::function<void(std::string error)>;

  virtual ~CredentialStore() = default;
  virtual CredentialCallId lookup(const std::string& name, LookupDone done) = 0;
  virtual CredentialCallId store(const std::string& name, const std::string& secret, StoreDone done) = 0;
  // Drops a call; its callback never runs.
  virtual void cancel(CredentialCallId id) = 0;
  // Delivers finished calls; the number delivered.
  virtual int poll() = 0;
  virtual std::size_t pending() const = 0;
};

// The system's store: libsecret where the program was built with it, opened from `soname` at the
// first call; else, or where it cannot be opened, a store that answers every call with "no secret
// service" (an unavailable MemoryCredentialStore).
std::unique_ptr<CredentialStore> makeSystemCredentialStore(const std::string& soname = "libsecret-1.so.0");

// Test double: keeps secrets in memory and answers on the next poll(); `unavailable` makes every
// call fail as on a system without a secret service.
class MemoryCredentialStore final : public CredentialStore {
 public:
  CredentialCallId lookup(const std::string& name, LookupDone done) override;
  CredentialCallId store(const std::string& name, const std::string& secret, StoreDone done) override;
  void cancel(CredentialCallId id) override { calls_.erase(id); }
  int poll() override;
  std::size_t pending() const override { return calls_.size(); }

  bool unavailable = false;
  std::map<std::string, std::string> secrets;

 private:
  std::map<CredentialCallId, std::function<void()>> calls_;
  CredentialCallId next_ = 1;
};

inline constexpr const char* kNoSecretService = "no secret service";

}  // namespace vc
