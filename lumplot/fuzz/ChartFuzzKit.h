// What the chart's fuzz targets share: a reader over the input, a broken
// law that aborts (so libFuzzer keeps the input), charts made from their
// class object as a form definition would make them, and the XML check.
#pragma once

#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace chart_fuzz {

inline void Check(bool law)
{
    if (!law)
        std::abort();
}

struct Reader {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
    template <size_t N>
    const char* Pick(const char* const (&words)[N])
    {
        return words[Byte() % N];
    }
};

inline Cy_ObjectPtrT<Cy_Chart> MakeChart()
{
    Cy_ClassObjectBase* kind = Cy_Chart::GetClassObject();
    Check(kind != nullptr);
    return Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(kind->CreateInstanceObject()));
}

inline bool WellFormed(const std::string& text)
{
    _xmlDoc* doc = CyXmlReadMemory(text.c_str(), int(text.size()), "fuzz.xml");
    if (doc)
        xmlFreeDoc(doc);
    return doc != nullptr;
}

// Every member of the set is a series of this chart, numbered by its place.
inline void CheckSeries(Cy_Chart& chart)
{
    Cy_ChartSeriesSet* set = chart.GetSeriesSet();
    Check(set != nullptr);
    for (int i = 0; i < set->GetSeriesCount(); ++i)
        if (Cy_ChartSeries* series = set->GetSeries(i)) {
            Check(series->GetChart() == &chart || series->GetChart() == nullptr);
            const int type = series->GetType();
            Check(type >= 0 && type <= 2);
        }
    const double low = set->GetDataMin();
    const double high = set->GetDataMax();
    Check(!(low > high));
}

}  // namespace chart_fuzz
