// ObjectListEditor: the object list view's rows (the child objects of one
// section of a project file: variables, widgets, trays, screens) and their
// edits, without windows. A row is a project object and its element; its
// cells are the element's attributes under the columns' names, else what
// the site reads of the engine object.
//
// Every edit goes through the project objects and their undo records:
//   Add     the element appended to the section (made on the first Add),
//           its project item and engine object, an undo record (action 1);
//   Delete  from the last selected row to the first, each with an undo
//           record (action 2), one undo point for all; the Variables item
//           goes with its last variable;
//   Edit    a cell's new text checked (identifiers, the size cells) and
//           stored, or refused with the old text put back.
#pragma once

#include "lumide/views/objlist/ObjectListChecks.h"

#include <string>
#include <vector>

class CTiObject;
struct _xmlNode;

namespace lumide::objlist {

// One grid column: the property's name (its caption), its editor kind and
// the keyword choices of a drop-down, joined by commas.
struct ColumnRecord {
    std::string name;
    int kind = 0;
    std::string choices;
};

struct ObjectRow {
    CTiObject* object = nullptr;
    _xmlNode* element = nullptr;
};

class ObjectListSite {
public:
    virtual ~ObjectListSite() = default;
    // The section's element, made with its project item when missing and
    // create is set; null when there is none.
    virtual _xmlNode* ListElement(bool /*create*/) { return nullptr; }
    // A project item for the element last under the section's item, with
    // its engine object: its project object, null when none was made.
    virtual CTiObject* AddItem(_xmlNode* /*element*/, const std::string& /*id*/) { return nullptr; }
    virtual void DeleteItem(CTiObject*) {}
    // The section's item removed when it has no children left.
    virtual void RemoveEmptySection() {}
    // Whether an object of the file (any section) bears the name.
    virtual bool IsNameUsedInFile(const std::string&) { return false; }
    // The component id check; it reports a refusal itself.
    virtual bool ValidateId(const std::string&) { return true; }
    virtual void AddUndoRecord(int /*action*/, CTiObject*, int /*index*/, _xmlNode* /*before*/, _xmlNode* /*after*/,
                               int /*position*/)
    {
    }
    virtual void UndoPoint() {}
    // The property set through the project object's setter (which records
    // its own undo); false when refused.
    virtual bool SetProperty(CTiObject*, const std::string& /*name*/, const std::string& /*value*/) { return false; }
    // A screen's "themeid" written into its element with its own record.
    virtual void SetThemeAttribute(CTiObject*, const std::string& /*oldValue*/, const std::string& /*newValue*/) {}
    // The engine object's value of the property for a cell with no
    // attribute; "" when it has none.
    virtual std::string EngineValue(CTiObject*, const ColumnRecord&) { return std::string(); }
    // An error box ("Error") and an output line.
    virtual void ShowError(const std::string&) {}
    virtual void AddOutput(int /*kind*/, const std::string&) {}
    // Another identifier for a template's taken one (the enter-ID
    // dialog): false when cancelled.
    virtual bool AskOtherId(std::string& /*id*/, const std::string& /*attribute*/) { return false; }
    // The design-time engine's global variables.
    virtual void DeleteGlobalVariable(const std::string&) {}
    virtual void RenameGlobalVariable(_xmlNode*, const std::string& /*oldId*/, const std::string& /*newId*/) {}
    // The screens changed (the launch toolbar's list), a screen renamed
    // (its open form views and the list), a screen's edit stored (the
    // property pane shows the screen's rows again).
    virtual void ScreensChanged() {}
    virtual void ScreenRenamed(CTiObject*) {}
    virtual void ScreenStored(CTiObject*) {}
};

struct CellEdit {
    bool stored = false;
    std::string text;  // what the cell shows afterwards
};

class ObjectListEditor {
public:
    ObjectListEditor(ObjectListSite& site, int listType);

    int ListType() const { return m_listType; }
    int ElementType() const { return m_elementType; }
    void SetColumns(std::vector<ColumnRecord> columns) { m_columns = std::move(columns); }
    const std::vector<ColumnRecord>& Columns() const { return m_columns; }
    void SetRows(std::vector<ObjectRow> rows) { m_rows = std::move(rows); }
    const std::vector<ObjectRow>& Rows() const { return m_rows; }
    int Find(const CTiObject* object) const;

    // The row's cell texts in column order; a screen's missing "zoommin"
    // gets kDefaultZoomMin written through the setter (one undo point).
    std::vector<std::string> RowTexts(int row);

    // The new row, -1 when nothing was added. A template's attributes and
    // children are copied; a taken identifier asks for another.
    int Add(_xmlNode* templ = nullptr);
    // Deletes the rows (any order); the row to focus afterwards, -1 for
    // none.
    int Delete(std::vector<int> rows);
    CellEdit EditCell(int row, int column, const std::string& text);

    // Whether a child of the section bears the identifier (messages 2325
    // and 4024).
    bool IsIdentifierTaken(const std::string& value) const;

    int OnObjectAdded(CTiObject* object, _xmlNode* element, int position);
    int OnObjectRemoved(CTiObject* object, int position);

private:
    std::string NewIdentifier() const;

    ObjectListSite& m_site;
    int m_listType;
    int m_elementType;
    std::vector<ColumnRecord> m_columns;
    std::vector<ObjectRow> m_rows;
};

}  // namespace lumide::objlist
