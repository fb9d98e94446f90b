// Cy_ChildFrame's chrome: the title-bar styles it asks for, the hit tests
// of its own window's borders and bars, the caption double click, the
// system commands minimize, maximize and restore, the drag inside a frame
// set and the drag by the main form's client area, the window region, the
// layout of the main form in the client area and the client painting.
#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "Frame/Cy_ChildFrame_p.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Frame/Cy_SyscommandEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <algorithm>
#include <cstdint>

using namespace cy_child_frame;

namespace {

// The window system's hit-test codes.
enum : int {
    kHitError = -2,
    kHitClient = 1,
    kHitCaption = 2,
    kHitLeft = 10,
    kHitRight = 11,
    kHitTop = 12,
    kHitTopLeft = 13,
    kHitTopRight = 14,
    kHitBottom = 15,
    kHitBottomLeft = 16,
    kHitBottomRight = 17,
};
constexpr int kDiagonalSizeCursor = 32642;
constexpr int kOwnCursor = -9;
// How far the corner grips reach past each side border.
constexpr int kGripWidth = 15;
// The drag state while the frame follows the pointer.
constexpr uint16_t kDragStateDragging = 80;

// A coordinate moved by a pointer's step, kept in the int range.
int32_t Shifted(int32_t value, int64_t by)
{
    return int32_t(std::clamp<int64_t>(int64_t(value) + by, INT32_MIN, INT32_MAX));
}
// The bar height a hit test takes for a bar that is not shown.
constexpr int kDefaultBarHeight = 20;

// Title-bar styles.
constexpr int kAbsoluteResizable = 256;
constexpr int kAbsoluteFixed = 512;
constexpr int kAbsoluteNestedInFrame = 544;
constexpr int kModifyResizable = 1348;
constexpr int kModifyFixed = 2180;

void CallBar(Cy_FormBase* bar, const char* method, int32_t value)
{
    if (!bar)
        return;
    Cy_Variant arg(value);
    Cy_Variant ignored;
    (void)bar->CallMethod(Cy_XString(method), &arg, 1, ignored);
}

int CanvasHeight(Cy_FormBase* bar)
{
    Cy_Canvas* canvas = bar ? bar->GetComponentCanvas() : nullptr;
    if (!canvas)
        return 0;
    const Cy_Rect rect = canvas->GetCanvasRect();
    return rect.bottom - rect.top;
}

bool Inside(const Cy_Rect& r, int x, int y)
{
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

}  // namespace

// --- title-bar style -------------------------------------------------------------------------

int32_t Cy_ChildFrame::ApplyTitlebarStyle()
{
    Cy_FormBase* titlebar = GetTitlebar();
    if (!titlebar)
        return 0;
    Cy_FrameBase* parentFrame = GetOwnerFrameField();
    if (IsNestedFrame()) {
        if (!parentFrame || parentFrame->IsFrameSet()) {
            CallBar(titlebar, "setAbsoluteStyle", m_resizable ? kAbsoluteResizable : kAbsoluteFixed);
        } else {
            CallBar(titlebar, "setAbsoluteStyle", kAbsoluteNestedInFrame);
            SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
        }
        return 0;
    }
    CallBar(titlebar, "modifyStyle", m_resizable ? kModifyResizable : kModifyFixed);
    return 0;
}

Cy_Canvas* Cy_ChildFrame::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* third)
{
    Cy_Canvas* made = Cy_FrameBase::CreateComponentCanvas(owner, parentCanvas, third);
    if (made && GetTitlebar() && GetShowTitleBar() == 1)
        CallBar(GetTitlebar(), "modifyStyle", m_resizable ? kModifyResizable : kModifyFixed);
    return made;
}

// --- hit tests -------------------------------------------------------------------------------

