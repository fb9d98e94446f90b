// Message boxes (MessageBoxW) with Win32's flags and answers.
//
// A box runs modally in Windows' manner: its owner's top-level window is
// disabled while it shows, the box is a window of its own (class "#32770")
// that takes the activation, the thread's messages keep being dispatched,
// and the owner is enabled again before the box goes, so the activation
// returns to it. In the headless back end the user's answer comes from a
// script (HeadlessScript.h); a box with no answer scripted, or with one that
// is not among its buttons, fails: it answers 0 and says why on the debug
// output, unless a face is installed (MessageBoxFace below), which then
// lets the user answer.
#pragma once

#include "platform/window/WinDef.h"

#include <string>

// Buttons (the low four bits of the type), icons, default button and
// modality.
enum : UINT {
    MB_OK = 0x00000000,
    MB_OKCANCEL = 0x00000001,
    MB_ABORTRETRYIGNORE = 0x00000002,
    MB_YESNOCANCEL = 0x00000003,
    MB_YESNO = 0x00000004,
    MB_RETRYCANCEL = 0x00000005,
    MB_CANCELTRYCONTINUE = 0x00000006,
    MB_TYPEMASK = 0x0000000F,
    MB_ICONHAND = 0x00000010,
    MB_ICONERROR = MB_ICONHAND,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONQUESTION = 0x00000020,
    MB_ICONEXCLAMATION = 0x00000030,
    MB_ICONWARNING = MB_ICONEXCLAMATION,
    MB_ICONASTERISK = 0x00000040,
    MB_ICONINFORMATION = MB_ICONASTERISK,
    MB_ICONMASK = 0x000000F0,
    MB_DEFBUTTON1 = 0x00000000,
    MB_DEFBUTTON2 = 0x00000100,
    MB_DEFBUTTON3 = 0x00000200,
    MB_DEFBUTTON4 = 0x00000300,
    MB_APPLMODAL = 0x00000000,
    MB_SYSTEMMODAL = 0x00001000,
    MB_TASKMODAL = 0x00002000,
    MB_HELP = 0x00004000,
    MB_SETFOREGROUND = 0x00010000,
    MB_TOPMOST = 0x00040000,
    // This layer's own: the box shows centred over the foreground window
    // (x = fg.left + fg.width / 2 - box.width / 2, y alike), kept inside
    // the work area of the monitor nearest to it.
    MB_CENTERFOREGROUND = 0x80000000,
};

// Answers.
enum : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
    IDTRYAGAIN = 10,
    IDCONTINUE = 11,
};

// `owner` may be null; null texts show as empty. Call on the owner's
// thread. A WM_QUIT arriving while the box shows ends it (answer 0) and is
// posted again for the caller's loop.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

namespace plat {

// What a box shows.
struct MessageBoxRequest {
    HWND owner = nullptr;  // the owner's top-level window, disabled while the box shows
    std::u16string text;
    std::u16string caption;
    UINT type = 0;
};

// The face of message boxes: the layer's own box window draws nothing, so
// a window framework installs a face that makes the box a user sees (its
// icon, text and buttons) and runs it until the user answers. With a face
// installed, a scripted answer still wins (the face's box shows while the
// script's step runs); a box with no scripted answer runs the face's own
// loop. Without a face a box needs a scripted answer, as above.
class MessageBoxFace {
public:
    virtual ~MessageBoxFace() = default;
    // The box's window, made hidden and owned by request.owner; null when
    // it cannot be made (the box then fails).
    virtual HWND CreateBox(const MessageBoxRequest& request) = 0;
    // Shows the box and runs it until the user answers: the id of the
    // button pressed, or 0 or less when the box ended without one (it was
    // destroyed, or WM_QUIT came, which the face posts again). The box
    // window is left for the layer to destroy.
    virtual int RunBox(HWND box) = 0;
};

// Null removes it; the caller keeps the object alive while it is set.
void SetMessageBoxFace(MessageBoxFace* face);
MessageBoxFace* GetMessageBoxFace();

}  // namespace plat
