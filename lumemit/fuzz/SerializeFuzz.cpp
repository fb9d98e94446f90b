// Hunts crashes, leaks and broken statements in the visible and invisible
// component serialisers over any XML element, with a member map of fixed
// rows: every written line must be one statement (no raw line feed inside
// a generated string), in the main and the event text alike.
#include "lumemit/serialize/base/CSerializeInvisibleComponent.h"
#include "lumemit/serialize/base/CSerializeVisibleComponent.h"
#include "lumemit/serialize/sources/ComponentSource.h"

#include "lumemit/log/EmitLog.h"

#include "SerializerRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace lumemit;

std::string Std(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }

template <typename Serializer>
void Check(const ComponentSource& source, bool eventOutput)
{
    Cy_XString main, events;
    Serializer serializer;
    serializer.SetParentExpr(Cy_XString("this.div00"));
    serializer.SetOutput(main);
    if (eventOutput)
        serializer.SetEventOutput(events);
    if (serializer.Serialize(source.Element()) != 1 || !IsOneStatementPerLine(Std(main)) ||
        !IsOneStatementPerLine(Std(events)))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ComponentSource source;
    if (!source.LoadXml(Cy_XString(reinterpret_cast<const char*>(data), int(size))))
        return 0;
    Check<RowsSerializer<CSerializeVisibleComponent>>(source, size % 2 == 0);
    Check<RowsSerializer<CSerializeInvisibleComponent>>(source, size % 2 == 1);
    return 0;
}
