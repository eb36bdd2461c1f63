#pragma once
// The shared-builds page: verified builds, the builds saved on this machine and everyone's shared
// builds, one strip of build cards each, under one character filter.
#include <cstdint>
#include <string>
#include <vector>

#include "pages/build_cards.h"
#include "pages/content_lists.h"
#include "pages/route.h"
#include "ui/widgets.h"

namespace vc {

class DazizOderPage final : public PageRoute {
 public:
  explicit DazizOderPage(PagesEnv env);
  std::string_view title() const override;
  void draw(Ui& ui) override;

  // One strip of the content service: what its newest request gave.
  struct Strip {
    enum class Status { NotConfigured, Loading, Loaded, Failed };
    Status status = Status::Loading;
    std::vector<DBuild> items;
    std::vector<CardFace> faces;  // of the items that get a card, in strip order
    std::string error;            // the console's
    std::string reason;           // the player's, after "Failed to load"
    std::uint64_t sequence = 0;   // of the newest request; older replies are dropped
  };

  // The page's state (read by tests).
  std::string filter = "ALL";
  int sharedPageCount = 1;
  int verifiedPageCount = 1;
  int sharedPage = 1;
  int verifiedPage = 1;
  int savedRefresh = 1;
  const Strip& verified() const { return verified_; }
  const Strip& shared() const { return shared_; }
  const SavedList& saved() const { return saved_; }

  // Changes of the state, each asking again only what follows it.
  void setFilter(std::string value);
  void setVerifiedPage(int page);
  void setSharedPage(int page);
  void setSavedRefresh(int value);

  // The filter values: "ALL", then every character key in the table's order.
  static std::vector<std::string> filterValues();

 private:
  void askVerified();
  void askShared();
  void readSaved();
  void ask(Strip& strip, bool verifiedList);
  void makeFaces(Strip& strip);
  void makeSavedFaces();
  void drawStrip(Ui& ui, CardKind kind, Strip* strip);
  // What a card's button asked for, done once the strip is drawn: a delete re-reads the saved
  // list, and no face of the old list may be drawn after that.
  void act(Ui& ui, CardAction action, const CardFace& face);

  PagesEnv env_;
  PageRequests requests_;
  Strip verified_;
  Strip shared_;
  SavedList saved_;
  std::vector<CardFace> savedFaces_;
  std::vector<DropdownItem> filterItems_;  // labels refreshed in place each frame
  std::uint64_t sequence_ = 0;
  std::size_t unreadableTold_ = 0;  // saved entries the player was told could not be read
};

}  // namespace vc
