// The overlay stack: storage, focus, draw passes and input routing.
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"

#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"

#include <algorithm>

CY_IMPLEMENT_TYPE(Cy_LayoutControl, Cy_Object, "LayoutControl")

namespace layoutcontrol {

// The overlays the left press and double click offer themselves to even
// when they claim nothing: the grid (it tracks presses on the form) and,
// for the press only, the step overlay (it notes the pressed step).
bool IsGridLayout(const Cy_PIDLayout* layout)
{
    return layout->IsInstanceOf("GridLayout") != 0;
}

bool IsStepLayout(const Cy_PIDLayout* layout)
{
    return layout->IsInstanceOf("StepLayout") != 0;
}

bool IsSubEditing(Cy_PIDLayout* layout)
{
    if (!layout->IsInstanceOf("SubEditLayout"))
        return false;
    return static_cast<Cy_SubEditLayout*>(layout)->IsSubEdit() != 0;
}

}  // namespace layoutcontrol

Cy_LayoutControl::Cy_LayoutControl() = default;
Cy_LayoutControl::~Cy_LayoutControl() = default;

const char* Cy_LayoutControl::GetTypeName() const
{
    return _TypeName();
}

Cy_ObjectArrayObject* Cy_LayoutControl::CreatedArray()
{
    if (!m_layouts)
        m_layouts = new Cy_ObjectArrayObject;
    return m_layouts.Get();
}

Cy_PIDLayout* Cy_LayoutControl::GetLayout(int index) const
{
    if (!m_layouts)
        return nullptr;
    return static_cast<Cy_PIDLayout*>(m_layouts->GetObjectAt(index));
}

int Cy_LayoutControl::CountLayout() const
{
    return m_layouts ? m_layouts->GetCount() : 0;
}

int Cy_LayoutControl::AddLayout(const Cy_PIDLayout* layout)
{
    Cy_ObjectArrayObject* layouts = CreatedArray();
    if (!layouts)
        return -1;
    const Cy_ObjectPtr held(const_cast<Cy_PIDLayout*>(layout));
    return layouts->Add(held);
}

int Cy_LayoutControl::InsertLayout(int index, Cy_PIDLayout* layout)
{
    Cy_ObjectArrayObject* layouts = CreatedArray();
    if (!layouts)
        return -1;
    const Cy_ObjectPtr held(layout);
    return layouts->InsertAt(index, held);
}

void Cy_LayoutControl::ForgetFocusIn(int index, int count)
{
    for (int i = index; i < index + count; ++i)
        if (GetLayout(i) == m_pFocusLayout)
            m_pFocusLayout = nullptr;
}

int32_t Cy_LayoutControl::DeleteLayout(int index, int count)
{
    if (!m_layouts || index < 0 || index >= CountLayout())
        return 0;
    const int removable = std::min(count, CountLayout() - index);
    if (removable <= 0)
        return 0;
    ForgetFocusIn(index, removable);
    return m_layouts->RemoveAt(index, removable);
}

int32_t Cy_LayoutControl::Move(int from, int to)
{
    const int count = CountLayout();
    if (!m_layouts || from >= count || to >= count)
        return 0;
    if (from == to)
        return 1;
    const Cy_ObjectPtr moved(m_layouts->GetObjectAt(from));
    m_layouts->RemoveAt(from);
    return m_layouts->InsertAt(to, moved) >= 0 ? 1 : 0;
}

void Cy_LayoutControl::ClearLayouts()
{
    m_pFocusLayout = nullptr;
    m_layouts.Release();
}

void Cy_LayoutControl::SetFocus(Cy_PIDLayout* layout)
{
    if (layout && (!m_layouts || m_layouts->IndexOfObject(layout) < 0))
        return;
    if (layout && layout == m_pFocusLayout) {
        layout->InvalidateLayout(1, 1, 1, 1);
        return;
    }
    if (m_pFocusLayout)
        m_pFocusLayout->SetLayoutFocus(0);
    m_pFocusLayout = layout;
    if (layout)
        layout->SetLayoutFocus(1);
}

void Cy_LayoutControl::ResizeLayout(Cy_Size size)
{
    for (int i = 0; i < CountLayout(); ++i) {
        const Cy_ObjectPtrT<Cy_PIDLayout> layout(GetLayout(i));
        layout->ResizeLayout(size);
        layout->InvalidateLayout(1, 1, 1, 1);
    }
}

