// The engine message record and its engine codes: every Windows message
// that reaches an engine window is turned into one CY_WINDOW_MESSAGE_ARGUMENT
// (a header, possibly followed by the fields of one form) before anything
// else looks at it, and the same record travels through dispatch, the
// canvas tree and every component's message map. The record lives in
// memory only, so its fields follow the 64-bit ABI: pointers are pointers,
// and the size field holds the real sizeof of the form in use, never a
// 32-bit layout's figure.
//
// Also here: the heap record behind the two registered control messages,
// which carries an engine code across threads or to a later turn of the
// window's loop.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>

class Cy_Canvas;
class Cy_Variant;
class Cy_Window;
class Cy_XString;

// Engine message codes. Conversion makes most of them from Windows
// messages; enter, leave, the drag codes, focus and the modal-window notice
// are sent by the engine itself. A Windows message without an engine code
// keeps its own number as the code.
enum CY_WINMSG_CODE : uint32_t {
    CYWM_NONE = 0,

    CYWM_MOUSEMOVE = 1024,
    CYWM_MOUSEENTER = 1025,
    CYWM_MOUSELEAVE = 1026,
    CYWM_MOUSEHOVER = 1027,
    CYWM_MOUSEPUSH = 1028,
    CYWM_LBUTTONDOWN = 1041,
    CYWM_LBUTTONUP = 1042,
    CYWM_LBUTTONDBLCLK = 1047,
    CYWM_RBUTTONDOWN = 1057,
    CYWM_RBUTTONUP = 1058,
    CYWM_RBUTTONDBLCLK = 1063,
    CYWM_OBUTTONDOWN = 1121,  // middle and extra buttons; the buttons field tells them apart
    CYWM_OBUTTONUP = 1122,
    CYWM_OBUTTONDBLCLK = 1127,
    CYWM_MOUSEWHEEL = 1152,
    CYWM_DRAGSTART = 1217,
    CYWM_DROP = 1218,
    CYWM_DRAGOVER = 1219,
    CYWM_DRAGENTER = 1220,
    CYWM_DRAGLEAVE = 1221,
    CYWM_SETCURSOR = 1264,
    CYWM_KEYDOWN = 1280,
    CYWM_KEYUP = 1281,

    CYWM_SETFOCUS = 1536,
    CYWM_KILLFOCUS = 1537,
    CYWM_CAPTURECHANGED = 1600,
    CYWM_ACTIVATE = 1664,
    CYWM_INACTIVATE = 1665,
    CYWM_ACTIVATEAPP = 1666,
    CYWM_TIMER = 1667,
    CYWM_SIZE = 1668,

    CYWM_DESTROY = 1793,
    CYWM_WINDOWPOSCHANGING = 1796,
    CYWM_NCHITTEST = 1797,
    CYWM_MOVE = 1798,
    CYWM_NCLBUTTONDOWN = 1799,
    CYWM_NCLBUTTONDBLCLK = 1801,
    CYWM_ENTERSIZEMOVE = 1802,
    CYWM_EXITSIZEMOVE = 1803,
    CYWM_SETTEXT = 1806,
    CYWM_NCCALCSIZE = 1807,
    CYWM_COMMAND = 1808,
    CYWM_SYSCOMMAND = 1810,
    CYWM_CLOSE = 1811,
    CYWM_MODALCREATED = 1812,
    CYWM_GETMINMAXINFO = 1814,
    CYWM_GETICON = 1815,
    CYWM_DISPLAYCHANGE = 1816,

    CYWM_IMECOMPOSITION = 2050,
    CYWM_CHAR = 2051,
    CYWM_CHARCHANGE = 2052,
    CYWM_CHARCHANGEEND = 2053,
    CYWM_IMESETCONTEXT = 2055,
    CYWM_CARETPOS = 2056,
    CYWM_CARETCHAR = 2057,

    // Codes the platform window receives through the control messages;
    // 2848 to 2852 travel as the "_EX" message.
    CYWM_GOURL = 2848,
    CYWM_LOADFORM = 2849,
    CYWM_ATTACHMAIN = 2850,
    CYWM_DATASETCALLBACK = 2851,
    CYWM_TRANSACTIONCALLBACK = 2852,
    CYWM_CLOSEFORM = 2864,
    CYWM_EXITAPPLICATION = 2866,

    CYWM_COPYDATA = 2874,
    CYWM_GESTURE = 2875,
    CYWM_TOUCH = 2876,
};

// Pointer codes are 1024 to 1279; a code group is the code with its low
// four bits cleared.
constexpr bool CyIsPointerCode(uint32_t code) { return code >= 1024 && code <= 1279; }

