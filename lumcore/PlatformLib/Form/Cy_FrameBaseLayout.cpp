// The frame's window parts: the title-bar and status-bar forms in its
// non-client area, the non-client sizes and layout arithmetic, the display
// of a minimised or collapsed frame, the tracking sizes, the border hit
// test with its cursors, dragging and resizing with the mouse, and moving
// the frame with its effects.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include "lumbase/value/Cy_Variant.h"

#include <algorithm>

namespace {

// The default heights of the bars: a title bar is created taller than it
// is laid out, so that a bar class that reads its own height sees room.
constexpr int kTitleBarCreateHeight = 30;
constexpr int kBarHeight = 20;
// The narrowest a frame may be tracked, beside its border.
constexpr int kMinTrackWidth = 110;

// Swaps crossed edges so that width and height come out non-negative: (50, 0, 10, 20) becomes (10,
// 0, 50, 20).
Cy_Rect Ordered(Cy_Rect rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    return rect;
}

}  // namespace

// --- style values ------------------------------------------------------------------------

int Cy_FrameBase::ScalarStyleValue(Cy_StyleProperty& property, const char* name, int fallback)
{
    // The frame's own value first, then what its style sheets give.
    const auto* scalar = dynamic_cast<const Cy_Scalar*>(property.GetObject());
    // Declared outside the if because scalar may point at the object this variant carries and is
    // still read below it.
    Cy_Variant value;
    if (!scalar || scalar->ChkDefault()) {
        (void)GetStyleValue(property, Cy_XString(name), value, nullptr);
        scalar = dynamic_cast<const Cy_Scalar*>(value.ToObject());
    }
    // The fallback is used in three cases: no scalar was found, the scalar is still at its
    // default, or it holds an empty value.
    if (!scalar || scalar->ChkDefault() || scalar->GetValue().IsEmptyOrNull())
        return fallback;
    return scalar->GetValue().ToInt32();
}

void Cy_FrameBase::BorderWidths(int& left, int& top, int& right, int& bottom)
{
    // All four are cleared first, so a frame without a border style reports zero widths and
    // callers can add the results unchecked.
    left = top = right = bottom = 0;
    Cy_Variant value;
    (void)GetStyleValue(Cy_Component::border, Cy_XString("border"), value, nullptr);
    const auto* borderValue = dynamic_cast<const Cy_Border*>(value.ToObject());
    if (!borderValue)
        return;
    left = borderValue->GetWidthLeft();
    top = borderValue->GetWidthTop();
    right = borderValue->GetWidthRight();
    bottom = borderValue->GetWidthBottom();
}

// Depends on the show flag alone, not on whether the bar form exists. A frame with m_showtitlebar
// at 1 therefore reserves the height even before CreateTitlebar has run, and a hidden bar takes no
// room.
int Cy_FrameBase::GetTitleBarHeight()
{
    return m_showtitlebar == 1 ? ScalarStyleValue(m_titlebarheight, "titlebarheight", kBarHeight) : 0;
}

int Cy_FrameBase::GetStatusBarHeight()
{
    return m_showstatusbar == 1 ? ScalarStyleValue(m_statusbarheight, "statusbarheight", kBarHeight) : 0;
}

// Gives an empty rectangle when there is no title bar or it has no position yet. The return value
// is 0 either way, so a caller has to look at the rectangle.
int32_t Cy_FrameBase::GetTitleBarRect(Cy_Rect& out)
{
    out = Cy_Rect();
    if (m_titlebar && m_titlebar->GetPositionValue())
        out = Ordered(m_titlebar->GetPositionValue()->GetRect());
    return 0;
}

// --- the bars ---------------------------------------------------------------------------

