// The design surface's geometry: the three coordinate spaces (window, base,
// form) and the conversions between them, zoom and scroll, moving and
// resizing components, the resize arithmetic of the selection handles and
// the z-order commands.
//
// window = base * zoom + zero - scroll, every product truncated toward
// zero. The zero position is where the rulers end (the grid overlay keeps
// it); the scroll position is the design window's.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "lumdesignmodel/util/CTiPositionKeeper.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/WinUser.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Rounds toward zero on both sides of it, so 2.7 gives 2 and -2.7 gives -2, where a floor would
// give -3. Coordinates left of or above the origin depend on this. The result has to fit an int.
int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

// The returned pointer comes out of holder, so the caller keeps holder alive for as long as it
// uses the position. The result of the read is stored even when null is returned, and a
// non-negative result does not prove a position was found: the value may be of another type.
Cy_Position* PositionOf(const Cy_Object* object, Cy_Variant& holder, int32_t* result = nullptr)
{
    const int32_t read = object->GetProperty(Cy_XString("position1"), holder);
    if (result)
        *result = read;
    if (read < 0)
        return nullptr;
    Cy_Object* value = holder.Deref().ToObject();
    return value && value->IsInstanceOf(Cy_Position::_TypeCode()) ? static_cast<Cy_Position*>(value) : nullptr;
}

// The cast only drops const, because GetCanvas is called on a non-const object. Callers test for
// null, which is how an object without a canvas is left out.
Cy_Canvas* CanvasOf(const Cy_Object* object)
{
    return CyObjectAs<Cy_Canvas>(const_cast<Cy_Object*>(object)->GetCanvas());
}

// The ancestor whose parent is the surface (or has none), from object up.
const Cy_Object* TopLevelAncestor(const Cy_Object* object, const Cy_Object* surface)
{
    const Cy_Object* at = object;
    while (at) {
        // An object lying directly on the surface is its own answer. With a button in a container
        // on the surface, the first pass climbs from the button to the container, and the second
        // returns the container.
        const Cy_Object* parent = at->GetParentObject();
        if (!parent || parent == surface)
            return at;
        at = parent;
    }
    return object;
}

// A null object, a failed read and a stored 0 all give 0. For "positionstep" that means a
// component without the property counts as being on step 0, not as one with a negative step.
int ReadInt(const Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) < 0)
        return 0;
    return value.Deref().ToInt32();
}

// Exchanges two handle numbers within one value and leaves other numbers alone. The else matters:
// a second plain if would turn the b just written back into a.
void Swap(int& node, int a, int b)
{
    if (node == a)
        node = b;
    else if (node == b)
        node = a;
}

}  // namespace

// --- rectangles of objects ---------------------------------------------------------

Cy_Rect Cy_PIDFormBase::GetRect(const Cy_Object* object)
{
    // Reads the position property, not the canvas. An empty rectangle therefore stands for a null
    // object, a failed read or a value that is no Cy_Position, and callers cannot tell these
    // apart.
    if (!object)
        return Cy_Rect();
    Cy_Variant holder;
    const Cy_Position* position = PositionOf(object, holder);
    return position ? position->GetRect() : Cy_Rect();
}

// A nested component has the step of its top-level container, so its own property is not looked
// at. The surface itself and null answer 0. A negative value is meaningful: GetRectRoot and
// MovePositionSelected treat it separately.
int Cy_PIDFormBase::GetPositionStep(const Cy_Object* object)
{
    if (!object || object == this)
        return 0;
    return ReadInt(TopLevelAncestor(object, this), "positionstep");
}

