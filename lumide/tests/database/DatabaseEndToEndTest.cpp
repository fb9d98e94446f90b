// The local-database tools end to end in the IDE: a scratch copy of the
// orders sample whose entry form gains a LiteDBConnection over a scratch
// orders.db and a LiteDBStatement (and whose type definition names their
// module) is opened as a project, and the entry form in the designer. On
// the form's own objects a table, an index, a trigger and a view are built
// and run, rows inserted, edited and deleted through the grid, and a query
// run through the query pane and saved at the statement's project item.
// The shell's schema and rows match the expected files byte for byte, the
// saved form holds the query, and the generator makes the project.
#include "tests/assembly/IdeProjectScene.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/model/CQDQueryBinding.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/IndexSql.h"
#include "lumide/database/model/TableSql.h"
#include "lumide/database/model/TriggerSql.h"
#include "lumide/database/model/ViewSql.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumsqlite/tests/SqliteTestDir.h"

#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include "DbScratch.h"
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace lumide::database;

std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Insert(const fs::path& file, const std::string& after, const std::string& lines)
{
    std::string content = FileText(file);
    const size_t at = content.find(after);
    ASSERT_NE(at, std::string::npos) << after;
    content.insert(at + after.size(), lines);
    std::ofstream(file, std::ios::binary) << content;
}

// The shell and the generator, started as the database tests start them.
struct Programs : SqliteTestDir {
    using SqliteTestDir::Run;
    using SqliteTestDir::Shell;
    void TestBody() override {}
};

std::string Shell(const fs::path& path, const std::string& sql)
{
    return Programs::Shell(path.string(), sql);
}

CTiObject* FindItem(CTiTreeCtrl& tree, HTREEITEM item, const std::string& text)
{
    for (HTREEITEM at = item; at != nullptr; at = tree.GetNextSiblingItem(at)) {
        if (text == tree.GetItemText(at).GetString())
            return tree.GetItemData(at);
        if (CTiObject* found = FindItem(tree, tree.GetChildItem(at), text))
            return found;
    }
    return nullptr;
}

class DatabaseEndToEnd : public ide_project_scene::IdeProjectScene {
protected:
    void TearDown() override
    {
        ::unsetenv("XDG_DOCUMENTS_DIR");
        IdeProjectScene::TearDown();
    }
};

