// CGridCtseCore: everything the grid contents editor keeps besides its
// windows. It takes the grid's "Formats" element and the rest of the form
// designer's request, shows one format at a time on its design form's
// design grid, edits the formats through that grid with an undo list of
// its own, and ends with the "Formats" text the caller writes back.
//
// The design grid holds the real contents (every format, the one shown as
// edited so far); the core's document is the copy its format list and tabs
// are read from, brought up to date from the real contents whenever a
// format is selected. Tabs run parallel to the format list: tab i shows the
// id of entry i, and the tab "+" is always last and has no entry.
#pragma once

#include "lumide/contents/core/gridctse/GridCtseHost.h"
#include "lumide/contents/core/gridctse/QdGridCtse.h"

#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include "lumbase/object/Cy_Object.h"
#include "lumsheet/Format/Cy_DesignCellInfo.h"

#include <libxml/tree.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Cy_Object;

namespace lumide::formedits {
struct ContentsEditorRequest;
}

namespace lumide::contents {

// The format tabs: the texts in order, "+" last once loaded, and the
// index of the current tab (-1 before any).
class GridCtseTabs {
public:
    int GetCurSel() const { return m_selected; }
    int GetItemCount() const { return static_cast<int>(m_texts.size()); }
    int AppendTab(const std::string& text);
    void InsertTab(int index, const std::string& text);
    void DeleteTab(int index);
    void Clear();
    // Empty for a tab that is not there.
    std::string GetTabText(int index) const;
    void SetTabText(int index, const std::string& text);
    // The tab becomes selected; false for one that is not there.
    bool Select(int index);
    const std::vector<std::string>& Texts() const { return m_texts; }

    // The index of the format under edit.
    int current = -1;

private:
    std::vector<std::string> m_texts;
    int m_selected = -1;
};

// The editor's selection (set by the design grid's selection events).
enum GridCtseSelKind : int {
    kSelNone = -2,
    kSelCell = 1,
    kSelColumn = 2,
    kSelRow = 3,
    kSelHeadBand = 4,
    kSelBodyBand = 5,
    kSelSummBand = 6,
    kSelSubCell = 7,
};

// The design grid's messages to the editor: the selection events (each
// with the grid's select event), the buttons of the form's window.
enum GridCtseMessage : int {
    kMsgFormButtonDown = 2025,
    kMsgFormButtonUp = 2027,
    kMsgColumnSelected = 2125,
    kMsgRowSelected = 2126,
    kMsgCellSelected = 2127,
    kMsgHeadSelected = 2128,
    kMsgBodySelected = 2129,
    kMsgSummSelected = 2130,
    kMsgSubCellChanged = 2133,
};

// What a selection event tells: the row (band code), the cell index in
// the band (for a sub cell: the sub cell's index) and the sub row.
struct GridCtseSelectEvent {
    int row = 0;
    int cell = 0;
    int subRow = 0;
};

// The property pane's notifications the editor acts on.
enum GridCtsePaneCode : int {
    kPaneValueChanged = 3,
    kPaneButtonPressed = 5,
    kPaneImageList = 21,
};
// The in-place button of a row that lists the bound dataset's columns.
constexpr int kColumnListButton = 300;

// One entry of a pane row's drop-down list.
struct GridCtseListEntry {
    std::string text;
    intptr_t data = 0;
    int image = -1;
};

// One notification of the pane: for a changed value the row's name (its
// caption, or for a style row its path below "style") and value text; for
// a button its id; the row's drop-down list to fill, when it has one.
struct GridCtsePaneNote {
    std::string name;
    std::string value;
    bool style = false;
    int button = 0;
    std::vector<GridCtseListEntry>* list = nullptr;
};

class CGridCtseCore {
public:
    explicit CGridCtseCore(GridCtseHost& host);
    ~CGridCtseCore();
    CGridCtseCore(const CGridCtseCore&) = delete;
    CGridCtseCore& operator=(const CGridCtseCore&) = delete;

    // --- the start (GridCtseModel.cpp) -------------------------------------------------------------
    // What the form designer hands over: the element, the bound dataset,
    // formatid, the grid's rectangle and the read-only state.
    void TakeRequest(const formedits::ContentsEditorRequest& request, const Cy_XString& formPath);
    // The document made afresh as a copy of the element (its attributes and
    // its element and comment children); the text becomes the document's,
    // indented and without a declaration. 0 and no document when the copy
    // fails.
    int SetContentsNode(_xmlNode* formats);
    // The model half of the dialog's start: the design form, then the
    // tabs. IDOK when the editor may open, IDCANCEL when it must end.
    int Start();
    int CreateDesignForm();
    // The design form's grid released and the form destroyed, while the
    // window it lives in is still there (the dialog's WM_DESTROY).
    void ReleaseDesignForm();

