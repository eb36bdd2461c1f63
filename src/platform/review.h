#pragma once
// Asking the user for a review of the app: an in-app prompt where the system offers one, else the
// app's page in a store. The desktop has no prompt; its store page is a setting.
#include <string>

namespace vc {

class UrlLauncher;

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual bool isAvailable() const = 0;
  virtual void requestReview() = 0;
  // Opens the store page; false when there is none to open.
  virtual bool openStoreListing() = 0;
  // The store page's address (a setting); empty when none is configured.
  virtual const std::string& storeListingUrl() const = 0;
};

// The desktop: no prompt; the store page is opened in the browser when it is a web address.
class DesktopReviewService final : public ReviewService {
 public:
  DesktopReviewService(UrlLauncher& urls, std::string storeListingUrl)
      : urls_(urls), storeListingUrl_(std::move(storeListingUrl)) {}
  bool isAvailable() const override { return false; }
  void requestReview() override {}
  bool openStoreListing() override;
  const std::string& storeListingUrl() const override { return storeListingUrl_; }

 private:
  UrlLauncher& urls_;
  std::string storeListingUrl_;
};

// Test double: available or not as the test says; counts what was asked.
class RecordingReviewService final : public ReviewService {
 public:
  bool isAvailable() const override { return available_; }
  void requestReview() override { ++requests; }
  bool openStoreListing() override {
    ++storeOpens;
    return true;
  }
  const std::string& storeListingUrl() const override { return storeUrl; }
  void setAvailable(bool a) { available_ = a; }
  std::string storeUrl;
  int requests = 0;
  int storeOpens = 0;

 private:
  bool available_ = true;
};

}  // namespace vc