int Cy_FrameBase::CreateBar(Cy_ObjectPtrT<Cy_FormBase>& slot, const char* className, const char* name, int status)
{
    // A filled slot counts as success, so calling this again neither replaces nor duplicates the
    // bar.
    if (slot)
        return 0;
    const bool title = status == 0;
    // Reads the style directly instead of calling GetTitleBarHeight or GetStatusBarHeight. Those
    // return 0 for a bar that is not shown, and such a bar is still created with a real height
    // here.
    const int height = title ? ScalarStyleValue(m_titlebarheight, "titlebarheight", kTitleBarCreateHeight)
                             : ScalarStyleValue(m_statusbarheight, "statusbarheight", kBarHeight);
    Cy_ObjectPtr made(CreateComponentObject(Cy_XString(className)));
    if (!made || !made->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return -1;
    // The slot is filled before the bar is set up because ResetAbsoluteStyle, called further down,
    // reaches the title bar through m_titlebar.
    slot = static_cast<Cy_FormBase*>(made.Get());
    Cy_FormBase* bar = slot.Get();
    bar->SetName(name);
    int l = 0, t = 0, r = 0, b = 0;
    ApplyDefaultNCSize(l, t, r, b);
    const Cy_Rect frameRect = position ? position->GetRect() : Cy_Rect();
    Cy_Variant args[5];
    // The arguments are parent, left, top, width and height. With the frame at (100, 50, 500, 350)
    // and a border of 1, a title bar gets 100, 50, 398, 30, and a status bar 20 high gets a top of
    // 330. This is only a starting place; OnRecalcLayout moves the bar to where it belongs.
    args[0].SetObject(this, 0);
    args[1].Set(int32_t(frameRect.left));
    args[2].Set(int32_t(title ? frameRect.top : frameRect.bottom - height));
    args[3].Set(int32_t(frameRect.right - l - r - frameRect.left));
    args[4].Set(int32_t(height));
    bar->TakeApplicationStyleSheets(GetPlatformGlobal());
    if (bar->RunOnCreate(this, nullptr, args, 5) != 0) {
        // Emptying the slot matters: the rest of the class takes a non-null slot for a usable bar,
        // and an empty one lets a later call try again.
        slot = nullptr;
        return -1;
    }
    bar->SetStyleUseType(2);
    if (title)
        (void)ResetAbsoluteStyle();
    (void)AddControl(bar);
    (void)bar->CreateComponentCanvas(bar, canvas.Get(), this);
    // Outside initialisation the bar is finished here. It is hidden first if its flag is off, so
    // it is already in the right visible state when RunOnCreated runs.
    if (!IsInit()) {
        if ((title ? m_showtitlebar : m_showstatusbar) != 1)
            ShowBar(bar, 0);
        (void)bar->RunOnCreated();
    }
    return 0;
}

void Cy_FrameBase::CreateTitlebar()
{
    (void)CreateBar(m_titlebar, "TitleBar", "titlebar", 0);
}

void Cy_FrameBase::CreateStatusbar()
{
    (void)CreateBar(m_statusbar, "StatusBar", "statusbar", 1);
}

void Cy_FrameBase::SetBarProperty(Cy_FormBase* bar, const char* name, const Cy_Variant& value)
{
    // A null bar is ignored, which lets callers pass the result of Get() on an empty slot.
    if (bar)
        (void)bar->SetProperty(Cy_XString(name), value);
}

void Cy_FrameBase::SetTitlebarOpenStatus(int status)
{
    SetBarProperty(m_titlebar.Get(), "openstatus", Cy_Variant(int32_t(status)));
}

// Returns 0 both when there is no title bar and when the property cannot be read, so 0 does not by
// itself prove a status of 0.
int Cy_FrameBase::BarOpenStatus()
{
    Cy_Variant value;
    if (!m_titlebar || m_titlebar->GetProperty(Cy_XString("openstatus"), value) != 0)
        return 0;
    return value.ToInt32();
}

// The qualified call goes straight to the component's move, so an override of MovePosition in the
// bar's own class is not run.
void Cy_FrameBase::MoveBar(Cy_FormBase* bar, const Cy_Rect& rect)
{
    if (bar)
        bar->Cy_Component::MovePosition(rect);
}

void Cy_FrameBase::ShowBar(Cy_FormBase* bar, int show)
{
    // Nothing is set when the bar is already in the wanted state, so layout can call this on every
    // pass. The comparison is exact, so show has to be 0 or 1.
    if (!bar || bar->IsVisible() == show)
        return;
    Cy_Variant value;
    value.SetBoolean(show);
    (void)bar->set_visible(value);
}

// Gives the border alone, without the bars. CreateBar and DisplayMinTitleBar use it to place a bar
// just inside the border, where GetNCSize would already have added the bar's own height.
void Cy_FrameBase::ApplyDefaultNCSize(int& left, int& top, int& right, int& bottom)
{
    BorderWidths(left, top, right, bottom);
}

void Cy_FrameBase::OnNcMeasure(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record || !record->lParam)
        return;
    // The message's lParam points at four 32-bit integers, filled in the order left, top, right,
    // bottom. Without a record or a pointer nothing is written.
    auto* margins = reinterpret_cast<int32_t*>(record->lParam);
    int l = 0, t = 0, r = 0, b = 0;
    (void)GetNCSize(l, t, r, b);
    margins[0] = l;
    margins[1] = t;
    margins[2] = r;
    margins[3] = b;
}

int Cy_FrameBase::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    // The bar heights are read through the frame's own (non-const) style
    // lookups; nothing is changed.
    auto& self = const_cast<Cy_FrameBase&>(*this);
    self.BorderWidths(left, top, right, bottom);
    // In state 12 the title bar's height is taken from the right side and the status bar is not
    // counted. With a border of 1 and both bars 20 high the sizes are 1, 1, 21, 1 in that state
    // and 1, 21, 1, 21 otherwise (left, top, right, bottom).
    if (m_extraStatus == 12) {
        right += self.GetTitleBarHeight();
    } else {
        top += self.GetTitleBarHeight();
        bottom += self.GetStatusBarHeight();
    }
    return 1;
}

namespace {

// The frame's client rectangle from its canvas rectangle and its
// non-client sizes.
Cy_Rect ClientOf(Cy_FrameBase& frame, _CYCANVASCOORDINATE kind)
{
    Cy_Rect rect;
    (void)frame.GetCanvasCoord(rect, kind);
    int l = 0, t = 0, r = 0, b = 0;
    (void)frame.GetNCSize(l, t, r, b);
    // A canvas of (0, 0, 400, 300) with sizes 1, 21, 1, 21 gives (1, 21, 399, 279). On a canvas
    // smaller than its non-client sizes the edges cross, and the result is returned that way;
    // DisplayMinTitleBar puts them in order itself.
    return Cy_Rect(rect.left + l, rect.top + t, rect.right - r, rect.bottom - b);
}

}  // namespace