    // --- the end (GridCtseModel.cpp) ---------------------------------------------------------------
    // OK: the real contents become the text. IDOK, or IDCANCEL for a
    // read-only form, whose edits never leave the dialog.
    int OnOK();
    // Close: IDOK, IDCANCEL, or 0 when the dialog stays open.
    int OnClose();
    // Whether the source view holds changes (the dialog tells).
    void SetSourceModified(bool modified) { m_bSourceModified = modified; }
    void SetApplied(bool applied) { m_bApplied = applied ? 1 : 0; }

    // --- counts and tests of the shown format (GridCtseModel.cpp) ----------------------------------
    int CountColumns() const;
    int CountRows() const;
    int CountHeadRows() const;
    int CountBodyRows() const;
    int CountSummRows() const;
    bool CanMergeCells();
    bool CanSplitCell() const;
    bool HasBandRows() const;
    bool IsSelectionValid() const;
    bool CanPasteCells() const;
    // The selection as the grid's events set it.
    void SetSelection(int kind, int row, int cell, int subCell = -1);

    // --- the format list and tabs (GridCtseFormats.cpp) --------------------------------------------
    int LoadFormatTabs();
    int SelectFormat(int index);
    // A tab of the format tabs selected (as the tab control reports it).
    void OnTabSelected(int index);
    void SelectTab(int index);
    void OnAddFormat();
    void OnRenameFormat();
    void OnCopyAndAddFormat();
    void OnDeleteFormat();
    // entry: the format's own entry when it comes back (undo of a delete,
    // redo of an add), so that the records made on it find it again.
    void InsertFormatAt(int position, const Cy_XString& id, _xmlNode* element, CQdGridCtse* entry = nullptr);
    void RemoveFormatAt(int position);
    bool IsFormatNameUsed(const std::string& name, int skip) const;
    CQdGridCtse* GetCurrentFormatEntry() const;

    // --- rows, columns and bands (GridCtseRows.cpp) ------------------------------------------------
    void OnAddColumn();
    void OnAddHeadRow();
    void OnAddBodyRow();
    void OnAddSummRow();
    void OnAdd();
    void OnInsert();
    void OnDelete();
    void OnCut();
    // Kind 2 columns, 3 rows of the first selected area.
    void AppendBySelection(int kind);
    void InsertBySelection(int kind);
    void DeleteSelection(int kind);

    // --- copy and paste (GridCtseCopy.cpp) ---------------------------------------------------------
    void OnCopy();
    // Kind 1 cells, 2 columns, 3 rows of the first selected area.
    void CopySelection(int kind);
    void OnPaste();
    // Kind 2 columns, 4 head rows, at a real position.
    void PasteAt(int kind, int position, bool append);
    bool IsCopied() const { return m_bCopied != 0; }

    // --- merge and split (GridCtseCopy.cpp) --------------------------------------------------------
    void OnMergeCells();
    void OnSplitCell();
    // With menuText, the text of the Same Width item for the selection.
    bool CanSameSize(std::string* menuText = nullptr) const;
    bool IsSameStartSelection() const;
    bool IsMixedSelection() const;

    // --- undo and redo (GridCtseUndo.cpp) ----------------------------------------------------------
    void OnUndo();
    void OnRedo();
    void UndoStep();
    void RedoStep();
    // One record of the group replayed: undo 1 or redo 0.
    void ReplayRecord(CTiUndoItem& group, int index, int undo);
    void RemoveByID(const std::string& id, int count, int position, int flag);
    void RestoreByID(const std::string& id, const std::vector<int32_t>* handles, int count, int position, int flag);
    void RemoveRows(const std::string& band, int count, int position, int flag);
    void RestoreRows(const std::string& band, const std::vector<int32_t>* handles, int count, int position, int flag);
    void RemoveColumns(int count, int position, int flag);
    void RestoreColumns(const std::vector<int32_t>* handles, int count, int position, int flag);
    // area: the design area of the band (first row, first column, last
    // row, last column); the grid's selection without.
    void SplitCells(const std::string& id, const int* area = nullptr);
    void MergeCells(const std::string& id, int mode, const int* area = nullptr);
    void RenameFormatAt(int index, const std::string& name);
    void ReplaceFormat(int index, const std::string& id, xmlNode* element);
    void DeleteAllColumns();

