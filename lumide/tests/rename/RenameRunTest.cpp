// The rename run over a recorded IDE: the walk of the project tree with
// its progress, the files searched once, the open views searched in their
// editors, going to an occurrence by the file's kind, and the apply into
// headless code editors.
#include "tests/rename/RecordingRenameHost.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/rename/model/CQDRenameRun.h"
#include "lumide/rename/model/RenamePatterns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rename_run_test {

using namespace lumide::rename;
using rename_test::RecordingRenameHost;
using rename_test::RecordingView;
namespace fs = std::filesystem;

// Reads in binary mode so the comparison sees the exact bytes. A file that cannot be opened gives
// the same empty string as an empty file.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Flattens the result tree depth first into one list: rename captions have no indent, file items
// one space, line items two. A single comparison then checks texts, nesting and order together.
std::vector<std::string> Texts(const CQDRenameResults& results)
{
    std::vector<std::string> out;
    for (const auto& rename : results.GetRenameItems()) {
        out.push_back(rename->text.GetString());
        for (const auto& file : rename->children) {
            out.push_back(" " + std::string(file->text.GetString()));
            for (const auto& line : file->children)
                out.push_back("  " + std::string(line->text.GetString()));
        }
    }
    return out;
}

// Gives each test its own folder under the system's temporary directory, plus fresh lists, results
// and a fresh host. The process id and the test's name go into the folder name, so test processes
// running side by side do not touch each other's files.
class RenameRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("lumide-rename-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name. The copy_file below
        // has no overwrite option, so it would throw if f1.jfdl were already there.
        fs::remove_all(folder);
        fs::create_directories(folder / "Base");
        fs::copy_file(LUM_IDE_FIXTURES "/rename/Base/f1.jfdl", folder / "Base/f1.jfdl");
        lists.ClearRenames();
    }
    void TearDown() override { fs::remove_all(folder); }
    // Creates the parent folders first, so a name such as "theme/a.css" works in an empty folder.
    // The result is the full path, ready to hand to host.Add.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        fs::create_directories((folder / name).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before the path is returned. Binary mode keeps "\n" as one byte, which line
        // numbers and offsets in the tests build on.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    }
    // Only builds the path and creates nothing. Tests also use it to name files that must not
    // exist, such as missing.xml.
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
    CQDRenameLists lists;
    CQDRenameResults results;
    RecordingRenameHost host;
};