namespace {

// What a hit test answers: the code (or the one the record already
// holds), the handler's result, and the cursor it gives the frame (or
// none, leaving the frame's as it is).
struct NcHit {
    int code = kHitClient;
    int result = 1;
    bool keepCode = false;
    bool setCursor = true;
    int cursor = kOwnCursor;
};

NcHit Hit(int code)
{
    NcHit found;
    found.code = code;
    return found;
}

NcHit KeptHit(int result)
{
    NcHit found;
    found.keepCode = true;
    found.result = result;
    return found;
}

// The client, without touching the cursor: a child's canvas or the status
// bar's own, which set their cursors themselves.
NcHit ClientKeepingCursor()
{
    NcHit found;
    found.setCursor = false;
    return found;
}

// The pointer and the frame's borders a hit test compares, in the frame
// window's client coordinates: the non-client sizes, the shown title bar's
// height and the hit canvas.
struct HitPlace {
    int x = 0, y = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    int titleHeight = 0;
    Cy_Rect canvas;
};

// Over the shown title bar: the top border and its corners of a resizable
// frame, else the caption between the side borders. A frame that may not
// be moved answers the top only in the band above the bar.
NcHit HitTitlebarBand(const HitPlace& at, bool noMove, bool resizable)
{
    const int x = at.x, y = at.y;
    if (x >= at.left && x < at.canvas.right - at.right) {
        if (y >= 0 && y < at.top && resizable) {
            if (!noMove || y < at.top - at.titleHeight)
                return Hit(kHitTop);
            return KeptHit(1);
        }
        return Hit(kHitCaption);
    }
    if (x >= 0 && x < at.left && y >= 0 && y < at.top && resizable)
        return Hit(kHitTopLeft);
    if (x >= at.canvas.right - at.right && x < at.canvas.right && y >= 0 && y < at.top && resizable)
        return Hit(kHitTopRight);
    return KeptHit(1);
}

// The status bar's grip sizes the frame from its bottom-right corner; the
// rest of the bar is client. False when the pointer is on neither.
bool HitStatusbar(Cy_FormBase& statusbar, Cy_Canvas* hit, LPARAM screenPoint, NcHit& found)
{
    Cy_Point screen(int16_t(screenPoint & 0xFFFF), int16_t((screenPoint >> 16) & 0xFFFF));
    Cy_Variant args[2] = {Cy_Variant(int32_t(screen.x)), Cy_Variant(int32_t(screen.y))};
    Cy_Variant onGrip;
    if (statusbar.CallMethod(Cy_XString("hitTestOnGripImage"), args, 2, onGrip) == 0 && onGrip.ToBoolean()) {
        found = Hit(kHitBottomRight);
        found.cursor = kDiagonalSizeCursor;
        return true;
    }
    if (hit == statusbar.GetComponentCanvas()) {
        found = ClientKeepingCursor();
        return true;
    }
    return false;
}

// The side borders, widened by the corner grips, and the top and bottom
// ones. A side's top corner reaches down the title bar's height, its
// bottom corner up over the status bar's.
NcHit HitBorderBands(const HitPlace& at, int statusHeight)
{
    const int x = at.x, y = at.y;
    const Cy_Rect& rc = at.canvas;
    const int lowBand = rc.bottom - rc.top - statusHeight - at.bottom;
    if (x >= 0 && x < at.left + kGripWidth) {
        if (y >= 0 && y < rc.top + at.titleHeight)
            return Hit(kHitTopLeft);
        return Hit(y >= lowBand ? kHitBottomLeft : kHitLeft);
    }
    if (x >= rc.right - at.right - kGripWidth && x < rc.right) {
        if (y >= 0 && y < rc.top + at.titleHeight)
            return Hit(kHitTopRight);
        return Hit(y >= lowBand ? kHitBottomRight : kHitRight);
    }
    if (x >= at.left && x < rc.right - at.right) {
        if (y >= rc.bottom - at.bottom && y < rc.bottom)
            return Hit(kHitBottom);
        if (y >= 0 && y < at.top)
            return Hit(kHitTop);
    }
    return KeptHit(1);
}

}  // namespace