    // The cell-info records an undo group's row or column record keeps,
    // by their handles in the design grid; none for a group without.
    const std::vector<int32_t>* CellInfoHandles(const CTiUndoItem* group) const;

    // --- property writes and sizes (GridCtseProps.cpp) --------------------------------------------
    // The property set on the real object and its design counterpart (each
    // becomes the current one when given); A and B address the object for
    // the record (2 column, 3 row with its real index; 4-6 a band; -1, 0,
    // -2 a cell's band with its design index). 0 when the real object
    // refused the value ("'%s' is not exist." for a property it lacks).
    int WriteProperty(int a, int b, const std::string& name, const std::string& value, Cy_Object* real,
                      Cy_Object* design, CTiUndoItem* group, const std::string* oldValue, int subCell);
    // A column or row border dragged: real index, sizes before and after.
    int OnColResizing(int index, int before, int after);
    int OnRowResizing(int index, int before, int after);
    void OnSameSize();
    // A property record replayed onto the object A and B address.
    void SetPropertyByKind(int a, int b, const std::string& name, const std::string& value, int subCell);
    // The same with the style flag: a style write merges the value into
    // the current real object's inline style text for the pseudo state
    // chosen in the pane; 1.
    int WriteProperty(bool style, int a, int b, const std::string& name, const std::string& value, Cy_Object* real,
                      Cy_Object* design, CTiUndoItem* group, const std::string* oldValue, int subCell);
    // Whether the property pane shows a "size" row (the dialog tells).
    void SetSizeRowShown(bool shown) { m_bSizeRowShown = shown; }

    // --- the inline style text (GridCtseStyle.cpp) ------------------------------------------------
    // The object's style values, state by state, as its inline style text
    // into output (empty for none), with the property name's value in the
    // named state replaced by value when a name is given. False for an
    // object that is not a visual object or has no pseudo states.
    bool BuildStyleText(Cy_Object* object, Cy_Variant& output, const std::string& name, const std::string& value,
                        const std::string& state) const;
    // The object owning the last part of a dotted path, read in the state;
    // null when a part is not an object.
    Cy_Object* GetPathOwner(Cy_Object* object, const std::string& path, const std::string& state) const;
    // The value (of a style property, or of a part of a compound style
    // value) written into the object's inline style text for the pseudo
    // state, on the object and the current design object, recorded as the
    // whole text before and after. 1, or 0 when nothing was written.
    int WriteStyleProperty(int a, int b, const std::string& path, const std::string& value, Cy_Object* object,
                           int pseudo, CTiUndoItem* group);
    // "a.b\.c" as "a" and "b.c"; none for an empty path.
    static std::vector<std::string> SplitPropertyPath(const std::string& path);
    // The pseudo state chosen in the pane (1, the base state, before any).
    int GetSelectedPseudo() const { return m_nPseudo; }
    void SetSelectedPseudo(int code) { m_nPseudo = code; }

    // --- the property pane (GridCtsePane.cpp) -------------------------------------------------------
    // A selection event of the design grid (or a message without one):
    // the selection recorded and its objects shown; 0, or -1 when nothing
    // was recorded.
    int OnSelectionMessage(int message, const GridCtseSelectEvent* event);
    // A mouse button pressed (down) or released in the design form's
    // window: an invalid selection empties the pane (-1).
    int OnFormMouseButton(bool down, bool hasEvent);
    // The pane shows the real object and the editor keeps both as the
    // current ones.
    void ShowObjectProperties(Cy_Object* real, Cy_Object* design);
    // The selected column's or row's objects shown again.
    void RefreshSizeProperties();
    // The pseudo states of the object for the pane's state list (text and
    // code, in the object's order; "enabled" and 1 for the base state),
    // none for an object without; current takes the object's state (1
    // when it has none).
    static std::vector<std::pair<std::string, int>> PseudoItems(Cy_Object* object, int* current = nullptr);
    // The state of the name shown in the pane: the shown object takes its
    // code, and later edits go to it. 1, or 0 when that state is shown
    // already or the object shown has no states.
    int SetPseudo(const std::string& name);
    // A notification of the pane: 0, or -1 when an edited value was not
    // applied.
    int OnPropGridNotify(int code, GridCtsePaneNote& note);
    // The value of the pane row spread over the selection, one undo group:
    // 1 applied (or ignored while the pane refreshes), 0 nothing applied,
    // -1 a selected column or row had no object.
    int ApplyEditedValue(const std::string& name, const std::string& value, bool style);
    // The selected cells of the real format and of the design view, with
    // their indices in their bands; the band of the last one found.
    int FindRealCells(std::vector<Cy_Object*>& cells, std::vector<int>& indices) const;
    int FindDesignCells(std::vector<Cy_Object*>& cells, std::vector<int>& indices) const;
    // While the pane resets its values, its notifications change nothing.
    void SetRefreshing(bool refreshing) { m_bRefreshing = refreshing; }
    Cy_Object* CurrentRealObject() const { return m_pRealObject.Get(); }
    Cy_Object* CurrentDesignObject() const { return m_pDesignObject.Get(); }

