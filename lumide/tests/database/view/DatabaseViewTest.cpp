// The database view over a real SQLite file in the headless views scene:
// the schema tree and its context menus, the double click into the record
// grid, drops with the question, refresh, the title rules, the split bar's
// moves within their limits and the connection closed with the view.
#include "lumide/database/view/CDatabaseView.h"
#include "lumide/database/view/DatabaseViewSite.h"

#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/tests/controls/ControlScenes.h"
#include "lumide/tests/database/DbScratch.h"
#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lumuikit/report/XTPReportDefines.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "lumide/resources/DatabaseViewResources.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace DatabaseViewTest_ns {

using namespace lumide::database;

// Drains the thread's queue: the null window takes messages of all its windows, and PeekMessageW
// returns false on an empty queue where GetMessage would wait. The tests call it after opening,
// painting and closing, so that posted messages are handled before the next expectation.
void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Gives the window's text as UTF-8, so that it can be compared with the plain literals of the
// tests.
std::string Text(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.ToUtf8();
}

// The project tree's item of the connection.
HTREEITEM const kOwner = reinterpret_cast<HTREEITEM>(0x10);

// Answers the view's questions and menus from fields and logs what was asked, so no dialog or menu
// ever waits for a user. A test sets the answer before it runs the command. The logs only grow, so
// a test that compares a whole log twice has to clear it in between.
class RecordingSite : public DatabaseViewSite {
public:
    // Dereferences a pointer that starts as null. The fixture's SetUp points it at the output of
    // the scratch base before a view is opened.
    DbOutput& Output() override { return *output; }
    int Ask(const std::string& text, const std::string& title, unsigned style) override
    {
        // One string holds the whole question, with the style as a decimal number. A drop with
        // MB_YESNO and MB_ICONQUESTION (4 and 32) is logged as "Are you sure you want to drop
        // 'order line'?|Confirm|36".
        asked.push_back(text + "|" + title + "|" + std::to_string(style));
        return answer;
    }
    unsigned TrackMenu(const std::vector<DbMenuEntry>& menu, int, int) override
    {
        // The entries are logged before the answer is given. No test here changes the choice from
        // 0, so a menu that is opened this way picks no command.
        menus.push_back(menu);
        return choice;
    }
    // Logs the handle alone and ignores the object, so the tests can count how often the owner was
    // told and check that it got its own handle back.
    void RefreshConnectionItem(HTREEITEM item, Cy_Object*) override { refreshed.push_back(item); }

    DbOutput* output = nullptr;
    std::vector<std::string> asked;
    std::vector<std::vector<DbMenuEntry>> menus;
    std::vector<HTREEITEM> refreshed;
    // No by default: a drop or a delete leaves the data alone until a test sets IDYES.
    int answer = IDNO;
    unsigned choice = 0;
};

// The view reaches its site through the host it was made with. The site is a member here, so it
// lives exactly as long as the host.
class DbHost : public lumide::views::tests::RecordingViewHost {
public:
    DatabaseViewSite* DatabaseViews() override { return &site; }
    RecordingSite site;
};

// The scratch base brings the database file (m_path), its output and the Make and Read helpers;
// the scene brings the main frame. A test first writes the file with Make, then opens the view,
// works through commands, messages or direct calls, and compares the view's state with what Read
// finds in the file.
class DatabaseView : public database_test::DbScratch {
protected:
    void SetUp() override
    {
        DbScratch::SetUp();
        // A fatal failure here ends SetUp, and GoogleTest then does not run the test's body, so no
        // test works on a scene that did not open.
        ASSERT_TRUE(scene.Open(u"DatabaseViews", "lumide-dbview-"));
        host.site.output = &m_output;
        templ = new CQDDocTemplate(380, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                   LUM_RUNTIME_CLASS(CDatabaseView), host);
        // MFC's seven document strings, split by newlines and read by position: window title,
        // document name, name for a new file, filter name, filter extension, registry type and its
        // display name. A part that is left empty must keep its newline, or the ones after it move
        // up.
        templ->m_strDocStrings = u"DatabaseView\nDatabase\nDatabase\nDatabase Files (*.*)\n._qds_database_\n"
                                 u"DatabaseDocument\nDatabase Document";
        scene.app->AddDocTemplate(templ);
    }
    void TearDown() override
    {
        // The order matters. The documents close first, while the item, the connection and the
        // host that the view uses still exist. Pump then handles what the closing posted, and only
        // after that are the item, the scene and the scratch files given up. The connection itself
        // goes later, with the fixture's members.
        scene.app->CloseAllDocuments(TRUE);
        Pump();
        item = {};
        scene.Close();
        DbScratch::TearDown();
    }
    // The view as the main frame opens a connection item named orders.
    CDatabaseView* Open(bool device = false)
    {
        // Each call replaces the connection and the item of the call before. A test that opens
        // twice therefore closes the first view before the second call, as the loop over both
        // connection kinds does.
        connection = Connection(device);
        item = Cy_ObjectPtrT<CTiObject>::Fresh(new CTiObject());
        // This name is what the tree's root and the titles show: "20 orders" in the tree,
        // "[customer] - orders" over the rows of a table.
        item->SetName("orders");
        item->SetObject(connection.Get(), 0);
        CDocument* document = templ->OpenDocumentFile(CString::FromUtf8(m_path).GetString());
        // A document that did not open and a view of another class both end as null. The caller's
        // ASSERT_NE then stops the test before the view is used.
        auto* view = document != nullptr
                         ? dynamic_cast<CDatabaseView*>(static_cast<CQDDocument*>(document)->GetView())
                         : nullptr;
        if (view == nullptr)
            return nullptr;
        // The main frame holds the whole view: a display shows (and reads
        // back) only what lies inside it.
        scene.main->MoveWindow(0, 0, 900, 640);
        // The fixed size decides the client width from which the split bar's start is worked out,
        // and the size of the frame that is compared with the reference pictures. It lies within
        // the 900 by 640 of the main frame.
        view->GetParentFrame()->MoveWindow(0, 0, 820, 520);
        // The view gets a raw pointer to the item, which the fixture keeps alive. The tree handle
        // is a made-up number that the tests only compare; it comes back through
        // RefreshConnectionItem, which is how they see that the owner was told.
        QDViewOpenArgs args;
        args.object = item.Get();
        args.item = kOwner;
        view->InitialiseView(args);
        Pump();
        return view;
    }
    // The tree as lines "type text", two blanks more for each level.
    static std::string Lines(CQDDatabaseTree& tree, HTREEITEM at = TVI_ROOT, int depth = 0)
    {
        // Walks depth first and appends each item before its children. TVI_ROOT is only the mark
        // for "start at the top", so that level begins with GetRootItem and the deeper ones with
        // GetChildItem. The table customer lies at depth 2 and comes out as "    77 customer"; an
        // empty tree gives an empty string.
        std::string out;
        for (HTREEITEM child = at == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(at); child != nullptr;
             child = tree.GetNextSiblingItem(child)) {
            out += std::string(size_t(depth) * 2, ' ') + std::to_string(tree.GetItemType(child)) + " " +
                   tree.GetItemText(child).GetString() + "\n";
            out += Lines(tree, child, depth + 1);
        }
        return out;
    }
    static HTREEITEM Find(CQDDatabaseTree& tree, int type, const std::string& text, HTREEITEM at = TVI_ROOT)
    {
        // Returns the first match of type and text together, a parent before its children and
        // those before the next sibling. In the tree of kSchema a field "name" stands under the
        // table customer and again under its index, and the table's own comes first. Null means
        // that no such item exists, which the drop test uses as its proof.
        for (HTREEITEM child = at == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(at); child != nullptr;
             child = tree.GetNextSiblingItem(child)) {
            if (tree.GetItemType(child) == type && text == tree.GetItemText(child).GetString())
                return child;
            if (HTREEITEM deeper = Find(tree, type, text, child))
                return deeper;
        }
        return nullptr;
    }
    static std::string GridText(CListCtrl& grid)
    {
        std::string out;
        // Writes four columns whatever the grid has, so absent cells show as empty: a row of two
        // columns reads "1|Ann|||". A grid without rows gives an empty string, and columns after
        // the fourth do not appear.
        for (int r = 0; r < grid.GetItemCount(); ++r) {
            for (int c = 0; c < 4; ++c)
                out += grid.GetItemText(r, c).ToUtf8() + "|";
            out += "\n";
        }
        return out;
    }
    bool Connected()
    {
        // Asks the connection object by its member name. A call that fails counts as not
        // connected, and the result is looked at only after the call returned 0.
        Cy_Variant result;
        return CallMember(connection.Get(), "isConnected", nullptr, 0, result) == 0 && result.ToBoolean();
    }

