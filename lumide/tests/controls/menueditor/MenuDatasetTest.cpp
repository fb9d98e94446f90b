// The menu dataset without a window: what a dataset reads into (items,
// levels, where a malformed one stops), the dataset written back byte for
// byte, the unique ids of added items, read-only mode and what removing
// selects and tells the view.
#include "lumide/controls/menueditor/MenuDataset.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace menu_dataset_test {

using namespace lumide::menueditor;

// Owns the parsed document behind the nodes it hands out, so it has to stay in scope while a node
// from Root() is in use. The constructor checks with EXPECT because a fatal ASSERT cannot be used
// in one.
struct Doc {
    explicit Doc(const std::string& xml)
    {
        EXPECT_GT(doc.LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0) << xml;
    }
    Cy_XmlNode Root() const { return Cy_XmlNode(doc.GetRootNode()); }
    Cy_XmlDoc doc;
};

// Puts the columns in the order given and pastes the values in unescaped, so a caller has to write
// an ampersand as an entity itself. No columns give a row without children.
std::string Row(const std::vector<std::pair<std::string, std::string>>& cols)
{
    std::string row = "<Row>";
    for (const auto& [id, value] : cols)
        row += "<Col id=\"" + id + "\">" + value + "</Col>";
    return row + "</Row>";
}

// A row whose id serves as its caption too. The extra text goes in after the level column and has
// to be finished Col elements.
std::string Item(const std::string& id, int level, const std::string& extra = "")
{
    return "<Row><Col id=\"idcolumn\">" + id + "</Col><Col id=\"captioncolumn\">" + id +
           "</Col><Col id=\"levelcolumn\">" + std::to_string(level) + "</Col>" + extra + "</Row>";
}

// Wraps rows the way ReadDataset expects them: it is given the outer element and finds the Dataset
// inside it. The id "old" never comes back, since writing sets its own.
std::string Menu(const std::string& rows)
{
    return "<Menu id=\"m\"><Dataset id=\"old\"><Rows>" + rows + "</Rows></Dataset></Menu>";
}

// The items as "id@level[children]" in bar order.
std::string Shape(const std::vector<MenuItem>& items)
{
    // The level is taken from the item's own field and the brackets from the tree, so a level that
    // disagrees with the nesting would show. Levels 0, 1, 1, 2, 0 give "a@0[b@1 c@1[d@2]] e@0".
    std::string text;
    for (const MenuItem& item : items) {
        if (!text.empty())
            text += " ";
        text += item.id + "@" + std::to_string(item.level);
        if (!item.children.empty())
            text += "[" + Shape(item.children) + "]";
    }
    return text;
}

// Writes into an element that already has another id, a further attribute and an empty Rows. The
// expected texts contain none of these, so each comparison also checks that writing replaces what
// the element held.
std::string Written(const MenuDataset& menu)
{
    Doc out("<Dataset id=\"x\" other=\"1\"><Rows/></Dataset>");
    EXPECT_EQ(menu.WriteDataset(out.Root()), 1);
    Cy_XString text;
    EXPECT_GT(out.Root().SaveXML_NODECL(text, 0), 0);
    return text.GetString();
}

// The description written ahead of the rows, the same for each dataset. Its eight columns stand in
// the order in which WrittenRow lists the values, and the level is declared a string like the
// rest.
const std::string kColumnInfo =
    "<ColumnInfo><Column id=\"idcolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"captioncolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"levelcolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"iconcolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"enablecolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"checkboxcolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"hotkeycolumn\" size=\"256\" type=\"string\"/>"
    "<Column id=\"userdatacolumn\" size=\"256\" type=\"string\"/></ColumnInfo>";

// The default arguments are what an item has when its row names only id, caption and level:
// enabled, unchecked, the rest empty. Tests therefore spell out only what differs.
std::string WrittenRow(const std::string& id, int level, const char* enable = "true", const char* check = "false",
                       const std::string& icon = "", const std::string& hotkey = "", const std::string& data = "")
{
    // An empty value is written as a closed element, not as an opening and a closing tag; the
    // comparisons are byte for byte, so the form matters.
    auto col = [](const char* name, const std::string& value) {
        return value.empty() ? "<Col id=\"" + std::string(name) + "\"/>"
                             : "<Col id=\"" + std::string(name) + "\">" + value + "</Col>";
    };
    return "<Row>" + col("idcolumn", id) + col("captioncolumn", id) + col("levelcolumn", std::to_string(level)) +
           col("iconcolumn", icon) + col("enablecolumn", enable) + col("checkboxcolumn", check) +
           col("hotkeycolumn", hotkey) + col("userdatacolumn", data) + "</Row>";
}

