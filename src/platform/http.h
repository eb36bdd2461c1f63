#pragma once
// HTTP requests that never block the frame loop. The loop calls poll() once per frame; finished
// requests hand their reply to the requester's callback from inside poll(), so every reply is
// handled on the main loop. The real client moves its transfers on a thread of its own, which
// sleeps on curl's sockets and timeouts and wakes the loop only when a reply is ready.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vc {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Off for a request that carries a secret: a redirect would hand it to another address. The
  // redirect reply itself (3xx) is then the answer.
  bool followRedirects = true;
  // A shorter limit for the whole transfer than the client's own; 0 keeps the client's.
  long totalTimeoutMs = 0;
};

// Why a request got no reply, as a kind a message can put in plain words.
enum class HttpFailure { None, TimedOut, NoConnection, CutOff, TooLarge, NotWebAddress, Redirect, Other };

struct HttpResponse {
  HttpResponse() = default;
  HttpResponse(int status, std::string body, std::string error = {})
      : status(status), body(std::move(body)), error(std::move(error)) {}
  // No reply, and why.
  HttpResponse(std::string error, HttpFailure failure) : error(std::move(error)), failure(failure) {}

  int status = 0;  // 0: no reply (network error, timeout, refused request)
  std::string body;
  std::string
      error;  // why there is no reply, in the library's words (the console's); never a header or the body
  HttpFailure failure = HttpFailure::None;
  std::string host;  // NoConnection: the host that was not reached
  long limitMs = 0;  // TimedOut: the time the reply was given
  bool ok() const { return status == 200; }
};

// Why a reply is not the wanted one, for a log line: the HTTP status or the client's error text.
std::string failureReason(const HttpResponse& r);
// Why there is no reply, in plain words for the player ("no answer within 30 s", "could not connect
// to <host>", "the reply was cut off"), translated; "no reply" when the client gave no reason.
std::string plainReason(const HttpResponse& r);

using HttpCallback = std::function<void(const HttpResponse&)>;
using RequestId = std::uint64_t;

struct HttpLimits {
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
  std::size_t maxReplyBytes = 8u << 20;
};

// Only http and https addresses are fetched.
bool isHttpUrl(const std::string& url);

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual RequestId send(HttpRequest request, HttpCallback done) = 0;
  // Drops a request; its callback never runs.
  virtual void cancel(RequestId id) = 0;
  // Moves transfers on and delivers finished replies. Returns the number delivered.
  virtual int poll() = 0;
  // Requests sent and not yet delivered.
  virtual std::size_t pending() const = 0;
  // A client that calls `wake` (from any thread) once a reply is ready to be delivered needs no
  // polling while requests are pending; one that cannot returns false and is polled.
  virtual bool setWake(std::function<void()> wake) {
    (void)wake;
    return false;
  }

  RequestId get(std::string url, HttpCallback done) {
    HttpRequest r;
    r.url = std::move(url);
    return send(std::move(r), std::move(done));
  }
};

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpLimits limits = {});
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  RequestId send(HttpRequest request, HttpCallback done) override;
  void cancel(RequestId id) override;
  int poll() override;
  std::size_t pending() const override { return callbacks_.size(); }
  bool setWake(std::function<void()> wake) override;
  // Waits up to timeoutMs for a reply to be ready (for tests and tools that have no frame loop).
  void wait(int timeoutMs);

 private:
  struct Transfer;
  void work();
  void start(RequestId id, HttpRequest request);  // on the worker
  void finish(void* msg);                         // on the worker

  HttpLimits limits_;
  RequestId nextId_ = 1;
  // Main thread only.
  std::map<RequestId, HttpCallback> callbacks_;
  // Worker only.
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  // Shared, under mutex_.
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::pair<RequestId, HttpRequest>> toStart_;
  std::vector<RequestId> toCancel_;
  std::deque<std::pair<RequestId, HttpResponse>> finished_;
  std::function<void()> wake_;
  bool stop_ = false;
  void* multi_ = nullptr;  // set by the worker once curl is up
  bool noClient_ = false;  // curl could not start: every request is refused
  // Started by the first request (main thread).
  std::thread worker_;
};

// Test double: records every request and answers on the next poll() through a handler.
class FakeHttpClient final : public HttpClient {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;
  void setHandler(Handler h) { handler_ = std::move(h); }
  // The replies of one poll() come newest first, as when a later request is answered sooner.
  void setNewestFirst(bool newestFirst) { newestFirst_ = newestFirst; }
  RequestId send(HttpRequest request, HttpCallback done) override;
  void cancel(RequestId id) override;
  int poll() override;
  std::size_t pending() const override { return queue_.size(); }
  const std::vector<HttpRequest>& requests() const { return requests_; }

 private:
  Handler handler_;
  bool newestFirst_ = false;
  RequestId nextId_ = 1;
  std::vector<HttpRequest> requests_;
  std::deque<std::pair<RequestId, std::pair<HttpRequest, HttpCallback>>> queue_;
};

}  // namespace vc
