// The selection marks: their set-up from what they stand for, the handles
// around them, hit tests, drawing in the colours of the selection and of
// anchored sides, and the areas repainted when they move.
#include "lumdesignkit/designsurface/Cy_Tracker.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// Keeps a selection mark's rectangle in step with the component or form it stands for, and derives
// from it the handles, the hit node and the areas to repaint. SetTracker stores the rectangle in
// form coordinates; WindowRect converts it, and hit tests and drawing rebuild the handles from
// that result before they use them. When a mark moves, its old area is remembered before the
// rectangle changes, and UpdateTrackerPosition then invalidates the old and new areas together.
CY_IMPLEMENT_TYPE(Cy_Tracker, Cy_Object, "Tracker")
CY_IMPLEMENT_TYPE(Cy_TransformTracker, Cy_Tracker, "TransformTracker")

namespace {

// Black, white, grey, light grey, red, dark red, blue, dark blue.
constexpr unsigned char kColours[8][3] = {{0, 0, 0},     {255, 255, 255}, {128, 128, 128}, {192, 192, 192},
                                          {255, 0, 0},   {128, 0, 0},     {0, 38, 255},    {0, 38, 128}};

// All four edges count as inside, so rectangles that touch share their common edge and the order
// in which they are tested decides the answer.
int Contains(const Cy_Rect& r, const Cy_Point& p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

Cy_Rect Normalised(int l, int t, int r, int b)
{
    Cy_Rect rect(l, t, r, b);
    Cy_PIDFormBase::MakeRightWayRect(rect);
    return rect;
}

// A missing object, a failed read and a null string all come back as empty text, so callers cannot
// tell them apart; the anchor states treat them all as "not set".
std::string Text(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) < 0)
        return std::string();
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}

}  // namespace

Cy_Tracker::Cy_Tracker()
{
    // The second index is the anti-aliasing flag: [colour][0] is drawn without it, [colour][1]
    // with it.
    for (int i = 0; i < 8; ++i)
        for (int aa = 0; aa < 2; ++aa) {
            const Cy_Colorref colour(kColours[i][0], kColours[i][1], kColours[i][2], 255);
            m_pens[i][aa] = Cy_Pen(colour);
            m_brushes[i][aa] = Cy_Brush(colour);
            (void)m_pens[i][aa].SetAntiAliasing(aa);
            (void)m_brushes[i][aa].SetAntiAliasing(aa);
        }
}

// --- set-up -----------------------------------------------------------------------------