// The column description is there even without rows, and Rows then shrinks to a closed element.
std::string WrittenDataset(const std::string& rows)
{
    return "<Dataset id=\"innerdataset\">" + kColumnInfo + (rows.empty() ? "<Rows/>" : "<Rows>" + rows + "</Rows>") +
           "</Dataset>";
}

// One dataset and what reading it must give. The row number counts from 0 and is -1 when the
// reading was complete; the shape holds what was kept up to the stop.
struct ReadCase {
    const char* what;
    std::string xml;
    std::string shape;
    bool complete;
    int firstRowNotRead;
};

TEST(MenuDatasetRead, ReadsByLevelAndStopsWhereTheRowsGoWrong)
{
    // A row may be at most one level deeper than the row before it and may go back any number of
    // levels. With levels 0, 2, 0 the reading stops at row 1, and the valid row after it is not
    // read either. An element that is not a row is passed over, but a row lacking a usable level
    // ends the reading. A menu without dataset or rows counts as complete.
    const std::vector<ReadCase> cases = {
        {"empty element", "<Menu/>", "", true, -1},
        {"no dataset", "<Menu><Other/></Menu>", "", true, -1},
        {"no rows", "<Menu><Dataset/></Menu>", "", true, -1},
        {"levels 0 1 1 2 0", Menu(Item("a", 0) + Item("b", 1) + Item("c", 1) + Item("d", 2) + Item("e", 0)),
         "a@0[b@1 c@1[d@2]] e@0", true, -1},
        {"back two levels", Menu(Item("a", 0) + Item("b", 1) + Item("c", 2) + Item("d", 0)), "a@0[b@1[c@2]] d@0",
         true, -1},
        {"other children skipped", Menu(Item("a", 0) + "<Note/>" + Item("b", 0)), "a@0 b@0", true, -1},
        {"row names without case", Menu("<ROW><COL id=\"LEVELCOLUMN\">0</COL><col id=\"idcolumn\">a</col></ROW>"),
         "a@0", true, -1},
        {"no level column", Menu(Item("a", 0) + Row({{"idcolumn", "b"}}) + Item("c", 0)), "a@0", false, 1},
        {"level 2 after 0", Menu(Item("a", 0) + Item("b", 2) + Item("c", 0)), "a@0", false, 1},
        {"first row at level 1", Menu(Item("a", 1)), "", false, 0},
        {"negative level", Menu(Item("a", 0) + Item("b", -1)), "a@0", false, 1},
        {"level not a number", Menu(Item("a", 0) + Row({{"levelcolumn", "x"}})), "a@0", false, 1},
        {"row without children", Menu(Item("a", 0) + "<Row/>" + Item("c", 0)), "a@0", false, 1},
    };
    for (const ReadCase& c : cases) {
        Doc doc(c.xml);
        // A new dataset for each case, so nothing read earlier can show up in the shape.
        MenuDataset menu;
        MenuReadResult result = menu.ReadDataset(doc.Root());
        EXPECT_EQ(Shape(menu.Items()), c.shape) << c.what;
        EXPECT_EQ(result.complete, c.complete) << c.what;
        EXPECT_EQ(result.firstRowNotRead, c.firstRowNotRead) << c.what;
    }
}

TEST(MenuDatasetRead, AReadingThatStopsEarlyNamesTheFirstRowNotRead)
{
    Doc doc(Menu(Item("a", 0) + Item("b", 1) + Item("c", 3)));
    MenuDataset menu;
    const MenuReadResult result = menu.ReadDataset(doc.Root());
    // Row b is at level 1, so the next may be at level 2 at most; c asks for 3. Rows 0 and 1 are
    // read, and the note names row 2.
    EXPECT_EQ(ReadStopNote(result), "menu dataset: reading stopped at row 2 after 2 rows; the stored dataset is kept as it is\n");
    // A default result stands for a complete reading and gives an empty note, so a caller can log
    // the note without asking first.
    EXPECT_EQ(ReadStopNote(MenuReadResult{}), "");
}

