// The "Query Editor" pane over a statement item bound to a real database:
// the toolbar and keys with Execute disabled before a binding, binding by
// the project and by a form's invisible-object selection (2035), the text
// kept in the old item when switching, the active-view rules, a run whose
// rows reach the result pane, a save at the statement, and SQL coloured by
// the SQL lexer.
#include "lumide/database/query/CBarQuery.h"

#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/tests/controls/ControlScenes.h"
#include "lumide/tests/database/DbScratch.h"
#include "lumide/tests/views/doubles/ViewsScene.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lummfc/gdi/GdiTypes.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "platform/window/Headless.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace QueryPaneTest_ns {

// Only what the pane's tests use of the database tools.
using lumide::database::DbFamily;
using lumide::database::DbOutput;
using lumide::database::GridContent;
using lumide::database::MakeStatement;
using lumide::database::SetMember;
using lumide::database::TextMember;
using lumide::database::ToText;
using lumide::query::ActiveView;

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A key with Ctrl (and Shift) down, as the pane's message filter sees it.
void PressWithCtrl(CBarQuery& pane, WPARAM key, bool shift)
{
    MSG message{pane.Editor().GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {}};
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    if (shift)
        ASSERT_TRUE(plat::headless::KeyDown(VK_SHIFT));
    Pump();
    EXPECT_TRUE(pane.PreTranslateMessage(&message)) << char(key);
    if (shift)
        ASSERT_TRUE(plat::headless::KeyUp(VK_SHIFT));
    ASSERT_TRUE(plat::headless::KeyUp(VK_CONTROL));
    Pump();
}

class RecordingQuerySite : public lumide::query::QueryPaneSite {
public:
    DbOutput& Output() override { return *output; }
    void ShowResult(const GridContent& content) override { shown.push_back(content); }
    bool ChooseSqlFile(bool save, std::string& path) override
    {
        asked.push_back(save);
        path = file;
        return !file.empty();
    }
    void QuerySaved(CTiObject* item, int owner, std::unique_ptr<CTiUndoItem> undo) override
    {
        saved.push_back(item);
        undos.push_back(std::move(undo));
        (void)owner;
    }
    // Keywords in blue, as the IDE's script-editor style colours them.
    void StyleEditor(CLumcodeedit& editor) override { editor.StyleSetFore(codeedit::kSqlKeyword, RGB(0, 0, 255)); }
    DbOutput* output = nullptr;
    std::vector<GridContent> shown;
    std::vector<bool> asked;
    std::vector<CTiObject*> saved;
    std::vector<std::unique_ptr<CTiUndoItem>> undos;
    std::string file;
};

class QueryPane : public database_test::DbScratch {
protected:
    void SetUp() override
    {
        DbScratch::SetUp();
        ASSERT_TRUE(scene.Open(u"QueryPane", "lumide-querypane-"));
        site.output = &m_output;
        pane = std::make_unique<CBarQuery>(site, scene.main);
        ASSERT_TRUE(pane->Create(CBarQuery::kTemplateId, scene.main));
        pane->MoveWindow(0, 0, 420, 220);
        pane->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (pane && pane->GetSafeHwnd() != nullptr)
            pane->DestroyWindow();
        pane.reset();
        m_items.clear();
        if (m_node)
            xmlFreeNode(m_node);
        scene.Close();
        DbScratch::TearDown();
    }
    // A statement item over a new statement with query, its connection
    // (none when connected is false).
    CTiStatementItem* Item(const std::string& query, bool connected)
    {
        Cy_ObjectPtr statement = MakeStatement(DbFamily::kSql);
        SetMember(statement.Get(), "query", Cy_Variant(Cy_XString(query.c_str())));
        if (connected) {
            m_connections.push_back(Connection(false));
            Cy_Variant value;
            value.SetObject(m_connections.back().Get(), 0);
            SetMember(statement.Get(), "sqlconnection", value);
        }
        if (!m_node)
            m_node = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SQLStatement"));
        m_items.emplace_back(new CTiStatementItem(m_node, nullptr, nullptr, "st", 0));
        m_items.back()->SetObject(statement.Get(), 0);
        return m_items.back().Get();
    }
    bool ExecuteButtonEnabled()
    {
        CXTPControl* control = pane->ToolBar().GetControls()->FindControl(int(CBarQuery::kExecute));
        return control != nullptr && control->GetEnabled();
    }
    std::string Query(CTiStatementItem* item) { return TextMember(item->GetObject(), "query"); }

