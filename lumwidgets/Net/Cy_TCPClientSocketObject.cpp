// Cy_TCPClientSocketObject's class object and its script rows: its methods,
// numbered from 1001 as the non-visual objects number theirs, merged with
// the event sink's; its properties are the plain object's. The socket work
// comes with the class's behaviour.
#include "lumwidgets/Net/Cy_TCPClientSocketObject.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TCPClientSocketObject, Cy_EventSinkObject, 0, 0)

template <>
struct Cy_ScriptTable<Cy_TCPClientSocketObject> {
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyOwnMethodRow("constructor", "constructor(address, port)", 1001, 2, 0, 0x0),
        CyOwnMethodRow("open", "open(strAddress, nPort[, timeout])", 1002, 2, 0, 0x0),
        CyOwnMethodRow("close", "close()", 1003, 0, 0, 0x0),
        CyOwnMethodRow("read", "read(nSize [, nTimeout])", 1004, 1, 0, 0x0),
        CyOwnMethodRow("readLine", "readLine(nSize[, nTimeout])", 1005, 0, 0, 0x0),
        CyOwnMethodRow("write", "write(objBbuffer[, strCharSet])", 1006, 1, 0, 0x0),
    };
};

using Cy_TCPClientSocketObjectMapBases = CyMapBases<Cy_Object, Cy_EventSinkObject>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_TCPClientSocketObject, Cy_TCPClientSocketObjectMapBases,
                         std::span<const _MAP_OBJPROP_INFO>(), Cy_ScriptTable<Cy_TCPClientSocketObject>::methods)
