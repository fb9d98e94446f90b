// CTiTypedefItem: the file item of the type definition (modules, component
// classes, services). It refuses a file whose root is not "TypeDefinition"
// and answers the two questions the IDE's component handling asks of it.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"

class CTiTypedefItem : public CTiFileItem {
    CY_DECLARE_TYPE()
public:
    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }

    int Open(const Cy_XString& path, uint32_t opMask) override;
    // 1 when the first Component of the id has the classname (both exact).
    int CompareType(const char* id, const char* classname) const;
    int GetModuleList(Cy_XStrArray& list) const;
    int doUndoAction(CTiUndoItem* group, int index, int undo) override;
};
