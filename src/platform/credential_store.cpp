/*
 * Implements the credential stores: an in-memory store that queues each call as a closure and runs
 * it on poll(), and, when built with libsecret, a store that loads the library at its first call
 * and drives its asynchronous lookups and stores. Each store hands out increasing call ids, and
 * answers are delivered from poll(). The libsecret store keeps its pending calls in a block shared
 * with every operation in flight, so a reply that comes after the store is gone finds `alive`
 * false and calls nothing. Where the library cannot be opened, or the program lacks it, an
 * unavailable memory store answers every call with kNoSecretService.
 */
#include "platform/credential_store.h"

#include <cstdio>
#include <vector>

#ifdef VELLOCREST_HAVE_LIBSECRET
#include <libsecret/secret.h>

#include "platform/shared_library.h"
#endif

namespace vc {

namespace {
// Runs the queued calls; a callback may queue or cancel others, so each is taken off first.
int runCalls(std::map<CredentialCallId, std::function<void()>>& calls) {
  int n = 0;
  std::vector<CredentialCallId> ids;
  // Ids are copied before any call runs, so a call queued by a callback waits for the next poll,
  // and one cancelled meanwhile is skipped by the find below.
  for (const auto& [id, fn] : calls) ids.push_back(id);
  for (CredentialCallId id : ids) {
    auto it = calls.find(id);
    if (it == calls.end()) continue;
    // The call is moved out and erased before fn() runs, so a callback that cancels its own id
    // finds nothing, and pending() no longer counts it.
    auto fn = std::move(it->second);
    calls.erase(it);
    fn();
    ++n;
  }
  return n;
}
}  // namespace

CredentialCallId MemoryCredentialStore::lookup(const std::string& name, LookupDone done) {
  const CredentialCallId id = next_++;
  // The name is captured by value, so the caller's string may go. `unavailable` and `secrets` are
  // read when poll() runs the closure, not now, so a test may change them in between.
  calls_[id] = [this, name, done = std::move(done)] {
    if (unavailable) return done(std::nullopt, kNoSecretService);
    auto it = secrets.find(name);
    done(it == secrets.end() ? std::nullopt : std::optional<std::string>(it->second), {});
  };
  return id;
}

CredentialCallId MemoryCredentialStore::store(const std::string& name, const std::string& secret,
                                              StoreDone done) {
  const CredentialCallId id = next_++;
  calls_[id] = [this, name, secret, done = std::move(done)] {
    if (unavailable) return done(kNoSecretService);
    secrets[name] = secret;
    done({});
  };
  return id;
}

int MemoryCredentialStore::poll() {
  return runCalls(calls_);
}

#ifdef VELLOCREST_HAVE_LIBSECRET
namespace {

// libsecret (and with it GLib, GIO and libgcrypt) is opened at the first call to the store, which
// most sessions never make.
// clang-format off
#define VC_SECRET_FUNCTIONS(X)                                                                   \
  X(secret_password_lookup) X(secret_password_lookup_finish) X(secret_password_store)            \
  X(secret_password_store_finish) X(secret_password_free) X(g_cancellable_new)                   \
  X(g_cancellable_cancel) X(g_object_unref) X(g_main_context_iteration) X(g_error_free)
// clang-format on

struct SecretApi {
  // One member per name in VC_SECRET_FUNCTIONS; every libsecret and GLib call below goes through
  // these members, as libsecret().g_object_unref(...).
  VC_SECRET_FUNCTIONS(VC_LIBRARY_FUNCTION)
};

// Filled by openLibsecret() before any SecretCredentialStore exists.
SecretApi& libsecret() {
  // A single table shared by every store, built on first use.
  static SecretApi api;
  return api;
}

// The reason when libsecret cannot be opened from `soname`; empty once it is.
std::string openLibsecret(const std::string& soname) {
  static LibraryOnce once;
  SecretApi& api = libsecret();
  // Built from the same VC_SECRET_FUNCTIONS list as SecretApi, so both cover the same names.
  const LibrarySymbol symbols[] = {VC_SECRET_FUNCTIONS(VC_LIBRARY_SYMBOL)};
  return once.open(soname, symbols);
}

const SecretSchema* schema() {
  // A single string attribute, "name", keys each secret, and the entry with a null name ends the
  // attribute list. Lookups and stores pass this same schema, so a secret stored under a name is
  // found by a lookup with that name.
  static const SecretSchema s = {
      "org.vellocrest.Credential",
      SECRET_SCHEMA_NONE,
      {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  return &s;
}

// The Secret Service through libsecret's asynchronous calls. Their answers arrive through GLib's
// default main context, which poll() iterates without blocking.
class SecretCredentialStore final : public CredentialStore {
 public:
  ~SecretCredentialStore() override {
    // Cancel every call still out, then mark the block dead: a reply arriving later still reaches
    // Shared through its Op's shared_ptr, sees `alive` false and calls no callback.
    for (auto& [id, call] : shared_->calls) libsecret().g_cancellable_cancel(call.cancellable);
    shared_->alive = false;
    // Let the cancelled calls finish, so none refers to us later.
    for (int i = 0; i < 100 && libsecret().g_main_context_iteration(nullptr, FALSE); ++i) {
    }
  }

  CredentialCallId lookup(const std::string& name, LookupDone done) override {
    const CredentialCallId id = shared_->next++;
    Call& c = shared_->calls[id];
    // Each call gets its own GCancellable, so cancel(id) stops just that one; take() releases it
    // when the reply comes.
    c.cancellable = libsecret().g_cancellable_new();
    c.lookup = std::move(done);
    // Handed to libsecret as the callback's user data and deleted by lookedUp or stored. Its
    // shared_ptr keeps Shared alive while replies are pending, even after the store is destroyed.
    auto* op = new Op{shared_, id};
    libsecret().secret_password_lookup(schema(), c.cancellable, &SecretCredentialStore::lookedUp, op, "name",
                                       name.c_str(), nullptr);
    return id;
  }

  CredentialCallId store(const std::string& name, const std::string& secret, StoreDone done) override {
    const CredentialCallId id = shared_->next++;
    Call& c = shared_->calls[id];
    c.cancellable = libsecret().g_cancellable_new();
    c.store = std::move(done);
    auto* op = new Op{shared_, id};
    // The keyring entry's label is the name with a fixed prefix; lookups match on the "name"
    // attribute, not the label.
    const std::string label = "Vellocrest " + name;
    libsecret().secret_password_store(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                      c.cancellable, &SecretCredentialStore::stored, op, "name", name.c_str(),
                                      nullptr);
    return id;
  }

  void cancel(CredentialCallId id) override {
    auto it = shared_->calls.find(id);
    if (it == shared_->calls.end()) return;
    libsecret().g_cancellable_cancel(it->second.cancellable);
    // The call stays in the map until libsecret answers, so pending() still counts it and take()
    // still releases its cancellable; with both callbacks empty, nothing is delivered.
    it->second.lookup = nullptr;
    it->second.store = nullptr;
  }

  int poll() override {
    int n = 0;
    while (n < 64 && libsecret().g_main_context_iteration(nullptr, FALSE)) ++n;
    return n;
  }

  std::size_t pending() const override { return shared_->calls.size(); }

 private:
  struct Call {
    GCancellable* cancellable = nullptr;
    LookupDone lookup;
    StoreDone store;
  };
  struct Shared {
    bool alive = true;
    CredentialCallId next = 1;
    std::map<CredentialCallId, Call> calls;
  };
  struct Op {
    std::shared_ptr<Shared> shared;
    CredentialCallId id;
  };

  // Takes the call off the list; its callbacks are empty when it was cancelled.
  static Call take(Op* op) {
    // An id no longer in the map leaves `c` empty, so the caller delivers nothing.
    Call c;
    auto it = op->shared->calls.find(op->id);
    if (it != op->shared->calls.end()) {
      c = std::move(it->second);
      op->shared->calls.erase(it);
    }
    // Released here, once per reply, after libsecret has finished with it.
    if (c.cancellable) libsecret().g_object_unref(c.cancellable);
    return c;
  }

  static std::string message(GError* error) {
    // A missing error, or one without a message, becomes kNoSecretService, so a failed store with
    // a null error still reports a reason.
    std::string m = error ? error->message : "";
    if (error) libsecret().g_error_free(error);
    return m.empty() ? kNoSecretService : m;
  }

  static void lookedUp(GObject*, GAsyncResult* result, gpointer data) {
    auto* op = static_cast<Op*>(data);
    GError* error = nullptr;
    // Called even when the store is gone, since it yields the value and the error that must be
    // freed below.
    gchar* value = libsecret().secret_password_lookup_finish(result, &error);
    Call c = take(op);
    if (op->shared->alive && c.lookup) {
      if (error) {
        c.lookup(std::nullopt, message(error));
        // message() has already freed the error; nulling it keeps the free below from running a
        // second time.
        error = nullptr;
      } else {
        // A null value with no error means nothing is stored under the name.
        c.lookup(value ? std::optional<std::string>(value) : std::nullopt, {});
      }
    }
    if (error) libsecret().g_error_free(error);
    if (value) libsecret().secret_password_free(value);
    delete op;
  }

  static void stored(GObject*, GAsyncResult* result, gpointer data) {
    auto* op = static_cast<Op*>(data);
    GError* error = nullptr;
    const bool ok = libsecret().secret_password_store_finish(result, &error);
    Call c = take(op);
    if (op->shared->alive && c.store) {
      c.store(ok ? std::string() : message(error));
      // Any error has been freed by message(); nulling it makes the free below skip it.
      error = nullptr;
    }
    if (error) libsecret().g_error_free(error);
    delete op;
  }

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Opens libsecret at the first lookup or store; where it cannot be opened every call fails with the
// reason, as on a system without a secret service.
class LazySecretStore final : public CredentialStore {
 public:
  explicit LazySecretStore(std::string soname) : soname_(std::move(soname)) {}

  CredentialCallId lookup(const std::string& name, LookupDone done) override {
    return open().lookup(name, std::move(done));
  }
  CredentialCallId store(const std::string& name, const std::string& secret, StoreDone done) override {
    return open().store(name, secret, std::move(done));
  }
  void cancel(CredentialCallId id) override {
    // Before the first lookup or store no call exists, so there is nothing to cancel.
    if (inner_) inner_->cancel(id);
  }
  int poll() override { return inner_ ? inner_->poll() : 0; }
  std::size_t pending() const override { return inner_ ? inner_->pending() : 0; }

 private:
  CredentialStore& open() {
    if (inner_) return *inner_;
    // Reached only at the first lookup or store. `inner_` is kept whichever way the open goes, so
    // a failure is printed once per LazySecretStore and never retried.
    const std::string error = openLibsecret(soname_);
    if (error.empty()) {
      inner_ = std::make_unique<SecretCredentialStore>();
    } else {
      std::fprintf(stderr, "vellocrest: %s: %s\n", kNoSecretService, error.c_str());
      auto none = std::make_unique<MemoryCredentialStore>();
      none->unavailable = true;
      inner_ = std::move(none);
    }
    return *inner_;
  }

  std::string soname_;
  std::unique_ptr<CredentialStore> inner_;
};

}  // namespace

std::unique_ptr<CredentialStore> makeSystemCredentialStore(const std::string& soname) {
  return std::make_unique<LazySecretStore>(soname);
}
#else
std::unique_ptr<CredentialStore> makeSystemCredentialStore(const std::string&) {
  // Without libsecret, every lookup and store is answered on poll() with kNoSecretService.
  auto none = std::make_unique<MemoryCredentialStore>();
  none->unavailable = true;
  return none;
}
#endif

}  // namespace vc
