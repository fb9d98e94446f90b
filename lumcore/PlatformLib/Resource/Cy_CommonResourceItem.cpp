// The upload and download resource item's part the transfers read.
#include "lumcore/PlatformLib/Resource/Cy_CommonResourceItem.h"

CY_IMPLEMENT_TYPE(Cy_CommonResourceItem, Cy_ResourceItem2, "CommonResourceItem")

const char* Cy_CommonResourceItem::GetTypeName() const
{
    return _TypeName();
}
