// Cy_MainFrame's native window. The frame draws its own border, caption,
// title bar and status bar, so everything the window system would do in
// the non-client area is worked out here from the frame's style values:
// the window's making and placing, resizable or fixed styles, the sizes it
// may take on which monitor, the hit tests of the self-drawn frame, icons,
// the Windows-key and zoom shortcuts, double clicks and the notifications
// of moving and sizing.
//
// The drag state while the window is dragged or sized:
//   0 idle ── enter size-move, or a size message in state 1 ──▶ 2 drawing
//   2 ── exit size-move ──▶ 0
// (the frame base sets 1 when a press starts a drag in frame-drag mode 0).
#include "lumwidgets/Frame/Cy_MainFrame.h"

#include "Frame/Cy_FrameIcon_p.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MoveEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace {

using cy_widget_events::RecordOf;

// Native values of the self-drawn frame.
constexpr uint32_t kStyleSizingBoxes = 0x70000;  // sizing frame, minimise and maximise boxes
constexpr uint32_t kStyleSysMenu = 0x80000;
constexpr UINT kSysMenuCommands[] = {0xF000, 0xF030, 0xF120, 0xF122};
constexpr int kHitError = -2;
constexpr int kHitClient = 1;
constexpr int kHitCaption = 2;
constexpr int kSizingCursor = 32642;
// The side zones of a resizable frame reach this far past the border.
constexpr int kSideZone = 15;
constexpr int kMinTrackWidth = 110;
// The frame's creation flag that enrols the window for touch.
constexpr uint32_t kTouchList = 2;

bool WindowsKeyDown()
{
    return (GetKeyState(VK_LWIN) & 0x8000) != 0 || (GetKeyState(VK_RWIN) & 0x8000) != 0;
}

bool ControlDown()
{
    return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

Cy_Rect CanvasRectOf(Cy_Component* component)
{
    Cy_Canvas* canvas = component ? component->GetComponentCanvas() : nullptr;
    return canvas ? canvas->GetCanvasRect() : Cy_Rect();
}

}  // namespace

// --- window creation --------------------------------------------------------------------

Cy_Window* Cy_MainFrame::CreateFormWindow(uint32_t style, int x, int y, int cx, int cy, Cy_Window* parent)
{
    if (!canvas && !CreateComponentCanvas(this, nullptr, nullptr))
        return nullptr;
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    if (!window)
        return nullptr;
    const uint32_t flags = style | kTouchList;
    SetFormWindow(window.Get());
    if (window->Create(flags, x, y, cx, cy, parent ? parent->GetWindowHandle() : nullptr) != 1) {
        SetFormWindow(nullptr);
        return nullptr;
    }
    Cy_XString title;
    (void)GetTitleText(title, 1);
    (void)window->SetText(title);
    (void)window->AttachCanvas(canvas.Get(), 0);
    if (!GetWaitWindow())
        CreateWaitWindow(0);
    (void)OnCreated();
    ApplyResizable(m_resizable);
    if (m_openstatus == CY_OPENSTATUS_MAXIMIZE || m_openstatus == CY_OPENSTATUS_MINIMIZE)
        (void)ChangeOpenStatus(m_openstatus);
    else
        PlaceByOpenAlign();
    return window.Get();
}

void Cy_MainFrame::PlaceByOpenAlign()
{
    Cy_Window* window = GetFormWindow();
    if (!window || !m_openalign || m_openalign->ChkDefault())
        return;
    const int v = m_openalign->GetVAlign(-1);
    const int h = m_openalign->GetHAlign(-1);
    Cy_Rect rect, screen;
    (void)window->GetWindowRect(rect);
    Cy_WindowUtil::GetScreenSize(canvas.Get(), screen);
    int cx = 0, cy = 0;
    (void)Cy_SystemUtil::GetCenterPos(screen, rect, cx, cy);
    const int width = int(rect.Width()), height = int(rect.Height());
    const int y = v == 1 ? cy : v == 0 ? screen.top : v == 2 ? screen.bottom - height : rect.top;
    const int x = h == 4 ? cx : h == 0 ? screen.left : h == 8 ? screen.right - width : rect.left;
    (void)window->SetWindowPos(nullptr, x, y, width, height, 0x21);
}