    // Members are destroyed in reverse order: the item and the connection go before the host, and
    // the scene goes last.
    lumide::views::tests::ViewsScene scene;
    DbHost host;
    CQDDocTemplate* templ = nullptr;
    Cy_ObjectPtr connection;
    // Held here because the view was given only the raw pointer. It is cleared in TearDown after
    // the documents are closed.
    Cy_ObjectPtrT<CTiObject> item;
};

// Chosen so that the tests meet the odd cases. The integer key of customer is SQLite's rowid
// itself, while the text key of "order line" gets an automatic index. That table's name holds a
// blank and one customer's name a quote. The table empty has neither rows nor index nor trigger,
// and the view big keeps the one row with qty 3.
const char* const kSchema =
    "create table customer(id integer primary key, name text);"
    "create table \"order line\"(code text primary key, qty int);"
    "create table empty(x);"
    "create index ix_name on customer(name);"
    "create trigger tr_qty after insert on \"order line\" begin select 1; end;"
    "create view big as select * from \"order line\" where qty > 1;"
    "insert into customer values(1, 'Ann'), (2, 'O''Brien');"
    "insert into \"order line\" values('a', 3);";

TEST_F(DatabaseView, AnEmptyDatabaseShowsOnlyTheRootAndCommandsOnEmptySpaceOfferOnlyCreates)
{
    // Setting the user version makes SQLite write its header, so there is a real database file
    // with no table in it.
    Make("pragma user_version = 1;");
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "LiteDB" : "SQL");
        CDatabaseView* view = Open(device);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Lines(view->Tree()), "20 orders\n");
        EXPECT_EQ(view->GetTitleText().ToUtf8(), "orders");
        // The list must hold one entry at this point in both passes. That is why it is cleared
        // further down: the two entries of the first pass would otherwise make three in the
        // second.
        EXPECT_EQ(host.site.refreshed, (std::vector<HTREEITEM>{kOwner}));
        // A double click on the root opens the database again, and the
        // owner item, once given, is told again.
        view->OpenTreeItem(view->Tree().GetRootItem());
        EXPECT_EQ(Lines(view->Tree()), "20 orders\n");
        EXPECT_EQ(host.site.refreshed, (std::vector<HTREEITEM>{kOwner, kOwner}));
        host.site.refreshed.clear();
        // The click off the label: only the creates and the refresh.
        view->Tree().Select(view->Tree().GetRootItem(), TVGN_CARET);
        view->ShowContextMenu(CPoint(-50, -50));
        ASSERT_EQ(host.site.menus.size(), 1u);
        // Command ids are compared as plain numbers, so a renumbered constant fails here. The
        // entry with id 0 and no text is the separator.
        EXPECT_EQ(host.site.menus[0], (std::vector<DbMenuEntry>{{34629, "Create Table"},
                                                                {34631, "Create Index"},
                                                                {34633, "Create Trigger"},
                                                                {34635, "Create View"},
                                                                {0, ""},
                                                                {34657, "Refresh Database"}}));
        host.site.menus.clear();
        // The fixture still holds the connection after the view is gone, so its state can be
        // asked. Closing here also lets the loop open the same file again with the other kind of
        // connection.
        scene.app->CloseAllDocuments(TRUE);
        Pump();
        EXPECT_FALSE(Connected()) << "closing the view closes the connection";
    }
}

TEST_F(DatabaseView, WithoutAConnectionTheTreeStaysEmptyAndCommandsDoNothing)
{
    // The file does have a table. The empty tree expected below therefore comes from the absent
    // connection and not from an empty database.
    Make("create table t(a);");
    // Opens the document without the fixture's Open, which would supply an item and a connection.
    // The default arguments that follow carry neither.
    CDocument* document = templ->OpenDocumentFile(CString::FromUtf8(m_path).GetString());
    ASSERT_NE(document, nullptr);
    auto* view = dynamic_cast<CDatabaseView*>(static_cast<CQDDocument*>(document)->GetView());
    ASSERT_NE(view, nullptr);
    view->InitialiseView(QDViewOpenArgs());
    for (UINT id : {kCmdRefresh, kCmdDropButton, kCmdEditData, kCmdEditView})
        view->RunCommand(id);
    view->ShowContextMenu(CPoint(5, 5));
    EXPECT_EQ(Lines(view->Tree()), "");
    EXPECT_EQ(view->GetConnection(), nullptr);
    EXPECT_TRUE(host.site.menus.empty()) << "no caret item, no menu";
    EXPECT_TRUE(host.site.asked.empty());
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(DatabaseView, TheSchemaTreeAndATablesMenu)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    // The expected tree holds several rules. Key columns have type 79 and other columns 78, below
    // an index too. The groups "indexes" and "triggers" stand only under tables that have some, so
    // empty shows just its column. SQLite makes an automatic index for the text key of "order
    // line", but none for customer, whose integer key is the rowid.
    EXPECT_EQ(Lines(view->Tree()), "20 orders\n"
                                   "  76 Tables\n"
                                   "    77 customer\n"
                                   "      79 id\n"
                                   "      78 name\n"
                                   "      80 indexes\n"
                                   "        81 ix_name\n"
                                   "          78 name\n"
                                   "    77 order line\n"
                                   "      79 code\n"
                                   "      78 qty\n"
                                   "      80 indexes\n"
                                   "        81 sqlite_autoindex_order line_1\n"
                                   "          79 code\n"
                                   "      82 triggers\n"
                                   "        83 tr_qty\n"
                                   "    77 empty\n"
                                   "      78 x\n"
                                   "  84 Views\n"
                                   "    85 big\n"
                                   "      78 code\n"
                                   "      78 qty\n");
    // Checked against literals first, because the same call later serves as the expected value for
    // the menu that the view really opens.
    EXPECT_EQ(TreeContextMenu(kItemTable, "customer"),
              (std::vector<DbMenuEntry>{{34639, "Show Info"},
                                        {34652, "Drop [customer]"},
                                        {0, ""},
                                        {34646, "Edit [customer] Data"},
                                        {34661, "Rename"},
                                        {34659, "Add Column"},
                                        {0, ""},
                                        {34629, "Create Table"},
                                        {34631, "Create Index"},
                                        {34633, "Create Trigger"},
                                        {34635, "Create View"},
                                        {0, ""},
                                        {34657, "Refresh Database"}}));
    // Indexes, triggers and views share one shape and differ only in their two command ids. Of the
    // nine entries three are checked one by one. The other six are as many as the four creates,
    // the separator and the refresh that close the table's menu.
    for (auto [type, info, drop] : {std::tuple{kItemIndex, 34643u, 34653u}, std::tuple{kItemTrigger, 34644u, 34654u},
                                    std::tuple{kItemView, 34645u, 34655u}}) {
        const auto menu = TreeContextMenu(type, "n");
        ASSERT_EQ(menu.size(), 9u);
        EXPECT_EQ(menu[0], (DbMenuEntry{info, "Show Info"}));
        EXPECT_EQ(menu[1], (DbMenuEntry{drop, "Drop [n]"}));
        EXPECT_EQ(menu[2], DbMenuEntry{});
    }
    EXPECT_EQ(CreateButtonMenu(), (std::vector<DbMenuEntry>{{34629, "Table"}, {34631, "Index"},
                                                            {34633, "Trigger"}, {34635, "View"}}));
    // The context menu on the caret item's label takes the table's entries.
    CQDDatabaseTree& tree = view->Tree();
    HTREEITEM customer = Find(tree, kItemTable, "customer");
    tree.Select(customer, TVGN_CARET);
    CRect label;
    // TRUE asks for the rectangle of the text alone, in the tree's client coordinates.
    // ShowContextMenu takes a screen point, so the centre is converted. The point has to hit the
    // label of the caret item, since a point off it brings the short menu of creates and refresh.
    ASSERT_TRUE(tree.GetItemRect(customer, &label, TRUE));
    CPoint at = label.CenterPoint();
    tree.ClientToScreen(&at);
    view->ShowContextMenu(at);
    ASSERT_EQ(host.site.menus.size(), 1u);
    EXPECT_EQ(host.site.menus[0], TreeContextMenu(kItemTable, "customer"));
    // The Create button's menu.
    host.site.menus.clear();
    view->RunCommand(kCmdCreateButton);
    ASSERT_EQ(host.site.menus.size(), 1u);
    EXPECT_EQ(host.site.menus[0], CreateButtonMenu());
}

