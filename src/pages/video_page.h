#pragma once
// The recommended videos: a pager over a grid of video cards, 24 to a page, newest first.
#include <cstdint>
#include <string>
#include <vector>

#include "pages/content_lists.h"
#include "pages/page_widgets.h"
#include "pages/route.h"

namespace vc {

class VideoPage final : public PageRoute {
 public:
  explicit VideoPage(PagesEnv env);
  std::string_view title() const override;
  void draw(Ui& ui) override;

  enum class Status { NotConfigured, Loading, Loaded, Failed };
  int page = 1;
  int pageCount = 1;
  Status status() const { return status_; }
  const std::vector<DVideo>& videos() const { return videos_; }
  void setPage(int value);

  static constexpr float kCellWidth = 320.0f;
  static constexpr float kCellSpacing = 1.0f;
  // How many cells of the desired width fit a row of `width` window pixels (at least one).
  static int columnsFor(float width);

 private:
  void askList();
  void askPageCount();
  void drawCard(Ui& ui, const DVideo& v, std::size_t index, float width);
  // The card's height at `width` (window pixels), from what it will show.
  float cardHeight(const DVideo& v, float width);

  PagesEnv env_;
  PageRequests requests_;
  NetworkImages images_;
  Status status_ = Status::Loading;
  std::string error_;   // the console's
  std::string reason_;  // the player's, after "Failed to load"
  std::vector<DVideo> videos_;
  std::uint64_t sequence_ = 0;
};

}  // namespace vc
