// CTiGlobalvarsItem: the file item of the global variables (variables,
// datasets, the image group). Its image-group changes are recorded in the
// pending undo group; its replay covers the global entries' elements,
// attributes and contents.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"

class CTiGlobalvarsItem : public CTiFileItem {
    CY_DECLARE_TYPE()
public:
    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }
    using CTiObject::SetProperty;

    _xmlNode* GetImageGroupNode(int create);
    _xmlNode* AddImageItemNode(const char* id, const char* url);
    int DeleteImageGroupNode();
    long SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem);
    int Save(int keepUnlocked) override;
    static int ChangeAllReference(int itemType, const char* oldName, const char* newName) { return 0; }
    int doUndoAction(CTiUndoItem* group, int index, int undo) override;
};
