// The design window: message map and dispatch, hit tests, the rubber band
// and the paint of the surface.
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumcore/PlatformLib/Input/Cy_InputHandler.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Container/Cy_PopupDiv.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cmath>

CY_IMPLEMENT_TYPE(Cy_PIDFormBaseWnd, Cy_Window, "PIDFormBaseWnd")

namespace pidwnd {

// Component classes of the user form and composite component kinds.
constexpr int kCompositeComponentType = 3;
constexpr int kUserFormComponentType = 4;
// The opacities of the design form's copies: another step's column, and
// the unturned ghost under a transformed component.
constexpr int kOtherStepOpacity = 70;
constexpr int kGhostOpacity = 30;

template <int (Cy_PIDFormBaseWnd::*Handler)(Cy_Canvas*, Cy_WinMsgEventInfo*)>
int32_t Dispatch(Cy_Window* window, Cy_Canvas* canvas, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const Cy_WinMsgEventInfoLease info(record);
    if (!info)
        return 0;
    return (static_cast<Cy_PIDFormBaseWnd*>(window)->*Handler)(canvas, info.Get());
}

// Every handler answers whether it took the message: the second map.
const CY_WINDOW_MSGMAP_ENTRY kMessageMap[] = {
    {CYWM_MOUSEMOVE, &Dispatch<&Cy_PIDFormBaseWnd::OnMouseMove>},
    {CYWM_LBUTTONDOWN, &Dispatch<&Cy_PIDFormBaseWnd::OnLButtonDown>},
    {CYWM_LBUTTONUP, &Dispatch<&Cy_PIDFormBaseWnd::OnLButtonUp>},
    {CYWM_LBUTTONDBLCLK, &Dispatch<&Cy_PIDFormBaseWnd::OnLButtonDblClk>},
    {CYWM_RBUTTONDOWN, &Dispatch<&Cy_PIDFormBaseWnd::OnRButtonDown>},
    {CYWM_RBUTTONUP, &Dispatch<&Cy_PIDFormBaseWnd::OnRButtonUp>},
    {CYWM_RBUTTONDBLCLK, &Dispatch<&Cy_PIDFormBaseWnd::OnRButtonDblClk>},
    // The engine reports the middle and extra buttons under one set of
    // codes; the numbers 1073, 1074 and 1079 are kept for hosts that send
    // the middle button by them.
    {1073, &Dispatch<&Cy_PIDFormBaseWnd::OnMButtonDown>},
    {1074, &Dispatch<&Cy_PIDFormBaseWnd::OnMButtonUp>},
    {1079, &Dispatch<&Cy_PIDFormBaseWnd::OnMButtonDblClk>},
    {CYWM_OBUTTONDOWN, &Dispatch<&Cy_PIDFormBaseWnd::OnMButtonDown>},
    {CYWM_OBUTTONUP, &Dispatch<&Cy_PIDFormBaseWnd::OnMButtonUp>},
    {CYWM_OBUTTONDBLCLK, &Dispatch<&Cy_PIDFormBaseWnd::OnMButtonDblClk>},
    {CYWM_KEYDOWN, &Dispatch<&Cy_PIDFormBaseWnd::OnKeyDown>},
    {CYWM_KEYUP, &Dispatch<&Cy_PIDFormBaseWnd::OnKeyUp>},
    {CYWM_TIMER, &Dispatch<&Cy_PIDFormBaseWnd::OnTimer>},
    {CYWM_KILLFOCUS, &Dispatch<&Cy_PIDFormBaseWnd::OnKillFocus>},
    {0, nullptr},
};

CY_WINMSG_MOUSE_ARG* MouseOf(Cy_WinMsgEventInfo* info)
{
    return static_cast<CY_WINMSG_MOUSE_ARG*>(info->GetMessageArgument());
}

Cy_Point PointOf(Cy_WinMsgEventInfo* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(info);
    return Cy_Point(mouse->x, mouse->y);
}

// The surface's handlers take the Windows key flags of a mouse message.
unsigned int KeyFlagsOf(Cy_WinMsgEventInfo* info)
{
    const int keys = MouseOf(info)->keys;
    return (keys & CY_KEY_SHIFT ? unsigned(MK_SHIFT) : 0u) | (keys & CY_KEY_CTRL ? unsigned(MK_CONTROL) : 0u);
}

Cy_Canvas* CanvasOf(Cy_Object* object)
{
    Cy_Object* canvas = object ? object->GetCanvas() : nullptr;
    return canvas && canvas->IsInstanceOf(Cy_Canvas::_TypeCode()) ? static_cast<Cy_Canvas*>(canvas) : nullptr;
}

// A part of another component: made for another object, on a canvas of
// the component's own (a chart's detail, a grid's scroll bar), or kept
// among the controls of a component it lies in (a chart's series, legend
// and axes, a series under its series set).
bool IsSubControl(const Cy_Object* object)
{
    if (!object->IsInstanceOf(Cy_Component::_TypeCode()))
        return false;
    const auto* component = static_cast<const Cy_Component*>(object);
    if (component->GetCreateObject() != nullptr || component->IsControl())
        return true;
    for (const Cy_Object* up = object->GetParentObject(); up; up = up->GetParentObject()) {
        if (!up->IsInstanceOf(Cy_Component::_TypeCode()))
            continue;
        const auto* owner = static_cast<const Cy_Component*>(up);
        for (int i = 0; i < owner->GetControlCount(); ++i)
            if (owner->GetControl(i) == object)
                return true;
    }
    return false;
}

bool IsHidden(const Cy_Canvas* canvas)
{
    return (canvas->GetStatus() & CY_CANVAS_HIDDEN) != 0;
}

int ComponentTypeOf(const Cy_ClassObjectBase* classObject)
{
    if (!classObject || !classObject->IsInstanceOf(Cy_ClassObject::_TypeCode()))
        return -1;
    return static_cast<const Cy_ClassObject*>(classObject)->GetComponentType();
}

// A user instance stands for the component it made.
Cy_Object* ComponentBehind(Cy_Object* object)
{
    if (object && object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
        return object->GetSuperObject();
    return object;
}

// The step a top-level component belongs to: its "positionstep", negative
// for every step.
int PositionStepOf(Cy_Object* object)
{
    Cy_Variant step;
    if (!object || object->GetProperty(Cy_XString("positionstep"), step) != 0)
        return 0;
    return step.ToInt32();
}

// Left and top inclusive, all four edges: the rubber band's test.
bool Encloses(const Cy_Rect& outer, const Cy_Rect& inner)
{
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

// A painter transform that moves by (dx, dy) and scales by scale, begun
// here and ended with the scope.
class PainterPlacement {
public:
    PainterPlacement(Cy_Painter& painter, double dx, double dy, double scale) : m_painter(painter)
    {
        m_transform.SetTranslate(dx, dy);
        m_transform.SetScale(scale, scale);
        m_painter.BeginTransform(&m_transform);
    }
    ~PainterPlacement() { m_painter.EndTransform(); }
    PainterPlacement(const PainterPlacement&) = delete;
    PainterPlacement& operator=(const PainterPlacement&) = delete;

private:
    Cy_Painter& m_painter;
    Cy_Transform m_transform;
};

// An opacity group for the scope; 100 opens none.
class PainterOpacity {
public:
    PainterOpacity(Cy_Painter& painter, int percent) : m_painter(painter), m_open(percent < 100)
    {
        if (m_open)
            m_saved = m_painter.BeginOpacity(percent);
    }
    ~PainterOpacity()
    {
        if (m_open)
            m_painter.EndOpacity(m_saved);
    }
    PainterOpacity(const PainterOpacity&) = delete;
    PainterOpacity& operator=(const PainterOpacity&) = delete;

private:
    Cy_Painter& m_painter;
    bool m_open;
    double m_saved = 0;
};

}  // namespace pidwnd

Cy_PIDFormBaseWnd::Cy_PIDFormBaseWnd()
{
    // The window's own message map only: nothing reaches the components.
    SetCanvasDispatchBlocked(1);
}

Cy_PIDFormBaseWnd::~Cy_PIDFormBaseWnd() = default;

const char* Cy_PIDFormBaseWnd::GetTypeName() const
{
    return _TypeName();
}

void* Cy_PIDFormBaseWnd::_GetMessageMap() const
{
    return nullptr;
}

void* Cy_PIDFormBaseWnd::_GetMessageMap2() const
{
    return const_cast<CY_WINDOW_MSGMAP_ENTRY*>(pidwnd::kMessageMap);
}

int32_t Cy_PIDFormBaseWnd::OnCreateCanvas(Cy_Object* canvas, Cy_Object*)
{
    if (auto* surface = dynamic_cast<Cy_PIDFormBase*>(canvas))
        m_pPIDFormBase = surface;
    return 0;
}

// --- input -----------------------------------------------------------------------

int Cy_PIDFormBaseWnd::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Only a drag repaints with the components drawn directly; an idle
    // move lets the platform window know around their drawing.
    m_bDirectPaint = m_bLButtonDown ? 1 : 0;
    if (!m_pPIDFormBase)
        return 1;
    return m_pPIDFormBase->OnFormMouseMove(pidwnd::PointOf(info), pidwnd::KeyFlagsOf(info)) == -1 ? 0 : 1;
}

int Cy_PIDFormBaseWnd::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    SetFocus(1);
    SetCapture();
    m_bLButtonDown = 1;
    if (m_pPIDFormBase)
        m_pPIDFormBase->OnFormLButtonDown(pidwnd::PointOf(info), pidwnd::KeyFlagsOf(info));
    return 1;
}

