// Cy_BindLayout: which components are bound to data, carry effects or
// follow gestures, found once from their property rows and the form's
// animations, shown as marks the user can point at and click.
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

// Marks are gathered in one pass when the bind state is shown; drawing, hit testing and clicks
// then work from that stored list. ShowBindState builds the list first and gives the overlay the
// focus only when it holds a mark, and without the focus nothing is drawn or hit. Rectangles are
// kept in form coordinates and converted to window pixels at each use, so a changed conversion
// needs no rebuild. Losing the focus empties the list, which matters because the marks hold
// uncounted component pointers.
CY_IMPLEMENT_TYPE(Cy_BindLayout, Cy_PIDLayout, "BindLayout")

namespace bindLayout {

// The property rows' edit types that bind.
constexpr int kDatasetType = 106;
constexpr int kInnerDatasetType = 107;
constexpr int kEffectTriggerType = 111;
constexpr int kGestureSetType = 116;
// The host's icons of the three kinds.
constexpr int kIconIds[3] = {19904, 19905, 428};
// The mark over a corner, and how far the second mark stands to the left.
constexpr int kMarkReach = 11, kMarkOverhang = 2, kSecondMarkShift = 17;
// An offset of 2, the icon's 9 and 2 more make 13, the mark's own size (11 + 2), so the icon sits
// centred in an unscaled mark.
constexpr int kIconOffset = 2, kIconSize = 9;

Cy_Pen MarkPen(const Cy_Colorref& colour)
{
    Cy_Pen pen(colour);
    (void)pen.SetWidth(2);
    (void)pen.SetAntiAliasing(1);
    return pen;
}

// A nonzero answer from GetProperty means there is no value to judge. An object counts as a
// binding without a look at its text; anything else needs non-empty text.
bool HasText(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) != 0 || value.Deref().IsEmptyOrNull())
        return false;
    return value.Deref().ToObject() || !value.Deref().ToString().IsEmpty();
}

// A trigger object alone is not enough: a row whose trigger has no animation gives no mark.
bool HasEffect(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) != 0)
        return false;
    const auto* trigger = CyObjectAs<Cy_EffectTrigger>(value.Deref().ToObject());
    return trigger && trigger->GetAnimation();
}

// For a component with right 100 and bottom 50 the mark is (89, 39, 102, 52): 11 inside the corner
// and 2 beyond it.
Cy_Rect CornerMark(const Cy_Rect& rect)
{
    return Cy_Rect(rect.right - kMarkReach, rect.bottom - kMarkReach, rect.right + kMarkOverhang,
                   rect.bottom + kMarkOverhang);
}

}  // namespace bindLayout

Cy_BindLayout::Cy_BindLayout()
    : Cy_PIDLayout(CY_PIDLAYOUT_BIND, 1),
      m_penNormal(bindLayout::MarkPen(Cy_Colorref(64, 64, 192))),
      m_penHot(bindLayout::MarkPen(Cy_Colorref(255, 33, 70))),
      m_brushNormal(Cy_Colorref(128, 128, 192)),
      m_brushHot(Cy_Colorref(255, 241, 48))
{
}

Cy_BindLayout::~Cy_BindLayout() = default;

const char* Cy_BindLayout::GetTypeName() const
{
    return _TypeName();
}

void Cy_BindLayout::DrawBack(Cy_Painter&) {}
void Cy_BindLayout::DrawFront(Cy_Painter&) {}

Cy_ImageLoadInfoList* Cy_BindLayout::Icon(int kind)
{
    // The flag is set before the loading, so an icon that comes back null is not asked for again
    // at each paint. Without a surface the flag stays clear and a later call can still load them.
    if (!m_bIconsAsked && m_pPIDFormBase) {
        m_bIconsAsked = 1;
        for (int i = 0; i < 3; ++i)
            m_icons[i] = m_pPIDFormBase->LoadMFCResourceImage(bindLayout::kIconIds[i]);
    }
    return kind >= 1 && kind <= 3 ? m_icons[kind - 1] : nullptr;
}