// Measures an object relative to the form and, on request, shifts it to its step. Form-type
// objects take their rectangle from the position property; others take it from their canvas, less
// the origin of the root's client area. The surface itself returns before any of this, so rectType
// and stepType do not affect it.
Cy_Rect Cy_PIDFormBase::GetRectRoot(const Cy_Object* object, _CYGETRECTTYPE rectType, _CYGETSTEPRECTTYPE stepType)
{
    if (!object)
        return Cy_Rect();
    const Cy_Rect form = GetRect(this);
    if (object == this)
        return form;
    const int subEdit = IsSubEdit();
    // During a sub-edit the step is that of the open container, whichever object was asked for.
    const Cy_Object* start = subEdit && m_pSubEditLayout->GetSubEditObject() ? m_pSubEditLayout->GetSubEditObject() : object;
    const int step = ReadInt(TopLevelAncestor(start, this), "positionstep");
    const int stepWidth = m_pStepLayout ? m_pStepLayout->GetStepWidth() : 0;
    const int pressed = m_pStepLayout ? m_pStepLayout->GetPressedStep() : 0;

    Cy_Rect rect;
    if (IsPIDFormBase(object)) {
        rect = GetRect(object);
        if (stepType == CYGETSTEPRECT_NONE)
            return rect;
        // A step of 0 or more moves the rectangle by whole step widths: with step 2, width 800 and
        // left 50, left becomes 1650.
        if (step >= 0) {
            rect.Offset(step * stepWidth, 0);
        } else if (subEdit || stepType != CYGETSTEPRECT_PRESSED) {
            // Folds the rectangle back into the first step width. With a width of 800, left 1700
            // and right 1800 become 100 and 200. The right side is computed first because it needs
            // the old left, and the test on stepWidth keeps the remainder from dividing by zero.
            if (stepWidth > 0) {
                const int left = rect.left % stepWidth;
                rect.right = rect.right - rect.left + left;
                rect.left = left;
            }
        } else {
            rect.Offset(stepWidth * pressed, 0);
        }
        return rect;
    }
    const Cy_Canvas* canvas = CanvasOf(object);
    const Cy_ContainerCanvas* root = GetRootCanvas();
    if (!canvas || !root)
        return Cy_Rect();
    canvas->GetCanvasRect(rect, CY_COORD_ABSOLUTE, nullptr, nullptr);
    Cy_Rect client;
    root->GetClientRect(client, CY_COORD_ABSOLUTE, nullptr, nullptr);
    rect.Offset(-client.left, -client.top);
    // Without this the result stays relative to the client area; CYGETRECT_ROOT adds the form's
    // own position.
    if (rectType == CYGETRECT_ROOT)
        rect.Offset(form.left, form.top);
    if (stepType != CYGETSTEPRECT_NONE) {
        // Unlike the form branch above, nothing is folded here: with a negative step the canvas
        // rectangle stays as it is, unless the pressed step is asked for outside a sub-edit.
        if (step >= 0)
            rect.Offset(step * stepWidth, 0);
        else if (stepType == CYGETSTEPRECT_PRESSED && !subEdit)
            rect.Offset(stepWidth * pressed, 0);
    }
    return rect;
}

// Starts from the canvas in root window coordinates, takes off the zero position, then the left
// and top of each ancestor up to the last one. Without a canvas it starts from an empty rectangle,
// and the ancestors' offsets are still subtracted. Zoom and scroll are not undone here.
Cy_Rect Cy_PIDFormBase::GetTransformedRect(const Cy_Object* object)
{
    if (!object)
        return Cy_Rect();
    Cy_Rect rect;
    if (const Cy_Canvas* canvas = CanvasOf(object)) {
        canvas->GetCanvasRect(rect, CY_COORD_ROOTWINDOW, nullptr, nullptr);
        const Cy_Point zero = GetZeroPos();
        rect.Offset(-zero.x, -zero.y);
    }
    for (const Cy_Object* parent = object->GetParentObject(); parent; parent = parent->GetParentObject()) {
        const Cy_Rect at = GetRect(parent);
        rect.Offset(-at.left, -at.top);
    }
    return rect;
}

// --- conversions -------------------------------------------------------------------

void Cy_PIDFormBase::ConvertToBasePoint(Cy_Point& point, int toBase, int unzoom)
{
    // Two separate stages: an optional division by the zoom that stays in window space, then a
    // shift by zero and scroll whose direction toBase selects. With a ruler, zoom 2, zero 30 and
    // scroll 20, window x 250 becomes (20 + 250 - 30) / 2 + 30 - 20 = 130, and the shift makes it
    // 130 - 30 + 20 = 120. Going back, 120 * 2 + 30 - 20 is 250.
    const Cy_Point zero = GetZeroPos();
    const int sx = GetScrollPos(0), sy = GetScrollPos(1);
    if (unzoom) {
        point.x = Trunc((sx + point.x - zero.x) / m_dZoom + zero.x - sx);
        point.y = Trunc((sy + point.y - zero.y) / m_dZoom + zero.y - sy);
    }
    const int sign = toBase ? 1 : -1;
    if (m_pRulerLayout) {
        point.x -= sign * zero.x;
        point.y -= sign * zero.y;
    } else {
        point.x += sign * zero.x;
        point.y += sign * zero.y;
    }
    point.x += sign * sx;
    point.y += sign * sy;
}