// The draw passes hold each overlay while it draws, so an overlay that
// takes itself off the stack meanwhile is freed only afterwards.
#define CY_LAYOUT_PASS(Pass)                                                       \
    void Cy_LayoutControl::Pass(Cy_Painter& painter, int layer)                    \
    {                                                                              \
        for (int i = 0; i < CountLayout(); ++i) {                                  \
            const Cy_ObjectPtrT<Cy_PIDLayout> layout(GetLayout(i));                \
            if (layout && layout->GetDrawLayer() == layer)                         \
                layout->Pass(painter);                                             \
        }                                                                          \
    }
CY_LAYOUT_PASS(DrawBack)
CY_LAYOUT_PASS(DrawLayout)
CY_LAYOUT_PASS(DrawFront)
#undef CY_LAYOUT_PASS

// Offers the overlays from the top down to visit, each held for the call,
// until visit answers true: 0 then, -1 when none did.
template <class Visit>
int Cy_LayoutControl::WalkFromTop(Visit visit)
{
    for (int i = CountLayout() - 1; i >= 0; --i) {
        const Cy_ObjectPtrT<Cy_PIDLayout> layout(GetLayout(i));
        if (layout && visit(layout.Get()))
            return 0;
    }
    return -1;
}

int Cy_LayoutControl::RouteMouseMove(Cy_Point& point)
{
    WalkFromTop([&](Cy_PIDLayout* layout) {
        layout->OnMouseMove(point);
        return false;
    });
    return 0;
}

int Cy_LayoutControl::RouteLButtonUp(Cy_Point& point)
{
    WalkFromTop([&](Cy_PIDLayout* layout) {
        layout->OnLButtonUp(point);
        return false;
    });
    return 0;
}

int Cy_LayoutControl::RouteLButtonDown(Cy_Point& point)
{
    return WalkFromTop([&](Cy_PIDLayout* layout) {
        if (layoutcontrol::IsGridLayout(layout) || layoutcontrol::IsStepLayout(layout)) {
            layout->OnLButtonDown(point);
            return false;
        }
        if (!layout->ValidPosOn(point))
            return false;
        layout->OnLButtonDown(point);
        SetFocus(layout);
        return true;
    });
}

int Cy_LayoutControl::RouteLButtonDblClk(Cy_Point& point)
{
    return WalkFromTop([&](Cy_PIDLayout* layout) {
        if (layoutcontrol::IsGridLayout(layout)) {
            layout->OnLButtonDown(point);
            return false;
        }
        if (!layout->ValidPosOn(point))
            return false;
        SetFocus(layout);
        layout->OnLButtonDblClk(point);
        return true;
    });
}

int Cy_LayoutControl::RouteRButtonDown(Cy_Point& point)
{
    return WalkFromTop([&](Cy_PIDLayout* layout) {
        if (layoutcontrol::IsGridLayout(layout) || layoutcontrol::IsStepLayout(layout)) {
            layout->OnRButtonDown(point);
            return false;
        }
        if (!layout->ValidPosOn(point))
            return false;
        SetFocus(layout);
        layout->OnRButtonDown(point);
        return true;
    });
}

// The focused overlay comes first wherever it sits: a mode begun inside an
// open container (tab order, resize) lies below the sub-edit overlay, and
// its Enter and Esc must end that mode, not the sub-edit. An open sub-edit
// takes the keys no focused overlay took.
int Cy_LayoutControl::RouteKeyDown(unsigned int& key)
{
    auto deliver = [&](Cy_PIDLayout* layout) {
        layout->OnKeyDown(key);
        return true;
    };
    if (WalkFromTop([&](Cy_PIDLayout* layout) { return layout->IsLayoutFocus() && deliver(layout); }) == 0)
        return 0;
    return WalkFromTop([&](Cy_PIDLayout* layout) { return layoutcontrol::IsSubEditing(layout) && deliver(layout); });
}

int Cy_LayoutControl::RouteKeyUp(unsigned int& key)
{
    return WalkFromTop([&](Cy_PIDLayout* layout) {
        if (!layout->IsLayoutFocus())
            return false;
        layout->OnKeyUp(key);
        return true;
    });
}

int Cy_LayoutControl::RouteChar(CY_WINMSG_CHARCHANGE_ARG* arg)
{
    return WalkFromTop([&](Cy_PIDLayout* layout) {
        if (!layout->IsLayoutFocus())
            return false;
        layout->OnChar(arg);
        return true;
    });
}
