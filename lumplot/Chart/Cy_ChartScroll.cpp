// The chart's view range along the x axis and its scroll bar. The view runs
// from viewmin to viewmax (data indexes), viewcount wide; the scroll range
// scrollmin..scrollmax bounds where it may start, scrollpos is where it
// starts now. The setters keep, as far as the values given allow:
//
// 1. viewmax = viewmin + viewcount - 1, and scrollpos = viewmin;
// 2. a bound given explicitly (scrollmin or scrollmax set, by a script or
//    by autofit) is never crossed by the view, while an implicit one moves
//    out to make room;
// 3. under autofit the view covers every row of the bound dataset and the
//    bar is disabled; switching autofit off gives back the range of before.
//
// The sums of script values are taken in 64 bits and kept in int32 range:
// a view of 2^31 - 1 rows stays a view, never a negative count.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Keeps the view and the scroll range consistent in m_range and in step with the bar. Script
// properties enter through SetRangeValue and script methods through the functions at the end; both
// lead to the same setters, which adjust the dependent slots, ask for a redraw or a layout and
// call SyncScrollBar. Scrolling runs the other way: OnXAxisScroll, attached in OnCreateCanvas,
// takes the bar's position to SetViewMin, fires onxscroll and writes the settled values back to
// the bar. Autofit uses the same setters through ApplyRange, with the earlier range kept in
// m_savedRange.
constexpr int32_t kNeedsArguments = static_cast<int32_t>(0x8500012b);
constexpr int32_t kTypeMismatch = 0x05000001;
constexpr int32_t kOutOfRange = 0x05000002;
// Answered by the position and view setters when the value is already the current one; nothing is
// redrawn or synchronised then.
constexpr int32_t kUnchanged = 1;
// The m_rotateAxis value for which SyncScrollBar stands the bar upright.
constexpr int32_t kExchangeAxes = 1;

// Callers widen the first operand before adding, or the sum would overflow before it got here. A
// count of 2147483647 with a start of 10 sums to 2147483656 after the - 1 and is cut to
// 2147483647.
int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int32_t Fail(Cy_Variant& result, int32_t code)
{
    (void)result.SetNULL();
    return code;
}

bool IsGiven(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return !v.IsEmpty() && !v.IsNull();
}

}  // namespace

// --- the properties ---------------------------------------------------------------------------

int32_t Cy_Chart::GetRangeValue(int which, Cy_Variant& out)
{
    if (which < 0 || which >= kRangeSlots)
        return 0;
    out.Set(m_range[which]);
    return 0;
}

int32_t Cy_Chart::SetRangeValue(int which, const Cy_Variant& value)
{
    // The two scroll bounds also get the original variant, because the integer alone cannot tell a
    // null, which leaves the bound implicit, from a number that was really given.
    const int32_t a = value.Deref().ToInt32();
    switch (which) {
    case kScrollMin:
        return SetScrollMin(a, value);
    case kScrollMax:
        return SetScrollMax(a, value);
    case kScrollPos:
        return SetScrollPosition(a);
    case kViewMin:
        return SetViewMin(a);
    case kViewMax:
        return SetViewMax(a);
    case kViewCount:
        return SetViewCount(a);
    default:
        return 0;
    }
}

bool Cy_Chart::HasExplicitMin() const
{
    return IsGiven(m_explicitMin);
}

bool Cy_Chart::HasExplicitMax() const
{
    return IsGiven(m_explicitMax);
}

int32_t Cy_Chart::SetScrollMin(int32_t a, const Cy_Variant& given)
{
    // Recorded before the early return, so that giving the bound its present value still turns it
    // from implicit into explicit.
    m_explicitMin = given.Deref();
    if (a == m_range[kScrollMin] || a >= m_range[kScrollMax])
        return 0;
    // Raising the minimum takes the view's start along and keeps its width: with a start of 0 and
    // a count of 10, a new minimum of 5 gives a view of 5 to 14.
    if (a > m_range[kScrollMin]) {
        m_range[kScrollPos] = a;
        m_range[kViewMin] = a;
        m_range[kViewMax] = Clamp32(int64_t(m_range[kViewCount]) + a - 1);
    }
    m_range[kScrollMin] = a;
    SyncScrollBar();
    Relayout();
    return 0;
}