void Cy_MainFrame::ApplyResizable(int resizable)
{
    Cy_Window* window = GetFormWindow();
    if (!window)
        return;
    if (Cy_FormBase* title = GetTitlebar()) {
        (void)title->SetProperty(Cy_XString("resizable"), Cy_Variant(int32_t(resizable)));
        Cy_Variant absolute(int32_t(resizable ? 256 : 512));
        Cy_Variant result;
        (void)title->CallMethod(Cy_XString("setAbsoluteStyle"), &absolute, 1, result);
    }
    if (resizable)
        (void)window->ModifyStyle(0, kStyleSysMenu | kStyleSizingBoxes, 0);
    else
        (void)window->ModifyStyle(kStyleSizingBoxes, kStyleSysMenu, 0);
    if (HMENU menu = window->GetSystemMenu(0))
        for (UINT command : kSysMenuCommands)
            (void)window->EnableMenuItem(menu, command, resizable ? 0 : 1);
}

// --- sizes ------------------------------------------------------------------------------

int Cy_MainFrame::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    (void)Cy_FrameBase::GetNCSize(left, top, right, bottom);
    if (m_applicationmenu && m_applicationmenu->IsVisible())
        top += const_cast<Cy_MainFrame*>(this)->GetMenuBarHeight();
    return 1;
}

void Cy_MainFrame::OnGetMinMaxInfo(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    auto* minmax = record ? reinterpret_cast<MINMAXINFO*>(record->lParam) : nullptr;
    if (!minmax || !canvas)
        return;
    Cy_Rect whole = canvas->GetCanvasRect(), client;
    (void)GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(0));
    const int border = int(whole.Width() - client.Width()) / 2;
    minmax->ptMinTrackSize.x = 2 * border + kMinTrackWidth;
    minmax->ptMinTrackSize.y = GetTitleBarHeight() + int(CanvasRectOf(m_applicationmenu.Get()).Height()) +
                               GetStatusBarHeight() + 2 * border;
    Cy_Window* window = GetFormWindow();
    if (!window)
        return;
    const int nearest = Cy_SystemUtil::GetNearestMonitorIdx(window);
    if (nearest == -1)
        return;
    Cy_Rect work, screen;
    Cy_SystemUtil::GetWorkAreaRect(nearest, work);
    Cy_SystemUtil::GetScreenRect(nearest, screen);
    minmax->ptMaxPosition.x = work.left - screen.left;
    minmax->ptMaxPosition.y = work.top - screen.top;
    int primary = 1;
    for (int i = 1; i <= Cy_SystemUtil::GetMonitorCount(); ++i)
        if (Cy_SystemUtil::IsPrimaryMonitor(i) == 1) {
            primary = i;
            break;
        }
    Cy_Rect full;
    Cy_SystemUtil::GetScreenRect(primary, full);
    minmax->ptMaxSize.x = int(full.Width());
    minmax->ptMaxSize.y = int(full.Height());
}

// --- hit tests ------------------------------------------------------------------------------

int Cy_MainFrame::OnNcHittest(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    Cy_WaitWnd* wait = GetWaitWindow();
    if (GetCoverForm() || (wait && wait->IsVisible())) {
        if (record)
            record->result = kHitError;
        ncHitTest = kHitError;
        return 1;
    }
    if (!target || !record)
        return 0;
    cursorType = -9;
    return HitTestFrame(target, record);
}

int Cy_MainFrame::HitTestFrame(Cy_Canvas* target, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    Cy_Window* window = GetFormWindow();
    if (window && window->GetWindowPlacement() == CY_OPENSTATUS_MAXIMIZE) {
        record->result = kHitClient;
        return 1;
    }
    Cy_Component* title = GetTitlebar();
    if (title && target->GetComponent() == title) {
        record->result = kHitCaption;
        return 1;
    }
    if (!m_resizable) {
        record->result = kHitClient;
        return 1;
    }
    const int screenX = int16_t(record->lParam & 0xFFFF);
    const int screenY = int16_t((record->lParam >> 16) & 0xFFFF);
    Cy_Point point(screenX, screenY);
    if (window)
        (void)window->ScreenToClient(point);
    return HitTestBorders(target->GetCanvasRect(), point, screenX, screenY, record);
}

