// A form opened in design mode through the engine and the component
// library for the tests, with the project tree a project pane would build
// for it: a form item (marked loaded) and a tree object for each component
// asked for, each bound to its engine object and element.
#pragma once

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "platform/module/Module.h"

#include <map>
#include <string>
#include <vector>

class Cy_Form;
class Cy_PlatformGlobal;

class TiDesignForm {
public:
    TiDesignForm();
    // Registers the classes of another component module (e.g. "lumsheet").
    bool AddModule(const char* name);
    ~TiDesignForm();
    TiDesignForm(const TiDesignForm&) = delete;
    TiDesignForm& operator=(const TiDesignForm&) = delete;

    // Builds the form from the text (saved to path first when one is given).
    bool Open(const std::string& text);
    // Builds the form from an opened form item's document; the item (in
    // its own tree) becomes the form item of the components' tree objects.
    bool OpenItem(CTiFDLItem* item);
    Cy_Object* Find(const std::string& dotted) const;
    _xmlNode* FormElement() const;
    _xmlNode* ElementOf(Cy_Object* object) const;
    // The tree object of a component, made on first use.
    CTiObject* Item(const std::string& dotted);
    CTiFDLItem* FormItem() const { return m_formItem.Get(); }
    CTiTreeCtrl& Tree() { return *m_tree; }
    Cy_XmlDoc* Document() const { return m_doc.Get(); }
    Cy_Form* Form() const { return m_form.Get(); }
    // The design-mode engine global holding the component classes.
    Cy_PlatformGlobal* Global() const { return m_global; }
    std::string Saved() const;

private:
    bool Build();

    Cy_PlatformGlobal* m_global = nullptr;
    plat::ModuleHandle m_library = nullptr;
    std::vector<plat::ModuleHandle> m_extra;
    Cy_ObjectPtrT<Cy_Form> m_form;
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    CTiTreeCtrl m_ownTree;
    CTiTreeCtrl* m_tree = &m_ownTree;
    HTREEITEM m_formTreeItem = nullptr;
    Cy_ObjectPtrT<CTiFDLItem> m_formItem;
    std::map<std::string, Cy_ObjectPtrT<CTiObject>> m_items;
};
