// Reference pictures of the library's controls and dialogs: a window's
// composed picture against tests/scenes/<name>.png, byte for byte (drawn
// with the bundled font set). LUM_UPDATE_REFERENCES=1 writes the
// references anew; look at them before committing them. A picture that
// differs is kept in the temporary folder to look at. On a display (the
// GTK back end) a window's screen picture is held to the same reference.
#pragma once

#include "platform/window/Headless.h"
#include "platform/window/WinDef.h"

#include <initializer_list>
#include <string>

namespace TiScenes {

void ExpectScene(HWND window, const std::string& name);
// The same for a window on the screen: under a native back end (GTK) what
// the display shows of it, against the same reference; no reference is
// written from a display.
void ExpectShownScene(HWND window, const std::string& name);

// Injected headless input at client points of a window, each followed by
// a pump of the queue (pre-translation first); clicks then let a second
// pass on the virtual clock so the next click is not a double click.
// Modifiers are MK_SHIFT and MK_CONTROL, held around the input.
void ClickAt(HWND hwnd, POINT client, UINT modifiers = 0);
void RightClickAt(HWND hwnd, POINT client);
void DoubleClickAt(HWND hwnd, POINT client);
void Press(UINT key, UINT modifiers = 0);
void Type(const std::u16string& text);

// Runs the message loop, the framework's pre-translation included, for
// about `ms` milliseconds of real time (a display test waiting for the
// screen to show what was sent). A timer on `hwnd` ends it.
void PumpFor(HWND hwnd, UINT ms);

// A file's bytes (empty when it cannot be read), for comparing pictures.
std::string FileBytes(const std::string& path);

// The window's picture (what the screen shows of it on the GTK back end)
// with the given visible pop-ups laid over it at their places, each cut to
// its window region when it has one.
plat::headless::Image ComposeWithPopups(HWND window, std::initializer_list<HWND> popups);
// The picture against <folder>/<name>.png, byte for byte, as ExpectScene;
// this run's picture is written to the temporary folder as
// <prefix><name>.png and removed again when it matches.
void ExpectPictureIn(const plat::headless::Image& image, const std::string& folder, const std::string& prefix,
                     const std::string& name);

}  // namespace TiScenes