int32_t Cy_FrameBase::OnRecalcLayout()
{
    // The client rectangle already leaves out the bars shown, so in the ordinary state each bar is
    // laid against its outer edge: the title bar above it, the status bar below.
    const Cy_Rect client = ClientOf(*this, CY_COORD_CANVAS);
    int bl = 0, bt = 0, br = 0, bb = 0;
    BorderWidths(bl, bt, br, bb);
    if (Cy_FormBase* bar = m_titlebar.Get()) {
        if (m_showtitlebar == 1) {
            const int h = GetTitleBarHeight();
            Cy_Rect rect;
            if (m_extraStatus == 12) {
                const Cy_Rect own = position ? position->GetRect() : Cy_Rect();
                // In state 12 the title bar fills the whole frame inside its border. The rectangle
                // is measured from the frame's own corner, so only the width and height of the
                // position are used.
                rect = Cy_Rect(bl, bt, int32_t(own.Width()) - br, int32_t(own.Height()) - bb);
                SetBarProperty(bar, "titlealign", Cy_Variant(Cy_XString("top")));
            } else {
                // With a client of (1, 21, 399, 279) and a height of 20 the bar gets (1, 1, 399,
                // 21), directly under the top border.
                rect = Cy_Rect(client.left, client.top - h, client.right, client.top);
                SetBarProperty(bar, "titlealign", Cy_Variant(Cy_XString("left")));
            }
            // The bar is moved before it is shown, so it appears in its new place and not in the
            // old one.
            MoveBar(bar, rect);
            ShowBar(bar, 1);
        } else {
            ShowBar(bar, 0);
        }
    }
    if (Cy_FormBase* bar = m_statusbar.Get()) {
        if (m_showstatusbar == 1) {
            const int s = GetStatusBarHeight();
            Cy_Rect rect;
            // Here the status bar is measured upwards from the inside of the bottom border. In
            // state 12 GetNCSize does not count it, so client.bottom is already that inner edge
            // and a bar put below it would fall outside the frame. A canvas of (0, 0, 200, 26)
            // with a border of 1 and a height of 20 gives (1, 5, 199, 25).
            if (m_curOpenStatus == CY_OPENSTATUS_MINIMIZE || m_extraStatus == 12 || m_extraStatus == 13) {
                Cy_Rect k;
                (void)GetCanvasCoord(k, CY_COORD_CANVAS);
                k = Cy_Rect(k.left + bl, k.top + bt, k.right - br, k.bottom - bb);
                rect = Cy_Rect(k.left, k.bottom - s, k.right, k.bottom);
            } else {
                rect = Cy_Rect(client.left, client.bottom, client.right, client.bottom + s);
            }
            MoveBar(bar, rect);
            ShowBar(bar, 1);
        } else {
            ShowBar(bar, 0);
        }
    }
    return 0;
}

// Returns 0 only when the frame is minimised or in state 12 or 13. In other states it returns -1,
// even after it has brought a nested frame's title bar up to date.
int32_t Cy_FrameBase::DisplayMinTitleBar()
{
    const Cy_Rect client = Ordered(ClientOf(*this, CY_COORD_CANVAS));
    const bool collapsed = m_extraStatus == 12 || m_extraStatus == 13;
    if (m_curOpenStatus != CY_OPENSTATUS_MINIMIZE && !collapsed) {
        if (IsNestedFrame() != 1 || !m_titlebar)
            return -1;
        // The normal state is passed to the bar as restored. Other states are passed on only when
        // the bar does not hold them yet, which avoids setting the property again for no change.
        if (m_curOpenStatus == CY_OPENSTATUS_NORMAL)
            SetTitlebarOpenStatus(CY_OPENSTATUS_RESTORED);
        else if (BarOpenStatus() != m_curOpenStatus)
            SetTitlebarOpenStatus(m_curOpenStatus);
        int l = 0, t = 0, r = 0, b = 0;
        ApplyDefaultNCSize(l, t, r, b);
        MoveBar(m_titlebar.Get(), Cy_Rect(client.left, t, client.right, t + GetTitleBarHeight()));
        return -1;
    }
    if (m_titlebar) {
        // The minimised bar is placed from the frame's position, not from its canvas rectangle,
        // and lies above the frame's top edge. With the frame at (10, 100, 210, 126) and a height
        // of 20 it gets (10, 80, 210, 100). In state 12 it also reaches 20 below the frame, to
        // 146.
        const Cy_Rect own = Ordered(position ? position->GetRect() : Cy_Rect());
        const int h = GetTitleBarHeight();
        SetTitlebarOpenStatus(CY_OPENSTATUS_MINIMIZE);
        Cy_Rect rect;
        if (m_extraStatus == 12) {
            SetBarProperty(m_titlebar.Get(), "titlealign", Cy_Variant(Cy_XString("top")));
            rect = Cy_Rect(own.left, own.top - h, own.right, own.bottom + h);
        } else {
            SetBarProperty(m_titlebar.Get(), "titlealign", Cy_Variant(Cy_XString("left")));
            rect = Cy_Rect(own.left, own.top - h, own.right, own.top);
        }
        MoveBar(m_titlebar.Get(), rect);
        if (Cy_Canvas* barCanvas = m_titlebar->GetComponentCanvas())
            (void)barCanvas->BringToFront();
    }
    if (m_statusbar && m_showstatusbar == 1)
        MoveBar(m_statusbar.Get(),
                Cy_Rect(client.left, client.bottom, client.right, client.bottom + GetStatusBarHeight()));
    return 0;
}

// Places the title bar by the same arithmetic as DisplayMinTitleBar and OnRecalcLayout, but leaves
// its open status, visibility and stacking order alone. A change to one of those rectangles has to
// be repeated here.
int32_t Cy_FrameBase::DispositionTitlebar()
{
    if (!m_titlebar)
        return 1;
    const int h = GetTitleBarHeight();
    Cy_Rect rect;
    if (m_curOpenStatus == CY_OPENSTATUS_MINIMIZE || m_extraStatus == 12 || m_extraStatus == 13) {
        const Cy_Rect own = Ordered(position ? position->GetRect() : Cy_Rect());
        const bool side = m_extraStatus == 12;
        SetBarProperty(m_titlebar.Get(), "titlealign", Cy_Variant(Cy_XString(side ? "top" : "left")));
        rect = side ? Cy_Rect(own.left, own.top - h, own.right, own.bottom + h)
                    : Cy_Rect(own.left, own.top - h, own.right, own.top);
    } else {
        const Cy_Rect client = ClientOf(*this, CY_COORD_CANVAS);
        SetBarProperty(m_titlebar.Get(), "titlealign", Cy_Variant(Cy_XString("left")));
        rect = Cy_Rect(client.left, client.top - h, client.right, client.top);
    }
    MoveBar(m_titlebar.Get(), rect);
    return 1;
}

