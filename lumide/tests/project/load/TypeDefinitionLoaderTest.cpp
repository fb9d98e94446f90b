// The type definition in the project tree over fixture files: the
// component and update folders and their item types, the component list
// refilled on every load, the failures that leave no folders, and a user
// component added from the IDE (the element's bytes, its module reference,
// tree, toolbox and the source it opens).
#include "lumide/project/model/CBarProjectModel.h"

#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace typedef_loader_test {

using lumide::project::CBarProjectModel;

// One component for each item type the loader knows here, with the type names in mixed case, and
// one element of another name that must be skipped. Unlike the shorter definitions below it has
// line breaks between elements, so the loader also has to pass over text nodes.
constexpr const char* kTypeDefinition =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<TypeDefinition version=\"1.1\">\n"
    "  <Components>\n"
    "    <Component id=\"Button\" classname=\"Button\" type=\"JavaScript\"/>\n"
    "    <Component id=\"calc\" classname=\"calc\" type=\"Script\" module=\"Lib::calc.js\"/>\n"
    "    <Component id=\"card\" classname=\"card\" type=\"composite\" module=\"Base::card.jfdl\"/>\n"
    "    <Component id=\"login\" classname=\"login\" type=\"USERFORM\"/>\n"
    "    <NotAComponent id=\"x\"/>\n"
    "  </Components>\n"
    "  <Services>\n"
    "    <Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>\n"
    "    <Service prefixid=\"Lib\" type=\"jjs\" url=\"./Lib/\"/>\n"
    "  </Services>\n"
    "  <Update><Item systemtype=\"WINDOWS\"/><Item systemtype=\"LINUX\"/></Update>\n"
    "</TypeDefinition>\n";

class ProjectTypeDefinition : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        std::filesystem::create_directories(folder + "/Base");
        std::filesystem::create_directories(folder + "/Lib");
        model.SetProjectFolder(folder.c_str());
        model.SetFrame(&frame);
        model.SetDesignTools(&tools);
        root = model.GetTree().InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    }
    void TearDown() override
    {
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    std::string Dump(HTREEITEM item) { return project_doubles::DumpTree(model.GetTree(), item); }
    // The first child of the root, null while nothing is loaded. Items a test adds to the root
    // itself must come after the type definition, as the Lib service does in AddedUserComponent.
    HTREEITEM TypedefTree() { return model.GetTree().GetChildItem(root); }

    std::string folder;
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    project_doubles::RecordingDesignTools tools;
    HTREEITEM root = nullptr;
};

TEST_F(ProjectTypeDefinition, ComponentsAndUpdatesByType)
{
    Write("p/td.xml", kTypeDefinition);
    model.GetComponentList().AddComponent(nullptr, nullptr, 0);  // refused: nothing stays from before
    ASSERT_EQ(model.LoadTypeDefinition("td.xml", root), 1);
    // The type attribute picks the number: JavaScript 5, Script 6, composite 7 and USERFORM 8,
    // whatever its case. Update entries are shown by their systemtype.
    EXPECT_EQ(Dump(TypedefTree()), "1 TypeDefinition\n"
                                   "  4 Components\n"
                                   "    5 Button\n"
                                   "    6 calc\n"
                                   "    7 card\n"
                                   "    8 login\n"
                                   "  9 Update\n"
                                   "    10 WINDOWS\n"
                                   "    10 LINUX\n");
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"status Loading project file \"td.xml\" ..."}));
    ASSERT_NE(model.GetTypedefItem(), nullptr);
    EXPECT_EQ(model.GetTypedefItem()->GetTreeItem(), TypedefTree());
    // Four entries, one for each Component element: neither the refused call before the load nor
    // NotAComponent has left one.
    EXPECT_EQ(model.GetComponentList().GetCount(), 4);
    EXPECT_STREQ(model.GetComponentList().Items(1)->id, "calc");

    // Loading again into the same item keeps one folder and one item each,
    // and an empty Components element empties the list.
    Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/></TypeDefinition>");
    auto* typedefItem = model.GetTypedefItem();
    // Open replaces the item's document, so GetNode is asked again afterwards; a node kept from
    // the first load would belong to the old one.
    ASSERT_EQ(typedefItem->Open(Cy_XString((folder + "/td.xml").c_str()), 111), 1);
    EXPECT_EQ(model.LoadTypedefComponents(typedefItem->GetNode()->children, TypedefTree()), 1);
    EXPECT_EQ(model.GetComponentList().GetCount(), 0);
    // The list and the tree part here: the list follows the empty element and drops to 0, while
    // the folder keeps the four items of the first load.
    EXPECT_EQ(model.GetTree().GetItemCount(model.GetTree().GetChildItem(TypedefTree())), 4);
    EXPECT_EQ(model.LoadTypedefComponents(nullptr, TypedefTree()), 0);
    EXPECT_EQ(model.LoadTypedefUpdates(typedefItem->GetNode(), nullptr), 0);
}

