// Local database connections in the project tree, over a connection
// object that carries its structure lists as properties (what the
// connection class will give): the lists as items, the open and close
// around them, failures reported, listing twice, the refresh and the
// empty datasource.
#include "tests/project/pane/PaneScene.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumsqlite/Cy_SQLConnection.h"
#include "tests/project/doubles/TreeDump.h"

#include <map>
#include <string>
#include <vector>

using namespace lumide::project;

namespace LocalDatabaseTest {

// An object of named properties: texts, flags and object lists.
class Record : public Cy_Object {
public:
    // Looks in texts, then flags, then lists, so a name kept in two maps is answered by the first.
    // An unknown name gives -1 and leaves out as it was.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        const std::string key = name.GetString();
        if (auto text = texts.find(key); text != texts.end()) {
            out = Cy_XString(text->second.c_str());
            return 0;
        }
        if (auto flag = flags.find(key); flag != flags.end()) {
            out = Cy_Variant(flag->second);
            return 0;
        }
        if (auto list = lists.find(key); list != lists.end()) {
            out.SetObject(list->second.Get(), 0);
            return 0;
        }
        return -1;
    }
    // A list property of these records.
    void List(const char* name, std::vector<Record*> records)
    {
        Cy_ObjectPtrT<Cy_ObjectArrayObject> array = new Cy_ObjectArrayObject();
        for (Record* record : records)
            (void)array->Add(Cy_ObjectPtr(record));
        // A second list of the same name replaces the first. An empty one is stored too, so the
        // property is found and simply has no entries, as with "views".
        lists[name] = array;
    }
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> flags;
    std::map<std::string, Cy_ObjectPtrT<Cy_ObjectArrayObject>> lists;
};

// The property is a parameter because a table is named by "tablename", a collation by "value" and
// the rest by "name". "pk" is set only when true; otherwise asking for it fails with -1.
Record* Named(const char* property, const char* value, bool pk = false)
{
    auto* record = new Record();
    record->texts[property] = value;
    if (pk)
        record->flags["pk"] = true;
    return record;
}

class FakeConnection : public Cy_SQLConnection {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        return properties.GetProperty(name, out);
    }
    // Each call is recorded before it is answered, so calls gives the exact order. A method not
    // known here returns 0 and leaves result alone.
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant*, int, Cy_Variant& result) override
    {
        const std::string method = name.GetString();
        calls.push_back(method);
        if (method == "isConnected")
            result = Cy_Variant(connected);
        // The state and the return code are set independently, which allows two failures: opens
        // false with code 0, and a code other than 0.
        if (method == "open") {
            connected = opens;
            return openCode;
        }
        if (method == "close")
            connected = false;
        return 0;
    }
    Record properties;
    bool connected = false;
    bool opens = true;
    int32_t openCode = 0;
    std::vector<std::string> calls;
};

class LocalDatabaseSuite : public pane_scene::PaneScene {
protected:
    void SetUp() override
    {
        PaneScene::SetUp();
        connection = new FakeConnection();
        Record* orders = Named("tablename", "orders");
        // The flag on "id" decides its item type in the tree: "id" is listed as 79, "total" as 78.
        orders->List("fields", {Named("name", "id", true), Named("name", "total")});
        Record* index = Named("name", "by_total");
        index->List("fields", {Named("name", "total")});
        orders->List("indexes", {index});
        orders->List("triggers", {Named("name", "stamp")});
        connection->properties.List("tables", {orders});
        connection->properties.List("views", {});
        connection->properties.List("collations", {Named("value", "NOCASE")});
        // Both texts end up in one message, the code in brackets: "unable to open database file
        // (14)".
        connection->properties.texts["errormsg"] = "unable to open database file";
        connection->properties.texts["errorcode"] = "14";
        // The item is put into the tree by hand with type 20 and given the connection as its
        // object; opening it must find the connection there.
        item = pane->GetTree().InsertItem("db", 20, nullptr, 0, FindItem(11));
        pane->GetTree().GetItemData(item)->SetObject(connection.Get(), 20);
    }
    std::string Dump() { return project_doubles::DumpTree(pane->GetTree(), item); }
    std::vector<std::string> Output() const
    {
        std::vector<std::string> out;
        for (const auto& line : m_output.lines)
            out.push_back(std::to_string(line.kind) + " " + line.text);
        return out;
    }

