// The tray icon over the notification area's calls.
#include "lumcore/PlatformLib/Window/Cy_TrayIcon.h"

#include "lumpaint/PlatformLib/Image/Cy_Icon.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/tray/ShellNotify.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <string>

namespace {

// The icon's callback, its icon and its tooltip: what an add names.
constexpr uint32_t kAddFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

// Engine text into a fixed UTF-16 field, cut to the field less one unit
// and terminated. A cut that would leave the first half of a surrogate pair
// drops it too, so the field never ends inside a character.
template <size_t N>
void CopyText(WCHAR (&field)[N], const Cy_XString& text)
{
    // The whole text is converted first and cut afterwards, so the cut can inspect the UTF-16
    // units on either side of the field's end.
    std::u16string units(size_t(text.GetLength()) + 1, u'\0');
    units.resize(size_t(CyToWChars(units.data(), text.GetString(), text.GetLength())));
    size_t count = units.size() < N - 1 ? units.size() : N - 1;
    // For a field of 128 units, a longer text keeps 127. If the unit at index 126 is in D800 to
    // DBFF, its second half would be lost, so count drops to 126. A text that fits is not checked.
    if (count < units.size() && count > 0 && units[count - 1] >= 0xD800 && units[count - 1] <= 0xDBFF)
        --count;
    units.copy(field, count);
    // copy writes no terminator, and the field may still hold a longer earlier text, so the end is
    // written explicitly.
    field[count] = u'\0';
}

bool Is(const Cy_XString& keyword, const char* name)
{
    return keyword.CompareNoCase(name) == 0;
}

}  // namespace

Cy_TrayIcon::Cy_TrayIcon() : m_data(std::make_unique<NOTIFYICONDATAW>()) {}

// The result of Add is dropped here; after a refusal m_added stays 0 and the setters do nothing.
// The icon handle remains the caller's, since only TakeShownIcon records ownership.
Cy_TrayIcon::Cy_TrayIcon(Cy_Window* window, uint32_t callbackMessage, const Cy_XString& tooltip, HICON icon,
                         uint32_t id)
    : Cy_TrayIcon()
{
    Add(window, callbackMessage, tooltip, icon, id);
}

// The shell lets go of the icon before the handles behind it are destroyed.
Cy_TrayIcon::~Cy_TrayIcon()
{
    RemoveIcon();
    ReleaseMadeIcons();
}

// Matches the keyword without regard to case; an unknown or empty one gives the winlogo icon.
// These are shared system icons that must not be destroyed, which is why they are passed on with
// made set to false.
HICON Cy_TrayIcon::StockIcon(const Cy_XString& keyword)
{
    static const struct {
        const char* name;
        uintptr_t id;
    } kStock[] = {
        {"question", IDI_QUESTION_ID}, {"information", IDI_INFORMATION_ID}, {"error", IDI_ERROR_ID},
        {"warning", IDI_WARNING_ID},   {"winlogo", IDI_WINLOGO_ID},         {"application", IDI_APPLICATION_ID},
    };
    for (const auto& stock : kStock) {
        if (Is(keyword, stock.name))
            return ::LoadIconW(nullptr, MAKEINTRESOURCEW(stock.id));
    }
    return ::LoadIconW(nullptr, IDI_WINLOGO);
}

// Fewer keywords count here than in StockIcon: "question", for one, gives a balloon without an
// icon.
uint32_t Cy_TrayIcon::BalloonIconKind(const Cy_XString& keyword)
{
    if (keyword.GetLength() == 0)
        return kBalloonNone;
    if (Is(keyword, "information"))
        return kBalloonInformation;
    if (Is(keyword, "error"))
        return kBalloonError;
    if (Is(keyword, "warning"))
        return kBalloonWarning;
    return kBalloonNone;
}

int Cy_TrayIcon::Create(Cy_Window* window, uint32_t callbackMessage, const Cy_XString& tooltip,
                        const Cy_XString& icon, uint32_t id)
{
    return Add(window, callbackMessage, tooltip, StockIcon(icon), id);
}

int Cy_TrayIcon::Create(Cy_Window* window, uint32_t callbackMessage, const Cy_XString& tooltip,
                        const Cy_Buffer& icon, uint32_t id)
{
    HICON made = Cy_Icon::MakeIcon(icon, Cy_Icon::kBigSide);
    if (!made)
        return 0;
    // On success the object owns the made handle and frees it later. On refusal nobody else would,
    // so it is destroyed here.
    if (Add(window, callbackMessage, tooltip, made, id))
        TakeShownIcon(made, true);
    else
        ::DestroyIcon(made);
    return 1;
}

int Cy_TrayIcon::Add(Cy_Window* window, uint32_t callbackMessage, const Cy_XString& tooltip, HICON icon,
                     uint32_t id)
{
    // An object shows one icon at a time; a second add is refused, with the record untouched,
    // until RemoveIcon has run.
    if (!window || m_added)
        return 0;
    // A removed icon released its record; adding again starts from a new
    // one rather than from what the last icon left.
    if (!m_data)
        m_data = std::make_unique<NOTIFYICONDATAW>();
    NOTIFYICONDATAW& data = *m_data;
    data.cbSize = NOTIFYICONDATAW_V3_SIZE;
    data.hWnd = window->GetWindowHandle();
    data.uID = id;
    data.uCallbackMessage = callbackMessage;
    data.hIcon = icon;
    CopyText(data.szTip, tooltip);
    if (!Notify(NIM_ADD, kAddFlags))
        return 0;
    // Set only once the shell has accepted the icon, since the other methods take it as proof that
    // there is an icon to change or delete.
    m_added = 1;
    // The version request applies to an icon that already exists, so it follows the add. Its
    // result is ignored: the icon stays added either way.
    data.uVersion = NOTIFYICON_VERSION;
    Notify(NIM_SETVERSION, data.uFlags);
    return 1;
}