int Cy_PIDFormBaseWnd::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    ReleaseCapture();
    m_bLButtonDown = 0;
    if (m_pPIDFormBase)
        m_pPIDFormBase->OnFormLButtonUp(pidwnd::PointOf(info), pidwnd::KeyFlagsOf(info));
    return 1;
}

int Cy_PIDFormBaseWnd::OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (m_pPIDFormBase)
        m_pPIDFormBase->OnFormLButtonDblClk(pidwnd::PointOf(info));
    return 1;
}

int Cy_PIDFormBaseWnd::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    SetFocus(1);
    SetCapture();
    if (m_pPIDFormBase)
        m_pPIDFormBase->OnFormRButtonDown(pidwnd::PointOf(info));
    return 1;
}

int Cy_PIDFormBaseWnd::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    ReleaseCapture();
    if (m_pPIDFormBase)
        m_pPIDFormBase->OnFormRButtonUp(pidwnd::PointOf(info));
    return 1;
}

int Cy_PIDFormBaseWnd::OnRButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (m_pPIDFormBase)
        m_pPIDFormBase->OnFormRButtonDblClk(pidwnd::PointOf(info));
    return 1;
}

// The middle button is taken and dropped, so it never reaches the form.
int Cy_PIDFormBaseWnd::OnMButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 1;
}