TEST_F(DatabaseView, DoubleClicksShowRowsAndGroupsAndFieldsDoNothing)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CQDDatabaseTree& tree = view->Tree();
    // This has to come before a table is opened: the empty grid and the plain title are the view's
    // starting state, and the loop proves that a group and a field leave both as they were.
    for (auto [type, text] : {std::pair{kItemTables, "Tables"}, std::pair{kItemField, "name"}}) {
        view->OpenTreeItem(Find(tree, type, text));
        EXPECT_EQ(view->Grid().Grid().GetItemCount(), 0) << text;
        EXPECT_EQ(view->GetTitleText().ToUtf8(), "orders") << text;
    }
    // A table: its rows, each tagged with its rowid (the key column's
    // value); a quote in a value and a blank in a name reach the grid
    // intact.
    view->OpenTreeItem(Find(tree, kItemTable, "customer"));
    // The number tells which panel is shown. As the other tests check, 0 to 3 are the editors for
    // tables, indexes, triggers and views, and 4 is the record grid.
    EXPECT_EQ(view->CurrentPanel(), 4);
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "[customer] - orders");
    EXPECT_EQ(GridText(view->Grid().Grid()), "1|Ann|||\n2|O'Brien|||\n");
    EXPECT_EQ(view->Runner().Grid().tags, (std::vector<int32_t>{1, 2}));
    view->OpenTreeItem(Find(tree, kItemTable, "order line"));
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "[order line] - orders");
    EXPECT_EQ(GridText(view->Grid().Grid()), "a|3|||\n");
    // A view: its rows, read-only.
    view->OpenTreeItem(Find(tree, kItemView, "big"));
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "[big] - orders");
    EXPECT_TRUE(view->Runner().Grid().readOnly);
    EXPECT_EQ(GridText(view->Grid().Grid()), "a|3|||\n");
    // Edit Data on the selected table.
    tree.Select(Find(tree, kItemTable, "customer"), TVGN_CARET);
    // The command works on the caret item, which is why customer is selected first. It follows the
    // view big on purpose of the sequence: the title must change and the read-only mark must be
    // lifted again.
    view->RunCommand(kCmdEditData);
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "[customer] - orders");
    EXPECT_FALSE(view->Runner().Grid().readOnly);
    EXPECT_TRUE(m_output.lines.empty());

    // RDW_UPDATENOW paints the frame and its children before the call returns, so the picture
    // compared below shows the final state and not one with paints still waiting.
    view->GetParentFrame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    controlscenes::ExpectShownReference(view->GetParentFrame()->GetSafeHwnd(), "view/customer-rows");
}

TEST_F(DatabaseView, DropAsksAndReloadsRefreshRereadsAndTitlesFollowTheirFormats)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CQDDatabaseTree& tree = view->Tree();
    tree.Select(Find(tree, kItemTable, "order line"), TVGN_CARET);
    view->RunCommand(kCmdDropButton);
    // The site answers No by default, so the question is logged once and the table must still be
    // there afterwards.
    EXPECT_EQ(host.site.asked, (std::vector<std::string>{"Are you sure you want to drop 'order line'?|Confirm|" +
                                                         std::to_string(MB_YESNO | MB_ICONQUESTION)}));
    EXPECT_NE(Find(tree, kItemTable, "order line"), nullptr);
    host.site.answer = IDYES;
    // The view goes first, then the table under it.
    tree.Select(Find(tree, kItemView, "big"), TVGN_CARET);
    view->RunCommand(kCmdDeleteView);
    tree.Select(Find(tree, kItemTable, "order line"), TVGN_CARET);
    view->RunCommand(kCmdDeleteTable);
    EXPECT_EQ(Find(tree, kItemTable, "order line"), nullptr);
    // With its last view the whole Views group leaves the tree, as a group is shown only while it
    // has entries.
    EXPECT_EQ(Find(tree, kItemViews, "Views"), nullptr);
    // The names come padded to the longest one and two blanks apart: "customer" has eight letters,
    // so "empty" is followed by three blanks.
    EXPECT_EQ(Read(".tables"), "customer  empty   \n");
    // A field is no droppable object.
    host.site.asked.clear();
    // The answer is still Yes here, so an empty log shows that the command stopped before the
    // question and not that it was refused.
    tree.Select(Find(tree, kItemField, "name"), TVGN_CARET);
    view->RunCommand(kCmdDropButton);
    EXPECT_TRUE(host.site.asked.empty());

    // Refresh reads what another program changed.
    Read("create table later(y);");
    view->RunCommand(kCmdRefresh);
    EXPECT_NE(Find(tree, kItemTable, "later"), nullptr);

    // No table has been opened yet, so the title has no dash and is replaced whole. Once customer
    // is shown, the part up to the dash stays and only the name after it changes.
    view->UpdateTitle("shop");
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "shop");
    view->OpenTreeItem(Find(tree, kItemTable, "customer"));
    view->UpdateTitle("store");
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "[customer] - store");
    // The cut is made at the first dash, which is kept, and a blank and the new name follow:
    // "t-u-v" with "a" gives "t- a". Without a dash, as in "x" or an empty title, the name alone
    // is the title.
    for (auto [current, name, title] : {std::tuple{"", "a", "a"}, std::tuple{"x", "a", "a"},
                                        std::tuple{"t-u-v", "a", "t- a"}, std::tuple{"-", "a", "- a"}})
        EXPECT_EQ(UpdatedTitle(current, name), title) << current;
}

TEST_F(DatabaseView, TheSplitBarMovesThePanelsWithinItsLimits)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CRect client;
    view->GetClientRect(&client);
    const int start = view->TreeWidth();
    // The tree starts with 30 per cent of the view's client width, rounded down by the integer
    // division.
    EXPECT_EQ(start, client.Width() * 30 / 100);
    // GetWindowRect answers in screen coordinates, so the box is converted to the view's own
    // before its left edge can be compared with the tree's width.
    auto gridLeft = [&] {
        CRect box;
        view->Grid().GetWindowRect(&box);
        view->ScreenToClient(&box);
        return box.left;
    };
    EXPECT_EQ(gridLeft(), start + 3 + 6);
    // The bar's message: the distance in the low word, the high word 0 for
    // a move left.
    view->SendMessage(WM_SPLITBAR_MOVED, reinterpret_cast<WPARAM>(view->GetDlgItem(1909)->GetSafeHwnd()),
                      MAKELPARAM(40, 1));
    // Moves add up from the current place: 40 to the right gives start + 40, and the next message,
    // 20 to the left, gives start + 20. The grid's left edge stays 9 behind the tree's width after
    // the move.
    EXPECT_EQ(view->TreeWidth(), start + 40);
    EXPECT_EQ(gridLeft(), start + 40 + 9);
    view->SendMessage(WM_SPLITBAR_MOVED, reinterpret_cast<WPARAM>(view->GetDlgItem(1909)->GetSafeHwnd()),
                      MAKELPARAM(20, 0));
    EXPECT_EQ(view->TreeWidth(), start + 20);
    // Distances that are too large are cut and not refused. The tree never gets narrower than 100,
    // and at the other end 100 + 3 of the client width stay free.
    view->MoveSplit(-1000);
    EXPECT_EQ(view->TreeWidth(), 100);
    view->MoveSplit(5000);
    EXPECT_EQ(view->TreeWidth(), client.Width() - 100 - 3);
}

