// Small helpers the document edits share: an engine text as a C string, a
// scratch copy of an element for an undo record's state before, the test
// for a dataset reference row and the columns of a component's own inner
// dataset.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumide::formedits {

inline const char* Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// A copy of an element in a document of its own, which holder keeps; null
// when there is no element or the copy cannot be made.
inline _xmlNode* CopyOf(_xmlNode* element, Cy_ObjectPtrT<Cy_XmlDoc>& holder)
{
    holder = new Cy_XmlDoc();
    if (!element || !holder->CreateLibXml2())
        return nullptr;
    Cy_XmlNode root(holder->GetRootNode());
    return Cy_XmlNode(element).CopyAllTo(&root) ? root.GetNode() : nullptr;
}

// A property holding a dataset reference: the grid's and the inner kinds
// of dataset rows (CY_VTDATASET, CY_VTINNERDATASET) of the binding flags
// and group.
inline bool IsDatasetReference(Cy_Object* object, const char* name)
{
    constexpr uint32_t kBindingFlags = 0x2000;
    constexpr int kBindingGroup = 4;
    const _MAP_OBJPROP_INFO* row = CTiObject::FindPropInfo(object, name);
    const int type = TiRowEditType(row);
    return row && (type == CY_VTDATASET || type == CY_VTINNERDATASET) && row->info.flags == kBindingFlags &&
           row->info.category == kBindingGroup;
}

// The ids of the columns of the item's own inner dataset: the `Column`
// elements of its `Dataset` child's `ColumnInfo`, in order.
inline std::vector<std::string> InnerDatasetColumns(CTiObject* item)
{
    std::vector<std::string> ids;
    Cy_XmlNode element(item ? item->GetNode() : nullptr);
    Cy_XmlNode columns(Cy_XmlNode(element.GetChild("Dataset", 0)).GetChild("ColumnInfo", 0));
    for (_xmlNode* column = columns.GetFirstChild(); column; column = Cy_XmlNode(column).GetNext()) {
        const char* tag = Cy_XmlNode(column).GetName();
        const char* id = Cy_XmlNode(column).GetAttrStr("id");
        if (tag && Cy_XString(tag).CompareNoCase("Column") == 0 && id && *id)
            ids.emplace_back(id);
    }
    return ids;
}

}  // namespace lumide::formedits