int Cy_PIDFormBaseWnd::OnMButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 1;
}

int Cy_PIDFormBaseWnd::OnMButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 1;
}

int Cy_PIDFormBaseWnd::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!m_pPIDFormBase)
        return 0;
    unsigned int key = static_cast<unsigned int>(static_cast<CY_WINMSG_KEY_ARG*>(info->GetMessageArgument())->virtualKey);
    const int answer = m_pPIDFormBase->OnFormKeyDown(key);
    return IsCanvasDispatchBlocked() && answer == 0 ? 1 : 0;
}

int Cy_PIDFormBaseWnd::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (m_pPIDFormBase) {
        unsigned int key =
            static_cast<unsigned int>(static_cast<CY_WINMSG_KEY_ARG*>(info->GetMessageArgument())->virtualKey);
        m_pPIDFormBase->OnFormKeyUp(key);
    }
    return 1;
}

int Cy_PIDFormBaseWnd::OnTimer(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (m_pPIDFormBase)
        m_pPIDFormBase->OnFormTimer(static_cast<unsigned int>(info->GetMessageArgument()->wParam));
    return 1;
}

int Cy_PIDFormBaseWnd::OnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo*)
{
    // The in-place editor taking the keys from another canvas of this
    // window is no loss of focus; its own canvas losing them is.
    Cy_Canvas* editCanvas = m_pPIDFormBase ? pidwnd::CanvasOf(m_pPIDFormBase->GetInplaceEdit()) : nullptr;
    if (m_pPIDFormBase && (!editCanvas || !canvas || canvas == editCanvas))
        m_pPIDFormBase->OnFormKillFocus();
    return 1;
}