TEST_F(DatabaseView, TheRecordGridAddsInsertsEditsAndDeletesRowsOfTheTable)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CBarQueryResult& grid = view->Grid();
    view->OpenTreeItem(Find(view->Tree(), kItemTable, "customer"));
    // A table's rows can be changed, so all three buttons are visible. Insert is disabled until
    // there is a pending row to write.
    for (UINT id : {CBarQueryResult::kAddId, CBarQueryResult::kDeleteId, CBarQueryResult::kInsertId})
        EXPECT_TRUE(grid.Button(id).IsWindowVisible()) << id;
    EXPECT_TRUE(grid.Button(CBarQueryResult::kAddId).IsWindowEnabled());
    EXPECT_FALSE(grid.Button(CBarQueryResult::kInsertId).IsWindowEnabled());
    EXPECT_TRUE(grid.ContextMenuEntries().empty()) << "Copy only with a selected row";

    // With 0 in the high word this is the message of a button click. The new row comes after the
    // two rows shown and so has index 2; -1 stands for no pending row. Add is disabled meanwhile,
    // so there is one pending row at a time.
    grid.SendMessage(WM_COMMAND, CBarQueryResult::kAddId);
    EXPECT_EQ(grid.PendingRow(), 2);
    EXPECT_FALSE(grid.Button(CBarQueryResult::kAddId).IsWindowEnabled());
    EXPECT_TRUE(grid.Button(CBarQueryResult::kInsertId).IsWindowEnabled());
    // Copy is offered only with a selected row, so the entry also shows that the new row was
    // selected.
    EXPECT_EQ(grid.ContextMenuEntries(), (std::vector<std::string>{"Copy"}));
    // All cells empty: nothing written, the row stays pending.
    grid.Insert();
    EXPECT_EQ(grid.PendingRow(), 2);
    EXPECT_EQ(Read("select count(*) from customer;"), "2\n");
    // The pending row's edit is written by Insert; a quote goes in as typed.
    grid.EditCell(2, 1, "Zoe 'Z' O'Hara");
    // The edit of a pending row stays in the grid: the file still has two rows until Insert runs.
    EXPECT_EQ(Read("select count(*) from customer;"), "2\n");
    grid.Insert();
    EXPECT_EQ(grid.PendingRow(), -1);
    EXPECT_TRUE(grid.Button(CBarQueryResult::kAddId).IsWindowEnabled());
    EXPECT_FALSE(grid.Button(CBarQueryResult::kInsertId).IsWindowEnabled());
    // The id cell was left empty. SQLite numbers an integer key itself, one above the largest, and
    // so gives 3, which the grid shows as well in the next expectation.
    EXPECT_EQ(Read("select id, name from customer order by id;"), "1|Ann\n2|O'Brien\n3|Zoe 'Z' O'Hara\n");
    EXPECT_EQ(GridText(grid.Grid()), "1|Ann|||\n2|O'Brien|||\n3|Zoe 'Z' O'Hara|||\n");

    // Delete of a pending row only drops it, without the question.
    grid.Add();
    grid.Delete();
    EXPECT_EQ(grid.PendingRow(), -1);
    EXPECT_EQ(grid.Grid().GetItemCount(), 3);
    EXPECT_TRUE(host.site.asked.empty());
    // An edit of a shown row writes at once; an emptied cell is '' not NULL.
    grid.EditCell(0, 1, "");
    // quote() is needed to tell the two apart: an empty text prints as '' and a null as NULL,
    // while a plain select would print nothing for either.
    EXPECT_EQ(Read("select quote(name) from customer where id = 1;"), "''\n");
    // Two selected rows: one question; No keeps them, Yes deletes both.
    grid.Grid().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    // Rows 0 and 2 are chosen with row 1 between them, so the later Yes also shows that removing
    // one row does not make the delete hit the wrong neighbour: only O'Brien may remain.
    grid.Grid().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    grid.SendMessage(WM_COMMAND, CBarQueryResult::kDeleteId);
    EXPECT_EQ(Read("select count(*) from customer;"), "3\n");
    host.site.answer = IDYES;
    grid.Grid().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    grid.Grid().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    grid.Delete();
    // Two entries for two runs of Delete, the first answered No and the second Yes. A question for
    // each row would have made four.
    EXPECT_EQ(host.site.asked,
              (std::vector<std::string>(2, "Are you sure you want to delete the record(s)?|Confirm|" +
                                               std::to_string(MB_YESNO | MB_ICONQUESTION))));
    EXPECT_EQ(Read("select id, name from customer;"), "2|O'Brien\n");
    EXPECT_EQ(GridText(grid.Grid()), "2|O'Brien|||\n");
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(DatabaseView, ACellIsEditedInPlaceAndWrittenByEnterOrLeavingIt)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CBarQueryResult& grid = view->Grid();
    view->OpenTreeItem(Find(view->Tree(), kItemTable, "customer"));
    // Hands the key straight to the grid's PreTranslateMessage, where Enter and Escape are taken
    // before the edit control gets them; a true result means the key was used up. The cell editor
    // is looked up on each call, so BeginCellEdit must have run before.
    auto press = [&](WPARAM key) {
        MSG message{grid.CellEditor()->GetSafeHwnd(), WM_KEYDOWN, key, 0, 0, {}};
        return grid.PreTranslateMessage(&message);
    };
    // The edit stands over the cell with its text.
    grid.BeginCellEdit(1, 1);
    ASSERT_NE(grid.CellEditor(), nullptr);
    // The reference is kept for the whole test. It relies on the grid hiding its one edit control
    // after each edit and showing it again for the next, in place of making a new one.
    CEdit& editor = *grid.CellEditor();
    EXPECT_TRUE(editor.IsWindowVisible());
    EXPECT_EQ(Text(editor), "O'Brien");
    CRect cell, shown;
    // The cell's rectangle is in the list's client coordinates and the editor's in screen
    // coordinates. The first is converted so that the two can be compared exactly.
    ASSERT_TRUE(grid.Grid().GetSubItemRect(1, 1, LVIR_LABEL, cell));
    grid.Grid().ClientToScreen(&cell);
    editor.GetWindowRect(&shown);
    EXPECT_EQ(shown, cell);
    // Escape drops the text; Enter writes it, a quote as typed.
    editor.SetWindowText(u"x");
    EXPECT_TRUE(press(VK_ESCAPE));
    EXPECT_FALSE(editor.IsWindowVisible());
    EXPECT_EQ(Read("select name from customer where id = 2;"), "O'Brien\n");
    grid.BeginCellEdit(1, 1);
    editor.SetWindowText(u"O'Neil");
    EXPECT_TRUE(press(VK_RETURN));
    EXPECT_EQ(Read("select name from customer where id = 2;"), "O'Neil\n");
    EXPECT_EQ(grid.Grid().GetItemText(1, 1).ToUtf8(), "O'Neil");
    // Leaving the edit writes it too.
    grid.BeginCellEdit(0, 1);
    editor.SetWindowText(u"Anna");
    // Built as Windows sends it: the control's id in the low word, EN_KILLFOCUS in the high word
    // and the control's handle as the second parameter. No key is involved, so the write comes
    // from leaving the field alone.
    grid.SendMessage(WM_COMMAND, MAKEWPARAM(editor.GetDlgCtrlID(), EN_KILLFOCUS), LPARAM(editor.GetSafeHwnd()));
    EXPECT_EQ(Read("select name from customer where id = 1;"), "Anna\n");
    // A view's read-only rows take no edit.
    view->OpenTreeItem(Find(view->Tree(), kItemView, "big"));
    grid.BeginCellEdit(0, 0);
    EXPECT_FALSE(editor.IsWindowVisible());
}

