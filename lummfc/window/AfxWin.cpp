// Window-class registration for the framework's windows.
#include "lummfc/window/AfxWin.h"

#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace AfxWinClasses {

// A non-null module handle the framework registers its classes under; the
// layer keeps it only to tell classes apart.
HINSTANCE FrameworkInstance()
{
    // Only the address matters: it is non-null and unique in the process for as long as it runs.
    static char anchor;
    return reinterpret_cast<HINSTANCE>(&anchor);
}

// Looks the class up by instance and name first, so registering a name again succeeds but leaves
// the existing class as it is; the new style, procedure or brush is not applied.
BOOL RegisterOnce(const WNDCLASSEXW& wc)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(wc.hInstance, wc.lpszClassName, &existing))
        return TRUE;
    if (RegisterClassExW(&wc) != 0)
        return TRUE;
    // Another thread may have registered it in between.
    return GetClassInfoExW(wc.hInstance, wc.lpszClassName, &existing);
}

}  // namespace AfxWinClasses

HINSTANCE AfxGetInstanceHandle()
{
    return AfxWinClasses::FrameworkInstance();
}

BOOL AfxRegisterClass(const WNDCLASSW* lpWndClass)
{
    if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr)
        return FALSE;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = lpWndClass->style;
    // A class given without a procedure still gets a callable one.
    wc.lpfnWndProc = lpWndClass->lpfnWndProc != nullptr ? lpWndClass->lpfnWndProc : &DefWindowProcW;
    wc.cbClsExtra = lpWndClass->cbClsExtra;
    wc.cbWndExtra = lpWndClass->cbWndExtra;
    wc.hInstance = lpWndClass->hInstance;
    wc.hIcon = lpWndClass->hIcon;
    wc.hCursor = lpWndClass->hCursor;
    wc.hbrBackground = lpWndClass->hbrBackground;
    wc.lpszMenuName = lpWndClass->lpszMenuName;
    wc.lpszClassName = lpWndClass->lpszClassName;
    return AfxWinClasses::RegisterOnce(wc);
}

LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    using Traits = std::tuple<UINT, HCURSOR, HBRUSH, HICON>;
    static std::mutex lock;
    // Allocated once and never deleted, so the name pointers handed out stay valid even while
    // statics are destroyed at exit. Map nodes do not move, so adding other traits leaves earlier
    // names in place.
    static std::map<Traits, std::u16string>* names = new std::map<Traits, std::u16string>;
    std::lock_guard<std::mutex> held(lock);
    // New traits create an empty string here; empty means not registered yet.
    std::u16string& name = (*names)[Traits{nClassStyle, hCursor, hbrBackground, hIcon}];
    if (name.empty()) {
        char text[96];
        // Style 8 with three null handles gives "Lum:8:0:0:0". With 64-bit handles the longest
        // text is 63 characters, which fits the buffer.
        std::snprintf(text, sizeof text, "Lum:%x:%zx:%zx:%zx", nClassStyle, reinterpret_cast<size_t>(hCursor),
                      reinterpret_cast<size_t>(hbrBackground), reinterpret_cast<size_t>(hIcon));
        for (const char* c = text; *c != 0; ++c)
            name += static_cast<char16_t>(*c);
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = nClassStyle;
        wc.lpfnWndProc = &LumWndProc;
        wc.hInstance = AfxWinClasses::FrameworkInstance();
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name.c_str();
        if (!AfxWinClasses::RegisterOnce(wc)) {
            // Emptied so that the next call with these traits tries again instead of returning a
            // name with no class behind it.
            name.clear();
            return nullptr;
        }
    }
    return name.c_str();
}

BOOL LumRegisterDefaultWndClass()
{
    // The initialiser runs once, even with several threads calling; a failure is remembered too
    // and not retried.
    static const BOOL registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &LumWndProc;
        wc.hInstance = AfxWinClasses::FrameworkInstance();
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kLumDefaultWndClass;
        return AfxWinClasses::RegisterOnce(wc);
    }();
    return registered;
}
