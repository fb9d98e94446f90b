// The export object's item lists as its script surface and its flow read
// them: a list is null until its first item, and an entry may be null (a
// setExportItem with no item).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumexport/Item/Cy_ExportItem.h"

namespace cy_export_list {

inline int32_t Count(const Cy_ObjectPtrT<Cy_ObjectArrayObject>& list)
{
    return list ? list->GetCount() : 0;
}

// The item at index, or null.
inline Cy_ExportItem* At(const Cy_ObjectPtrT<Cy_ObjectArrayObject>& list, int index)
{
    return CyObjectAs<Cy_ExportItem>(list ? list->GetObjectAt(index) : nullptr);
}

}  // namespace cy_export_list
