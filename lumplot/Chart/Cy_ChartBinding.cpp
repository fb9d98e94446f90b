// The chart's bound dataset: binddataset resolved into a dataset, lumcore's
// bind and expression records over it (through which the series' bindings
// and expressions read and write rows), and the dataset's notices that
// lay the chart out again and tell its ondatachanged.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/EventInfo/Cy_ChartDataEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartEventFire.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/value/Cy_VariantOps.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdata/Cy_DatasetEventInfo.h"

#include <algorithm>
#include <strings.h>

namespace {

// Column ids compare without regard to case; no id equals an empty one.
bool SameColumn(const Cy_XString& a, const Cy_XString& b)
{
    return strcasecmp(a.IsEmpty() ? "" : a.GetString(), b.IsEmpty() ? "" : b.GetString()) == 0;
}

Cy_Dataset* AsDataset(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<Cy_Dataset*>(object) : nullptr;
}

}  // namespace

int32_t Cy_Chart::set_binddataset(const Cy_Variant& value)
{
    if (Var_Cmp(value, m_bindDataset, CY_OP_STRICT_EQ) == 0) {
        m_bindDataset = value;
        (void)BindInnerDataset();
        if (HasStatus(Created))
            (void)ResetBindExprInfo();
        const int32_t last = m_boundDataset ? m_boundDataset->GetRowCount() - 1 : 0;
        // The first value is the loaded one, with the view loaded beside it;
        // any later one starts the view again at the first row.
        if (m_bindingChanges > 0) {
            m_range[kViewMin] = 0;
            m_range[kViewCount] = 5;
            m_range[kViewMax] = 4;
            m_range[kScrollMin] = 0;
            m_range[kScrollMax] = last;
            m_range[kScrollPos] = 0;
            SyncScrollBar();
        }
        ++m_bindingChanges;
    }
    if (!IsInit())
        RedrawParts();
    return 0;
}

void Cy_Chart::RedrawParts()
{
    for (Cy_ObjectPtr* held : {&m_xAxis, &m_yAxis, &m_y2Axis, &m_board, &m_legend, &m_xAxisScroll})
        if (auto* part = static_cast<Cy_Component*>(held->Get()))
            part->Redraw(4);
    if (m_seriesSet)
        (void)m_seriesSet->RedrawAllSeries();
    if (auto* title = static_cast<Cy_Component*>(m_title.Get()))
        title->Redraw(4);
}

int32_t Cy_Chart::BindInnerDataset()
{
    m_boundDataset = nullptr;
    const Cy_Variant& given = m_bindDataset.Deref();
    if (given.IsNull() || given.IsEmpty())
        return 0;
    Cy_Dataset* found = nullptr;
    if (Cy_Object* object = given.ToObject())
        found = AsDataset(object);
    else if (auto* form = dynamic_cast<Cy_FormBase*>(GetBaseForm()))
        found = form->GetDatasetObject(given.ToString());
    m_boundDataset = found;
    return 0;
}

int32_t Cy_Chart::ResetBindExprInfo()
{
    (void)m_bindInfo.ClearBindInfo();
    (void)m_exprInfo.ClearExprInfo();
    m_exprDataset = nullptr;
    if (m_boundDataset) {
        m_exprDataset = new Cy_ExprDataset(m_boundDataset.Get(), -1, -1, -1, this, 1);
        if (m_exprDataset)
            m_exprDataset->SetParentObject(GetBaseForm());
        (void)m_bindInfo.SetBindInfo(this, 1, m_boundDataset.Get());
        if (m_exprDataset)
            (void)m_exprInfo.SetExprInfo(this, 1, m_exprDataset.Get(), this);
    }
    HandDatasetToParts();
    return 0;
}

void Cy_Chart::HandDatasetToParts()
{
    for (Cy_ChartAxis* axis : {GetXAxis(), GetY2Axis(), GetYAxis()})
        if (axis)
            (void)axis->SetAxisDataset(m_boundDataset.Get());
    if (m_seriesSet) {
        for (int i = 0; i < m_seriesSet->GetSeriesCount(); ++i)
            if (Cy_ChartSeries* series = m_seriesSet->GetSeries(i))
                (void)series->SetSeriesDataset(m_boundDataset.Get());
        // The value axes scale to the new rows.
        (void)m_seriesSet->RenumberSeries();
    }
}

void Cy_Chart::GetCategoryRange(int32_t& first, int32_t& last) const
{
    if (m_autofit) {
        first = 0;
        last = m_boundDataset ? m_boundDataset->GetRowCount() - 1 : -1;
        return;
    }
    first = std::min(m_range[kViewMin], m_range[kViewMax]);
    last = std::max(m_range[kViewMin], m_range[kViewMax]);
}

Cy_Object* Cy_Chart::GetBindDataset()
{
    return m_boundDataset.Get();
}

Cy_Variant Cy_Chart::GetBindableProperties()
{
    return Cy_Variant(Cy_XString("value"));
}

