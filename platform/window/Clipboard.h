// The clipboard: one per process in the headless back end, holding global
// memory blocks by format.
//
// Protocol, as on Windows:
// 1. OpenClipboard on one thread at a time; other threads fail until it
//    is closed (ERROR_ACCESS_DENIED).
// 2. EmptyClipboard frees what the clipboard holds and makes the window
//    that opened it the owner; SetClipboardData hands a block over, and
//    the clipboard frees it when it is emptied or the format is replaced.
// 3. GetClipboardData answers a block the clipboard keeps owning.
// 4. CloseClipboard ends it.
// With a back end that shares the desktop's clipboard (NativeClipboard),
// text placed here is published there when the clipboard is closed, and text
// someone else put there replaces what is here when it is opened. What was
// set here belongs to the desktop clipboard's owner of that time: once
// another program has taken the desktop's clipboard, with text or with data
// of any other kind, none of it is offered any more.
// Text is offered in both text formats: CF_TEXT (in the process code page,
// plat::GetACP) is made from CF_UNICODETEXT on demand and the other way
// round. Blocks from other programs are read only up to their size, whether
// or not they hold a terminator.
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <string>

enum : UINT {
    CF_TEXT = 1,
    CF_BITMAP = 2,
    CF_OEMTEXT = 7,
    CF_DIB = 8,
    CF_UNICODETEXT = 13,
    CF_HDROP = 15,
    CF_LOCALE = 16,
};

// hwnd may be null (the clipboard is then opened for no window).
BOOL OpenClipboard(HWND hwnd);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// `data` must be a global memory block (GlobalAlloc); the clipboard owns it
// from then on. Answers `data`, or null (ERROR_CLIPBOARD_NOT_OPEN when this
// thread has not opened the clipboard, ERROR_INVALID_HANDLE for anything
// but a live block, ERROR_INVALID_PARAMETER for format 0).
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
// The format after `format` (0: the first), in the order they were set,
// those made on demand last; 0 after the last, with last error 0.
UINT EnumClipboardFormats(UINT format);
// A format number from 0xC000 for a name; the same name, compared without
// case, gives the same number (shared with RegisterWindowMessageW).
UINT RegisterClipboardFormatW(LPCWSTR name);
HWND GetClipboardOwner();

namespace plat {

inline constexpr uint32_t ERROR_CLIPBOARD_NOT_OPEN = 1418;

// The desktop's clipboard, as a back end offers it (text only).
class NativeClipboard {
public:
    virtual ~NativeClipboard() = default;
    // Called by the thread closing the clipboard after changing it.
    virtual void PublishText(const std::u16string& text) = 0;
    // The desktop's text; false when there is none or this thread cannot
    // have it.
    virtual bool FetchText(std::u16string* text) = 0;
    // A count of the times another program, or a part of this process
    // outside this layer (a toolkit widget), took the desktop's clipboard
    // (this layer publishing leaves the count); any thread may ask. While
    // it stands still after this layer published, the desktop holds what
    // was published, and opening the clipboard does not ask for it.
    virtual uint64_t TakenElsewhere() = 0;
};
// Null removes it; the caller keeps the object alive while it is set.
void SetNativeClipboard(NativeClipboard* native);

}  // namespace plat