    lumide::views::tests::ViewsScene scene;
    RecordingQuerySite site;
    std::unique_ptr<CBarQuery> pane;
    xmlNodePtr m_node = nullptr;
    std::vector<Cy_ObjectPtrT<CTiStatementItem>> m_items;
    std::vector<Cy_ObjectPtr> m_connections;
};

TEST_F(QueryPane, TheToolbarAndKeysAndWhatWorksBeforeABinding)
{
    CXTPControls* controls = pane->ToolBar().GetControls();
    ASSERT_NE(controls, nullptr);
    std::vector<int> ids;
    for (int i = 0; i < controls->GetCount(); ++i)
        ids.push_back(controls->GetAt(i)->GetID());
    EXPECT_EQ(ids, (std::vector<int>{34618, 34619, 34622, 34620}));
    EXPECT_EQ(controls->GetAt(0)->GetTooltip().ToUtf8(), "Execute query(Ctrl+Q)");
    EXPECT_EQ(controls->GetAt(2)->GetTooltip().ToUtf8(), "Save query as file(Ctrl+Shift+S)");
    EXPECT_TRUE(pane->IsEnabled()) << "enabled from the start";
    EXPECT_FALSE(ExecuteButtonEnabled());
    EXPECT_FALSE(pane->IsCommandEnabled(CBarQuery::kExecute));
    EXPECT_FALSE(pane->IsCommandEnabled(CBarQuery::kSaveAtStatement));
    EXPECT_TRUE(pane->IsCommandEnabled(CBarQuery::kLoadFromFile));

    // Load and Save as file work unbound; Execute does nothing.
    const std::string path = PathOf("q.sql");
    site.file = path;
    pane->Editor().SetTextUtf8("select 'ü' from t");
    // Ctrl+Shift+S and Ctrl+O through the pane's keys (table 423).
    pane->Editor().SetFocus();
    PressWithCtrl(*pane, 'S', true);
    pane->Editor().SetTextUtf8("");
    PressWithCtrl(*pane, 'O', false);
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select 'ü' from t");
    EXPECT_EQ(site.asked, (std::vector<bool>{true, false}));
    pane->SendMessage(WM_COMMAND, CBarQuery::kExecute, 0);
    EXPECT_TRUE(m_output.lines.empty());
    // Enter goes on to the editor (a new line); outside it the pane takes it.
    pane->Editor().SetFocus();
    MSG enter{pane->Editor().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_FALSE(pane->PreTranslateMessage(&enter));
    pane->ToolBar().SetFocus();
    enter.hwnd = pane->ToolBar().GetSafeHwnd();
    EXPECT_TRUE(pane->PreTranslateMessage(&enter));
    EXPECT_EQ(pane->Editor().SendMessage(codeedit::kMsgGetLexer, 0, 0), codeedit::kLexerSql);
}

TEST_F(QueryPane, BindingKeepsTheOldTextAndFollowsSelectionsAndViews)
{
    Make("create table t(id integer primary key, name text); insert into t values(1, 'a''b');");
    CTiStatementItem* first = Item("select * from t", true);
    CTiStatementItem* second = Item("select 2", false);
    ASSERT_EQ(pane->ExecuteQuery(first), 0);
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select * from t");
    EXPECT_TRUE(ExecuteButtonEnabled());
    pane->Editor().SetTextUtf8("select name from t");
    // A statement without a connection binds with Execute disabled.
    ASSERT_EQ(pane->ExecuteQuery(second), 0);
    EXPECT_FALSE(ExecuteButtonEnabled());
    EXPECT_EQ(ToText(first->GetQueryStr()), "select name from t") << "the unsaved text stays in the old item";
    ASSERT_EQ(pane->ExecuteQuery(first), 0);
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select name from t");

    // Not a statement: disabled, the binding and the text gone.
    CTiObject plain;
    EXPECT_EQ(pane->ExecuteQuery(&plain), -1);
    EXPECT_FALSE(pane->IsEnabled());
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "");
    EXPECT_FALSE(pane->Editor().IsWindowEnabled());

    // 2035: one statement binds; a first entry of null changes nothing;
    // two objects or an empty list disable.
    CTiObjectList list;
    list.Add(first);
    pane->SendMessage(CBarQuery::kObjectSelection, reinterpret_cast<WPARAM>(&list), CBarQuery::kSelectionKind);
    EXPECT_TRUE(pane->IsEnabled());
    EXPECT_EQ(pane->Binding().Item(), first);
    CTiObjectList nullFirst;
    nullFirst.Add(nullptr);
    nullFirst.Add(second);
    pane->OnObjectSelection(&nullFirst);
    EXPECT_EQ(pane->Binding().Item(), first);
    list.Add(second);
    pane->OnObjectSelection(&list);
    EXPECT_FALSE(pane->IsEnabled());
    CTiObjectList empty;
    ASSERT_EQ(pane->ExecuteQuery(first), 0);
    pane->OnObjectSelection(&empty);
    EXPECT_FALSE(pane->IsEnabled());

    // Active views: a database view leaves the bit, a form's design tab
    // binds and then restores the bit, the source tab and others clear it.
    ASSERT_EQ(pane->ExecuteQuery(first), 0);
    pane->OnActiveViewChanged(ActiveView::Database, nullptr);
    EXPECT_TRUE(pane->IsEnabled());
    CTiObjectList one;
    one.Add(second);
    pane->OnActiveViewChanged(ActiveView::FormDesign, &one);
    EXPECT_TRUE(pane->IsEnabled());
    EXPECT_EQ(pane->Binding().Item(), second);
    pane->OnActiveViewChanged(ActiveView::FormSource, nullptr);
    EXPECT_FALSE(pane->IsEnabled());
    pane->OnActiveViewChanged(ActiveView::FormDesign, &one);
    EXPECT_FALSE(pane->IsEnabled()) << "the bit as it was on entry";
    EXPECT_EQ(pane->Binding().Item(), nullptr);
}