// --- dispatch ------------------------------------------------------------------------

LRESULT Cy_PIDFormBaseWnd::ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int& handled)
{
    if (m_pPIDFormBase && m_pPIDFormBase->IsLockMessage(message)) {
        handled = 1;
        return 0;
    }
    return Cy_Window::ProcessWindowMessage(hwnd, message, wParam, lParam, handled);
}

int32_t Cy_PIDFormBaseWnd::DispatchWindowMessage(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled)
{
    if (_DispatchWindowMessage_helper(record) == 0) {
        handled = 1;
        return 0;
    }
    m_bDirectPaint = 1;
    return Cy_Window::DispatchWindowMessage(record, handled);
}

int32_t Cy_PIDFormBaseWnd::_DispatchWindowMessage_helper(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface || !record)
        return -1;
    Cy_Object* edited = surface->IsFocusInplaceEditLayout() ? surface->GetInplaceEdit() : nullptr;
    Cy_Canvas* editCanvas = pidwnd::CanvasOf(edited);
    if (editCanvas && record->target == editCanvas) {
        // Typed text and compositions: this window's dispatch stops at its
        // own message map, so the keyboard filter and the editor's canvas
        // get them here.
        if (record->code >= 0x800 && record->code <= 0x8FF)
            return DeliverTextInput(record, editCanvas);
        Cy_InplaceEditorLayout* editor = surface->GetInplaceEditorLayoutPtr();
        bool passOn = true;
        if (record->code == CYWM_KEYDOWN && editor) {
            const auto* key = static_cast<const CY_WINMSG_KEY_ARG*>(record);
            if (key->virtualKey == VK_RETURN) {
                // A multi-line editor keeps Enter with the first key-state
                // bit for a new line of a plain object's text.
                if (editor->IsMultiLineEditor() == 1 && (key->keys & 1)) {
                    if (edited->IsInstanceOf(Cy_Component::_TypeCode()))
                        return 0;
                } else {
                    editor->EndCompleteEdit();
                    return 0;
                }
            } else if (key->virtualKey == VK_ESCAPE) {
                editor->EndCancelEdit();
                return 0;
            }
        }
        if (record->message == WM_IME_COMPOSITION && record->code == 0)
            passOn = false;
        if (passOn) {
            const Cy_ObjectPtrT<Cy_Canvas> hold(editCanvas);
            int handled = 0;
            if (editCanvas->DispatchWindowMessage(record, handled) == 0) {
                InvalidateWindow();
                return 0;
            }
        }
    }
    if (record->message == WM_HSCROLL || record->message == WM_VSCROLL)
        surface->OnScroll(record->message == WM_VSCROLL ? 1 : 0, LOWORD(record->wParam), HIWORD(record->wParam));
    return -1;
}

int32_t Cy_PIDFormBaseWnd::DeliverTextInput(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Canvas* editCanvas)
{
    // The editor's handlers may end the edit and take the canvas off the form.
    const Cy_ObjectPtrT<Cy_Canvas> hold(editCanvas);
    Cy_InputHandler* input = GetInputHandler();
    if (!input || input->IsInputMessage(GetWindowHandle(), record)) {
        int handled = 0;
        (void)editCanvas->DispatchWindowMessage(record, handled);
    }
    InvalidateWindow();
    return 0;
}

// --- hit tests ---------------------------------------------------------------------------

Cy_Canvas* Cy_PIDFormBaseWnd::HitTestCanvases(Cy_Point point) const
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (surface && surface->IsFocusInplaceEditLayout()) {
        Cy_Object* edited = surface->GetInplaceEdit();
        if (Cy_Canvas* editCanvas = pidwnd::CanvasOf(edited)) {
            Cy_Point base = point;
            surface->ConvertToBasePoint(base, 1, 1);
            if (Cy_PIDFormBase::GetRect(edited).Contains(base.x, base.y))
                return editCanvas;
        }
    }
    Cy_Canvas* root = GetAttachedCanvas();
    return root && root->PtInCanvas(point, CY_COORD_ROOTWINDOW) ? root : nullptr;
}