// The flags tell the shell which fields of the record to read, so a tooltip change does not resend
// the icon. Callers must make sure that m_data exists, which m_added guarantees.
bool Cy_TrayIcon::Notify(uint32_t command, uint32_t flags)
{
    m_data->uFlags = flags;
    return ::Shell_NotifyIconW(command, m_data.get()) != FALSE;
}

int Cy_TrayIcon::SetTooltip(const Cy_XString& tooltip)
{
    if (!m_added)
        return 0;
    CopyText(m_data->szTip, tooltip);
    return Notify(NIM_MODIFY, NIF_TIP) ? 1 : 0;
}

int Cy_TrayIcon::SetIcon(const Cy_XString& icon)
{
    HICON stock = StockIcon(icon);
    // Ownership changes only after the shell has accepted the new icon, so a made icon is not
    // destroyed while it is still the one shown. If the shell refuses, the old one is kept.
    if (SetIcon(stock))
        TakeShownIcon(stock, false);
    return 0;
}

int Cy_TrayIcon::SetIcon(const Cy_Buffer& icon)
{
    HICON made = Cy_Icon::MakeIcon(icon, Cy_Icon::kBigSide);
    if (!made)
        return 0;
    if (SetIcon(made))
        TakeShownIcon(made, true);
    else
        ::DestroyIcon(made);
    return 0;
}

// Neither takes nor frees the handle; the overloads above settle ownership from the result.
int Cy_TrayIcon::SetIcon(HICON icon)
{
    if (!m_added)
        return 0;
    m_data->hIcon = icon;
    return Notify(NIM_MODIFY, NIF_ICON) ? 1 : 0;
}

// Does not check for a record itself, so both callers test m_added first.
void Cy_TrayIcon::ShowBalloon(uint32_t balloonFlags, const Cy_XString& title, const Cy_XString& text)
{
    m_data->dwInfoFlags = balloonFlags;
    CopyText(m_data->szInfoTitle, title);
    CopyText(m_data->szInfo, text);
    Notify(NIM_MODIFY, NIF_INFO);
}

void Cy_TrayIcon::ShowBalloonTip(const Cy_XString& icon, const Cy_XString& title, const Cy_XString& text, int,
                                 int quiet)
{
    if (!m_added)
        return;
    // "Error" with quiet set to 1 gives kBalloonError combined with kBalloonNoSound. The unnamed
    // int has no effect.
    ShowBalloon(BalloonIconKind(icon) | (quiet ? kBalloonNoSound : 0), title, text);
}

void Cy_TrayIcon::ShowBalloonTip(const Cy_Buffer& icon, const Cy_XString& title, const Cy_XString& text, int,
                                 int quiet)
{
    if (!m_added)
        return;
    HICON made = Cy_Icon::MakeIcon(icon, Cy_Icon::kBigSide);
    if (!made)
        return;
    // The balloon shows the record's icon; the shell keeps showing the
    // icon the last icon change named.
    m_data->hIcon = made;
    // Held apart from the shown icon, so that replacing one does not free the other.
    TakeBalloonIcon(made);
    ShowBalloon(kBalloonUser | (quiet ? kBalloonNoSound : 0), title, text);
}

void Cy_TrayIcon::RemoveIcon()
{
    if (!m_added)
        return;
    // The delete must come before the reset, because the record holds the window and id by which
    // the shell finds the icon.
    Notify(NIM_DELETE, 0);
    m_data.reset();
    m_added = 0;
    ReleaseMadeIcons();
}

int Cy_TrayIcon::FindTrayWindow(HWND& window, const Cy_XString& className)
{
    std::u16string name(size_t(className.GetLength()) + 1, u'\0');
    name.resize(size_t(CyToWChars(name.data(), className.GetString(), className.GetLength())));
    HWND found = ::FindWindowW(name.c_str(), nullptr);
    if (!found)
        return 0;
    // Written only on success; when no window has that class name, the caller's handle keeps its
    // value.
    window = found;
    return 1;
}

void Cy_TrayIcon::TakeShownIcon(HICON icon, bool made)
{
    // If made icon A is followed by a stock icon, A is destroyed and nothing is owned; a made icon
    // C after that is simply recorded. The comparison keeps a handle that is passed in again from
    // being destroyed while in use.
    if (m_madeIcon && m_madeIcon != icon)
        ::DestroyIcon(m_madeIcon);
    m_madeIcon = made ? icon : nullptr;
}

void Cy_TrayIcon::TakeBalloonIcon(HICON icon)
{
    if (m_madeBalloonIcon && m_madeBalloonIcon != icon)
        ::DestroyIcon(m_madeBalloonIcon);
    m_madeBalloonIcon = icon;
}

void Cy_TrayIcon::ReleaseMadeIcons()
{
    // Passing null destroys whatever is owned and clears the pointer, so a repeated call, as from
    // RemoveIcon and then the destructor, finds nothing left to free.
    TakeShownIcon(nullptr, false);
    TakeBalloonIcon(nullptr);
}