int Cy_ChildFrame::OnNcHittest(Cy_Canvas* hit, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record)
        return 0;
    auto answer = [&](const NcHit& found) {
        const int code = found.keepCode ? int(record->result) : found.code;
        record->result = code;
        m_lastHitTest = code;
        ncHitTest = code;
        if (found.setCursor)
            cursorType = found.cursor;
        return found.result;
    };

    if (GetCoverForm() || IsWaitWindowShown())
        return answer(Hit(kHitError));
    if (!hit)
        return 0;
    Cy_Window* window = GetFormWindow();
    if (window && window->GetWindowPlacement() == CY_OPENSTATUS_MAXIMIZE)
        return answer(Hit(kHitClient));
    Cy_FormBase* titlebar = GetTitlebar();
    Cy_Canvas* titleCanvas = titlebar ? titlebar->GetComponentCanvas() : nullptr;
    if (titleCanvas && (hit == titleCanvas || hit->GetComponent() == titlebar)) {
        Cy_Variant moveType;
        (void)get_dragmovetype(moveType);
        if (window && moveType.ToString() != "none")
            return answer(Hit(kHitCaption));
        if (IsNestedFrame())
            return answer(Hit(kHitClient));
    }
    if (!window)
        return answer(Hit(kHitClient));

    Cy_Point point(int16_t(record->lParam & 0xFFFF), int16_t((record->lParam >> 16) & 0xFFFF));
    (void)window->ScreenToClient(point);
    HitPlace at;
    at.x = point.x;
    at.y = point.y;
    (void)GetNCSize(at.left, at.top, at.right, at.bottom);
    at.titleHeight = GetShowTitleBar() == 1 ? CanvasHeight(titlebar) : kDefaultBarHeight;
    (void)hit->GetCanvasRect(at.canvas, CY_COORD_ROOTWINDOW);
    Cy_Rect tb;
    if (titleCanvas)
        (void)titleCanvas->GetCanvasRect(tb, CY_COORD_ROOTWINDOW);

    if (GetShowTitleBar() == 1 && titleCanvas && Inside(tb, at.x, at.y)) {
        Cy_Variant moveType;
        (void)get_dragmovetype(moveType);
        return answer(HitTitlebarBand(at, moveType.ToString() == "none", m_resizable != 0));
    }
    const Cy_Rect& rc = at.canvas;
    if (!Inside(rc, at.x, at.y))
        return answer(KeptHit(0));
    if (at.x >= rc.left + at.left && at.x < rc.right - at.right && at.y >= rc.top + at.top &&
        at.y < rc.bottom - at.bottom)
        return answer(Hit(kHitClient));
    if (!m_resizable)
        return 0;
    NcHit onStatusbar;
    if (Cy_FormBase* statusbar = GetStatusbar(); statusbar && HitStatusbar(*statusbar, hit, record->lParam, onStatusbar))
        return answer(onStatusbar);
    if (hit != GetComponentCanvas())
        return answer(ClientKeepingCursor());
    const int statusH = GetShowStatusBar() == 1 ? CanvasHeight(GetStatusbar()) : kDefaultBarHeight;
    return answer(HitBorderBands(at, statusH));
}

// --- clicks and system commands --------------------------------------------------------------

int Cy_ChildFrame::OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    Cy_FrameBase* parentFrame = GetOwnerFrameField();
    auto* mouse = cy_widget_events::ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (IsNestedFrame() && parentFrame) {
        SetActivateStatus(CY_ACTIVATE_ACTIVE);
        (void)parentFrame->SetActivate(this);
        if (ParentRefusesDrag())
            return 0;
    }
    if (!GetFormWindow() && mouse)
        m_lastDragPoint = Cy_Point(mouse->x, mouse->y);
    if (mouse)
        (void)CheckDragMoveAndResize(canvas, mouse);
    if (PostFailedFormClose())
        return 1;
    return 0;
}

// A drag by the title bar (started in OnLButtonDown, the frame's canvas
// holding the capture) moves a frame nested in a frame set by the pointer's
// steps and reports each step and its end to the set, which may trade the
// frame's place with the one under it and lays its children out again.
// In the application's outline mode the outline tracks the drag and the
// frame lands where it is let go; the set hears of it only then.
int Cy_ChildFrame::OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    const int result = Cy_FrameBase::OnMouseMove(canvas, info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(cy_widget_events::RecordOf(info));
    if (!mouse || !(mouse->buttons & 1) || !IsDragMoving())
        return result;
    if (GetGrabBorder() != 0) {
        (void)GrabResize(const_cast<CY_WINMSG_MOUSE_ARG*>(mouse));
        return result;
    }
    Cy_FrameBase* parent = GetOwnerFrameField();
    if (!parent)
        return result;
    const Cy_ObjectPtrT<Cy_FrameBase> holdParent(parent);
    if (!GetFormWindow()) {
        Cy_Rect area;
        (void)parent->GetClientRect(area, CY_COORD_ROOTWINDOW);
        if (mouse->x >= area.left && mouse->x <= area.right && mouse->y >= area.top && mouse->y <= area.bottom) {
            m_dragStatePrev = m_dragState;
            m_dragState = kDragStateDragging;
            (void)OnDragMove(info);
        }
    }
    if (!IsTracking())
        parent->OnChildMouseMove(this, nullptr);
    return result;
}

bool Cy_ChildFrame::IsTracking()
{
    Cy_Rect outline;
    int visible = 0;
    return FrameMoveType() == 1 && GetDragOutline(outline, visible) == 0;
}