Cy_Object* Cy_PIDFormBaseWnd::GetPointedObject(int x, int y) const
{
    Cy_Canvas* canvas = HitTestCanvases(Cy_Point(x, y));
    return canvas ? canvas->GetAttachedObject() : nullptr;
}

Cy_Canvas* Cy_PIDFormBaseWnd::HitTestComponentCanvas(Cy_ContainerCanvas* container, Cy_Point& point)
{
    if (!container || !m_pPIDFormBase)
        return nullptr;
    for (int i = container->GetChildCount() - 1; i >= 0; --i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        if (!child || pidwnd::IsHidden(child) || child->IsNCChild())
            continue;
        Cy_Object* object = child->GetAttachedObject();
        if (!object || pidwnd::IsSubControl(object))
            continue;
        const Cy_Rect rect = m_pPIDFormBase->GetRectRoot(object, CYGETRECT_ROOT, CYGETSTEPRECT_PRESSED);
        if (!rect.Contains(point.x, point.y))
            continue;
        // What an inherited form holds is the base form's, shown here and
        // edited in the base form alone: neither its components nor its
        // containers are hit (a move here would never reach a file).
        if (STIsInheritedForm(object))
            return nullptr;
        // Every component of the engine has a container canvas: one with no
        // component inside is a plain component.
        Cy_ContainerCanvas* inner = child->ContainerCanvas();
        if (!inner || inner->GetChildCount() == 0 || STIsInnerComp(child))
            return child;
        if (STIsCompositeComp(object) || STIsDivUrl(object))
            return child;
        Cy_Canvas* below = HitTestComponentCanvas(inner, point);
        return below ? below : child;
    }
    return nullptr;
}

Cy_Canvas* Cy_PIDFormBaseWnd::CallHitTestCanvases(Cy_Point& point, int containersOnly)
{
    Cy_Canvas* root = GetAttachedCanvas();
    Cy_ContainerCanvas* rootContainer = root ? root->ContainerCanvas() : nullptr;
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface || !surface->IsSubEdit()) {
        Cy_Canvas* hit = HitTestComponentCanvas(rootContainer, point);
        return hit ? hit : root;
    }
    Cy_SubEditLayout* subEdit = surface->GetSubEditLayoutPtr();
    Cy_Canvas* openCanvas = pidwnd::CanvasOf(subEdit ? subEdit->GetSubEditObject() : nullptr);
    if (Cy_Canvas* hit = HitTestComponentCanvas(openCanvas ? openCanvas->ContainerCanvas() : nullptr, point))
        return hit;
    if (!containersOnly)
        return root;
    Cy_Canvas* hit = HitTestComponentCanvas(rootContainer, point);
    Cy_Object* object = hit ? hit->GetAttachedObject() : nullptr;
    if (object && (object->IsInstanceOf(Cy_Div::_TypeCode()) || object->IsInstanceOf(Cy_PopupDiv::_TypeCode()) ||
                   object->IsInstanceOf(Cy_Tabpage::_TypeCode())))
        return hit;
    return root;
}

int32_t Cy_PIDFormBaseWnd::ProcessSelection(Cy_Rect& rect, const Cy_ContainerCanvas* container)
{
    if (!container || !m_pPIDFormBase)
        return 0;
    const Cy_Object* own = container->GetAttachedObject();
    for (int i = 0; i < container->GetChildCount(); ++i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        if (!child || pidwnd::IsHidden(child) || child->IsNCChild())
            continue;
        Cy_Object* object = child->GetAttachedObject();
        if (!object || object == own || pidwnd::IsSubControl(object) || STIsInheritedForm(object))
            continue;
        Cy_Object* super = ::GetSuperObject(object);
        const bool inForm = super && super->IsInstanceOf(Cy_FormBase::_TypeCode());
        const Cy_Rect at = m_pPIDFormBase->GetRectRoot(object, CYGETRECT_ROOT, CYGETSTEPRECT_PRESSED);
        if (pidwnd::Encloses(rect, at) && !object->IsInstanceOf(Cy_Tabpage::_TypeCode()))
            m_pPIDFormBase->AddTracker(CYTRCK_COMPONENT, nullptr, object, 1);
        Cy_ContainerCanvas* inner = child->ContainerCanvas();
        if (inner && inForm && !STIsCompositeComp(object) && !STIsDivUrl(object) && !STIsInnerComp(child))
            ProcessSelection(rect, inner);
    }
    return 0;
}

