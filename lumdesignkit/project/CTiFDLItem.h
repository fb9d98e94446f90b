// CTiFDLItem: the file item of a form definition (.jfdl). The element it
// stands for is the file's "Form"; the project pane marks it loaded once it
// has built the form's tree items, and until then the form's components
// find no form item above them.
#pragma once

#include "lumdesignkit/project/CTiFileItem.h"

class CTiFDLItem : public CTiFileItem {
    CY_DECLARE_TYPE()
public:
    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }

    // 1 with the "Form" child of the root as the item's element; 0 for a
    // file without one (the document stays loaded).
    int Open(const Cy_XString& path, uint32_t opMask) override;
    int IsLoadSuccess() const override { return GetLoadFlag(); }
};
