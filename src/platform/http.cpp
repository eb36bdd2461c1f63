#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string_view>

#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/shared_library.h"

namespace vc {

namespace {

// libcurl and the ~25 libraries it needs (TLS, Kerberos, LDAP ...) are loaded by the worker at the
// first request: a start-up neither maps nor relocates them, and a session that sends nothing never
// does.
// clang-format off
#define VC_CURL_FUNCTIONS(X)                                                                        \
  X(global_init) X(multi_init) X(multi_cleanup) X(multi_wakeup) X(multi_poll) X(multi_perform)      \
  X(multi_info_read) X(multi_add_handle) X(multi_remove_handle) X(easy_init) X(easy_cleanup)        \
  X(easy_setopt) X(easy_getinfo) X(easy_strerror) X(slist_append) X(slist_free_all) X(url)          \
  X(url_set) X(url_get) X(url_cleanup) X(free)
// clang-format on

struct CurlApi {
#define VC_CURL_MEMBER(name) decltype(&curl_##name) name = nullptr;
  VC_CURL_FUNCTIONS(VC_CURL_MEMBER)
#undef VC_CURL_MEMBER
};

// Null when libcurl cannot be loaded; loaded once, by whichever thread asks first.
const CurlApi* loadCurl() {
  static const CurlApi* const loaded = []() -> const CurlApi* {
    static CurlApi api;
#define VC_CURL_SYMBOL(name) LibrarySymbol{"curl_" #name, librarySlot(api.name)},
    const LibrarySymbol symbols[] = {VC_CURL_FUNCTIONS(VC_CURL_SYMBOL)};
#undef VC_CURL_SYMBOL
    return openSharedLibrary("libcurl.so.4", symbols).empty() ? &api : nullptr;
  }();
  return loaded;
}

// Only where a request was started, so after loadCurl() succeeded.
const CurlApi& curl() {
  return *loadCurl();
}

}  // namespace

bool isHttpUrl(const std::string& url) {
  auto startsWithNoCase = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  if (!startsWithNoCase("http://") && !startsWithNoCase("https://")) return false;
  // No whitespace or control characters: such an address is malformed, not something to fix up.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

std::string failureReason(const HttpResponse& r) {
  if (r.status != 0) return "HTTP status " + std::to_string(r.status);
  return r.error.empty() ? "no reply" : r.error;
}

namespace {
// `text` with its one "{...}" field filled in.
std::string fillIn(std::string text, std::string_view field, std::string_view value) {
  if (const auto at = text.find(field); at != std::string::npos) text.replace(at, field.size(), value);
  return text;
}

// 30000 -> "30", 300 -> "0.3".
std::string seconds(long ms) {
  if (ms % 1000 == 0) return std::to_string(ms / 1000);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(ms) / 1000.0);
  return buf;
}
}  // namespace

std::string plainReason(const HttpResponse& r) {
  switch (r.failure) {
    case HttpFailure::TimedOut:
      return fillIn(tr("no answer within {seconds} s"), "{seconds}", seconds(r.limitMs));
    case HttpFailure::NoConnection:
      return fillIn(tr("could not connect to {host}"), "{host}", printable(r.host, 100));
    case HttpFailure::CutOff:
      return tr("the reply was cut off");
    case HttpFailure::TooLarge:
      return tr("the reply was too large");
    case HttpFailure::NotWebAddress:
      return tr("not a web address");
    case HttpFailure::Redirect:
      return tr("sent on to an address that is not followed");
    case HttpFailure::None:
    case HttpFailure::Other:
      break;
  }
  return tr("no reply");
}

namespace {

constexpr long kMaxRedirects = 5;

bool carriesCredentials(const HttpRequest& r) {
  return std::any_of(r.headers.begin(), r.headers.end(), [](const auto& h) {
    auto is = [&](std::string_view name) {
      return h.first.size() == name.size() &&
             std::equal(name.begin(), name.end(), h.first.begin(),
                        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return is("authorization") || is("cookie");
  });
}

// The lower-cased host of an address; empty when it has none.
std::string hostOf(const std::string& url) {
  std::string host;
  CURLU* u = curl().url();
  if (curl().url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* h = nullptr;
    if (curl().url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK && h) {
      host = h;
      curl().free(h);
    }
  }
  curl().url_cleanup(u);
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return host;
}

}  // namespace

struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  std::string url;  // where it is now (after redirects followed by hand)
  std::string host;
  bool followByHand = false;
  long totalMs = 0;  // the time the whole transfer is given
  long redirects = 0;
  std::string body;
  std::size_t cap = 0;
  bool tooLarge = false;
  char errbuf[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headers) curl().slist_free_all(headers);
    if (easy) curl().easy_cleanup(easy);
  }

