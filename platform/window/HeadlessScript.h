// Test control of the window services in the headless back end: the
// clipboard, scripted message-box and file-dialog answers, the scripted
// input method and injected touch input.
//
// Threads: any thread may call these unless said otherwise.
#pragma once

#include "platform/dialog/FileDialog.h"
#include "platform/window/Imm.h"
#include "platform/window/Touch.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::headless {

// Empties the clipboard (closing it and leaving the desktop's), drops scripted answers, input
// method state, menu item states, scroll-bar numbers and the beeps heard,
// and closes every touch-input handle.
// Call between tests, with no other thread using the layer.
void ResetServices();

// Message boxes. A box shown (MessageBoxW) takes the next scripted answer;
// `whileShown`, when given, runs on the box's thread while it shows (owner
// disabled, box active), after the messages queued by then were dispatched.
struct MessageBoxShown {
    HWND owner = nullptr;
    HWND box = nullptr;  // null for a box that failed before it showed
    std::u16string text;
    std::u16string caption;
    UINT type = 0;
    int answer = 0;  // 0: the box failed
};
void AnswerMessageBox(int answer, std::function<void(const MessageBoxShown&)> whileShown = {});
// The boxes shown since the last reset, oldest first.
std::vector<MessageBoxShown> MessageBoxesShown();

// File dialogs (FileDialog.h), while no desktop chooser is set. A dialog
// shown takes the next scripted answer: the paths the user picks and the
// zero-based filter left selected (-1: the one shown), or a cancel.
struct FileDialogShown {
    FileDialogKind kind = FileDialogKind::kOpen;
    HWND owner = nullptr;
    std::u16string title;
    std::vector<std::pair<std::u16string, std::u16string>> filters;
    int filterIndex = 0;
    std::u16string folder;
    std::u16string name;
    std::optional<POINT> position;  // where its hook placed it
    bool answered = false;  // false: cancelled, or no answer was scripted
};
void AnswerFileDialog(std::vector<std::u16string> paths, int filterIndex = -1);
void CancelFileDialog();
// The dialogs shown since the last reset, oldest first.
std::vector<FileDialogShown> FileDialogsShown();

// MessageBeep's calls since the last reset: how many, and the types of the
// first kBeepsKept, oldest first.
inline constexpr size_t kBeepsKept = 256;
struct MessageBeeps {
    size_t count = 0;
    std::vector<UINT> types;
};
MessageBeeps MessageBeepsHeard();

// Colour dialogs (ChooseColorW), while no desktop chooser is set: a dialog
// shown takes the next scripted answer, the colour picked and, when given,
// the custom colours left; or a cancel.
struct ColorDialogShown {
    HWND owner = nullptr;
    COLORREF initial = 0;
    DWORD flags = 0;
    bool answered = false;  // false: cancelled, or no answer was scripted
};
void AnswerColorDialog(COLORREF color, std::optional<std::vector<COLORREF>> customColors = std::nullopt);
void CancelColorDialog();
std::vector<ColorDialogShown> ColorDialogsShown();

// The input method. The keyboard layout GetKeyboardLayout answers for every
// thread (0x04090409 until set; Korean is 0x04120412), and what the Korean
// IME answers to a Hanja escape (0 until set).
void SetKeyboardLayout(HKL layout);
void SetImeHanjaAnswer(LRESULT answer);

// A user working the IME of a window: each call changes the context the
// window uses and sends the window what the IME sends (see Imm.h), before
// it returns. Call on the window's thread. Text is UTF-8 (the engine's
// 3-byte surrogates pass through as lone units; invalid bytes become '?').
// False, with nothing sent, when the window is not a window or uses no
// context, and for typing into a closed IME.
//
// Opening or closing the IME, switching its conversion mode: a
// WM_IME_NOTIFY when the value changes.
bool ImeSetOpen(HWND hwnd, bool open);
bool ImeSetConversion(HWND hwnd, DWORD conversion);
// The composition becomes `text`, with the attribute bytes and cursor given
// (taken as given, even when they do not fit the text; by default one
// ATTR_INPUT per unit and the cursor at the end). Empty text ends it.
bool ImeCompose(HWND hwnd, std::string_view text, std::optional<std::vector<BYTE>> attributes = std::nullopt,
                std::optional<LONG> cursor = std::nullopt);
// Only the attributes and cursor change (GCS_COMPATTR | GCS_CURSORPOS);
// false when nothing is being composed.
bool ImeChangeAttributes(HWND hwnd, std::vector<BYTE> attributes, LONG cursor);
// `result` is committed; a non-empty `next` is the composition that goes on
// (one message carries both), else the composition ends.
bool ImeCommit(HWND hwnd, std::string_view result, std::string_view next = {});

// Touch points for a touch window: posts it WM_TOUCH with a new input
// handle. False for a window not registered (RegisterTouchWindow), no
// points, or more than 65535.
bool InjectTouch(HWND hwnd, const std::vector<TOUCHINPUT>& points);

}  // namespace plat::headless
