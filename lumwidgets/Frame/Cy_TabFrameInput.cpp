// Cy_TabFrame's mouse handling (activation, bringing the frame forward,
// dragging it inside its owner), its open-status handlers, its title text
// and the minimised overlay.
#include "lumwidgets/Frame/Cy_TabFrame.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Frame/Cy_SyscommandEventInfo.h"
#include "lumwidgets/Frame/Cy_TabBase.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

namespace {

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;

CY_WINMSG_MOUSE_ARG* MouseArgs(Cy_WinMsgEventInfo* info)
{
    return const_cast<CY_WINMSG_MOUSE_ARG*>(MouseOf(RecordOf(info)));
}

}  // namespace

// --- mouse ---------------------------------------------------------------------------------

int Cy_TabFrame::OnLButtonDown(Cy_Canvas* pressed, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = MouseArgs(info);
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    if (IsNestedFrame() == 1) {
        if (!info)
            return 0;
        Cy_Canvas* target = mouse ? static_cast<Cy_Canvas*>(mouse->target) : nullptr;
        if (target && canvas && target->GetRootWindow() == canvas->GetRootWindow()) {
            SetActivateStatus(CY_ACTIVATE_ACTIVE);
            (void)onchange_activatestatus(info);
        }
    }
    if (!info)
        return 0;
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (owner && owner->IsAutoRecalcFrame()) {
        if (!owner->CanDragChangeChildIdx() || GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE)
            return 0;
    }
    if (owner && IsNestedFrame() == 1 && canvas)
        if (Cy_Canvas* parent = canvas->GetParent())
            if (parent->BringChildToFront(canvas.Get()))
                canvas->RedrawCanvas(1);
    (void)Cy_Component::OnLButtonDown(pressed, info);
    if (mouse) {
        m_lastMousePoint = Cy_Point(mouse->x, mouse->y);
        (void)CheckDragMoveAndResize(pressed, mouse);
    }
    return 0;
}

int Cy_TabFrame::OnMouseMove(Cy_Canvas* moved, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    const int result = Cy_Component::OnMouseMove(moved, info);
    CY_WINMSG_MOUSE_ARG* mouse = MouseArgs(info);
    if (mouse && canvas && GetCapture() == canvas.Get() && (mouse->buttons & 1)) {
        if (GetGrabBorder() != 0) {
            (void)GrabResize(mouse);
        } else if (Cy_FrameBase* owner = GetOwnerFrameField()) {
            (void)DragMoveFrame(info);
            owner->OnChildMouseMove(this, nullptr);
        }
    }
    if (mouse && moved && moved == canvas.Get()) {
        Cy_Point point(mouse->x, mouse->y);
        (void)SetGrabCursor(point);
    }
    return result;
}

// The frame follows the mouse inside its owner; in the application's
// outline mode the outline does, and the frame lands where it is let go.
// Without an outline window the frame moves itself in either mode.
int32_t Cy_TabFrame::DragMoveFrame(Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = MouseArgs(info);
    if (!mouse) {
        Redraw(1);
        return 0;
    }
    const int dx = mouse->x - m_lastMousePoint.x;
    const int dy = mouse->y - m_lastMousePoint.y;
    if (FrameMoveType() == 1 && StepDragOutline(dx, dy) == 0) {
        m_lastMousePoint = Cy_Point(mouse->x, mouse->y);
        return 0;
    }
    Cy_Rect rect = position ? position->GetRect() : Cy_Rect();
    rect.left += dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom += dy;
    SetMoved(0);
    (void)MovePosition(rect);
    Redraw(1);
    m_lastMousePoint = Cy_Point(mouse->x, mouse->y);
    return 0;
}

int Cy_TabFrame::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = MouseArgs(info);
    if (!mouse || !canvas || GetCapture() != canvas.Get())
        return 0;
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    Cy_Point point(mouse->x, mouse->y);
    const Cy_Point& start = GetDragStartPoint();
    const int unmoved = point.x == start.x && point.y == start.y ? 1 : 0;
    if (FrameMoveType() == 1)
        (void)DropDragOutline(&point);
    (void)canvas->ReleaseCapture();
    if (Cy_FrameBase* owner = GetOwnerFrameField())
        owner->OnChildLButtonUp(this, unmoved);
    SetGrabBorder(0);
    (void)SetGrabCursor(point);
    if (Cy_FrameBase* root = GetRootOwnerFrame())
        root->EndAxBitmapDrawing();
    return 0;
}

