// The local-database tools end to end on a scratch copy of the orders
// sample whose entry form gains a LiteDBConnection over a scratch
// orders.db and a LiteDBStatement: a table, an index, a trigger and a view
// built and run, rows inserted, edited and deleted through the grid, a
// query run through the query pane and saved at the statement of the
// form's document. The shell's schema and rows match the expected files
// byte for byte, the saved form holds the query, and the generator makes
// the project.
#include "DbScratch.h"

#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/model/CQDQueryBinding.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/IndexSql.h"
#include "lumide/database/model/TableSql.h"
#include "lumide/database/model/TriggerSql.h"
#include "lumide/database/model/ViewSql.h"

#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace lumide::database;
using database_test::DbScratch;

std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

xmlNodePtr FindElement(xmlNodePtr node, const char* name)
{
    for (; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0)
            return node;
        if (xmlNodePtr found = FindElement(node->children, name))
            return found;
    }
    return nullptr;
}

using DatabaseEndToEnd = DbScratch;

TEST_F(DatabaseEndToEnd, BuildEditQueryAndSaveInTheOrdersSample)
{
    const fs::path app = m_dir / "app";
    fs::copy(std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app", app, fs::copy_options::recursive);
    const fs::path form = app / "forms" / "entry.jfdl";
    std::string entry = FileText(form);
    const std::string objects = "    <Objects>\n";
    const size_t at = entry.find(objects);
    ASSERT_NE(at, std::string::npos);
    entry.insert(at + objects.size(), "      <LiteDBConnection id=\"conn\" datasource=\"orders.db\"/>\n"
                                      "      <LiteDBStatement id=\"stmt\" ldbconnection=\"conn\" query=\"select 1\"/>\n");
    std::ofstream(form, std::ios::binary) << entry;
    m_path = (app / "orders.db").string();
    Shell(m_path, "create table customer(id integer primary key, name text);"
                  "insert into customer values(1, 'Ann'), (2, 'O''Neil');");

    CQDDbRunner runner(m_output);
    Cy_ObjectPtr connection = Connection(true);
    runner.OpenDatabase(connection.Get(), "conn");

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

    // The query pane on the form's statement: run, then saved at it.
    xmlDocPtr document = xmlReadFile(form.c_str(), nullptr, 0);
    ASSERT_NE(document, nullptr);
    xmlNodePtr element = FindElement(xmlDocGetRootElement(document), "LiteDBStatement");
    ASSERT_NE(element, nullptr);
    Cy_ObjectPtr statement = MakeStatement(DbFamily::kLiteDB);
    Cy_Variant value;
    value.SetObject(connection.Get(), 0);
    SetMember(statement.Get(), "ldbconnection", value);
    SetMember(statement.Get(), "query", Cy_Variant(Cy_XString("select 1")));
    Cy_ObjectPtrT<CTiStatementItem> item(new CTiStatementItem(element, nullptr, nullptr, "stmt", 0));
    item->SetObject(statement.Get(), 0);
    CQDQueryBinding pane(m_output);
    std::string loaded;
    ASSERT_EQ(pane.Bind(item.Get(), "", loaded), 0);
    const std::string query = "select i.title, c.name from [item view] v join item i on i.title = v.title "
                              "join customer c on c.id = i.[customer id] order by i.id";
    ASSERT_EQ(pane.Execute("", query), 0);
    EXPECT_EQ(pane.ResultGrid().cells.size(), 2u);
    CTiUndoItem undo;
    ASSERT_EQ(pane.SaveAtStatement("", query, &undo), 0);
    ASSERT_GT(xmlSaveFile(form.c_str(), document), 0);
    xmlFreeDoc(document);
    item = nullptr;

    EXPECT_EQ(Read(".schema"), FileText(LUM_IDE_FIXTURES "/database/orders-schema.txt"));
    EXPECT_EQ(Read("select * from item; select * from customer;"), FileText(LUM_IDE_FIXTURES "/database/orders-rows.txt"));
    EXPECT_NE(FileText(form).find("query=\"select i.title, c.name from [item view] v"), std::string::npos);
    EXPECT_EQ(m_output.lines, std::vector<std::string>(5, "Command has been completed."));

    // The generator makes the project as it is now.
    const std::string home = (m_dir / "home").string();
    const char* before = std::getenv("HOME");
    const std::string saved = before ? before : "";
    ::setenv("HOME", home.c_str(), 1);
    Run({LUM_EMIT_PROGRAM, "-A", (app / "start.jadl").string(), "-O", (m_dir / "output").string()});
    if (before)
        ::setenv("HOME", saved.c_str(), 1);
    EXPECT_TRUE(fs::exists(m_dir / "output" / "start" / "start.json"));
}

}  // namespace