TEST(MenuDatasetRead, NestingIsBoundedSoACraftedDatasetCannotExhaustTheStack)
{
    std::string rows;
    // Each row is one level deeper than the last, so no level is skipped and only the depth limit
    // can end the reading.
    for (int level = 0; level < 100000; ++level)
        rows += Item("i" + std::to_string(level), level);
    Doc doc(Menu(rows));
    MenuDataset menu;
    MenuReadResult result = menu.ReadDataset(doc.Root());
    EXPECT_FALSE(result.complete);
    // With one row to a level, rows read and levels reached are the same number. The limit is 64:
    // levels 0 to 63 are written and 64 is not.
    EXPECT_EQ(result.rowsRead, kMaxMenuDepth);
    EXPECT_EQ(result.firstRowNotRead, kMaxMenuDepth);
    const std::string written = Written(menu);
    EXPECT_NE(written.find("<Col id=\"levelcolumn\">63</Col>"), std::string::npos);
    EXPECT_EQ(written.find("<Col id=\"levelcolumn\">64</Col>"), std::string::npos);
}

TEST(MenuDatasetRead, EnableAndCheckStatesFollowTheirOneSpelling)
{
    // Both columns accept one word, in upper or lower case: false switches enable off, true
    // switches checkbox on. Any other text leaves the default, enabled and unchecked, so "0" does
    // not disable, "1" does not check, and one space beside the word is enough to spoil it.
    struct Case {
        const char* enable;  // null: no column
        const char* check;
        bool enabled;
        bool checked;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, false}, {"", "", true, false},       {"FALSE", "TRUE", false, true},
        {"False", "True", false, true},  {"0", "1", true, false},     {"no", "yes", true, false},
        {"false ", " true", true, false},
    };
    for (const Case& c : cases) {
        std::string extra;
        // Null leaves the column out and an empty string writes an empty column; the first two
        // cases show that both end in the default.
        if (c.enable)
            extra += "<Col id=\"enablecolumn\">" + std::string(c.enable) + "</Col>";
        if (c.check)
            extra += "<Col id=\"checkboxcolumn\">" + std::string(c.check) + "</Col>";
        Doc doc(Menu(Item("a", 0, extra)));
        MenuDataset menu;
        (void)menu.ReadDataset(doc.Root());
        // Fatal, because the checks below index the first item.
        ASSERT_EQ(menu.Items().size(), 1u);
        EXPECT_EQ(menu.Items()[0].enable, c.enabled) << (c.enable ? c.enable : "<none>");
        EXPECT_EQ(menu.Items()[0].checkbox, c.checked) << (c.check ? c.check : "<none>");
    }
}