TEST_F(QueryPane, ExecuteShowsTheRowsAndSaveWritesTheStatementsQuery)
{
    Make("create table \"my items\"(id integer primary key, name text);"
         "insert into \"my items\" values(1, 'O''Brien'), (2, 'pen');");
    CTiStatementItem* item = Item("select 1", true);
    ASSERT_EQ(pane->ExecuteQuery(item), 0);
    pane->Editor().SetTextUtf8("select name from \"my items\" order by id");
    // Ctrl+Q through the pane's keys.
    pane->Editor().SetFocus();
    PressWithCtrl(*pane, 'Q', false);
    ASSERT_EQ(site.shown.size(), 1u);
    EXPECT_EQ(site.shown[0].columns, (std::vector<std::string>{"name"}));
    ASSERT_EQ(site.shown[0].cells.size(), 2u);
    EXPECT_EQ(site.shown[0].cells[0][0], "O'Brien");
    EXPECT_TRUE(site.shown[0].readOnly);
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"Command has been completed."}));
    EXPECT_EQ(Query(item), "select 1") << "a run leaves the saved text";

    // A selection runs alone; an update runs as one.
    pane->Editor().SetTextUtf8("insert into \"my items\"(name) values('it''s'); select 1");
    pane->Editor().SetSel(0, 44);
    pane->RunCommand(CBarQuery::kExecute);
    EXPECT_EQ(Read("select name from \"my items\" where id = 3;"), "it's\n");

    // Save at statement: the selection (else the whole text) into "query",
    // with its undo record.
    pane->Editor().SetTextUtf8("select * from \"my items\"");
    PressWithCtrl(*pane, 'S', false);
    EXPECT_EQ(Query(item), "select * from \"my items\"");
    ASSERT_EQ(site.saved.size(), 1u);
    EXPECT_EQ(site.saved[0], item);
    ASSERT_TRUE(site.undos[0]);
    pane->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    controlscenes::ExpectShownReference(pane->GetSafeHwnd(), "view/query-pane");
}


