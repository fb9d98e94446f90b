// HotKeyList: the rows of the hotkey list without its window. Every
// component of a form gets a row with its "hotkey" (a layout other than
// the default one shown: that layout's own non-empty value wins); a
// component whose "url" reads keeps its children out and stays collapsed;
// a menu lists the rows of its dataset (its own "innerdataset", a dataset
// of the form or a global one, the latter two shown "menu[Bind - ds]")
// by their caption and hotkey cells. Apply writes every row whose text
// differs from the one read: a component through the canvas (or its
// property with the pending undo group), a menu row into its hotkey
// cell with one contents record of the dataset's owner.
#pragma once

#include "lumstrings/strings/CString.h"

#include <memory>
#include <string>
#include <vector>

class CTiFDLItem;
class CTiObject;
class CTiUndoItem;
class Cy_Object;
struct _xmlNode;

// The record behind one row.
struct ST_HOTKEY_INFO {
    CTiObject* owner = nullptr;      // the component, or the object holding a menu's dataset
    _xmlNode* hotkeyCell = nullptr;  // a menu row's "hotkeycolumn" cell, null for components
    CString initial;                 // the text read when the row was built
};

namespace lumide::dialogs {

// What the list needs of the form's view and the project.
class HotKeyListSite {
public:
    virtual ~HotKeyListSite() = default;
    virtual bool ViewReadOnly() = 0;
    // The layout element the view shows when it is not the default one.
    virtual _xmlNode* ShownNamedLayout() = 0;
    virtual bool IsMenu(Cy_Object* object) = 0;
    // The project's global dataset of the name, null without one; and
    // whether its file may not be edited (read-only on disk, or open in
    // an editor view).
    virtual CTiObject* FindGlobalDataset(const std::string& name) = 0;
    virtual bool GlobalDatasetsReadOnly() = 0;
    // The canvas takes a component's new hotkey (true), else the caller
    // sets it; its pending undo group.
    virtual bool OfferToCanvas(CTiObject* owner, const CString& value) = 0;
    virtual CTiUndoItem* PendingUndo() = 0;
};

struct HotKeyRow {
    CString caption;
    ST_HOTKEY_INFO* info = nullptr;  // null for the "FDL" row
    bool readOnly = false;
    bool expanded = false;
    bool menu = false;
    std::vector<HotKeyRow> children;
    // The text the row shows after the user's edit (starts as initial).
    CString value;
};

class HotKeyList {
public:
    HotKeyList(CTiFDLItem* form, HotKeyListSite& site) : m_form(form), m_site(site) {}

    // "HotKey List - f1", "HotKey List - f1 [wide]" with a named layout.
    static CString Caption(const std::string& formName, const std::string& layoutName);

    // The "FDL" row with every row below it.
    HotKeyRow Build();
    // The rows' values written back; true when the form changed.
    bool Apply(const HotKeyRow& root);

    const std::vector<std::unique_ptr<ST_HOTKEY_INFO>>& Records() const { return m_records; }

private:
    void AddRowsOf(HotKeyRow& parent, Cy_Object* object);
    void AddMenuRows(HotKeyRow& menuRow, Cy_Object* menu, CTiObject* menuItem);
    CString HotKeyOf(CTiObject* owner);
    ST_HOTKEY_INFO* Record(CTiObject* owner, _xmlNode* cell, const CString& initial);
    bool ApplyRows(const HotKeyRow& parent);
    bool ApplyMenuRows(const HotKeyRow& menuRow);

    CTiFDLItem* m_form;
    HotKeyListSite& m_site;
    std::vector<std::unique_ptr<ST_HOTKEY_INFO>> m_records;
};

}  // namespace lumide::dialogs