// Each item added below checks one rule of the walk: nested items, a path that appears twice, an
// item type that is not searched, extensions that take no renames, and a file that is not on disk.
TEST_F(RenameRun, WalksTheTreeOnceOverEachFileInTreeOrder)
{
    using namespace lumide::project;
    ASSERT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    ASSERT_EQ(0, lists.AddTagRename("Button", "MyButton"));
    HTREEITEM service = host.Add(host.GetRootItem(), kItemService, "");
    HTREEITEM form = host.Add(service, kItemForm, Path("Base/f1.jfdl"));
    host.Add(service, kItemForm, Path("Base/f1.jfdl"));
    // This file holds a "Base::" of its own, yet it must be absent from the expected texts: an
    // item of this type is not searched, whatever its file contains.
    host.Add(service, kItemComponentFile, Write("Base/f2.jfdl", "Base::a\n"));
    HTREEITEM globals = host.Add(host.GetRootItem(), kItemGlobals,
                                 Write("globals.xml", "<Globals>\n  <Button id=\"g\"/>\n  <D url=\"Base::g.xml\"/>\n"));
    host.Add(host.GetRootItem(), kItemStyleSheet, Write("theme/a.css", "x { background: url(Base::a.png); }"));
    host.Add(host.GetRootItem(), kItemScript, Write("lib.jjs", "include \"AB::x\";\ninclude \"Base::y\";\n"));
    // The .js and .txt files both contain "Base::z" but give no hits, because their extensions
    // take neither kind of rename. They still count among the searched paths.
    host.Add(host.GetRootItem(), kItemScript, Write("lib.js", "Base::z\n"));
    host.Add(host.GetRootItem(), kItemScript, Write("notes.txt", "Base::z\n"));
    host.Add(host.GetRootItem(), kItemGlobals, Path("missing.xml"));
    (void)form;
    (void)globals;

    CQDRenameRun run(host, lists, results);
    // Ten items were added below the root, and the root itself is not counted. The walk does count
    // the root, which is why the progress counter ends at 11.
    EXPECT_EQ(10, run.CountTreeItems());
    EXPECT_EQ(1, run.GetProgressRange());
    std::vector<int> progress;
    run.SetProgressHook([&progress](int value) { progress.push_back(value); });
    ASSERT_TRUE(run.Search());
    EXPECT_EQ(11, CQDRenameRun::GetProgressCounter()) << "the root and every item below it";
    // The hook is called once per visited item, 11 times here. The values fit the counter divided
    // by ten in whole numbers: visits 1 to 9 report 0, visits 10 and 11 report 1, which is also
    // the range.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}), progress);
    // Hits are grouped by rename first, prefix renames before tag renames, and by file in tree
    // order below that. In "(7,2)" the 7 is the line in the file and the 2 the line on the script
    // page, counted from the line that opens the script.
    EXPECT_EQ((std::vector<std::string>{
                  "Rename 'Base' to 'Main'",
                  " " + Path("Base/f1.jfdl"),
                  "  " + Path("Base/f1.jfdl") + "(5):     <Objects><Dataset id=\"ds\" url=\"Base::ds.xml\"/></Objects>",
                  "  " + Path("Base/f1.jfdl") + "(7,2): include \"Base::lib.jjs\";",
                  "  " + Path("Base/f1.jfdl") + "(8,3): this.b1_onclick = function() { trace(\"Base::x\"); };",
                  " " + Path("globals.xml"),
                  "  " + Path("globals.xml") + "(3):   <D url=\"Base::g.xml\"/>",
                  " " + Path("theme/a.css"),
                  "  " + Path("theme/a.css") + "(1): x { background: url(Base::a.png); }",
                  " " + Path("lib.jjs"),
                  "  " + Path("lib.jjs") + "(2): include \"Base::y\";",
                  "Rename 'Button' to 'MyButton'",
                  " " + Path("Base/f1.jfdl"),
                  "  " + Path("Base/f1.jfdl") +
                      "(4):     <Layouts><Layout><Button id=\"b1\" text=\"a\"/></Layout></Layouts>",
                  " " + Path("globals.xml"),
                  "  " + Path("globals.xml") + "(2):   <Button id=\"g\"/>",
              }),
              Texts(results));
    // The tree names eight different paths. Without f2.jfdl seven remain: f1.jfdl, globals.xml,
    // a.css, lib.jjs, lib.js, notes.txt and missing.xml.
    EXPECT_EQ(7, run.GetSearchedPaths().GetSize())
        << "every file once: the form once, the other form item never, the unread files too";
    // Six prefix lines (three in f1.jfdl, one each in globals.xml, a.css and lib.jjs) and two tag
    // lines make 8. File and rename items are not counted.
    EXPECT_STREQ("items Found : 8", results.GetCountText().GetString());

    // A second run starts over.
    ASSERT_TRUE(run.Search());
    // If the first run's results or counter were kept, these would read 16 and 22.
    EXPECT_EQ(8, results.CountLineItems());
    EXPECT_EQ(11, CQDRenameRun::GetProgressCounter());
}

// The form is readable and does contain prefixes, only not this one. Search then returns false and
// leaves the tree without even a rename item, so a caller can tell from the return value that
// there is nothing to show.
TEST_F(RenameRun, NothingFoundEndsTheRun)
{
    ASSERT_EQ(0, lists.AddPrefixRename("Other", "Main"));
    host.Add(host.GetRootItem(), lumide::project::kItemForm, Path("Base/f1.jfdl"));
    CQDRenameRun run(host, lists, results);
    EXPECT_FALSE(run.Search());
    EXPECT_EQ(0, results.CountLineItems());
    EXPECT_TRUE(results.GetRenameItems().empty());
}