TEST_F(ProjectTypeDefinition, FailuresLeaveNoFolders)
{
    EXPECT_EQ(model.LoadTypeDefinition("", root), 0);
    EXPECT_EQ(model.LoadTypeDefinition("td.xml", nullptr), 0);
    EXPECT_EQ(model.LoadTypeDefinition("missing.xml", root), 0);  // the version check cannot read it
    EXPECT_EQ(model.GetTree().GetChildItem(root), nullptr);
    // The start tags can be read and the end tags are missing. The load therefore gets further
    // than with a missing file: it inserts the type definition's item, then fails before any
    // folder is made below it.
    Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components>");  // does not parse
    EXPECT_EQ(model.LoadTypeDefinition("td.xml", root), 0);
    ASSERT_NE(TypedefTree(), nullptr);  // the item may stand
    EXPECT_EQ(Dump(TypedefTree()), "1 TypeDefinition\n");
}

TEST_F(ProjectTypeDefinition, AddedUserComponent)
{
    Write("p/td.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TypeDefinition version=\"1.1\"><Components/>"
                      "<Services><Service prefixid=\"Lib\" type=\"jjs\" url=\"./Lib/\"/></Services>"
                      "</TypeDefinition>\n");
    ASSERT_EQ(model.LoadTypeDefinition("td.xml", root), 1);
    // The tree's services are what service URLs resolve through.
    _xmlNode* services = model.GetTypedefItem()->GetNode()->children->next;
    model.GetTree().InsertItem("Lib", 2, services->children, 0, root);
    // Drops the status line recorded by the load, so that the list compared below holds only what
    // the two additions caused.
    frame.calls.clear();

    // The first path lies in the folder of the Lib service and becomes Lib::calc.js. The second
    // lies in no service's folder and is written relative to the project, as other/o.js. Neither
    // source file exists on disk, and the additions succeed all the same.
    ASSERT_EQ(model.AddTypedefComponent("calc", (folder + "/Lib/calc.js").c_str(), "Script"), 1);
    ASSERT_EQ(model.AddTypedefComponent("other", (folder + "/other/o.js").c_str(), "Script"), 1);
    // The file had no encoding mark and is written without one.
    EXPECT_EQ(Read(folder + "/td.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<TypeDefinition version=\"1.1\">\n"
                    "  <Components>\n"
                    "    <Component id=\"calc\" type=\"Script\" classname=\"calc\" module=\"Lib::calc.js\" "
                    "version=\"1000\"/>\n"
                    "    <Component id=\"other\" type=\"Script\" classname=\"other\" module=\"other/o.js\" "
                    "version=\"1000\"/>\n"
                    "  </Components>\n"
                    "  <Services>\n"
                    "    <Service prefixid=\"Lib\" type=\"jjs\" url=\"./Lib/\"/>\n"
                    "  </Services>\n"
                    "</TypeDefinition>\n");
    EXPECT_EQ(Dump(TypedefTree()), "1 TypeDefinition\n  4 Components\n    6 calc\n    6 other\n");
    // For each component the order is the same: its source is opened, its image asked for, and the
    // toolbox rebuilt last, when the component can already be shown in it.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"open script " + folder + "/Lib/calc.js", "image calc",
                                                      "rebuild toolbox", "open script " + folder + "/other/o.js",
                                                      "image other", "rebuild toolbox"}));
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"AddComponent", "AddComponent"}));
    ASSERT_EQ(model.GetComponentList().GetCount(), 2);
    EXPECT_EQ(model.GetComponentList().Items(0)->imageIndex, 18);  // the frame has none

    // A composite gets image 56; a refusal of the engines answers 0.
    frame.calls.clear();
    // An empty path is accepted. The composite opens a form where the scripts above opened a
    // script.
    ASSERT_EQ(model.AddTypedefComponent("card", "", "Composite"), 1);
    EXPECT_EQ(model.GetComponentList().Items(2)->imageIndex, 56);
    EXPECT_EQ(frame.calls.front(), "open form");
    tools.addComponentResult = -1;
    EXPECT_EQ(model.AddTypedefComponent("refused", "", "Script"), 0);
}