Cy_Dataset* Cy_Chart::GetBoundColumn(Cy_BindExprProperty* holder, int32_t& column)
{
    // What Cy_BindInfo::GetBindPropValue would read a cell of.
    column = -1;
    if (!holder || m_bindInfo.GetBindKind() != Cy_BindInfo::kDataset || holder->GetBindColIdx() < 0 ||
        m_bindInfo.GetItemCount() == 0)
        return nullptr;
    const Cy_BindItem* item = m_bindInfo.GetBindPropInfo(holder);
    Cy_Dataset* rows = m_bindInfo.GetDataset();
    if (!rows || !item || item->columnIndex < 0)
        return nullptr;
    column = item->columnIndex;
    return rows;
}

#define CY_CHART_FORWARD(Name, Member, Result, Args, Call) \
    Result Cy_Chart::Name Args { return Member.Name Call; }
CY_CHART_FORWARD(SetBindPropInfo, m_bindInfo, int, (Cy_BindExprProperty* holder, const Cy_XString& text),
                 (holder, text))
CY_CHART_FORWARD(SetBindPropValue, m_bindInfo, int,
                 (Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column),
                 (holder, value, row, column))
CY_CHART_FORWARD(GetBindPropInfo, m_bindInfo, Cy_BindItem*, (Cy_BindExprProperty* holder), (holder))
CY_CHART_FORWARD(GetBindPropValue, m_bindInfo, int, (Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column),
                 (holder, out, row, column))
CY_CHART_FORWARD(SetExprPropInfo, m_exprInfo, int, (Cy_BindExprProperty* holder, const Cy_XString& text),
                 (holder, text))
CY_CHART_FORWARD(SetExprPropValue, m_exprInfo, int,
                 (Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column),
                 (holder, value, row, column))
CY_CHART_FORWARD(GetExprPropInfo, m_exprInfo, Cy_ExprItem*, (Cy_BindExprProperty* holder), (holder))
CY_CHART_FORWARD(GetExprPropValue, m_exprInfo, int, (Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column),
                 (holder, out, row, column))
#undef CY_CHART_FORWARD

// --- the bound dataset's notices --------------------------------------------------------------

void Cy_Chart::FireDataChanged(int count, int index, const char* seriesId, int seriesIndex)
{
    (void)CyChartFire<Cy_ChartDataEventInfo>(*this, *this, ondatachanged, [&](Cy_ChartDataEventInfo& info) {
        info.SetOwner(this);
        info.datacount = count;
        info.dataindex = index;
        info.seriesid = seriesId ? seriesId : "";
        info.seriesindex = seriesIndex;
    });
}

// A binding finds its column when it is made: a dataset that a load or a
// new layout gave its columns only now (a transaction's answer into a
// dataset declared empty) must be looked up again, or the chart would
// show none of the rows it was sent.
int32_t Cy_Chart::OnLoad(const Cy_Object*, Cy_Object*)
{
    if (m_boundDataset)
        HandDatasetToParts();
    (void)RecalcLayout(4);
    return 0;
}

// A cell the selection of a series or the x axis's labels are bound to
// tells the handlers; the chart takes its data ranges again and lays out
// again for any cell.
int32_t Cy_Chart::OnColumnChanged(const Cy_Object*, Cy_Object* info)
{
    auto* change = dynamic_cast<Cy_DSColChangeEventInfo*>(info);
    if (!change)
        return -1;
    if (change->row != -1 && change->col != -1) {
        const Cy_ObjectPtrT<Cy_ChartSeriesSet> set(m_seriesSet);
        for (int i = 0; set && i < set->GetSeriesCount(); ++i)
            if (Cy_ChartSeries* series = set->GetSeries(i);
                series && SameColumn(series->GetSelectColumnID(), change->columnid))
                FireDataChanged(1, change->row, series->GetName(), series->GetSeriesIndex());
        // The category labels changed: no series in particular.
        if (Cy_ChartAxis* axis = GetXAxis(); axis && SameColumn(axis->GetLabelColumnID(), change->columnid))
            FireDataChanged(1, change->row, "", -1);
    }
    // The value axes scale to the data as they are now: a value beyond the
    // old range would otherwise be drawn off the board.
    if (m_seriesSet) {
        (void)m_seriesSet->ComputeDataRange();
        (void)m_seriesSet->ComputeViewRange();
    }
    (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_Chart::OnRowsetChanged(const Cy_Object*, Cy_Object* info)
{
    auto* change = dynamic_cast<Cy_DSRowsetChangeEventInfo*>(info);
    if (!change)
        return -1;
    if (change->row == -1) {
        // The columns may have changed with the rows (a new layout, a
        // cleared one).
        if (m_boundDataset)
            HandDatasetToParts();
        const Cy_ObjectPtrT<Cy_ChartSeriesSet> set(m_seriesSet);
        for (int i = 0; set && i < set->GetSeriesCount(); ++i)
            if (Cy_ChartSeries* series = set->GetSeries(i))
                FireDataChanged(-1, -1, series->GetName(), series->GetSeriesIndex());
    }
    (void)RecalcLayout(4);
    return 0;
}