int Cy_MainFrame::HitTestBorders(const Cy_Rect& r, const Cy_Point& p, int screenX, int screenY,
                                 CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    int bl = 0, bt = 0, br = 0, bb = 0;
    ApplyDefaultNCSize(bl, bt, br, bb);
    const Cy_Rect t = CanvasRectOf(GetTitlebar());
    const int titleH = GetShowTitleBar() == 1 ? int(t.Height()) : 30;
    // The band of the title bar: its top edge resizes, the rest drags.
    if (p.x >= t.left && p.x <= t.right && p.y >= t.top && p.y <= t.bottom) {
        m_borderHit = 1;
        if (p.x < bl || p.x >= r.right - br) {
            if (p.x >= 0 && p.x < bl && p.y >= 0 && p.y < bt)
                record->result = 13;
            else if (p.x >= r.right - br && p.x < r.right && p.y >= 0 && p.y < bt)
                record->result = 14;
        } else if (p.y < 0 || p.y >= bt) {
            record->result = kHitCaption;
            m_borderHit = 0;
        } else if (GetDragMoveTypeValue() != 2 || p.y < bt - titleH) {
            record->result = 12;
        }
        return 1;
    }
    if (p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom)
        return 0;
    if (p.x >= r.left + bl && p.x < r.right - br && p.y >= r.top + bt && p.y < r.bottom - bb) {
        record->result = kHitClient;
        m_borderHit = 0;
        return 1;
    }
    if (Cy_FormBase* status = GetStatusbar()) {
        Cy_Variant args[2] = {Cy_Variant(int32_t(screenX)), Cy_Variant(int32_t(screenY))};
        Cy_Variant onGrip;
        if (status->CallMethod(Cy_XString("hitTestOnGripImage"), args, 2, onGrip) == 0 && onGrip.ToBoolean()) {
            record->result = 17;
            ncHitTest = 17;
            cursorType = kSizingCursor;
            return 1;
        }
    }
    const int statusH = GetShowStatusBar() == 1 ? int(CanvasRectOf(GetStatusbar()).Height()) : 20;
    m_borderHit = 1;
    const auto corner = [&](int top, int bottom, int side) {
        if (p.y >= 0 && p.y < r.top + titleH)
            return top;
        return p.y >= r.bottom - r.top - statusH - bb ? bottom : side;
    };
    if (p.x >= 0 && p.x < bl + kSideZone)
        record->result = corner(13, 16, 10);
    else if (p.x >= r.right - br - kSideZone && p.x < r.right)
        record->result = corner(14, 17, 11);
    else if (p.x >= bl && p.x < r.right - br) {
        if (p.y >= r.bottom - bb && p.y < r.bottom)
            record->result = 15;
        else if (p.y >= 0 && p.y < bt)
            record->result = 12;
    }
    ncHitTest = int32_t(record->result);
    return 1;
}

int Cy_MainFrame::GetDragMoveTypeValue()
{
    Cy_Variant type;
    (void)get_dragmovetype(type);
    return g_Enum_DragMoveType.ConvToValue(type.ToString().GetString(), 1);
}

// --- icons ------------------------------------------------------------------------------

// The window shows the frame's "icon" (else the title bar's), read as an
// icon file; without one, or when it cannot be read, the engine's own.
int32_t Cy_MainFrame::ApplyIcon()
{
    Cy_Variant value;
    (void)get_icon(value);
    return cy_frame_icon::ApplyWindowIcon(*this, value, m_icons);
}

int Cy_MainFrame::OnGetIcon(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return cy_frame_icon::AnswerIconQuery(m_icons, info);
}

// --- keys and clicks --------------------------------------------------------------------

int Cy_MainFrame::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    const int key = cy_widget_events::VirtualKeyOf(record);
    // The shortcuts read the openstatus member, which is brought up to
    // date only when the property is read or set.
    if (WindowsKeyDown()) {
        const bool normal = m_openstatus == CY_OPENSTATUS_NORMAL || m_openstatus == CY_OPENSTATUS_RESTORED;
        int handled = 0;
        if (key == VK_UP && normal)
            handled = (onmaximize(this, info), 1);
        else if (key == VK_UP && m_openstatus == CY_OPENSTATUS_MINIMIZE)
            handled = (onrestore(this, info), 1);
        else if (key == VK_DOWN && normal)
            handled = (onminimize(this, info), 1);
        else if (key == VK_DOWN && m_openstatus == CY_OPENSTATUS_MAXIMIZE)
            handled = (onrestore(this, info), 1);
        if (handled)
            return 1;
    }
    if (ControlDown() && (key == VK_ADD || key == VK_SUBTRACT)) {
        Cy_FocusState* focus = Cy_FocusStateOf(GetPlatformGlobal());
        Cy_Canvas* focused = focus ? focus->GetGlobalFocusedWindow() : nullptr;
        if (Cy_Component* component = focused ? focused->GetComponent() : nullptr)
            component->OnKeyZoom(focused, info, key == VK_ADD ? 1 : 0);
        return 1;
    }
    return Cy_FrameBase::OnKeyDown(target, info);
}

void Cy_MainFrame::OnNcLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    Cy_Component* title = GetTitlebar();
    const bool own = !target || target == canvas.Get() || (title && target == title->GetComponentCanvas());
    if (m_resizable && own && RecordOf(info))
        (void)onmaximize(nullptr, nullptr);
}

int Cy_MainFrame::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo*)
{
    Cy_Component* title = GetTitlebar();
    if (m_resizable && title && target && target->GetComponent() == title)
        (void)onmaximize(title, nullptr);
    return 0;
}

