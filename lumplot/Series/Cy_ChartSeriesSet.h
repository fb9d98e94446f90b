// Cy_ChartSeriesSet: the script class "ChartSeriesSet", the ordered set of
// a Chart's series; it holds one count on each, and its parent object is
// the chart (not counted: the chart owns the set). It numbers its members
// (each series' place in the set and among the series of its type), keeps
// the range of the line and bar data the value axes scale to, and answers
// the painters' and the legend's questions about its members.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartOwner;
class Cy_ChartSeries;

class Cy_ChartSeriesSet : public Cy_ObjectArrayObject, public Cy_ItemCollection {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartSeriesSet, Cy_ClassObjectBase)
public:
    Cy_ChartSeriesSet() = default;
    ~Cy_ChartSeriesSet() override = default;

    // Another series set: this one lets its members go and holds the
    // other's (one count each); the members keep their parent.
    // "ChartSeries", the script class of its members.
    const char* GetItemTypeName() const override;
    void FromObject(const Cy_Object* other) override;
    // Each member as a child element, in order; -1 without a node.
    int32_t SerializeXML_Contents(Cy_XmlNode* node) override;

    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    int32_t SetOwnerChart(Cy_ChartOwner* chart)
    {
        m_ownerChart = chart;
        return 1;
    }

    int GetSeriesCount() const { return GetCount(); }
    // The series at index; null outside the set or for another object.
    Cy_ChartSeries* GetSeries(int index) const;
    // The position of the first member of that name, compared as written;
    // -1 for none. No name equals an empty one.
    int FindSeries(const char* name) const;
    int CountBarSeries() const;

    // Numbers every member and recomputes both data ranges.
    int32_t RenumberSeries();
    int32_t ComputeDataRange();
    int32_t ComputeViewRange();
    double GetDataMin() const { return m_dataMin; }
    double GetDataMax() const { return m_dataMax; }
    double GetViewDataMin() const { return m_viewMin; }
    double GetViewDataMax() const { return m_viewMax; }

    // The sum of the series' data over all rows; 0 without such a series
    // or without its dataset.
    double GetSeriesSum(int index) const;
    // The series' label, else its text, else its id; "untitled" for no
    // series.
    Cy_XString GetSeriesLabel(int index) const;
    int32_t RedrawAllSeries();

private:
    // The range of the line and bar series over the rows from first up to,
    // not including, last (-1: to the end); clampToZero widens the first value's range to hold 0.
    void WalkRange(int first, int last, bool clampToZero, double& min, double& max) const;

    Cy_Object* m_parent = nullptr;
    Cy_ChartOwner* m_ownerChart = nullptr;
    double m_dataMin = 0;
    double m_dataMax = 0;
    double m_viewMin = 0;
    double m_viewMax = 0;
};
