// Cy_TransformLayout: the edit of one component's "transformation" by its
// eighteen handles and the host's commands, with its undo list, and the
// surface's TransformEdit and IsTransforming.
//
// Handles are laid out on the component's rectangle in base space (the
// form's unzoomed, unscrolled pixels) as the canvases draw it: the scale,
// rotate and skew handles go through the component's own transformation,
// so they turn with a rotated component, and the origin through its
// parent's. They are converted to window pixels for hit tests and drawing;
// a drag works on base points, mapped back through the same canvases, so
// a window distance counts divided by the zoom.
#include "lumdesignkit/designsurface/overlays/Cy_TransformLayout.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include <cmath>
#include <cstdlib>

namespace transformlayout {

constexpr double kPi = 3.1415927410125732;  // the float pi the angles were taken with
constexpr double kTiny = 1e-17;

// Keeps exact zeros out of the scale drag's quotients. The tiny value cancels out again: a
// distance going from 10 to 0 turns scale 1 into 1e-17 * 1 / 10 = 1e-18, and one going from 0 back
// to 10 gives 10 * 1e-18 / 1e-17 = 1. A real zero would divide by zero or hold the scale at 0.
double NonZero(double value)
{
    return value == 0 ? kTiny : value;
}

// Null for a null object and for one of another type. The type code is tested first because the
// static_cast checks nothing itself.
Cy_Component* AsComponent(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(object) : nullptr;
}

// Positions count row by row through the 3 x 3 grid (row * 3 + column), so the corners are 0, 2, 6
// and 8 and the sides are the odd numbers.
bool IsCorner(int position)
{
    return position == 0 || position == 2 || position == 6 || position == 8;
}

}  // namespace transformlayout

Cy_TransformLayout::Cy_TransformLayout() : Cy_PIDLayout(CY_PIDLAYOUT_TRANSFORM, 1) {}

Cy_TransformLayout::~Cy_TransformLayout() = default;

void Cy_TransformLayout::InitLayout(Cy_Rect&) {}
void Cy_TransformLayout::ResizeLayout(Cy_Size) {}

// --- angles and sectors ------------------------------------------------------