  static std::size_t write(char* data, std::size_t size, std::size_t n, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::size_t len = size * n;
    if (t->body.size() + len > t->cap) {
      t->tooLarge = true;
      return 0;  // aborts the transfer
    }
    t->body.append(data, len);
    return len;
  }
};

// Nothing of curl (the library, its TLS library's set-up, the multi handle, the worker) is started
// before the first request: a session that sends none pays for none of it.
CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {}

CurlHttpClient::~CurlHttpClient() {
  if (worker_.joinable()) {
    void* multi = nullptr;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      multi = multi_;
    }
    if (multi) curl().multi_wakeup(static_cast<CURLM*>(multi));
    worker_.join();
  }
  for (auto& [id, t] : transfers_) curl().multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  transfers_.clear();
  if (multi_) curl().multi_cleanup(static_cast<CURLM*>(multi_));
}

bool CurlHttpClient::setWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
  return true;
}

RequestId CurlHttpClient::send(HttpRequest request, HttpCallback done) {
  const RequestId id = nextId_++;
  callbacks_.emplace(id, std::move(done));
  // Refused requests are answered from poll() too, so a callback never runs inside send().
  auto refuse = [&](std::string why, HttpFailure failure) {
    HttpResponse r;
    r.error = std::move(why);
    r.failure = failure;
    std::lock_guard lock(mutex_);
    finished_.push_back({id, std::move(r)});
    ready_.notify_all();
    if (wake_) wake_();
    return id;
  };
  if (!isHttpUrl(request.url)) return refuse("not an http or https address", HttpFailure::NotWebAddress);
  // The worker sets curl up itself, off the frame loop; it takes what was queued meanwhile.
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  bool noClient = false;
  void* multi = nullptr;
  {
    std::lock_guard lock(mutex_);
    noClient = noClient_;
    if (!noClient) toStart_.push_back({id, std::move(request)});
    multi = multi_;
  }
  if (noClient) return refuse("no HTTP client", HttpFailure::Other);
  if (multi) curl().multi_wakeup(static_cast<CURLM*>(multi));
  return id;
}

void CurlHttpClient::cancel(RequestId id) {
  if (callbacks_.erase(id) == 0) return;
  void* multi = nullptr;
  {
    std::lock_guard lock(mutex_);
    toCancel_.push_back(id);
    multi = multi_;
  }
  if (multi) curl().multi_wakeup(static_cast<CURLM*>(multi));
}

int CurlHttpClient::poll() {
  int delivered = 0;
  auto deliver = [&](RequestId id, const HttpResponse& r) {
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return;  // cancelled meanwhile
    HttpCallback done = std::move(it->second);
    callbacks_.erase(it);
    if (done) done(r);
    ++delivered;
  };
  std::deque<std::pair<RequestId, HttpResponse>> finished;
  {
    std::lock_guard lock(mutex_);
    finished.swap(finished_);
  }
  for (const auto& [id, r] : finished) deliver(id, r);
  return delivered;
}

void CurlHttpClient::wait(int timeoutMs) {
  std::unique_lock lock(mutex_);
  ready_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !finished_.empty(); });
}