    // --- the menus of the design view (GridCtseMenus.cpp) -------------------------------------------
    // The cell menu and the add menu as loaded, every item enabled.
    static std::vector<GridCtseMenuItem> CellMenu();
    static std::vector<GridCtseMenuItem> AddMenu();
    // The items of the cell menu that the selection does not allow
    // disabled; Same Width named for the selection.
    void UpdateCellMenu(std::vector<GridCtseMenuItem>& menu);
    // A right click in the design grid at (x, y) within it: the cell menu
    // over a valid selection, else the add menu. 0, or -1 without an event
    // or when the menu could not be shown.
    int OnGridRButtonDown(const GridCtseSelectEvent* event, int x, int y);
    // The context menu at the screen point, over the design form only.
    void OnContextMenu(bool overDesignForm, int x, int y);

    // --- the source text (GridCtseFormats.cpp) -----------------------------------------------------
    // The text as the document: parsed aside and taken only when it parses,
    // so that a wrong text loses nothing; "Cannot apply. Wrong syntax."
    // otherwise. 1 when taken.
    int ParseContents(const std::string& text);

    // --- what the dialog and the tests read --------------------------------------------------------
    CQdGridCtse* DesignForm() const { return m_pCtseForm.Get(); }
    Cy_DesignGrid* DesignGrid() const { return m_pCtseForm ? m_pCtseForm->DesignGrid() : nullptr; }
    const std::string& Contents() const { return m_strContents; }
    std::string RealContents() const;
    xmlDoc* Document() const { return m_pXmlDoc; }
    GridCtseTabs& FormatTabs() { return m_formatTabs; }
    const std::vector<Cy_ObjectPtrT<CQdGridCtse>>& FormatEntries() const { return m_arrFormats; }
    CTiUndoItemList& UndoList() { return m_undoList; }
    CTiUndoItem* LastUndoItem() const { return m_pUndoItem; }
    bool IsReadOnly() const { return m_bReadOnly != 0; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly ? 1 : 0; }
    const Cy_XString& FormatId() const { return m_strFormatId; }
    void SetFormatId(const Cy_XString& id) { m_strFormatId = id; }
    const Cy_XString& StartFormatId() const { return m_strStartFormatId; }
    int SelKind() const { return m_nSelKind; }

private:
    // The document replaced by one parsed from the text; false (and the
    // document kept) when the text does not parse.
    bool ReloadDocument(const std::string& text);
    void ReplaceDocument(xmlDoc* document);
    std::string DocumentText() const;
    xmlNode* Root() const;
    // The root's Format child at the index (counting Format children).
    xmlNode* FormatAt(int index) const;
    int CountFormats() const;
    // The shown format through the grid's contents loader.
    int SetDesignContents(const std::string& text, const std::string& id);
    // A new format made by the grid's method (append or copy) with its
    // entry and its tab before "+", then selected; its position.
    int AppendFormatEntry(int32_t (Cy_DesignGrid::*make)(const Cy_Variant*, int, Cy_Variant&),
                          const Cy_Variant& argument);
    // One row appended to the band by an Add command, recorded at the
    // design position given.
    void AddOneRow(int32_t band, int recorded);
    // One undo group with one area-27 format record, added to the list.
    void RecordFormat(int action, const Cy_XString& id, xmlNode* element, int position);
    CTiUndoItem* NewUndoGroup();
    int GridCount(int32_t (Cy_DesignGrid::*method)(const Cy_Variant*, int, Cy_Variant&)) const;
    // A script method of the design grid with the arguments; its result.
    Cy_Variant GridCall(int32_t (Cy_DesignGrid::*method)(const Cy_Variant*, int, Cy_Variant&),
                        std::vector<Cy_Variant> args);
    // The band of the grid's current row: -1 head, -2 summary, else body;
    // and its name.
    int32_t CurrentBand() const;
    static int SplitWords(const std::string& text);
    // bands, when given, takes each cell's band.
    int FindCells(bool design, std::vector<Cy_Object*>& cells, std::vector<int>& indices,
                  std::vector<int>* bands = nullptr) const;
    // Whether design columns first..last may take the column band value;
    // a refusal is reported and the column shown again.
    bool CanMoveColumnBand(int first, int last, const std::string& value);
    static const char* BandName(int32_t band);
    // The first selected area, or none.
    const Cy_GridSelectState::Area* FirstArea() const;
    // A new cell-info record lent to the grid; its handle (0 when the grid
    // would not take it).
    int32_t NewCellInfo(std::vector<std::unique_ptr<Cy_DesignCellInfo>>& infos, std::vector<int32_t>& handles);
    // One row or column record (actions 4, 5, 6) with the cell infos it
    // keeps, in a new group.
    void RecordRows(int action, const char* id, std::vector<std::unique_ptr<Cy_DesignCellInfo>> infos,
                    std::vector<int32_t> handles, int count, int last);
    // Forgets the cell infos of groups the list has dropped.
    void PruneCellInfos();
    void ReleaseCellInfos();
    void AppendRows(int32_t band, int count);
    void DeleteBandRows(int32_t band);

