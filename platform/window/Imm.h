// The input-method calls (IMM32) the window code drives the IME through,
// with Win32's names, numbers and records.
//
// An input context (HIMC) holds what an IME keeps for the text being
// typed: open status, conversion and sentence modes, the composition
// (text, one attribute byte per UTF-16 unit, cursor), the last result, and
// where the composition and candidate windows go. Each thread has a default
// context that its windows use until a window is given another one
// (ImmAssociateContext) or none. Handles live in a process table and are
// never reused.
//
// The IME talks to the window its context serves (the last window the
// context was fetched for or associated with) as Windows' IMEs do, by
// sending it messages:
// 1. a composition starts: WM_IME_STARTCOMPOSITION;
// 2. each change: WM_IME_COMPOSITION, lParam saying what changed (GCS_*),
//    wParam the last UTF-16 unit of the text concerned;
// 3. a composition ends (committed, emptied or cancelled):
//    WM_IME_ENDCOMPOSITION;
// 4. a changed open status or mode: WM_IME_NOTIFY with IMN_SETOPENSTATUS,
//    IMN_SETCONVERSIONMODE or IMN_SETSENTENCEMODE.
// DefWindowProcW turns a WM_IME_COMPOSITION carrying GCS_RESULTSTR into
// one WM_IME_CHAR per unit of the result. In the headless back end the
// user's side of the IME is scripted (HeadlessScript.h).
#pragma once

#include "platform/window/WinDef.h"

#include <string>
#include <vector>

struct HKL__;
using HKL = HKL__*;

// Conversion mode bits. 0x10 is Win32's IME_CMODE_ROMAN; the soft-keyboard
// bit is 0x80.
enum : DWORD {
    IME_CMODE_ALPHANUMERIC = 0x0000,
    IME_CMODE_NATIVE = 0x0001,
    IME_CMODE_HANGUL = IME_CMODE_NATIVE,
    IME_CMODE_KATAKANA = 0x0002,
    IME_CMODE_FULLSHAPE = 0x0008,
    IME_CMODE_ROMAN = 0x0010,
    IME_CMODE_CHARCODE = 0x0020,
    IME_CMODE_HANJACONVERT = 0x0040,
    IME_CMODE_SOFTKBD = 0x0080,
    IME_CMODE_NOCONVERSION = 0x0100,
    IME_CMODE_EUDC = 0x0200,
    IME_CMODE_SYMBOL = 0x0400,
    IME_CMODE_FIXED = 0x0800,
};

// Sentence mode bits.
enum : DWORD {
    IME_SMODE_NONE = 0x0000,
    IME_SMODE_PLAURALCLAUSE = 0x0001,
    IME_SMODE_SINGLECONVERT = 0x0002,
    IME_SMODE_AUTOMATIC = 0x0004,
    IME_SMODE_PHRASEPREDICT = 0x0008,
    IME_SMODE_CONVERSATION = 0x0010,
};

// What ImmGetCompositionStringW reads and what WM_IME_COMPOSITION's lParam
// says changed.
enum : DWORD {
    GCS_COMPREADSTR = 0x0001,
    GCS_COMPREADATTR = 0x0002,
    GCS_COMPREADCLAUSE = 0x0004,
    GCS_COMPSTR = 0x0008,
    GCS_COMPATTR = 0x0010,
    GCS_COMPCLAUSE = 0x0020,
    GCS_CURSORPOS = 0x0080,
    GCS_DELTASTART = 0x0100,
    GCS_RESULTREADSTR = 0x0200,
    GCS_RESULTREADCLAUSE = 0x0400,
    GCS_RESULTSTR = 0x0800,
    GCS_RESULTCLAUSE = 0x1000,
};

// ImmSetCompositionStringW.
enum : DWORD {
    SCS_SETSTR = GCS_COMPREADSTR | GCS_COMPSTR,
    SCS_CHANGEATTR = GCS_COMPREADATTR | GCS_COMPATTR,
    SCS_CHANGECLAUSE = GCS_COMPREADCLAUSE | GCS_COMPCLAUSE,
};

// Attribute bytes of the composition.
enum : BYTE {
    ATTR_INPUT = 0x00,
    ATTR_TARGET_CONVERTED = 0x01,
    ATTR_CONVERTED = 0x02,
    ATTR_TARGET_NOTCONVERTED = 0x03,
    ATTR_INPUT_ERROR = 0x04,
    ATTR_FIXEDCONVERTED = 0x05,
};