// The third argument multiplies here, while in ConvertToBasePoint it divides. Callers drawing a
// base rectangle pass toBase 0 and zoom 1: with a ruler, zoom 2, zero 30 and scroll 20, left 120
// becomes 240 and then 250. The scaling has to precede the shift, since zero and scroll are window
// distances.
void Cy_PIDFormBase::ConvertToBaseRect(Cy_Rect& rect, int toBase, int zoom)
{
    if (zoom) {
        // Each side is truncated by itself, so equal widths can differ by a pixel after scaling:
        // at zoom 1.5, sides 1 and 2 become 1 and 3, but 2 and 3 become 3 and 4.
        rect.left = Trunc(rect.left * m_dZoom);
        rect.top = Trunc(rect.top * m_dZoom);
        rect.right = Trunc(rect.right * m_dZoom);
        rect.bottom = Trunc(rect.bottom * m_dZoom);
    }
    const Cy_Point zero = GetZeroPos();
    const int sign = toBase ? 1 : -1;
    if (m_pRulerLayout)
        rect.Offset(-sign * zero.x, -sign * zero.y);
    else
        rect.Offset(sign * zero.x, sign * zero.y);
    rect.Offset(sign * GetScrollPos(0), sign * GetScrollPos(1));
}

// Scales about the zero position and stays in window coordinates, with no shift to base. At zoom
// 2, zero 30 and scroll 20, x 250 becomes 490 when zoom is set and 130 when it is not.
void Cy_PIDFormBase::ConvertToBaseScalePoint(Cy_Point& point, int zoom)
{
    const Cy_Point zero = GetZeroPos();
    const int sx = GetScrollPos(0), sy = GetScrollPos(1);
    const double factor = zoom ? m_dZoom : 1.0 / m_dZoom;
    point.x = Trunc((sx + point.x - zero.x) * factor + zero.x - sx);
    point.y = Trunc((sy + point.y - zero.y) * factor + zero.y - sy);
}

// Works on x alone, and only for a negative a with a step overlay present; otherwise the point is
// left unchanged. The point is taken to base units, moved back by the active step, optionally
// moved on by b steps, and returned to window units.
void Cy_PIDFormBase::ConvertToBasePointStep(Cy_Point& point, int a, int b)
{
    if (a >= 0 || !m_pStepLayout)
        return;
    const int zx = GetZeroPos().x, sx = GetScrollPos(0);
    const int width = m_pStepLayout->GetStepWidth();
    int x = Trunc((point.x - zx + sx) / m_dZoom);
    x -= width * m_pStepLayout->GetActiveStep();
    // Only an x short of one step width is moved on. With width 400, active step 2, zoom 2, zero
    // 30 and no scroll, window x 1830 is base 900 and then 100; b = 1 makes it 500, which returns
    // as 1030.
    if (b > 0 && x < width)
        x += b * width;
    point.x = Trunc(x * m_dZoom) + zx - sx;
}

Cy_Point Cy_PIDFormBase::GetZeroPos() const
{
    return m_pGridLayout ? m_pGridLayout->GetZeroPos() : Cy_Point();
}

Cy_Rect Cy_PIDFormBase::GetLayoutRect() const
{
    return m_pGridLayout ? m_pGridLayout->GetLayoutRect() : Cy_Rect();
}

// Orders the sides after a resize has carried one past its opposite: left 50 and right 30 become
// 30 and 50. The size is kept, but which side was being moved is lost; MakeRightWayTrack does the
// matching change for the handle.
void Cy_PIDFormBase::MakeRightWayRect(Cy_Rect& rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
}

