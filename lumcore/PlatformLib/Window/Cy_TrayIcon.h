// Cy_TrayIcon: one icon of the application in the desktop's notification
// area, with its tooltip and balloon tips. The icon is a stock icon named
// by a keyword or is made from icon-file bytes. The tray component derives
// from it and adds the icon on an engine window with a callback message,
// so that clicks on the icon arrive at that window as that message (the
// identifier in wParam, the mouse message in lParam).
//
// Lifecycle:
// 1. not added: the notification record exists, zeroed;
// 2. added (a constructor with a window, or Create): the shell holds the
//    icon and the setters modify it;
// 3. removed (RemoveIcon, also in the destructor): the record is released;
//    a later Create takes a new record and adds again.
// Icons made from bytes belong to this object: each is destroyed once the
// shell no longer shows it (replaced, or the icon removed).
#pragma once

#include "platform/window/WinDef.h"

#include <cstdint>
#include <memory>

class Cy_Buffer;
class Cy_Window;
class Cy_XString;
struct NOTIFYICONDATAW;

class Cy_TrayIcon {
public:
    // The balloon's icon kinds and the flag that keeps it quiet.
    static constexpr uint32_t kBalloonNone = 0;
    static constexpr uint32_t kBalloonInformation = 1;
    static constexpr uint32_t kBalloonWarning = 2;
    static constexpr uint32_t kBalloonError = 3;
    static constexpr uint32_t kBalloonUser = 4;
    static constexpr uint32_t kBalloonNoSound = 0x10;

    Cy_TrayIcon();
    // Adds the icon at once (see Create).
    Cy_TrayIcon(Cy_Window* window, uint32_t callbackMessage, const Cy_XString& tooltip, HICON icon, uint32_t id);
    virtual ~Cy_TrayIcon();
    Cy_TrayIcon(const Cy_TrayIcon&) = delete;
    Cy_TrayIcon& operator=(const Cy_TrayIcon&) = delete;

    // Adds the icon with a stock icon: 1 when the shell took it, 0 without
    // a window or when the shell refused.
    int Create(Cy_Window* window, uint32_t callbackMessage, const Cy_XString& tooltip, const Cy_XString& icon,
               uint32_t id);
    // Adds the icon with one made from icon-file bytes: 0 when no icon can
    // be made of them, otherwise 1 whether or not the shell took it.
    int Create(Cy_Window* window, uint32_t callbackMessage, const Cy_XString& tooltip, const Cy_Buffer& icon,
               uint32_t id);

    // 0 when the icon is not added, else whether the shell took the change.
    int SetTooltip(const Cy_XString& tooltip);
    // Shows a stock icon or one made from bytes when added; always 0. Bytes
    // that make no icon change nothing.
    int SetIcon(const Cy_XString& icon);
    int SetIcon(const Cy_Buffer& icon);
    // 0 when not added, else whether the shell took the change.
    int SetIcon(HICON icon);

    // Shows a balloon while the icon is added; the time-out takes no part.
    // The keyword names the balloon's icon ("information", "error",
    // "warning", none otherwise); bytes make the balloon's own icon. A
    // non-zero quiet asks for no sound.
    void ShowBalloonTip(const Cy_XString& icon, const Cy_XString& title, const Cy_XString& text, int timeout,
                        int quiet);
    void ShowBalloonTip(const Cy_Buffer& icon, const Cy_XString& title, const Cy_XString& text, int timeout,
                        int quiet);

    // Takes the icon out of the notification area and releases the record;
    // nothing when it is not added.
    void RemoveIcon();

    // 1 with its handle in window when a top-level window of that class
    // exists, else 0 (window untouched).
    static int FindTrayWindow(HWND& window, const Cy_XString& className);

    int IsAdded() const { return m_added ? 1 : 0; }
    // Whether the notification record is held (released by RemoveIcon).
    bool HasRecord() const { return m_data != nullptr; }

    // The stock icon a keyword names, without regard to case: "question",
    // "information", "error", "warning", "winlogo", "application"; the
    // logo for anything else.
    static HICON StockIcon(const Cy_XString& keyword);
    // The balloon icon kind a keyword names, without regard to case.
    static uint32_t BalloonIconKind(const Cy_XString& keyword);

private:
    int Add(Cy_Window* window, uint32_t callbackMessage, const Cy_XString& tooltip, HICON icon, uint32_t id);
    bool Notify(uint32_t command, uint32_t flags);
    void ShowBalloon(uint32_t balloonFlags, const Cy_XString& title, const Cy_XString& text);
    // The shown icon becomes icon; made is whether it was made from bytes
    // (and is ours to destroy).
    void TakeShownIcon(HICON icon, bool made);
    void TakeBalloonIcon(HICON icon);
    void ReleaseMadeIcons();

    uint32_t m_added = 0;
    std::unique_ptr<NOTIFYICONDATAW> m_data;
    HICON m_madeIcon = nullptr;         // the shown icon, when made from bytes
    HICON m_madeBalloonIcon = nullptr;  // the last balloon's own icon
};
