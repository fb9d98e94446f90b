// The paged steps of a form: a layout with a step count above 1 pages its
// form. Every component
// belongs to one page through its `positionstep` (negative: every page) and
// the form shows one page at a time; the step control, the form's
// "stepcontrol", shows the count and the current page and is placed by the
// form's `stepalign`. A component that answers IsImmuneToPositionStep (a
// popup) is never paged.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

// Places a span of length size within [0, extent) by an alignment code:
// atStart from 0, centred around the middle, atEnd ending at extent; any
// other code keeps the span where it is.
void AlignSpan(int code, int atStart, int centred, int atEnd, int extent, int size, int32_t& low, int32_t& high)
{
    if (code == atStart) {
        low = 0;
        high = size;
    } else if (code == centred) {
        low = extent / 2 - size / 2;
        high = extent / 2 + size / 2;
    } else if (code == atEnd) {
        high = extent;
        low = extent - size;
    }
}

Cy_Variant TextValue(const Cy_XString& text)
{
    Cy_Variant value;
    value.Set(text);
    return value;
}

}  // namespace

int Cy_LayoutManager::GetStepCount(Cy_FormBase* form)
{
    const Cy_Layout* layout = form ? GetCurrentLayout(form) : nullptr;
    return layout ? layout->stepCount : 0;
}

int Cy_LayoutManager::GetCurrentStepIndex(Cy_FormBase* form)
{
    return form ? form->GetStepIndex() : 0;
}

int Cy_LayoutManager::SetStepIndex(Cy_FormBase* form, int index, int recalc)
{
    if (!form)
        return 0;
    // The designer pages only forms nested in the designed one.
    if (Cy_DesignMode::IsOn() && (!form->GetParentObject() || !form->IsUrlLoaded()))
        return 0;
    const Cy_Layout* layout = GetCurrentLayout(form);
    if (!layout)
        return 0;
    if (index == -1)
        index = layout->stepIndex;
    if (GetStepCount(form) <= 1)
        return 0;

    form->SetStepIndexValue(index);
    Cy_Canvas* focus = form->GetFocus();
    bool focusHidden = false;
    for (int i = 0; i < form->GetComponentObjectCount(); ++i) {
        Cy_Component* component = CyObjectAs<Cy_Component>(form->GetComponentObject(i));
        if (!component || component->IsImmuneToPositionStep() == 1)
            continue;
        const int step = component->positionStep;
        if ((step < 0 || step == index) && component->visible == 1) {
            (void)component->SetVisible(1);
            continue;
        }
        // A focused canvas inside the hidden one loses the focus as well.
        Cy_Canvas* canvas = component->GetComponentCanvas();
        if (focus && canvas && (focus == canvas || Cy_Canvas::IsChild(canvas, focus)))
            focusHidden = true;
        (void)component->SetVisible(0);
    }
    if (recalc == 1)
        (void)form->RecalcLayout(1);
    if (focusHidden)
        (void)form->SetFocus();
    return 1;
}

void Cy_LayoutManager::CheckAndSetVisible(Cy_Component* component, int show)
{
    Cy_Canvas* canvas = component ? component->GetComponentCanvas() : nullptr;
    if (!canvas)
        return;
    if (show == 0) {
        (void)canvas->SetVisible(0, 1);
        return;
    }
    // Only -1 means every page here.
    bool offPage = false;
    if (!component->IsControl() && component->positionStep != -1 && component->IsImmuneToPositionStep() == 0) {
        Cy_Component* parent = component->GetParentComponent();
        if (parent && parent->IsInstanceOf(Cy_FormBase::_TypeCode())) {
            auto* form = static_cast<Cy_FormBase*>(parent);
            offPage = GetStepCount(form) > 1 && GetCurrentStepIndex(form) != component->positionStep;
        }
    }
    (void)canvas->SetVisible(offPage ? 0 : 1, 1);
}

void Cy_LayoutManager::RefreshStepInfo(Cy_FormBase* form)
{
    if (!form)
        return;
    Cy_Component* control = form->GetStepControl();
    if (!control)
        return;
    Cy_Variant args[2];
    args[0].Set(static_cast<int32_t>(GetStepCount(form)));
    args[1].Set(static_cast<int32_t>(form->GetStepIndex()));
    Cy_Variant result;
    (void)control->CallMethod(Cy_XString("refreshStepInfo"), args, 2, result);
}