TEST(MenuDatasetWrite, WritesTheEightColumnsDepthFirstWithLevelsRecomputed)
{
    // The first row has its columns out of order, one column the writer does not know and FALSE in
    // capitals. The output must have the fixed order, no extracolumn and a lower-case false.
    Doc doc(Menu(Row({{"userdatacolumn", "u"},
                      {"levelcolumn", "0"},
                      {"idcolumn", "file"},
                      {"captioncolumn", "file"},
                      {"extracolumn", "kept in the tree"},
                      {"enablecolumn", "FALSE"},
                      {"hotkeycolumn", "CTRL+F"},
                      {"iconcolumn", "theme://f.png"}}) +
                 Item("open", 1, "<Col id=\"checkboxcolumn\">TRUE</Col>") + Item("recent", 2) + Item("edit", 0)));
    MenuDataset menu;
    ASSERT_TRUE(menu.ReadDataset(doc.Root()).complete);
    // The tree keeps columns beyond the eight, although they are not written. Find can give null,
    // hence the ASSERT before the value is read.
    ASSERT_NE(menu.Tree().children[0].Find("extracolumn"), nullptr);
    EXPECT_EQ(*menu.Tree().children[0].Find("extracolumn"), "kept in the tree");

    const std::string expected =
        WrittenDataset(WrittenRow("file", 0, "false", "false", "theme://f.png", "CTRL+F", "u") +
                       WrittenRow("open", 1, "true", "true") + WrittenRow("recent", 2) + WrittenRow("edit", 0));
    EXPECT_EQ(Written(menu), expected);
    // What was written reads back to the same dataset.
    Doc again("<Menu>" + expected + "</Menu>");
    // The written text is a bare Dataset, so it was put inside a Menu element before being parsed
    // for this second reading.
    MenuDataset reread;
    ASSERT_TRUE(reread.ReadDataset(again.Root()).complete);
    EXPECT_EQ(Written(reread), expected);

    // Levels are written as the items stand, not as the rows spelled them.
    Doc spelled(Menu(Row({{"idcolumn", "a"}, {"captioncolumn", "a"}, {"levelcolumn", "00"}}) +
                     Row({{"idcolumn", "b"}, {"captioncolumn", "b"}, {"levelcolumn", " +1"}})));
    // Both spellings are accepted as numbers, "00" as 0 and " +1" as 1, and come out as plain "0"
    // and "1".
    MenuDataset plain;
    ASSERT_TRUE(plain.ReadDataset(spelled.Root()).complete);
    EXPECT_EQ(Written(plain), WrittenDataset(WrittenRow("a", 0) + WrittenRow("b", 1)));

    // A node made by default refers to no element. Writing to it returns 0, where a successful
    // write returns 1.
    Cy_XmlNode none;
    EXPECT_EQ(menu.WriteDataset(none), 0);
}

TEST(MenuDatasetWrite, AnEmptyMenuWritesNoRows)
{
    Doc doc("<Menu/>");
    MenuDataset menu;
    (void)menu.ReadDataset(doc.Root());
    EXPECT_EQ(Written(menu), WrittenDataset(""));
}

// Keeps the messages in the order sent. The callback holds a pointer to this object, so the
// recorder must stay in place while the dataset can still send.
struct Recorder {
    std::vector<std::pair<uint32_t, std::string>> messages;
    MenuDataset::Notify Notify()
    {
        return [this](uint32_t message, const MenuItem* item) {
            // The id is copied at once, because the item may be moved or removed later. A null
            // item is noted as kClickToAdd, which covers both a closing entry and a message about
            // no item in particular.
            messages.emplace_back(message, item ? item->id : std::string(kClickToAdd));
        };
    }
};

TEST(MenuDatasetEdit, AddedItemsTakeTheFirstFreeNewMenuId)
{
    Doc doc("<Menu/>");
    MenuDataset menu;
    Recorder view;
    menu.SetNotify(view.Notify());
    (void)menu.ReadDataset(doc.Root());
    // A path lists the index on each bar from the top down. A closing entry has the index just
    // after the last item, so on an empty menu {0} is the entry.
    ASSERT_TRUE(menu.AddItem({0}));
    EXPECT_EQ(menu.Items()[0].id, "NewMenu0");
    EXPECT_EQ(menu.Items()[0].caption, "NewMenu0");
    EXPECT_EQ(menu.Items()[0].level, 0);
    // The new item takes the place of the entry and is selected.
    EXPECT_EQ(menu.Selection(), MenuPath{0});
    ASSERT_TRUE(menu.AddItem({1}));
    EXPECT_EQ(menu.Items()[1].id, "NewMenu1");
    // Under the second item, one level down.
    ASSERT_TRUE(menu.AddItem({1, 0}));
    // Ids are unique over the whole menu, not on one bar: the new bar is empty, yet 0 and 1 are
    // taken further up.
    EXPECT_EQ(menu.Items()[1].children[0].id, "NewMenu2");
    EXPECT_EQ(menu.Items()[1].children[0].level, 1);
    EXPECT_EQ(Written(menu), WrittenDataset(WrittenRow("NewMenu0", 0) + WrittenRow("NewMenu1", 0) +
                                            WrittenRow("NewMenu2", 1)));

    // Once no item bears NewMenu0, the next added item gets it again.
    menu.ItemAt({0})->id = "renamed";
    // Only ids count. The renamed item still has the caption NewMenu0, and the id is given out
    // again all the same.
    ASSERT_TRUE(menu.AddItem({2}));
    EXPECT_EQ(menu.Items()[2].id, "NewMenu0");
    // Removing an item frees its id as well, so the next addition, on another bar, is NewMenu0
    // once more.
    ASSERT_TRUE(menu.RemoveItem({2}));
    ASSERT_TRUE(menu.AddItem({1, 1}));
    EXPECT_EQ(menu.Items()[1].children[1].id, "NewMenu0");
    // An empty id is no id.
    menu.ItemAt({0})->id = "";
    // The ids in use are NewMenu0, NewMenu1 and NewMenu2, so 3 is the first free number; the item
    // with the empty id takes none.
    EXPECT_EQ(menu.UniqueId(), "NewMenu3");

    // Only a closing entry adds.
    EXPECT_FALSE(menu.AddItem({0}));
    // A path through an item that is not there and an empty path, which names no bar, are refused
    // like a path to an existing item.
    EXPECT_FALSE(menu.AddItem({7, 0}));
    EXPECT_FALSE(menu.AddItem({}));
    EXPECT_EQ(view.messages.front().first, kMenuChanged);
}