int32_t Cy_FrameBase::ResetAbsoluteStyle()
{
    Cy_FrameBase* owner = GetOwnerFrameField();
    // The flags depend on the owner, so a frame that is not nested or has no owner leaves its
    // title bar untouched.
    if (IsNestedFrame() != 1 || !owner)
        return 0;
    // The two parts share no bits, so adding them works like combining flags: an owner that is no
    // frame set and does not hide minimised children gives 0x80 + 0x220 = 0x2A0.
    int32_t style = 0;
    if (owner->IsHiddenChildMinimize() == 0)
        style += 0x80;
    if (owner->IsFrameSet() == 0)
        style += 0x220;
    if (m_titlebar) {
        const Cy_Variant arg(style);
        Cy_Variant result;
        (void)m_titlebar->CallMethod(Cy_XString("setAbsoluteStyle"), &arg, 1, result);
    }
    return 0;
}

int32_t Cy_FrameBase::ResetAllChildAbsoluteStyle()
{
    // Each child works out its flags from its owner, so this has to run again once the owner's
    // settings behind them have changed.
    for (int i = 0; i < GetFrameAllCount(); ++i)
        if (Cy_FrameBase* child = GetFrame(i))
            (void)child->ResetAbsoluteStyle();
    return 0;
}

// --- drawing ----------------------------------------------------------------------------

int32_t Cy_FrameBase::OnDrawClient(Cy_Object* painter)
{
    if (!painter)
        return -1;
    // This rectangle is shrunk by the padding and used for the text. The emptiness test below
    // reads a second, unpadded one, so it judges the client area itself and not what the padding
    // leaves of it.
    Cy_Rect rect;
    (void)GetClientRect(rect, CY_COORD_CLIENT);
    Cy_Variant paddingValue;
    (void)GetStyleValue(Cy_Component::padding, Cy_XString("padding"), paddingValue, nullptr);
    if (const auto* paddingObject = dynamic_cast<const Cy_Padding*>(paddingValue.ToObject()))
        (void)GetRectDeflatePadding(rect, paddingObject, 1);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_Variant colorValue, alignValue, fontValue;
    (void)GetStyleValue(Cy_Component::color, Cy_XString("color"), colorValue, nullptr);
    (void)GetStyleValue(Cy_Component::align, Cy_XString("align"), alignValue, nullptr);
    (void)GetStyleValue(Cy_Component::font, Cy_XString("font"), fontValue, nullptr);
    const auto* alignObject = dynamic_cast<const Cy_Align*>(alignValue.ToObject());
    const int h = alignObject ? alignObject->GetHAlign(4) : 4;
    const int v = alignObject ? alignObject->GetVAlign(1) : 1;
    const auto* fontObject = dynamic_cast<const Cy_Font*>(fontValue.ToObject());
    const auto* colorObject = dynamic_cast<const Cy_Color*>(colorValue.ToObject());
    auto* target = dynamic_cast<Cy_Painter*>(painter);
    // A missing font, colour or painter of the expected type means no text is drawn, yet the
    // method still returns 0; -1 is kept for a null painter or an empty client area.
    if (target && fontObject && colorObject)
        target->CyDrawText(fontObject->GetFontInfo(), colorObject->GetColorref(), rect, text, unsigned(h | v), 16, 0);
    return 0;
}

// --- tracking sizes ---------------------------------------------------------------------

int32_t Cy_FrameBase::GetMinMaxInfo(int& minWidth, int& minHeight)
{
    Cy_Size canvasSize, clientSize;
    (void)GetCanvasSize(canvasSize);
    int l = 0, t = 0, r = 0, b = 0;
    (void)GetNCSize(l, t, r, b);
    clientSize = Cy_Size(canvasSize.cx - l - r, canvasSize.cy - t - b);
    // The canvas size cancels out, leaving half of the left and right non-client sizes together.
    // With a border of 1 that is 1, so the minimum width is 2 + 110 = 112 and, with both bars 20
    // high, the minimum height is 20 + 20 + 2 = 42. In state 12 the right side is 21, so d becomes
    // 11 and both minimums grow by 20.
    const int d = (canvasSize.cx - clientSize.cx) / 2;
    minWidth = 2 * d + kMinTrackWidth;
    minHeight = GetStatusBarHeight() + GetTitleBarHeight() + 2 * d;
    return 0;
}