    GridCtseHost& m_host;
    Cy_Object* m_pBindDataset = nullptr;
    Cy_ObjectPtrT<CQdGridCtse> m_pCtseForm;
    GridCtseTabs m_formatTabs;
    std::vector<Cy_ObjectPtrT<CQdGridCtse>> m_arrFormats;
    xmlDoc* m_pXmlDoc = nullptr;
    std::string m_strContents;
    Cy_XString m_strFormPath;
    int m_bTabsLoaded = 0;
    int m_bApplied = 0;
    bool m_bSourceModified = false;
    int m_bCellMerged = 0;
    int m_bCellHasSubCells = 0;
    int m_bCopied = 0;
    int m_nSelKind = kSelNone;
    int m_nSelRow = 0;
    int m_nSelCell = 0;
    int m_nSelSubCell = -1;
    Cy_XString m_strFormatId;
    Cy_XString m_strStartFormatId;
    CTiUndoItem* m_pUndoItem = nullptr;
    CTiUndoItemList m_undoList;
    int m_bReadOnly = 0;
    int m_rcGrid[4] = {0, 0, 0, 0};
    // While a group is replayed every record goes into this locked group,
    // which keeps nothing.
    bool m_bReplaying = false;
    bool m_bSizeRowShown = false;
    int m_nPseudo = 1;
    std::string m_strShownPseudo;
    bool m_bRefreshing = false;
    // Held, so that a format reloaded under the pane leaves no dangling
    // object behind.
    Cy_ObjectPtr m_pRealObject;
    Cy_ObjectPtr m_pDesignObject;
    CTiUndoItem m_replayGroup;

    // What a row or column record keeps: the records the grid filled, lent
    // under their handles, and the list the group points at.
    struct CellInfoRecord;
    std::vector<std::unique_ptr<CellInfoRecord>> m_cellInfoRecords;
    // The format each group was made on (its entry), so that a replay acts
    // on that format whichever is shown.
    // A merge or split group also keeps the design area it covered (first
    // row, first column, last row, last column in the band), so that its
    // replay acts on those cells whatever is selected then.
    struct GroupFormat {
        const CTiUndoItem* group;
        Cy_ObjectPtrT<CQdGridCtse> entry;
        bool hasArea = false;
        int area[4] = {0, 0, 0, 0};
    };
    const GroupFormat* NotedGroup(const CTiUndoItem* group) const;
    void NoteGroupArea(const CTiUndoItem* group, const int (&area)[4]);
    std::vector<GroupFormat> m_groupFormats;
    CQdGridCtse* GroupEntry(const CTiUndoItem* group) const;
    void NoteGroupFormat(const CTiUndoItem* group);
};

}  // namespace lumide::contents