TEST(MenuDatasetEdit, ReadOnlyModeChangesNothing)
{
    Doc doc(Menu(Item("a", 0) + Item("b", 1)));
    MenuDataset menu;
    Recorder view;
    menu.SetNotify(view.Notify());
    (void)menu.ReadDataset(doc.Root());
    menu.SetReadOnly(true);
    // Both paths lead to closing entries, the top bar's and that of a's drop-down, where an
    // addition would work otherwise. The mode alone refuses it.
    EXPECT_FALSE(menu.AddItem({1}));
    EXPECT_FALSE(menu.AddItem({0, 1}));
    EXPECT_FALSE(menu.DeleteItem({0, 0}));
    EXPECT_FALSE(menu.DeleteItem({0}));
    EXPECT_EQ(Shape(menu.Items()), "a@0[b@1]");
    EXPECT_TRUE(view.messages.empty());
    menu.SetReadOnly(false);
    // Delete on a closing entry does nothing either.
    EXPECT_FALSE(menu.DeleteItem({1}));
    // The same deletion that was refused above now works, so leaving the mode restores editing in
    // full.
    EXPECT_TRUE(menu.DeleteItem({0, 0}));
    EXPECT_EQ(Shape(menu.Items()), "a@0");
}

TEST(MenuDatasetEdit, RemovingSelectsTheNeighbourAndTellsTheView)
{
    // The told id is the entry selected after the removal, not the item that was removed.
    struct Case {
        const char* what;
        MenuPath removed;
        std::string shape;
        MenuPath selected;
        std::string told;  // the item 1031 names
    };
    // The selection stays at the removed index, where the next item has moved up: without c, d
    // stands at {1}. If that index is now the closing entry, the item before it is selected:
    // without d, {2} is the entry, so {1}, which is c. A bar left empty selects its closing entry.
    // Removing a takes its child b along.
    const Case cases[] = {
        {"last before the closing entry", {2}, "a@0[b@1] c@0", {1}, "c"},
        {"one in the middle", {1}, "a@0[b@1] d@0", {1}, "d"},
        {"a bar's only item", {0, 0}, "a@0 c@0 d@0", {0, 0}, kClickToAdd},
        {"the first of three", {0}, "c@0 d@0", {0}, "c"},
    };
    for (const Case& c : cases) {
        Doc doc(Menu(Item("a", 0) + Item("b", 1) + Item("c", 0) + Item("d", 0)));
        MenuDataset menu;
        Recorder view;
        menu.SetNotify(view.Notify());
        (void)menu.ReadDataset(doc.Root());
        ASSERT_TRUE(menu.RemoveItem(c.removed)) << c.what;
        EXPECT_EQ(Shape(menu.Items()), c.shape) << c.what;
        EXPECT_EQ(menu.Selection(), c.selected) << c.what;
        // The message naming the new selection comes first, then the change, which names no item
        // and is therefore recorded as kClickToAdd.
        const std::vector<std::pair<uint32_t, std::string>> told = {{kMenuItemRemoved, c.told},
                                                                     {kMenuChanged, kClickToAdd}};
        EXPECT_EQ(view.messages, told) << c.what;
    }
    Doc doc(Menu(Item("a", 0)));
    MenuDataset menu;
    (void)menu.ReadDataset(doc.Root());
    // The top bar's closing entry, the closing entry under a, which has no children, and an empty
    // path: none of them is an item, so nothing is removed.
    EXPECT_FALSE(menu.RemoveItem({1}));
    EXPECT_FALSE(menu.RemoveItem({0, 0}));
    EXPECT_FALSE(menu.RemoveItem({}));
    ASSERT_TRUE(menu.RemoveItem({0}));
    // With the last item gone, {0} is the closing entry of the empty top bar.
    EXPECT_EQ(menu.Selection(), MenuPath{0});
    EXPECT_TRUE(menu.Items().empty());
}