TEST_F(DatabaseView, AReadOnlyGridHidesItsButtonsAndChangesNothing)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    view->OpenTreeItem(Find(view->Tree(), kItemView, "big"));
    CBarQueryResult& grid = view->Grid();
    for (UINT id : {CBarQueryResult::kAddId, CBarQueryResult::kDeleteId, CBarQueryResult::kInsertId})
        EXPECT_FALSE(grid.Button(id).IsWindowVisible()) << id;
    CRect pane, list;
    grid.GetClientRect(&pane);
    grid.Grid().GetWindowRect(&list);
    grid.ScreenToClient(&list);
    EXPECT_EQ(list, pane) << "the grid fills the pane";
    // With Yes as the answer, a delete that wrongly got as far as the question would really remove
    // the row, and the checks below would notice it.
    host.site.answer = IDYES;
    grid.Grid().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    grid.Add();
    grid.Delete();
    grid.EditCell(0, 1, "9");
    EXPECT_EQ(grid.PendingRow(), -1);
    EXPECT_TRUE(host.site.asked.empty());
    // Reads the table behind the view big, since that is where a change to its row would have to
    // show.
    EXPECT_EQ(Read("select * from \"order line\";"), "a|3\n");
    EXPECT_EQ(GridText(grid.Grid()), "a|3|||\n");

    // The frame's result pane, with no database behind it, starts
    // read-only and shows what it is given.
    CBarQueryResult pane3920(nullptr, nullptr);
    // Made without a database or a view, the pane has nothing to write to. Add after ShowContent
    // must therefore leave the one given row as it is.
    ASSERT_TRUE(pane3920.Create(CBarQueryResult::kTemplateId, scene.main));
    EXPECT_FALSE(pane3920.Button(CBarQueryResult::kAddId).IsWindowVisible());
    GridContent content;
    content.columns = {"a", "b"};
    content.cells = {{"1", "x"}};
    content.tags = {-1};
    pane3920.ShowContent(content);
    pane3920.Add();
    EXPECT_EQ(GridText(pane3920.Grid()), "1|x|||\n");
    // The window is a child of the main frame and would outlive this local object, so it is
    // destroyed while the object still exists.
    pane3920.DestroyWindow();
}

TEST_F(DatabaseView, TheViewEditorCreatesAViewAndShowsAStoredOne)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CDlgViewEdit& editor = view->ViewEditor();
    view->RunCommand(kCmdCreateView);
    EXPECT_EQ(view->CurrentPanel(), 3);
    EXPECT_TRUE(editor.IsWindowVisible());
    EXPECT_FALSE(view->Grid().IsWindowVisible());
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Create View - orders");
    EXPECT_TRUE(editor.NameEdit().IsWindowEnabled());

    // TEMP and TEMPORARY exclude each other.
    auto click = [&](int id) {
        // Setting a check mark by code sends no notification. The click message is sent by hand,
        // because the rule that one box clears the other runs in the editor's handler.
        editor.Check(id).SetCheck(BST_CHECKED);
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    };
    click(CDlgViewEdit::kTempId);
    click(CDlgViewEdit::kTemporaryId);
    EXPECT_EQ(editor.Check(CDlgViewEdit::kTempId).GetCheck(), BST_UNCHECKED);
    click(CDlgViewEdit::kTempId);
    EXPECT_EQ(editor.Check(CDlgViewEdit::kTemporaryId).GetCheck(), BST_UNCHECKED);

    // Empty inputs warn and run nothing.
    editor.OnExecuteSQL();
    editor.NameEdit().SetWindowText(u"cheap");
    editor.OnExecuteSQL();
    EXPECT_EQ(host.site.asked, (std::vector<std::string>{
                                   "'View Name' is empty.|Warning|" + std::to_string(MB_OK | MB_ICONEXCLAMATION),
                                   "Select statement is empty.|Warning|" + std::to_string(MB_OK | MB_ICONEXCLAMATION)}));
    EXPECT_TRUE(m_output.lines.empty());
    // A statement the database refuses: reported, nothing more.
    editor.SelectEditor().SetTextUtf8("selec 1");
    editor.SendMessage(WM_COMMAND, CDlgViewEdit::kExecuteId, 0);
    // The message is SQLite's own, with its general error code 1 in brackets. The log is cleared
    // afterwards so that the next comparison sees only the line of the successful run.
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"\".\\DatabaseView\", near \"selec\": syntax error (1)"}));
    m_output.lines.clear();
    editor.SelectEditor().SetTextUtf8("select name from customer where id < 2");
    editor.SendMessage(WM_COMMAND, CDlgViewEdit::kExecuteId, 0);
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"Command has been completed."}));
    EXPECT_NE(Find(view->Tree(), kItemView, "cheap"), nullptr) << "the tree is read again";
    EXPECT_EQ(Read("select * from cheap;"), "Ann\n");

    // Show Info on a view: its stored text, the inputs disabled.
    view->Tree().Select(Find(view->Tree(), kItemView, "cheap"), TVGN_CARET);
    view->RunCommand(kCmdEditView);
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Show Info - orders");
    EXPECT_EQ(editor.SelectEditor().GetTextUtf8(), "CREATE VIEW cheap AS select name from customer where id < 2");
    EXPECT_FALSE(editor.NameEdit().IsWindowEnabled());
    EXPECT_TRUE(editor.SelectEditor().GetReadOnly());
    view->GetParentFrame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    controlscenes::ExpectShownReference(view->GetParentFrame()->GetSafeHwnd(), "view/view-info");
}

TEST_F(DatabaseView, TheTriggerEditorEnablesByEventAndConditionAndCreatesATrigger)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CDlgTriggerEdit& editor = view->TriggerEditor();
    view->RunCommand(kCmdCreateTrigger);
    EXPECT_EQ(view->CurrentPanel(), 2);
    EXPECT_TRUE(editor.IsWindowVisible());
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Create Trigger - orders");
    EXPECT_EQ(editor.Body().GetTextUtf8(), "BEGIN\n\nEND ");
    CComboBox& target = editor.List(CDlgTriggerEdit::kTargetId);
    // Triggers may also stand on views, so the three tables and the view big are listed. They are
    // sorted by name, which puts customer at index 1 and "order line" at 3.
    ASSERT_EQ(target.GetCount(), 4);
    EXPECT_EQ(target.GetLBText(0).ToUtf8(), "big");
    EXPECT_EQ(target.GetLBText(3).ToUtf8(), "order line");
    auto enabled = [&] {
        // One digit for each control, in this order: the free columns, the chosen columns, the
        // button to the right, the button to the left and the condition's text. "11110" means that
        // columns can be chosen and the condition is off.
        std::string out;
        for (CWnd* control : {static_cast<CWnd*>(&editor.Columns(false)), static_cast<CWnd*>(&editor.Columns(true)),
                              &editor.Button(CDlgTriggerEdit::kMoveRightId),
                              &editor.Button(CDlgTriggerEdit::kMoveLeftId), static_cast<CWnd*>(&editor.ExpressionEdit())})
            out += control->IsWindowEnabled() ? "1" : "0";
        return out;
    };
    EXPECT_EQ(enabled(), "00000");
    auto choose = [&](int id, int index) {
        // SetCurSel sends no notification, so the message that a user's choice would cause is sent
        // by hand. Without it the editor would neither fill the column lists nor enable anything.
        editor.List(id).SetCurSel(index);
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
    };
    choose(CDlgTriggerEdit::kTargetId, 1);  // customer
    choose(CDlgTriggerEdit::kEventId, 3);   // UPDATE OF
    EXPECT_EQ(enabled(), "11110");
    // Both columns of customer are offered. Moving id to the right leaves name; moved back, id
    // comes after it at index 1. Row 0 is then name, and that is what the last move takes to the
    // right.
    ASSERT_EQ(editor.Columns(false).GetItemCount(), 2);
    // A column moved right and back returns to the end.
    editor.Columns(false).SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    editor.SendMessage(WM_COMMAND, CDlgTriggerEdit::kMoveRightId, 0);
    EXPECT_EQ(editor.Columns(true).GetItemText(0, 0).ToUtf8(), "id");
    editor.Columns(true).SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    editor.MoveColumns(false);
    EXPECT_EQ(editor.Columns(false).GetItemText(1, 0).ToUtf8(), "id");
    editor.Columns(false).SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    editor.MoveColumns(true);
    EXPECT_EQ(editor.Columns(true).GetItemText(0, 0).ToUtf8(), "name");
    // Another event discards the chosen columns.
    choose(CDlgTriggerEdit::kEventId, 2);
    EXPECT_EQ(enabled(), "00000");
    EXPECT_EQ(editor.Columns(true).GetItemCount(), 0);
    choose(CDlgTriggerEdit::kConditionId, 1);  // WHEN
    EXPECT_EQ(enabled(), "00001");

    // No name: the warning, nothing run.
    editor.OnExecuteSQL();
    EXPECT_EQ(host.site.asked, (std::vector<std::string>{"'Trigger Name' is empty.|Warning|" +
                                                         std::to_string(MB_OK | MB_ICONEXCLAMATION)}));
    editor.NameEdit().SetWindowText(u"tr_name");
    choose(CDlgTriggerEdit::kTimingId, 2);  // BEFORE
    editor.ExpressionEdit().SetWindowText(u"new.name <> ''");
    editor.Body().SetTextUtf8("BEGIN select 1; END");
    editor.SendMessage(WM_COMMAND, CDlgTriggerEdit::kExecuteId, 0);
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"Command has been completed."}));
    EXPECT_NE(Find(view->Tree(), kItemTrigger, "tr_name"), nullptr);
    // The statement follows from the choices: timing 2 gives BEFORE, event 2 gives UPDATE without
    // columns, and the target is still customer from the first choice. The blank before the line
    // break belongs to the stored text, as SQLite keeps what follows the name as it was written.
    EXPECT_EQ(Read("select sql from sqlite_master where name = 'tr_name';"),
              "CREATE TRIGGER tr_name BEFORE UPDATE ON customer WHEN new.name <> '' \nBEGIN select 1; END\n");

    // Show Info: only the body filled, everything disabled.
    view->Tree().Select(Find(view->Tree(), kItemTrigger, "tr_qty"), TVGN_CARET);
    view->RunCommand(kCmdEditTrigger);
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Show Info - orders");
    // The schema wrote "create trigger" in small letters. SQLite stores these first words in
    // capitals and keeps the rest as typed, so the text differs from kSchema only at its start.
    EXPECT_EQ(editor.Body().GetTextUtf8(), "CREATE TRIGGER tr_qty after insert on \"order line\" begin select 1; end");
    EXPECT_EQ(editor.List(CDlgTriggerEdit::kEventId).GetCurSel(), -1);
    EXPECT_FALSE(editor.NameEdit().IsWindowEnabled());
    EXPECT_TRUE(editor.Body().GetReadOnly());
    view->GetParentFrame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    controlscenes::ExpectShownReference(view->GetParentFrame()->GetSafeHwnd(), "view/trigger-info");
}