void Cy_PIDFormBaseWnd::RemoveChildCanvases()
{
    Cy_Canvas* root = GetAttachedCanvas();
    Cy_ContainerCanvas* container = root ? root->ContainerCanvas() : nullptr;
    if (!container)
        return;
    for (int i = container->GetChildCount() - 1; i >= 0; --i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        if (child && !child->IsNCChild())
            container->DelChildCanvas(child);
    }
}

int Cy_PIDFormBaseWnd::STIsInheritedForm(Cy_Object* object)
{
    Cy_Object* parent = object ? object->GetParentObject() : nullptr;
    return parent && pidwnd::ComponentTypeOf(parent->GetClassObjectBase()) == pidwnd::kUserFormComponentType ? 1 : 0;
}

int Cy_PIDFormBaseWnd::STIsCompositeComp(Cy_Object* object)
{
    return object && pidwnd::ComponentTypeOf(object->GetClassObjectBase()) == pidwnd::kCompositeComponentType ? 1 : 0;
}

int Cy_PIDFormBaseWnd::STIsDivUrl(Cy_Object* object)
{
    Cy_Object* component = pidwnd::ComponentBehind(object);
    return component && component->IsInstanceOf(Cy_Component::_TypeCode()) && component->IsUrlLoaded() ? 1 : 0;
}

int Cy_PIDFormBaseWnd::STIsInnerComp(Cy_Canvas* canvas)
{
    if (!canvas)
        return 0;
    const Cy_Object* own = canvas->GetAttachedObject();
    for (int i = 0; i < canvas->GetChildCount(); ++i) {
        Cy_Canvas* child = canvas->GetChildCanvas(i);
        if (!child || child->IsNCChild() || pidwnd::IsHidden(child))
            continue;
        Cy_Object* object = pidwnd::ComponentBehind(child->GetAttachedObject());
        if (object && object != own && object->IsInstanceOf(Cy_Component::_TypeCode()) && !pidwnd::IsSubControl(object))
            return 0;
    }
    return 1;
}

void Cy_PIDFormBaseWnd::UpdatePIDFormPosition()
{
    Cy_Object* form = m_pPIDFormBase ? m_pPIDFormBase->GetFormInstance() : nullptr;
    if (!form)
        return;
    Cy_Variant value;
    form->GetProperty(Cy_XString("position1"), value);
    if (auto* position = dynamic_cast<Cy_Position*>(value.ToObject()))
        m_ptFormPos = Cy_Point(position->GetRect().left, position->GetRect().top);
}

// --- paint ---------------------------------------------------------------------------------

int32_t Cy_PIDFormBaseWnd::OnPaint(Cy_Painter& painter)
{
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    const Cy_ObjectPtrT<Cy_Canvas> root(GetAttachedCanvas());
    if (!surface || !root)
        return -1;
    const Cy_ObjectPtrT<Cy_PIDFormBase> holdSurface(surface);
    root->OnPreparePaint(painter);
    surface->OnDrawBase(painter);

    Cy_Rect outer;
    painter.GetClipBox(&outer);
    const Cy_Rect base = surface->GetBaseRect();
    const int width = static_cast<int>(base.Width()), height = static_cast<int>(base.Height());
    Cy_Rect clip = outer;
    if (!clip.Intersect(Cy_Rect(std::min(0, width), std::min(0, height), std::max(0, width), std::max(0, height))))
        clip = Cy_Rect();
    painter.SetClipBox(clip);

    surface->OnDrawLayoutBack(painter, 0);
    surface->OnDrawLayout(painter, 0);
    surface->OnDrawLayoutFront(painter, 0);
    DrawComponentsAround(painter);
    if (surface->IsSubEdit()) {
        Cy_SubEditLayout* subEdit = surface->GetSubEditLayoutPtr();
        subEdit->DrawBackDisable(painter);
        DrawComponent(subEdit->GetSubEditObject(), painter, 1);
        if (Cy_Object* edited = surface->GetInplaceEdit())
            DrawComponent(edited, painter, 0);
        if (Cy_GridLayout* grid = surface->GetGridLayoutPtr())
            grid->DrawSubLayoutOrignal(subEdit->GetStartRect(), painter);
    }
    surface->OnDrawTracker(painter);
    surface->OnDrawLayoutBack(painter, 1);
    surface->OnDrawLayout(painter, 1);
    surface->OnDrawLayoutFront(painter, 1);
    surface->OnDrawMouseTracker(painter);
    surface->OnDrawTabOrderView(painter);
    painter.SetClipBox(outer);
    return 0;
}

