// A form opened in design mode with the project tree the project pane
// builds for it: the form item, its "Layout" folder (item type 39) and a
// component item (40) for each component asked for, every container's
// children in a "Layout" folder of the container's item, so that the form
// item finds a component's item from its engine object.
#pragma once

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "tests/TiDesignForm.h"

#include <map>
#include <string>

class DesignTreeScene {
public:
    explicit DesignTreeScene(const std::string& text);
    ~DesignTreeScene();
    DesignTreeScene(const DesignTreeScene&) = delete;
    DesignTreeScene& operator=(const DesignTreeScene&) = delete;

    bool Ready() const { return m_ready; }
    // The item of a dotted id, made with the items of its containers; the
    // form item for the empty id. Null when the form has no such component.
    CTiObject* Item(const std::string& dotted);
    // The tree item of the "Layout" folder under a component's item (the
    // form's for the empty id), made on first use.
    HTREEITEM Folder(const std::string& dotted);
    CTiFDLItem* FormItem() const { return m_design.FormItem(); }
    TiDesignForm& Design() { return m_design; }
    Cy_Object* Find(const std::string& dotted) const { return m_design.Find(dotted); }
    // The element of a component, found by its path in the definition.
    _xmlNode* ElementOf(const std::string& dotted);
    std::string Saved() const { return m_design.Saved(); }

private:
    TiDesignForm m_design;
    bool m_ready = false;
    std::map<std::string, Cy_ObjectPtrT<CTiObject>> m_items;
    std::map<std::string, HTREEITEM> m_folders;
};