TEST_F(DatabaseEndToEnd, BuildEditQueryAndSaveInTheOrdersSample)
{
    const fs::path project = Folder("orders");
    fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", project, fs::copy_options::recursive);
    Insert(project / "td.xml", "  <Components>\n",
           "    <Component id=\"LiteDBConnection\" type=\"BIN\" classname=\"LiteDBConnection\" module=\"lumdevice\"/>\n"
           "    <Component id=\"LiteDBStatement\" type=\"BIN\" classname=\"LiteDBStatement\" module=\"lumdevice\"/>\n");
    const fs::path form = project / "forms" / "entry.jfdl";
    Insert(form, "    <Objects>\n",
           "      <LiteDBConnection id=\"conn\" datasource=\"orders.db\"/>\n"
           "      <LiteDBStatement id=\"stmt\" ldbconnection=\"conn\" query=\"select 1\"/>\n");
    // The connection's file lies where a script may open it.
    ::setenv("XDG_DOCUMENTS_DIR", project.c_str(), 1);
    const fs::path database = project / "orders.db";
    Shell(database, "create table customer(id integer primary key, name text);"
                    "insert into customer values(1, 'Ann'), (2, 'O''Neil');");

    ASSERT_NE(OpenRecentProject((project / "start.jadl").string(), wizardharness::ServeUntil), nullptr);
    ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(form.string())));
    CQDFrameWnd* frame = nullptr;
    ASSERT_TRUE(wizardharness::ServeUntil([&] {
        frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(form.string()), 0, -1);
        return frame != nullptr && frame->GetActiveView() != nullptr;
    }));
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(pane, nullptr);
    auto* item = dynamic_cast<CTiStatementItem*>(FindItem(pane->GetTree(), pane->GetTree().GetRootItem(), "stmt"));
    ASSERT_NE(item, nullptr) << "the statement's project item";
    Cy_Object* statement = item->GetObject();
    ASSERT_EQ(StatementFamily(statement), DbFamily::kLiteDB);
    Cy_Variant held;
    ASSERT_GE(GetMember(statement, "ldbconnection", held), 0);
    Cy_ObjectPtr connection(held.Deref().ToObject());
    ASSERT_EQ(ConnectionFamily(connection.Get()), DbFamily::kLiteDB);

    database_test::RecordingOutput output;
    CQDDbRunner runner(output);
    runner.OpenDatabase(connection.Get(), "conn");
    ASSERT_NE(runner.Tree().Find(kItemTables), nullptr) << "the schema tree over the form's connection";

    // The four builders, run by the view's execute road.
    TableInputs table;
    table.mode = kTableCreate;
    table.name = "item";
    TableRow id = NewTableRow({});
    id[kColName] = "id";
    id[kColType] = "INTEGER";
    id[kColPrimaryKey] = id[kColAutoIncrement] = "TRUE";
    TableRow title = NewTableRow({id});
    title[kColName] = "title";
    title[kColType] = "VARCHAR";
    title[kColSize] = "";
    title[kColNotNull] = "TRUE";
    TableRow customer = NewTableRow({id, title});
    customer[kColName] = "customer id";
    customer[kColType] = "INTEGER";
    customer[kColForeignTable] = "customer";
    customer[kColForeignColumn] = "id";
    table.rows = {id, title, customer};
    ASSERT_EQ(runner.ExecuteBuilt(MakeTableSql(table).sql, false), 0);
    IndexInputs index;
    index.name = "ix_title";
    index.table = "item";
    index.rows = {{"title", "NOCASE", "DESC"}};
    ASSERT_EQ(runner.ExecuteBuilt(MakeIndexSql(index).sql, false), 0);
    TriggerInputs trigger;
    trigger.name = "tr_item";
    trigger.timing = "AFTER";
    trigger.eventIndex = kTriggerUpdateOf;
    trigger.target = "item";
    trigger.columns = {"title"};
    trigger.action = "FOR EACH ROW";
    trigger.body = "BEGIN\nUPDATE customer SET name = name WHERE id = new.[customer id];\nEND ";
    ASSERT_EQ(runner.ExecuteBuilt(MakeTriggerSql(trigger).sql, false), 0);
    ViewInputs view;
    view.name = "item view";
    view.selectText = "select title from item";
    ASSERT_EQ(runner.ExecuteBuilt(MakeViewSql(view).sql, false), 0);

    // Rows through the grid: three inserted, one edited, one deleted.
    ASSERT_EQ(runner.EditTable("item"), 0);
    RecordGridEdits edits(runner);
    for (const char* text : {"Tea", "O'Brien's coffee", "Cake"}) {
        ASSERT_TRUE(edits.Add());
        GridContent& grid = runner.Grid();
        ASSERT_EQ(edits.EditCell(grid.pendingRow, 1, text), 0);
        ASSERT_EQ(edits.EditCell(grid.pendingRow, 2, "2"), 0);
        ASSERT_EQ(edits.Insert(), 0);
    }
    ASSERT_EQ(edits.EditCell(2, 1, "Lemon cake"), 0);
    ASSERT_EQ(edits.DeleteRows({0}, [](const std::string&) { return true; }), 0);
    runner.OpenDatabase(nullptr, "");

    // The query pane on the form's statement: run, then saved at it.
    CQDQueryBinding query(output);
    std::string loaded;
    ASSERT_EQ(query.Bind(item, "", loaded), 0);
    EXPECT_EQ(loaded, "select 1");
    EXPECT_EQ(query.OwnerKind(), kOwnerForm);
    EXPECT_TRUE(query.CanExecute());
    const std::string text = "select i.title, c.name from [item view] v join item i on i.title = v.title "
                             "join customer c on c.id = i.[customer id] order by i.id";
    ASSERT_EQ(query.Execute("", text), 0);
    EXPECT_EQ(query.ResultGrid().cells, (std::vector<std::vector<std::string>>{{"O'Brien's coffee", "O'Neil"},
                                                                               {"Lemon cake", "O'Neil"}}));
    CTiUndoItem undo;
    ASSERT_EQ(query.SaveAtStatement("", text, &undo), 0);
    EXPECT_EQ(undo.Count(), 1);
    EXPECT_EQ(output.lines, std::vector<std::string>(5, "Command has been completed."));

    EXPECT_EQ(Shell(database, ".schema"), FileText(LUM_IDE_FIXTURES "/database/orders-schema.txt"));
    EXPECT_EQ(Shell(database, "select * from item; select * from customer;"),
              FileText(LUM_IDE_FIXTURES "/database/orders-rows.txt"));

    // The designer's document holds the saved query, and so does the form
    // it writes.
    auto* designer = dynamic_cast<CFormDesignView*>(frame->GetActiveView());
    ASSERT_NE(designer, nullptr);
    Cy_XString document;
    ASSERT_EQ(designer->SaveXml(document), 1);
    const std::string saved = "query=\"select i.title, c.name from [item view] v";
    EXPECT_NE(std::string(document.GetString()).find(saved), std::string::npos) << document.GetString();
    ASSERT_TRUE(designer->SaveToFile(CString::FromUtf8(form.string()), TRUE));
    EXPECT_NE(FileText(form).find(saved), std::string::npos) << FileText(form);

    // The generator makes the project as it is now.
    const char* before = std::getenv("HOME");
    const std::string home = before ? before : "";
    ::setenv("HOME", Folder("home").c_str(), 1);
    Programs::Run({LUM_EMIT_PROGRAM, "-A", (project / "start.jadl").string(), "-O", Folder("output")});
    if (before)
        ::setenv("HOME", home.c_str(), 1);
    EXPECT_TRUE(fs::exists(fs::path(Folder("output")) / "start" / "start.json"));
}

}  // namespace
