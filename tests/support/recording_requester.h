#pragma once
// A rebuild requester for handler tests: runs each update at once and counts the requests, so a test
// sees every write and how many rebuilds it asked for.
#include <functional>

#include "ui/handlers.h"

namespace vc {

class RecordingRequester : public RebuildRequester {
 public:
  void requestRebuild(const std::function<void()>& update) override {
    ++requests;
    if (update) update();
  }
  int requests = 0;
};

}  // namespace vc
