#pragma once
// A rebuild requester for handler tests: runs each update at once, as the page's rebuild request
// does, and counts the requests.
#include <functional>

#include "ui/handlers.h"

namespace vc {

struct RebuildRecorder : RebuildRequester {
  int count = 0;
  void requestRebuild(const std::function<void()>& update) override {
    ++count;
    if (update) update();
  }
};

}  // namespace vc
