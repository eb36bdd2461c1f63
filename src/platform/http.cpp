#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace vc {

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

struct CurlHttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest request;
  HttpCallback done;
  std::string body;
  std::size_t cap = 0;
  bool tooLarge = false;
  char errbuf[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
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

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, t] : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

RequestId CurlHttpClient::send(HttpRequest request, HttpCallback done) {
  const RequestId id = nextId_++;
  auto refuse = [&](std::string why) {
    HttpResponse r;
    r.error = std::move(why);
    refused_.push_back({id, {std::move(r), std::move(done)}});
    return id;
  };
  if (!isHttpUrl(request.url)) return refuse("not an http or https address");

  auto t = std::make_unique<Transfer>();
  t->easy = curl_easy_init();
  if (!t->easy || !multi_) return refuse("no HTTP client");
  t->request = std::move(request);
  t->done = std::move(done);
  t->cap = limits_.maxReplyBytes;
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  const long total = t->request.totalTimeoutMs > 0
                         ? std::min(t->request.totalTimeoutMs, limits_.totalTimeoutMs)
                         : limits_.totalTimeoutMs;
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, total);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(limits_.connectTimeoutMs, total));
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxReplyBytes));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Vellocrest");
  for (const auto& [name, value] : t->request.headers) {
    const std::string line = name + ": " + value;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  if (t->request.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
  } else if (t->request.method != "GET") {
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->request.method.c_str());
    if (!t->request.body.empty()) {
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
    }
  }
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) return refuse("no HTTP client");
  transfers_.emplace(id, std::move(t));
  return id;
}

void CurlHttpClient::cancel(RequestId id) {
  if (auto it = transfers_.find(id); it != transfers_.end()) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
  }
  std::erase_if(refused_, [id](const auto& r) { return r.first == id; });
}

int CurlHttpClient::poll() {
  int delivered = 0;
  // Refused requests are answered here too, so a callback never runs inside send().
  while (!refused_.empty()) {
    auto [id, entry] = std::move(refused_.front());
    refused_.pop_front();
    if (entry.second) entry.second(entry.first);
    ++delivered;
  }
  if (transfers_.empty()) return delivered;

  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    const auto id = static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(priv));
    auto it = transfers_.find(id);
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(multi, t->easy);

    HttpResponse r;
    if (msg->data.result == CURLE_OK) {
      long code = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
      r.status = static_cast<int>(code);
      r.body = std::move(t->body);
    } else if (t->tooLarge || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
      r.error = "reply too large";
    } else {
      r.error = t->errbuf[0] ? t->errbuf : curl_easy_strerror(msg->data.result);
    }
    if (t->done) t->done(r);
    ++delivered;
  }
  return delivered;
}

void CurlHttpClient::wait(int timeoutMs) {
  if (transfers_.empty()) return;
  int fds = 0;
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, timeoutMs, &fds);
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