// The numbers follow PlainDeltas: 2 to 5 are the corners clockwise from top left, and 6 to 9 are
// left, top, right and bottom. A negative scale means the drag crossed the fixed side, so the
// handle becomes its mirror image. With both scales negative, 2 becomes 3 and then 4, the opposite
// corner.
void Cy_PIDFormBase::MakeRightWayTrack(_CYTRCKNODE& node, double sx, double sy)
{
    int n = node;
    if (sx < 0) {
        Swap(n, 2, 3);
        Swap(n, 4, 5);
        Swap(n, 6, 8);
    }
    if (sy < 0) {
        Swap(n, 2, 5);
        Swap(n, 3, 4);
        Swap(n, 7, 9);
    }
    node = static_cast<_CYTRCKNODE>(n);
}

// --- resize deltas -------------------------------------------------------------------
//
// The deltas (left, top, right, bottom) that a drag of handle n by the
// scales sx, sy (new size / old size, from the fixed side) adds to the
// rectangle. Ctrl resizes about the centre; Shift on a corner keeps the
// aspect ratio, reflecting the derived side through the opposite one when
// the drag has passed it; both together keep the ratio about the centre.

namespace {

// d and e are the width and height lost, negative when growing. A positive d moves the left side
// right or the right side left, hence the minus on right and bottom. Doubling a width of 100 gives
// d = -100, so handle 8 adds 100 to right and handle 6 takes 100 from left.
Cy_Rect PlainDeltas(int node, int d, int e)
{
    switch (node) {
    case 2: return Cy_Rect(d, e, 0, 0);
    case 3: return Cy_Rect(0, e, -d, 0);
    case 4: return Cy_Rect(0, 0, -d, -e);
    case 5: return Cy_Rect(d, 0, 0, -e);
    case 6: return Cy_Rect(d, 0, 0, 0);
    case 7: return Cy_Rect(0, e, 0, 0);
    case 8: return Cy_Rect(0, 0, -d, 0);
    case 9: return Cy_Rect(0, 0, 0, -e);
    default: return Cy_Rect();
    }
}

// Both opposite sides move by the full loss, so the size changes by twice d or e: a width of 100
// with d = -20 becomes 140.
Cy_Rect CentredDeltas(int node, int d, int e)
{
    if (node >= 2 && node <= 5)
        return Cy_Rect(d, e, -d, -e);
    if (node == 6 || node == 8)
        return Cy_Rect(d, 0, -d, 0);
    if (node == 7 || node == 9)
        return Cy_Rect(0, e, 0, -e);
    return Cy_Rect();
}

// Keeps the ratio by letting one dimension follow the drag and deriving the other from it. Both w
// and h must be non-zero, which GetResizeRect checks before calling.
Cy_Rect AspectDeltas(int node, int w, int h, int d, int e, double sx, double sy)
{
    const int p = Trunc(w * sx), q = Trunc(h * sy);
    const double aspect = std::fabs(double(h) / w);
    // A new width of nothing is an infinitely steep drag.
    const double steep = p == 0 ? HUGE_VAL : double(q) / p;
    const double shown = (node == 2 || node == 4) ? -steep : steep;
    // The sign of shown is turned for handles 2 and 4, and the test turns with it, so for each
    // corner flipped means that q / p is not positive: one new dimension is negative and the other
    // is not, or the new height is 0.
    const bool flipped = (node == 2 || node == 4) ? !(shown < 0) : !(shown > 0);
    // If the new shape is flatter than the old, the width stands and the height is derived. For
    // 100 by 50 dragged at handle 4 with sx 1.5 and sy 1, 50 / 150 is below 0.5, so d = -50 gives
    // a vertical loss of -25 and the result is 150 by 75.
    const bool horizontalStands = aspect > std::fabs(shown);
    const int fromD = Trunc(double(d) * h / w);
    const int fromE = Trunc(double(e) * w / h);
    // Turns the derived size to the other side of the fixed edge. For 100 by 50 with sx 1.5 and sy
    // -1, fromD is -25 and vertical is 100 + 25 = 125, so the height becomes 50 - 125 = -75: the
    // right ratio, pointing the other way.
    const int vertical = flipped ? 2 * h - fromD : fromD;
    const int horizontal = flipped ? 2 * w - fromE : fromE;
    Cy_Rect r = PlainDeltas(node, d, e);
    // Left and top take the derived loss as it is, right and bottom take it negated, as in
    // PlainDeltas.
    switch (node) {
    case 2:
        r = Cy_Rect(d, e, 0, 0);
        (horizontalStands ? r.top : r.left) = horizontalStands ? vertical : horizontal;
        break;
    case 3:
        r = Cy_Rect(0, e, -d, 0);
        if (horizontalStands)
            r.top = vertical;
        else
            r.right = -horizontal;
        break;
    case 4:
        r = Cy_Rect(0, 0, -d, -e);
        if (horizontalStands)
            r.bottom = -vertical;
        else
            r.right = -horizontal;
        break;
    case 5:
        r = Cy_Rect(d, 0, 0, -e);
        if (horizontalStands)
            r.bottom = -vertical;
        else
            r.left = horizontal;
        break;
    default:
        break;
    }
    return r;
}

}  // namespace

