// The zoom of the form around a component: Ctrl and the wheel over the
// component (OnMouseWheelZoom), or the zoom keys of a frame
// (OnKeyZoom). A form zooms only when the topmost frame it is shown in
// offers the zoom box (its "showzoomcombo" is set true), by the main
// frame's zoom step, and keeps the point under the pointer, or the focused
// component, in place.
//
// The zoom itself is not bounded here (the form refuses a zoom of 0 or
// less), but the sums are: a step past the 32-bit range stops at its end
// rather than wrapping round to a negative zoom.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "PlatformLib/Component/EventInfo/Cy_MessageRecord_p.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

namespace {

// Frames nest only a few deep; the bound keeps a frame that names itself
// or an ancestor as its owner from looping.
constexpr int kMaxFrameDepth = 256;

Cy_FrameBase* TopmostFrame(Cy_FrameBase* frame)
{
    for (int depth = 0; frame && depth < kMaxFrameDepth; ++depth) {
        Cy_FrameBase* owner = frame->GetOwnerFrame(1);
        if (!owner || owner == frame)
            return frame;
        frame = owner;
    }
    return frame;
}

// A value left at its default counts as false: the zoom box is offered
// only where a definition or a script asked for it.
bool ShowsZoomCombo(Cy_FrameBase* frame)
{
    Cy_Variant value;
    if (!frame || frame->GetProperty(Cy_XString("showzoomcombo"), value) != 0)
        return false;
    Cy_Object* object = value.ToObject();
    if (!object || !object->IsInstanceOf(Cy_Boolean::_TypeCode()))
        return false;
    const auto* flag = static_cast<const Cy_Boolean*>(object);
    return !flag->ChkDefault() && flag->GetValue().ToBoolean();
}

// What both zooms need: the form to zoom, its zoom step, and that the
// frames allow it.
struct ZoomPlan {
    Cy_FormBase* baseForm = nullptr;
    Cy_FormBase* form = nullptr;
    Cy_FrameBase* mainFrame = nullptr;
    int step = 0;
};

bool PlanZoom(Cy_Component& component, ZoomPlan& plan)
{
    Cy_Object* base = component.GetBaseForm();
    if (!base || !base->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return false;
    plan.baseForm = static_cast<Cy_FormBase*>(base);
    Cy_FrameBase* ownerFrame = plan.baseForm->GetOwnerFrame(1);
    if (!ownerFrame)
        return false;
    Cy_PlatformGlobal* global = component.GetPlatformGlobal();
    Cy_AppSettings* settings = Cy_AppSettingsOf(global);
    const Cy_FrameState* frames = Cy_FrameStateOf(global);
    if (!settings || !frames || !settings->GetApplicationObject() || !frames->GetMainFrame())
        return false;
    plan.mainFrame = frames->GetMainFrame();
    plan.step = plan.mainFrame->GetZoomUnit();
    plan.form = plan.baseForm;
    if (plan.baseForm->IsInstanceOf(Cy_FrameBase::_TypeCode()))
        plan.form = static_cast<Cy_FrameBase*>(plan.baseForm)->GetMainForm();
    if (!plan.form)
        return false;
    return ShowsZoomCombo(TopmostFrame(ownerFrame));
}

Cy_Canvas* FormCanvas(Cy_FormBase& form)
{
    Cy_Object* object = form.GetCanvas();
    return object && object->IsInstanceOf(Cy_Canvas::_TypeCode()) ? static_cast<Cy_Canvas*>(object) : nullptr;
}

int Step(int zoom, int step, bool in)
{
    return CySaturateInt32(in ? int64_t(zoom) + step : int64_t(zoom) - step);
}

int Offset(int value, int origin)
{
    return CySaturateInt32(int64_t(value) - origin);
}


}  // namespace

int Cy_Component::OnMouseWheelZoom(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (GetKeyState(VK_CONTROL) >= 0)
        return 0;
    const CY_WINMSG_MOUSE_ARG* wheel =
        lum::inforecord::As<CY_WINMSG_MOUSE_ARG>(info ? info->GetMessageArgument() : nullptr);
    if (!wheel)
        return 0;
    ZoomPlan plan;
    if (!PlanZoom(*this, plan))
        return 0;
    Cy_Window* window = plan.baseForm->GetWindow();
    if (!window || window != plan.mainFrame->GetWindow())
        return 0;
    if (!canvas || !canvas->GetRootWindow())
        return 0;
    Cy_Canvas* formCanvas = FormCanvas(*plan.form);
    // A form that keeps out of its container's scrolling has no place to
    // keep the pointer at.
    if (!formCanvas || formCanvas->GetCreateFlag12())
        return 0;
    Cy_Rect rect;
    formCanvas->GetCanvasRect(rect, CY_COORD_ROOTWINDOW);
    const int zoom = Step(plan.form->GetZoom(), plan.step, wheel->wheelDelta >= 0);
    plan.form->DoZoom(zoom, 1, Offset(wheel->x, rect.left), Offset(wheel->y, rect.top));
    return 1;
}

void Cy_Component::OnKeyZoom(Cy_Canvas*, Cy_WinMsgEventInfo*, int zoomIn)
{
    ZoomPlan plan;
    if (!PlanZoom(*this, plan))
        return;
    const Cy_FocusState* focus = Cy_FocusStateOf(GetPlatformGlobal());
    Cy_Canvas* focused = focus ? focus->GetGlobalFocusedWindow() : nullptr;
    Cy_Canvas* formCanvas = FormCanvas(*plan.form);
    if (!focused || !focused->GetAttachedObject() || !formCanvas)
        return;
    Cy_Rect at, origin;
    focused->GetCanvasRect(at, CY_COORD_ROOTWINDOW);
    formCanvas->GetCanvasRect(origin, CY_COORD_ROOTWINDOW);
    const int zoom = Step(plan.form->GetZoom(), plan.step, zoomIn != 0);
    plan.form->DoZoom(zoom, 1, Offset(at.left, origin.left), Offset(at.top, origin.top));
}
