// CQDQueryBinding: the query pane's window-free half: which statement item
// the pane is bound to, running its editor's text, saving the text back
// into the statement with an undo record, and the SQL files.
//
// Status: enabled while bound (the pane's bit 0x200); Execute works only
// when the statement's connection property holds an object at binding.
// The bound item is held by reference, so an item the project deletes
// meanwhile stays readable: the project tree tears a deleted item down
// (its engine object dropped), and such an item is neither run, saved
// into nor given the editor's text; the pane then lets it go.
//
// Execute(selection, whole text):
//   1. the selection, else the whole text; nothing when both are empty.
//   2. the connection ("sqlconnection" or "ldbconnection" by family);
//      without one the error line "Property of 'sqlconnection' is empty."
//   3. opened when closed; "query" set to the text for the run and set
//      back afterwards: a run never changes the saved text.
//   4. a text with "select" anywhere runs as a query, its rows read into
//      the result grid (read-only, no table) unless the statement begins
//      with CREATE; any other text as an update.
//   5. statement, then connection, closed; "Command has been completed."
//      on success.
// Failures are reported through DbReport::ReportError, module
// ".\BarQuery".
#pragma once

#include "lumide/database/model/CQDDbReport.h"
#include "lumide/database/model/RecordGridStatements.h"

#include "lumbase/object/Cy_Object.h"
#include "lumdesignmodel/project/CTiSmallItems.h"

#include <string>

struct _TREEITEM;
class CTiObject;
class CTiUndoItem;

namespace lumide::database {

// The owner of a bound item: 1 a form file, 2 the global-variables file,
// 0 anything else.
enum QueryOwner : int { kOwnerNone = 0, kOwnerForm = 1, kOwnerGlobals = 2 };

class CQDQueryBinding {
public:
    explicit CQDQueryBinding(DbOutput& output) : m_output(output) {}

    // Binds the pane to item (a statement item whose engine object is a
    // statement of either family) and answers the text the editor loads:
    // the item's stored query string, else its "query". editorText is the
    // editor's text, kept in the item bound before when that item is still
    // the one recorded. -1 (unbound, disabled) for anything else.
    int Bind(CTiObject* item, const std::string& editorText, std::string& loaded);
    void Disable();

    bool IsEnabled() const { return m_item.Get() != nullptr; }
    bool CanExecute() const { return IsEnabled() && m_executable; }
    int OwnerKind() const { return m_owner; }
    CTiStatementItem* Item() const { return m_item.Get(); }
    // The bound item was deleted from the project since the binding.
    bool ItemDeleted() const;

    // 0 on success or when there was nothing to run, -1 on failure.
    int Execute(const std::string& selection, const std::string& wholeText);
    // The result pane's rows of the last query.
    GridContent& ResultGrid() { return m_result; }

    // Save at statement: "query" set to the selection (else the whole
    // text) through the project item, and the change recorded in undo
    // (area 1, action 23, property "query", old and new text) when given.
    int SaveAtStatement(const std::string& selection, const std::string& wholeText, CTiUndoItem* undo);

    // Loading decodes by the byte-order mark (UTF-8 or UTF-16), else as
    // UTF-8; saving writes UTF-8. 0, or -1 when the file cannot be read or
    // written.
    static int LoadSqlFile(const std::string& path, std::string& text);
    static int SaveSqlFile(const std::string& path, const std::string& text);

private:
    DbOutput& m_output;
    Cy_ObjectPtrT<CTiStatementItem> m_item;
    _TREEITEM* m_treeItem = nullptr;
    int m_owner = kOwnerNone;
    bool m_executable = false;
    GridContent m_result;
};

}  // namespace lumide::database