int32_t Cy_FrameBase::GetMinMaxInfo(MINMAXINFO& info)
{
    int minWidth = 0, minHeight = 0;
    (void)GetMinMaxInfo(minWidth, minHeight);
    // The tracking sizes are written before any window is looked for. GrabResize relies on this,
    // as it needs them for nested frames too, where the early returns below may apply.
    info.ptMinTrackSize.x = minWidth;
    info.ptMinTrackSize.y = minHeight;
    // A frame with a window of its own maximises into the work area of the
    // monitor it is on, at the size of the primary monitor's screen.
    Cy_Window* window = GetFormWindow();
    const HWND hwnd = window ? window->GetWindowHandle() : nullptr;
    if (!hwnd || !IsWindow(hwnd))
        return 0;
    MONITORINFO nearest{};
    // GetMonitorInfoW requires the structure's size to be set beforehand and fails without it.
    nearest.cbSize = sizeof(nearest);
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &nearest))
        return 0;
    // The maximised position is relative to the monitor's corner, not to the desktop. A monitor
    // starting at (1920, 0) whose work area starts at (1920, 40) gives (0, 40).
    info.ptMaxPosition.x = nearest.rcWork.left - nearest.rcMonitor.left;
    info.ptMaxPosition.y = nearest.rcWork.top - nearest.rcMonitor.top;
    struct Primary {
        RECT screen{};
        bool found = false;
        bool first = true;
    } primary;
    (void)EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, RECT*, LPARAM data) -> BOOL {
            auto* seen = reinterpret_cast<Primary*>(data);
            MONITORINFO one{};
            one.cbSize = sizeof(one);
            if (!GetMonitorInfoW(monitor, &one))
                return TRUE;
            // The first monitor that can be read is kept as a stand-by, and the primary one
            // replaces it when it turns up. Monitors whose information cannot be read return
            // earlier and so do not use up the first place.
            if (seen->first || (one.dwFlags & MONITORINFOF_PRIMARY)) {
                seen->screen = one.rcMonitor;
                seen->found = true;
            }
            seen->first = false;
            // Returning FALSE ends the enumeration, as nothing after the primary monitor is of
            // interest.
            return (one.dwFlags & MONITORINFOF_PRIMARY) ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&primary));
    if (primary.found) {
        info.ptMaxSize.x = primary.screen.right - primary.screen.left;
        info.ptMaxSize.y = primary.screen.bottom - primary.screen.top;
    }
    return 0;
}

void Cy_FrameBase::GetMinimizeSize(int& width, int& height, int fromSelf)
{
    // The value -1 means not set. Both sizes stay at -1 when fromSelf is not 1 or when no frame on
    // the way up gives a width.
    width = height = -1;
    if (fromSelf != 1)
        return;
    Cy_FrameBase* found = nullptr;
    // Walks from this frame up through its owners and stops at the nearest one with a minimise
    // width.
    for (Cy_FrameBase* frame = this; frame && !found; frame = frame->GetOwnerFrameField()) {
        const int value = frame->ScalarStyleValue(frame->m_minimizewidth, "minimizewidth", -1);
        if (value != -1 || frame->m_minimizewidth.GetObject()) {
            if (value != -1) {
                width = value;
                found = frame;
            }
        }
        // A frame may be its own owner; without this test the walk would never end there.
        if (frame->GetOwnerFrameField() == frame)
            break;
    }
    if (!found)
        return;
    // The height search starts at the frame that gave the width, not at this one. If this frame
    // sets only a height of 30 and its owner only a width of 150, the result is 150 and -1, since
    // the nearer height is passed over.
    for (Cy_FrameBase* frame = found; frame; frame = frame->GetOwnerFrameField()) {
        const int value = frame->ScalarStyleValue(frame->m_minimizeheight, "minimizeheight", -1);
        if (value != -1) {
            height = value;
            return;
        }
        if (frame->GetOwnerFrameField() == frame)
            break;
    }
}

// --- border hit test and cursors --------------------------------------------------------

int Cy_FrameBase::HitTestBorder(Cy_Point& p)
{
    if (!canvas)
        return CY_FRAMEBORDER_NONE;
    Cy_Rect outer;
    (void)GetCanvasCoord(outer, CY_COORD_ROOTPLAIN);
    const Cy_Rect inner = ClientOf(*this, CY_COORD_ROOTPLAIN);
    // Only the band between the two rectangles is of interest. That band includes the bars, so the
    // canvas test below is needed to tell the border from a bar lying on it.
    if (!outer.Contains(p.x, p.y) || inner.Contains(p.x, p.y))
        return CY_FRAMEBORDER_NONE;
    Cy_Canvas* hit = canvas->HitTestCanvases(p, 1);
    if (hit == canvas.Get()) {
        // The corners are as tall as the non-client size, not as the border alone. With an outer
        // rectangle of (100, 100, 500, 400) and an inner one of (101, 121, 499, 379), the point
        // (100, 110) beside the title bar is a top-left hit, while (100, 200) is a left hit.
        if (p.y < inner.top)
            return p.x < inner.left ? CY_FRAMEBORDER_TOPLEFT
                                    : (p.x < inner.right ? CY_FRAMEBORDER_TOP : CY_FRAMEBORDER_TOPRIGHT);
        if (p.y >= inner.bottom)
            return p.x < inner.left ? CY_FRAMEBORDER_BOTTOMLEFT
                                    : (p.x < inner.right ? CY_FRAMEBORDER_BOTTOM : CY_FRAMEBORDER_BOTTOMRIGHT);
        if (p.x < inner.left)
            return CY_FRAMEBORDER_LEFT;
        if (p.x >= inner.right)
            return CY_FRAMEBORDER_RIGHT;
        return CY_FRAMEBORDER_NONE;
    }
    // A shown status bar covers the lower band, so there the bar is asked whether the point is on
    // its grip image. Only that counts as the bottom-right corner; the rest of the bar is no
    // border.
    if (hit && m_statusbar && hit == m_statusbar->GetComponentCanvas() && m_statusbar->IsVisible() &&
        m_showstatusbar == 1) {
        // The bar's method is given screen coordinates, so the point is converted in a copy and
        // the caller's p stays in window coordinates for this step.
        Cy_Point screen = p;
        if (Cy_Window* window = GetFrameWindow())
            (void)window->ClientToScreen(screen);
        const Cy_Variant args[2] = {Cy_Variant(int32_t(screen.x)), Cy_Variant(int32_t(screen.y))};
        Cy_Variant result;
        if (m_statusbar->CallMethod(Cy_XString("hitTestOnGripImage"), args, 2, result) == 0 && result.ToBoolean())
            return CY_FRAMEBORDER_BOTTOMRIGHT;
    }
    return CY_FRAMEBORDER_NONE;
}

