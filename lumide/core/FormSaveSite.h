// FormSaveSite: what a form design view's save and Save As need of the
// frame, the project pane and the engines beyond the view itself. The
// assembly (assembly/) implements it and hands it to every form view it
// makes; a view made without one gets the answers below, under which the
// option items decide the backup, a module names its file as written, no
// component is reloaded and Save As asks nothing (and does nothing).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <optional>

class CFormDesignView;
class CTiFDLItem;

namespace lumide {

class FormSaveSite {
public:
    virtual ~FormSaveSite() = default;
    // The auto-recover page's "Make backup (.bak) file" option; none: the
    // option items decide.
    virtual std::optional<bool> MakeBackup() { return std::nullopt; }
    // A file path from a component's module text (a plain path, or a
    // service prefix, "::" and a file); false when it names none.
    virtual bool ResolveModule(const Cy_XString& /*module*/, Cy_XString& /*path*/) { return true; }
    // The design-time engine reloads the class of the type definition's
    // component of this id (ModifyComponent with no node).
    virtual void ReloadComponent(const Cy_XString& /*id*/) {}
    // The view's frame made the active MDI child.
    virtual void ActivateFrame(CFormDesignView* /*view*/) {}
    // The form save-as dialog over the full path and the group name; true
    // on OK with the chosen ones.
    virtual bool AskSaveAs(CString& /*path*/, CString& /*group*/) { return false; }
    // The name of the tree group above the form item.
    virtual CString GroupOf(CTiFDLItem* /*item*/) { return CString(); }
    // After Save As: the item moved into the group (an item there already
    // naming the path removed, the group sorted), the view bound to it
    // again, its last-modified record cleared.
    virtual void MoveFormItem(CTiFDLItem* /*item*/, const CString& /*group*/, const CString& /*path*/) {}
    // The recovery copy kept for a file deleted.
    virtual void DeleteRecoveryCopy(const CString& /*path*/) {}
    // The old file kept in the project: a new form item for it at the end
    // of its group, the group sorted, the item loaded.
    virtual void KeepOldFile(const CString& /*path*/, const CString& /*group*/) {}
    // The property pane shows the form again.
    virtual void RefreshProperties() {}
};

}  // namespace lumide
