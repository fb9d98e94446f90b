// Cy_ChartSeriesSet's class object and the numbering of its members.
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumplot/Series/Cy_ChartSeries.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartSeriesSet, Cy_ObjectArrayObject, 1, 0)

Cy_ChartSeries* Cy_ChartSeriesSet::GetSeries(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    Cy_Object* object = GetObjectAt(index);
    return object && object->IsInstanceOf(Cy_ChartSeries::_TypeCode()) ? static_cast<Cy_ChartSeries*>(object)
                                                                       : nullptr;
}

int Cy_ChartSeriesSet::GetBarSeriesCount() const
{
    int bars = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (const Cy_ChartSeries* series = GetSeries(i); series && series->GetType() == Cy_ChartSeries::kBar)
            ++bars;
    return bars;
}

void Cy_ChartSeriesSet::Renumber()
{
    // One counter per type; a stored value outside the three has none.
    int ordinals[3] = {0, 0, 0};
    for (int i = 0; i < GetCount(); ++i) {
        Cy_ChartSeries* series = GetSeries(i);
        if (!series)
            continue;
        const int type = series->GetType();
        const int ordinal = type >= 0 && type < 3 ? ordinals[type]++ : 0;
        series->SetNumbers(i, ordinal);
    }
}