void CurlHttpClient::start(RequestId id, HttpRequest request) {
  auto t = std::make_unique<Transfer>();
  t->easy = curl().easy_init();
  auto fail = [&](const char* why) {
    HttpResponse r;
    r.error = why;
    std::lock_guard lock(mutex_);
    finished_.push_back({id, std::move(r)});
  };
  if (!t->easy) return fail("no HTTP client");
  t->request = std::move(request);
  t->url = t->request.url;
  t->host = hostOf(t->url);
  // A token or cookie must not reach another host: such requests follow redirects by hand, on
  // their own host only.
  t->followByHand = t->request.followRedirects && carriesCredentials(t->request);
  t->cap = limits_.maxReplyBytes;
  CURL* e = t->easy;
  curl().easy_setopt(e, CURLOPT_URL, t->url.c_str());
  curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Off when the caller says so (the 3xx reply is then the answer); by hand when it carries
  // credentials.
  curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, t->request.followRedirects && !t->followByHand ? 1L : 0L);
  curl().easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  const long total = t->request.totalTimeoutMs > 0
                         ? std::min(t->request.totalTimeoutMs, limits_.totalTimeoutMs)
                         : limits_.totalTimeoutMs;
  t->totalMs = total;
  curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, total);
  curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(limits_.connectTimeoutMs, total));
  curl().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxReplyBytes));
  curl().easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl().easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl().easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
  curl().easy_setopt(e, CURLOPT_USERAGENT, "Vellocrest");
  for (const auto& [name, value] : t->request.headers) {
    const std::string line = name + ": " + value;
    t->headers = curl().slist_append(t->headers, line.c_str());
  }
  if (t->headers) curl().easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (t->request.method == "POST") {
    curl().easy_setopt(e, CURLOPT_POST, 1L);
    curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    curl().easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
  } else if (t->request.method != "GET") {
    curl().easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->request.method.c_str());
    if (!t->request.body.empty()) {
      curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
      curl().easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
    }
  }
  curl().easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  if (curl().multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) return fail("no HTTP client");
  transfers_.emplace(id, std::move(t));
}

namespace {

// The plain kind of a transfer that ended without a reply; the library's text stays in `error`.
void classifyFailure(HttpResponse& r, CURLcode code, CURL* easy, const std::string& host, long totalMs) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: {
      // Out of time before the connection stood: the host was not reached at all.
      curl_off_t connected = 0;
      curl().easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
      if (connected == 0) {
        r.failure = HttpFailure::NoConnection;
        r.host = host;
      } else {
        r.failure = HttpFailure::TimedOut;
        r.limitMs = totalMs;
      }
      return;
    }
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      r.failure = HttpFailure::NoConnection;
      r.host = host;
      return;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      r.failure = HttpFailure::CutOff;
      return;
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL:
      r.failure = HttpFailure::Redirect;
      return;
    default:
      r.failure = HttpFailure::Other;
      return;
  }
}

}  // namespace

