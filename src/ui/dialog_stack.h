#pragma once
// Dialogs: objects on one stack that the frame loop draws after the page, each one modal over the
// page and over the dialogs below it. A click outside the top dialog or Escape closes that dialog
// alone, with no result; a dialog closes itself, with or without a result, through close(). Every
// screen reaches the stack through its Ui:
//
//   ui.dialogs().push<WeaponPicker>(state.character);
//
// A dialog keeps what it was opened with; the state it shows and writes comes to its draw() every
// frame, as for every screen.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vc {

struct CalcState;
struct PageState;
class Ui;

// What a dialog gives back when it closes: a text, or none (dismissed, or closed without one).
using DialogResult = std::optional<std::string>;

class Dialog {
 public:
  virtual ~Dialog() = default;

  // The content, drawn every frame inside the dialog's window.
  virtual void draw(Ui& ui, CalcState& state, PageState& page) = 0;
  // Width in logical pixels; 0 fits the dialog to its content.
  virtual float width() const { return 0.0f; }
  // Once, after the dialog has left the stack. Every dialog of the page hands its result to the
  // label setter, which rebuilds the page for a text and does nothing without one.
  virtual void closed(PageState& page, const DialogResult& result);

  // Closes this dialog, and any opened above it (those without a result), at the end of the frame.
  void close(DialogResult result = std::nullopt);
  bool closing() const { return closing_.has_value(); }

 private:
  friend class DialogStack;
  std::optional<DialogResult> closing_;
  unsigned popupId_ = 0;  // ImGui's id of the popup that shows it, once opened
  bool shown_ = false;    // drawn at least once
};

class DialogStack {
 public:
  DialogStack() = default;
  DialogStack(const DialogStack&) = delete;
  DialogStack& operator=(const DialogStack&) = delete;
  ~DialogStack();

  // Opens a dialog above every open one; it is drawn from the frame in which it is pushed.
  template <class D, class... Args>
  D& push(Args&&... args) {
    auto dialog = std::make_unique<D>(std::forward<Args>(args)...);
    D& pushed = *dialog;
    dialogs_.push_back(std::move(dialog));
    return pushed;
  }

  bool empty() const { return dialogs_.empty(); }
  std::size_t size() const { return dialogs_.size(); }
  // The dialog at `level`, 0 being the lowest; null past the top.
  Dialog* at(std::size_t level) const { return level < dialogs_.size() ? dialogs_[level].get() : nullptr; }
  Dialog* top() const { return dialogs_.empty() ? nullptr : dialogs_.back().get(); }
  // The name of the ImGui window that shows the dialog at `level`.
  static std::string windowName(std::size_t level);

  // For the frame loop, after the page: draws every dialog, lowest first, then hands the results of
  // those that closed to their closed(), topmost first.
  void draw(Ui& ui, CalcState& state, PageState& page);

 private:
  void drawLevel(std::size_t level, Ui& ui, CalcState& state, PageState& page);
  // Takes the closing dialogs (the lowest one and all above it) off the stack and reports them.
  void settle(Ui& ui, PageState& page);

  std::vector<std::unique_ptr<Dialog>> dialogs_;
};

}  // namespace vc
