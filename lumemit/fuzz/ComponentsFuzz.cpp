// Hunts crashes, leaks and broken output in the component kinds over any
// XML element, with a member map of fixed rows: the dataset, grid, chart,
// series set, item container, ActiveX, applet and plug-in serialisers
// write one statement per line, and the contents each hands its runtime
// object (the grid's formats, the chart's parts, the parameters, the
// inner dataset), read back from the script string, is well-formed XML,
// as the input was.
#include "lumemit/serialize/components/ChartSerializers.h"
#include "lumemit/serialize/components/DatasetSerializer.h"
#include "lumemit/serialize/components/GridSerializer.h"
#include "lumemit/serialize/components/HostedSerializers.h"
#include "lumemit/serialize/components/ItemContainerSerializer.h"
#include "lumemit/serialize/components/PluginSerializer.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "ContentsChecks.h"
#include "SerializerRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace lumemit;

std::string Std(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }

void Require(bool law)
{
    if (!law)
        std::abort();
}

template <typename Serializer>
void Check(const ComponentSource& source, const char* parent, bool eventOutput)
{
    Cy_XString main, events;
    Serializer serializer(nullptr);
    serializer.UseMemberList(FuzzRowsMap());
    serializer.SetParentExpr(Cy_XString(parent));
    serializer.SetOutput(main);
    if (eventOutput)
        serializer.SetEventOutput(events);
    Require(serializer.Serialize(source.Element()) == 1);
    Require(IsOneStatementPerLine(Std(main)) && IsOneStatementPerLine(Std(events)));
    for (const std::string& contents : ContentsStrings(Std(main)))
        Require(IsWellFormedElements(contents));
    if constexpr (std::is_same_v<Serializer, CSerializeDataset>)
        Require(IsOneStatementPerLine(Std(serializer.PreloadText())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ComponentSource source;
    if (!source.LoadXml(Cy_XString(reinterpret_cast<const char*>(data), int(size))))
        return 0;
    const bool events = size % 2 == 0;
    Check<CSerializeDataset>(source, size % 3 ? "this" : "application", events);
    Check<CSerializeGestureSet>(source, "this", events);
    Check<CSerializeGrid>(source, "this.div00", events);
    Check<CSerializeChart>(source, "this", !events);
    Check<CSerializeChartSeriesSet>(source, "this", events);
    Check<CSerializeChartSeries>(source, "this", events);
    Check<CSerializeItemContainer>(source, "this.div00", !events);
    Check<CSerializeActiveX>(source, "this", events);
    Check<CSerializeApplet>(source, "this", events);
    Check<CSerializePlugin>(source, "this", !events);
    return 0;
}
