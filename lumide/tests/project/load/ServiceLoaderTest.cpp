// Service contents over fixture folders: a business service's domains,
// models and layouts from its model list (the url written back when the
// project names none, display texts joined), a file service's filters,
// order and links, a script service's files and functions, and each
// loader's progress share.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "tests/ModelTestSupport.h"
#include "tests/TiLoopbackService.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace service_loader_test {

using lumide::project::CBarProjectModel;

// Service() finds these entries by their exact prefixid, and each test loads the one whose type it
// needs. The component's module Lib::calc.js names a file inside the Lib service, which is why
// ScriptServiceFilesAndFunctions expects calc as an item of type 6 while the other scripts there
// are of type 47.
constexpr const char* kTypeDefinition =
    "<TypeDefinition version=\"1.1\"><Components>"
    "<Component id=\"calc\" classname=\"calc\" type=\"Script\" module=\"Lib::calc.js\"/>"
    "</Components><Services>"
    "<Service prefixid=\"Svc\" type=\"bs\" url=\"./svc/\"/>"
    "<Service prefixid=\"Files\" type=\"file\" url=\"./Files/\"/>"
    "<Service prefixid=\"Lib\" type=\"js\" url=\"./Lib/\"/>"
    "</Services></TypeDefinition>";

// The first row has a domain, a model and a title, the second only a domain and a title, so a load
// that shows models alone gives stock no child. Of the three layout ids in the first row the loads
// show input and OUTPUT, and nowhere gets no item. The text has no whitespace between elements,
// which the walk through root children in the refresh test relies on.
constexpr const char* kModelList =
    "<Root><Dataset id=\"list\"><ColumnInfo/><Rows>"
    "<Row><Col id=\"domain\">sales</Col><Col id=\"model\">orders</Col><Col id=\"title\">Orders</Col>"
    "<DatasetLayout><Dataset id=\"input\"/><Dataset id=\"OUTPUT\"/><Dataset id=\"nowhere\"/></DatasetLayout></Row>"
    "<Row><Col id=\"domain\">stock</Col><Col id=\"title\">Items</Col></Row>"
    "</Rows></Dataset></Root>";

class ProjectServiceLoader : public model_test_support::ModelTest {
protected:
    // The type definition is on disk before any test calls OpenProject, which loads it by name. A
    // test that needs another one overwrites p/td.xml first, as the refresh test does.
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        for (const char* sub : {"svc", "Files/sub", "Files/Upper", "Lib"})
            std::filesystem::create_directories(folder + "/" + sub);
        Write("p/td.xml", kTypeDefinition);
        model.SetProjectFolder(folder.c_str());
        model.SetFrame(&frame);
        // No item object is passed here, yet OpenProject casts the data of this item to
        // CTiProjectItem, so type 0 must make the tree supply one.
        root = model.GetTree().InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    }
    void TearDown() override
    {
        // The items go while the model and the frame are still alive, since the fixture's members
        // are destroyed only after TearDown has returned.
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    // Writes p.jprj with the given service entries, opens it in the root item and then loads the
    // type definition below that item. It may run several times in one test: the file is
    // overwritten and the same root item opened again. A failed ASSERT here leaves only this
    // helper, so the calling test goes on after it.
    void OpenProject(const std::string& services)
    {
        Write("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><TypeDefinition url=\"td.xml\"/><Services>" +
                              services + "</Services></Project>");
        auto* project = dynamic_cast<CTiProjectItem*>(model.GetTree().GetItemData(root));
        ASSERT_EQ(project->Open(Cy_XString((folder + "/p.jprj").c_str()), 111), 1);
        model.SetProjectItem(project);
        ASSERT_EQ(model.LoadTypeDefinition("td.xml", root), 1);
    }
    // The service item of the type definition's entry of that prefix.
    HTREEITEM Service(const char* prefix)
    {
        // The node handed to the new item belongs to the type definition that is loaded now, so
        // this comes after OpenProject. Each call inserts one more item under the root, also for a
        // prefix asked for before; an unknown prefix gives null.
        _xmlNode* services = lumide::project::FirstChildNamed(model.GetTypedefItem()->GetNode(), "Services");
        for (_xmlNode* child = services->children; child; child = child->next)
            if (lumide::project::AttributeOf(child, "prefixid") == prefix)
                return model.GetTree().InsertItem(prefix, 2, child, 0, root);
        return nullptr;
    }
    std::string Dump(HTREEITEM item) { return project_doubles::DumpTree(model.GetTree(), item); }
    long long Sum() const { return frame.progressSum; }

    std::string folder;
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    HTREEITEM root = nullptr;
};

