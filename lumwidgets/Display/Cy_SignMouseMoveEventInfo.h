// Cy_SignMouseMoveEventInfo: what a signature pad hands onsigned, its
// strokes as "pointlist" (an object array of one painter path per stroke,
// in drawing order). It has a class object of its own, built when the
// library loads, but no row of the class table: scripts meet it only as
// what the pad gives them.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_Variant;

class Cy_SignMouseMoveEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SignMouseMoveEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SignMouseMoveEventInfo() = default;
    explicit Cy_SignMouseMoveEventInfo(const Cy_ObjectArray& strokes) : pointlist(strokes) {}

    // The array object itself, so that a script walks the strokes.
    int32_t get_pointlist(Cy_Variant& out) const;

    Cy_ObjectArray pointlist;
};