// Returns the four amounts to add to the sides, not a finished rectangle.
Cy_Rect Cy_PIDFormBase::GetResizeRect(Cy_Rect rect, double sx, double sy, _CYTRCKNODE node, _CYKEYSTATUS status)
{
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    // The new size is truncated, not the loss, so the side ends at exactly Trunc(w * sx): 101 at
    // 0.5 gives a size of 50 and d = 51.
    const int d = w - Trunc(w * sx), e = h - Trunc(h * sy);
    const int n = node;
    const bool corner = n >= 2 && n <= 5;
    // A side of no length has no ratio to keep.
    const bool ratio = corner && w != 0 && h != 0;
    switch (status) {
    case CYKEYSTATUS_CTRL:
        return CentredDeltas(n, d, e);
    case CYKEYSTATUS_SHIFT:
        return ratio ? AspectDeltas(n, w, h, d, e, sx, sy) : PlainDeltas(n, d, e);
    case CYKEYSTATUS_CTRLSHIFT: {
        // With both keys held an edge handle resizes as if neither were, whereas Ctrl alone would
        // centre it. A corner of a rectangle without width or height is still centred, only
        // without the ratio.
        if (!ratio)
            return corner ? CentredDeltas(n, d, e) : PlainDeltas(n, d, e);
        const double aspect = std::fabs(double(h) / w);
        // The distance from the centre to the dragged side. A side on the centre line counts as
        // infinitely steep, so the width is then derived from the height. For 0, 0, 100, 50 with
        // sx 1.5 and sy 1, across is 100 and dragged 0.25, below 0.5; dl = -50 gives dt = -25, and
        // the result is 200 by 100.
        const double across = (rect.left + rect.right) / 2.0 - (rect.right - w * sx);
        const double dragged = across == 0 ? HUGE_VAL
                                           : std::fabs(((rect.top + rect.bottom) / 2.0 - (rect.bottom - h * sy)) / across);
        int dl = d, dt = e;
        if (aspect > dragged)
            dt = Trunc(double(d) * h / w);
        else
            dl = Trunc(double(e) * w / h);
        return Cy_Rect(dl, dt, -dl, -dt);
    }
    default:
        return PlainDeltas(n, d, e);
    }
}

Cy_Rect Cy_PIDFormBase::GetResizeRect(Cy_Rect rect, double sx, double sy, _CYTRCKNODE node, int ctrl, int shift)
{
    // The two flags are joined as bits, so CYKEYSTATUS_CTRLSHIFT has to equal the two single
    // values combined for the other overload to find its case.
    const int status = (ctrl ? CYKEYSTATUS_CTRL : 0) | (shift ? CYKEYSTATUS_SHIFT : 0);
    return GetResizeRect(rect, sx, sy, node, static_cast<_CYKEYSTATUS>(status));
}

// --- zoom and scroll --------------------------------------------------------------------

void Cy_PIDFormBase::SetZoom(int percent)
{
    // 150 is stored as 1.5. The conversions to base divide by this factor, so percent must not be
    // 0.
    m_dZoom = percent / 100.0;
    Cy_FormBase::SetZoom(percent);
    InvalidateForm();
    // The host updates its zoom display and scroll ranges.
    const HWND window = m_pFormWnd ? m_pFormWnd->GetWindowHandle() : nullptr;
    // SendMessageW returns only after the parent has handled the message. The new zoom is
    // therefore stored first, so that a host reading it back during the message sees the new
    // value.
    if (const HWND parent = window ? GetParent(window) : nullptr)
        (void)SendMessageW(parent, kZoomChangedMessage, 0, 0);
}