int Cy_Tracker::SetTracker(int type, Cy_PIDLayout* layout, Cy_Object* component, Cy_PIDFormBase* surface)
{
    // Must run before any field changes, since it measures the area the mark covers now. On a new
    // mark there is no surface yet and nothing is remembered.
    RememberInvalidateRect();
    m_nType = type;
    m_pSurface = surface;
    m_pLayout = layout;
    if (!surface)
        return 0;
    if (type == kComponent) {
        if (!component)
            return 0;
        SetComponent(component);
        m_rcTracker = surface->GetRectRoot(component, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    } else if (type == kObject) {
        // An object has no rectangle, so no handles are computed; a null component is accepted
        // here, unlike for a component mark.
        SetComponent(component);
        return 1;
    } else {
        Cy_SubEditLayout* subEdit = surface->GetSubEditLayoutPtr();
        // During a sub-edit the form's mark becomes a component mark on the open container. The
        // nested call also changes m_nType, so later position updates keep following that
        // container.
        if (subEdit && subEdit->IsSubEdit() && subEdit->GetSubEditObject())
            return SetTracker(kComponent, nullptr, subEdit->GetSubEditObject(), surface);
        // The form's rectangle comes from the grid overlay; with any other layout the call fails
        // and the old rectangle stays.
        auto* grid = CyObjectAs<Cy_GridLayout>(layout);
        if (!grid)
            return 0;
        SetComponent(nullptr);
        m_rcTracker = grid->GetFormRect();
        if (Cy_StepLayout* steps = surface->GetStepLayoutPtr()) {
            // Valid steps run from 0 to count - 1. A current step of 3 with three steps left is
            // therefore reset to 0 before it is used for the shift.
            if (steps->GetCurrentStep() >= steps->GetStepCount())
                steps->SetCurrentStep(0);
            if (steps->GetCurrentStep() > 0) {
                // Steps lie side by side: step 2 at a width of 400 moves the form's mark 800 to
                // the right.
                const int shift = steps->GetCurrentStep() * steps->GetStepWidth();
                m_rcTracker.left += shift;
                m_rcTracker.right += shift;
            }
        }
    }
    CalcNodeRects(WindowRect(), m_nHandleSize, m_rcNodes);
    return 1;
}

void Cy_Tracker::SetComponent(Cy_Object* component)
{
    // The surface finds its marks by component.
    if (component != m_pComponent && m_pSurface)
        m_pSurface->ForgetTrackerIndex();
    m_pComponent = component;
}

int Cy_Tracker::UpdateTrackerPosition()
{
    // Runs the set-up again with the mark's own fields, which re-reads the rectangle and remembers
    // the old area on the way. The repaint below follows even when the set-up returns 0.
    const int result = SetTracker(m_nType, m_pLayout, m_pComponent, m_pSurface);
    if (!m_pSurface)
        return result;
    const Cy_Rect now = GetInvalidateRect();
    m_pSurface->SetRedrawAllComp(1);
    std::vector<Cy_Rect> areas;
    // The swap empties the member first, so an area remembered while these are being invalidated
    // goes into a fresh list, not the one being walked.
    areas.swap(m_remembered);
    for (const Cy_Rect& area : areas)
        m_pSurface->InvalidateFormRect(&area);
    m_pSurface->InvalidateFormRect(&now);
    return result;
}

int Cy_Tracker::UpdateTrackerComponent(Cy_Object* component)
{
    // A null component is refused and the mark stays on its present one.
    if (!component)
        return 0;
    SetComponent(component);
    (void)UpdateTrackerPosition();
    return 1;
}

Cy_Rect Cy_Tracker::WindowRect() const
{
    // Converts a copy; m_rcTracker itself has to stay in form coordinates.
    Cy_Rect window = m_rcTracker;
    if (m_pSurface)
        m_pSurface->ConvertToBaseRect(window, 0, 1);
    return window;
}

int Cy_Tracker::IsSubEditContainer() const
{
    Cy_SubEditLayout* subEdit = m_pSurface ? m_pSurface->GetSubEditLayoutPtr() : nullptr;
    // The test of m_pComponent keeps a mark without a component from matching a null sub-edit
    // object.
    return subEdit && subEdit->IsSubEdit() && m_pComponent && subEdit->GetSubEditObject() == m_pComponent;
}

// Handles lie outside the rectangle and touch its edges. For a window of 100,100 to 200,160 and
// size 8, the top handle is 146,92 to 154,100 and the left one 92,126 to 100,134.
void Cy_Tracker::CalcNodeRects(const Cy_Rect& w, int s, Cy_Rect (&nodes)[kHandles])
{
    const int mx = (w.left + w.right) / 2 - s / 2;
    const int my = (w.top + w.bottom) / 2 - s / 2;
    nodes[kLeftTop] = Normalised(w.left - s, w.top - s, w.left, w.top);
    nodes[kRightTop] = Normalised(w.right, w.top - s, w.right + s, w.top);
    nodes[kRightBottom] = Normalised(w.right, w.bottom, w.right + s, w.bottom + s);
    nodes[kLeftBottom] = Normalised(w.left - s, w.bottom, w.left, w.bottom + s);
    nodes[kTop] = Normalised(mx, w.top - s, mx + s, w.top);
    nodes[kRight] = Normalised(w.right, my, w.right + s, my + s);
    nodes[kBottom] = Normalised(mx, w.bottom, mx + s, w.bottom + s);
    nodes[kLeft] = Normalised(w.left - s, my, w.left, my + s);
}

// --- hit test ---------------------------------------------------------------------------

_CYTRCKNODE Cy_Tracker::HitTest(const Cy_Point& at)
{
    if (!m_pSurface || m_nType == kObject)
        return CYTRCKNODE_NONE;
    const Cy_Rect window = WindowRect();
    // Rebuilt on each test, because the conversion to window pixels may have changed since the
    // handles were last computed.
    CalcNodeRects(window, m_nHandleSize, m_rcNodes);
    const int container = IsSubEditContainer();
    Cy_Point point = at;
    // A component with a negative position step has its handles drawn once per step column, while
    // m_rcNodes holds a single set. The point is converted, on a local copy, before it is compared
    // with that set.
    if (m_pComponent && !container && !m_pSurface->IsSubEdit() && m_pSurface->GetPositionStep(m_pComponent) < 0)
        m_pSurface->ConvertToBasePointStep(point, -1, 0);
    // Side handles need twice the handle size. With size 8 and height 16, the left handle spans 4
    // to 12 and clears both corners; at height 8 it would touch them.
    const int tallEnough = window.Height() >= 2 * m_nHandleSize;
    const int wideEnough = window.Width() >= 2 * m_nHandleSize;
    struct Test {
        int handle;
        _CYTRCKNODE node;
        int allowed;
    };
    // Corners come before sides, and the first match wins. For a sub-edited container just the
    // right, bottom and right-bottom handles answer, the ones that resize it.
    const Test tests[] = {
        {kLeftTop, CYTRCKNODE_LEFTTOP, !container},
        {kRightTop, CYTRCKNODE_RIGHTTOP, !container},
        {kRightBottom, CYTRCKNODE_RIGHTBOTTOM, 1},
        {kLeftBottom, CYTRCKNODE_LEFTBOTTOM, !container},
        {kLeft, CYTRCKNODE_LEFT, tallEnough && !container},
        {kTop, CYTRCKNODE_TOP, wideEnough && !container},
        {kRight, CYTRCKNODE_RIGHT, tallEnough},
        {kBottom, CYTRCKNODE_BOTTOM, wideEnough},
    };
    for (const Test& test : tests)
        if (test.allowed && Contains(m_rcNodes[test.handle], point))
            return test.node;
    // The body comes last because its edges are shared with the handles. The inside of a form mark
    // or of a sub-edited container answers none.
    if (m_nType == kComponent && !container && Contains(window, point))
        return CYTRCKNODE_BODY;
    return CYTRCKNODE_NONE;
}

// --- repaint areas ------------------------------------------------------------------------

Cy_Rect Cy_Tracker::GetInvalidateRect()
{
    Cy_Rect area = WindowRect();
    area.left -= m_nHandleSize;
    area.top -= m_nHandleSize;
    area.right += m_nHandleSize;
    area.bottom += m_nHandleSize;
    // The texts are built here to be measured: their lengths decide how far the area reaches to
    // the left and right.
    char first[160], second[160];
    Cy_Object* parent = m_pComponent ? m_pComponent->GetParentObject() : nullptr;
    Cy_RulerLayout* ruler = m_pSurface ? m_pSurface->GetRulerLayoutPtr() : nullptr;
    // Percentages need a parent with a canvas to be measured against; otherwise the pixel form is
    // used, even with a percent ruler.
    if (ruler && ruler->GetRulerStyle() == CYPIDMEASURE_PERCENT && parent && parent->GetCanvas()) {
        const Cy_Rect outer = Cy_PIDFormBase::GetRect(parent);
        const Cy_Rect inner = Cy_PIDFormBase::GetRect(m_pComponent);
        const Cy_Rect whole(0, 0, outer.Width(), outer.Height());
        auto percent = [&](const char* side) {
            const Cy_XString text = CTiPositionUtil::GetPercentValue(whole, inner, side);
            return std::string(text.GetString() ? text.GetString() : "");
        };
        std::snprintf(first, sizeof first, "(%s, %s)", percent("left").c_str(), percent("top").c_str());
        std::snprintf(second, sizeof second, "(%s, %s)", percent("right").c_str(), percent("bottom").c_str());
    } else {
        std::snprintf(first, sizeof first, "(%d, %d)", m_rcTracker.left, m_rcTracker.top);
        std::snprintf(second, sizeof second, "(%d, %d)", m_rcTracker.right, m_rcTracker.bottom);
    }
    // Five pixels are allowed per character: "(10, 20)" has 8, giving 45 more on the left, and
    // "(110, 60)" has 9, giving 60 more on the right.
    area.left -= 5 * int(std::strlen(first)) + 5;
    area.top -= 22;
    area.right += 5 * int(std::strlen(second)) + 15;
    area.bottom += 22;
    return area;
}

void Cy_Tracker::RememberInvalidateRect()
{
    if (!m_pSurface)
        return;
    Cy_Rect area = GetInvalidateRect();
    Cy_PIDFormBase::MakeRightWayRect(area);
    if (area.Width() == 0 && area.Height() == 0)
        return;
    // Compared with the last entry alone, which is enough to drop repeats from set-up calls that
    // did not move the mark.
    if (!m_remembered.empty() && m_remembered.back() == area)
        return;
    m_remembered.push_back(area);
}

// --- drawing ----------------------------------------------------------------------------------

void Cy_Tracker::ReadAnchorStates()
{
    // Falls back to 0 without a surface or component, which makes DrawTracker draw a single set of
    // handles.
    m_nPositionStep = m_pSurface && m_pComponent ? m_pSurface->GetPositionStep(m_pComponent) : 0;
    std::fill(std::begin(m_nAnchor), std::end(m_nAnchor), 0);
    if (!m_pComponent || strcasecmp(Text(m_pComponent, "positiontype").c_str(), "position2") != 0)
        return;
    // 0 means the component does not use position2, 64 a side that is not anchored and 65 an
    // anchored one. DrawNode tests for 65 alone, so 0 and 64 look the same.
    std::fill(std::begin(m_nAnchor), std::end(m_nAnchor), 64);
    Cy_Variant held;
    if (m_pComponent->GetProperty(Cy_XString("position2"), held) < 0)
        return;
    Cy_Object* position = held.Deref().ToObject();
    if (!position)
        return;
    // Any text anchors a side, "0" included. A corner needs both its sides: left set and top empty
    // marks the left handle 65 but leaves the left-top corner at 64.
    const int left = !Text(position, "left").empty(), right = !Text(position, "right").empty();
    const int top = !Text(position, "top").empty(), bottom = !Text(position, "bottom").empty();
    auto mark = [this](int node, int on) {
        if (on)
            m_nAnchor[node] = 65;
    };
    mark(CYTRCKNODE_LEFT, left);
    mark(CYTRCKNODE_RIGHT, right);
    mark(CYTRCKNODE_TOP, top);
    mark(CYTRCKNODE_BOTTOM, bottom);
    mark(CYTRCKNODE_LEFTTOP, left && top);
    mark(CYTRCKNODE_LEFTBOTTOM, left && bottom);
    mark(CYTRCKNODE_RIGHTTOP, right && top);
    mark(CYTRCKNODE_RIGHTBOTTOM, right && bottom);
}

void Cy_Tracker::DrawTracker(Cy_Painter& painter, int mode)
{
    if (!m_pSurface || m_nType == kObject || m_pSurface->GetAnimationLock() == 1 ||
        m_pSurface->IsFocusGraphicpathLayout() || m_pSurface->IsTransforming())
        return;
    // Has to come before the branch below, which depends on the m_nPositionStep it sets.
    ReadAnchorStates();
    CalcNodeRects(WindowRect(), m_nHandleSize, m_rcNodes);
    Cy_StepLayout* steps = m_pSurface->GetStepLayoutPtr();
    if (m_nPositionStep >= 0 || !steps) {
        DrawNodes(painter, mode);
        return;
    }
    // At least one pass, so the handles still appear when the step overlay reports no steps.
    const int count = std::max(1, steps->GetStepCount());
    const int active = steps->GetActiveStep();
    // Each pass shifts from this copy, so offsets do not add up, and the copy is put back at the
    // end to leave m_rcNodes on the first column.
    const Cy_Rect saved[kHandles] = {m_rcNodes[0], m_rcNodes[1], m_rcNodes[2], m_rcNodes[3],
                                     m_rcNodes[4], m_rcNodes[5], m_rcNodes[6], m_rcNodes[7]};
    for (int i = 0; i < count; ++i) {
        // The step width is in form units and needs the zoom: factor 0.5, width 400 and column 2
        // give 400 pixels. Truncating the whole product keeps rounding from building up across
        // columns.
        const int shift = int(m_pSurface->GetZoomFactor() * i * steps->GetStepWidth());
        for (int h = 0; h < kHandles; ++h) {
            m_rcNodes[h] = saved[h];
            m_rcNodes[h].left += shift;
            m_rcNodes[h].right += shift;
        }
        // The value returned must go back to EndOpacity, so the 40 of an inactive column does not
        // carry over into later drawing.
        const double opacity = painter.BeginOpacity(i == active ? 100 : 40);
        DrawNodes(painter, mode);
        painter.EndOpacity(opacity);
    }
    std::copy(std::begin(saved), std::end(saved), m_rcNodes);
}

void Cy_Tracker::DrawNodes(Cy_Painter& painter, int mode)
{
    // The form's own mark, and a sub-edited container's, keep their
    // fixed handles grey: only the right and bottom ones resize them.
    int fixedMode = mode;
    Cy_SubEditLayout* subEdit = m_pSurface->GetSubEditLayoutPtr();
    Cy_Object* container = subEdit && subEdit->IsSubEdit() ? subEdit->GetSubEditObject() : nullptr;
    // When a tab page is sub-edited, the mark on its parent is treated as the container's mark and
    // gets the grey fixed handles too.
    if (container && m_pComponent && m_pSurface->IsTabPage(container) && m_pComponent == container->GetParentObject())
        container = m_pComponent;
    if (m_nType == kForm || (container && container == m_pComponent))
        fixedMode = 0;
    const Cy_Rect window = WindowRect();
    // The same limit as in HitTest; the two must change together, or a handle could be hit without
    // being seen, or seen without answering.
    const int wide = window.Width() >= 2 * m_nHandleSize, tall = window.Height() >= 2 * m_nHandleSize;
    DrawNode(painter, m_rcNodes[kLeftTop], fixedMode, m_nAnchor[CYTRCKNODE_LEFTTOP]);
    DrawNode(painter, m_rcNodes[kRightTop], fixedMode, m_nAnchor[CYTRCKNODE_RIGHTTOP]);
    DrawNode(painter, m_rcNodes[kRightBottom], mode, m_nAnchor[CYTRCKNODE_RIGHTBOTTOM]);
    DrawNode(painter, m_rcNodes[kLeftBottom], fixedMode, m_nAnchor[CYTRCKNODE_LEFTBOTTOM]);
    if (wide) {
        DrawNode(painter, m_rcNodes[kTop], fixedMode, m_nAnchor[CYTRCKNODE_TOP]);
        DrawNode(painter, m_rcNodes[kBottom], mode, m_nAnchor[CYTRCKNODE_BOTTOM]);
    }
    if (tall) {
        DrawNode(painter, m_rcNodes[kLeft], fixedMode, m_nAnchor[CYTRCKNODE_LEFT]);
        DrawNode(painter, m_rcNodes[kRight], mode, m_nAnchor[CYTRCKNODE_RIGHT]);
    }
}

void Cy_Tracker::DrawNode(Cy_Painter& painter, const Cy_Rect& rect, int mode, int anchor)
{
    const int anchored = anchor == 65;
    // Mode 1 uses the strong colours, black or red when anchored; other modes use grey or dark
    // red, so anchoring stays visible in both.
    const int colour = mode == 1 ? (anchored ? kRed : kBlack) : (anchored ? kDarkRed : kGrey);
    painter.DrawRectangle(m_pens[colour][0], rect);
    // The fill uses the anti-aliased brush for mode 0, while the outline keeps the plain pen in
    // all modes.
    painter.FillRectangle(m_brushes[colour][mode == 0 ? 1 : 0], rect);
}