// The grid's notification of a cell (code -57 for a changed value, -66
// before the drop-down buttons are made); the owner's answer.
LRESULT NotifyCell(CWnd& owner, CTiReportControl& grid, UINT code, int row, int column)
{
    // Fills the structure that the grid sends with its own notifications; what is not set stays
    // zero. It can be a local variable because SendMessage returns only after the owner has
    // handled it.
    XTP_NM_REPORTRECORDITEM notify{};
    notify.hdr.hwndFrom = grid.GetSafeHwnd();
    notify.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
    notify.hdr.code = code;
    notify.pItem = grid.GetCellItem(row, column);
    notify.pRow = grid.GetRows()->GetAt(row);
    // The grid's raw list of columns has the fixed ones in front, so their number is added to the
    // data column. With one fixed column, data column 12 would be raw column 13.
    notify.pColumn = grid.GetColumns()->GetAt(column + grid.GetFixedColumnCount());
    // Goes to the window that owns the grid, as WM_NOTIFY does, and passes its answer on. For the
    // notice before the buttons are made the tests check that answer: 0 without a list, 1 with
    // one.
    return owner.SendMessage(WM_NOTIFY, notify.hdr.idFrom, LPARAM(&notify));
}

std::string Cell(CTiReportControl& grid, int row, int column)
{
    CString text;
    (void)grid.GetCellData(row, column, text);
    return text.ToUtf8();
}

std::string ListText(CListCtrl& list)
{
    // Joins the first column with commas, as in "id,name". An empty list gives an empty string.
    std::string out;
    for (int i = 0; i < list.GetItemCount(); ++i)
        out += (i ? "," : "") + list.GetItemText(i, 0).ToUtf8();
    return out;
}

