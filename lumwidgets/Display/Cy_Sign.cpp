// Cy_Sign's class object, its keyword tables and its script rows. Its own
// methods come with the class's behaviour; until then their rows have no
// handler.
#include "lumwidgets/Display/Cy_Sign.h"

#include "lumwidgets/Framework/Cy_WidgetRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Sign, Cy_Component, 0, 1)

Cy_EnumInfo g_Enum_ImageFormat(6, "BMP", 0, 0, "PNG", 1, 0, "JPG", 2, 0, "GIF", 3, 0, "TIF", 4, 0, "BMP,Mono", 5, 0);
Cy_EnumInfo g_Enum_DisplaySignedType(2, "image", 0, 0, "text", 1, 0);
Cy_EnumInfo g_Enum_BindUpdateType(2, "valuechange", 0, 0, "afterkillfocus", 1, 0);

template <>
struct Cy_ScriptTable<Cy_Sign> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        CyOwnPropRow("strokejoin", &g_Enum_StrokeJoin, CyStyleLook(CyKeywordLook("StrokeJoin Property"))),
        CyOwnPropRow("strokecap", &g_Enum_StrokeCap, CyStyleLook(CyKeywordLook("StrokeCap Property"))),
        CyOwnPropRow("imageformat", &g_Enum_ImageFormat, CyKeywordLook("ImageFormat Property", "BMP,Mono")),
        CyOwnPropRow("displaysigneddata", &g_Enum_DisplaySignedType,
                     CyKeywordLook("DisplaySignedData Property", "image")),
        CyOwnPropRow("updatebindingvalue", &g_Enum_BindUpdateType,
                     CyKeywordLook("UpdateBindingValue Property", "valuechange")),
    };
    static constexpr _MAP_OBJMETHOD_INFO methods[] = {
        CyMethodRow<&Cy_Component::method_setFocus>("setFocus", "setFocus()", 0, 0, 0, 0x0),
        CyOwnMethodRow("clear", "clear(bUpdateValue)", 0, 1, 0, 0x0),
        CyOwnMethodRow("saveSign", "saveSign()", 0, 0, 0, 0x0),
        CyOwnMethodRow("saveSignToFile", "saveSignToFile(strFilePath)", 0, 1, 0, 0x0),
        CyOwnMethodRow("updateToDataset", "updateToDataset()", 0, 0, 1, 0x0),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Sign, Cy_Component, Cy_ScriptTable<Cy_Sign>::properties,
                         Cy_ScriptTable<Cy_Sign>::methods)
