// Showing and closing a popup menu. The menu lives in a window of its own
// (a popup component), made the first time the menu opens; the menu's
// canvas moves into that window then. trackPopup measures the menu, places
// it beside the given screen point on that point's monitor, takes the
// pointer (unless asked not to) and shows the window:
//
//   hidden ── trackPopup ──▶ shown (capture held, current row 0)
//   shown ── a chosen item, a click outside the items, closePopup ──▶ hidden
//
// Closing releases the capture and clears the current and hot rows. The
// window's "ondropdown", fired as it opens, is the menu's onpopup.
#include "lumwidgets/Menu/Cy_PopupMenu.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

constexpr int32_t kWrongArgumentCount = int32_t(0x8500012b);
constexpr int32_t kTypeMismatch = int32_t(0x85000001);
constexpr int16_t kCaptureTaken = 50;
constexpr int16_t kCaptureLost = 51;

// The horizontal and vertical codes of an alignment text ("left",
// "center", "right"; "top", "middle" or "center", "bottom"); an unset part
// stays right (8) and bottom (2).
void ParseAlign(const Cy_XString& text, int& hcode, int& vcode)
{
    hcode = 8;
    vcode = 2;
    std::string words(text.GetString() ? text.GetString() : "");
    for (char& c : words)
        c = char(c == ',' ? ' ' : std::tolower(static_cast<unsigned char>(c)));
    size_t at = 0;
    bool horizontalSeen = false;
    while (at < words.size()) {
        const size_t end = std::min(words.find(' ', at), words.size());
        const std::string word = words.substr(at, end - at);
        at = end + 1;
        if (word == "left")
            hcode = 0, horizontalSeen = true;
        else if (word == "right")
            hcode = 8, horizontalSeen = true;
        else if (word == "top")
            vcode = 0;
        else if (word == "bottom")
            vcode = 2;
        else if (word == "middle")
            vcode = 1;
        else if (word == "center") {
            // The first "center" is the horizontal part, a second one the
            // vertical.
            if (!horizontalSeen)
                hcode = 4, horizontalSeen = true;
            else
                vcode = 1;
        }
    }
}

}  // namespace

Cy_Rect Cy_PopupMenu::MonitorAt(int x, int y)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    POINT point{x, y};
    if (!GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info))
        return Cy_Rect(0, 0, 0, 0);
    return Cy_Rect(info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom);
}

int Cy_PopupMenu::EnsurePopupWindow()
{
    if (popupWindow && popupWindow->GetComponentCanvas())
        return 1;
    Cy_ObjectPtrT<Cy_PopupComponent> made(
        static_cast<Cy_PopupComponent*>(Cy_PopupComponent::GetClassObject()->CreateInstanceObject()));
    if (!made)
        return 0;
    made->SetName(Cy_XString("popupwindow"));
    made->ownerComponent = this;
    Cy_Object* base = GetBaseForm();
    (void)made->OnCreate(base ? base : GetParentObject(), nullptr, nullptr, 0);
    made->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 1, 1));
    (void)made->positionType->Load(Cy_XString("position"));
    if (!made->CreateComponentCanvas(nullptr, nullptr, nullptr))
        return 0;
    (void)made->RunOnCreated();
    Cy_Canvas* host = made->GetComponentCanvas();
    if (!host || !host->ContainerCanvas())
        return 0;
    // The menu's canvas moves from wherever the form put it into the
    // window it is shown in.
    DestroyComponentCanvas(this);
    if (CreateCanvas(this, host->ContainerCanvas(), nullptr, Cy_Rect(0, 0, 1, 1), 0,
                     GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
        return 0;
    if (!made->ondropdown) {
        made->ondropdown = new Cy_EventObject;
        if (made->ondropdown)
            made->ondropdown->SetName("ondropdown");
    }
    if (made->ondropdown)
        (void)made->ondropdown->SetHandler(this, CyEventHandler(&Cy_PopupMenu::OnWindowDropdown));
    popupWindow = made;
    return 1;
}

int32_t Cy_PopupMenu::OnWindowDropdown(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    if (!cy_widget_events::CanFire(*this, onpopup))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(onpopup);
    return hold->FireEvent(this, info, 0);
}

int Cy_PopupMenu::IsPopup() const
{
    return popupWindow && popupWindow->IsPopup() ? 1 : 0;
}

int Cy_PopupMenu::ShowMangedPopup(const Cy_Rect& rect)
{
    if (!EnsurePopupWindow())
        return 0;
    const int w = std::max(0, int(rect.Width())), h = std::max(0, int(rect.Height()));
    MovePosition(Cy_Rect(0, 0, w, h));
    return popupWindow->Popup(rect.left, rect.top, w, h, nullptr);
}

int Cy_PopupMenu::ShowPopup(const Cy_Rect& rect)
{
    const int shown = ShowMangedPopup(rect);
    if (shown)
        if (Cy_FrameState* state = Cy_FrameStateOf(GetPlatformGlobal()))
            state->SetPopupOpen(1);
    return shown;
}

// A child menu closes while its parent stays open (a sibling item's child
// takes its place): the flag is the open chain's, which the root clears.
bool Cy_PopupMenu::ParentMenuShown() const
{
    const auto* parent = dynamic_cast<const Cy_PopupMenu*>(GetParentObject());
    return parent && parent->IsPopup();
}

int Cy_PopupMenu::ClosePopup()
{
    int result = 1;
    const bool shown = IsPopup();
    if (shown) {
        Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
        if (window && window->GetCapture() == canvas.Get()) {
            // Let go on purpose: not a loss that closes the menu again.
            captureStatusPrev = captureStatus;
            captureStatus = 0;
            (void)canvas->ReleaseCapture();
        }
        (void)CloseChild();
        result = popupWindow->ClosePopup();
        if (!result)
            return 0;
    }
    currentRow = hotRow = -1;
    Redraw(4);
    // Only a menu that was shown lets the flag go: closing one that is not
    // (as trackPopup does first) leaves another open menu's flag.
    if (shown && !ParentMenuShown())
        if (Cy_FrameState* state = Cy_FrameStateOf(GetPlatformGlobal()))
            state->SetPopupOpen(0);
    return result;
}

void Cy_PopupMenu::OnCaptureChanged(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    const int16_t before = captureStatus;
    if (before == kCaptureTaken && IsPopup())
        (void)ClosePopup();
    captureStatusPrev = before;
    captureStatus = kCaptureLost;
    Cy_ContainerComponent::OnCaptureChanged(target, info);
}

int Cy_PopupMenu::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record);
    const int row = mouse ? Pos2Index(Cy_Point(mouse->x, mouse->y)) : -1;
    if (row >= 0) {
        currentRow = row;
        // Marked as taken, so that a menu bar handing the press on does
        // not act on it again.
        record->reserved = 1;
        return 0;
    }
    if (captureMode)
        (void)ClosePopup();
    return 0;
}