// Only a double click on the title bar counts, and only under a frame set
// or with no owner: it toggles maximised and restored.
int Cy_TabFrame::OnLButtonDblClk(Cy_Canvas* clicked, Cy_WinMsgEventInfo*)
{
    Cy_FormBase* title = GetTitlebar();
    if (!title || !clicked || clicked != title->GetComponentCanvas())
        return 0;
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && !owner->IsFrameSet())
        return 0;
    const uint16_t status = GetCurOpenStatus();
    if (status == CY_OPENSTATUS_MINIMIZE || status == CY_OPENSTATUS_MAXIMIZE)
        (void)onrestore(this, nullptr);
    else
        (void)onmaximize(this, nullptr);
    return 0;
}

// --- activation -----------------------------------------------------------------------------

// The current page is the one a user sees, so it is the one told.
int Cy_TabFrame::OnActivate(Cy_Canvas* activated, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    const int result = Cy_FrameBase::OnActivate(activated, info);
    if (Cy_FormBase* page = GetMainForm())
        (void)page->OnActivate(activated, info);
    return result;
}

int Cy_TabFrame::OnDeActivate(Cy_Canvas* deactivated, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    if (Cy_FormBase* page = GetMainForm())
        (void)page->OnDeActivate(deactivated, info);
    return Cy_FrameBase::OnDeActivate(deactivated, info);
}

// --- open status ----------------------------------------------------------------------------

int32_t Cy_TabFrame::onminimize(const Cy_Object* sender, Cy_EventInfo* info)
{
    if (!m_tab || Cy_FrameBase::onminimize(sender, info) == 1)
        return 0;
    SetCurOpenStatus(CY_OPENSTATUS_MINIMIZE);
    (void)onchange_openstatus(info);
    return 0;
}

int32_t Cy_TabFrame::onmaximize(const Cy_Object* sender, Cy_EventInfo* info)
{
    if (!m_tab || Cy_FrameBase::onmaximize(sender, info) == 1)
        return 0;
    const Cy_ObjectPtrT<Cy_SyscommandEventInfo> command(new Cy_SyscommandEventInfo());
    SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    (void)onchange_openstatus(command.Get());
    return 0;
}

int32_t Cy_TabFrame::onrestore(const Cy_Object* sender, Cy_EventInfo* info)
{
    if (!m_tab || Cy_FrameBase::onrestore(sender, info) == 1)
        return 0;
    SetCurOpenStatus(CY_OPENSTATUS_RESTORED);
    (void)onchange_openstatus(info);
    return 0;
}

// The owner deletes the frame later, out of this handler's stack.
int32_t Cy_TabFrame::onclose(const Cy_Object*, Cy_EventInfo*)
{
    const Cy_ObjectPtrT<Cy_TabFrame> keep(this);
    const Cy_ObjectPtrT<Cy_SyscommandEventInfo> command(new Cy_SyscommandEventInfo());
    SetCurOpenStatus(CY_OPENSTATUS_CLOSED);
    (void)onchange_openstatus(command.Get());
    (void)CallDeleteFrame(GetOwnerFrameField(), this);
    return 0;
}

// --- title and drawing ----------------------------------------------------------------------

int32_t Cy_TabFrame::GetTitleText(Cy_XString& out, int withPage)
{
    // The output starts empty whatever the caller left in it.
    out = Cy_XString();
    Cy_XString page;
    if (withPage && m_tab)
        page = m_tab->GetTabPageTitle(m_tab->GetTabIndex());
    Cy_Variant own;
    (void)get_titletext(own);
    const Cy_XString title = own.ToString();
    if (!title.IsEmpty())
        out = title;
    if (!page.IsEmpty()) {
        if (!title.IsEmpty())
            out += Cy_XString(" - ");
        out += page;
    }
    return 0;
}

void Cy_TabFrame::ApplyTitleText()
{
    if (Cy_FrameBase* owner = GetOwnerFrameField(); owner && owner != this)
        owner->ApplyTitleText();
    Cy_FrameBase::ApplyTitleText();
}

int32_t Cy_TabFrame::DrawMinimize(Cy_Painter* painter)
{
    Cy_Rect client;
    (void)GetClientRect(client, static_cast<_CYCANVASCOORDINATE>(0));
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (!painter || width <= 0 || height <= 0)
        return -1;
    painter->FillRectangle(Cy_Brush(Cy_Colorref(255, 255, 255, 125)), Cy_Rect(0, 0, width, height));
    return 0;
}