int32_t Cy_ChildFrame::OnDragMove(Cy_WinMsgEventInfo* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(cy_widget_events::RecordOf(info));
    if (!mouse) {
        Redraw(1);
        return 0;
    }
    Cy_FrameBase* parent = GetOwnerFrameField();
    if ((parent && !parent->IsFrameSet()) || GetCurOpenStatus() == CY_OPENSTATUS_MAXIMIZE || !IsDragMoving())
        return 0;
    StepDragTo(Cy_Point(mouse->x, mouse->y));
    return 0;
}

void Cy_ChildFrame::StepDragTo(const Cy_Point& to)
{
    const int64_t dx = int64_t(to.x) - m_lastDragPoint.x, dy = int64_t(to.y) - m_lastDragPoint.y;
    if (IsTracking() && StepDragOutline(int(Shifted(0, dx)), int(Shifted(0, dy))) == 0) {
        m_lastDragPoint = to;
        return;
    }
    const Cy_Rect rect = GetPositionValue() ? GetPositionValue()->GetRect() : Cy_Rect();
    SetMoved(0);
    (void)MovePosition(Cy_Rect(Shifted(rect.left, dx), Shifted(rect.top, dy), Shifted(rect.right, dx),
                               Shifted(rect.bottom, dy)));
    Redraw(1);
    m_lastDragPoint = to;
}

int Cy_ChildFrame::OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    if (!IsDragMoving())
        return Cy_FrameBase::OnLButtonUp(canvas, info);
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(cy_widget_events::RecordOf(info));
    if (IsTracking()) {
        Cy_Point point = mouse ? Cy_Point(mouse->x, mouse->y) : Cy_Point();
        (void)DropDragOutline(mouse ? &point : nullptr);
    }
    if (GetComponentCanvas())
        (void)GetComponentCanvas()->ReleaseCapture();
    const Cy_Point& start = GetDragStartPoint();
    const int moved = mouse && (mouse->x != start.x || mouse->y != start.y) ? 1 : 0;
    if (Cy_FrameBase* parent = GetOwnerFrameField()) {
        const Cy_ObjectPtrT<Cy_FrameBase> holdParent(parent);
        parent->OnChildLButtonUp(this, moved);
    }
    SetGrabBorder(0);
    m_dragStatePrev = m_dragState;
    m_dragState = 0;
    return 0;
}

bool Cy_ChildFrame::ParentRefusesDrag()
{
    Cy_FrameBase* parent = GetOwnerFrameField();
    return IsNestedFrame() && parent && parent->IsAutoRecalcFrame() &&
           (!parent->CanDragChangeChildIdx() || GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE);
}

// --- dragging by the main form's client area ------------------------------------------------
//
// Where the frame allows it (CanDragMoveClient), a press on the main form's
// own canvas drags the frame: the form holds the pointer and reports each
// move. A window of its own follows the pointer on the screen; a frame
// nested in a frame set moves inside the set, which may trade its place
// with the frame under it, or, in the application's outline mode, the
// outline follows and the frame lands where the button goes up.

bool Cy_ChildFrame::ClientDragHeld()
{
    Cy_Canvas* held = m_dragComponent ? m_dragComponent->GetComponentCanvas() : nullptr;
    Cy_Window* root = held ? held->GetRootWindow() : nullptr;
    return root && root->GetCapture() == held && CanDragMoveClient() == 1;
}

int Cy_ChildFrame::IsDragMoving()
{
    return ClientDragHeld() ? 1 : Cy_FrameBase::IsDragMoving();
}

void Cy_ChildFrame::OnChildLButtonDown(Cy_FormBase* form, Cy_Point* point)
{
    if (!form || ParentRefusesDrag() || CanDragMoveClient() != 1)
        return;
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    m_dragComponent = form;
    Cy_FrameBase* parent = GetOwnerFrameField();
    if (IsNestedFrame() && parent) {
        parent->OnChildLButtonDown(this, nullptr);
        if (point)
            GetDragStartPoint() = *point;
    }
    if (Cy_Canvas* held = form->GetComponentCanvas())
        (void)held->SetCapture();
    Cy_Point at = point ? *point : Cy_Point();
    // An own window moves under the pointer, so its drag counts on the
    // screen.
    if (Cy_Window* window = GetFormWindow(); window && point)
        (void)window->ClientToScreen(at);
    m_lastDragPoint = at;
    if (IsTracking())
        PrepareDragOutline();
    else
        SetDragTracking(1);
}