// ImmNotifyIME actions and their composition indices.
enum : DWORD {
    NI_OPENCANDIDATE = 0x0010,
    NI_CLOSECANDIDATE = 0x0011,
    NI_SELECTCANDIDATESTR = 0x0012,
    NI_CHANGECANDIDATELIST = 0x0013,
    NI_FINALIZECONVERSIONRESULT = 0x0014,
    NI_COMPOSITIONSTR = 0x0015,
    NI_SETCANDIDATE_PAGESTART = 0x0016,
    NI_SETCANDIDATE_PAGESIZE = 0x0017,
    NI_IMEMENUSELECTED = 0x0018,
    CPS_COMPLETE = 0x0001,
    CPS_CONVERT = 0x0002,
    CPS_REVERT = 0x0003,
    CPS_CANCEL = 0x0004,
};

// WM_IME_NOTIFY's wParam.
enum : WPARAM {
    IMN_CLOSESTATUSWINDOW = 0x0001,
    IMN_OPENSTATUSWINDOW = 0x0002,
    IMN_CHANGECANDIDATE = 0x0003,
    IMN_CLOSECANDIDATE = 0x0004,
    IMN_OPENCANDIDATE = 0x0005,
    IMN_SETCONVERSIONMODE = 0x0006,
    IMN_SETSENTENCEMODE = 0x0007,
    IMN_SETOPENSTATUS = 0x0008,
    IMN_SETCANDIDATEPOS = 0x0009,
    IMN_SETCOMPOSITIONFONT = 0x000A,
    IMN_SETCOMPOSITIONWINDOW = 0x000B,
    IMN_SETSTATUSWINDOWPOS = 0x000C,
    IMN_GUIDELINE = 0x000D,
    IMN_PRIVATE = 0x000E,
};

// WM_IME_SETCONTEXT's lParam.
enum : LPARAM {
    ISC_SHOWUICANDIDATEWINDOW = 0x00000001,
    ISC_SHOWUICOMPOSITIONWINDOW = 0x80000000,
    ISC_SHOWUIGUIDELINE = 0x40000000,
    ISC_SHOWUIALL = 0xC000000F,
};

// Composition and candidate window styles.
enum : DWORD {
    CFS_DEFAULT = 0x0000,
    CFS_RECT = 0x0001,
    CFS_POINT = 0x0002,
    CFS_FORCE_POSITION = 0x0020,
    CFS_CANDIDATEPOS = 0x0040,
    CFS_EXCLUDE = 0x0080,
};

// ImmAssociateContextEx flags.
enum : DWORD {
    IACE_CHILDREN = 0x0001,
    IACE_DEFAULT = 0x0010,
    IACE_IGNORENOCONTEXT = 0x0020,
};

// ImmEscapeW: Korean Hanja conversion of the character given.
inline constexpr UINT IME_ESC_HANJA_MODE = 0x1008;

// Negative answers of ImmGetCompositionStringW.
inline constexpr LONG IMM_ERROR_NODATA = -1;
inline constexpr LONG IMM_ERROR_GENERAL = -2;

// The language of a keyboard layout is its low word; Korean is 0x412.
inline constexpr WORD LANG_KOREAN_DEFAULT = 0x0412;

struct COMPOSITIONFORM {
    DWORD dwStyle;
    POINT ptCurrentPos;
    RECT rcArea;
};

struct CANDIDATEFORM {
    DWORD dwIndex;
    DWORD dwStyle;
    POINT ptCurrentPos;
    RECT rcArea;
};

HIMC ImmCreateContext();
// A context still associated with windows leaves them without one; a
// thread's default context cannot be destroyed.
BOOL ImmDestroyContext(HIMC himc);
// The window's context, or null when it has none; it then serves that
// window. Each ImmGetContext is matched by an ImmReleaseContext.
HIMC ImmGetContext(HWND hwnd);
BOOL ImmReleaseContext(HWND hwnd, HIMC himc);
// Gives the window a context (null: none); answers the one it had.
HIMC ImmAssociateContext(HWND hwnd, HIMC himc);
// IACE_DEFAULT gives the window its thread's default context back;
// IACE_CHILDREN does the same association for every descendant too (with
// IACE_IGNORENOCONTEXT sparing those that have no context).
BOOL ImmAssociateContextEx(HWND hwnd, HIMC himc, DWORD flags);

