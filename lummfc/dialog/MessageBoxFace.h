// The message box as the user sees it: a dialog made from a table built
// for each box (the type's icon, the text, one push button per answer, the
// MB_DEFBUTTONn one the default), installed as the window layer's message
// box face so that MessageBoxW shows it and a user answers by click or
// key. Escape answers Cancel where the box has one (OK in a box with only
// OK; nothing in a Yes/No box). A scripted answer still wins (see
// platform/window/MessageBox.h).
//
// AfxMessageBox shows a box owned by the top of the active window's owners
// (the frame, when a pane of it floats in a window of its own),
// with the program's caption and its text or the string of an id; a type without an icon takes the
// exclamation mark, or the question mark for the Yes/No kinds.
#pragma once

#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"

#include <string>

namespace lummfc {

// The table of a box's face (what the face shows for these texts and type).
DialogTemplate MessageBoxTemplate(const std::u16string& text, const std::u16string& caption, UINT type);

// Installs (or removes) the face for the window layer's MessageBoxW. The
// framework's application installs it when it starts on a display; tests
// of the face install it themselves.
void InstallMessageBoxFace();
void RemoveMessageBoxFace();

// The caption of AfxMessageBox's boxes (the application's name).
void SetMessageBoxCaption(const std::u16string& caption);
std::u16string MessageBoxCaption();

// The id of a box's text; its buttons have their answers' ids.
inline constexpr int kMessageBoxTextId = 0xFFFF;

}  // namespace lummfc

int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
// The prompt is string `promptId` of the resource modules; a missing one
// shows nothing and answers 0.
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
