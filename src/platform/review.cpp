/*
 * Opens the store page in the browser only when one is set and it is a web address.
 */
#include "platform/review.h"

#include "platform/http.h"
#include "platform/url_launcher.h"

namespace vc {

bool DesktopReviewService::openStoreListing() {
  if (storeListingUrl_.empty() || !isHttpUrl(storeListingUrl_)) return false;
  return urls_.launch(storeListingUrl_);
}

}  // namespace vc