// Button bits of the pointer form.
enum : int32_t {
    CY_MOUSE_LBUTTON = 1,
    CY_MOUSE_RBUTTON = 2,
    CY_MOUSE_MBUTTON = 4,
    CY_MOUSE_XBUTTON1 = 8,
    CY_MOUSE_XBUTTON2 = 16,
    CY_MOUSE_WHEEL = 255,
};

// Modifier bits of the pointer and key forms.
enum : int32_t {
    CY_KEY_CTRL = 1,
    CY_KEY_SHIFT = 2,
    CY_KEY_ALT = 4,
};

// The header every record starts with.
struct CY_WINDOW_MESSAGE_ARGUMENT {
    uint32_t size = sizeof(CY_WINDOW_MESSAGE_ARGUMENT);  // sizeof the form in use
    uint32_t code = 0;
    Cy_Window* window = nullptr;        // the window that converted the message
    Cy_Canvas* target = nullptr;        // the canvas it is meant for
    Cy_Canvas* bubbleCanvas = nullptr;  // while a message bubbles up the canvas tree, where it has got to
    HWND hwnd = nullptr;
    UINT message = 0;                   // the Windows message number
    WPARAM wParam = 0;                  // for an engine timer: the caller's own timer id
    LPARAM lParam = 0;
    LRESULT result = 0;                 // what the window procedure answers
    int32_t reserved = 0;
};

// Pointer form.
struct CY_WINMSG_MOUSE_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    int32_t x = 0, y = 0;              // window client coordinates
    int32_t screenX = 0, screenY = 0;
    int32_t buttons = 0;               // CY_MOUSE_* bits; 255 for the wheel
    int32_t keys = 0;                  // CY_KEY_* bits
    int32_t wheelDelta = 0;
    int32_t wheelLines = 0;
    int32_t mouseReserved = -1;
};

// The engine drag form: the pointer form and the drag state it carries.
struct CY_WINMSG_DRAG_ARG : CY_WINMSG_MOUSE_ARG {
    Cy_Canvas* dragSource = nullptr;
    Cy_Variant* dragData = nullptr;
    Cy_Variant* dragUserData = nullptr;
};

// Key form (key down and up, and IME key messages).
struct CY_WINMSG_KEY_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    int32_t keys = 0;
    int32_t virtualKey = 0;
    int32_t keyReserved = 0;
};

// Character form: one UTF-16 unit as UTF-8 text, filled by the input handler.
struct CY_WINMSG_CHAR_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    Cy_XString* text = nullptr;
    int32_t charReserved = 0;
};

// Composition change, filled by the input handler; the end of a change
// uses the same record.
struct CY_WINMSG_CHARCHANGE_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    uint16_t keyboardLanguage = 0;
    int32_t compositionLength = 0;   // UTF-8 bytes of the new composition
    int32_t targetStart = -1;        // UTF-16 index; -1 when none is given
    int32_t targetEnd = -1;
    int32_t cursor = -1;
    Cy_XString* resultText = nullptr;
    Cy_XString* previousComposition = nullptr;
    Cy_XString* newComposition = nullptr;
    // Set by the component: above 0 accepts, 0 rejects, below 0 rejects
    // and cancels the composition.
    int32_t reply = 0;
};
using CY_WINMSG_CHARCHANGE_END_ARG = CY_WINMSG_CHARCHANGE_ARG;

// Short form with one value: close and system command (1), get-icon
// (wParam), composition string and IME context.
struct CY_WINMSG_VALUE_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    int32_t value = 0;
};

// Short form of application activation, engine timers and capture change
// (which repeats its target canvas here).
struct CY_WINMSG_STATE_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    Cy_Canvas* canvas = nullptr;
    int32_t value = 0;
    int32_t stateReserved = 0;
};

// Size form.
struct CY_WINMSG_SIZE_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    int32_t sizeType = 0;   // wParam
    int32_t width = 0;
    int32_t height = 0;
    int32_t one = 1;
    int32_t hasPosition = 0;  // 1 for a maximised window
    int32_t left = 0;
    int32_t top = 0;
};

// Activation form.
struct CY_WINMSG_ACTIVATE_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    int32_t one = 1;
    int32_t minimized = 0;
    Cy_Canvas* otherCanvas = nullptr;  // root canvas of the other window when it is an engine window
};

// Control form: what a control record carries.
struct CY_WINMSG_CONTROL_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    int32_t parameter = 0;
    Cy_Variant* arguments = nullptr;
    Cy_Variant* resultValue = nullptr;
};