double Cy_TransformLayout::GetDistance(Cy_Point a, Cy_Point b)
{
    if (a == b)
        return 0;
    // Widened to double before subtracting, so that coordinates far apart do not overflow an
    // integer.
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

double Cy_TransformLayout::GetAngle(Cy_Point a, Cy_Point b)
{
    // Equal points have distance 0, and the quotient below would be 0 / 0.
    if (a == b)
        return 0;
    const double d = GetDistance(a, b);
    const double e = std::acos((double(b.x) - a.x) / d) * 180 / transformlayout::kPi;
    // acos covers only 0 to 180, so the sign of the y difference picks the half of the circle.
    // From (0, 0) to (0, -10) acos gives 90, y is negative and the result is about 270.
    return (double(b.y) - a.y) / d < 0 ? 360 - e : e;
}

int Cy_TransformLayout::GetSector(double angle)
{
    double a = angle + 22.5;
    // NaN and infinity have no remainder and no valid index, so they leave before the table is
    // reached.
    if (!std::isfinite(a))
        return -1;
    // Any finite angle is wrapped into one turn, so accumulated rotations can be passed as they
    // are: 350 becomes 372.5, then 12.5, sector 5; -30 becomes -7.5, then 352.5, sector 2.
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360;
    static const int sectors[8] = {5, 8, 7, 6, 3, 0, 1, 2};
    const int index = int(a / 45);
    // A tiny negative remainder plus 360 can round to exactly 360, which gives index 8; the range
    // test turns that into -1 instead of reading past the table.
    return index >= 0 && index < 8 ? sectors[index] : -1;
}

int Cy_TransformLayout::GetCursorValue(int kind, int sector, int position)
{
    if (kind == 1) {
        // Opposite sectors share a scale cursor, since the handle is pulled along the same line
        // either way. Sector 4, the middle of the grid, is no direction and falls to 0.
        switch (sector) {
        case 0: case 8: return 7;
        case 1: case 7: return 4;
        case 2: case 6: return 6;
        case 3: case 5: return 5;
        default: return 0;
        }
    }
    if (kind == 2) {
        // Eight directions give eight consecutive cursors: sectors 0 to 3 become 8 to 11 and
        // sectors 5 to 8 become 12 to 15, closing the gap that sector 4 leaves.
        if (sector >= 0 && sector <= 3)
            return 8 + sector;
        if (sector >= 5 && sector <= 8)
            return 7 + sector;
        return 0;
    }
    if (kind == 3) {
        if (position == 1 || position == 7)
            return 16;
        if (position == 3 || position == 5)
            return 17;
    }
    return 0;
}

// --- the text and the undo list ---------------------------------------------------

Cy_XString Cy_TransformLayout::GetCurrentTransformValue() const
{
    return m_bTransforming ? GetTransformText(m_values) : Cy_XString();
}

void Cy_TransformLayout::ReadTransform(int save)
{
    // The property is read as text for the cancel and as an object for the numbers. An empty text,
    // or a value that is no Cy_Transformation, leaves m_values at its defaults.
    Cy_Variant value;
    (void)m_pComponent->GetProperty(Cy_XString("transformation"), value);
    const Cy_XString text = value.GetTag() == CY_VT_EMPTY ? Cy_XString() : value.ToString();
    // Only the start of an edit saves. doUndo reads with save 0, as otherwise a later cancel would
    // restore the undone step instead of the text from before the edit.
    if (save)
        m_strOldValue = text;
    m_values = Cy_TransformValues();
    if (text.IsEmpty())
        return;
    if (Cy_Object* object = value.GetObjectRaw(); object && object->IsInstanceOf(Cy_Transformation::_TypeCode()))
        ParseTransformation(*static_cast<Cy_Transformation*>(object), m_values);
}

void Cy_TransformLayout::ApplyTransform(const Cy_XString* text)
{
    // Without a text the current m_values are written. With one, m_values is left alone, so a
    // caller that passes a recorded text has to read the values back afterwards.
    const Cy_XString written = text ? *text : GetTransformText(m_values);
    (void)m_pComponent->SetProperty(Cy_XString("transformation"), Cy_Variant(written));
    if (Cy_Component* component = transformlayout::AsComponent(m_pComponent))
        component->Redraw(4);
    if (m_pPIDFormBase)
        m_pPIDFormBase->InvalidateForm();
}

void Cy_TransformLayout::AddToUndo()
{
    // Steps that were undone are dropped before the new one is added: with four entries and
    // position 1, two are kept, the new one becomes the third and the position moves to 2. At the
    // start, position -1 empties the list and the first entry lands at 0.
    m_undo.resize(size_t(m_nUndoPos + 1));
    m_undo.push_back(GetTransformText(m_values));
    ++m_nUndoPos;
}

int Cy_TransformLayout::CanUndo(int redo) const
{
    if (m_undo.empty())
        return 0;
    // Entry 0 is the state at the start, so there is nothing to undo at position 0. With three
    // entries, position 1 allows both directions and position 2 only undo.
    return redo ? m_nUndoPos < int(m_undo.size()) - 1 : m_nUndoPos > 0;
}

int Cy_TransformLayout::doUndo(int redo)
{
    if (!m_bTransforming || !CanUndo(redo))
        return 0;
    m_nUndoPos += redo ? 1 : -1;
    const Cy_XString text = m_undo[size_t(m_nUndoPos)];
    // Written first and read back second: ReadTransform takes the numbers from the component's
    // property, so the other order would leave m_values one step behind what is drawn.
    ApplyTransform(&text);
    ReadTransform(0);
    return 1;
}

// --- starting and ending ---------------------------------------------------------

void Cy_TransformLayout::StartTransform()
{
    // The edit works on one component only. Each refusal returns with m_bTransforming still 0, and
    // that flag is how the caller learns whether the edit began.
    if (m_bTransforming || !m_pPIDFormBase || m_pPIDFormBase->GetSelectedCompCount() != 1)
        return;
    m_pPIDFormBase->_ForceSetClickType(0);
    m_values = Cy_TransformValues();
    m_nUndoPos = -1;
    m_undo.clear();
    Cy_Object* selected = m_pPIDFormBase->GetMainSelectedComp();
    if (!selected || !transformlayout::AsComponent(selected))
        return;
    m_pComponent = selected;
    ReadTransform(1);
    CreateTrackers();
    // Set only once the component, its values and the handles are in place. The other methods test
    // this flag alone and then use m_pComponent, m_pPIDFormBase and the front of m_handles without
    // further checks.
    m_bTransforming = 1;
    // Records the untouched state as entry 0, the one the first undo goes back to.
    AddToUndo();
    m_pPIDFormBase->InvalidateForm();
}

void Cy_TransformLayout::EndTransform(int complete)
{
    if (!m_bTransforming)
        return;
    // Cancelling writes back the saved text itself, not undo entry 0, which is text rebuilt from
    // the parsed values. Completing needs no write, because every applied change is on the
    // component already.
    if (!complete)
        (void)m_pComponent->SetProperty(Cy_XString("transformation"), Cy_Variant(m_strOldValue));
    Cy_PIDFormBase* surface = m_pPIDFormBase;
    // The surface is told of the change and takes one undo point for the whole edit; the single
    // steps stay in this class's list and are dropped below. A cancelled edit leaves no undo
    // point.
    if (complete && surface) {
        (void)surface->OnUpdateProperty(Cy_XString("style"), Cy_XString(""));
        (void)surface->OnUndoPoint();
    }
    m_bTransforming = 0;
    // m_pDragged points into m_handles, so it has to be dropped before the vector is cleared. The
    // same holds for anything else that would rebuild the handles during a drag.
    m_pDragged = nullptr;
    if (Cy_Component* component = transformlayout::AsComponent(m_pComponent))
        component->Redraw(4);
    m_pComponent = nullptr;
    m_handles.clear();
    m_undo.clear();
    m_nUndoPos = -1;
    if (surface) {
        surface->InvalidateForm();
        surface->SetFocusFormLayout();
    }
}

void Cy_TransformLayout::EndCompleteTransform()
{
    EndTransform(1);
}

void Cy_TransformLayout::EndCancelTransform()
{
    EndTransform(0);
}

// --- commands ---------------------------------------------------------------------

void Cy_TransformLayout::Changed()
{
    // One command is one undo step. A drag does not come through here: it applies on every mouse
    // move and records only when the button is released.
    ApplyTransform();
    AddToUndo();
}

void Cy_TransformLayout::GetFlip(int& vertical, int& horizontal) const
{
    vertical = m_values.flipVertical;
    horizontal = m_values.flipHorizontal;
}

void Cy_TransformLayout::SetFlip(int vertical, int horizontal)
{
    if (!m_bTransforming)
        return;
    m_values.flipVertical = vertical;
    m_values.flipHorizontal = horizontal;
    Changed();
}

void Cy_TransformLayout::SetCenterOrigin()
{
    if (!m_bTransforming)
        return;
    Cy_Variant position;
    (void)m_pComponent->GetProperty(Cy_XString("position1"), position);
    Cy_Object* object = position.GetObjectRaw();
    if (!object || !object->IsInstanceOf(Cy_Position::_TypeCode()))
        return;
    Cy_Variant width, height;
    (void)object->GetProperty(Cy_XString("width"), width);
    (void)object->GetProperty(Cy_XString("height"), height);
    // The origin counts from the component's left top corner, so half the size is the centre; the
    // division drops the half pixel, 101 giving 50. A position that is no Cy_Position changes
    // nothing and records no step.
    m_values.originX = width.ToInt32() / 2;
    m_values.originY = height.ToInt32() / 2;
    Changed();
}

void Cy_TransformLayout::SetRotate_Relative(int degrees)
{
    if (!m_bTransforming)
        return;
    // Added without wrapping, so 350 and 20 give 370; GetSector wraps for itself when it needs a
    // direction.
    m_values.rotate += degrees;
    Changed();
}

void Cy_TransformLayout::SetScale_Relative(double x, double y)
{
    if (!m_bTransforming)
        return;
    // Factors multiply what is there: 1.5 scaled by 2 becomes 3. After a factor of 0, no later
    // factor can raise the scale again.
    m_values.scaleX *= x;
    m_values.scaleY *= y;
    Changed();
}

void Cy_TransformLayout::ResetAll(int apply, int record)
{
    if (!m_bTransforming)
        return;
    const Cy_TransformValues reset;
    m_values = reset;
    // The two flags are independent and count only when they are exactly 1, so a caller can reset
    // the values alone, or write them without adding an undo step.
    if (apply == 1)
        ApplyTransform();
    if (record == 1)
        AddToUndo();
}

// --- handles ----------------------------------------------------------------------

void Cy_TransformLayout::CreateTrackers()
{
    m_handles.clear();
    // The order decides which handle wins where they overlap, since HitTestTracker returns the
    // first hit: the origin before all, the small scale handles before the large rotate and skew
    // ones around them, the move area last. OriginWindowPoint also relies on the origin being in
    // front.
    m_handles.push_back({0, 4});
    for (const int position : {0, 1, 2, 3, 5, 6, 7, 8})
        m_handles.push_back({1, position});
    for (const int position : {0, 2, 6, 8})
        m_handles.push_back({2, position});
    for (const int position : {1, 3, 5, 7})
        m_handles.push_back({3, position});
    m_handles.push_back({4, 4});
}

Cy_Rect Cy_TransformLayout::GetHandleRect(const Handle& handle) const
{
    if (!m_pComponent || !m_pPIDFormBase)
        return Cy_Rect();
    Cy_Rect r = m_pPIDFormBase->GetRectRoot(m_pComponent, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    const int tx = m_values.translateX, ty = m_values.translateY;
    Cy_Rect base;
    if (handle.kind == 0) {
        // The origin goes through the parent's canvas, which lacks the component's own
        // translation, so tx and ty are added by hand.
        const Cy_Point at = MapPoint(Cy_Point(r.left + m_values.originX, r.top + m_values.originY), ParentCanvas(), 0);
        base = Cy_Rect(at.x + tx - 5, at.y + ty - 5, at.x + tx + 5, at.y + ty + 5);
    } else if (handle.kind == 4) {
        base = r;
        base.Offset(tx, ty);
    } else {
        const int s = handle.kind == 1 ? 8 : 30;
        const int column = handle.position % 3, row = handle.position / 3;
        const Cy_Point plain(column == 0 ? r.left : column == 1 ? (r.left + r.right) / 2 : r.right,
                             row == 0 ? r.top : row == 1 ? (r.top + r.bottom) / 2 : r.bottom);
        Cy_Canvas* own = OwnCanvas();
        // The component's canvas carries the translation already once the
        // text is applied.
        const Cy_Point at = MapPoint(plain, own, 0);
        // A second point, s further out from the plain rectangle, is mapped too; the line between
        // both gives the outward direction after rotation, skew and flip.
        const Cy_Point out = MapPoint(Cy_Point(plain.x + (column - 1) * s, plain.y + (row - 1) * s), own, 0);
        // A transformation that squeezes the component to a point leaves no
        // direction: the handle sits on the point.
        const double d = GetDistance(at, out);
        const int dx = out.x - at.x, dy = out.y - at.y;
        // The centre lies s / 2 outwards from the mapped edge point, whatever the scale. For an
        // unturned right side handle at x 100 with s 8, dx and d are 8, so left is (8 + 200) / 2 -
        // 4 = 100 and the handle covers 100 to 108, just outside the component.
        const int left = (int(d == 0 ? 0 : std::trunc(s * dx / d)) + 2 * at.x) / 2 - s / 2;
        const int top = (int(d == 0 ? 0 : std::trunc(s * dy / d)) + 2 * at.y) / 2 - s / 2;
        base = Cy_Rect(left, top, left + s, top + s);
    }
    m_pPIDFormBase->ConvertToBaseRect(base, 0, 1);
    return base;
}

const Cy_TransformLayout::Handle* Cy_TransformLayout::HitTestTracker(Cy_Point point) const
{
    for (const Handle& handle : m_handles) {
        if (handle.kind != 4) {
            if (GetHandleRect(handle).Contains(point.x, point.y))
                return &handle;
            continue;
        }
        // The move handle is the component's own area as drawn: the point
        // goes back through its transformation onto the plain rectangle.
        Cy_Point base = point;
        // Two steps back: window pixels to base space first, then through the component's
        // canvases. MapPoint expects base points, so the order cannot be swapped.
        m_pPIDFormBase->ConvertToBasePoint(base, 1, 1);
        base = MapPoint(base, OwnCanvas(), 1);
        const Cy_Rect r = m_pPIDFormBase->GetRectRoot(m_pComponent, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        if (r.Contains(base.x, base.y))
            return &handle;
    }
    return nullptr;
}

Cy_Canvas* Cy_TransformLayout::OwnCanvas() const
{
    return Cy_PIDFormBase::GetCanvas(m_pComponent);
}

Cy_Canvas* Cy_TransformLayout::ParentCanvas() const
{
    Cy_Canvas* own = OwnCanvas();
    return own ? own->GetParent() : nullptr;
}

Cy_Point Cy_TransformLayout::MapPoint(Cy_Point base, Cy_Canvas* canvas, int inverse) const
{
    Cy_ContainerCanvas* root = m_pPIDFormBase ? m_pPIDFormBase->GetRootCanvas() : nullptr;
    // The root itself and a component without a canvas have no transformation to go through, so
    // the point comes back unchanged.
    if (!canvas || !root || canvas == root)
        return base;
    // Base space starts at the form, the canvases count in absolute pixels.
    Cy_Rect at;
    (void)root->GetCanvasRect(at, CY_COORD_ABSOLUTE);
    const Cy_Rect form = Cy_PIDFormBase::GetRect(m_pPIDFormBase);
    const int ox = at.left - form.left, oy = at.top - form.top;
    Cy_Point p(base.x + ox, base.y + oy);
    if (!inverse) {
        root->GetTransformedPoint(&p, canvas, 0);
        return Cy_Point(p.x - ox, p.y - oy);
    }
    // Back through the same canvases, outermost first, each about its
    // absolute corner as the way onto the surface turns it. (The engine's
    // own inverse counts from the root window's corner and undoes the
    // surface's zoom, which base points never carry.)
    std::vector<const Cy_Canvas*> chain;
    for (const Cy_Canvas* c = canvas; c && c != root && chain.size() < 64; c = c->GetContainerParent())
        chain.push_back(c);
    // The chain was collected from the inside out and is undone from the outside in. With a canvas
    // corner at 100 and a plain scale of 2, point 140 is 40 from the corner, goes back to 20 and
    // becomes 120.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Cy_Transform* transform = (*it)->GetTransform();
        if (!transform || transform->IsUnitMatrix())
            continue;
        Cy_Rect corner;
        (void)(*it)->GetCanvasRect(corner, CY_COORD_ABSOLUTE);
        double x = double(p.x) - corner.left, y = double(p.y) - corner.top;
        transform->GetInversedPoint(x, y);
        p = Cy_Point(CySaturateInt32(x) + corner.left, CySaturateInt32(y) + corner.top);
    }
    return Cy_Point(p.x - ox, p.y - oy);
}

Cy_Point Cy_TransformLayout::OriginWindowPoint() const
{
    const Cy_Rect origin = GetHandleRect(m_handles.front());
    return Cy_Point((origin.left + origin.right) / 2, (origin.top + origin.bottom) / 2);
}

void Cy_TransformLayout::UpdateCursor(Cy_Point point)
{
    // During a drag the held handle keeps deciding the cursor, even when the pointer has left it.
    // Over no handle the cursor stays as it is.
    const Handle* handle = m_pDragged ? m_pDragged : HitTestTracker(point);
    if (!handle)
        return;
    int sector = -1;
    if (handle->kind == 1 && handle->position % 2 == 1) {
        // A side's scale cursor follows the rotation alone, not the place of the handle, because a
        // moved origin would tilt the angle between the two. Opposite sides share a cursor, so 90
        // serves for top and bottom and 0 for left and right.
        sector = GetSector(m_values.rotate + (handle->position == 1 || handle->position == 7 ? 90 : 0));
    } else if (handle->kind >= 1 && handle->kind <= 3) {
        const Cy_Rect rect = GetHandleRect(*handle);
        const Cy_Point centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        sector = GetSector(GetAngle(OriginWindowPoint(), centre));
    }
    (void)m_pPIDFormBase->OnChangeCursor(
        static_cast<_CYPIDCURSORTYPE>(GetCursorValue(handle->kind, sector, handle->position)));
}

// --- input ------------------------------------------------------------------------

int Cy_TransformLayout::ValidPosOn(Cy_Point&)
{
    return m_bTransforming;
}

void Cy_TransformLayout::OnLButtonDown(Cy_Point point)
{
    if (!m_bTransforming)
        return;
    const Handle* hit = HitTestTracker(point);
    if (!hit)
        return;
    // A handle already held stays held if a second press arrives without a release between.
    if (!m_pDragged)
        m_pDragged = hit;
    m_pPIDFormBase->ConvertToBasePoint(point, 1, 1);
    m_ptPress = m_ptLast = point;
}

void Cy_TransformLayout::OnMouseMove(Cy_Point point)
{
    if (!m_bTransforming)
        return;
    UpdateCursor(point);
    if (!m_pDragged)
        return;
    const Cy_Point pivot = [&] {
        Cy_Point k = OriginWindowPoint();
        m_pPIDFormBase->ConvertToBasePoint(k, 1, 1);
        return k;
    }();
    Cy_Point c = point;
    m_pPIDFormBase->ConvertToBasePoint(c, 1, 1);
    const Cy_Point l = m_ptLast;
    const Cy_Rect r = m_pPIDFormBase->GetRectRoot(m_pComponent, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    Cy_TransformValues& v = m_values;
    switch (m_pDragged->kind) {
    case 0: {
        // The origin counts in the parent's plain space.
        const Cy_Point q = MapPoint(c, ParentCanvas(), 1);
        // Undoes what GetHandleRect adds, so the origin's centre follows the pointer: with r.left
        // 100, translateX 10 and the pointer at 150 the origin becomes 40, and the handle is drawn
        // at 100 + 40 + 10 = 150 again.
        v.originX = q.x - r.left - v.translateX;
        v.originY = q.y - r.top - v.translateY;
        break;
    }
    case 1: {
        // Measured in the component's plain space, about the origin there,
        // so a turned component scales along its own axes.
        using transformlayout::NonZero;
        const Cy_Point o(r.left + v.originX, r.top + v.originY);
        const Cy_Point cc = MapPoint(c, OwnCanvas(), 1), ll = MapPoint(l, OwnCanvas(), 1);
        const int position = m_pDragged->position;
        const bool xAxis = transformlayout::IsCorner(position) || position == 3 || position == 5;
        const bool yAxis = transformlayout::IsCorner(position) || position == 1 || position == 7;
        // The scale grows by the ratio of the new distance from the origin to the last one: 50 to
        // 70 makes 1 into 1.4. Distances are absolute, so dragging across the origin does not
        // mirror the component; only SetFlip changes the flip.
        if (xAxis)
            v.scaleX = NonZero(std::abs(cc.x - o.x)) * NonZero(v.scaleX) / NonZero(std::abs(ll.x - o.x));
        if (yAxis)
            v.scaleY = NonZero(std::abs(cc.y - o.y)) * NonZero(v.scaleY) / NonZero(std::abs(ll.y - o.y));
        break;
    }
    case 2:
        // Adds the angle passed since the last move, so the rotation does not jump when the handle
        // is grabbed off its centre. Crossing the zero line from 359 to 1 adds -358, which is the
        // same turn as 2.
        v.rotate += GetAngle(pivot, c) - GetAngle(pivot, l);
        break;
    case 3: {
        const double a1 = GetAngle(pivot, l), a2 = GetAngle(pivot, c);
        if (m_pDragged->position == 1 || m_pDragged->position == 7)
            v.skewX += a1 - a2;
        else
            v.skewY += a2 - a1;
        break;
    }
    default:
        v.translateX += c.x - l.x;
        v.translateY += c.y - l.y;
        break;
    }
    ApplyTransform();
    // Kept in base space, and only after the step is applied: the next move measures from here,
    // and scaling maps this point again through the transformation just written.
    m_ptLast = c;
}

void Cy_TransformLayout::OnLButtonUp(Cy_Point)
{
    if (!m_bTransforming || !m_pDragged)
        return;
    m_pDragged = nullptr;
    m_pPIDFormBase->InvalidateForm();
    // The moves only applied their changes, so the whole drag becomes a single undo step.
    AddToUndo();
}

void Cy_TransformLayout::OnRButtonDown(Cy_Point&)
{
    if (m_bTransforming)
        (void)m_pPIDFormBase->OnPopupMenu(CY_PIDLAYOUT_TRANSFORM, 1);
}

void Cy_TransformLayout::OnKeyDown(unsigned int& key)
{
    if (!m_bTransforming)
        return;
    if (key == 13)
        EndCompleteTransform();
    else if (key == 27)
        EndCancelTransform();
}

// --- drawing ----------------------------------------------------------------------

// The component's area in a translucent blue.
void Cy_TransformLayout::DrawBack(Cy_Painter& painter)
{
    if (!m_bTransforming)
        return;
    const Cy_Rect r = m_pPIDFormBase->GetRectRoot(m_pComponent, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    Cy_PainterPath path;
    for (const Cy_Point& corner : {Cy_Point(r.left, r.top), Cy_Point(r.right, r.top), Cy_Point(r.right, r.bottom),
                                   Cy_Point(r.left, r.bottom)}) {
        // Mapped through the parent's canvas, so the area shows the component's rectangle without
        // its own transformation, while the handles show the transformed one.
        const Cy_Point mapped = MapPoint(corner, ParentCanvas(), 0);
        Cy_Rect p(mapped, mapped);
        m_pPIDFormBase->ConvertToBaseRect(p, 0, 1);
        path.AddPoint(p.left + 0.5, p.top + 0.5);
    }
    painter.FillPath(Cy_Brush(Cy_Colorref(100, 100, 255, 75)), path);
}

// The origin as a white dotted circle with its centre point, the scale
// handles as red dots; the other handles only take the mouse.
void Cy_TransformLayout::DrawFront(Cy_Painter& painter)
{
    if (!m_bTransforming)
        return;
    // Drawn in reverse, so the origin, first in the list and first in the hit test, ends up on
    // top.
    for (auto it = m_handles.rbegin(); it != m_handles.rend(); ++it) {
        const Cy_Rect rect = GetHandleRect(*it);
        const int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
        if (it->kind == 0) {
            const int diameter = int(rect.Width());
            painter.FillCircle(Cy_Brush(Cy_Colorref(255, 255, 255, 200)), cx, cy, diameter);
            painter.DrawCircle(Cy_Pen(Cy_Colorref(0, 0, 0), CY_PS_DOT), cx, cy, diameter);
            painter.FillRectangle(Cy_Brush(Cy_Colorref(0, 0, 0)), cx, cy, 1, 1);
        } else if (it->kind == 1) {
            // The dot is always 8 window pixels wide, while the rectangle that takes the mouse
            // grows with the zoom.
            painter.FillCircle(Cy_Brush(Cy_Colorref(255, 0, 0)), cx, cy, 8);
        }
    }
}

// --- the surface's members of the transform edit -----------------------------------

int Cy_PIDFormBase::IsTransforming() const
{
    return m_pTransformLayout && m_pTransformLayout->IsTransforming();
}

void Cy_PIDFormBase::TransformEdit()
{
    if (!m_pTransformLayout || !m_pLayoutControl)
        return;
    // Works as a switch: called while the overlay has the focus it completes the edit. While
    // another layout has the focus it does nothing.
    if (m_pLayoutControl->GetFocus() == m_pTransformLayout.Get()) {
        m_pTransformLayout->EndCompleteTransform();
        return;
    }
    if (m_pLayoutControl->GetFocus())
        return;
    m_pTransformLayout->StartTransform();
    // StartTransform returns no result, so the flag is asked. Taking the focus after a refused
    // start would make the next call try to complete an edit that never began.
    if (m_pTransformLayout->IsTransforming())
        m_pLayoutControl->SetFocus(m_pTransformLayout.Get());
}
