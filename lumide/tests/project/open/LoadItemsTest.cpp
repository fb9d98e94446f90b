// The services and applications of an opening project over fixture
// files: every service's contents by its type with 450000 progress units
// in all (failing loaders included), the application items' place, their
// failures and their subtree, and which services' forms the explorer's
// load type lets an open parse.
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/ProjectTree.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <vector>

namespace load_items_test {

using lumide::project::CBarProjectModel;

// Runs the service and application loaders of the project model on files written to a temporary
// folder, without going through a full project open. The text helpers build the type definition
// and application files; the fixture writes the fixed files, connects recording doubles to the
// model and, in Open, builds the starting tree. A test calls Open first, because the services node
// and the root item come from there, and then calls a loader and compares the tree, the progress
// steps, the status calls or the output lines.
std::string TypeDefinition(const std::string& services)
{
    return "<TypeDefinition version=\"1.1\"><Components/><Services>" + services + "</Services></TypeDefinition>";
}

// The two urls have to agree with those of the project file for the application to load.
// typedefUrl can be changed so that a test can make them differ.
std::string Adl(const char* id, const std::string& body = "", const char* typedefUrl = "td.xml")
{
    return std::string("<ADL version=\"1.2\"><TypeDefinition url=\"") + typedefUrl +
           "\"/><GlobalVariables url=\"globals.xml\"/><Application id=\"" + id + "\">" + body +
           "</Application></ADL>";
}

class ProjectLoadItems : public model_test_support::ModelTest {
protected:
    // The base class comes first, since Path and Write below depend on its set-up. The file td.xml
    // is not written here because its services differ from test to test; Open writes it.
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        for (const char* sub : {"Base", "Lib", "Files"})
            std::filesystem::create_directories(folder + "/" + sub);
        Write("p/globals.xml", "<GlobalVariables/>");
        Write("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><TypeDefinition url=\"td.xml\"/>"
                          "<GlobalVariables url=\"globals.xml\"/></Project>");
        // The tests call the loaders directly, so the folder against which urls are resolved has
        // to be set by hand.
        model.SetProjectFolder(folder.c_str());
        model.SetFrame(&frame);
        model.SetDesignTools(&tools);
    }
    void Open(const std::string& services)
    {
        Write("p/td.xml", TypeDefinition(services));
        root = project_doubles::OpenProjectTree(model, folder);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
        // null root.
        ASSERT_NE(root, nullptr);
        // Drops the calls made while the tree was built, so that a test sees only those of its
        // loader.
        frame.calls.clear();
    }
    void TearDown() override
    {
        // The items go while the frame and the design tools still exist. Both are declared after
        // the model, so as members they are destroyed before it.
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    _xmlNode* Services() { return lumide::project::FirstChildNamed(model.GetTypedefItem()->GetNode(), "Services"); }
    std::string Dump(HTREEITEM item) { return project_doubles::DumpTree(model.GetTree(), item); }
    // Lists only the direct children of the root as type and text, in tree order, so comparing it
    // checks the position of the items as well as their presence.
    std::string TopLevel()
    {
        std::string out;
        for (HTREEITEM child = model.GetTree().GetChildItem(root); child;
             child = model.GetTree().GetNextSiblingItem(child))
            out += std::to_string(model.GetTree().GetItemType(child)) + " " +
                   model.GetTree().GetItemText(child).GetString() + "\n";
        return out;
    }

    std::string folder;
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    project_doubles::RecordingDesignTools tools;
    HTREEITEM root = nullptr;
};

TEST_F(ProjectLoadItems, ServicesByTypeAndTheWholeShare)
{
    Write("p/Base/f1.jfdl", "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/>"
                            "<GlobalVariables url=\"../globals.xml\"/><Form id=\"f1\"><Layout/></Form></FDL>");
    // Cut off in the middle of its first tag, so it cannot be parsed.
    Write("p/Base/bad.jfdl", "<FDL");
    Write("p/Lib/z.js", "function z() {}");
    Write("p/Files/n.txt", "x");
    // Seven services: form (forms and scripts), js, file, bs without its
    // list, a type loading nothing, and a js and a form service whose
    // folders do not exist.
    Open("<Service prefixid=\"Base\" type=\"FORM\" url=\"./Base/\"/>"
         "<Service prefixid=\"file://Lib\" type=\"js\" url=\"./Lib/\"/>"
         "<Service prefixid=\"Files\" type=\"file\" url=\"./Files/\"/>"
         "<Service prefixid=\"Svc\" type=\"bs\" url=\"./svc/\"/>"
         "<Service prefixid=\"Jsp\" type=\"JSP\" url=\"/svc/\"/>"
         "<Service prefixid=\"None\" type=\"js\" url=\"./none/\"/>"
         "<Service prefixid=\"Gone\" type=\"form\" url=\"./gone/\"/>");
    // The load still counts as a success, although one form is broken, one service lacks its list
    // and two folders are missing.
    EXPECT_EQ(model.LoadServices(Services(), root), 1);
    EXPECT_EQ(frame.progressSum, 450000);
    // 450000 / 7 is 64285, and seven such shares make 449995. The remaining 5 units are stepped
    // first, so the sum is exact whatever the number of services.
    EXPECT_EQ(frame.steps.front(), 450000 - 7 * (450000 / 7));  // the rest first
    EXPECT_EQ(TopLevel(), "1 TypeDefinition\n11 GlobalVariables\n2 Base\n2 Lib\n2 Files\n2 Svc\n2 Jsp\n2 None\n"
                          "2 Gone\n");
    HTREEITEM base = model.GetTree().GetChildItem(root, 2, "Base", 0);
    // The broken form keeps its item, but without a Layout child, since that child comes from
    // parsing.
    EXPECT_EQ(Dump(base), "2 Base\n  38 bad\n  38 f1\n    39 Layout\n");
    HTREEITEM lib = model.GetTree().GetChildItem(root, 2, "Lib", 0);
    // The script is parsed too: its function z becomes a child of type 44.
    EXPECT_EQ(Dump(lib), "2 Lib\n  47 z\n    44 z\n");
    // A bs service stands for its Service element again.
    HTREEITEM svc = model.GetTree().GetChildItem(root, 2, "Svc", 0);
    // Loading the list must not leave the service's object on some other node; callers read the
    // attributes of the service through it.
    EXPECT_EQ(lumide::project::AttributeOf(model.GetTree().GetItemData(svc)->GetNode(), "prefixid"), "Svc");

    // Loading again reuses every service item (and an unnamed one).
    frame.progressSum = 0;
    EXPECT_EQ(model.LoadServices(Services(), root), 1);
    EXPECT_EQ(frame.progressSum, 450000);
    // The two items from Open plus seven services: a second load adds no duplicates.
    EXPECT_EQ(model.GetTree().GetItemCount(root), 9);
}

TEST_F(ProjectLoadItems, NoServicesStepTheShareAtOnce)
{
    Open("");
    EXPECT_EQ(model.LoadServices(Services(), root), 1);
    // There is no count to share the units by, so they all go in one step. The progress then still
    // reaches the same total, for an empty Services element as for a null node.
    EXPECT_EQ(frame.steps, (std::vector<int>{450000}));
    frame.steps.clear();
    EXPECT_EQ(model.LoadServices(nullptr, root), 1);
    EXPECT_EQ(frame.steps, (std::vector<int>{450000}));
}

TEST_F(ProjectLoadItems, ApplicationsStandBetweenGlobalsAndServices)
{
    Open("<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>");
    model.LoadServices(Services(), root);
    Write("p/a.jadl", Adl("a"));
    Write("p/b.jadl", Adl("b"));
    ASSERT_NE(model.LoadAdlItem("a.jadl", root), nullptr);
    ASSERT_NE(model.LoadAdlItem("b.jadl", root), nullptr);
    // Each application is put directly after GlobalVariables, so the one loaded last stands first:
    // "b" above "a". The service was loaded before them and still ends up below.
    EXPECT_EQ(TopLevel(), "1 TypeDefinition\n11 GlobalVariables\n21 ADL 'b'\n21 ADL 'a'\n2 Base\n");
    EXPECT_EQ(frame.calls.back(), "status Loading project file \"b.jadl\" ...");
}

TEST_F(ProjectLoadItems, ApplicationFailures)
{
    Open("");
    // An empty url is no application; the list of top-level items further down shows that it
    // leaves no item behind.
    EXPECT_EQ(model.LoadAdlItem("", root), nullptr);
    // Unreadable, or no Application: the item goes, 16640 is logged.
    Write("p/bad.jadl", "<ADL version=\"1.2\"><Other/></ADL>");
    // The first file does not exist and the second parses but has no Application element. Both
    // must end the same way, with one line naming the full path.
    for (const char* url : {"missing.jadl", "bad.jadl"}) {
        m_output.lines.clear();
        EXPECT_EQ(model.LoadAdlItem(url, root), nullptr);
        ASSERT_EQ(m_output.lines.size(), 1u);
        EXPECT_EQ(m_output.lines[0].id, 16640u);
        EXPECT_EQ(m_output.lines[0].text, "Fail to open file : \"" + folder + "/" + url + "\"");
    }
    EXPECT_EQ(TopLevel(), "1 TypeDefinition\n11 GlobalVariables\n");
    // Another type definition: the item stays, unchecked, without children.
    Write("p/other.jadl", Adl("other", "<ScreenInfo><Screen name=\"s\"/></ScreenInfo>", "elsewhere.xml"));
    m_output.lines.clear();
    // Null here does not mean that no item was added, unlike in the two cases above: the item
    // stays in the tree.
    EXPECT_EQ(model.LoadAdlItem("other.jadl", root), nullptr);
    EXPECT_EQ(TopLevel(), "1 TypeDefinition\n11 GlobalVariables\n21 ADL 'other'\n");
    HTREEITEM other = model.GetTree().GetChildItem(root, 21, "ADL 'other'", 0);
    EXPECT_EQ(dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(other))->GetCheckState(), 0);
    // The file does contain a screen, so the lack of children shows that its subtree was not
    // built.
    EXPECT_EQ(model.GetTree().GetChildItem(other), nullptr);
    EXPECT_EQ(m_output.lines.back().text,
              "Fail to load file. Different 'TypeDefinition' or 'GlobalVariables' path in this project.");
}