void CurlHttpClient::finish(void* m) {
  auto* msg = static_cast<CURLMsg*>(m);
  auto* multi = static_cast<CURLM*>(multi_);
  void* priv = nullptr;
  curl().easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
  const auto id = static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(priv));
  auto it = transfers_.find(id);
  if (it == transfers_.end()) return;
  Transfer& t = *it->second;
  curl().multi_remove_handle(multi, t.easy);

  HttpResponse r;
  if (msg->data.result == CURLE_OK) {
    long code = 0;
    curl().easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    r.status = static_cast<int>(code);
    r.body = std::move(t.body);
    char* location = nullptr;
    if (t.followByHand && code >= 300 && code < 400 &&
        curl().easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
      const std::string next = location;
      if (!isHttpUrl(next)) {
        r = HttpResponse{"redirect to a non-http address not followed", HttpFailure::Redirect};
      } else if (hostOf(next) != t.host) {
        r = HttpResponse{"redirect to another host not followed (the request carries credentials)",
                         HttpFailure::Redirect};
      } else if (t.redirects >= kMaxRedirects || t.request.method != "GET") {
        r = HttpResponse{"too many redirects", HttpFailure::Redirect};
      } else {
        ++t.redirects;
        t.url = next;
        t.body.clear();
        t.errbuf[0] = '\0';
        curl().easy_setopt(t.easy, CURLOPT_URL, t.url.c_str());
        if (curl().multi_add_handle(multi, t.easy) == CURLM_OK) return;
        r = HttpResponse{"no HTTP client", HttpFailure::Other};
      }
    }
  } else if (t.tooLarge || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
    r.error = "reply larger than " + std::to_string(limits_.maxReplyBytes) + " bytes";
    r.failure = HttpFailure::TooLarge;
  } else {
    r.error = t.errbuf[0] ? t.errbuf : curl().easy_strerror(msg->data.result);
    classifyFailure(r, msg->data.result, t.easy, t.host, t.totalMs);
  }
  transfers_.erase(it);
  std::lock_guard lock(mutex_);
  finished_.push_back({id, std::move(r)});
}

// The worker: starts and cancels what the main thread asks for, moves the transfers on and sleeps in
// curl_multi_poll, which returns on socket activity, curl's own next timeout or a wake-up from send(),
// cancel() or the destructor.
void CurlHttpClient::work() {
  static std::once_flag once;
  CURLM* multi = nullptr;
  if (loadCurl()) {
    std::call_once(once, [] { curl().global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl().multi_init();
  }
  {
    std::lock_guard lock(mutex_);
    if (!multi) {
      // Every request, queued or to come, is answered "no HTTP client".
      noClient_ = true;
      for (auto& [id, request] : toStart_)
        finished_.push_back({id, HttpResponse{"no HTTP client", HttpFailure::Other}});
      toStart_.clear();
      ready_.notify_all();
      if (wake_) wake_();
      return;
    }
    multi_ = multi;
  }
  while (true) {
    std::deque<std::pair<RequestId, HttpRequest>> toStart;
    std::vector<RequestId> toCancel;
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      toStart.swap(toStart_);
      toCancel.swap(toCancel_);
    }
    for (RequestId id : toCancel) {
      if (auto it = transfers_.find(id); it != transfers_.end()) {
        curl().multi_remove_handle(multi, it->second->easy);
        transfers_.erase(it);
      }
    }
    std::size_t before = 0;
    {
      std::lock_guard lock(mutex_);
      before = finished_.size();
    }
    for (auto& [id, request] : toStart) start(id, std::move(request));

    int running = 0;
    curl().multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl().multi_info_read(multi, &left)) {
      if (msg->msg == CURLMSG_DONE) finish(msg);
    }
    {
      std::lock_guard lock(mutex_);
      if (finished_.size() != before) {
        ready_.notify_all();
        if (wake_) wake_();
      }
    }
    int fds = 0;
    // With no transfer running this only waits for a wake-up; the long limit is a safety net.
    curl().multi_poll(multi, nullptr, 0, 10'000, &fds);
  }
}

RequestId FakeHttpClient::send(HttpRequest request, HttpCallback done) {
  const RequestId id = nextId_++;
  requests_.push_back(request);
  queue_.push_back({id, {std::move(request), std::move(done)}});
  return id;
}

void FakeHttpClient::cancel(RequestId id) {
  std::erase_if(queue_, [id](const auto& q) { return q.first == id; });
}

int FakeHttpClient::poll() {
  int delivered = 0;
  // Only what was queued before this call: replies may send follow-up requests.
  auto batch = std::move(queue_);
  queue_.clear();
  if (newestFirst_) std::reverse(batch.begin(), batch.end());
  for (auto& [id, entry] : batch) {
    HttpResponse r;
    if (handler_) {
      r = handler_(entry.first);
    } else {
      r.error = "no handler";
    }
    if (entry.second) entry.second(r);
    ++delivered;
  }
  return delivered;
}

}  // namespace vc