// Focus form (control codes 1536 and 1537): the focus argument array's
// canvases in the order 0, 2, 1, 3.
struct CY_WINMSG_FOCUS_ARG : CY_WINDOW_MESSAGE_ARGUMENT {
    Cy_Canvas* oldFocus = nullptr;       // argument 0: the canvas that had focus
    Cy_Canvas* oldBoundary = nullptr;    // argument 2
    Cy_Canvas* focusRequest = nullptr;   // argument 1: the canvas focus was asked for
    Cy_Canvas* newBoundary = nullptr;    // argument 3
};

// Storage every form fits into; the window converts into one of these.
// Every message takes one, so only the bytes a form can cover are cleared
// (the largest form's size): a handler that reads a wider form than the
// record's own finds zeros there as before, and the spare room beyond is
// never read.
constexpr size_t CY_WINDOW_MESSAGE_BUFFER_SIZE = 512;
constexpr size_t CyLargestMessageForm()
{
    const size_t sizes[] = {
        sizeof(CY_WINDOW_MESSAGE_ARGUMENT), sizeof(CY_WINMSG_MOUSE_ARG),    sizeof(CY_WINMSG_DRAG_ARG),
        sizeof(CY_WINMSG_KEY_ARG),          sizeof(CY_WINMSG_CHAR_ARG),     sizeof(CY_WINMSG_CHARCHANGE_ARG),
        sizeof(CY_WINMSG_VALUE_ARG),        sizeof(CY_WINMSG_STATE_ARG),    sizeof(CY_WINMSG_SIZE_ARG),
        sizeof(CY_WINMSG_ACTIVATE_ARG),     sizeof(CY_WINMSG_CONTROL_ARG),  sizeof(CY_WINMSG_FOCUS_ARG),
    };
    size_t largest = 0;
    for (size_t size : sizes)
        largest = size > largest ? size : largest;
    return largest;
}
constexpr size_t CY_WINDOW_MESSAGE_FORM_EXTENT = CyLargestMessageForm();
union CY_WINDOW_MESSAGE_BUFFER {
    CY_WINDOW_MESSAGE_ARGUMENT header;
    unsigned char bytes[CY_WINDOW_MESSAGE_BUFFER_SIZE];
    CY_WINDOW_MESSAGE_BUFFER()
    {
        for (size_t i = 0; i < CY_WINDOW_MESSAGE_FORM_EXTENT; ++i)
            bytes[i] = 0;
    }
};
static_assert(CY_WINDOW_MESSAGE_FORM_EXTENT <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
// Every form, with its 64-bit pointers, fits: handlers and the code that
// builds records in a buffer of this size widen a header in place.
static_assert(sizeof(CY_WINMSG_MOUSE_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_DRAG_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_KEY_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_CHAR_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_CHARCHANGE_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_VALUE_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_STATE_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_SIZE_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_ACTIVATE_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_CONTROL_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);
static_assert(sizeof(CY_WINMSG_FOCUS_ARG) <= CY_WINDOW_MESSAGE_BUFFER_SIZE);

// --- control records -------------------------------------------------------
// Called on the window's thread after the record was dispatched (posted
// records only).
using CY_WINDOW_MESSAGE_CALLBACK = void (*)(int parameter, Cy_Variant* arguments);

// Signalled by the window once a record sent from another thread has been
// handled (or the window went away first); defined by the window.
struct CY_WINDOW_MESSAGE_COMPLETION;

// The heap record whose address is the lParam of a control message; it
// comes from Cy_Window::CreateControlRecord (the thread's cached storage in
// front of the memory pool) and goes back through FreeControlRecord. A
// posted record belongs to the window from delivery and is freed by it
// after dispatch (callback first); a record sent from another thread
// carries a completion and goes back to the sender once that is set. A
// sender may keep the record of one send in its own storage instead
// (Cy_Window::SenderRecord): no free touches it.
struct CY_WINDOW_CONTROL_RECORD {
    Cy_Canvas* target = nullptr;  // null: the window's own message map only
    uint32_t code = 0;
    int32_t parameter = 0;
    Cy_Variant* arguments = nullptr;  // owned by the sender
    Cy_Variant* result = nullptr;     // send forms only
    CY_WINDOW_MESSAGE_CALLBACK callback = nullptr;
    CY_WINDOW_MESSAGE_COMPLETION* completion = nullptr;
    // Set by a send on the window's own thread, which hands the record
    // straight to the window procedure: it never passes a queue, so the
    // queue's notes (and their lock) have nothing of it.
    bool sentInPlace = false;
    // A record a sender made in its own storage for one send, which
    // outlives the send: FreeControlRecord leaves it alone.
    bool senderOwned = false;
};
