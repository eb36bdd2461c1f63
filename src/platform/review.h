#pragma once
// The in-app review request of the app stores. A desktop has no store to ask, so its facility reports
// that it is not available; the double records what was asked.
namespace vc {

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual bool available() const = 0;
  virtual void requestReview() = 0;
};

class DesktopReviewService final : public ReviewService {
 public:
  bool available() const override { return false; }
  void requestReview() override {}
};

class RecordingReviewService final : public ReviewService {
 public:
  bool available() const override { return available_; }
  void requestReview() override { ++requests; }
  void setAvailable(bool a) { available_ = a; }
  int requests = 0;

 private:
  bool available_ = true;
};

}  // namespace vc
