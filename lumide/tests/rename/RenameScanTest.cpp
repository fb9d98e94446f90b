// The rename's window-free parts: the pending lists, the patterns, the
// closed-file scans with the form designer's line numbering, and the
// result tree with its check boxes.
#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/rename/model/CQDRenameResults.h"
#include "lumide/rename/model/RenameFileScan.h"
#include "lumide/rename/model/RenamePatterns.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rename_scan_test {

using namespace lumide::rename;

// A missing fixture reads as an empty string, so a test that depends on the content should check
// for that first.
std::string ReadFixture(const char* name)
{
    std::ifstream in(std::string(LUM_IDE_FIXTURES "/rename/") + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// "(line)", "(line,script)" and, for tags, "(line)#form", each hit's
// numbers as the result tree writes them, then " text".
std::vector<std::string> Hits(const std::string& bytes, bool form, const char* id, bool tags = false)
{
    std::vector<std::string> out;
    // Copies each hit into a string of its own while the scan is running, so the returned list
    // does not depend on the scanned bytes.
    const RenameHitSink sink = [&out](const RenameFileHit& hit) {
        std::string made = "(" + std::to_string(hit.line);
        // A negative number means "none": a hit outside the script has no script line, and a
        // prefix hit has no tag form. Leaving them out keeps 0, the opening tag, distinct from no
        // form at all.
        if (hit.scriptLine >= 0)
            made += "," + std::to_string(hit.scriptLine);
        made += ")";
        if (hit.tagForm >= 0)
            made += "#" + std::to_string(hit.tagForm);
        out.push_back(made + " " + std::string(hit.text));
    };
    if (tags)
        ScanTags(bytes, form, id, sink);
    else
        ScanPrefix(bytes, form, id, sink);
    return out;
}

// Adding returns the position in its own list, or -1 when the rename is refused. A refused rename
// leaves the earlier one in place.
TEST(RenameLists, FirstRenameOfAnIdWinsAndCountsBothLists)
{
    CQDRenameLists lists;
    EXPECT_EQ(0, lists.GetRenameCount()) << "no list made yet";
    EXPECT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    EXPECT_EQ(-1, lists.AddPrefixRename("Base", "Other"));
    EXPECT_STREQ("Main", lists.PrefixRenames().GetValue("Base").GetString());
    // Exact comparison holds for this list only. Searching ignores case, and so does the grouping
    // in the result tree.
    EXPECT_EQ(1, lists.AddPrefixRename("base", "x")) << "names compare exactly";
    EXPECT_EQ(-1, lists.AddPrefixRename("", "x")) << "an empty id would match every \"::\"";
    EXPECT_EQ(-1, lists.AddTagRename("", "x"));
    EXPECT_EQ(2, lists.GetRenameCount());
    lists.ClearRenames();
    EXPECT_EQ(0, lists.GetRenameCount());
    EXPECT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    // The position is 0 again although the prefix list already has an entry, because each list
    // counts for itself. Only GetRenameCount adds the two up.
    EXPECT_EQ(0, lists.AddTagRename("Button", "MyButton"));
    EXPECT_EQ(1, lists.AddTagRename("Tab", "Panel"));
    EXPECT_EQ(-1, lists.AddTagRename("Tab", "Other"));
    EXPECT_EQ(3, lists.GetRenameCount());
    lists.ClearRenames();
    EXPECT_EQ(0, lists.GetRenameCount());
    EXPECT_EQ(nullptr, lists.PrefixRenames().Get()) << "released";
}

// The opening pattern ends in a space, so it matches only a tag with something after its name;
// "<Button>" and "<Button/>" are not found.
TEST(RenamePatterns, EachKindAndWhereAPrefixCounts)
{
    const RenamePatterns base = MakeRenamePatterns("Base");
    EXPECT_STREQ("Base::", base.prefix.GetString());
    const RenamePatterns button = MakeRenamePatterns("Button");
    EXPECT_STREQ("<Button ", button.opening.GetString());
    EXPECT_STREQ("</Button>", button.closing.GetString());

    struct Row {
        const char* text;
        const char* pattern;
        int kind;
        size_t at;
    };
    const size_t none = std::string_view::npos;
    // A prefix counts only if no letter, digit or underscore stands before it. In "AB::x B::y" the
    // "B::" at 1 follows an A, so the search goes on and answers 6. Tag patterns have no such
    // condition: "x<button id" matches at 1, with case ignored.
    const Row rows[] = {
        {"url=\"Base::a\"", "Base::", kPrefixRename, 5},
        {"Base::a", "Base::", kPrefixRename, 0},
        {"url=\"BASE::a\"", "Base::", kPrefixRename, 5},
        {"AB::x B::y", "B::", kPrefixRename, 6},
        {"AB::x", "B::", kPrefixRename, none},
        {"a_B::x 9B::y", "B::", kPrefixRename, none},
        {"<Button>", "<Button ", kTagRename, none},
        {"<Button/>", "<Button ", kTagRename, none},
        {"<Button/></Button>", "</Button>", kTagRename, 9},
        {"<MyButton id=\"x\"/>", "<Button ", kTagRename, none},
        {"x<button id", "<Button ", kTagRename, 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.at, FindOccurrence(row.text, row.pattern, row.kind)) << row.text << " / " << row.pattern;
}

// The numbers must agree with the designer's two pages: a hit outside the script gets its line on
// the source page, where the script is left out, and a hit inside gets its file line and its
// script line.
TEST(RenameFileScan, FixtureFormNumbersLikeTheSourceAndScriptPages)
{
    const std::string form = ReadFixture("Base/f1.jfdl");
    ASSERT_FALSE(form.empty());
    EXPECT_EQ((std::vector<std::string>{
                  "(5)     <Objects><Dataset id=\"ds\" url=\"Base::ds.xml\"/></Objects>",
                  "(7,2) include \"Base::lib.jjs\";",
                  "(8,3) this.b1_onclick = function() { trace(\"Base::x\"); };",
              }),
              Hits(form, true, "Base"));
    EXPECT_EQ((std::vector<std::string>{"(4)#0     <Layouts><Layout><Button id=\"b1\" text=\"a\"/></Layout></Layouts>"}),
              Hits(form, true, "Button", true));

    // A hit on the script's closing line reads as the line before the
    // script; the form's next line is numbered on from there.
    std::string marked = form;
    // Both replaced lengths equal the length of the text searched for, 12 and 9, so " Base::" is
    // only appended and the number of lines stays the same.
    marked.replace(marked.find("]]></Script>"), 12, "]]></Script> Base::");
    marked.replace(marked.find("  </Form>"), 9, "  </Form> Base::");
    const std::vector<std::string> hits = Hits(marked, true, "Base");
    // Three hits from the untouched fixture and the two added here. The assertion also guards the
    // access to hits[3] and hits[4].
    ASSERT_EQ(5u, hits.size());
    EXPECT_EQ("(5) ]]></Script> Base::", hits[3]);
    EXPECT_EQ("(6)   </Form> Base::", hits[4]);
}

// A form of n lines, "hit" put on the given file lines; the lines given in
// script[] hold the markers.
std::string FormLines(int count, std::initializer_list<std::pair<int, const char*>> lines)
{
    std::string out;
    // Line numbers start at 1, as in the expected hits. The filler "line1", "line2" and so on
    // contains no pattern, so only the given lines can match. An entry outside 1 to count is
    // ignored.
    for (int n = 1; n <= count; ++n) {
        std::string text = "line" + std::to_string(n);
        for (const auto& [at, what] : lines)
            if (at == n)
                text = what;
        out += text + "\n";
    }
    return out;
}

// Inside a script the first number is the file line; outside it is the source page line, with the
// script's lines taken off. Two different lines can therefore show the same first number, as
// "(3,2)" and "(3)" do in the row with markers in another case.
TEST(RenameFileScan, ScriptElementsLeaveTheSourceNumbering)
{
    struct Row {
        const char* name;
        std::string bytes;
        bool form;
        std::vector<std::string> hits;
        // The default serves all rows but the last, which looks for "B" to show that "AB::" and
        // "_B::" are passed over.
        const char* id = "Base";
    };
    const Row rows[] = {
        {"script on lines 10 to 14",
         FormLines(20, {{10, "<Script><![CDATA["}, {12, "a Base::x"}, {14, "]]></Script> Base::y"}, {20, "Base::z"}}),
         true,
         {"(12,3) a Base::x", "(9) ]]></Script> Base::y", "(15) Base::z"}},
        {"one-line script",
         FormLines(6, {{3, "<Script><![CDATA[ x ]]></Script>"}, {5, "Base::a"}}), true, {"(4) Base::a"}},
        {"a hit on a one-line script",
         FormLines(6, {{3, "<Script><![CDATA[ Base::x ]]></Script>"}, {5, "Base::a"}}), true,
         {"(2) <Script><![CDATA[ Base::x ]]></Script>", "(4) Base::a"}},
        {"empty script element",
         FormLines(6, {{3, "  <Script></Script>"}, {5, "Base::a"}}), true, {"(4) Base::a"}},
        {"an empty element and a one-line script on one line: the line goes once",
         "<Script></Script><![CDATA[]]> Base::x\nBase::y\n", true, {"(0) <Script></Script><![CDATA[]]> Base::x", "(1) Base::y"}},
        {"an empty element's text inside a script is script text",
         "<![CDATA[\nvar s = '<Script></Script>';\n]]>\nBase::z\n", true, {"(1) Base::z"}},
        {"markers in another case",
         FormLines(8, {{2, "<script><![cdata["}, {3, "Base::a"}, {4, "]]></SCRIPT>"}, {6, "Base::b"}}), true,
         {"(3,2) Base::a", "(3) Base::b"}},
        {"an xml file counts plain lines",
         FormLines(8, {{2, "<Script><![CDATA["}, {3, "Base::a"}, {4, "]]></Script>"}, {6, "Base::b"}}), false,
         {"(3) Base::a", "(6) Base::b"}},
        {"empty lines count, CR stays, last line without LF",
         "a\r\n\r\nBase::x\r\n\n\nb Base::y", false, {"(3) Base::x\r", "(6) b Base::y"}},
        {"two occurrences on a line: one line", "Base::a Base::b\n", false, {"(1) Base::a Base::b"}},
        {"a longer prefix is not this one", "AB::x\n_B::y\nB::z\n", false, {"(3) B::z"}, "B"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.hits, Hits(row.bytes, row.form, row.id))
            << row.name;
}

TEST(RenameFileScan, TagsOutsideAFormsScriptOnly)
{
    const std::string bytes = FormLines(9, {{2, "<Button id=\"a\"/>"},
                                            {3, "<Div id=\"d\"><Button>x</Button></Div>"},
                                            {4, "<Script><![CDATA["},
                                            {5, "var s = '<Button id=\"z\"/>';"},
                                            {6, "]]></Script>"},
                                            {7, "<button/></BUTTON>"},
                                            {8, "<Button/>"}});
    EXPECT_EQ((std::vector<std::string>{"(2)#0 <Button id=\"a\"/>", "(3)#1 <Div id=\"d\"><Button>x</Button></Div>",
                                        "(4)#1 <button/></BUTTON>"}),
              Hits(bytes, true, "Button", true));
    EXPECT_EQ(4u, Hits(bytes, false, "Button", true).size()) << "not a form: the script line is listed too";
}

// Style sheets and .jjs scripts take prefix renames but no tag renames, and only .jfdl is numbered
// as a form. The last two paths show that a dot in a folder name, or a name without a dot, does
// not make an extension.
TEST(RenameFileScan, FilesByExtension)
{
    struct Row {
        const char* path;
        bool prefix;
        bool tags;
        bool form;
    };
    const Row rows[] = {
        {"/p/a.jfdl", true, true, true},    {"/p/a.JFDL", true, true, true}, {"/p/a.xml", true, true, false},
        {"/p/a.jadl", true, true, false},   {"/p/a.css", true, false, false}, {"/p/a.jjs", true, false, false},
        {"/p/a.js", false, false, false},   {"/p/a.txt", false, false, false}, {"/p.xml/a", false, false, false},
        {"/p/jfdl", false, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.prefix, TakesPrefixRenames(row.path)) << row.path;
        EXPECT_EQ(row.tags, TakesTagRenames(row.path)) << row.path;
        EXPECT_EQ(row.form, IsFormFile(row.path)) << row.path;
    }
}

TEST(RenameFileScan, LinesBeforeTheScript)
{
    EXPECT_EQ(5, CountLinesBeforeScript(ReadFixture("Base/f1.jfdl")));
    EXPECT_EQ(2, CountLinesBeforeScript("a\n\n<Script></Script>\n"));
    EXPECT_EQ(3, CountLinesBeforeScript("a\nb\nc"));
}

TEST(RenameResults, ThreeLevelsTextsImagesAndCount)
{
    CQDRenameResults results;
    std::vector<int> inserted;
    results.SetInsertedHook([&inserted](CQDRenameResults::Item* item) { inserted.push_back(item->level); });
    // Made-up handles that point to nothing. The tree may store and compare them but must not
    // follow them.
    HTREEITEM first = reinterpret_cast<HTREEITEM>(uintptr_t(0x10));
    HTREEITEM second = reinterpret_cast<HTREEITEM>(uintptr_t(0x20));
    const RenameRecord base{"Base", "Main", kPrefixRename};
    results.AddLine(base, first, 38, "/p/Base/f1.jfdl", {5, -1, 0}, "  a");
    // Differs from the first record only in case, so it joins that rename item, whose caption
    // keeps the spelling that came first.
    results.AddLine({"BASE", "main", kPrefixRename}, first, 38, "/p/Base/f1.jfdl", {7, 2, 0}, "b");
    // Same path but another project tree item, so it gets a file item of its own.
    results.AddLine(base, second, 38, "/p/Base/f1.jfdl", {1, -1, 0}, "c");
    results.AddLine({"Base", "Main", kTagRename}, second, 11, "/p/x.xml", {3, -1, 1}, "d");
    // The first line makes all three levels, the second only itself, the third a file and a line,
    // and the fourth, a tag rename of the same names, all three again.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 2, 1, 2, 0, 1, 2}), inserted) << "parents made before their children";

    const auto& renames = results.GetRenameItems();
    ASSERT_EQ(2u, renames.size()) << "one rename item per (old, new, kind), case ignored";
    const CQDRenameResults::Item& top = *renames[0];
    EXPECT_STREQ("Rename 'Base' to 'Main'", top.text.GetString());
    EXPECT_TRUE(top.bold);
    EXPECT_EQ(0, top.image);
    ASSERT_EQ(2u, top.children.size()) << "one file item per project-tree item";
    const CQDRenameResults::Item& file = *top.children[0];
    EXPECT_STREQ("/p/Base/f1.jfdl", file.text.GetString());
    // The file item shows the number passed to AddLine as its image, 38 here and 11 for x.xml.
    // Rename items use 0 and line items 54.
    EXPECT_EQ(38, file.image);
    EXPECT_TRUE(file.bold);
    ASSERT_EQ(2u, file.children.size());
    EXPECT_STREQ("/p/Base/f1.jfdl(5):   a", file.children[0]->text.GetString());
    EXPECT_STREQ("/p/Base/f1.jfdl(7,2): b", file.children[1]->text.GetString());
    EXPECT_EQ(54, file.children[1]->image);
    EXPECT_FALSE(file.children[1]->bold);
    EXPECT_TRUE(file.children[1]->checked && file.checked && top.checked) << "every item starts checked";
    EXPECT_EQ(11, renames[1]->children[0]->image);
    EXPECT_EQ(4, results.CountLineItems());
    EXPECT_STREQ("items Found : 4", results.GetCountText().GetString());
}

// A click flips the clicked item and gives its new state to everything below. Items below are set,
// not flipped one by one, and items above keep their state.
TEST(RenameResults, CheckBoxSetsEverythingBelowNeverAbove)
{
    CQDRenameResults results;
    HTREEITEM item = reinterpret_cast<HTREEITEM>(uintptr_t(0x10));
    const RenameRecord base{"Base", "Main", kPrefixRename};
    results.AddLine(base, item, 38, "/p/f.jfdl", {1, -1, 0}, "a");
    results.AddLine(base, item, 38, "/p/f.jfdl", {2, -1, 0}, "b");
    // These references are taken after the last AddLine, when the tree is complete, and are used
    // through all the clicks below.
    CQDRenameResults::Item& top = *results.GetRenameItems()[0];
    CQDRenameResults::Item& file = *top.children[0];
    CQDRenameResults::Item& one = *file.children[0];
    CQDRenameResults::Item& two = *file.children[1];

    results.ClickCheckBox(&one);
    EXPECT_FALSE(one.checked);
    EXPECT_TRUE(file.checked && top.checked) << "never upwards";
    // The line unchecked before stays unchecked here; flipping each item by itself would have
    // checked it again.
    results.ClickCheckBox(&top);
    EXPECT_FALSE(top.checked || file.checked || one.checked || two.checked) << "all below take the opposite of top";
    results.ClickCheckBox(&file);
    EXPECT_TRUE(file.checked && one.checked && two.checked);
    EXPECT_FALSE(top.checked);
    // Leaves an unchecked line under a checked file and an unchecked top, so the next click must
    // set items that start in different states.
    results.ClickCheckBox(&one);
    results.ClickCheckBox(&top);
    EXPECT_TRUE(top.checked && file.checked && one.checked && two.checked)
        << "an unchecked child below a checked item is set all the same";
}

} // namespace rename_scan_test
