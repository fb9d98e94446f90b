// Window, clipboard, image and folder helpers of the IDE.
#include "lumdesignkit/util/TiWindowHelpers.h"

#include "lumdesignmodel/resources/TiResources.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "platform/file/VersionNote.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

std::atomic<int> g_foregroundLockTimeout{200000};

// The window's rectangle in the parent's client coordinates.
bool RectIn(HWND parent, HWND window, RECT& rect)
{
    if (!window || !GetWindowRect(window, &rect))
        return false;
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return true;
}

void Place(HWND window, const RECT& rect)
{
    MoveWindow(window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

bool ClassIs(HWND window, const char16_t* a, const char16_t* b)
{
    // Just long enough for the longer of the two names.
    const size_t la = std::char_traits<char16_t>::length(a), lb = std::char_traits<char16_t>::length(b);
    std::u16string buffer((la > lb ? la : lb) + 1, u'\0');
    int got = GetClassNameW(window, buffer.data(), static_cast<int>(buffer.size()));
    if (got <= 0)
        return false;
    buffer.resize(got);
    auto same = [&](const char16_t* name) {
        std::u16string_view other(name);
        if (other.size() != buffer.size())
            return false;
        for (size_t i = 0; i < other.size(); ++i) {
            char16_t x = buffer[i], y = other[i];
            if (x >= u'A' && x <= u'Z')
                x += 32;
            if (y >= u'A' && y <= u'Z')
                y += 32;
            if (x != y)
                return false;
        }
        return true;
    };
    return same(a) || (b && same(b));
}

struct FirstWindow {
    DWORD processId;
    HWND found;
};

BOOL TakeFirst(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<FirstWindow*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || GetParent(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

int IsEditWnd(HWND window) { return window && IsWindow(window) && ClassIs(window, u"Edit", u"Lumcodeedit") ? 1 : 0; }

int IsEditWndReadonly(HWND window)
{
    if (!window || !IsWindow(window))
        return 0;
    // The code editor's own read-only state comes with the editor; its
    // windows answer by their style as edit windows do.
    return static_cast<int>(GetWindowLongW(window, GWL_STYLE) & 0x0800);
}

int CopyToClipboard(UINT format, const char* text)
{
    if (!text || !*text)
        return 0;
    if (!OpenClipboard(nullptr))
        return 0;
    const size_t length = std::strlen(text);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length * 2 + 2);
    void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes) {
        if (block)
            GlobalFree(block);
        CloseClipboard();
        return 0;
    }
    EmptyClipboard();
    std::memcpy(bytes, text, length);
    GlobalUnlock(block);
    int done = SetClipboardData(format, block) ? 1 : 0;
    if (!done)
        GlobalFree(block);
    CloseClipboard();
    return done;
}

int CanPasteFromClipboard(UINT format)
{
    if (!OpenClipboard(nullptr))
        return 0;
    int can = 0;
    if (HANDLE data = GetClipboardData(format)) {
        if (GlobalLock(static_cast<HGLOBAL>(data))) {
            can = 1;
            GlobalUnlock(static_cast<HGLOBAL>(data));
        }
    }
    CloseClipboard();
    return can;
}

DWORD ProcIDFromWnd(HWND window)
{
    DWORD processId = 0;
    if (window)
        GetWindowThreadProcessId(window, &processId);
    return processId;
}

HWND GetWinHandle(DWORD processId)
{
    if (processId != GetCurrentProcessId())
        return nullptr;
    FirstWindow search{processId, nullptr};
    EnumWindows(&TakeFirst, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int SetForegroundLockTimeout(int timeout) { return g_foregroundLockTimeout.exchange(timeout); }

int SetForegroundWindowForce(HWND window)
{
    if (!window || !IsWindow(window) || ProcIDFromWnd(window) != GetCurrentProcessId())
        return 0;
    HWND foreground = GetForegroundWindow();
    if (!foreground)
        return 0;
    // Another thread's foreground window: lift the lock time-out while
    // switching, as the switch across threads needs.
    const bool otherThread = GetWindowThreadProcessId(foreground, nullptr) != GetCurrentThreadId();
    int previous = otherThread ? SetForegroundLockTimeout(0) : 0;
    SetForegroundWindow(window);
    if (otherThread)
        SetForegroundLockTimeout(previous);
    return 1;
}

int MakeBmp(CBitmap& bitmap, int bitmapId)
{
    const TiResource* resource = TiFindResource(kTiResourceBitmap, bitmapId);
    CBitmap loaded;
    if (!resource || !loaded.LoadFromMemory(resource->data, resource->size))
        return 0;
    bitmap.Attach(std::move(loaded));
    return 1;
}

int MakeIcon(CImageList& list, int bitmapId, COLORREF mask, int cx, int cy)
{
    CBitmap bitmap;
    if (!MakeBmp(bitmap, bitmapId))
        return 0;
    UINT flags = (bitmap.HasAlpha() ? ILC_COLOR32 : ILC_COLOR24) | (mask != CLR_NONE ? UINT(ILC_MASK) : 0u);
    if (!list.Create(cx, cy, flags, 0, 1))
        return 0;
    return list.Add(bitmap, mask) >= 0 ? 1 : 0;
}

void AlignExpandButton(HWND parent, HWND reference, HWND button)
{
    RECT ref, own;
    if (!parent || !RectIn(parent, reference, ref) || !RectIn(parent, button, own))
        return;
    Place(button, RECT{ref.right + 4, ref.top + 1, own.right, ref.bottom - 1});
}

void ResizeStaticHight(HWND parent, HWND control, int height)
{
    RECT rect;
    if (height <= 0 || !parent || !RectIn(parent, control, rect))
        return;
    rect.bottom = rect.top + height;
    Place(control, rect);
}

void ResizeStaticLine(HWND parent, HWND line, HWND leftControl)
{
    RECT rect, client, left;
    if (!parent || !RectIn(parent, line, rect) || !GetClientRect(parent, &client))
        return;
    rect.left = RectIn(parent, leftControl, left) ? left.right + 2 : 2;
    rect.right = client.right - 2;
    rect.bottom = rect.top + 1;
    Place(line, rect);
}

void AlignButton(HWND parent, const std::vector<HWND>& buttons, int toLeft)
{
    RECT previous;
    if (buttons.size() < 2 || !parent || !RectIn(parent, buttons[0], previous))
        return;
    for (size_t i = 1; i < buttons.size(); ++i) {
        RECT rect;
        if (!RectIn(parent, buttons[i], rect))
            continue;
        const int width = rect.right - rect.left;
        if (toLeft) {
            rect.right = previous.left - 1;
            rect.left = rect.right - width;
        } else {
            rect.left = previous.right + 1;
            rect.right = rect.left + width;
        }
        Place(buttons[i], rect);
        previous = rect;
    }
    InvalidateRect(parent, nullptr, TRUE);
}

void AlignButton(HWND parent, const std::vector<HWND>& buttons, HWND reference)
{
    RECT ref;
    const int count = static_cast<int>(buttons.size());
    if (count < 2 || !parent || !RectIn(parent, reference, ref) || ref.right - ref.left < count)
        return;
    const int available = ref.right - ref.left - (count - 1);
    const int each = available / count;
    int extra = available % count;
    int x = ref.left;
    for (int i = count - 1; i >= 0; --i) {
        RECT rect;
        if (!RectIn(parent, buttons[i], rect))
            continue;
        const int width = each + (extra > 0 ? 1 : 0);
        if (extra > 0)
            --extra;
        rect.left = x;
        rect.right = x + width;
        Place(buttons[i], rect);
        x = rect.right + 1;
    }
}

int MakeRecursiveDir(const char* path)
{
    if (!path || !*path)
        return 0;
    if (Cy_Dir::IsExist(path))
        return 1;
    std::string folder(path);
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return Cy_Dir::MakeDir(folder.c_str()) ? 1 : 0;
}

Cy_XString GetWinFileInfo(const char* path, const char* name)
{
    if (!path || !name || (strcasecmp(name, "FileVersion") != 0 && strcasecmp(name, "ProductVersion") != 0))
        return Cy_XString();
    // A program may state its product's version apart from its own.
    std::string product;
    if (strcasecmp(name, "ProductVersion") == 0 &&
        plat::ReadVersionNote(path, "lumetra-product-version:", product) == 1 && !product.empty())
        return Cy_XString(product.c_str());
    std::string full(path);
    size_t cut = full.find_last_of('/');
    std::string folder = cut == std::string::npos ? "." : full.substr(0, cut + 1);
    std::string file = cut == std::string::npos ? full : full.substr(cut + 1);
    return Cy_SystemUtil::LoadResourceVersion(Cy_XString(file.c_str()), Cy_XString(folder.c_str()));
}
