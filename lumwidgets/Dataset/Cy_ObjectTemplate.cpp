// Cy_ObjectTemplate's class object and its script rows: its methods,
// numbered from 1001 as the non-visual objects number theirs (1003 is not
// used); they come with the class's behaviour.
#include "lumwidgets/Dataset/Cy_ObjectTemplate.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ObjectTemplate, Cy_Object, 0, 0)

template <>
struct Cy_ScriptTable<Cy_ObjectTemplate> {
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyOwnMethodRow("constructor", "constructor(strTemplate)", 1001, 1, 0, 0x0),
        CyOwnMethodRow("createAndAddTo", "createAndAddTo(parent, id, [arg1 [, arg2 [, ...]]])", 1002, 0, 0,
                             0x0),
        CyOwnMethodRow("parse", "parse(xml)", 1004, 1, 0, 0x0),
        CyOwnMethodRow("fromObject", "fromObject(obj)", 1005, 1, 0, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ObjectTemplate, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(),
                         Cy_ScriptTable<Cy_ObjectTemplate>::methods)