void Cy_LayoutManager::SetStepShowtype(Cy_FormBase* form, int showtype)
{
    if (!form)
        return;
    Cy_Component* control = form->GetStepControl();
    Cy_Canvas* canvas = control ? control->GetComponentCanvas() : nullptr;
    if (!canvas)
        return;
    const int shown = GetCurrentLayout(form) && GetStepCount(form) > 1 && showtype == 0 ? 1 : 0;
    (void)canvas->SetVisible(shown, 1);
}

void Cy_LayoutManager::RecalcStepControl(Cy_FormBase* form)
{
    if (!form || GetStepCount(form) <= 1)
        return;
    Cy_Rect client;
    (void)form->GetClientCoord(client, CY_COORD_CLIENT);
    Cy_Component* control = form->GetStepControl();
    const Cy_Position* position = control ? control->GetPositionValue() : nullptr;
    if (!position)
        return;
    Cy_Rect rect = position->GetRect();

    // The control may know the size it needs for the form's painter.
    Cy_Variant painter;
    painter.SetObject(form->GetPainter(), 0);
    Cy_Variant fit;
    if (control->CallMethod(Cy_XString("getCalcComponentFitSize"), &painter, 1, fit) == 0) {
        Cy_Object* answer = fit.Deref().ToObject();
        if (answer && answer->IsInstanceOf(Cy_RectObject::_TypeCode())) {
            const Cy_Rect& size = static_cast<Cy_RectObject*>(answer)->rect;
            rect.right = rect.left + size.Width();
            rect.bottom = rect.top + size.Height();
        }
    }
    const int w = static_cast<int>(rect.Width());
    const int h = static_cast<int>(rect.Height());

    int hAlign = 4;
    int vAlign = 2;
    Cy_Variant alignValue;
    if (form->get_stepalign(alignValue) == 0) {
        Cy_Object* object = alignValue.Deref().ToObject();
        if (object && object->IsInstanceOf(Cy_Align::_TypeCode())) {
            auto* align = static_cast<Cy_Align*>(object);
            align->SetRedrawFlag(16);
            hAlign = align->GetHAlign(4);
            vAlign = align->GetVAlign(2);
        }
    }
    const int W = static_cast<int>(client.Width());
    const int H = static_cast<int>(client.Height());
    AlignSpan(vAlign, 0, 1, 2, H, h, rect.top, rect.bottom);
    AlignSpan(hAlign, 0, 4, 8, W, w, rect.left, rect.right);

    // A fixed position counts from the container that holds the form.
    if (Cy_Canvas* formCanvas = form->GetComponentCanvas()) {
        Cy_Rect formClient;
        (void)formCanvas->GetClientRect(formClient, CY_COORD_SCREEN);
        Cy_Rect containerClient(formClient.left, formClient.top, formClient.left, formClient.top);
        if (Cy_Canvas* container = formCanvas->GetContainerParent())
            (void)container->GetClientRect(containerClient, CY_COORD_SCREEN);
        const int dx = formClient.left - containerClient.left;
        const int dy = formClient.top - containerClient.top;
        rect = Cy_Rect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
    }
    Cy_XString text;
    text.Format("fixed %d %d %d %d", rect.left, rect.top, rect.right, rect.bottom);
    (void)control->SetProperty(Cy_XString("position"), TextValue(text));
    if (Cy_Canvas* canvas = control->GetComponentCanvas())
        (void)canvas->BringToFront();
}

int Cy_LayoutManager::CheckVScrollTargetComp(Cy_FormBase* form, Cy_Component* component)
{
    if (!form || !component || GetStepCount(form) <= 1)
        return 1;
    if (component->positionStep == -1 || component->positionStep == form->GetStepIndex())
        return 1;
    return Cy_DesignMode::IsOn() ? 1 : 0;
}

int Cy_LayoutManager::CheckHScroll(Cy_FormBase* form, Cy_Rect&, int& needed, int& minimum, int& maximum, int&,
                                   int& line, int& page, int& view)
{
    if (!form || GetStepCount(form) <= 1)
        return -1;
    // A paged form never scrolls sideways: the pages stand in for it.
    needed = 0;
    minimum = 0;
    maximum = 0;
    line = 0;
    page = 0;
    view = 0;
    return 0;
}
