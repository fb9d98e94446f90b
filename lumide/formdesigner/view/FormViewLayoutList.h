// The form design view's end of writing a layout list back (the layout set
// dialogs' OK): the records go into the view's pending undo group on the
// owner's engine object, and one OK closes them into one undo step and
// rebuilds the layout tabs.
#pragma once

#include "lumide/wizards/core/layout/LayoutListWriter.h"

class CFormDesignView;
class CTiFileItem;
class Cy_Object;

namespace lumide::formview {

// The file item's linked view when it is a form design view, else null.
CFormDesignView* LinkedFormDesignView(CTiFileItem* item);

class FormViewLayoutListSite : public lumide::wizards::LayoutListWriteSite {
public:
    // view: null when the form is not open in a design view; owner: the
    // engine object whose layouts are written (the design form for the form's
    // own layouts, else the component).
    FormViewLayoutListSite(CFormDesignView* view, Cy_Object* owner);

    bool HasDesignView() override;
    void RecordLayout(int action, _xmlNode* before, _xmlNode* after) override;
    void RecordLayoutAttr(const char* name, const CString& before, const CString& after) override;
    void Finish(bool formLayouts) override;

private:
    CFormDesignView* m_view;
    Cy_Object* m_owner;
};

}  // namespace lumide::formview