TEST_F(ProjectServiceLoader, BusinessServiceModelsAndLayouts)
{
    // No url in the project's entry: the list is "<prefix>.jds", written
    // back into the project document (not to disk).
    OpenProject("<Service id=\"svc\"/>");
    // The entry's id is svc and the prefix Svc, and they still find each other; the file name is
    // taken from the prefix, so the list must be called Svc.jds.
    Write("p/Svc.jds", kModelList);
    HTREEITEM svc = Service("Svc");
    ASSERT_EQ(model.LoadBusinessService(svc, 1000), 1);
    // In a dump each level is indented by two spaces and shows the item's type number, then its
    // text. The first row becomes domain 51, model 3 and layouts 12; the second has no model value
    // and stops at its domain.
    EXPECT_EQ(Dump(svc), "2 Svc\n"
                         "  51 sales\n"
                         "    3 orders\n"
                         "      12 input\n"
                         "      12 OUTPUT\n"
                         "  51 stock\n");
    // The lookup by prefix returns the entry written as id svc, whose missing url the load has
    // filled in. The file on disk is searched afterwards to show that it was not saved.
    _xmlNode* entry = model.FindProjectServiceElement("Svc", true);
    EXPECT_EQ(lumide::project::AttributeOf(entry, "url"), "Svc.jds");
    EXPECT_EQ(Read(folder + "/p.jprj").find("Svc.jds"), std::string::npos);
    // The whole share of 1000 reached the frame, with nothing added by opening the project or
    // loading the type definition.
    EXPECT_EQ(Sum(), 1000);
}

// A model's refresh asks the service for its layout (the settings'
// dataset_layout after the service's url, with its domain and model),
// shows it, and keeps a copy in the model list's row; a failed request
// shows the copy the list kept, and without dataset_layout nothing is asked.
TEST_F(ProjectServiceLoader, ModelRefreshFetchesTheLayoutIntoTheList)
{
    TiLoopbackService service(folder + "/requests.log");
    ASSERT_GT(service.Port(), 0);
    std::string definition = kTypeDefinition;
    // Swaps the six characters of ./svc/ for the loopback service's address, so that layout
    // requests of this service go there. The change is made in a string copy, and the file is
    // rewritten before OpenProject reads it.
    definition.replace(definition.find("./svc/"), 6, service.Base());
    Write("p/td.xml", definition);
    // The entry's dispcolumntxt of id:size is what makes a column appear as "code : 10" in the
    // expected tree, its id joined with its size.
    const auto open = [&](const char* layout) {
        OpenProject(std::string("<Service id=\"Svc\" url=\"svc.jds\" dispcolumntxt=\"id:size\" dataset_layout=\"") +
                    layout + "\"/>");
    };
    open("/svc/layout?x=1");
    Write("p/svc.jds", kModelList);
    HTREEITEM svc = Service("Svc");
    ASSERT_EQ(model.LoadBusinessService(svc, 10), 1);
    auto& tree = model.GetTree();
    HTREEITEM orders = tree.GetChildItem(tree.GetChildItem(svc));
    ASSERT_EQ(tree.GetItemText(orders), "orders");

    // Before this call the item shows input and OUTPUT from the list. The refresh replaces them
    // with what the service answers, including the nested items that the list's bare ids could not
    // give.
    model.RefreshItem(orders);
    const std::string fetched = "3 orders\n"
                                "  12 input\n"
                                "    52 from\n"
                                "    13 lines\n"
                                "      14 code : 10\n"
                                "      14 qty : 4\n"
                                "  12 output\n";
    EXPECT_EQ(Dump(orders), fetched);
    EXPECT_EQ(service.Log(), "/svc/layout?x=1&domain=sales&model=orders\n");
    auto* list = dynamic_cast<CTiFileItem*>(tree.GetItemData(svc));
    // The first child of the root is the Dataset only because kModelList has no whitespace before
    // it. From there the path is Rows, then the first Row, the one with model orders.
    _xmlNode* row = lumide::project::FirstChildNamed(
        lumide::project::FirstChildNamed(list->GetDocument()->GetRootNode()->children, "Rows"), "Row");
    std::string kept;
    // In the list's row the data sets lie side by side: lines, shown below input in the tree, is
    // here a sibling between input and output. The ids the row held at first, nowhere among them,
    // have been replaced.
    for (_xmlNode* set = lumide::project::FirstChildNamed(row, "DatasetLayout")->children; set; set = set->next)
        kept += lumide::project::AttributeOf(set, "id") + " ";
    EXPECT_EQ(kept, "input lines output ");

    // The request fails: the list's copy is shown.
    _xmlNode* entry = model.FindProjectServiceElement("Svc", true);
    // The attribute is changed in the opened project document, without a reload, so the refresh
    // must read the setting anew each time.
    xmlSetProp(entry, BAD_CAST "dataset_layout", BAD_CAST "/svc/fail");
    model.RefreshItem(orders);
    EXPECT_EQ(Dump(orders), "3 orders\n  12 input\n");
    // No layout request configured: nothing is asked, nothing changes.
    xmlSetProp(entry, BAD_CAST "dataset_layout", BAD_CAST "");
    const std::string before = Dump(orders);
    model.RefreshItem(orders);
    EXPECT_EQ(Dump(orders), before);
    // Three refreshes but two requests: the one with the empty dataset_layout left no line in the
    // log.
    EXPECT_EQ(service.Log(), "/svc/layout?x=1&domain=sales&model=orders\n/svc/fail&domain=sales&model=orders\n");
}