TEST_F(ProjectLoadItems, ApplicationSubtree)
{
    Open("");
    // Includes parts that must not appear below: the second FrameSet beside "fs", and the unknown
    // element Foo in the frames of "cf".
    Write("p/a.jadl",
          Adl("a", "<Style url=\"a.css\"/>"
                   "<Layout><MainFrame id=\"MainFrame\"><FrameSet id=\"fs\"><Frames><ChildFrame id=\"cf\">"
                   "<Frames><Foo id=\"x\"/></Frames></ChildFrame></Frames></FrameSet>"
                   "<FrameSet id=\"second\"/></MainFrame>"
                   "<Widget id=\"w1\" formurl=\"Base::w.jfdl\"/>"
                   "<Tray id=\"t1\"><TrayPopupMenuItems><PopupMenu id=\"open\"/><PopupMenu id=\"quit\"/>"
                   "</TrayPopupMenuItems></Tray></Layout>"
                   "<ScreenInfo><Screen name=\"phone\"/><Screen name=\"tablet\"/></ScreenInfo>"
                   "<Script><![CDATA[function start() {}\n]]></Script>"));
    HTREEITEM item = model.LoadAdlItem("a.jadl", root);
    ASSERT_NE(item, nullptr);
    // Styles, Widgets and Trays are group items without an element of their own in the file. The
    // order is fixed by the builder and not by the file: ScreenInfo comes before Script, and
    // Widgets and Trays stand beside MainFrame, not under a Layout item.
    EXPECT_EQ(Dump(item), "21 ADL 'a'\n"
                          "  33 Styles\n"
                          "    34 a.css\n"
                          "  22 MainFrame\n"
                          "    23 fs\n"
                          "      27 cf\n"
                          "  31 Widgets\n"
                          "    32 w1\n"
                          "  35 Trays\n"
                          "    36 t1\n"
                          "      37 open\n"
                          "      37 quit\n"
                          "  89 ScreenInfo\n"
                          "    90 phone\n"
                          "    90 tablet\n"
                          "  43 Script\n"
                          "    44 start\n");
    // A null node and a node that is not an application's are both refused with 0.
    EXPECT_EQ(model.BuildAdlTree(nullptr, item), 0);
    EXPECT_EQ(model.BuildAdlTree(model.GetTypedefItem()->GetNode(), item), 0);
}