int32_t Cy_Chart::SetScrollMax(int32_t a, const Cy_Variant& given)
{
    m_explicitMax = given.Deref();
    if (a == m_range[kScrollMax] || a <= m_range[kScrollMin])
        return 0;
    const int32_t before = m_range[kScrollMax];
    m_range[kScrollMax] = a;
    // A lower maximum pulls the start back within it; a start already
    // inside stays where it is.
    if (a <= before && m_range[kScrollPos] > a)
        m_range[kScrollPos] = a;
    // When the whole view lies above the new maximum, it shrinks to one row: a view of 20 to 29
    // with the maximum lowered from 50 to 12 becomes 12 to 12, count 1.
    if (a <= before && a < m_range[kViewMin]) {
        m_range[kViewMin] = a;
        m_range[kViewMax] = a;
        m_range[kViewCount] = 1;
    }
    SyncScrollBar();
    Relayout();
    return 0;
}

int32_t Cy_Chart::SetScrollPosition(int32_t a)
{
    if (a == m_range[kScrollPos])
        return kUnchanged;
    // Explicit bounds cut the value first; only then may an implicit bound move out to it. With an
    // explicit maximum of 50, an implicit minimum of 0 and a count of 10, asking for 60 gives a
    // start of 50 and a view end of 59, while asking for -3 lowers the minimum to -3.
    if (HasExplicitMin())
        a = std::max(a, m_range[kScrollMin]);
    if (HasExplicitMax())
        a = std::min(a, m_range[kScrollMax]);
    if (a < m_range[kScrollMin])
        m_range[kScrollMin] = a;
    if (a > m_range[kScrollMax])
        m_range[kScrollMax] = a;
    m_range[kViewMax] = Clamp32(int64_t(m_range[kViewCount]) + a - 1);
    m_range[kScrollPos] = a;
    m_range[kViewMin] = a;
    Relayout();
    SyncScrollBar();
    return 0;
}

int32_t Cy_Chart::SetViewMin(int32_t a)
{
    if (a == m_range[kViewMin])
        return kUnchanged;
    if (HasExplicitMin())
        a = std::max(a, m_range[kScrollMin]);
    if (HasExplicitMax())
        a = std::min(a, m_range[kScrollMax]);
    if (!HasExplicitMin() && a < m_range[kScrollMin])
        m_range[kScrollMin] = a;
    m_range[kViewMax] = Clamp32(int64_t(m_range[kViewCount]) + a - 1);
    m_range[kScrollPos] = a;
    m_range[kViewMin] = a;
    // No redraw while the chart is being set up; the numbers are stored and the bar is still
    // synchronised.
    if (!IsInit())
        RedrawPlot();
    SyncScrollBar();
    return 0;
}

int32_t Cy_Chart::SetViewMax(int32_t a)
{
    if (a == m_range[kViewMax])
        return kUnchanged;
    // An end beyond an explicit bound is refused, not cut to it as a start would be: nothing
    // changes and the answer is 0.
    if ((HasExplicitMin() && a < m_range[kScrollMin]) || (HasExplicitMax() && a > m_range[kScrollMax]))
        return 0;
    if (!HasExplicitMax() && a > m_range[kScrollMax]) {
        m_range[kScrollMax] = a;
        m_range[kScrollPos] = a;
    }
    m_range[kViewMax] = a;
    m_range[kViewCount] = Clamp32(int64_t(a) - m_range[kViewMin] + 1);
    if (!IsInit())
        RedrawPlot();
    SyncScrollBar();
    return 0;
}

int32_t Cy_Chart::SetViewCount(int32_t a)
{
    if (a == m_range[kViewCount])
        return kUnchanged;
    // The start stays and the end moves: a view from 5 with its count raised from 10 to 20 goes
    // from 5 to 14 to 5 to 24.
    m_range[kViewCount] = a;
    m_range[kViewMax] = Clamp32(int64_t(m_range[kViewMin]) + a - 1);
    if (!IsInit())
        RedrawPlot();
    SyncScrollBar();
    return 0;
}