// Counts the items at all levels, so a@0[b@1] gives 2. The recursion goes no deeper than the depth
// limit that reading keeps.
int CountItems(const std::vector<MenuItem>& items)
{
    int count = 0;
    for (const MenuItem& item : items)
        count += 1 + CountItems(item.children);
    return count;
}

// Datasets from outside, drawn at random: levels that jump, go negative or
// stop, missing columns, other elements. Whatever is read, the dataset
// written from it reads back whole, to the same items and the same bytes.
TEST(MenuDatasetRead, AnyDatasetWritesBackExactlyTheItemsRead)
{
    // A fixed seed, so a failure repeats from run to run. The distributions may draw other values
    // with another standard library.
    std::mt19937 random(180);
    for (int round = 0; round < 300; ++round) {
        std::string rows;
        int depth = 0;
        const int count = std::uniform_int_distribution<int>(0, 40)(random);
        for (int i = 0; i < count; ++i) {
            const int pick = std::uniform_int_distribution<int>(0, 99)(random);
            // Drawn from the levels that may follow: 0 up to one deeper than the last row. With at
            // most 40 rows the depth limit is never reached.
            int level = std::uniform_int_distribution<int>(0, depth + 1)(random);
            // Picks 0 to 2 make the level negative and 3 to 5 make it skip one, so about six rows
            // in a hundred end the reading. Pick 10 does so by leaving the level column out.
            if (pick < 3)
                level = -1;
            else if (pick < 6)
                level = depth + 2;
            std::vector<std::pair<std::string, std::string>> cols = {{"idcolumn", "r" + std::to_string(i)}};
            if (pick != 10)
                cols.push_back({"levelcolumn", std::to_string(level)});
            // Among multiples of 7 the odd ones disable and the even ones write TRUE: 7 gives
            // "false", 14 gives "TRUE".
            if (pick % 7 == 0)
                cols.push_back({"enablecolumn", pick % 2 ? "false" : "TRUE"});
            if (pick % 5 == 0)
                cols.push_back({"othercolumn", "x&amp;y"});
            // Pick 20 puts another element in the row's place, but the depth below still follows
            // the level drawn for it. The next row can then be too deep for the rows really there,
            // a further way for the reading to stop.
            rows += pick == 20 ? "<Other/>" : Row(cols);
            depth = level >= 0 ? level : depth;
        }
        Doc doc(Menu(rows));
        MenuDataset menu;
        const MenuReadResult result = menu.ReadDataset(doc.Root());
        // Each row read makes exactly one item, also when the reading stopped early.
        ASSERT_EQ(CountItems(menu.Items()), result.rowsRead) << rows;
        const std::string written = Written(menu);
        Doc back("<Menu>" + written + "</Menu>");
        MenuDataset reread;
        const MenuReadResult again = reread.ReadDataset(back.Root());
        // Complete even if the first reading was not: only items that were read are written, so
        // their levels have no gaps.
        EXPECT_TRUE(again.complete) << rows;
        EXPECT_EQ(again.rowsRead, result.rowsRead) << rows;
        EXPECT_EQ(Shape(reread.Items()), Shape(menu.Items())) << rows;
        EXPECT_EQ(Written(reread), written) << rows;
    }
}

} // namespace menu_dataset_test
