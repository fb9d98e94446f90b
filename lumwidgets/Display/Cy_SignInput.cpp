// The sign pad's input: a press starts a stroke at its point, moves with
// the left button down add points to it, thinned so that a point within
// kThinning pixels of the last one (in both directions) is dropped; there
// is no smoothing. The release is the component's own (capture, event): a
// stroke ends because later moves come without the button. Losing the
// focus commits in "afterkillfocus" mode. Touch scrolling over a pad that
// is not signed is taken from the page, so that it does not scroll under
// the pen.
#include "lumwidgets/Display/Cy_Sign.h"

#include "lumwidgets/Display/Cy_DisplayInput.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <cmath>

namespace {

using namespace cy_widget_events;
using namespace cy_display_input;

constexpr int16_t kMobilePressed = 101;
constexpr int16_t kDragScrollPressed = 120;
constexpr int16_t kDragScrollTouch = 121;

void Change(int16_t& current, int16_t& previous, int16_t value)
{
    previous = current;
    current = value;
}

}  // namespace

int Cy_Sign::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Sign> keep(this);
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, RecordOf(info));
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (!canvas || target != canvas.Get() || !mouse || !(mouse->buttons & CY_MOUSE_LBUTTON))
        return result;
    if (Cy_SystemUtil::IsMobileDevice()) {
        Change(mobileFocusStatus, previousMobileFocusStatus, kMobilePressed);
        onchange_mobilefocus(info);
        if (canvas && IsEnabled() && CheckKeyStatus(kVirtualLeftButton, 0))
            (void)SetCapture();
    } else if (SetFocusCapture(1, 1) == 0) {
        return result;
    }
    Change(touchScrollStatus, previousTouchScrollStatus, kDragScrollPressed);
    onchange_dragscroll(info);
    // A signed pad takes no new strokes.
    if (m_value)
        return result;
    Cy_ObjectPtrT<Cy_PainterPath> stroke(new Cy_PainterPath);
    if (!stroke)
        return result;
    stroke->AddPoint(Window2Component(Cy_Point(mouse->x, mouse->y)));
    (void)AddPathDataList(stroke.Get());
    Redraw(4);
    return result;
}

int Cy_Sign::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Sign> keep(this);
    const int result = Fire<Cy_MouseEventInfo>(*this, onmousemove, RecordOf(info));
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (!mouse || !(mouse->buttons & CY_MOUSE_LBUTTON) || m_value || !m_strokes.Get() || !m_current)
        return result;
    const Cy_Point at = Window2Component(Cy_Point(mouse->x, mouse->y));
    const int count = m_current->GetCount();
    if (count > 0) {
        const Cy_PointF& last = m_current->GetPoint(count - 1);
        const int x = int(std::trunc(last.x)), y = int(std::trunc(last.y));
        if (at.x >= x - kThinning && at.x < x + kThinning && at.y >= y - kThinning && at.y < y + kThinning)
            return result;
    }
    m_current->AddPoint(at);
    Redraw(4);
    return result;
}

void Cy_Sign::OnKillFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Sign> keep(this);
    if (!canvas || canvas->CanFireFocusEvent(0))
        (void)Fire<Cy_KillFocusEventInfo>(*this, onkillfocus, RecordOf(info));
    if (HoldsCapture(*this))
        (void)ReleaseCapture();
    if (m_bindUpdate == kAfterKillFocus) {
        Commit();
        (void)PushValue();
    }
    Change(focusStatus, previousFocusStatus, CY_STATUS_UNFOCUSED);
    onchange_focus(info);
}

int Cy_Sign::OnHTouchScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    Change(touchScrollStatus, previousTouchScrollStatus, kDragScrollTouch);
    onchange_dragscroll(info);
    return m_signed ? 0 : 1;
}

int Cy_Sign::OnVTouchScroll(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return OnHTouchScroll(target, info);
}

int Cy_Sign::OnKineticScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info && !m_signed ? 1 : 0;
}

int Cy_Sign::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}