Cy_Rect Cy_BindLayout::WindowRect(const Mark& mark) const
{
    Cy_Rect rect = mark.rect;
    if (m_pPIDFormBase)
        m_pPIDFormBase->ConvertToBaseRect(rect, 0, 1);
    return rect;
}

void Cy_BindLayout::DrawLayout(Cy_Painter& painter)
{
    if (!m_bFocus || !m_pPIDFormBase)
        return;
    for (size_t i = 0; i < m_marks.size(); ++i) {
        const bool hot = int(i) == m_nHot;
        const Cy_Rect at = WindowRect(m_marks[i]);
        painter.FillRoundRect(hot ? m_brushHot : m_brushNormal, at, 3, 3, 15);
        painter.DrawRoundRectInset(hot ? m_penHot : m_penNormal, at, 3, 3, 15);
        // The icon keeps its size at every zoom.
        if (Cy_ImageLoadInfoList* icon = Icon(m_marks[i].kind)) {
            const int x = at.left + bindLayout::kIconOffset, y = at.top + bindLayout::kIconOffset;
            painter.DrawImage(Cy_Rect(x, y, x + bindLayout::kIconSize, y + bindLayout::kIconSize), icon, 0, 0, 0);
        }
    }
}

int Cy_BindLayout::HitBindMark(int x, int y) const
{
    if (!m_bFocus)
        return -1;
    // Runs against the drawing order, so the mark painted on top is the one found. The index is
    // compared before it is decremented, which lets the unsigned loop end after 0.
    for (size_t i = m_marks.size(); i-- > 0;) {
        const Cy_Rect at = WindowRect(m_marks[i]);
        if (x >= at.left && x < at.right && y >= at.top && y < at.bottom)
            return int(i);
    }
    return -1;
}

int Cy_BindLayout::ValidPosOn(Cy_Point& point)
{
    return HitBindMark(point.x, point.y) >= 0 ? 1 : 0;
}

void Cy_BindLayout::OnMouseMove(Cy_Point point)
{
    if (!m_bFocus)
        return;
    m_nHot = HitBindMark(point.x, point.y);
    InvalidateLayout(0, 1, 1, 1);
}

void Cy_BindLayout::OnLButtonDown(Cy_Point point)
{
    const int hit = HitBindMark(point.x, point.y);
    if (hit >= 0 && m_pPIDFormBase) {
        // A copy, so the component and kind stay readable if the list is emptied while the host
        // handles the click.
        const Mark mark = m_marks[size_t(hit)];
        (void)m_pPIDFormBase->OnClickedBindInfo(mark.component, mark.kind);
    }
}

void Cy_BindLayout::OnKeyDown(unsigned int& key)
{
    if (key == 27 && m_pPIDFormBase)
        m_pPIDFormBase->SetFocusFormLayout();
}

void Cy_BindLayout::InvalidateLayout(int back, int layout, int front, int repaint)
{
    // The base class is told not to repaint, because the loop below asks for just the mark areas,
    // each widened by 2.
    Cy_PIDLayout::InvalidateLayout(back, layout, front, 0);
    if (!repaint || !layout || !m_pPIDFormBase)
        return;
    for (const Mark& mark : m_marks) {
        Cy_Rect area = WindowRect(mark);
        area.Inflate(2, 2);
        m_pPIDFormBase->InvalidateFormRect(&area);
    }
}

void Cy_BindLayout::SetLayoutFocus(int focused)
{
    if (!focused)
        ClearBindMarks();
    Cy_PIDLayout::SetLayoutFocus(focused);
}

void Cy_BindLayout::ClearBindMarks()
{
    m_marks.clear();
    m_nHot = -1;
    if (m_pPIDFormBase)
        m_pPIDFormBase->InvalidateFormRect(nullptr);
}

