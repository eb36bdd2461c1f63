#pragma once
// The keyboard's focus across every window of a screen: Tab and Shift+Tab step through the controls
// in reading order and wrap at the ends; the arrows move to the nearest control in their direction,
// across columns and windows; Enter and Space press the focused control; Escape goes to the topmost
// layer open when the frame began (an open list, a dialog, the drawer, the page). ImGui 1.86 tabs
// only between text fields of one window and moves with the arrows only inside one window, so the
// controls are collected here as ImGui adds them and the keys are routed before ImGui sees them.
//
// One instance per UiContext; the frame loop calls beforeNewFrame(), afterNewFrame() around
// ImGui::NewFrame() and endFrame() before ImGui::Render(). Every item ImGui adds with an ID that
// takes navigation is a control (noteItem, from the program's hook on ImGui's ItemAdd); items of
// a window that ImGui skipped this frame (scrolled out of view) keep their place from before: where
// that window was begun among the items drawn.
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vc {

class KeyboardFocus {
 public:
  // A control as the last frame drew it.
  struct Stop {
    ImGuiID id = 0;
    ImGuiWindow* window = nullptr;
    ImRect rel;           // relative to the window's position, which moves with its parents' scroll
    int layer = 0;        // the popups (dialogs, lists, the drawer) open around it
    int rank = 0;         // its root window's place in the reading order
    int order = 0;        // the windows begun in the frame before it was added (ImGui's count)
    bool textField = false;
    bool ownLook = false;  // draws its own focus look: no ring
    // A window out of view that was never laid out, standing for its controls (`window` is its
    // parent, `rel` its place there).
    bool placeholder = false;
    ImGuiWindow* target = nullptr;
    bool passing = false;  // in a passing window (see passing())
    std::uint8_t keptArrows = 0;  // bit 0 Left/Right, bit 1 Up/Down: keys the control uses itself
    ImRect rect() const;  // in screen pixels, at the window's current position
  };

  // Before ImGui::NewFrame(): which keys ImGui sees this frame. ImGui gets Tab, Space, Enter and
  // the arrows only while a text field is being edited (its caret and its Enter), and Escape only
  // while editing or while a non-modal popup (a dropdown's list, a menu) is on top, which ImGui closes.
  void beforeNewFrame();
  // After ImGui::NewFrame(): Tab, the arrows, Enter and Space of this frame, against the controls
  // the last frame drew.
  void afterNewFrame();
  // Before ImGui::Render(): the frame's controls become the ones the next keys move between, and
  // the focused one gets its ring while the keyboard is in use.
  void endFrame();

  // From the hook on ImGui::ItemAdd, right after it: the item just added (ImGui's LastItemData).
  void noteItem(ImGuiID id);

  // The root window drawn now comes `rank` later in the reading order than rank 0 (negative:
  // earlier). Windows are read in rank order, items in the order they are drawn.
  void setWindowRank(int rank);
  // The control just added uses Left/Right (horizontal) or Up/Down itself while focused.
  void keepArrows(bool horizontal);
  // The control just added draws its own focus look.
  void keepOwnLook();
  // For a control that keeps arrows: `key` pressed (or repeating) for the control just added, which
  // had the focus when the frame began. The press that brought the focus to it only moves the focus,
  // and so do its repeats until the key is let go.
  bool keptArrowPressed(ImGuiKey key) const;
  // The root window drawn now floats over those behind it (a snack bar, the floating button): a
  // control behind it that the keys focus is scrolled clear of it.
  void floatOver();
  // The root window drawn now is passing (a snack bar): when it goes with the focus in it, the focus
  // goes back to where the keys took it from.
  void passing();

  // The root window drawn now is a layer of the page like a menu (the open speed dial): while it
  // says so every frame, Tab, Shift+Tab and the arrows go through its controls only, wrapping there.
  void holdInWindow();
  // Puts the focus on a control drawn earlier in this frame (the one just added, or the opener a
  // closing layer hands it back to), and scrolls it into view. The ring shows as it did; a window
  // appearing in this frame does not put the focus on its own first control instead.
  void focusItem(ImGuiID id, ImGuiWindow* window);
  // A page over this screen is gone: the control that had the focus when it came (`id`, 0: none)
  // takes it back once the screen draws it again, scrolled into view; where it is drawn no more, the
  // screen's home control does (homeItem).
  void returnFocus(ImGuiID id);
  // The control just added is where the focus goes back to when the control it had is gone (the main
  // page's menu button).
  void homeItem();
  // The next control drawn in this frame in the current window, or a window inside it, takes the
  // focus: the first control of a section the page was scrolled to. Where that control is not in
  // view, nothing has the focus and the next Tab starts at it.
  void focusNextItem();
  // The ring shows from now on: the keyboard moved the focus by a way of its own (back to a page).
  void showRing() { visible_ = visible_ || chosen_; }

  // Escape pressed in this frame, for the layer that holds `popupLevel` popups around it (0: the
  // page; a dialog: its depth). Only the layer that was topmost when the frame began takes it, once.
  bool takeEscape(int popupLevel);
  // Whether a ring shows the focus: the keyboard moved it, and no click came since.
  bool ringShown() const { return visible_; }
  // A text field was being edited when the frame began (its keys were ImGui's).
  bool editing() const { return editing_; }
  // Enter pressed in this frame on a text field, edited or only focused.
  bool enterOnField() const { return enterOnField_; }
  // Popups open when the frame began.
  int popupsAtFrameStart() const { return popupsAtStart_; }
  // The controls the last frame drew, in reading order (those of skipped windows included).
  const std::vector<Stop>& stops() const { return stops_; }
  // The focused control's ID (ImGui's NavId), 0 when none.
  ImGuiID focusedId() const;
  // The focus is on its way into a window that comes into view: one more frame, please.
  bool frameWanted() const { return frameWanted_; }

 private:
  int findStop(ImGuiID id) const;
  ImGuiID chosenFocus() const;  // the focused control, when the player put the focus there
  void moveTo(const Stop& stop, bool tabbed);
  void stepTab(bool backward);
  void stepTabFrom(int from, bool backward);
  void enterPending();
  int popupDepth(const ImGuiWindow* root) const;
  void stepArrow(ImGuiDir dir);
  bool reachable(const Stop& s) const;
  void startAt(const Stop& stop);
  const Stop* wrapArrow(const Stop& from, ImGuiDir dir) const;
  void drawRing(const Stop& stop) const;
  int rankOf(const ImGuiWindow* root) const;
  void scrollIntoView(const Stop& stop) const;
  void typeIntoFocusedField(int focus);
  void replayTyping();
  void ringOpenedDialog();
  void giveBackFocus();
  void returnAfterPage();
  void revealFocus();
  void noteOpeners();
  void giveBackToOpener();
  void keepRoomForRings();
  bool drawnNow(int index) const;
  void keepSkippedStops();
  int resumeIndex(bool backward) const;
  void standAt(int index);

  std::vector<Stop> stops_;  // last frame's, in reading order
  std::vector<Stop> next_;   // this frame's, as they come
  std::vector<Stop> kept_;   // scratch for skipped windows' stops
  std::vector<std::pair<ImGuiWindow*, int>> ranks_;
  ImGuiWindow* held_ = nullptr;      // the layer the keys stay in (holdInWindow), as the last frame said
  ImGuiWindow* heldNext_ = nullptr;  // as this frame says
  ImGuiWindow* focusNext_ = nullptr;  // focusNextItem's window, for the rest of this frame
  ImGuiID startId_ = 0;  // a control the next Tab starts at, while nothing has the focus
  bool visible_ = false;
  bool chosen_ = false;  // the user has focused something (a key or a click)
  ImGuiID initResult_ = 0;  // what ImGui is about to focus on its own in the frame beginning
  ImGuiID ownFocus_ = 0;    // the focused control, while ImGui put the focus there on its own
  bool editing_ = false;  // a text field was being edited when the frame began
  bool enterOnField_ = false;
  bool listOnTop_ = false;
  int popupsAtStart_ = 0;
  bool escapeTaken_ = false;
  int lastIndex_ = -1;  // where the focused control stood
  const ImGuiWindow* lastRoot_ = nullptr;  // and the root window it stood in
  struct Pending {
    ImGuiWindow* window = nullptr;
    int rank = 0;
    bool backward = false;
    int frames = 0;
  };
  Pending pending_;  // a window Tab scrolled into view, to go into when it is drawn
  bool frameWanted_ = false;
  std::array<bool, ImGuiKey_COUNT> hidden_{};  // keys ImGui did not see in the last frame
  ImGuiID focusAtStart_ = 0;   // the focused control when the frame began
  ImGuiKey carriedBy_ = -1;    // the arrow that last moved the focus, while it is held
  // Typed into a focused field in the frame that started editing it, for the next frame.
  ImVector<ImWchar> typed_;
  bool pasteTyped_ = false;
  std::vector<ImGuiWindow*> floating_, floatingNext_;  // the windows of floatOver(), last frame's
  std::vector<ImGuiWindow*> passingNext_;              // this frame's passing windows
  std::vector<const ImGuiWindow*> shownOrder_;  // the windows as the last frame showed them, back to front
  struct Spot {
    ImGuiID id = 0;
    ImGuiWindow* window = nullptr;
  };
  Spot returnTo_;  // where the keys took the focus into a passing window from
  ImGuiID pageReturn_ = 0;  // where the focus goes back to once a page is gone (returnFocus)
  bool pageReturning_ = false;
  int pageReturnFrames_ = 0;
  ImGuiID home_ = 0, homeNext_ = 0;  // the screen's home control, as the last frame and this one drew it
  ImGuiID reveal_ = 0;    // a control given the focus, to scroll into view once drawn
  int revealFrames_ = 0;
  // The control that opened each open layer (a dialog, a list), by its ID: a control's ID is made of
  // the keys of what it edits, the same in every layout of the page, so a layer that closes after the
  // page was laid out anew finds its opener where that control stands now.
  static constexpr int kLayers = 16;
  std::array<ImGuiID, kLayers> openers_{};
  int openersKnown_ = 0;  // the layers whose opener is noted
  ImGuiID giveBack_ = 0;  // a layer closed: the control the focus goes back to, once it is drawn
  int giveBackFrames_ = 0;
  int ringLayer_ = 0;  // a dialog opened from the keyboard, waiting for its first control's ring
};

// For the widgets: the current UiContext's KeyboardFocus (nothing happens in a bare ImGui context).
KeyboardFocus* currentKeyboardFocus();
void keepArrowKeys(bool horizontal);
void keepOwnFocusLook();
// See KeyboardFocus::keptArrowPressed, floatOver and passing; in a bare ImGui context, a plain key
// press on the focused item, and nothing.
bool keptArrowPressed(ImGuiKey key);
void floatOverPage();
void passingWindow();
void setKeyboardWindowRank(int rank);
// See KeyboardFocus::holdInWindow, focusItem, focusNextItem, returnFocus, homeItem and showRing.
void holdKeyboardInWindow();
void focusKeyboardOn(ImGuiID id, ImGuiWindow* window);
void focusNextKeyboardItem();
void returnKeyboardFocus(ImGuiID id);
void markHomeKeyboardItem();
void showKeyboardRing();
// Escape for the layer holding `popupLevel` popups (see KeyboardFocus::takeEscape); with no
// UiContext, a plain Escape press.
bool takeEscape(int popupLevel);
// The same for the popup being drawn now (its depth) or, outside any popup, the page.
bool takeEscapeHere();
// Enter or Space pressed on the control `id` in this frame (the kit's own items that do not go
// through ImGui's buttons).
bool focusActivated(ImGuiID id);
// Whether the item just added has the focus and the ring shows (for a control with its own look).
bool itemShowsFocus();
// The focus ring, for controls that draw their own (keepOwnFocusLook): around a box (window
// pixels, the ring standing just outside it), or around a circle.
// `within`: a rectangle the ring is to stay inside of.
void drawFocusRing(ImDrawList* dl, ImRect box, float rounding, const ImRect* within = nullptr);
// How far the ring stands out of the box it rings (window pixels).
float focusRingReach();
void drawFocusRingCircle(ImDrawList* dl, ImVec2 centre, float radius);
// Enter pressed in this frame on a text field (being edited, which it ends, or only focused), not on
// another control: what submits a one-field form.
bool enterInTextField();
// Raw key presses, whoever ImGui lets see the key this frame.
bool keyPressed(ImGuiKey key, bool repeat = false);

}  // namespace vc
