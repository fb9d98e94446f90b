// CTiFDLItem: the file item of a form definition (.jfdl). It stands for the
// file's "Form" element and edits the parts of a form that are not
// components: the bind list, the style references and the handlers
// appended to the form script. The project pane marks it loaded once it
// has built the form's tree items; until then the form's components find
// no form item above them.
//
// Bind lookups compare compid and propid exactly; style urls compare
// without case. A new id of a component reaches the bind items whose
// compid (or, for a dataset, datasetid) is exactly the old id.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"

#include <string>
#include <unordered_map>

class CTiFDLItem : public CTiFileItem {
    CY_DECLARE_TYPE()
public:
    using CTiFileItem::CTiFileItem;
    const char* GetTypeName() const override { return _TypeName(); }

    // 1 with the "Form" child of the root as the item's element; 0 for a
    // file without one, leaving the item as it was.
    int Open(const Cy_XString& path, uint32_t opMask) override;
    int IsLoadSuccess() const override { return GetLoadFlag(); }
    int doUndoAction(CTiUndoItem* group, int index, int undo) override;

    _xmlNode* GetBindNode() const;
    int GetBinditemCount() const;
    _xmlNode* GetBinditemNode(int index) const;
    _xmlNode* FindBinditemNode_ByCompProp(const char* compid, const char* propid) const;
    long SetBindProperty(const char* compid, const char* propid, const char* name, const char* value);
    long GetBindProperty(const char* compid, const char* propid, const char* name, Cy_XString& value) const;
    long UpdateBinditems(const Cy_XString& kind, const Cy_XString& oldName, const Cy_XString& newName,
                         const Cy_XString& text);

    // Codes: 1 made, -1 no form, -2 shown in a view, -3 url present,
    // -4 not made.
    _xmlNode* InsertStyle(const char* url, int* code, int index);
    // The removed style's position among all element children, or -1.
    int DeleteStyle(const char* url);
    int MakeEvent(CTiObject* object, const char* eventName, Cy_XString& handlerName, bool common,
                  const char* prefix);

    // The tree objects of components: by dotted id (below the "Objects"
    // folder first, then the "Layout" folder), by id below a tree item, by
    // engine object; the tree object of the object's parent.
    CTiObject* FindObjectItem(const char* dottedId) const;
    CTiObject* FindObjectItem(TiTreeItem item, const char* dottedId) const;
    CTiObject* FindObjectItem(Cy_Object* object) const;
    CTiObject* FindParentItem(Cy_Object* object) const;
    // The tree item just made for an object: FindObjectItem's first guess.
    void NoteObjectItem(const Cy_Object* object, TiTreeItem item) const;
    // Lets go of the hints that name the item or an item below it: the
    // item is about to go, and a hint of an object that went would stay
    // until the hints start again.
    void ForgetObjectItems(TiTreeItem item) const;
    // The element the object's element goes into ("Objects", a tab's
    // "Tabpages" or the parent's default layout), made with create.
    _xmlNode* FindParentNode(Cy_Object* object, bool create);

private:
    bool HasForm() const;
    // Where each engine object's item was last found: a hint only, taken
    // again when the tree item it names is gone or now holds another
    // object (tree item handles are checked by the tree, never trusted).
    mutable std::unordered_map<const Cy_Object*, TiTreeItem> m_itemHints;
    // Whether a map of that many hints is to start again.
    bool HintsFull(size_t hints) const;

    // ---- children by name ----
    // The child of base whose tree object bears the name (exactly): a walk
    // of base's children notes where each name stands, so finding every
    // component of a container in turn walks its children once, not once
    // per component. Each noted item is checked against the tree before it
    // is answered (still a child of base, its object still of that name).
    TiTreeItem ChildNamedHinted(TiObjectTree* tree, TiTreeItem base, const char* name) const;
    mutable std::unordered_map<std::string, TiTreeItem> m_nameHints;
    // The same by the name FindObjectItem(Cy_Object*) walks by: the engine
    // object's name (the element's id while it has none, the tree object's
    // name without an object).
    TiTreeItem ChildOfObjectName(TiObjectTree* tree, TiTreeItem base, const char* name) const;
    mutable std::unordered_map<std::string, TiTreeItem> m_objectNameHints;
    // The walk both share, over its own map of hints and the name it gives
    // each child.
    TiTreeItem ChildNamedBy(TiObjectTree* tree, TiTreeItem base, const char* name,
                           std::unordered_map<std::string, TiTreeItem>& hints,
                           Cy_XString (*nameOf)(CTiObject*)) const;
};
