#pragma once
// Share Build: uploads the build record to the content service, which stores it as a shared build
// and answers with its id; the share-link dialog then shows the address of that build's page, with
// buttons to open it in the browser and to copy it.
//
// The upload carries the service's API token, so it goes only to an https address (plain http only
// to this machine, where the tests' fake service runs), never follows a redirect, and the token is
// never printed: the console gets the reply's status and length, never a body or a header.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "ui/dialog_stack.h"
#include "ui/snack_bars.h"

namespace vc {

class Clipboard;
class UrlLauncher;
class Ui;
class SnackBarQueue;
struct Settings;

inline constexpr const char* kSharePath = "/api/dbuilds/";
inline constexpr std::uint32_t kLoadingBlue = 0xFF2196F3;

// Whether the token may go to this address: https, or http to a loopback host (localhost,
// 127.x.x.x, [::1]). An address with user information ("http://127.0.0.1@host/") never qualifies.
bool tokenMayGoTo(std::string_view url);

// Why nothing may be uploaded with these settings (translated, for the red bar); none when the
// upload may go.
std::optional<std::string> uploadRefusal(const Settings& settings);

// The upload of the state's build record: POST to the content service, JSON content type, the bearer
// token, and {"data":{"character":…,"buildinfo":…}} with the record text Save Build stores. Only for
// settings that uploadRefusal() lets through.
HttpRequest shareRequest(const CalcState& s, const Settings& settings);

// The new build's id from a reply body {"data":{"id":…}}: a JSON integer ≥ 0 or a string of decimal
// digits, as digits; none for anything else, since the id becomes part of a web address.
std::optional<std::string> shareReplyId(std::string_view body);

// The address of a shared build's page: the build-page address (through the translation call, so a
// language may point elsewhere) followed by the id.
std::string shareLink(const Settings& settings, std::string_view id);

// The share-link dialog: the link as selectable text, "Open Link" and "Copy Link". Neither button
// closes it; a click outside or Escape does, with no result.
class ShareLinkDialog final : public Dialog {
 public:
  ShareLinkDialog(std::string link, Clipboard& clipboard, UrlLauncher& urls)
      : link_(std::move(link)), clipboard_(clipboard), urls_(urls) {}
  void draw(Ui& ui, CalcState& state, PageState& page) override;
  // Wide enough for the whole link on one line, as far as the window allows.
  float width() const override;
  const std::string& link() const { return link_; }

 private:
  std::string link_;
  Clipboard& clipboard_;
  UrlLauncher& urls_;
};

// What an upload reaches; everything must outlive the reply.
struct ShareContext {
  const Settings& settings;
  HttpClient& http;
  Clipboard& clipboard;
  UrlLauncher& urls;
  Ui& ui;  // its snack bars and dialogs
};

// Uploads the state's build: the blue "Loading....." bar while the request runs, then the
// share-link dialog for a 2xx reply with a usable id, or a red "Failed to post " bar that says why
// (the status, no reply, an unusable reply). Settings that may not be used send nothing and say so.
// Each press uploads anew.
void sharebuild(const CalcState& s, const ShareContext& ctx);

}  // namespace vc
