// CTiPositionRows: the property grid's marking of position rows. Side rows
// show an element's values (the edited mark set for a non-empty one);
// layout overrides show in blue; after a change of "positiontype" the
// authoritative form's rows turn blue. The position rules themselves are
// the model's (lumdesignmodel/util/CTiPositionUtil.h).
#pragma once

struct _xmlNode;
class CTiObject;
class CTiPropGrid;

class CTiPositionRows {
public:
    static int SetPositionPropBold(_xmlNode* element, CTiPropGrid* grid);
    static int SetPositionPropBlue(CTiObject* object, CTiPropGrid* grid, _xmlNode* layout);
    static int ChangePositionPropColor(CTiPropGrid* grid, const char* positionType, const char* except);
};
