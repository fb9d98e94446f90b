// CBarQuery: the "Query Editor" pane (docking pane 3919). It edits the SQL
// text of one statement item of the project (an invisible object of a
// form or of the global variables), runs it against the statement's
// connection, saves it back into the statement, and loads and saves SQL
// files. The rows of a query go to the "Query Result" pane.
//
// The pane is enabled while status bit 0x200 is set, and bound while it
// is enabled. Its toolbar (421): Execute query 34618, Save query at
// statement 34619, Save query as file 34622, Load query from file 34620;
// Ctrl+Q, Ctrl+S, Ctrl+Shift+S and Ctrl+O (accelerators 423) run them.
// Before a statement is bound Execute is disabled and Execute and Save at
// statement do nothing; the editor, Load and Save as file work.
//
// Binding: ExecuteQuery from the project tree and the property pane, and
// message 2035 (a form's invisible-object selection: exactly one
// statement binds it, anything else disables the pane). Switching to
// another statement first keeps the editor's text in the old item.
#pragma once

#include "lumide/controls/pane/QDPane.h"
#include "lumide/database/model/CQDQueryBinding.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

#include <memory>
#include <string>

class CTiObject;
class CTiObjectList;
class Cy_Object;
class CTiUndoItem;

namespace lumide::query {

// What the pane reaches outside itself; the defaults answer as if no
// frame were there.
class QueryPaneSite {
public:
    virtual ~QueryPaneSite() = default;
    virtual lumide::database::DbOutput& Output() = 0;
    // The rows of a query into the "Query Result" pane.
    virtual void ShowResult(const lumide::database::GridContent&) {}
    // The file dialog ("Select Sql File to Import" or "Save Sql File");
    // false on cancel.
    virtual bool ChooseSqlFile(bool /*save*/, std::string& /*path*/) { return false; }
    // After a save at the statement: the change's undo record for the
    // owner's undo list, the property pane's "query" row and the owner's
    // undo point.
    virtual void QuerySaved(CTiObject* /*item*/, int /*owner*/, std::unique_ptr<CTiUndoItem> /*undo*/) {}
    // The IDE's script-editor colours and font.
    virtual void StyleEditor(CLumcodeedit&) {}
    // The main frame's input filter; true when it took the message.
    virtual bool FilterInput(MSG*) { return false; }
};

// The active view as the pane sees it.
enum class ActiveView { None, FormDesign, FormSource, Database, Other };

}  // namespace lumide::query

class CBarQuery : public CQDPane {
    LUM_DECLARE_DYNAMIC(CBarQuery)
public:
    static constexpr UINT kPaneId = 3919;
    static constexpr UINT kTemplateId = 413;
    static constexpr int kEditorId = 1912;
    static constexpr UINT kToolBarResource = 421;
    static constexpr UINT kAcceleratorResource = 423;
    static constexpr UINT kToolBarId = 0xE810;
    static constexpr UINT kExecute = 34618;
    static constexpr UINT kSaveAtStatement = 34619;
    static constexpr UINT kLoadFromFile = 34620;
    static constexpr UINT kSaveAsFile = 34622;
    static constexpr UINT kObjectSelection = 2035;
    static constexpr LPARAM kSelectionKind = 40;

    CBarQuery(lumide::query::QueryPaneSite& site, CWnd* parent);
    ~CBarQuery() override;

    // Binds the pane to a statement item and loads its text; runs nothing.
    // -1 (disabled) for anything else.
    int ExecuteQuery(CTiObject* item);
    void OnActiveViewChanged(lumide::query::ActiveView view, CTiObjectList* selection);
    void Disable();
    // The bound statement item was deleted from the project (the project
    // stays open): the pane lets it go as Disable does. Heard on the
    // toolbar's update and before every command.
    void LetGoOfDeletedItem();
    // The statement's properties changed (its query or its connection):
    // when the pane shows that statement it binds it again, with the new
    // query unless the editor holds text not yet saved.
    void RefreshObject(Cy_Object* statement);
    void FocusEditor();
    static const char* GetSqlKeywords();

    // The toolbar's commands as the buttons and keys run them.
    void RunCommand(UINT id);
    bool IsCommandEnabled(UINT id) const;
    // The keys: the frame's input filter, table 423, the frame's
    // accelerators; Enter and Escape do nothing outside the editor.
    BOOL PreTranslateMessage(MSG* msg) override;
    // A form's invisible-object selection (2035).
    void OnObjectSelection(CTiObjectList* selection);

    CLumcodeedit& Editor() { return m_editor; }
    CXTPToolBar& ToolBar() { return m_toolBar; }
    lumide::database::CQDQueryBinding& Binding() { return m_binding; }
    bool IsEnabled() const { return (GetStatus() & kStatusEnabled) != 0; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnEnabledChanged() override;
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnSelectionMessage(WPARAM wParam, LPARAM lParam);
    void OnUpdateCommand(CCmdUI* cmd);
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string SelectedText() const;
    void LayOut();
    void Execute();
    void SaveAtStatement();
    void LoadFromFile();
    void SaveAsFile();

    lumide::query::QueryPaneSite& m_site;
    lumide::database::CQDQueryBinding m_binding;
    CLumcodeedit m_editor;
    CXTPToolBar m_toolBar;
    HACCEL m_accelerators = nullptr;
    // The text the last bind loaded or the last save stored.
    std::string m_loadedText;
};