// The explorer's load type as the options file stores it (0 file names
// only, 1 every service, 2 the services the project's options mark, the
// default) decides whose forms an open parses, as the model's count of
// parsed form files shows; the form items are there either way. Marking
// nothing under the default parses every service.
TEST_F(ProjectLoadItems, LoadTypeDecidesWhoseFormsAreParsed)
{
    // Both services get the same form text, so a difference between them can come only from the
    // load type and the marked services.
    const std::string form = "<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/>"
                             "<GlobalVariables url=\"../globals.xml\"/><Form id=\"f\"><Layout/></Form></FDL>";
    Write("p/Base/f.jfdl", form);
    Write("p/Lib/f.jfdl", form);
    Open("<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
         "<Service prefixid=\"Lib\" type=\"form\" url=\"./Lib/\"/>");
    // A single instance shared with other tests of the process, which is why the marked services
    // are emptied again at the end.
    CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
    options->SetProjectPath(Cy_XString((folder + "/p.jprj").c_str()));
    ASSERT_EQ(options->OpenProjectEnvironment(), 1);
    // The Layout child appears only when the form file was parsed; by name alone the form is a
    // single item.
    const std::string parsed = "  38 f\n    39 Layout\n", named = "  38 f\n";
    // The order matters: the -1 rows must come first, because once an option is set nothing puts
    // the default back. In "Lib;Other" the unknown name is ignored and Lib alone is parsed.
    // Loading all or names only disregards the marks, and 7, which is not a known option, acts
    // like names only.
    struct Case {
        int option;  // -1: left at the model's default (the first cases)
        const char* marked;
        std::string base, lib;
        int parses;  // form files read and parsed by the open
    } cases[] = {
        {-1, "", parsed, parsed, 2},
        {-1, "Base", parsed, named, 1},
        {CBarProjectModel::kServiceLoadListed, "Lib;Other", named, parsed, 1},
        {CBarProjectModel::kServiceLoadAll, "Lib", parsed, parsed, 2},
        {CBarProjectModel::kServiceLoadNamesOnly, "", named, named, 0},
        {CBarProjectModel::kServiceLoadNamesOnly, "Base", named, named, 0},
        {7, "", named, named, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " " + c.marked);
        if (c.option >= 0)
            model.SetServiceLoadOption(c.option);
        options->SetSpecifiedServices(Cy_XString(c.marked));
        // Removes the contents but keeps the service items, so that each case loads its forms
        // afresh instead of finding those of the case before.
        for (const char* prefix : {"Base", "Lib"})
            if (HTREEITEM item = model.GetTree().GetChildItem(root, 2, prefix, 0))
                model.GetTree().DeleteChildItem(item);
        // The count runs on over the life of the model, so only the difference belongs to this
        // case.
        const int before = model.GetFormParseCount();
        ASSERT_EQ(model.LoadServices(Services(), root), 1);
        EXPECT_EQ(model.GetFormParseCount() - before, c.parses);
        // The count alone cannot tell which service was parsed: "Base" and "Lib;Other" both give
        // 1. The two dumps settle it.
        EXPECT_EQ(Dump(model.GetTree().GetChildItem(root, 2, "Base", 0)), "2 Base\n" + c.base);
        EXPECT_EQ(Dump(model.GetTree().GetChildItem(root, 2, "Lib", 0)), "2 Lib\n" + c.lib);
    }
    options->SetSpecifiedServices(Cy_XString(""));
}

} // namespace load_items_test