// Opposite sides, and opposite corners, share a cursor because they are dragged along the same
// line. A part that is no border gets the default one.
int Cy_FrameBase::GetGrabCursor(_CYFRAMEBORDERPOS part)
{
    switch (part) {
    case CY_FRAMEBORDER_LEFT:
    case CY_FRAMEBORDER_RIGHT:
        return 32644;
    case CY_FRAMEBORDER_TOPLEFT:
    case CY_FRAMEBORDER_BOTTOMRIGHT:
        return 32642;
    case CY_FRAMEBORDER_TOP:
    case CY_FRAMEBORDER_BOTTOM:
        return 32645;
    case CY_FRAMEBORDER_TOPRIGHT:
    case CY_FRAMEBORDER_BOTTOMLEFT:
        return 32643;
    default:
        return 32512;
    }
}

int Cy_FrameBase::GetGrabCursor()
{
    return GetGrabCursor(static_cast<_CYFRAMEBORDERPOS>(m_grabBorder));
}

// Allows resizing by the border only for a nested frame that is visible, enabled and in the normal
// or restored state. An owner whose IsAutoRecalcFrame is non-zero rules it out.
int Cy_FrameBase::IsGrabResizable()
{
    if (!IsVisible() || !IsEnabled())
        return 0;
    if (m_curOpenStatus != CY_OPENSTATUS_NORMAL && m_curOpenStatus != CY_OPENSTATUS_RESTORED)
        return 0;
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (owner && owner->IsAutoRecalcFrame() != 0)
        return 0;
    return IsNestedFrame() == 1 ? 1 : 0;
}

int32_t Cy_FrameBase::SetGrabCursor(Cy_Point& p)
{
    if (IsGrabResizable() != 1)
        return 0;
    Cy_Object* base = GetBaseForm();
    // The window is looked up through the base form when that is a component, and otherwise
    // through the frame itself.
    auto* form = base && base->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(base) : this;
    Cy_Window* window = form->GetWindow();
    if (!window)
        return 0;
    int cursor = 0;
    // During a resize the cursor follows the side that was pressed, not the point under the mouse,
    // so it does not change when the pointer leaves the border.
    if (IsDragMoving() && m_grabBorder != 0)
        cursor = GetGrabCursor();
    else if (const int part = HitTestBorder(p); part != 0)
        cursor = GetGrabCursor(static_cast<_CYFRAMEBORDERPOS>(part));
    // Off the border the cursor is left as it is, so whatever lies under the pointer keeps its
    // own.
    if (cursor)
        SetMouseCursor(cursor, nullptr);
    return 0;
}

// No drag flag is read here: a drag is under way exactly while this frame's canvas holds the mouse
// capture. That covers both moving and resizing, and m_grabBorder tells them apart, being 0 for a
// move.
int Cy_FrameBase::IsDragMoving()
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window && canvas && window->GetCapture() == canvas.Get() ? 1 : 0;
}

int Cy_FrameBase::CanDragMoveClient()
{
    if (IsFrameSet())
        return 0;
    // Type 0 allows the drag and type 2 forbids it. Any other type allows it only when no visible
    // title bar is there to drag by, and then only for a frame with a form window or one owned by
    // a frame set.
    if (m_dragmovetype == 0)
        return 1;
    if (m_dragmovetype == 2)
        return 0;
    if (m_showtitlebar && m_titlebar && m_titlebar->GetComponentCanvas() && m_titlebar->IsVisible())
        return 0;
    if (GetFormWindow())
        return 1;
    Cy_FrameBase* owner = GetOwnerFrameField();
    return owner && owner->IsFrameSet() ? 1 : 0;
}

// Returns 1 for the setting "border" or the number 1, and 0 for anything else, including a setting
// that cannot be read. With 0 the frame itself follows the mouse; with 1 an outline is prepared
// instead. The setting is read on each call.
int Cy_FrameBase::FrameMoveType()
{
    Cy_AppSettings* settings = Cy_AppSettingsOf(GetPlatformGlobal());
    Cy_Variant value;
    if (!settings || settings->ReadApplicationSetting("framemovetype", value) != 0)
        return 0;
    const Cy_XString text = value.ToString();
    return text == Cy_XString("border") || value.ToInt32() == 1 ? 1 : 0;
}

// --- drag and resize --------------------------------------------------------------------

int32_t Cy_FrameBase::CheckDragMoveAndResize(Cy_Canvas* pressed, CY_WINMSG_MOUSE_ARG* mouse)
{
    if (!mouse)
        return 0;
    Cy_Point p(mouse->x, mouse->y);
    const int part = HitTestBorder(p);
    const int moveType = FrameMoveType();
    // Off the border, a press matters only on the title bar and only for drag types 0 and 1.
    if (part == 0) {
        const bool onTitle = pressed && m_titlebar && pressed == m_titlebar->GetComponentCanvas();
        if (!onTitle || (m_dragmovetype != 0 && m_dragmovetype != 1))
            return 0;
        // A value of 0 marks this as a move. It is cleared before the remaining tests, so the side
        // of an earlier resize does not linger if they end the method.
        m_grabBorder = 0;
        if ((m_curOpenStatus != CY_OPENSTATUS_NORMAL && m_curOpenStatus != CY_OPENSTATUS_RESTORED) ||
            !(mouse->buttons & 1))
            return 0;
        // The owner hears of the press before the capture is taken.
        if (Cy_FrameBase* owner = GetOwnerFrameField())
            owner->OnChildLButtonDown(this, nullptr);
        m_dragStartPoint = p;
        if (canvas)
            (void)canvas->SetCapture();
        if (moveType == 0)
            SetDragTracking(1);
        else if (moveType == 1)
            PrepareDragOutline();
        return 0;
    }
    // A border hit counts only if the press came through the frame's own canvas or the status
    // bar's, the latter for the grip.
    if (!pressed || (pressed != canvas.Get() && !(m_statusbar && pressed == m_statusbar->GetComponentCanvas())))
        return 0;
    // Point, side and rectangle are recorded together at the press. GrabResize works from these
    // three on every mouse move, so they have to stay unchanged until the drag ends.
    m_grabStartPoint = p;
    m_grabBorder = part;
    m_grabStartRect = position ? position->GetRect() : Cy_Rect();
    (void)SetGrabCursor(p);
    if ((mouse->buttons & 1) && canvas)
        (void)canvas->SetCapture();
    if (moveType == 0) {
        Cy_FrameBase* owner = GetOwnerFrameField();
        // When resizing, tracking is switched on in the owner of a nested frame; a move by the
        // title bar switches it on in the frame itself.
        if (owner && IsNestedFrame() == 1)
            owner->SetDragTracking(1);
        else
            SetDragTracking(1);
    } else if (moveType == 1) {
        PrepareDragOutline();
    }
    return 0;
}

