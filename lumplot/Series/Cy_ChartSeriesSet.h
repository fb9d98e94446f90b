// Cy_ChartSeriesSet: the script class "ChartSeriesSet", the ordered set of
// a Chart's series; it holds one count on each, and its parent object is
// the chart. It numbers its members: each series' place in the set and its
// place among the series of its type.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartSeries;

class Cy_ChartSeriesSet : public Cy_ObjectArrayObject {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartSeriesSet, Cy_ClassObjectBase)
public:
    Cy_ChartSeriesSet() = default;
    ~Cy_ChartSeriesSet() override = default;

    // The chart, not counted: the chart owns the set.
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }

    int GetSeriesCount() const { return GetCount(); }
    // The series at index; null outside the set or for another object.
    Cy_ChartSeries* GetSeries(int index) const;
    // How many of the members are bar series.
    int GetBarSeriesCount() const;
    // Gives every member its index and its place among those of its type.
    void Renumber();

private:
    Cy_Object* m_parent = nullptr;
};