int32_t Cy_Chart::LastRow() const
{
    // An index, not a count: 100 rows give 99 and an empty dataset gives -1, while no dataset at
    // all gives 0.
    return m_boundDataset ? m_boundDataset->GetRowCount() - 1 : 0;
}

// The count has to come last. With a scroll minimum of 0, last 99, start 0 and end 99, the
// explicit maximum becomes 1, so SetViewMax refuses 99; SetViewCount(100) then sets the end to 0 +
// 100 - 1 = 99.
void Cy_Chart::ApplyRange(int32_t last, int32_t start, int32_t end)
{
    const int32_t scrollMax = Clamp32(int64_t(last) - end + 1);
    const int32_t count = Clamp32(int64_t(end) - start + 1);
    (void)SetScrollMax(scrollMax, Cy_Variant(scrollMax));
    (void)SetScrollPosition(start);
    (void)SetViewMin(start);
    (void)SetViewMax(end);
    (void)SetViewCount(count);
}

int32_t Cy_Chart::set_autofit(const Cy_Variant& value)
{
    const bool on = value.Deref().ToBoolean() != 0;
    // Saves or restores only on a real switch, which is why it compares with m_autofit before that
    // is overwritten. Setting autofit on twice would otherwise replace the saved range with the
    // fitted one.
    if (!IsInit() && on != m_autofit) {
        if (on)
            std::copy(std::begin(m_range), std::end(m_range), std::begin(m_savedRange));
        else
            std::copy(std::begin(m_savedRange), std::end(m_savedRange), std::begin(m_range));
    }
    // Must be stored before ApplyRange, whose setters call SyncScrollBar, and that reads m_autofit
    // to choose the bar's values. During set-up this is all that happens.
    m_autofit = on;
    if (IsInit())
        return 0;
    const int32_t last = LastRow();
    if (on)
        ApplyRange(last, 0, last);
    else
        ApplyRange(last, m_range[kViewMin], m_range[kViewMax]);
    (void)RecalcLayout(4);
    return 0;
}

// --- the plot and the bar ---------------------------------------------------------------------

void Cy_Chart::RedrawPlot()
{
    // The title and the detail are left out, as they do not take part in this redraw; parts that
    // do not exist are skipped.
    for (Cy_ObjectPtr* held : {&m_xAxis, &m_yAxis, &m_y2Axis, &m_board, &m_legend})
        if (auto* part = static_cast<Cy_Component*>(held->Get()))
            part->Redraw(4);
    if (m_seriesSet)
        (void)m_seriesSet->RedrawAllSeries();
}

void Cy_Chart::SyncScrollBar()
{
    Cy_ScrollBar* bar = GetXAxisScroll();
    if (!bar)
        return;
    const Cy_ObjectPtr hold(bar);
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> info(new Cy_ScrollEventInfo());
    if (!info)
        return;
    (void)bar->GetScrollInfo(*info);
    // The info was just filled from the bar, so the fields not assigned here go back as the bar
    // had them.
    info->min = m_range[kScrollMin];
    // Under autofit the bar gets fixed values in place of m_range: 100 rows give a maximum of 99,
    // position 0 and a disabled bar.
    if (m_autofit) {
        info->max = LastRow();
        info->pos = 0;
        info->enabled = 0;
    } else {
        info->max = m_range[kScrollMax];
        info->pos = m_range[kScrollPos];
        info->enabled = 1;
    }
    (void)bar->SetScrollInfo(*info);
    (void)bar->SetDirection(m_rotateAxis == kExchangeAxes ? CY_SCROLLBAR_VERT : CY_SCROLLBAR_HORZ);
}

namespace {

// The bar's onscroll event object, made on first read.
Cy_EventObject* ScrollEventOf(Cy_ScrollBar* bar)
{
    if (!bar)
        return nullptr;
    Cy_Variant value;
    if (bar->GetProperty(Cy_XString("onscroll"), value) != 0)
        return nullptr;
    return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
}

}  // namespace

// Does nothing when there is no bar or no event object, so OnCreateCanvas can call it without a
// test.
void Cy_Chart::WireScrollBar(bool on)
{
    Cy_EventObject* event = ScrollEventOf(GetXAxisScroll());
    if (!event)
        return;
    const CY_EVENT_HANDLER handler = CyEventHandler(&Cy_Chart::OnXAxisScroll);
    if (on)
        (void)event->SetHandler(this, handler);
    else
        (void)event->RemoveHandler(this, handler);
}

