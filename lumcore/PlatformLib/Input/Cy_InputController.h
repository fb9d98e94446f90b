// Cy_InputController: a canvas's input context together with the
// composition protocol between the IME and the canvas's component: reading
// what the IME composes and produces, writing back what the component
// accepted, placing the composition and candidate windows at the caret,
// the Hanja key, and a backup of an unfinished composition.
//
// Every canvas owns one, made on first Cy_Canvas::GetInputController. The
// static members act on a message record: its window handle names the
// IME's window and its target canvas the controller concerned.
#pragma once

#include "lumcore/PlatformLib/Input/Cy_InputContext.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

class Cy_Canvas;

class Cy_InputController : public Cy_InputContext {
    CY_DECLARE_TYPE()
public:
    Cy_InputController() = default;
    const char* GetTypeName() const override;

    // Focus out and in for a text input; the record is not used.
    void SaveImeContext(CY_WINDOW_MESSAGE_ARGUMENT*) { BackupImeStatus(); }
    void LoadImeContext(CY_WINDOW_MESSAGE_ARGUMENT*) { RestoreImeStatus(); }
    void ChangeImeContext(uint32_t useIme, uint32_t imeMode) { ChangeImeStatus(useIme, imeMode); }
    // Focus out, then hands the modes saved here to another controller.
    void SaveImeContextTo(Cy_InputController* other, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // Takes another controller's modes, then focus in.
    void LoadImeContextFrom(Cy_InputController* other, CY_WINDOW_MESSAGE_ARGUMENT* record);

    // The composition and candidate windows go to the target canvas's caret.
    static void SetCandidateWindow(CY_WINDOW_MESSAGE_ARGUMENT* record);
    // Replaces the IME's composition (and its reading) by the texts given.
    static void SetCompositeCharW(CY_WINDOW_MESSAGE_ARGUMENT* record, const Cy_WString& composition,
                                  const Cy_WString& reading);
    static void SetCompositeChar(CY_WINDOW_MESSAGE_ARGUMENT* record, const Cy_XString& composition,
                                 const Cy_XString& reading);
    // The IME's composition and result strings; empty when there are none.
    static void GetCompStr(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_XString& out);
    static void GetResultStr(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_XString& out);
    // The target clause: the first run of target attributes, as UTF-16
    // indexes [start, end); both the attribute count when there is none.
    // Unchanged without an IME context.
    static void GetCompAttr(CY_WINDOW_MESSAGE_ARGUMENT* record, int& start, int& end);
    static void GetCursorPos(CY_WINDOW_MESSAGE_ARGUMENT* record, int& cursor);
    // The language of the thread's keyboard layout, kept by the target
    // canvas's controller.
    static void SetCurKeyLayOut(CY_WINDOW_MESSAGE_ARGUMENT* record);
    static uint16_t GetCurKeyLayOut(CY_WINDOW_MESSAGE_ARGUMENT* record);

    // Keeps the composition state and the IME's strings aside, and puts
    // them back into the IME (whose echo is then swallowed).
    void BackupImeCharInfo(Cy_Canvas* canvas);
    void RestoreImeCharInfo(Cy_Canvas* canvas);

    // Hanja conversion of the character at the caret; 1 when the IME took it.
    static int SetHanjaWindow(CY_WINDOW_MESSAGE_ARGUMENT* record);
    // Commit (End, Complete) or drop (Clear) the IME's composition on the
    // canvas's window.
    static void EndCompositeChar(Cy_Canvas* canvas);
    static void CompleteCompositeChar(Cy_Canvas* canvas);
    static void ClearCompositeChar(Cy_Canvas* canvas);

protected:
    friend class Cy_InputHandler;
    static HWND GetWindowHandle(Cy_Canvas* canvas);
    // The target canvas's controller, or null.
    static Cy_InputController* TargetController(CY_WINDOW_MESSAGE_ARGUMENT* record);
};