void Cy_ChildFrame::OnChildMouseMove(Cy_FormBase*, Cy_Point* point)
{
    if (!m_dragComponent)
        return;
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    Cy_Canvas* held = m_dragComponent->GetComponentCanvas();
    Cy_Window* root = held ? held->GetRootWindow() : nullptr;
    // A drag and drop the press began takes the pointer from the frame.
    if (root && g_DragDropMgr.GetDragMode() != CY_DRAGMODE_NONE && root->GetDragSourceCanvas()) {
        m_dragComponent = nullptr;
        return;
    }
    if (!ClientDragHeld())
        return;
    Cy_FrameBase* parent = GetOwnerFrameField();
    const Cy_ObjectPtrT<Cy_FrameBase> holdParent(parent);
    if (Cy_Window* window = GetFormWindow()) {
        if (point && window->IsVisible() && !window->IsIconic()) {
            Cy_Point at = *point;
            (void)window->ClientToScreen(at);
            Cy_Rect rect;
            (void)window->GetWindowRect(rect);
            window->MoveWindow(Shifted(rect.left, int64_t(at.x) - m_lastDragPoint.x),
                               Shifted(rect.top, int64_t(at.y) - m_lastDragPoint.y));
            m_lastDragPoint = at;
        }
    } else if (parent) {
        // The frame (or the outline) follows the pointer as in a drag by
        // the title bar.
        if (point && parent->IsFrameSet() && GetCurOpenStatus() != CY_OPENSTATUS_MAXIMIZE)
            StepDragTo(*point);
        if (!IsTracking())
            parent->OnChildMouseMove(this, nullptr);
    }
    if (GetDragTracking() == 1) {
        (parent ? static_cast<Cy_FormBase*>(parent) : this)->BeginAxBitmapDrawing();
        SetDragTracking(2);
    }
}

void Cy_ChildFrame::OnChildLButtonUp(Cy_FormBase*, int moved)
{
    if (!m_dragComponent || CanDragMoveClient() != 1)
        return;
    const Cy_ObjectPtrT<Cy_ChildFrame> keep(this);
    const Cy_ObjectPtrT<Cy_FormBase> form(m_dragComponent);
    Cy_FrameBase* parent = GetOwnerFrameField();
    const Cy_ObjectPtrT<Cy_FrameBase> holdParent(parent);
    if (!IsTracking()) {
        if (parent)
            parent->OnChildLButtonUp(this, moved);
        m_dragComponent = nullptr;
        (parent ? static_cast<Cy_FormBase*>(parent) : this)->EndAxBitmapDrawing();
        SetDragTracking(0);
        return;
    }
    // The parent hears of the landing while the drag still holds the
    // pointer, so that it takes the frame as dragged.
    Cy_Canvas* held = form->GetComponentCanvas();
    if (held)
        (void)held->SetCapture();
    (void)DropDragOutline(nullptr);
    if (held)
        (void)held->ReleaseCapture();
    if (parent)
        parent->OnChildLButtonUp(this, moved);
    m_dragComponent = nullptr;
}

int Cy_ChildFrame::OnLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    Cy_FormBase* titlebar = GetTitlebar();
    if (titlebar && canvas && canvas == titlebar->GetComponentCanvas())
        OnNcLButtonDblClk(canvas, info);
    return 0;
}

void Cy_ChildFrame::OnNcLButtonDblClk(Cy_Canvas* canvas, Cy_WinMsgEventInfo*)
{
    if (!m_resizable)
        return;
    Cy_FormBase* titlebar = GetTitlebar();
    if (canvas && canvas != GetComponentCanvas() && !(titlebar && canvas == titlebar->GetComponentCanvas()))
        return;
    const uint16_t status = GetCurOpenStatus();
    if (status == CY_OPENSTATUS_MINIMIZE || status == CY_OPENSTATUS_MAXIMIZE)
        (void)onrestore(this, nullptr);
    else
        (void)onmaximize(this, nullptr);
}

int32_t Cy_ChildFrame::ChangeSysOpenStatus(uint16_t status)
{
    // The change itself: asking for it again (ChangeOpenStatus) would call
    // the handler that called this, without end.
    SetCurOpenStatus(status);
    return onchange_openstatus(nullptr);
}

int32_t Cy_ChildFrame::onminimize(const Cy_Object* sender, Cy_EventInfo* info)
{
    if (Cy_FrameBase::onminimize(sender, info) == 1)
        return 0;
    (void)ChangeSysOpenStatus(CY_OPENSTATUS_MINIMIZE);
    return 0;
}

