// The application's extension settings (frame-move type, pointer delays,
// the accessibility history keys and the context-menu setting), the
// requests the frame, window and component code make through
// ReservedMethod, and the accessibility history walk.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_BorderWindow.h"
#include "platform/window/WinUser.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstring>

const Cy_StyleEnumInfo g_Enum_FrameMoveType{{"default", 0, 0}, {"border", 1, 0}};
const Cy_StyleEnumInfo g_Enum_UseContextMenu{{"all", 3, 0}, {"edit", 2, 0}, {"form", 1, 0}, {"none", 0, 0}};

namespace {

// The announcement of an entry that gained the focus.
constexpr uint32_t kFocusEvent = 0x8005;

bool Is(const char* name, const char* expected)
{
    return std::strcmp(name, expected) == 0;
}

Cy_HotKey* KeyOf(const Cy_ObjectPtr& cell)
{
    return static_cast<Cy_HotKey*>(cell.Get());
}

int Contains(const Cy_ObjectPtr& cell, int code)
{
    const Cy_HotKey* key = KeyOf(cell);
    return key && key->Find(code) >= 0 ? 1 : 0;
}

Cy_XString KeywordOf(const Cy_StyleEnumInfo& table, int32_t value)
{
    const char* text = table.ConvToName(value);
    return Cy_XString(text ? text : "");
}

}  // namespace

Cy_BorderWindow* Cy_ApplicationObject::GetBorderWindow() const
{
    return static_cast<Cy_BorderWindow*>(m_borderWindow.Get());
}