// The Create pop-up and the tree's context menu are the frame's menus:
// the frame's update pass disables every entry no one on its route
// answers, so the view answers its commands by the caret item.
TEST_F(DatabaseView, TheMenusEntriesAnswerOnTheFramesRouteByTheCaretItem)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    // Catches what the update pass decides for one command, with no real menu behind it.
    class Probe : public CCmdUI {
    public:
        void Enable(BOOL on) override
        {
            // The base is called as well because, in MFC, it marks the entry as decided. Without
            // that mark the pass would go on to enable the entry merely because a handler exists,
            // whatever the handler had said.
            CCmdUI::Enable(on);
            enabled = on != FALSE;
        }
        bool enabled = true;
    };
    auto shown = [&](const std::vector<UINT>& ids) {
        std::string out;
        for (UINT id : ids) {
            // A new probe for each command, so the decision on one entry cannot carry over to the
            // next.
            Probe probe;
            probe.m_nID = id;
            (void)probe.DoUpdate(view, TRUE);
            out += probe.enabled ? "1" : "0";
        }
        return out;
    };
    // The digits below follow this order. The create and refresh commands are on for all three
    // items. Edit Data and Delete Table need a table and Edit View needs a view. Delete Index
    // stays off throughout, since no index is selected here.
    const std::vector<UINT> ids{kCmdCreateTable, kCmdRefresh, kCmdEditData, kCmdDeleteTable, kCmdDeleteIndex, kCmdEditView};
    auto& tree = view->Tree();
    tree.Select(tree.GetRootItem(), TVGN_CARET);
    EXPECT_EQ(shown(ids), "110000");
    tree.Select(Find(tree, kItemTable, "customer"), TVGN_CARET);
    EXPECT_EQ(shown(ids), "111100");
    tree.Select(Find(tree, kItemView, "big"), TVGN_CARET);
    EXPECT_EQ(shown(ids), "110001");
    // A chosen entry runs through the same route.
    EXPECT_TRUE(view->OnCmdMsg(kCmdCreateTable, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(view->CurrentPanel(), 0);
}

TEST_F(DatabaseView, TheTableEditorCreatesRenamesAddsAColumnAndShowsATable)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CDlgTableEdit& editor = view->TableEditor();
    CTiReportControl& grid = editor.Grid();
    const std::string warning = "|Warning|" + std::to_string(MB_OK | MB_ICONEXCLAMATION);
    view->RunCommand(kCmdCreateTable);
    EXPECT_EQ(view->CurrentPanel(), 0);
    EXPECT_TRUE(editor.IsWindowVisible());
    EXPECT_FALSE(view->Grid().IsWindowVisible());
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Create Table - orders");
    // The mode tells what Execute will do: 0 creates a table, and further down 2 adds a column and
    // 3 only shows a table.
    EXPECT_EQ(editor.GetMode(), 0);
    // The columns and their lists.
    ASSERT_EQ(grid.GetColCount(), 13);
    // Cells are addressed by number below. The statements at the end show what the columns feed: 0
    // the name, 1 the type, 2 and 3 size and precision, 4 and 6 together PRIMARY KEY
    // AUTOINCREMENT, 9 the default, 10 the check, 11 and 12 the foreign table and its column.
    EXPECT_EQ(editor.ColumnList(1), "BLOB,CHAR,CLOB,DATE,DATETIME,DOUBLE,FLOAT,INTEGER,NUMERIC,REAL,TEXT,TIME,"
                                    "TIMESTAMP,VARCHAR");
    EXPECT_EQ(editor.ColumnList(4), "TRUE,FALSE");
    EXPECT_EQ(editor.ColumnList(8), "NOCASE,RTRIM,BINARY");
    // The tables come in the order they were created, unlike the target lists of the trigger and
    // index editors, which are sorted by name.
    EXPECT_EQ(editor.ColumnList(11), "customer,order line,empty");
    auto enabled = [&] {
        // The digits stand for the name, the constraint, the grid, Add, Delete and Execute. Later
        // "100001" means that only the name can be changed, and "000001" that nothing but Execute
        // is left on.
        std::string out;
        for (CWnd* control : std::initializer_list<CWnd*>{&editor.NameEdit(), &editor.ConstraintEdit(), &grid,
                                                          &editor.Button(CDlgTableEdit::kAddFieldId),
                                                          &editor.Button(CDlgTableEdit::kDeleteFieldId),
                                                          &editor.Button(CDlgTableEdit::kExecuteId)})
            out += control->IsWindowEnabled() ? "1" : "0";
        return out;
    };
    EXPECT_EQ(enabled(), "111111");

    // No name: the warning; a name and no rows: nothing at all.
    editor.OnExecuteSQL();
    editor.NameEdit().SetWindowText(u"t");
    editor.OnExecuteSQL();
    EXPECT_EQ(host.site.asked, (std::vector<std::string>{"'Table Name' is empty." + warning}));
    EXPECT_TRUE(m_output.lines.empty());

    // New rows skip the names taken (case aside).
    editor.SendMessage(WM_COMMAND, CDlgTableEdit::kAddFieldId, 0);
    (void)grid.SetCellData(0, 0, u"FIELD1");
    // Row 0 now carries FIELD1. The next row takes Field0, which is free again, and the one after
    // it skips Field1 because the comparison ignores case, and becomes Field2.
    editor.SendMessage(WM_COMMAND, CDlgTableEdit::kAddFieldId, 0);
    editor.SendMessage(WM_COMMAND, CDlgTableEdit::kAddFieldId, 0);
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(Cell(grid, 1, 0) + "|" + Cell(grid, 2, 0), "Field0|Field2");
    EXPECT_EQ(Cell(grid, 1, 1) + "|" + Cell(grid, 1, 2) + "|" + Cell(grid, 1, 4) + "|" + Cell(grid, 1, 10), "TEXT|50|FALSE|FALSE");
    // Delete removes the rows with a selected cell.
    grid.RemoveSelectedItemAll();
    // The selection was cleared just before, so only row 1 goes. The rows named FIELD1 and Field2
    // remain, the latter now at index 1.
    grid.SetSelectedRowItems(1, FALSE);
    editor.SendMessage(WM_COMMAND, CDlgTableEdit::kDeleteFieldId, 0);
    ASSERT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(Cell(grid, 1, 0), "Field2");

    // A type without a size empties size and precision; a sized one keeps them.
    auto type = [&](int row, int column, const char16_t* text) {
        (void)grid.SetCellData(row, column, text);
        (void)NotifyCell(editor, grid, XTP_NM_REPORT_VALUECHANGED, row, column);
    };
    // The helper sets the cell and then sends the change notice by hand, because the editor's
    // rules run on the notice and not on the new text. INTEGER thus empties the size, which a new
    // row starts with at 50.
    type(0, 0, u"id");
    type(0, 1, u"INTEGER");
    type(0, 4, u"TRUE");
    type(0, 6, u"TRUE");
    EXPECT_EQ(Cell(grid, 0, 2), "");
    // The precision is typed before the type, so the change to NUMERIC has something it could
    // lose. Both values must survive it and reach the statement as NUMERIC(50, 2).
    type(1, 0, u"who");
    type(1, 3, u"2");
    type(1, 1, u"NUMERIC");
    EXPECT_EQ(Cell(grid, 1, 2) + "|" + Cell(grid, 1, 3), "50|2");
    // The foreign columns: read before the list opens, none without a table;
    // another foreign table empties the chosen column.
    EXPECT_EQ(NotifyCell(editor, grid, XTP_NM_REPORT_CREATEBUTTONS, 1, 12), 0);
    EXPECT_EQ(editor.ColumnList(12), "");
    type(1, 11, u"customer");
    EXPECT_EQ(NotifyCell(editor, grid, XTP_NM_REPORT_CREATEBUTTONS, 1, 12), 1);
    EXPECT_EQ(editor.ColumnList(12), "id,name");
    type(1, 12, u"name");
    // The chosen column "name" belongs to customer and does not exist in the table empty, whose
    // only column is x. Keeping it would give a reference to a column that is not there.
    type(1, 11, u"empty");
    EXPECT_EQ(Cell(grid, 1, 12), "");
    type(1, 11, u"customer");
    type(1, 12, u"id");
    type(1, 10, u"TRUE");
    editor.SendMessage(WM_COMMAND, CDlgTableEdit::kExecuteId, 0);
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"Command has been completed."}));
    EXPECT_NE(Find(view->Tree(), kItemTable, "t"), nullptr) << "the tree is read again";
    // Row 0 has no size, so no brackets follow INTEGER. Row 1 has TRUE in column 10 and the
    // reference in 11 and 12; both are written after the columns as table constraints. Column
    // names stand in square brackets, while the plain names t and customer do not.
    EXPECT_EQ(Read("select sql from sqlite_master where name = 't';"),
              "CREATE TABLE t (\n\t[id] INTEGER PRIMARY KEY AUTOINCREMENT,\n\t[who] NUMERIC(50, 2),\n"
              "CHECK ([who]),\nFOREIGN KEY ([who]) REFERENCES customer([id])\n)\n");
    view->GetParentFrame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    controlscenes::ExpectShownReference(view->GetParentFrame()->GetSafeHwnd(), "view/table-create");

    // "Select stmt." leaves out the grid and the constraint.
    editor.Check(CDlgTableEdit::kSelectCheckId).SetCheck(BST_CHECKED);
    editor.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgTableEdit::kSelectCheckId, BN_CLICKED), 0);
    // The constraint and the grid are off, while the name and the three buttons stay on.
    EXPECT_EQ(enabled(), "100111");

    // Rename: only the name; the same name in another case runs nothing;
    // a second rename starts from the new name.
    m_output.lines.clear();
    view->Tree().Select(Find(view->Tree(), kItemTable, "t"), TVGN_CARET);
    view->RunCommand(kCmdRename);
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Rename - orders");
    EXPECT_EQ(enabled(), "100001");
    EXPECT_EQ(Text(editor.NameEdit()), "t");
    editor.NameEdit().SetWindowText(u"T");
    editor.OnExecuteSQL();
    EXPECT_TRUE(m_output.lines.empty());
    editor.NameEdit().SetWindowText(u"t 2");
    editor.OnExecuteSQL();
    editor.NameEdit().SetWindowText(u"t3");
    editor.OnExecuteSQL();
    // Two lines for two renames: "T" ran nothing, then t became "t 2" and that became t3. Had the
    // editor kept the first name, the second rename would have asked for a table t that no longer
    // exists.
    EXPECT_EQ(m_output.lines.size(), 2u);
    EXPECT_EQ(Read("select name from sqlite_master where type = 'table' and name like 't%' order by name;"), "t3\n");

    // Add Column: the grid's one row, entered in place.
    view->Tree().Select(Find(view->Tree(), kItemTable, "t3"), TVGN_CARET);
    view->RunCommand(kCmdAddColumn);
    EXPECT_EQ(editor.GetMode(), 2);
    EXPECT_EQ(enabled(), "011001");
    ASSERT_EQ(grid.GetRowCount(), 1);
    // The quote in the column's name needs no doubling inside square brackets. The default is
    // typed as a finished SQL literal, with its own quotes, and goes into the statement unchanged.
    type(0, 0, u"note's");
    type(0, 9, u"'it''s'");
    editor.OnExecuteSQL();
    // Only a part is searched for, because SQLite adds the new column to the stored text of the
    // table, which still holds the earlier columns and constraints.
    EXPECT_EQ(Read("select sql from sqlite_master where name = 't3';").find("[note's] TEXT DEFAULT 'it''s'") !=
                  std::string::npos,
              true);

    // Show Info: the stored text in place of the grid, everything disabled.
    view->Tree().Select(Find(view->Tree(), kItemTable, "customer"), TVGN_CARET);
    view->RunCommand(kCmdEditTable);
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Show Info - orders");
    EXPECT_EQ(editor.GetMode(), 3);
    EXPECT_FALSE(grid.IsWindowVisible());
    EXPECT_TRUE(editor.InfoViewer().IsWindowVisible());
    EXPECT_EQ(editor.InfoViewer().GetTextUtf8(), "CREATE TABLE customer(id integer primary key, name text)");
    EXPECT_EQ(enabled(), "000001");
    // The log is not cleared in this test. Its one entry is the warning about the empty table name
    // at the beginning, so the rename, the added column and the display asked nothing.
    EXPECT_EQ(host.site.asked.size(), 1u) << "no further warning";
}