// The form fixture as the designer shows it: its text without the script
// element on the source page, the script on the script page.
constexpr char kFormSource[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"1.4\">\n  <Form id=\"f1\">\n"
                               "    <Layouts><Layout><Button id=\"b1\" text=\"a\"/></Layout></Layouts>\n"
                               "    <Objects><Dataset id=\"ds\" url=\"Base::ds.xml\"/></Objects>\n"
                               "  </Form>\n</FDL>\n";
constexpr char kFormScript[] = "\ninclude \"Base::lib.jjs\";\n"
                               "this.b1_onclick = function() { trace(\"Base::x\"); var b = '<Button id=\"q\"/>'; };\n";

// Sets different text in the editors and on disk, so that each expected line shows which of the
// two was searched. A path with an open view is searched there and not in its file.
TEST_F(RenameRun, OpenViewsAreSearchedInTheirEditors)
{
    using namespace lumide::project;
    ASSERT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    ASSERT_EQ(0, lists.AddTagRename("Button", "MyButton"));
    host.Add(host.GetRootItem(), kItemForm, Path("Base/f1.jfdl"));
    host.Add(host.GetRootItem(), kItemGlobals, Write("globals.xml", "on disk Base::a\n"));
    host.Add(host.GetRootItem(), kItemGlobals, Write("other.xml", "on disk Base::a\n"));
    RecordingView& form = host.AddView(RenameView::kFormView, Path("Base/f1.jfdl"));
    // Editor 1 is the source page and editor 2 the script page. Page 0 is the design page, which
    // has no text editor of its own here.
    form.AddEditor(1, kFormSource);
    form.AddEditor(2, kFormScript);
    // Starts on the source page, so the tag search finds nothing to bring over from the design.
    // The second half of the test changes this to page 0.
    form.currentPage = 1;
    host.AddView(RenameView::kTextView, Path("globals.xml")).AddEditor(0, "x\n<Button id=\"g\"/> AB::q Base::b\n");
    host.AddView(RenameView::kOtherView, Path("other.xml")).AddEditor(0, "Base::c\n");

    CQDRenameRun run(host, lists, results);
    ASSERT_TRUE(run.Search());
    const std::string f1 = Path("Base/f1.jfdl");
    const std::string globals = Path("globals.xml");
    // A prefix hit on the script page gets its file line by adding the lines before the script: 5
    // + 2 = 7 and 5 + 3 = 8. A tag hit there shows only the editor's line, hence "(3)" listed
    // after "(4)". In globals.xml one line serves both renames, so it appears under each.
    EXPECT_EQ((std::vector<std::string>{
                  "Rename 'Base' to 'Main'",
                  " " + f1,
                  "  " + f1 + "(5):     <Objects><Dataset id=\"ds\" url=\"Base::ds.xml\"/></Objects>",
                  "  " + f1 + "(7,2): include \"Base::lib.jjs\";",
                  "  " + f1 + "(8,3): this.b1_onclick = function() { trace(\"Base::x\"); var b = '<Button id=\"q\"/>'; };",
                  " " + globals,
                  "  " + globals + "(2): <Button id=\"g\"/> AB::q Base::b",
                  "Rename 'Button' to 'MyButton'",
                  " " + f1,
                  "  " + f1 + "(4):     <Layouts><Layout><Button id=\"b1\" text=\"a\"/></Layout></Layouts>",
                  "  " + f1 + "(3): this.b1_onclick = function() { trace(\"Base::x\"); var b = '<Button id=\"q\"/>'; };",
                  " " + globals,
                  "  " + globals + "(2): <Button id=\"g\"/> AB::q Base::b",
              }),
              Texts(results))
        << "the other view kind contributes nothing, nor its file on disk";
    EXPECT_EQ((std::vector<std::string>{"UpdateSourceFromDesign"}), host.calls)
        << "before the prefix search; before the tag search only on the design page";

    // Without this, the first run's call would be counted with those of the second run.
    host.calls.clear();
    form.currentPage = 0;
    ASSERT_TRUE(run.Search());
    EXPECT_EQ((std::vector<std::string>{"UpdateSourceFromDesign", "UpdateSourceFromDesign"}), host.calls);
}

// The number of lines before the script comes from the file on disk, not from the source editor.
// gone.jfdl was not written, so a script page hit has no file line and is dropped, while the
// source page's hit needs no such number and stays.
TEST_F(RenameRun, AScriptEditorWhoseFileCannotBeReadListsNothing)
{
    ASSERT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    host.Add(host.GetRootItem(), lumide::project::kItemForm, Path("Base/gone.jfdl"));
    RecordingView& form = host.AddView(RenameView::kFormView, Path("Base/gone.jfdl"));
    form.AddEditor(1, "Base::a\n");
    form.AddEditor(2, "Base::b\n");
    CQDRenameRun run(host, lists, results);
    ASSERT_TRUE(run.Search());
    EXPECT_EQ(1, results.CountLineItems()) << "the source editor's hit only";
}

// Runs one row per extension and checks four things: which opener is called, which page is
// selected, which editor comes back and what is selected in it.
TEST_F(RenameRun, GoingToAnOccurrenceOpensItsViewByExtension)
{
    using namespace lumide::project;
    struct Row {
        const char* name;
        int type;
        int kind;  // of the view the opener answers with
        // The "{}" stands for the row's path and is filled in below; "#1" is the number of the
        // tree item. A null call means that nothing may be opened.
        const char* call;
        // Only its sign matters: zero or more makes the row a script occurrence. The line really
        // looked for is set from target below.
        int scriptLine;
        std::vector<std::string> pageCalls;
    };
    // The extension decides, not the item's type: globals.dat opens the same source view as
    // a.jadl, .xml and .jprj files open as plain text, and .JFDL counts as .jfdl. An image has no
    // opener.
    const Row rows[] = {
        {"f.jfdl", kItemForm, RenameView::kFormView, "OpenFormView {} #1 0", 2, {"SelectTab 2"}},
        {"g.JFDL", kItemForm, RenameView::kFormView, "OpenFormView {} #1 0", -1, {"SelectTab 1"}},
        {"a.css", kItemStyleSheet, RenameView::kCssView, "OpenCssView {} #1", -1, {}},
        {"a.jjs", kItemScript, RenameView::kTextView, "OpenTextView {} jjs #1", -1, {}},
        {"a.js", kItemScript, RenameView::kTextView, "OpenTextView {} js #1", -1, {}},
        {"a.jadl", kItemApplication, RenameView::kAdlSourceView, "OpenAdlSourceView #1", -1, {}},
        {"globals.dat", kItemGlobals, RenameView::kAdlSourceView, "OpenAdlSourceView #1", -1, {}},
        {"a.xml", kItemDataset, RenameView::kTextView, "OpenTextView {} txt #1", -1, {}},
        {"a.jprj", kItemProject, RenameView::kTextView, "OpenTextView {} txt #1", -1, {}},
        {"a.png", kItemImage, RenameView::kTextView, nullptr, -1, {}},
    };
    for (const Row& row : rows) {
        // A new host per row starts the recorded calls and the item numbers afresh, so every row
        // can expect "#1".
        RecordingRenameHost rowHost;
        CQDRenameResults rowResults;
        const std::string path = Path(row.name);
        HTREEITEM item = rowHost.Add(rowHost.GetRootItem(), row.type, path);
        RecordingView& view = rowHost.AddView(row.kind, path, false);
        const std::string text = "one\ntwo Base::a\nthree base::b\n";
        view.AddEditor(0, text);
        view.AddEditor(1, text);
        view.AddEditor(2, text);
        const int target = 3;
        CQDRenameResults::Item* line = rowResults.AddLine({"Base", "Main", kPrefixRename}, item, row.type, path.c_str(),
                                                          {row.scriptLine >= 0 ? 9 : target, row.scriptLine, 0}, "");
        if (row.scriptLine >= 0)
            line->record.scriptLine = target;
        CQDRenameRun run(rowHost, lists, rowResults);
        bool selected = false;
        CLumcodeedit* editor = run.GoToOccurrence(*line, &selected);
        if (row.call == nullptr) {
            EXPECT_EQ(nullptr, editor) << row.name;
            EXPECT_TRUE(rowHost.calls.empty()) << row.name;
            continue;
        }
        std::string call = row.call;
        if (call.find("{}") != std::string::npos)
            call.replace(call.find("{}"), 2, path);
        std::vector<std::string> expected{call};
        expected.insert(expected.end(), row.pageCalls.begin(), row.pageCalls.end());
        EXPECT_EQ(expected, rowHost.calls) << row.name;
        const int page = row.kind == RenameView::kFormView ? (row.scriptLine >= 0 ? 2 : 1) : 0;
        ASSERT_EQ(view.GetEditor(page), editor) << row.name;
        EXPECT_TRUE(selected) << row.name;
        // "one\n" is 4 characters, "two Base::a\n" 12 and "three " 6, so the start is 22. The
        // selection runs to 28 and covers "base::" with both colons but not the name after it.
        const int start = int(text.find("base::b"));
        EXPECT_EQ(start, editor->GetSelStart()) << row.name << ": the occurrence on the target line, case ignored";
        EXPECT_EQ(start + 6, editor->GetSelEnd()) << row.name;
    }
}

// Checks that applying goes through the editors of views the host can open, takes only checked
// line items, and leaves the files on disk as they were.
TEST_F(RenameRun, AppliesCheckedOccurrencesIntoEditorsOnly)
{
    using namespace lumide::project;
    ASSERT_EQ(0, lists.AddPrefixRename("Base", "Main"));
    ASSERT_EQ(0, lists.AddTagRename("Button", "MyButton"));
    const std::string xml = "<Data>\n"
                            "  <Button id=\"a\" url=\"Base::a\"/> <Button id=\"b\"/>\n"
                            "  <D url=\"Base::b\" alt=\"BASE::c\" other=\"XBase::d\"/>\n"
                            "  <Div></Button>\n"
                            "  <D url=\"Base::e\"/>\n"
                            "</Data>\n";
    host.Add(host.GetRootItem(), kItemDataset, Write("data.xml", xml));
    host.Add(host.GetRootItem(), kItemDataset, Write("closed.xml", "Base::x\n"));
    host.AddView(RenameView::kTextView, Path("data.xml"), false).AddEditor(0, xml);

    CQDRenameRun run(host, lists, results);
    ASSERT_TRUE(run.Search());
    ASSERT_EQ(6, results.CountLineItems()) << "one item for line 3's two prefixes";
    // Leave line 5's prefix unchecked.
    CQDRenameResults::Item& prefixFile = *results.GetRenameItems()[0]->children[0];
    ASSERT_EQ(3u, prefixFile.children.size());
    results.ClickCheckBox(prefixFile.children[2].get());

    EXPECT_EQ(6, run.Apply()) << "closed.xml has no view to open: skipped";
    EXPECT_EQ("<Data>\n"
              "  <MyButton id=\"a\" url=\"Main::a\"/> <MyButton id=\"b\"/>\n"
              "  <D url=\"Main::b\" alt=\"Main::c\" other=\"XBase::d\"/>\n"
              "  <Div></MyButton>\n"
              "  <D url=\"Base::e\"/>\n"
              "</Data>\n",
              host.views[Path("data.xml")]->Text(0));
    EXPECT_EQ(xml, ReadFile(folder / "data.xml")) << "nothing written to disk";
    EXPECT_EQ((std::vector<std::string>{"OpenTextView " + Path("data.xml") + " txt #1",
                                        "OpenTextView " + Path("data.xml") + " txt #1",
                                        "OpenTextView " + Path("closed.xml") + " txt #2",
                                        "OpenTextView " + Path("data.xml") + " txt #1",
                                        "OpenTextView " + Path("data.xml") + " txt #1"}),
              host.calls)
        << "each file's line items from the last line up";
}

// After a replacement the new text is selected without its surroundings: the prefix without "::",
// the opening tag without "<", the closing tag with its slash.
TEST_F(RenameRun, TheReplacementStaysSelected)
{
    struct Row {
        int kind;
        int tagForm;
        const char* text;
        const char* selected;
        int start;  // of the selection, line 1 being "x"
    };
    // "x\n" takes 2 characters. Adding the 7 of '  url="' gives 9, and adding the 3 of "  <" gives
    // 5. The closing tag also starts at 5 because its slash belongs to the selection.
    const Row rows[] = {
        {kPrefixRename, 0, "  url=\"Base::ds.xml\"", "Main", 9},
        {kTagRename, 0, "  <Button id=\"b1\"/>", "MyButton", 5},
        {kTagRename, 1, "  </Button>", "/MyButton", 5},
    };
    for (const Row& row : rows) {
        RecordingRenameHost rowHost;
        CQDRenameResults rowResults;
        // The lists stay empty on purpose: Apply must take the old and new names from the records
        // in the result tree, not from the pending renames.
        CQDRenameLists none;
        const std::string path = Path("a.xml");
        HTREEITEM item = rowHost.Add(rowHost.GetRootItem(), lumide::project::kItemDataset, path);
        RecordingView& view = rowHost.AddView(RenameView::kTextView, path, false);
        CLumcodeedit& editor = view.AddEditor(0, std::string("x\n") + row.text + "\n");
        rowResults.AddLine(row.kind == kPrefixRename ? RenameRecord{"Base", "Main", kPrefixRename}
                                                     : RenameRecord{"Button", "MyButton", kTagRename},
                           item, 0, path.c_str(), {2, -1, row.tagForm}, "");
        CQDRenameRun run(rowHost, none, rowResults);
        EXPECT_EQ(1, run.Apply()) << row.text;
        EXPECT_EQ(row.start, editor.GetSelStart()) << row.text;
        EXPECT_EQ(row.start + int(strlen(row.selected)), editor.GetSelEnd()) << row.text;
        EXPECT_EQ(row.selected, editor.GetRange(editor.GetSelStart(), editor.GetSelEnd()).ToUtf8()) << row.text;
    }
}

} // namespace rename_run_test