TEST_F(ProjectServiceLoader, DisplayTextsJoinTheNamedColumns)
{
    // With dispsvctxt the second row gets a model item although it has no model value, because its
    // title supplies the text Items; without the setting the same row showed only its domain.
    OpenProject("<Service id=\"Svc\" url=\"list.jds\" dispsvctxt=\"model:title\"/>");
    Write("p/list.jds", kModelList);
    HTREEITEM svc = Service("Svc");
    ASSERT_EQ(model.LoadBusinessService(svc, 10), 1);
    // A row with both values joins them; a row with only the second shows it.
    EXPECT_EQ(Dump(svc), "2 Svc\n"
                         "  51 sales\n"
                         "    3 orders : Orders\n"
                         "      12 input\n"
                         "      12 OUTPUT\n"
                         "  51 stock\n"
                         "    3 Items\n");
    // Without a row the result is an empty string and not a null pointer, which EXPECT_STREQ would
    // tell apart.
    EXPECT_STREQ(CBarProjectModel::JoinDisplayValues(nullptr, "a:b"), "");
}

TEST_F(ProjectServiceLoader, BusinessServiceWithoutListOrOutsideTheProject)
{
    // A missing list leaves an empty subtree with the file attached; the
    // caller steps the share (0). A url leaving the project lists nothing.
    OpenProject("<Service id=\"Svc\" url=\"none.jds\"/><Service id=\"Out\" url=\"../../svc.jds\"/>");
    HTREEITEM svc = Service("Svc");
    EXPECT_EQ(model.LoadBusinessService(svc, 10), 0);
    EXPECT_EQ(model.GetTree().GetChildItem(svc), nullptr);
    // The file object is attached even though nothing could be read, and its path is the project
    // folder joined with the entry's url.
    auto* item = dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(svc));
    ASSERT_NE(item->GetFile(), nullptr);
    EXPECT_EQ(std::string(item->GetFile()->GetFileFullPath().GetString()), folder + "/none.jds");
    EXPECT_EQ(Sum(), 0);
}