void Cy_PIDFormBaseWnd::DrawComponentsAround(Cy_Painter& painter)
{
    const uint8_t masterAlpha = Cy_Painter::GetMasterAlpha();
    if (m_bDirectPaint) {
        DrawComponents(painter);
    } else {
        Cy_PlatformGlobal* global = m_pPIDFormBase->GetPlatformGlobal();
        const HWND platformWindow = global ? global->GetPlatformWndHandle() : nullptr;
        if (platformWindow)
            SendMessageW(platformWindow, kBeginComponentPaint, 0, 0);
        DrawComponents(painter);
        if (platformWindow)
            SendMessageW(platformWindow, kEndComponentPaint, 0, 0);
    }
    Cy_Painter::SetMasterAlpha(masterAlpha);
}

Cy_Point Cy_PIDFormBaseWnd::Placement() const
{
    return Cy_Point(m_ptFormPos.x + m_ptZero.x - m_ptScroll.x, m_ptFormPos.y + m_ptZero.y - m_ptScroll.y);
}

void Cy_PIDFormBaseWnd::DrawComponents(Cy_Painter& painter)
{
    Cy_Canvas* root = GetAttachedCanvas();
    root->SetHScrollPos(m_ptScroll.x);
    root->SetVScrollPos(m_ptScroll.y);
    const Cy_Point shift = Placement();
    const bool designForm = m_pPIDFormBase->IsInstanceOf("QdForm") != 0;
    // The design form draws a component in up to every step's column.
    const Cy_StepLayout* steps = designForm ? m_pPIDFormBase->GetStepLayoutPtr() : nullptr;
    const int columnsRight = steps ? std::max(0, steps->GetStepCount() - 1) * steps->GetStepWidth() : 0;
    Cy_Rect clip;
    painter.GetClipBox(&clip);
    for (int i = 0; i < root->GetChildCount(); ++i) {
        Cy_Canvas* child = root->GetChildCanvas(i);
        if (!child || Misses(child, clip, shift, columnsRight) || !child->IsVisibleState())
            continue;
        // Held while it draws: a component may let its canvas go meanwhile.
        const Cy_ObjectPtrT<Cy_Canvas> drawn(child);
        DrawRootChild(child, painter, shift, designForm);
    }
}

// Whether nothing the canvas draws can reach the clip box: its rectangle
// (with its effects' margins, widened right over the step columns) placed
// and zoomed as DrawRootChild places it. A canvas with a transformation of
// its own may draw anywhere and is always drawn.
bool Cy_PIDFormBaseWnd::Misses(const Cy_Canvas* canvas, const Cy_Rect& clip, Cy_Point shift, int columnsRight) const
{
    if (canvas->GetTransform())
        return false;
    Cy_Rect area = canvas->GetCanvasRect();
    canvas->InflateRectWithEffectArea(area);
    const double zoom = m_pPIDFormBase->GetZoomFactor();
    // Whole pixels touched: a component clips its drawing to its own area.
    const double left = std::floor(shift.x + area.left * zoom);
    const double right = std::ceil(shift.x + (area.right + columnsRight) * zoom);
    const double top = std::floor(shift.y + area.top * zoom), bottom = std::ceil(shift.y + area.bottom * zoom);
    return right <= clip.left || left >= clip.right || bottom <= clip.top || top >= clip.bottom;
}