int Cy_MainFrame::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 0;
}

int Cy_MainFrame::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    (void)cy_widget_events::Fire<Cy_MouseEventInfo>(*this, onlbuttondown, RecordOf(info));
    return 0;
}

int Cy_MainFrame::OnNcLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    (void)cy_widget_events::Fire<Cy_MouseEventInfo>(*this, onlbuttondown, RecordOf(info));
    return 0;
}

// --- moving and sizing -------------------------------------------------------------------

int32_t Cy_MainFrame::OnMovePosition(const Cy_Rect& rect)
{
    Cy_Window* window = GetFormWindow();
    if (!window) {
        (void)Cy_FormBase::OnMovePosition(rect);
        return 0;
    }
    // A hosted frame always sits at its host's origin.
    const Cy_Rect placed = IsHosted() ? Cy_Rect(0, 0, int(rect.Width()), int(rect.Height())) : rect;
    window->MoveWindow(placed.left, placed.top, int(placed.Width()), int(placed.Height()));
    if (position)
        position->SetValueRect(placed);
    if (!canvas)
        return -1;
    (void)MoveCanvasPosition(Cy_Rect(0, 0, int(placed.Width()), int(placed.Height())));
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (auto* cover = dynamic_cast<Cy_Component*>(GetCoverForm()); cover && owner) {
        Cy_Rect client;
        (void)owner->GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(0));
        (void)cover->MovePosition(Cy_Rect(0, 0, int(client.Width()), int(client.Height())));
    }
    return 0;
}

void Cy_MainFrame::OnSize(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const auto* size = cy_widget_events::ArgumentOf<CY_WINMSG_SIZE_ARG>(info);
    if (!size)
        return;
    const Cy_ObjectPtrT<Cy_MainFrame> keep(this);
    if (!IsInit() && size->one == 1 && cy_widget_events::CanFire(*this, onsize)) {
        const Cy_ObjectPtrT<Cy_EventObject> event(onsize);
        const Cy_ObjectPtrT<Cy_SizeEventInfo> sized(new Cy_SizeEventInfo(record));
        if (sized) {
            sized->SetSize(size->width, size->height);
            const Cy_KeptAfterFiring<Cy_SizeEventInfo> kept(sized.Get());
            (void)event->FireEvent(this, sized.Get(), 0);
        }
    }
    if (m_dragState == 1) {
        BeginAxBitmapDrawing();
        m_dragState = 2;
    }
    Cy_Window* window = GetFormWindow();
    if (window && (size->sizeType == 0 || size->sizeType == 2)) {
        Cy_Rect rect;
        (void)window->GetWindowRect(rect);
        if (size->sizeType == 2) {
            if (size->hasPosition) {
                rect.left = size->left;
                rect.top = size->top;
            }
            rect.right = rect.left + size->width;
            rect.bottom = rect.top + size->height;
        }
        if (position)
            position->SetValueRect(rect);
        (void)MovePosition(rect);
        (void)RecalcLayout(4);
    }
    Redraw(1);
}

void Cy_MainFrame::OnMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || IsInit() || !cy_widget_events::CanFire(*this, onmove))
        return;
    const Cy_ObjectPtrT<Cy_EventObject> event(onmove);
    const Cy_ObjectPtrT<Cy_MoveEventInfo> moved(new Cy_MoveEventInfo(record));
    if (!moved)
        return;
    moved->SetPosition(int16_t(record->lParam & 0xFFFF), int16_t((record->lParam >> 16) & 0xFFFF));
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (auto* cover = dynamic_cast<Cy_Component*>(GetCoverForm()); cover && owner) {
        Cy_Rect client;
        (void)owner->GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(0));
        (void)cover->MovePosition(Cy_Rect(0, 0, int(client.Width()), int(client.Height())));
    }
    (void)event->FireEvent(this, moved.Get(), 0);
}

void Cy_MainFrame::OnEnterSizeMove(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    m_inSizeMove = 1;
    BeginAxBitmapDrawing();
    m_dragState = 2;
}

void Cy_MainFrame::OnExitSizeMove(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    m_inSizeMove = 0;
    if (m_dragState != 0) {
        m_dragState = 0;
        EndAxBitmapDrawing();
    }
}

void Cy_MainFrame::BeginAxBitmapDrawing()
{
    if (m_frame)
        m_frame->BeginAxBitmapDrawing();
}

void Cy_MainFrame::EndAxBitmapDrawing()
{
    if (m_frame)
        m_frame->EndAxBitmapDrawing();
}

void Cy_MainFrame::RecalcWindowedAx()
{
    if (m_frame)
        m_frame->RecalcWindowedAx();
}