int32_t Cy_ChildFrame::onmaximize(const Cy_Object* sender, Cy_EventInfo* info)
{
    if (Cy_FrameBase::onmaximize(sender, info) == 1)
        return 0;
    (void)ChangeSysOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    return 0;
}

int32_t Cy_ChildFrame::onrestore(const Cy_Object* sender, Cy_EventInfo* info)
{
    if (Cy_FrameBase::onrestore(sender, info) == 1)
        return 0;
    (void)ChangeSysOpenStatus(CY_OPENSTATUS_RESTORED);
    return 0;
}

// --- region, layout and painting -------------------------------------------------------------

// The window's shape: the border type's corners, all four when it names
// none, but square where a title bar or a status bar closes the frame.
int32_t Cy_ChildFrame::OnSetRegion(Cy_Object* object)
{
    Cy_Painter* painter = object && object->IsInstanceOf(Cy_Painter::_TypeCode()) ? static_cast<Cy_Painter*>(object)
                                                                                   : nullptr;
    if (!canvas || !painter)
        return -1;
    Cy_Border* line = CyStyleValueOf<Cy_Border>(*this, border, "border");
    Cy_BorderType* style = CyStyleValueOf<Cy_BorderType>(*this, bordertype, "bordertype");
    const Cy_ObjectPtrT<Cy_BorderType> shape(new Cy_BorderType);
    bool named = false;
    if (style) {
        Cy_XString text;
        (void)style->Save(text, Cy_XString(" "));
        (void)shape->Load(text, Cy_XString(" "));
        for (int corner = 0; corner < 4; ++corner)
            if (const Cy_Boolean* flag = style->GetCorner(corner); flag && !flag->ChkDefault())
                named = true;
    }
    const auto set = [&](int corner, bool rounded) {
        if (Cy_Boolean* flag = shape->GetCorner(corner))
            flag->Init(rounded ? 1 : 0);
    };
    for (int corner = 0; corner < 4; ++corner) {
        const Cy_Boolean* flag = style ? style->GetCorner(corner) : nullptr;
        set(corner, !named || (flag && flag->GetValue().ToBoolean() == 1));
    }
    if (GetShowTitleBar() == 1) {
        set(0, false);
        set(1, false);
    }
    if (GetShowStatusBar() == 1) {
        set(2, false);
        set(3, false);
    }
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    (void)MakeClientRegion(painter, client, line, shape.Get());
    return 0;
}

int32_t Cy_ChildFrame::OnRecalcLayout()
{
    if (!canvas || IsInit())
        return 0;
    (void)Cy_FrameBase::OnRecalcLayout();
    if (m_mainForm) {
        Cy_Rect client;
        (void)GetClientRect(client, CY_COORD_CLIENT);
        (void)m_mainForm->MovePosition(client);
    }
    return 0;
}

int32_t Cy_ChildFrame::OnMovePosition(const Cy_Rect& rect)
{
    Cy_Window* window = GetFormWindow();
    if (!window) {
        (void)Cy_FrameBase::OnMovePosition(rect);
        (void)ResetPosition2ByPosition();
        return 0;
    }
    window->MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    PlaceFrame(rect);
    if (!canvas)
        return -1;
    (void)MoveCanvasPosition(Cy_Rect(0, 0, rect.right - rect.left, rect.bottom - rect.top));
    Redraw(4);
    return 0;
}

int32_t Cy_ChildFrame::SubPropertyRedraw(int kind)
{
    if (kind & 0x20) {
        (void)RecalcLayout(4);
        return 0;
    }
    return Cy_FrameBase::SubPropertyRedraw(kind);
}

int32_t Cy_ChildFrame::_OnDraw(Cy_Canvas* drawn, Cy_Painter* painter)
{
    if (IsInit() || !canvas || !painter)
        return 0;
    if (GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE)
        (void)DrawMinimize(painter);
    return Cy_FrameBase::_OnDraw(drawn, painter);
}

// The frame's own background first, as every component paints its own,
// then its text when no form is there or coming.
int32_t Cy_ChildFrame::OnDrawClient(Cy_Object* painter)
{
    if (!painter)
        return -1;
    (void)Cy_Component::OnDrawClient(painter);
    if (!m_mainForm && m_formUrl.IsEmpty())
        (void)Cy_FrameBase::OnDrawClient(painter);
    return 0;
}