TEST_F(ProjectServiceLoader, FileServiceFiltersAndOrder)
{
    Write("p/Files/b.xml", "x");
    Write("p/Files/A.TXT", "x");
    Write("p/Files/c.png", "x");
    Write("p/Files/t.jtheme", "x");
    Write("p/Files/sub/in.xml", "x");
    Write("p/Files/Upper/u.txt", "x");
    Write("outside.xml", "x");
    // Neither link may show up in a dump. The first leads to a file outside the service's folder,
    // the second to the folder above the project, so following it with include_subdir would come
    // back to Files through up/p/Files and go round again.
    std::filesystem::create_symlink(Path("outside.xml"), folder + "/Files/link.xml");
    std::filesystem::create_symlink(Path("."), folder + "/Files/up");
    // An empty file_ext works like the star. t.jtheme is missing even from those two dumps. The
    // list xml;txt still takes A.TXT, so the case of an extension does not matter. Folders come
    // before files, and Upper before sub, as in byte order, where capitals precede small letters.
    struct Case {
        const char* ext;
        const char* include;
        const char* dump;
    } cases[] = {
        {"*", "false", "2 Files\n  54 A.TXT\n  54 b.xml\n  54 c.png\n"},
        {"", "false", "2 Files\n  54 A.TXT\n  54 b.xml\n  54 c.png\n"},
        {"xml;TXT", "false", "2 Files\n  54 A.TXT\n  54 b.xml\n"},
        {"xml;txt", "true",
         "2 Files\n  53 Upper\n    54 u.txt\n  53 sub\n    54 in.xml\n  54 A.TXT\n  54 b.xml\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        OpenProject(std::string("<Service id=\"Files\" file_ext=\"") + c.ext + "\" include_subdir=\"" + c.include +
                    "\"/>");
        HTREEITEM files = Service("Files");
        // The frame adds up progress over its whole life, so each case starts from zero to compare
        // with its own share of 7.
        frame.progressSum = 0;
        ASSERT_EQ(model.LoadFileService(files, 7), 1);
        EXPECT_EQ(Dump(files), c.dump);
        EXPECT_EQ(Sum(), 7);
        // The service item goes before the next round, whose OpenProject loads the type definition
        // again and so replaces the entries the item was made from.
        model.GetTree().DeleteItem(files);
    }
    // The extension list of a service entry matches its id exactly.
    OpenProject("<Service id=\"files\" file_ext=\"png\"/>");
    HTREEITEM files = Service("Files");
    ASSERT_EQ(model.LoadFileService(files, 1), 1);
    EXPECT_EQ(model.GetTree().GetItemCount(files), 3);
}

TEST_F(ProjectServiceLoader, ScriptServiceFilesAndFunctions)
{
    // The project has no entry for Lib at all, and the load below still succeeds from the type
    // definition's entry.
    OpenProject("");
    Write("p/Lib/a.js", "function a() {}\nfunction b() {}\nfunction c() {}\n");
    Write("p/Lib/b.jjs", "var x = 1;\n");
    Write("p/Lib/calc.js", "function add(p, q) { return p + q; }\n");
    Write("p/Lib/notes.txt", "x");
    Write("p/Lib/bad.js", "function (\n");
    HTREEITEM lib = Service("Lib");
    ASSERT_EQ(model.LoadScriptServiceFiles(lib, 100), 1);
    // Functions stand in reverse order of the source, c before a, and files by name without
    // extension. notes.txt is left out. bad.js cannot be parsed and still gets its item, without
    // functions, while the one message goes to the output pane and the files after it are loaded.
    EXPECT_EQ(Dump(lib), "2 Lib\n"
                         "  47 a\n"
                         "    44 c\n"
                         "    44 b\n"
                         "    44 a\n"
                         "  47 b\n"
                         "  47 bad\n"
                         "  6 calc\n"
                         "    44 add\n");
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].id, 16605u);
    EXPECT_EQ(m_output.lines[0].text, "Fail to parse script.");
    EXPECT_EQ(Sum(), 100);
    // An item without a service element has nothing to load from and answers 0.
    HTREEITEM empty = model.GetTree().InsertItem("E", 2, nullptr, 0, root);
    EXPECT_EQ(model.LoadScriptServiceFiles(empty, 100), 0);
}

} // namespace service_loader_test