int32_t Cy_FrameBase::GrabResize(void* message)
{
    auto* mouse = static_cast<CY_WINMSG_MOUSE_ARG*>(message);
    if (!mouse || IsGrabResizable() != 1)
        return 0;
    const Cy_Point p(mouse->x, mouse->y);
    if (p.x == m_grabStartPoint.x && p.y == m_grabStartPoint.y)
        return 0;
    // Each step starts again from the rectangle at the press and the whole distance since then. A
    // step cut short by the minimum size therefore leaves no error behind for the next one.
    Cy_Rect r = m_grabStartRect;
    MINMAXINFO info{};
    (void)GetMinMaxInfo(info);
    const int64_t minW = info.ptMinTrackSize.x, minH = info.ptMinTrackSize.y;
    // The arithmetic is done in 64 bits so that extreme coordinates cannot overflow; clamp brings
    // the results back into the 32-bit range.
    const int64_t dx = int64_t(p.x) - m_grabStartPoint.x, dy = int64_t(p.y) - m_grabStartPoint.y;
    const auto clamp = [](int64_t v) {
        return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    const int part = m_grabBorder;
    // The parts run clockwise from 1 for left through 3 for top, 5 for right and 7 for bottom,
    // with the corners between them, so a corner moves two edges. The opposite edge stays put:
    // with left 100, right 300 and a minimum of 112, a dx of 20 gives left 120, while 150 would
    // leave a width of 50 and so gives 188.
    if (part == 1 || part == 2 || part == 8)
        r.left = int64_t(r.right) - r.left - dx < minW ? clamp(int64_t(r.right) - minW) : clamp(r.left + dx);
    if (part == 4 || part == 5 || part == 6)
        r.right = int64_t(r.right) + dx - r.left < minW ? clamp(int64_t(r.left) + minW) : clamp(r.right + dx);
    if (part == 2 || part == 3 || part == 4)
        r.top = int64_t(r.bottom) - r.top - dy < minH ? clamp(int64_t(r.bottom) - minH) : clamp(r.top + dy);
    if (part == 6 || part == 7 || part == 8)
        r.bottom = int64_t(r.bottom) + dy - r.top < minH ? clamp(int64_t(r.top) + minH) : clamp(r.bottom + dy);
    // With the outline setting the frame keeps its place here, and the computed rectangle is not
    // used.
    if (FrameMoveType() == 0)
        (void)MovePosition(r);
    return 0;
}

// --- moving -----------------------------------------------------------------------------

int32_t Cy_FrameBase::MovePosition(const Cy_Rect& rect)
{
    // The flag m_moved picks the path: set, the move goes through the component's MovePosition;
    // clear, it goes straight to OnMovePosition. MoveFramePosition sets and clears the flag around
    // its calls for this reason.
    if (m_moved)
        Cy_Component::MovePosition(rect);
    else
        (void)OnMovePosition(rect);
    return 0;
}

int32_t Cy_FrameBase::MoveFramePosition(const Cy_Rect& rect)
{
    // No effects run during initialisation or while the mouse drags the frame; in a drag each step
    // has to take hold at once.
    if (IsInit())
        return MovePosition(rect);
    if (IsDragMoving())
        return OnMovePosition(rect);
    Cy_Object* effect = nullptr;
    // Keeps the owner's trigger alive while the plain pointer effect refers to it, so it has to
    // live as long as effect does.
    Cy_EffectTriggerPtr ownerEffect;
    Cy_FrameBase* owner = GetOwnerFrameField();
    const auto own = [](Cy_StyleProperty& property) -> Cy_Object* {
        return dynamic_cast<Cy_EffectTrigger*>(property.GetObject());
    };
    // A change of open status comes before a move when both flags are set. In either case the
    // frame's own effect wins, and the owner's effect for its children is used only when the frame
    // has none.
    if (m_openStatusChanged) {
        effect = own(m_openstatuseffect);
        if (!effect && owner)
            effect = (ownerEffect = owner->GetChildOpenStatusEffect()).Get();
    } else if (m_moved) {
        effect = own(m_moveeffect);
        if (!effect && owner)
            effect = (ownerEffect = owner->GetChildMoveEffect()).Get();
    }
    // Both flags are cleared before the effect runs, so one change starts one effect and a
    // MovePosition made by the animation finds m_moved at 0 and takes the direct path.
    const int moved = m_moved;
    m_openStatusChanged = 0;
    m_moved = 0;
    const auto* trigger = dynamic_cast<Cy_EffectTrigger*>(effect);
    if (Cy_Animation* animation = trigger ? trigger->GetAnimation() : nullptr) {
        // Holds a reference for the length of the run, in case something done meanwhile drops the
        // trigger's.
        const Cy_ObjectPtrT<Cy_Animation> held(animation);
        animation->SetTarget(this);
        if (auto* move = dynamic_cast<Cy_MoveAnimation*>(animation)) {
            // The animation moves the frame to its end.
            move->SetFromPos(position ? position->GetRect() : Cy_Rect());
            move->SetToPos(rect);
            (void)move->DoRun(this);
            return 0;
        }
        (void)animation->DoRun(this);
    }
    // The saved flag is put back for this one call, so that MovePosition takes the path it would
    // have taken without an effect, and is cleared again afterwards. Animations other than a move
    // animation also end up here, since they do not bring the frame to rect.
    m_moved = moved;
    const int32_t result = MovePosition(rect);
    m_moved = 0;
    return result;
}

// --- the outline window -----------------------------------------------------------------

int Cy_FrameBase::ShowDragOutline(int show)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(GetPlatformGlobal());
    return host ? host->ShowFrameOutline(show) : -1;
}

