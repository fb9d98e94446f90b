// CTiFDLItem: opening a form definition.
#include "lumdesignkit/project/CTiFDLItem.h"

#include "lumdesignkit/project/TiProjectFormats.h"

CY_IMPLEMENT_TYPE(CTiFDLItem, CTiFileItem, "TiFDLItem")

int CTiFDLItem::Open(const Cy_XString& path, uint32_t opMask)
{
    if (!CTiFileItem::Open(path, opMask))
        return 0;
    _xmlNode* form = TiFindChild(GetNode(), TiFdl::kForm);
    if (!form)
        return 0;
    SetNode(form);
    return 1;
}