// A property edit of the shown statement binds it again: the new query
// replaces saved text, unsaved text stays, a lost connection disables
// Execute; another statement's edit changes nothing.
TEST_F(QueryPane, AnEditedStatementIsShownAgainOnlyWhenItIsTheShownOne)
{
    Make("create table t(id integer primary key, name text);");
    CTiStatementItem* shown = Item("select * from t", true);
    CTiStatementItem* other = Item("select 2", false);
    ASSERT_EQ(pane->ExecuteQuery(shown), 0);
    SetMember(other->GetObject(), "query", Cy_Variant(Cy_XString("select 3")));
    pane->RefreshObject(other->GetObject());
    pane->RefreshObject(nullptr);
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select * from t");
    EXPECT_EQ(pane->Binding().Item(), shown);

    SetMember(shown->GetObject(), "query", Cy_Variant(Cy_XString("select id from t")));
    pane->RefreshObject(shown->GetObject());
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select id from t");
    EXPECT_TRUE(ExecuteButtonEnabled());

    pane->Editor().SetTextUtf8("select name from t");
    SetMember(shown->GetObject(), "query", Cy_Variant(Cy_XString("select 4")));
    pane->RefreshObject(shown->GetObject());
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select name from t") << "the unsaved text stays";
    EXPECT_EQ(pane->Binding().Item(), shown);
    // Still unsaved on the next edit; once saved, an edit shows its query.
    pane->RefreshObject(shown->GetObject());
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select name from t");
    pane->RunCommand(CBarQuery::kSaveAtStatement);
    ASSERT_EQ(Query(shown), "select name from t");
    SetMember(shown->GetObject(), "query", Cy_Variant(Cy_XString("select 5")));
    pane->RefreshObject(shown->GetObject());
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select 5");

    SetMember(shown->GetObject(), "sqlconnection", Cy_Variant());
    pane->RefreshObject(shown->GetObject());
    EXPECT_TRUE(pane->IsEnabled());
    EXPECT_FALSE(ExecuteButtonEnabled()) << "no connection any more";
}

// A statement item deleted from the project tree while the pane shows it:
// the tree tears it down and lets go of it, the pane holds it still. Its
// unsaved text is not written into it on the next binding, a command runs
// nothing with it, and the pane lets it go (disabled, editor emptied).
TEST_F(QueryPane, AStatementDeletedFromTheProjectIsLetGoAndNeverRun)
{
    Make("create table t(id integer primary key);");
    CTiStatementItem* other = Item("select 2", true);
    CTiTreeCtrl tree;
    CTiStatementItem* deleted = nullptr;
    HTREEITEM node = nullptr;
    {
        Cy_ObjectPtrT<CTiStatementItem> made(new CTiStatementItem(m_node, nullptr, nullptr, "gone", 0));
        made->SetObject(Item("select 1", true)->GetObject(), 0);
        m_items.pop_back();
        node = tree.InsertItem("gone", 0, made.Get(), nullptr);
        ASSERT_NE(node, nullptr);
        deleted = made.Get();
    }
    ASSERT_EQ(pane->ExecuteQuery(deleted), 0);
    pane->Editor().SetTextUtf8("insert into t values(1)");
    ASSERT_TRUE(tree.DeleteItem(node));

    EXPECT_TRUE(pane->Binding().ItemDeleted());
    pane->RunCommand(CBarQuery::kExecute);
    EXPECT_EQ(Read("select count(*) from t;"), "0\n") << "nothing ran";
    EXPECT_TRUE(m_output.lines.empty());
    EXPECT_FALSE(pane->IsEnabled());
    EXPECT_EQ(pane->Binding().Item(), nullptr);
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "");

    // Bound again and deleted again: the next binding writes nothing into
    // the deleted item and binds the new one.
    Cy_ObjectPtrT<CTiStatementItem> again(new CTiStatementItem(m_node, nullptr, nullptr, "again", 0));
    again->SetObject(other->GetObject(), 0);
    node = tree.InsertItem("again", 0, again.Get(), nullptr);
    ASSERT_EQ(pane->ExecuteQuery(again.Get()), 0);
    pane->Editor().SetTextUtf8("select 3");
    ASSERT_TRUE(tree.DeleteItem(node));
    ASSERT_EQ(pane->ExecuteQuery(other), 0);
    EXPECT_EQ(ToText(again->GetQueryStr()), "");
    EXPECT_EQ(pane->Editor().GetTextUtf8(), "select 2");
}

}  // namespace QueryPaneTest_ns