    Cy_ObjectPtrT<FakeConnection> connection;
    HTREEITEM item = nullptr;
};

// Each line is the item type and its text, indented by two spaces a level. Fields and indexes
// belong to their table, while collations are a folder beside "Tables".
constexpr const char* kListed =
    "20 db\n"
    "  76 Tables\n"
    "    77 orders\n"
    "      79 id\n"
    "      78 total\n"
    "      80 indexes\n"
    "        81 by_total\n"
    "          78 total\n"
    "      82 triggers\n"
    "        83 stamp\n"
    "  86 Collations\n"
    "    87 NOCASE\n";

TEST_F(LocalDatabaseSuite, StructureListedBetweenOpenAndClose)
{
    pane->OpenLocalDatabase(item);
    EXPECT_EQ(Dump(), kListed);  // no views: no "Views" folder
    // The connection starts closed, so it is asked, opened, asked again to confirm, and closed
    // once the lists are read.
    EXPECT_EQ(connection->calls, (std::vector<std::string>{"isConnected", "open", "isConnected", "close"}));
    // Listing again (the refresh of a listed item) reuses what is there.
    connection->calls.clear();
    // Already connected, the first question is enough and open is skipped, but the connection is
    // still closed at the end.
    connection->connected = true;
    pane->RefreshLocalDatabase(item, connection.Get());
    EXPECT_EQ(Dump(), kListed);
    EXPECT_EQ(connection->calls, (std::vector<std::string>{"isConnected", "close"}));  // connected: not opened
    EXPECT_TRUE(Output().empty());
}

TEST_F(LocalDatabaseSuite, RefreshOnlyOfAListedItemOfThatConnection)
{
    // The item has no listing yet, so the refresh must not even ask whether the connection is
    // open.
    pane->RefreshLocalDatabase(item, connection.Get());
    EXPECT_TRUE(connection->calls.empty());
    pane->OpenLocalDatabase(item);
    connection->calls.clear();
    Cy_ObjectPtrT<FakeConnection> other = new FakeConnection();
    // The item is listed now, but the object passed is not the one it carries, so its own
    // connection must stay untouched.
    pane->RefreshLocalDatabase(item, other.Get());
    EXPECT_TRUE(connection->calls.empty());
}

TEST_F(LocalDatabaseSuite, FailedOpensAreReportedAndListNothing)
{
    // Opened without error but still not connected: the connection's own
    // error texts.
    connection->opens = false;
    pane->OpenLocalDatabase(item);
    // Traced: open returns 0, the second "isConnected" still says no, and the line is built from
    // kind 2, the item's name, "errormsg" and "errorcode".
    EXPECT_EQ(Output(), std::vector<std::string>{"2 \"db\", unable to open database file (14)"});
    EXPECT_EQ(pane->GetTree().GetChildItem(item), nullptr);
    // The call itself failed: the engine's error path.
    struct ErrorHost : pane_scene::RecordingHost {
        void ReportSystemError(int code, Cy_Object*, const char* source, int, const std::vector<std::string>&) override
        {
            calls.push_back("system error " + std::to_string(code) + " " + source);
        }
    } errors;
    pane->SetHost(&errors);
    // A code other than 0 takes another road: the host hears code 5 with the item's name.
    connection->openCode = 5;
    pane->OpenLocalDatabase(item);
    EXPECT_EQ(errors.calls, std::vector<std::string>{"system error 5 db"});
    // errors is a local of this test, so the pane gets the scene's host back before it goes.
    pane->SetHost(&host);
}

TEST_F(LocalDatabaseSuite, AnEmptyDatasourceIsTold)
{
    // The connection's properties hold no "datasource", which is told as an output line of kind 2.
    pane->OpenDatasource(item);
    EXPECT_EQ(Output(), std::vector<std::string>{"2 Property of 'datasource' is empty."});
}

}  // namespace LocalDatabaseTest
