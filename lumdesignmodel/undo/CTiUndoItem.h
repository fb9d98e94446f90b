// CTiUndoItem: one undo group, the changes one user operation made to one
// project file, kept as a small XML document. Each change is one "Undo"
// element under the root "UndoItemList":
//
//   <Undo Area=".." Action=".." [writer's attributes]>
//     [<Contents> copy of a grid's format element </Contents>]
//     [<PreVal Type="XML|Prop|Contents|Layouts|InitValue" [Name]> before </PreVal>]
//     [<PostVal ...> after </PostVal>]
//   </Undo>
//
// Area always comes first and Action second; numbers are decimal; a
// "Prop" value holds one <Property Name=".." Value=".."/>. The owner locks
// its pending group while it replays one, so the replay is not recorded
// again: while locked, every Add records nothing and answers 0.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <vector>

struct _xmlNode;
class Cy_XmlDoc;
class Cy_XmlNode;
class CPtrArray;

// The editor a change was made in (1 the form designer, 27 the grid
// contents editor, and the others the IDE passes).
using __qd_act_area = int;
enum __qd_action_design : int {};
enum __qd_action_basic : int {};
enum __qd_action_gridctse : int {};

class CTiUndoItem {
public:
    CTiUndoItem();
    ~CTiUndoItem();
    CTiUndoItem(const CTiUndoItem&) = delete;
    CTiUndoItem& operator=(const CTiUndoItem&) = delete;

    // Design actions (area 1 only, 17 excepted).
    int Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, int sequence, _xmlNode* before,
            _xmlNode* after);
    int Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, Cy_XString name, Cy_XString oldValue,
            Cy_XString newValue, Cy_XString pseudo);
    int Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, Cy_XString name, Cy_XString oldValue,
            Cy_XString newValue, _xmlNode* contents, Cy_XString pseudo);
    int Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, int subAction);
    int Add(__qd_act_area area, __qd_action_design action, const Cy_XString& id, int sequence, _xmlNode* before,
            _xmlNode* after);
    int Add(__qd_act_area area, __qd_action_design action, const Cy_XString& id, const Cy_XString& name,
            Cy_XString oldValue, Cy_XString newValue);
    int Add(__qd_act_area area, __qd_action_design action, const Cy_XString& id, int sequence);
    int Add(__qd_act_area area, __qd_action_design action, Cy_Object* object, Cy_XString name, _xmlNode* before,
            _xmlNode* after);

    // Basic actions (the caller's area).
    int Add(__qd_act_area area, __qd_action_basic action, Cy_Object* object, int sequence, _xmlNode* before,
            _xmlNode* after, int localSequence);
    int Add(__qd_act_area area, __qd_action_basic action, Cy_Object* object, Cy_XString name, Cy_XString oldValue,
            Cy_XString newValue, int ignored);
    int Add(__qd_act_area area, __qd_action_basic action, Cy_XString id, Cy_XString name, Cy_XString oldValue,
            Cy_XString newValue, int ignored);
    int Add(__qd_act_area area, __qd_action_basic action, Cy_XString& oldText, Cy_XString& newText, int ignored);
    int Add(__qd_act_area area, __qd_action_basic action, Cy_XString id, _xmlNode* before, _xmlNode* after);

    // Grid contents editor actions.
    int Add(__qd_act_area area, __qd_action_gridctse action, Cy_XString& id, _xmlNode* element, int localSequence);
    int Add(__qd_act_area area, __qd_action_gridctse action, Cy_XString& oldFormat, Cy_XString& newFormat,
            int localSequence);
    int Add(__qd_act_area area, __qd_action_gridctse action, Cy_XString id, CPtrArray* cells, int count, int last);
    int Add(__qd_act_area area, __qd_action_gridctse action, Cy_XString id, int band, int sequence, Cy_XString name,
            Cy_XString oldValue, Cy_XString newValue, int subCellIndex);

    void Lock() { m_locked = 1; }
    void Unlock() { m_locked = 0; }
    int IsLocked() const { return m_locked; }
    int Count() const;
    void ClearActList();
    Cy_XmlNode GetRootNode() const;
    void CopyUndoItem(CTiUndoItem* other);
    void AddUndoItem(CTiUndoItem* other);
    CPtrArray* GetCellList() const { return m_cellList; }
    // Replaces the group by one read from text: 1 when the text is a group
    // (root "UndoItemList"), else 0 and the group is left empty.
    int LoadXML(const char* text, int length);
    // The group as indented UTF-8 text.
    int SaveXML(Cy_XString& text) const;

    int GetArea(int index) const;
    int GetAction(int index) const;
    int GetSubAction(int index) const;
    int GetGridBand(int index) const;
    int GetSequence(int index) const;
    int GetLocalSequence(int index) const;
    int GetCount(int index) const;
    int GetMergeMode(int index) const;
    int GetSubCellIndex(int index) const;
    Cy_XString GetIDList(int index) const;
    Cy_XString GetXmlPseudoStr(int index) const;
    Cy_XString GetOldFormatID(int index) const;
    Cy_XString GetNewFormatID(int index) const;
    _xmlNode* GetXmlFormats(int index) const;
    _xmlNode* GetXmlUndoNode(int index, int pre) const;
    _xmlNode* GetXmlPropNode(int index, int pre) const;
    Cy_XString GetXmlPropAttr(int index, int pre, const char* attribute) const;
    Cy_XString GetXmlAttrID(int index, int pre) const { return GetXmlPropAttr(index, pre, "Name"); }
    Cy_XString GetXmlAttrVal(int index, int pre) const { return GetXmlPropAttr(index, pre, "Value"); }
    Cy_XString GetXmlAttrLayoutName(int index, int pre) const { return GetXmlPropAttr(index, pre, "LayoutName"); }
    Cy_XString GetXmlAttrLayoutGroup(int index, int pre) const { return GetXmlPropAttr(index, pre, "LayoutMedia"); }
    Cy_XString GetXmlAttrInitProp(int index, int pre) const;
    Cy_XString GetXmlValue(int index, int pre) const;
    _xmlNode* GetXmlNode(int index, int pre) const;

private:
    _xmlNode* Root() const;
    _xmlNode* Action(int index) const;
    const char* Attribute(int index, const char* name) const;

    CPtrArray* m_cellList = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> m_document;
    int m_locked = 0;

    // ---- the actions by index ----
    // The "Undo" elements in order, so that a walk over a group by index
    // (Count, then every index) reads each element once. Only this class
    // adds or removes the root's children; callers of GetRootNode edit the
    // attributes of the records they find. The list is taken again when
    // this class emptied or replaced them, or when the root's first child
    // is no longer the one it started from; an action appended since (the
    // root's last child moved on) joins the list.
    const std::vector<_xmlNode*>& Actions() const;
    void ForgetActions() const { m_actionsTaken = false; }
    mutable std::vector<_xmlNode*> m_actions;
    mutable _xmlNode* m_actionsRoot = nullptr;
    mutable _xmlNode* m_actionsFirst = nullptr;
    mutable _xmlNode* m_actionsLast = nullptr;
    mutable bool m_actionsTaken = false;
};