void Cy_PIDFormBase::SetScrollPos(int vertical, int position, int invalidate)
{
    // The invisible-objects, transform, graphic-path, resize and sub-edit
    // overlays keep no scroll position.
    Cy_PIDLayout* const scrolled[] = {m_pGridLayout.Get(),     m_pRulerLayout.Get(), m_pInplaceEditorLayout.Get(),
                                      m_pTabOrderLayout.Get(), m_pBindLayout.Get(),  m_pStepLayout.Get()};
    // Each of these overlays keeps its own copy of the position, so all are set together with the
    // window. An overlay left out would go on drawing at the old offset.
    for (Cy_PIDLayout* layout : scrolled) {
        if (!layout)
            continue;
        layout->SetScrollPos(vertical, position);
        layout->InvalidateLayout(layout == m_pRulerLayout.Get() ? 0 : 1, 1, 1, 0);
    }
    if (m_pFormWnd)
        m_pFormWnd->SetScrollPos(vertical, position);
    if (invalidate)
        InvalidateForm();
}

int Cy_PIDFormBase::GetScrollPos(int vertical) const
{
    // The window's value comes first; the overlays stand in for it when there is no window, which
    // works because SetScrollPos gives them the same value. Argument 0 is horizontal and 1 is
    // vertical, as the conversions use them.
    if (m_pFormWnd)
        return m_pFormWnd->GetScrollPos(vertical);
    if (m_pGridLayout)
        return m_pGridLayout->GetScrollPos(vertical);
    if (m_pRulerLayout)
        return m_pRulerLayout->GetScrollPos(vertical);
    if (m_pStepLayout)
        return m_pStepLayout->GetScrollPos(vertical);
    return 0;
}

// --- moving -------------------------------------------------------------------------------

void Cy_PIDFormBase::MovePosition(Cy_Object* object, Cy_Rect rect)
{
    if (!object)
        return;
    // Relative and percent positions keep their kind through the move.
    CTiPositionUnitRecover units(object);
    (void)units.Storage();
    // A script class's or a composite's instance moves the component it
    // wraps (a composite's form), which holds the geometry.
    if (auto* component = Ti_object_safe_cast(object)) {
        (void)component->OnMovePosition(rect);
        (void)component->ResetPosition2ByPosition();
    } else {
        // Left, top, right and bottom, not a width and height. The longest text is 56 characters
        // (four numbers of 11, the word and the spaces), so the buffer holds it with its
        // terminator.
        char text[96];
        std::snprintf(text, sizeof text, "absolute %d %d %d %d", rect.left, rect.top, rect.right, rect.bottom);
        const Cy_Variant value{Cy_XString(text)};
        (void)object->SetProperty(Cy_XString("position1"), value);
    }
    (void)units.Recovery(0);
}

int32_t Cy_PIDFormBase::OnMovePosition(const Cy_Rect& rect)
{
    // The base class moves the surface first, because UpdatePIDFormPosition copies the surface's
    // new rectangle to the form instance. Only the base's result is returned.
    const int32_t moved = Cy_FormBase::OnMovePosition(rect);
    (void)UpdatePIDFormPosition();
    return moved;
}

// Makes the form instance's position follow the surface's. Returns 0 without an instance and
// otherwise the result of reading the position, whether or not anything was changed.
long Cy_PIDFormBase::UpdatePIDFormPosition()
{
    if (!m_pFormInstance)
        return 0;
    Cy_Variant holder;
    int32_t read = 0;
    Cy_Position* position = PositionOf(m_pFormInstance.Get(), holder, &read);
    if (!position)
        return read;
    const Cy_Rect own = GetRect(this);
    const Cy_Rect was = position->GetRect();
    if (own == was)
        return read;
    (void)position->SetValueRect(own);
    // The window has to follow only when the origin changed; a change of size alone stops after
    // the position is written.
    if ((own.left != was.left || own.top != was.top) && m_pFormWnd) {
        m_pFormWnd->UpdatePIDFormPosition();
        InvalidateForm();
    }
    return read;
}

void Cy_PIDFormBase::ResizeFormBaseWindow(Cy_Size size, int invalidate)
{
    const HWND window = GetWindowHandle();
    if (!window)
        return;
    if (m_pLayoutControl)
        m_pLayoutControl->ResizeLayout(size);
    // The origin of the base rectangle stays and only its far sides follow the size. Without a
    // window handle the method returns earlier, so neither the overlays nor this rectangle change.
    m_rcBase.right = m_rcBase.left + size.cx;
    m_rcBase.bottom = m_rcBase.top + size.cy;
    if (invalidate)
        InvalidateForm();
}