void Cy_BindLayout::AddMarks(Cy_Object* component)
{
    int dataset = 0, effect = 0, gesture = 0;
    for (int i = 0; i < component->GetObjPropMapCount(); ++i) {
        const _MAP_OBJPROP_INFO* info = component->GetObjPropInfo(i);
        if (!info || !info->item.name)
            continue;
        // Once a kind is found, the || skips further reads for it, so the rows give a component at
        // most one mark of each kind.
        switch (info->info.typeCode) {
        case bindLayout::kDatasetType:
        case bindLayout::kInnerDatasetType: dataset = dataset || bindLayout::HasText(component, info->item.name); break;
        case bindLayout::kEffectTriggerType: effect = effect || bindLayout::HasEffect(component, info->item.name); break;
        case bindLayout::kGestureSetType: gesture = gesture || bindLayout::HasText(component, info->item.name); break;
        default: break;
        }
    }
    if (m_pPIDFormBase->HasBoundSimpleBind(component) == 1)
        dataset = 1;
    if (!dataset && !effect && !gesture)
        return;
    Cy_Rect at = bindLayout::CornerMark(m_pPIDFormBase->GetRectRoot(component, CYGETRECT_FORM, CYGETSTEPRECT_NONE));
    if (dataset) {
        m_marks.push_back({component, kDatasetMark, at});
        // The next mark moves left only when a dataset mark took the corner: with a right edge of
        // 100 the dataset mark spans 89 to 102 and the next one 72 to 85. Without it, the effect
        // and gesture marks sit at the corner itself.
        at.Offset(-bindLayout::kSecondMarkShift, 0);
    }
    if (effect)
        m_marks.push_back({component, kEffectMark, at});
    // Shares the effect mark's rectangle; being added later, it is drawn over it and hit first.
    if (gesture)
        m_marks.push_back({component, kGestureMark, at});
}

int Cy_BindLayout::BuildBindMarks()
{
    m_marks.clear();
    m_nHot = -1;
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    if (!surface)
        return 0;
    Cy_PVOIDArray components;
    surface->GetAllVisualComponents(surface->GetComponentCanvas(), components);
    for (int i = 0; i < components.GetSize(); ++i)
        if (auto* component = static_cast<Cy_Object*>(components.GetAt(i)))
            AddMarks(component);
    // An animation marks the component it moves as having an effect.
    for (int i = 0; i < surface->GetInvisibleObjectCount(); ++i) {
        auto* animation = CyObjectAs<Cy_Animation>(surface->GetInvisibleObject(i));
        if (!animation)
            continue;
        Cy_Variant target;
        if (animation->GetProperty(Cy_XString("targetcomp"), target) != 0)
            continue;
        // The target may be given as a name, which the animation is asked to resolve in the same
        // variant. If that leaves no object, no mark is added.
        if (target.Deref().GetTag() == CY_VT_STRING)
            (void)animation->GetTargetComp(&target);
        if (Cy_Object* moved = target.Deref().ToObject())
            m_marks.push_back({moved, kEffectMark,
                               bindLayout::CornerMark(surface->GetRectRoot(moved, CYGETRECT_FORM, CYGETSTEPRECT_NONE))});
    }
    InvalidateLayout(1, 1, 1, 1);
    return m_marks.empty() ? 0 : 1;
}

int Cy_PIDFormBase::ShowBindState(int show)
{
    if (!m_pBindLayout || !m_pLayoutControl)
        return 0;
    if (!show) {
        m_pBindLayout->ClearBindMarks();
        SetFocusFormLayout();
        return 1;
    }
    // Built before the focus moves, so a form without marks answers 0 and the focus stays where it
    // was.
    if (!m_pBindLayout->BuildBindMarks())
        return 0;
    m_pLayoutControl->SetFocus(m_pBindLayout.Get());
    return 1;
}
