// FormPanesSite: what a form view needs of the property, style, query and
// dataset panes: their read-only bit, what the property pane shows, the
// form's script for its event lists, its rows by edit type, and the
// dataset pane. The assembly implements it and hands it to every form view
// it makes; a view made without one gets the answers below (no pane
// changes, no rows, no dataset pane).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

class CBarDataset;
class CFormDesignView;
class CTiObject;
class Cy_Object;

namespace lumide {

// The panes whose read-only status bit follows the design form.
enum class FormViewPane { kProperty, kStyleProperty, kQuery };

class FormPanesSite {
public:
    virtual ~FormPanesSite() = default;
    // The read-only status bit (0x100) of a pane.
    virtual void SetPaneReadOnly(FormViewPane /*pane*/, bool /*readOnly*/) {}
    // The property pane emptied; showing the design form of a view; showing
    // an engine object of the view's form.
    virtual void ClearProperties() {}
    virtual void ShowFormProperties(CFormDesignView* /*view*/) {}
    virtual void ShowTreeObject(CFormDesignView* /*view*/, Cy_Object* /*object*/) {}
    // The property pane's row of an object's property shows its value again.
    virtual void RefreshPropertyRow(CTiObject* /*object*/, const char* /*name*/) {}
    // The property pane's event lists take the form's script.
    virtual void SetFormScript(const Cy_XString& /*script*/) {}
    // The dataset and query panes told there is no active form view.
    virtual void ForgetActiveFormView() {}
    // The name of a class's first property of an edit type; empty without.
    virtual Cy_XString FirstPropertyOfEditType(const Cy_XString& /*className*/, int /*editType*/)
    {
        return Cy_XString();
    }
    // The property grid's row of a property name, given while the row's
    // edit type is the one asked; 0 without.
    virtual LPARAM PropertyRowOfEditType(const Cy_XString& /*property*/, int /*editType*/) { return 0; }
    // The dataset pane the view tells of its files; null without.
    virtual CBarDataset* DatasetPane() { return nullptr; }
};

}  // namespace lumide