int Cy_ApplicationObject::ShowFrameOutline(int show)
{
    Cy_BorderWindow* window = GetBorderWindow();
    if (!window || !window->GetWindowHandle())
        return -1;
    if (show) {
        (void)::SetWindowPos(window->GetWindowHandle(), HWND_TOPMOST, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        window->InvalidateRect(nullptr, 0);
    } else {
        (void)window->ShowWindow(SW_HIDE);
    }
    return 0;
}

int Cy_ApplicationObject::MoveFrameOutline(const Cy_Rect& screen)
{
    Cy_BorderWindow* window = GetBorderWindow();
    if (!window || !window->GetWindowHandle())
        return -1;
    window->SetBorderRect(screen);
    window->MoveWindow(screen.left, screen.top, screen.Width(), screen.Height());
    window->InvalidateRect(nullptr, 0);
    return 0;
}

int Cy_ApplicationObject::GetFrameOutline(Cy_Rect& screen, int& visible) const
{
    Cy_BorderWindow* window = GetBorderWindow();
    if (!window || !window->GetWindowHandle())
        return -1;
    screen = window->GetBorderRect();
    visible = ::IsWindowVisible(window->GetWindowHandle()) ? 1 : 0;
    return 0;
}

int Cy_ApplicationObject::BoundFrameOutline(const Cy_Rect& screen)
{
    Cy_BorderWindow* window = GetBorderWindow();
    if (!window)
        return -1;
    window->SetBoundsRect(screen);
    return 0;
}

int32_t Cy_ApplicationObject::get_reserved(const char* name, Cy_Variant& value) const
{
    if (!name)
        return 0;
    const Cy_ApplicationReserved& cells = *m_reserved;
    if (Is(name, "framemovetype")) {
        value.Set(KeywordOf(g_Enum_FrameMoveType, m_frameMoveType));
    } else if (Is(name, "mousehovertime")) {
        value.Set(cells.mouseHoverTime);
    } else if (Is(name, "mousepushtime")) {
        value.Set(cells.mousePushTime);
    } else if (Is(name, "accessibilityhistorycount")) {
        value.Set(cells.historyCount);
    } else {
        const Cy_ObjectPtr* cell = Is(name, "accessibilityreplayhotkey")  ? &cells.replayKey
                                   : Is(name, "accessibilityforwardkey")  ? &cells.forwardKey
                                   : Is(name, "accessibilitybackwardkey") ? &cells.backwardKey
                                                                          : nullptr;
        if (cell && KeyOf(*cell)) {
            Cy_XString text;
            (void)KeyOf(*cell)->Save(text, Cy_XString());
            value.Set(text);
        }
    }
    return 0;
}

int32_t Cy_ApplicationObject::set_reserved(const char* name, const Cy_Variant& value)
{
    if (!name)
        return 0;
    Cy_ApplicationReserved& cells = *m_reserved;
    const Cy_Variant& plain = value.Deref();
    if (Is(name, "framemovetype")) {
        m_frameMoveType = g_Enum_FrameMoveType.ConvToValue(plain.ToString().GetString(), 0);
        if (m_frameMoveType == 1 && !m_borderWindow && m_global) {
            Cy_ObjectPtrT<Cy_BorderWindow> window = new Cy_BorderWindow();
            Cy_Variant argument;
            argument.SetObject(m_global, 0);
            // A window that cannot be made is not kept: the next "border"
            // tries again.
            if (window && window->RunOnCreate(this, nullptr, &argument, 1) == 0) {
                (void)window->RunOnCreated();
                m_borderWindow = window.Get();
            }
        }
    } else if (Is(name, "mousehovertime")) {
        cells.mouseHoverTime = plain.ToInt32();
        if (m_global)
            m_global->SetMouseHoverTime(cells.mouseHoverTime);
    } else if (Is(name, "mousepushtime")) {
        cells.mousePushTime = plain.ToInt32();
        if (m_global)
            m_global->SetMousePushTime(cells.mousePushTime);
    } else if (Is(name, "accessibilityhistorycount")) {
        cells.historyCount = plain.ToInt32();
    } else {
        Cy_ObjectPtr* cell = Is(name, "accessibilityreplayhotkey")  ? &cells.replayKey
                             : Is(name, "accessibilityforwardkey")  ? &cells.forwardKey
                             : Is(name, "accessibilitybackwardkey") ? &cells.backwardKey
                                                                    : nullptr;
        if (!cell)
            return 0;
        if (!*cell) {
            Cy_ObjectPtrT<Cy_HotKey> key = new Cy_HotKey();
            if (!key)
                return 0;
            key->Init(Cy_XString());
            *cell = key.Get();
        }
        (void)KeyOf(*cell)->Load(plain.ToString(), Cy_XString());
    }
    return 0;
}

int32_t Cy_ApplicationObject::get_usecontextmenu(Cy_Variant& out) const
{
    out.Set(KeywordOf(g_Enum_UseContextMenu, m_reserved->useContextMenu));
    return 0;
}

int32_t Cy_ApplicationObject::set_usecontextmenu(const Cy_Variant& value)
{
    m_reserved->useContextMenu = g_Enum_UseContextMenu.ConvToValue(value.Deref().ToString().GetString(), 3);
    return 0;
}

int32_t Cy_ApplicationObject::method_reserved(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_ApplicationObject::ReservedMethod(int code, void* in, int count, void** out)
{
    switch (code) {
    case 0:
        if (in)
            *static_cast<int32_t*>(in) = m_frameMoveType;
        break;
    case 1:
        if (out)
            *out = m_borderWindow.Get();
        break;
    case 2:
    case 4:
        if (out)
            *out = &m_reserved->useContextMenu;
        break;
    case 5: {
        if (count != 2 || !in)
            break;
        // The key message argument itself: an address does not fit the
        // integer of a value on this platform.
        const auto* key = static_cast<const CY_WINMSG_KEY_ARG*>(in);
        if ((m_global && m_global->IsDesignMode()) || !m_enableAccessibility)
            break;
        Cy_ApplicationReserved& cells = *m_reserved;
        const int keyCode = Cy_HotKey::ConvToKeyCode(*key);
        const int32_t entries = int32_t(cells.history.size());
        int32_t& position = cells.historyPosition;
        if (Contains(cells.replayKey, keyCode)) {
            if (position >= 0 && position < entries)
                AnnounceHistoryEntry();
        } else if (Contains(cells.forwardKey, keyCode)) {
            if (position + 1 < entries) {
                ++position;
                AnnounceHistoryEntry();
            }
        } else if (Contains(cells.backwardKey, keyCode)) {
            if (position > 0 && position < entries) {
                --position;
                AnnounceHistoryEntry();
            }
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

void Cy_ApplicationObject::AnnounceHistoryEntry() const
{
    const Cy_ApplicationReserved& cells = *m_reserved;
    const int32_t position = cells.historyPosition;
    if (position < 0 || position >= int32_t(cells.history.size()))
        return;
    Cy_Object* entry = cells.history[size_t(position)].Get();
    if (entry && entry->IsInstanceOf("VisualObject"))
        static_cast<Cy_VisualObject*>(entry)->NotifyEvent(kFocusEvent, 0);
}