TEST_F(ProjectTypeDefinition, AddedComponentKeepsTheFilesEncodingMark)
{
    const std::string body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TypeDefinition version=\"1.1\">"
                             "<Components/></TypeDefinition>\n";
    // The three bytes are the UTF-8 byte order mark. The second round loads into the same model
    // and root item, and its expected text has one component again, so nothing of the first round
    // may be carried over.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        SCOPED_TRACE(mark.empty() ? "unmarked" : "marked");
        Write("p/td.xml", mark + body);
        ASSERT_EQ(model.LoadTypeDefinition("td.xml", root), 1);
        ASSERT_EQ(model.AddTypedefComponent("calc", "", "Script"), 1);
        // Apart from the mark in front, both rounds expect the same bytes. The empty path gives an
        // empty module attribute, which is written and not left out.
        EXPECT_EQ(Read(folder + "/td.xml"), mark + "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                                   "<TypeDefinition version=\"1.1\">\n"
                                                   "  <Components>\n"
                                                   "    <Component id=\"calc\" type=\"Script\" classname=\"calc\" "
                                                   "module=\"\" version=\"1000\"/>\n"
                                                   "  </Components>\n"
                                                   "</TypeDefinition>\n");
    }
}

TEST_F(ProjectTypeDefinition, AddingWithoutComponentsOrWhenTheWriteFails)
{
    EXPECT_EQ(model.AddTypedefComponent("a", "", "Script"), 0);  // no type definition
    Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/></TypeDefinition>");
    ASSERT_EQ(model.LoadTypeDefinition("td.xml", root), 1);
    std::filesystem::remove(folder + "/td.xml");
    // A folder at the file's path makes the write fail for any user, whereas a read-only file
    // would not stop a test run as root.
    std::filesystem::create_directory(folder + "/td.xml");  // the write cannot replace a folder
    EXPECT_EQ(model.AddTypedefComponent("a", "", "Script"), 0);
    ASSERT_FALSE(m_output.lines.empty());
    EXPECT_EQ(m_output.lines.back().kind, 0);
    EXPECT_EQ(m_output.lines.back().id, 16557u);
    // The reason is built with strerror and not spelled out, so the check holds whatever wording
    // the C library has for EISDIR.
    EXPECT_EQ(m_output.lines.back().text, "Fail to save file : \"" + folder + "/td.xml\" : " + std::strerror(EISDIR));
    // After the failed write the tree, the document and the file agree again: no item below
    // Components and no child in its element.
    EXPECT_EQ(Dump(TypedefTree()), "1 TypeDefinition\n  4 Components\n");
    EXPECT_EQ(model.GetTypedefItem()->GetNode()->children->children, nullptr);  // the element went again
}

} // namespace typedef_loader_test