// The keyboard move of the selection. A component inside another selected
// one moves with it and is skipped; so is the open container of a
// sub-edit.
int Cy_PIDFormBase::MovePositionSelected(Cy_Point& delta, int resize)
{
    // One tab page among the marks stops the move for the whole selection.
    if (IsCompExistInTrackerList("Tabpage"))
        return 0;
    const Cy_Object* open = IsSubEdit() ? m_pSubEditLayout->GetSubEditObject() : nullptr;
    int moved = 0;
    for (int i = 0; i < GetTrackerCount(); ++i) {
        Cy_Tracker* tracker = GetTracker(i);
        Cy_Object* component = tracker ? tracker->GetComponent() : nullptr;
        if (!component || component == open || !CanvasOf(component) || HasSelectedAncestor(component))
            continue;
        Cy_Rect rect = GetRect(component);
        // Right and bottom move in both modes, left and top only when not resizing. With delta (5,
        // 0), sides 10 and 60 become 15 and 65 in a move and 10 and 65 in a resize.
        rect.right += delta.x;
        rect.bottom += delta.y;
        if (!resize) {
            rect.left += delta.x;
            rect.top += delta.y;
        }
        MakeRightWayRect(rect);
        // Has to be read before MovePosition, as the old place cannot be found afterwards. Both
        // old and new areas are converted to window coordinates for redrawing, so no trace of the
        // component stays behind.
        Cy_Rect before = GetRectRoot(component, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        ConvertToBaseRect(before, 0, 1);
        MovePosition(component, rect);
        (void)SetInvalidateComp(component, 1);
        Cy_Rect after = GetRectRoot(component, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        ConvertToBaseRect(after, 0, 1);
        // A component with a negative step is not tied to one step's place, so this redraw does
        // not rely on the two rectangles.
        if (GetPositionStep(component) < 0) {
            Redraw(4);
        } else {
            (void)RedrawFormRect(before);
            (void)RedrawFormRect(after);
        }
        (void)RedrawFormRect(before);
        (void)RedrawFormRect(after);
        ++moved;
    }
    // Runs even if every component was skipped; the property hook below is called once for the
    // whole selection, and only after a real move. KeyCommand sets its undo point on the same
    // answer.
    UpdateTrackerPosition();
    if (!moved)
        return 0;
    (void)OnUpdateProperty(Cy_XString("position1"), Cy_XString());
    return 1;
}

int Cy_PIDFormBase::HasSelectedAncestor(const Cy_Object* component) const
{
    // The walk stops at the surface, so a mark on the form itself does not hold its components
    // back. The component must not be null.
    for (const Cy_Object* at = component->GetParentObject(); at && at != this; at = at->GetParentObject())
        if (FindTracker(at))
            return 1;
    return 0;
}

// --- z-order ---------------------------------------------------------------------------

void Cy_PIDFormBase::SetOrder(int order)
{
    Cy_ContainerCanvas* root = GetRootCanvas();
    // ApplyOrder takes 1 for front, 2 for back, 4 for one place forward and 8 for one place
    // backward.
    if (!root || GetSelectedCompCount() == 0)
        return;
    ApplyOrder(root, order);
    InvalidateForm();
}

void Cy_PIDFormBase::SetCompOrder(Cy_XString path, int kind, int reverse)
{
    Cy_Object* object = FindChildObject(path);
    if (!object)
        return;
    // ApplyOrder works on the selection, so the object found is made the only selected one first,
    // and it stays selected afterwards.
    ClearTracker();
    InvalidateForm();
    (void)AddTracker(Cy_Tracker::kComponent, nullptr, object, 0);
    Cy_ContainerCanvas* root = GetRootCanvas();
    if (!root)
        return;
    static constexpr int kOrders[][2] = {{1, 2}, {2, 1}, {4, 8}, {8, 4}};
    if (kind < 1 || kind > 4)
        return;
    // The row is kind - 1 and the second column is the opposite command: kind 3 with reverse gives
    // 8, one place backward.
    ApplyOrder(root, kOrders[kind - 1][reverse ? 1 : 0]);
}

// The children of a container, bottom (0) to top. Selected children go to
// the front or back keeping their own order, or one place on, where a
// selected run at the top (or bottom) stays together. A place is a
// component's: the container's own parts (its client canvas, which holds
// its children and bears its own object, the step control, scroll bars)
// are stepped over, neither moved as a child nor counted as a place, so
// that the engine's order of the components stays that of their elements,
// which move one component on. Each container's own children are ordered
// within it.
void Cy_PIDFormBase::ApplyOrder(Cy_Canvas* container, int order)
{
    Cy_Object* own = container->GetAttachedObject();
    auto isPart = [own](Cy_Canvas* child) {
        Cy_Object* object = child ? child->GetAttachedObject() : nullptr;
        // The test for an object comes first, so the calls on child are reached only when it is
        // not null.
        return !object || object == own || child->IsNCChild() || (child->GetStatus() & CY_CANVAS_SUBWINDOW);
    };
    auto isSelected = [this, &isPart](Cy_Canvas* child) {
        // The client canvas bears the container's own object, so with the container selected
        // FindTracker would find it too; isPart has to rule it out first.
        return !isPart(child) && FindTracker(child->GetAttachedObject());
    };
    // Collected before anything moves, since each reordering changes the indexes.
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> selected;
    for (int i = 0; i < container->GetChildCount(); ++i)
        if (Cy_Canvas* child = container->GetChildCanvas(i); isSelected(child))
            selected.emplace_back(child);
    auto told = [&](Cy_Canvas* child, _CYPIDORDERTYPE type) { (void)OnZOrderChanged(child->GetAttachedObject(), type); };
    switch (order) {
    case 1:
        // With A, B, C, D from bottom to top and A and C selected, A goes up first and then C,
        // giving B, D, A, C. Sending to the back runs in reverse for the same reason: C then A
        // gives A, C, B, D.
        for (auto& child : selected) {
            (void)child->BringToFront();
            told(child.Get(), CYPIDORDER_FRONT);
        }
        break;
    case 2:
        for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
            (void)(*it)->BringToBack();
            told(it->Get(), CYPIDORDER_BACK);
        }
        break;
    case 4:
    case 8: {
        const bool forward = order == 4;
        const int way = forward ? 1 : -1;
        const int count = container->GetChildCount();
        bool blocked = false;
        for (int k = 0; k < count; ++k) {
            // Starts at the end the components move toward, so the leader clears the way for the
            // rest. With A and B selected in A, B, C, moving forward gives A, C, B and then C, A,
            // B. Walking the other way would make A pass B.
            const int i = forward ? count - 1 - k : k;
            Cy_Canvas* child = container->GetChildCanvas(i);
            if (isPart(child))
                continue;
            if (!isSelected(child)) {
                blocked = false;
                continue;
            }
            int next = -1;
            for (int j = i + way; j >= 0 && j < count && next < 0; j += way)
                if (!isPart(container->GetChildCanvas(j)))
                    next = j;
            // A selected component with no place left blocks the selected ones right behind it;
            // otherwise, with B and C selected in A, B, C, B would climb over C. The first
            // unselected component lifts the block.
            if (blocked || next < 0) {
                blocked = true;
                continue;
            }
            // Past the parts between and the next component; a part that
            // keeps a zone of its own stops the canvas before it.
            const Cy_ObjectPtrT<Cy_Canvas> held(child);
            // The product with way makes the count positive both ways: from 3 back to 1 is (-2) *
            // (-1) = 2 steps.
            for (int steps = (next - i) * way; steps > 0; --steps)
                (void)(forward ? child->BringToNext() : child->BringToPrev());
            // The hook is told only if the child really arrived at the place of the component it
            // was to pass.
            if (container->GetChildCanvas(next) == child)
                told(child, forward ? CYPIDORDER_FORWARD : CYPIDORDER_BACKWARD);
        }
        break;
    }
    default:
        // An unknown order also ends before the nested containers are visited.
        return;
    }
    // Parts are not skipped here: the client canvas is one, and it holds the container's children.
    for (int i = 0; i < container->GetChildCount(); ++i)
        if (Cy_Canvas* child = container->GetChildCanvas(i); CyObjectAs<Cy_ContainerCanvas>(child))
            ApplyOrder(child, order);
}