BOOL ImmGetOpenStatus(HIMC himc);
BOOL ImmSetOpenStatus(HIMC himc, BOOL open);
BOOL ImmGetConversionStatus(HIMC himc, DWORD* conversion, DWORD* sentence);
BOOL ImmSetConversionStatus(HIMC himc, DWORD conversion, DWORD sentence);

// Bytes of the string asked for (GCS_COMPSTR, GCS_COMPATTR, GCS_COMPREADSTR,
// GCS_RESULTSTR, GCS_RESULTREADSTR), copied into `buffer` when bufferBytes
// is not 0 (cut to bufferBytes); for GCS_CURSORPOS and GCS_DELTASTART the
// value itself. IMM_ERROR_GENERAL for a bad context or index.
LONG ImmGetCompositionStringW(HIMC himc, DWORD index, LPVOID buffer, DWORD bufferBytes);
// SCS_SETSTR replaces the composition (and its reading) by the texts given
// (byte lengths; an odd byte is ignored) and tells the window as the IME
// would: the new composition, or its end when it is empty.
// SCS_CHANGEATTR replaces the attribute bytes (one per unit).
BOOL ImmSetCompositionStringW(HIMC himc, DWORD index, LPVOID composition, DWORD compositionBytes,
                              LPVOID reading, DWORD readingBytes);
// NI_COMPOSITIONSTR with CPS_COMPLETE commits the composition (sent as a
// result), with CPS_CANCEL drops it silently (the composition just ends).
// NI_OPENCANDIDATE and NI_CLOSECANDIDATE are accepted with no effect.
BOOL ImmNotifyIME(HIMC himc, DWORD action, DWORD index, DWORD value);
BOOL ImmSetCompositionWindow(HIMC himc, COMPOSITIONFORM* form);
BOOL ImmSetCandidateWindow(HIMC himc, CANDIDATEFORM* form);
// IME_ESC_HANJA_MODE answers what the scripted IME was told to (0 unless
// scripted) for a Korean layout and an open context, and 0 otherwise.
LRESULT ImmEscapeW(HKL layout, HIMC himc, UINT escape, LPVOID data);

// The keyboard layout of a thread (0: the calling one). Headless: one
// layout for the process, 0x04090409 (US English) unless scripted.
HKL GetKeyboardLayout(DWORD threadId);

namespace plat {

// What a context holds, for tests and back ends. False for a bad handle.
struct ImeContextState {
    BOOL open = FALSE;
    DWORD conversion = 0;
    DWORD sentence = 0;
    std::u16string composition;
    std::u16string reading;
    std::u16string result;
    COMPOSITIONFORM compositionForm{};
    CANDIDATEFORM candidateForm{};
    HWND window = nullptr;
};
bool GetImeContextState(HIMC himc, ImeContextState* out);

// What a focus change reads of the input method before it decides whether
// to touch a window's context, looked up together under one lock: the
// keyboard layout, whether the window uses a context now (the answer of
// ImmGetContext, which it does not take), and the open and conversion
// state of `himc`, which need not be the window's. False, with the window
// taken for one without a context, when hwnd is not a window.
struct ImeFocusState {
    HKL layout = nullptr;
    bool windowHasContext = false;
    bool contextFound = false;  // open, conversion and sentence are himc's
    BOOL open = FALSE;
    DWORD conversion = 0;
    DWORD sentence = 0;
};
bool GetImeFocusState(HWND hwnd, HIMC himc, ImeFocusState* out);

}  // namespace plat

// What a native input method delivers into the layer (back ends with one).
// Each call acts on the context the window uses and sends the window what
// the IME sends, before it returns; call on the window's thread or the
// back end's. False, with nothing sent, when the window uses no context or
// its context is closed.
namespace plat::ime_input {

// Whether typing into the window goes through an IME now: it uses a
// context and the context is open.
bool AcceptsComposition(HWND hwnd);
// The composition becomes `text` (empty ends it).
bool Compose(HWND hwnd, std::u16string text, std::vector<BYTE> attributes, LONG cursor);
bool Commit(HWND hwnd, std::u16string result);

}  // namespace plat::ime_input