TEST_F(DatabaseView, TheIndexEditorMovesFieldsAndCreatesAndShowsAnIndex)
{
    Make(kSchema);
    CDatabaseView* view = Open();
    ASSERT_NE(view, nullptr);
    CDlgIndexEdit& editor = view->IndexEditor();
    CTiReportControl& grid = editor.Grid();
    CListCtrl& fields = editor.FieldsList();
    const std::string warning = "|Warning|" + std::to_string(MB_OK | MB_ICONEXCLAMATION);

    // Showing an index first: the target list holds nothing yet, so no
    // table is selected, but name and rows are shown.
    view->Tree().Select(Find(view->Tree(), kItemIndex, "ix_name"), TVGN_CARET);
    view->RunCommand(kCmdEditIndex);
    EXPECT_EQ(view->CurrentPanel(), 1);
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Show Info - orders");
    // No selection here; the same check after Create Index has filled the list finds the table at
    // index 0.
    EXPECT_EQ(editor.TargetList().GetCurSel(), -1);
    EXPECT_EQ(Text(editor.NameEdit()), "ix_name");
    ASSERT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(Cell(grid, 0, 0), "name");
    EXPECT_FALSE(editor.NameEdit().IsWindowEnabled());

    view->RunCommand(kCmdCreateIndex);
    EXPECT_EQ(view->GetTitleText().ToUtf8(), "Create Index - orders");
    EXPECT_TRUE(editor.NameEdit().IsWindowEnabled());
    CComboBox& target = editor.TargetList();
    // Only tables can have an index, so the view big is absent, and the sorted list puts "order
    // line" at index 2.
    ASSERT_EQ(target.GetCount(), 3);
    EXPECT_EQ(target.GetLBText(0).ToUtf8() + "," + target.GetLBText(1).ToUtf8() + "," + target.GetLBText(2).ToUtf8(),
              "customer,empty,order line");
    auto choose = [&](int index) {
        target.SetCurSel(index);
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgIndexEdit::kTargetId, CBN_SELCHANGE), 0);
    };
    auto pick = [&](int at) { fields.SetItemState(at, LVIS_SELECTED, LVIS_SELECTED); };
    auto rows = [&] {
        std::string out;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            out += (r ? "," : "") + Cell(grid, r, 0);
        return out;
    };
    choose(0);
    EXPECT_EQ(ListText(fields), "id,name");
    // The fields get into the index in the order they are added, not in the table's order. First
    // name goes, then id, which is the only one left and therefore at index 0: the rows read
    // "name,id".
    pick(1);
    editor.SendMessage(WM_COMMAND, CDlgIndexEdit::kAddId, 0);
    pick(0);
    editor.SendMessage(WM_COMMAND, CDlgIndexEdit::kAddId, 0);
    EXPECT_EQ(rows(), "name,id");
    EXPECT_EQ(ListText(fields), "");
    // Moved back, a field goes to the end of the list.
    grid.SetSelectedRowItems(0, FALSE);
    editor.SendMessage(WM_COMMAND, CDlgIndexEdit::kRemoveId, 0);
    EXPECT_EQ(rows(), "id");
    EXPECT_EQ(ListText(fields), "name");
    // Another target table discards the chosen fields.
    choose(2);
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(ListText(fields), "code,qty");
    choose(0);
    // Both fields are selected before the one Add, which moves them together and in the order of
    // the list: "id,name".
    pick(0);
    pick(1);
    editor.SendMessage(WM_COMMAND, CDlgIndexEdit::kAddId, 0);
    EXPECT_EQ(rows(), "id,name");
    (void)grid.SetCellData(1, 1, u"NOCASE");
    (void)grid.SetCellData(1, 2, u"DESC");
    (void)grid.SetCellData(0, 2, u"DESC");

    // The warning must cost nothing: the rows and their settings are still there when the name is
    // filled in and the index is made from them.
    editor.OnExecuteSQL();
    EXPECT_EQ(host.site.asked, (std::vector<std::string>{"'Index Name' is empty." + warning}));
    editor.NameEdit().SetWindowText(u"ix two");
    editor.Check(CDlgIndexEdit::kUniqueId).SetCheck(BST_CHECKED);
    editor.SendMessage(WM_COMMAND, CDlgIndexEdit::kExecuteId, 0);
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"Command has been completed."}));
    EXPECT_NE(Find(view->Tree(), kItemIndex, "ix two"), nullptr);
    // Column 1 of the grid gives the collation and column 2 the direction. Row 1 has both and
    // reads COLLATE NOCASE DESC; row 0 has only DESC. The index name stands in brackets because of
    // its blank.
    EXPECT_EQ(Read("select sql from sqlite_master where name = 'ix two';"),
              "CREATE UNIQUE INDEX [ix two] ON customer (\n[id] DESC,\n[name] COLLATE NOCASE DESC\n)\n");
    view->GetParentFrame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    controlscenes::ExpectShownReference(view->GetParentFrame()->GetSafeHwnd(), "view/index-create");

    // Shown now, the table is found in the list.
    view->Tree().Select(Find(view->Tree(), kItemIndex, "ix two"), TVGN_CARET);
    view->RunCommand(kCmdEditIndex);
    EXPECT_EQ(target.GetCurSel(), 0);
    EXPECT_EQ(editor.Check(CDlgIndexEdit::kUniqueId).GetCheck(), BST_CHECKED);
    EXPECT_EQ(rows(), "id,name");
    EXPECT_FALSE(target.IsWindowEnabled());
}

// Menu 424 lists every command the view answers (its two buttons aside),
// each once, each text with an accelerator letter no other entry takes.
TEST_F(DatabaseView, Menu424ListsTheViewsCommandsWithDistinctAcceleratorLetters)
{
    Make("pragma user_version = 1;");
    ASSERT_NE(Open(false), nullptr);
    HMENU bar = ::LoadMenuW(lummfc::GetApplicationModule(), MAKEINTRESOURCEW(lumide::kIdDatabaseViewMenu));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(::GetMenuItemCount(bar), 1);
    // The pop-up belongs to the bar, so destroying the bar at the end frees both and the pop-up
    // needs no call of its own.
    HMENU popup = ::GetSubMenu(bar, 0);
    ASSERT_NE(popup, nullptr);
    // A multiset keeps repeated ids. With a plain set, a command listed twice would go unnoticed.
    std::multiset<unsigned> ids;
    std::set<char16_t> letters;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        const UINT id = ::GetMenuItemID(popup, i);
        // Separators report the id 0 and have neither a command nor a letter.
        if (id == 0)
            continue;
        ids.insert(id);
        char16_t text[64] = {};
        // The entry is named by its position. The buffer takes 63 characters and the closing zero;
        // an empty text fails here, before a letter is looked for.
        ASSERT_GT(::GetMenuStringW(popup, UINT(i), text, 64, MF_BYPOSITION), 0);
        const std::u16string label(text);
        // The letter is the one after the first ampersand, so "&Refresh" would give r. An
        // ampersand at the very end has no letter, which the length check below catches.
        const size_t amp = label.find(u'&');
        ASSERT_NE(amp, std::u16string::npos) << "item " << id;
        ASSERT_LT(amp + 1, label.size());
        char16_t letter = label[amp + 1];
        // Accelerators ignore case, so capitals are brought to small letters first; otherwise E
        // and e would pass as two different letters.
        if (letter >= u'A' && letter <= u'Z')
            letter = char16_t(letter - u'A' + u'a');
        EXPECT_TRUE(letters.insert(letter).second) << "item " << id << " repeats its letter";
    }
    // Compared as a whole, so both an absent entry and one too many fail. The order does not
    // matter, as a multiset sorts its contents.
    const std::multiset<unsigned> commands{kCmdCreateTable,  kCmdCreateIndex,  kCmdCreateTrigger, kCmdCreateView,
                                           kCmdEditTable,    kCmdEditIndex,    kCmdEditTrigger,   kCmdEditView,
                                           kCmdEditData,     kCmdDeleteTable,  kCmdDeleteIndex,   kCmdDeleteTrigger,
                                           kCmdDeleteView,   kCmdRefresh,      kCmdAddColumn,     kCmdRename};
    EXPECT_EQ(ids, commands);
    ::DestroyMenu(bar);
    scene.app->CloseAllDocuments(TRUE);
    Pump();
}

}  // namespace DatabaseViewTest_ns