int32_t Cy_Chart::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    const int32_t result = Cy_ContainerComponent::OnCreateCanvas(made, parent);
    WireScrollBar(true);
    return result;
}

int32_t Cy_Chart::OnXAxisScroll(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return 0;
    // Keeps the chart alive to the end of the call, as an onxscroll handler may drop the last
    // other reference to it.
    const Cy_ObjectPtrT<Cy_Chart> keep(this);
    if (Cy_ScrollBar* bar = GetXAxisScroll()) {
        // The position is read from the bar, not from the event's info. SetViewMin may cut it to
        // an explicit bound, and the SyncScrollBar at the end then moves the thumb to the start
        // really used.
        const Cy_ObjectPtrT<Cy_ScrollEventInfo> read(new Cy_ScrollEventInfo());
        if (read) {
            (void)bar->GetScrollInfo(*read);
            (void)SetViewMin(read->pos);
        }
    }
    // The thumb's intermediate positions move the view but tell no script.
    auto* scroll = dynamic_cast<Cy_ScrollEventInfo*>(info);
    if (scroll && scroll->code != CY_SCROLLCODE_track && cy_widget_events::CanFire(*this, onxscroll)) {
        const Cy_ObjectPtrT<Cy_EventObject> event(onxscroll);
        (void)event->FireEvent(this, scroll, 0);
    }
    if (m_seriesSet)
        (void)m_seriesSet->RenumberSeries();
    SyncScrollBar();
    return 0;
}

// --- the script methods -----------------------------------------------------------------------

int32_t Cy_Chart::method_getScrollPos(const Cy_Variant*, int argc, Cy_Variant& result)
{
    // One argument is accepted and ignored; more than one gives -1 as the result along with the
    // error code.
    if (argc > 1) {
        result.Set(int32_t(-1));
        return kNeedsArguments;
    }
    result.Set(m_range[kScrollPos]);
    return 0;
}

int32_t Cy_Chart::method_setScrollPos(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 && argc != 2)
        return Fail(result, kOutOfRange);
    // The position is the last argument: the only one in a call with one, the second in a call
    // with two, where the first is not looked at.
    const Cy_Variant& pos = args[argc - 1].Deref();
    if (!pos.IsCompatibleToInteger())
        return Fail(result, kTypeMismatch);
    if (pos.ToInt32() != m_range[kScrollPos]) {
        (void)SetScrollPosition(pos.ToInt32());
        RedrawPlot();
    }
    result = true;
    return 0;
}

int32_t Cy_Chart::method_setViewCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2)
        return Fail(result, kNeedsArguments);
    if (!args[0].Deref().IsCompatibleToString() || !args[1].Deref().IsCompatibleToInteger())
        return Fail(result, kTypeMismatch);
    const int32_t count = args[1].Deref().ToInt32();
    // Zero and negative counts are stopped here because SetViewCount makes no such test. The
    // result is then false, not the null that Fail leaves.
    if (count <= 0) {
        result = false;
        return kOutOfRange;
    }
    if (count != m_range[kViewCount]) {
        (void)SetViewCount(count);
        RedrawPlot();
    }
    result = true;
    return 0;
}

int32_t Cy_Chart::method_setViewRange(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 3)
        return Fail(result, kNeedsArguments);
    if (!args[1].Deref().IsCompatibleToInteger() || !args[2].Deref().IsCompatibleToInteger())
        return Fail(result, kTypeMismatch);
    int32_t low = args[1].Deref().ToInt32();
    int32_t high = args[2].Deref().ToInt32();
    // The ends may come in either order: 20 and 10 are taken as 10 and 20, which within the scroll
    // bounds makes a view of 11 rows. The first argument is not looked at.
    if (high < low)
        std::swap(low, high);
    // The start again: the end may have moved the scroll range under it.
    (void)SetViewMin(low);
    (void)SetViewMax(high);
    (void)SetViewMin(low);
    result = true;
    return 0;
}
