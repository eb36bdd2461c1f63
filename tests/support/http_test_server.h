#pragma once
// A real HTTP server on 127.0.0.1 at a free port, run on its own thread for the length of a test.
// It records the path and the raw target of every request in arrival order.
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vc {

class TestHttpServer {
 public:
  TestHttpServer() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Recorded before routing, so the list is in arrival order.
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(mutex_);
      paths_.push_back(req.path);
      targets_.push_back(req.target);
      return httplib::Server::HandlerResponse::Unhandled;
    });
  }
  ~TestHttpServer() { stop(); }

  httplib::Server& server() { return server_; }
  // Starts serving; call after adding the handlers.
  void start() {
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only reaches a server that is already running.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void stop() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  int port() const { return port_; }
  std::string url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<std::string> paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
  }
  // The request targets as sent (path and query, undecoded).
  std::vector<std::string> targets() const {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = -1;
  mutable std::mutex mutex_;
  std::vector<std::string> paths_;
  std::vector<std::string> targets_;
};

}  // namespace vc