int Cy_FrameBase::MoveDragOutline(const Cy_Rect& screen)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(GetPlatformGlobal());
    return host ? host->MoveFrameOutline(screen) : -1;
}

int Cy_FrameBase::GetDragOutline(Cy_Rect& screen, int& visible)
{
    // Set before the host is looked up, so that visible has a defined value even when the call
    // fails.
    visible = 0;
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(GetPlatformGlobal());
    return host ? host->GetFrameOutline(screen, visible) : -1;
}

int Cy_FrameBase::BoundDragOutline(const Cy_Rect* screen)
{
    Cy_Rect bounds;
    if (screen) {
        bounds = *screen;
    } else {
        // A frame of its own may go anywhere: the bounds a nested drag left
        // do not hold for it.
        if (Cy_FrameBase* owner = GetOwnerFrameField())
            (void)owner->GetClientCoord(bounds, CY_COORD_SCREEN);
    }
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(GetPlatformGlobal());
    return host ? host->BoundFrameOutline(bounds) : -1;
}

void Cy_FrameBase::PrepareDragOutline()
{
    (void)BoundDragOutline(nullptr);
    // The frame's rectangle on the screen: its position moved by as much
    // as its canvas lies off in screen coordinates from where it lies in
    // the parent's.
    Cy_Rect inParent, onScreen;
    (void)GetCanvasCoord(inParent, CY_COORD_PARENT);
    (void)GetCanvasCoord(onScreen, CY_COORD_SCREEN);
    // With the position at (10, 20, 210, 120) and the canvas at (10, 20) in the parent but (510,
    // 320) on the screen, the offset is (500, 300) and the outline (510, 320, 710, 420). It is
    // only placed here; StepDragOutline shows it on the first movement.
    Cy_Rect outline = position ? position->GetRect() : inParent;
    outline.Offset(onScreen.left - inParent.left, onScreen.top - inParent.top);
    (void)MoveDragOutline(outline);
}

int Cy_FrameBase::StepDragOutline(int dx, int dy)
{
    Cy_Rect outline;
    int visible = 0;
    if (GetDragOutline(outline, visible) != 0)
        return -1;
    // The distances are counted from the outline's present place, not from the press, so the
    // caller passes only the movement since the last step. The outline is moved before it is
    // shown, so that it does not appear in its old place.
    outline.Offset(dx, dy);
    (void)MoveDragOutline(outline);
    return ShowDragOutline(1);
}

// Ends an outline drag and returns 1 only if the frame was placed here. It returns 0 for an
// outline that was never shown, as after a press without movement, and for a frame without an
// owner.
int Cy_FrameBase::DropDragOutline(Cy_Point* point)
{
    Cy_Rect outline;
    int visible = 0;
    if (GetDragOutline(outline, visible) != 0)
        return 0;
    int placed = 0;
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (visible && owner) {
        Cy_Rect client;
        (void)owner->GetClientCoord(client, CY_COORD_SCREEN);
        // Turns screen coordinates into the owner's client coordinates: an outline at (515, 317)
        // over a client area starting at (500, 300) puts the frame at (15, 17).
        outline.Offset(-client.left, -client.top);
        SetMoved(0);
        (void)MovePosition(outline);
        // The owner is told only after the frame has its new position, so what it does next sees
        // the final place.
        owner->OnChildMouseMove(this, point);
        owner->RecalcWindowedAx();
        placed = 1;
    }
    (void)ShowDragOutline(0);
    return placed;
}

int32_t Cy_FrameBase::ReservedMethod(int code, void* arg, int count, void*)
{
    // The result is 0 for every code, known or not. Codes that answer do so through arg, so the
    // caller has to set its variable beforehand to notice that nothing was written.
    switch (code) {
    case 0:
        // A load the frame gave up: the units registered for its address go.
        if (count > 0 && arg)
            if (const Cy_XString name = static_cast<const Cy_Variant*>(arg)->Deref().ToString(); !name.IsEmpty())
                if (Cy_AppState* state = Cy_AppStateOf(GetPlatformGlobal()))
                    (void)state->DropLoadUnits(name);
        break;
    case 3:
        if (count == 1 && arg)
            *static_cast<int32_t*>(arg) = FrameMoveType();
        break;
    case 5:
        (void)BoundDragOutline(static_cast<const Cy_Rect*>(arg));
        break;
    // Here arg points at an integer that receives whether the outline is visible; a failed query
    // is reported as not visible. The outline's rectangle is dropped.
    case 6:
        if (arg)
            if (Cy_Rect outline; GetDragOutline(outline, *static_cast<int32_t*>(arg)) != 0)
                *static_cast<int32_t*>(arg) = 0;
        break;
    default:
        break;
    }
    return 0;
}