// --- script natives ---------------------------------------------------------------------------------

int32_t Cy_PopupMenu::method_trackPopup(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return kWrongArgumentCount;
    const Cy_ObjectPtrT<Cy_PopupMenu> keep(this);
    if (!m_dataset)
        (void)BindInnerDataset();
    Cy_Size size;
    MeasureMenu(size);
    int hcode = 8, vcode = 2;
    captureMode = 1;
    if (argc == 3) {
        const Cy_Variant& third = args[2].Deref();
        if (third.GetTag() == CY_VT_BOOLEAN)
            captureMode = third.ToBoolean() == 1 ? 1 : 0;
        else if (third.GetTag() == CY_VT_STRING)
            ParseAlign(third.ToString(), hcode, vcode);
    } else if (argc >= 4) {
        ParseAlign(args[2].Deref().ToString(), hcode, vcode);
        captureMode = args[3].Deref().ToBoolean() == 1 ? 1 : 0;
    }
    const int x = args[0].Deref().ToInt32(), y = args[1].Deref().ToInt32();
    const Cy_Rect screen = MonitorAt(x, y);
    const Cy_Rect rect = PlaceTracked(x, y, size.cx, size.cy, hcode, vcode, screen, GetItemHeight(GetCurPseudo()));
    (void)ClosePopup();
    if (!ShowPopup(rect))
        return 0;
    // A menu without rows shows nothing to choose: Enter must not fire a
    // click for a row that is not there.
    currentRow = GetDataCount() > 0 ? 0 : -1;
    if (captureMode && canvas) {
        (void)canvas->SetCapture();
        captureStatusPrev = captureStatus;
        captureStatus = kCaptureTaken;
    }
    return 0;
}

int32_t Cy_PopupMenu::method_trackPopupByComponent(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 3 || !args)
        return kWrongArgumentCount;
    Cy_Object* object = args[0].Deref().ToObject();
    auto* component = dynamic_cast<Cy_Component*>(object);
    if (!component)
        return kTypeMismatch;
    const Cy_Point screen =
        component->Component2Screen(Cy_Point(args[1].Deref().ToInt32(), args[2].Deref().ToInt32()));
    std::vector<Cy_Variant> rest(args + 1, args + argc);
    rest[0] = Cy_Variant(int32_t(screen.x));
    rest[1] = Cy_Variant(int32_t(screen.y));
    return method_trackPopup(rest.data(), int(rest.size()), result);
}

int32_t Cy_PopupMenu::method_closePopup(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(ClosePopup() ? true : false);
    return 0;
}

int32_t Cy_PopupMenu::method_isPopup(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(IsPopup() ? true : false);
    return 0;
}

int32_t Cy_PopupMenu::method_getInnerDataset(const Cy_Variant*, int, Cy_Variant&)
{
    // Success with the result left empty.
    return 0;
}
