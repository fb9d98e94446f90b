// CTiObject: a node of the project tree and of the form being designed. It
// binds an item of the tree it is shown in (TiObjectTree.h), the XML element that
// stores the node in its project file (owned by that file's document), and,
// for design objects, the engine object that shows it. The file items
// (CTiFileItem.h) derive from it; CTiObjectList is a plain list of tree
// objects.
//
// Item types (_qd_item_type_) that the project model relies on:
//   0 project, 1 type definition, 2 project child, 3 service model,
//   11 global variables, 12-14 service dataset, parameter, column,
//   19 form "Objects", 21 application definition, 33 form child whose own
//   children are not cleared, 38 form definition, 39 "Layout" folder,
//   40 form component, 47 script, 51 service domain, 52 service parameter.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumdesignmodel/project/TiObjectTree.h"

#include <cstdint>

struct _xmlNode;
struct _MAP_OBJPROP_INFO;
class CTiTreeCtrl;
class CTiUndoItem;
class Cy_Variant;

enum _qd_item_type_ : int {
    QD_ITEM_PROJECT = 0,
    QD_ITEM_TYPEDEF = 1,
    QD_ITEM_GLOBALVARS = 11,
    QD_ITEM_FORM_OBJECTS = 19,
    QD_ITEM_ADL = 21,
    QD_ITEM_FORM_CHILD = 33,
    QD_ITEM_FDL = 38,
    QD_ITEM_LAYOUT = 39,
    QD_ITEM_COMPONENT = 40,
    QD_ITEM_SCRIPT = 47,
};

// A property grid row as the model reads it: the row's property id with its
// style prefix, and the row's text. The grid makes one of its row.
struct TiPropRow {
    Cy_XString id;
    Cy_XString value;
};

class CTiObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    CTiObject() = default;
    CTiObject(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
              Cy_Object* object, uint32_t opMask);
    ~CTiObject() override;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_Object* GetObject() const { return m_object.Get(); }
    virtual void SetObject(Cy_Object* object, int itemType);
    virtual void ClearObjectPtr(TiTreeItem treeItem, int recurse);
    virtual int IsOpAvailable(int op) const;
    virtual int Copy() { return 0; }
    virtual int Edit() { return 0; }
    virtual int Refresh() { return 0; }

    _xmlNode* GetNode() const { return m_node; }
    void SetNode(_xmlNode* node) { m_node = node; }
    TiObjectTree* GetTree() const { return m_tree; }
    // The project tree control the object is shown in, for the view side:
    // the control's header (lumdesignkit/controls/tree/CTiTreeCtrl.h)
    // completes the type where this is called. The model itself goes
    // through GetTree().
    template <class View = CTiTreeCtrl>
    View* GetTreeCtrl() const
    {
        return static_cast<View*>(m_tree);
    }
    TiTreeItem GetTreeItem() const { return m_treeItem; }
    int GetItemType() const { return m_itemType; }
    void SetOpMask(uint32_t mask) { m_opMask = mask; }
    const char* GetName() const override { return m_name; }
    void SetName(const char* name) override { m_name = name; }

    int GetPropertyMap(Cy_ObjectMapPtr& map) const;
    Cy_XString GetAttrStr(const char* name) const;
    int SetAttrStr(const char* name, const char* value);
    int DelAttrStr(const char* name);
    Cy_XString GetDottedID() const;

    CTiObject* GetFDLItem() const;
    CTiObject* GetADLItem() const;
    CTiObject* GetGlobalvarsItem(int searchRoot) const;
    CTiObject* GetTypeDefItem(int searchRoot) const;
    CTiObject* GetFileItem() const;
    // Whether a form item has built its tree; file items answer it.
    virtual int IsLoadSuccess() const { return 0; }

    // Property access of design objects (CTiObjectProperty.cpp). Names are
    // dotted paths ("text", "style.color", "btn00.id"); a "\\." is a dot
    // inside one part. An empty pseudo state means "enabled" for holder
    // lookups and the component's current state for style reads.
    using Cy_Object::GetProperty;
    using Cy_Object::SetProperty;
    Cy_Object* GetPropertyObj(const char* name, const char* pseudo) const;
    static _MAP_OBJPROP_INFO* FindPropInfo(Cy_Object* object, const char* name);
    virtual int GetProperty(const char* name, Cy_Variant& value, const char* pseudo);
    virtual int GetObjRealValue(const char* name, Cy_Variant& value, const char* pseudo);
    // The engine's result (0 or more), or -1 / the engine's refusal with
    // nothing recorded, written or renamed.
    virtual int SetProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem, int area,
                            const char* pseudo, const TiPropRow* gridRow);

    // Style access (CTiObjectStyle.cpp): the composed inline style text of
    // every pseudo state, single values changed by name or from the grid.
    int GetStylePropValue(Cy_Variant& value, const char* propName, const char* newValue, const char* pseudo,
                          int spare);
    int GetLayoutStylePropValue(Cy_XStrArray& list, const char* pseudo);
    Cy_XString GetStyleValue(const char* name, const Cy_XString& value, const char* pseudo);
    int SetStylePropValue(const TiPropRow* gridRow, const char* pseudo, CTiUndoItem* undoItem, int area);
    virtual int SetStyleProperty(const char* name, const Cy_Variant& value, CTiUndoItem* undoItem, int area,
                                 const char* pseudo);
    // The composed text with nothing replaced, "" when there is none.
    Cy_XString GetComposedStyle();

    // Event handler stubs (CTiObjectEvent.cpp).
    int MakeEventBody(const char* eventName, Cy_XString& handlerName, Cy_XString& body, bool common,
                      const char* prefix);

    void SetCurrentLayout(const char* name) { m_layoutName = name; }
    const Cy_XString& GetCurrentLayout() const { return m_layoutName; }
    void SetSubLayoutEdit(int flag) { m_subLayoutEdit = flag; }
    int IsSubLayoutEdit() const { return m_subLayoutEdit; }
    // The fixed-resize value of the item's component: how the form
    // designer's resize of a layout treats it (0: scaled with the layout).
    void SetFixedResize(int fixed) { m_fixedResize = fixed; }
    int GetFixedResize() const { return m_fixedResize; }

protected:
    void OnDestroy() override;

private:
    CTiObject* AncestorData(int type, int searchRoot) const;
    // The sub-value step of a style name of three or more parts: the
    // parent value's text after the change, or a negative refusal.
    int SetStyleSubValue(const char* name, const Cy_XString& value, const char* pseudo, bool strict,
                         Cy_XString& text);
    void RenameReferences(const Cy_XString& oldName, const Cy_XString& newName);

    _xmlNode* m_node = nullptr;
    TiTreeItem m_treeItem = nullptr;
    TiObjectTree* m_tree = nullptr;
    uint32_t m_opMask = 0;
    Cy_XString m_name;
    int m_itemType = 0;
    Cy_ObjectPtr m_object;
    int m_subLayoutEdit = 0;
    int m_fixedResize = 0;
    Cy_XString m_layoutName;
};

class CTiObjectList : public Cy_PVOIDArray {
public:
    int Add(CTiObject* object);
    void Clear() { Release(); }
    CTiObject* FindComponent(Cy_Object* object, int start) const;
};