void Cy_PIDFormBaseWnd::DrawRootChild(Cy_Canvas* canvas, Cy_Painter& painter, Cy_Point shift, bool designForm)
{
    const pidwnd::PainterPlacement place(painter, shift.x, shift.y, m_pPIDFormBase->GetZoomFactor());
    if (!designForm) {
        canvas->OnRealPaint(painter);
        return;
    }
    DrawStepColumns(canvas, painter, pidwnd::PositionStepOf(canvas->GetAttachedObject()), shift.x);
}

void Cy_PIDFormBaseWnd::DrawStepColumns(Cy_Canvas* canvas, Cy_Painter& painter, int step, double placeX)
{
    const Cy_StepLayout* steps = m_pPIDFormBase->GetStepLayoutPtr();
    const int count = steps ? std::max(1, steps->GetStepCount()) : 1;
    const int width = steps ? steps->GetStepWidth() : 0;
    const int active = steps ? steps->GetActiveStep() : 0;
    const bool ownTransform = canvas->GetTransform() != nullptr;
    if (step >= 0) {
        DrawShifted(canvas, painter, double(step) * width, ownTransform, 100);
        return;
    }
    // A component of every step: one copy per column from the first whose
    // copy reaches into the visible part of the window.
    const double zoom = m_pPIDFormBase->GetZoomFactor();
    const int right = canvas->GetCanvasRect().right;
    int first = 0;
    while (first < count && std::lround((right + double(first) * width) * zoom) <= -placeX)
        ++first;
    for (int column = first; column < count; ++column)
        DrawShifted(canvas, painter, double(column) * width, ownTransform,
                    column == active ? 100 : pidwnd::kOtherStepOpacity);
}

void Cy_PIDFormBaseWnd::DrawShifted(Cy_Canvas* canvas, Cy_Painter& painter, double dx, bool ownTransform,
                                    int opacity)
{
    const pidwnd::PainterOpacity column(painter, opacity);
    const pidwnd::PainterPlacement shift(painter, dx, 0, 1.0);
    if (ownTransform) {
        // The canvas keeps a pointer to its component's transformation:
        // taking it away for the ghost and giving the same pointer back
        // leaves the canvas exactly as it was.
        const Cy_Transform* own = canvas->GetTransform();
        canvas->UpdateTransform(nullptr);
        {
            const pidwnd::PainterOpacity ghost(painter, pidwnd::kGhostOpacity);
            canvas->OnRealPaint(painter);
        }
        canvas->UpdateTransform(own);
    }
    canvas->OnRealPaint(painter);
}

void Cy_PIDFormBaseWnd::DrawComponent(Cy_Object* object, Cy_Painter& painter, int withChildren)
{
    if (!object || !object->GetParentObject() || !m_pPIDFormBase)
        return;
    if (withChildren) {
        for (int i = 0; i < object->GetChildCount(); ++i)
            DrawComponent(object->GetChild(i), painter, 0);
        return;
    }
    const Cy_ObjectPtrT<Cy_Canvas> canvas(pidwnd::CanvasOf(object));
    if (!canvas || !canvas->IsVisibleState())
        return;
    const Cy_Point shift = Placement();
    const pidwnd::PainterPlacement place(painter, shift.x, shift.y, m_pPIDFormBase->GetZoomFactor());
    if (!m_pPIDFormBase->IsInstanceOf("QdForm")) {
        canvas->OnRealPaint(painter);
        return;
    }
    // A nested canvas paints at its place in its parent: moved to where the
    // object stands in the form.
    Cy_Point offset;
    if (object->GetParentObject() != m_pPIDFormBase) {
        const Cy_Rect inForm = m_pPIDFormBase->GetRectRoot(object, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        const Cy_Rect own = canvas->GetCanvasRect();
        offset = Cy_Point(inForm.left - own.left, inForm.bottom - own.bottom);
    }
    const pidwnd::PainterPlacement inside(painter, offset.x, offset.y, 1.0);
    DrawShifted(canvas, painter, 0, canvas->GetTransform() != nullptr, 100);
}
