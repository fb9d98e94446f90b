// Cy_ChartSeriesSet's class object, the numbering of its members and their
// data ranges.
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Series/Cy_ChartSeries.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"

#include <cmath>
#include <cstdint>

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartSeriesSet, Cy_ObjectArrayObject, 1, 0)

// The series' script class name, under which the class manager makes one.
const char* Cy_ChartSeriesSet::GetItemTypeName() const { return "ChartSeries"; }

namespace {

// The column of the series' data binding in its dataset; -1 for none.
int DataColumn(Cy_ChartSeries& series)
{
    Cy_Dataset* dataset = series.GetSeriesDataset();
    if (!dataset)
        return -1;
    return dataset->GetColIndex(series.GetDataColumnID().GetString());
}

}  // namespace

void Cy_ChartSeriesSet::FromObject(const Cy_Object* other)
{
    // Only a set of series: any other array would bring in members the
    // chart cannot draw.
    if (dynamic_cast<const Cy_ChartSeriesSet*>(other))
        Cy_ObjectArrayObject::FromObject(other);
}

int32_t Cy_ChartSeriesSet::SerializeXML_Contents(Cy_XmlNode* node)
{
    if (!node || node->IsNull())
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (Cy_Object* member = GetObjectAt(i))
            (void)SerializeXML_ChildObject(node, Cy_XString(), member, 0);
    return 0;
}

Cy_ChartSeries* Cy_ChartSeriesSet::GetSeries(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    Cy_Object* object = GetObjectAt(index);
    return object && object->IsInstanceOf(Cy_ChartSeries::_TypeCode()) ? static_cast<Cy_ChartSeries*>(object)
                                                                       : nullptr;
}

int Cy_ChartSeriesSet::FindSeries(const char* name) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const Cy_ChartSeries* series = GetSeries(i); series && cy_strcmp(series->GetName(), name) == 0)
            return i;
    return -1;
}

int Cy_ChartSeriesSet::CountBarSeries() const
{
    int bars = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const Cy_ChartSeries* series = GetSeries(i); series && series->GetType() == Cy_ChartSeries::kBar)
            ++bars;
    return bars;
}

int32_t Cy_ChartSeriesSet::RenumberSeries()
{
    // One counter per type; a member of another stored type keeps its
    // numbers.
    int ordinals[3] = {0, 0, 0};
    for (int i = 0; i < GetCount(); ++i) {
        Cy_ChartSeries* series = GetSeries(i);
        const int type = series ? series->GetType() : -1;
        if (type >= 0 && type < 3)
            series->SetNumbers(i, ordinals[type]++);
    }
    (void)ComputeDataRange();
    (void)ComputeViewRange();
    return 1;
}

void Cy_ChartSeriesSet::WalkRange(int first, int last, bool clampToZero, double& min, double& max) const
{
    min = 0;
    max = 0;
    for (int i = 0; i < GetCount(); ++i) {
        Cy_ChartSeries* series = GetSeries(i);
        if (!series || !series->GetSeriesDataset() ||
            (series->GetType() != Cy_ChartSeries::kLine && series->GetType() != Cy_ChartSeries::kBar))
            continue;
        Cy_Dataset* dataset = series->GetSeriesDataset();
        const int column = DataColumn(*series);
        Cy_Variant low, high;
        (void)dataset->GetMin(column, first, last, low);
        (void)dataset->GetMax(column, first, last, high);
        // No rows, or no number in them, give the dataset's non-finite
        // answer: such a series adds nothing to the range.
        const double lo = low.Deref().ToDouble();
        const double hi = high.Deref().ToDouble();
        if (!std::isfinite(lo) || !std::isfinite(hi))
            continue;
        // The first member decides where the range starts; a skipped one
        // leaves it at 0.
        if (i == 0) {
            min = clampToZero ? (lo <= 0 ? lo : 0) : lo;
            max = clampToZero ? (hi >= 0 ? hi : 0) : hi;
            continue;
        }
        if (lo <= min)
            min = lo;
        if (hi >= max)
            max = hi;
    }
}

int32_t Cy_ChartSeriesSet::ComputeDataRange()
{
    WalkRange(0, -1, false, m_dataMin, m_dataMax);
    return 1;
}

int32_t Cy_ChartSeriesSet::ComputeViewRange()
{
    // The view range is the chart's, read through the first series that
    // has one.
    int first = 0;
    int last = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (Cy_ChartSeries* series = GetSeries(i); series && series->GetChart()) {
            first = series->GetChart()->GetRangeSlot(Cy_ChartOwner::kViewMin);
            last = series->GetChart()->GetRangeSlot(Cy_ChartOwner::kViewMax);
            break;
        }
    // The dataset's ranges end before their last row; the view holds it.
    // A view to the last 32-bit row runs to the end (-1).
    const int64_t end = int64_t(last) + 1;
    WalkRange(first, end > INT32_MAX ? -1 : int(end), true, m_viewMin, m_viewMax);
    return 1;
}

double Cy_ChartSeriesSet::GetSeriesSum(int index) const
{
    Cy_ChartSeries* series = GetSeries(index);
    if (!series || !series->GetSeriesDataset())
        return 0;
    Cy_Variant sum;
    Cy_Dataset* dataset = series->GetSeriesDataset();
    (void)dataset->GetSum(DataColumn(*series), 0, -1, sum);
    const double total = sum.Deref().ToDouble();
    return std::isfinite(total) ? total : 0;
}

Cy_XString Cy_ChartSeriesSet::GetSeriesLabel(int index) const
{
    Cy_ChartSeries* series = GetSeries(index);
    if (!series)
        return Cy_XString("untitled");
    if (!series->GetLabel().IsEmpty())
        return series->GetLabel();
    if (!series->text.IsEmpty())
        return series->text;
    return Cy_XString(series->GetName());
}

int32_t Cy_ChartSeriesSet::RedrawAllSeries()
{
    for (int i = 0; i < GetCount(); ++i)
        if (Cy_ChartSeries* series = GetSeries(i))
            series->Redraw(4);
    return 1;
}
