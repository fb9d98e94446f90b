// Cy_HttpObject's class object and its script rows: its methods, numbered
// from 1001 as the non-visual objects number theirs; the transfers
// themselves come with the class's behaviour.
#include "lumwidgets/Net/Cy_HttpObject.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_HttpObject, Cy_Object, 0, 0)

template <>
struct Cy_ScriptTable<Cy_HttpObject> {
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyOwnMethodRow("download", "download(URL)", 1001, 1, 1, 0x0),
        CyOwnMethodRow("upload", "upload(URL, pTempFile)", 1002, 2, 1, 0x0),
        CyOwnMethodRow("ongo", "ongo(target,URL)", 1003, 2, 0, 0x0),
        CyOwnMethodRow("httpupprocess", "httpupprocess(URL)", 1004, 2, 0, 0x0),
        CyOwnMethodRow("httpload", "httpload(URL)", 1005, 2, 0, 0x0),
        CyOwnMethodRow("cancelCommunication", "cancelCommunication()", 1006, 0, 0, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_HttpObject, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(),
                         Cy_ScriptTable<Cy_HttpObject>::methods)
