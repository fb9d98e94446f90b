// FormTreeSite: what a form view needs of the project and its trees: the
// project's read-only state and type definition, a form item's text,
// refresh and script folder, the form-id and type-definition rules, and
// the tree items of the form's engine objects. The assembly implements it
// and hands it to every form view it makes; a view made without one gets
// the answers below (a writable project without a type definition, every
// id valid, and the form item's own tree for its objects' items).
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

#include <optional>
#include <utility>
#include <vector>

class CTiFDLItem;
class Cy_Object;
struct _xmlNode;

namespace lumide {

class FormTreeSite {
public:
    using ItemObjects = std::vector<std::pair<HTREEITEM, Cy_Object*>>;

    virtual ~FormTreeSite() = default;
    // Whether the open project is read-only: its forms open read-only.
    virtual bool IsProjectReadOnly() { return false; }
    // The root of the project's type definition; null while none is loaded.
    virtual _xmlNode* TypeDefinitionRoot() { return nullptr; }
    // A form item's text in the project trees; its item refreshed.
    virtual void SetTreeItemText(HTREEITEM /*item*/, const CString& /*text*/) {}
    virtual void RefreshFormItem(CTiFDLItem* /*item*/) {}
    // The form item's "Script" folder rebuilt from its `Script` element.
    virtual void ReloadScriptFolder(CTiFDLItem* /*item*/) {}
    // Whether a form root's `TypeDefinition` names the project's type
    // definition, and whether an id is a valid form id.
    virtual bool IsProjectTypeDefinition(CTiFDLItem* /*item*/, _xmlNode* /*root*/) { return true; }
    virtual bool IsValidFormId(const char* /*id*/) { return true; }
    // The tree item of an engine object of the form, the component items
    // below a component's item (its component-list child's children) with
    // their objects, and an item's containers' objects up to the form
    // item, outermost first, for dotted ids. None: the form item's own tree
    // answers.
    virtual std::optional<HTREEITEM> TreeItemOfObject(Cy_Object* /*object*/) { return std::nullopt; }
    virtual std::optional<ItemObjects> ComponentItemsBelow(HTREEITEM /*item*/) { return std::nullopt; }
    virtual std::optional<std::vector<Cy_Object*>> ContainerObjectsOf(HTREEITEM /*item*/) { return std::nullopt; }
};

}  // namespace lumide
