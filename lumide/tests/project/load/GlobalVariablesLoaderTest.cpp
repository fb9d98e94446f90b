// The global variables in the project tree over fixture files: folders by
// kind only where the file has one, images only through their own loader
// (with their files resolved and the missing ones reported), a file that
// cannot be loaded leaving no item, and objects added from the tree.
#include "lumide/project/model/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <vector>

namespace globals_loader_test {

using lumide::project::CBarProjectModel;

// Each test starts with a loaded type definition, one form service named Base and a recording
// double for the design tools, and writes its own globals.xml before loading it. Results are read
// back as tree dumps, as recorded tool calls, as output lines and from the XML document itself.
class ProjectGlobalVariables : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        std::filesystem::create_directories(folder + "/Base");
        Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Services>"
                          "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/></Services></TypeDefinition>");
        // The project folder is set before anything is loaded because the tests pass bare names
        // such as "td.xml", which are looked up from it.
        model.SetProjectFolder(folder.c_str());
        model.SetFrame(&frame);
        model.SetDesignTools(&tools);
        root = model.GetTree().InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
        ASSERT_EQ(model.LoadTypeDefinition("td.xml", root), 1);
        // The fixture XML has no whitespace between tags, so the root's first child is the
        // Services element itself and its first child is the Service element. Indenting td.xml
        // would put text nodes there.
        _xmlNode* services = model.GetTypedefItem()->GetNode()->children;
        // The service item goes in before any global variables are loaded, so a test can tell
        // insertion right after the type definition from appending at the end.
        model.GetTree().InsertItem("Base", 2, services->children, 0, root);
    }
    void TearDown() override
    {
        // The tree is emptied here, while the frame and tools the model points to still exist; as
        // later members they are destroyed before the model.
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    std::string Dump(HTREEITEM item) { return project_doubles::DumpTree(model.GetTree(), item); }
    // Joins the texts of the root's direct children in tree order, without types or deeper levels,
    // so that only their position is compared.
    std::string TopTexts()
    {
        std::string out;
        auto& tree = model.GetTree();
        for (HTREEITEM child = tree.GetChildItem(root); child; child = tree.GetNextSiblingItem(child))
            out += tree.GetItemText(child).GetString() + std::string(";");
        return out;
    }
    // Needs a successful LoadGlobalVariables first, since the globals item is null until then. It
    // is looked up on each call instead of being kept.
    HTREEITEM GlobalsTree() { return model.GetGlobalvarsItem()->GetTreeItem(); }

    std::string folder;
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    project_doubles::RecordingDesignTools tools;
    HTREEITEM root = nullptr;
};

TEST_F(ProjectGlobalVariables, FoldersByKindAndImagesApart)
{
    // The kinds are interleaved on purpose: the two variables are apart and MergedDataset follows
    // the connection. The third image has a lower-case tag and must still be listed.
    Write("p/globals.xml", "<GlobalVariables version=\"1.0\">"
                           "<Dataset id=\"dsOrders\"/><Variable id=\"count\"/><Images><Image id=\"logo\" url=\"Base::logo.png\"/>"
                           "<Image id=\"gone\" url=\"img/gone.png\"/><image id=\"side\" url=\"img/side.gif\"/></Images>"
                           "<LiteDBConnection id=\"db\"/><MergedDataset id=\"dsAll\"/><Variable id=\"total\"/>"
                           "</GlobalVariables>");
    Write("p/Base/logo.png", "png");
    Write("p/img/side.gif", "gif");
    ASSERT_EQ(model.LoadGlobalVariables("globals.xml", root), 1);
    EXPECT_EQ(TopTexts(), "TypeDefinition;GlobalVariables;Base;");  // right after the type definition
    // A merged dataset shares folder 12 and item type 13 with plain datasets. Within a folder the
    // items keep file order, and the Images element gives no folder yet.
    EXPECT_EQ(Dump(GlobalsTree()), "11 GlobalVariables\n"
                                   "  12 Datasets\n"
                                   "    13 dsOrders\n"
                                   "    13 dsAll\n"
                                   "  15 Variables\n"
                                   "    16 count\n"
                                   "    16 total\n"
                                   "  19 Objects\n"
                                   "    20 db\n");
    // During the load only the variables reach the design tools; the datasets and the connection
    // cause no call.
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"AddGlobalItem Variable count", "AddGlobalItem Variable total"}));

    ASSERT_EQ(model.ReloadGlobalImages(), 1);
    HTREEITEM images = model.GetTree().GetNextSiblingItem(model.GetTree().GetChildItem(GlobalsTree()), FALSE);
    // Together with the call above this makes three sibling steps from Datasets, past Variables
    // and Objects, to the Images folder.
    for (int i = 0; i < 2; ++i)
        images = model.GetTree().GetNextSiblingItem(images);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(Dump(images), "17 Images\n  18 logo\n  18 gone\n  18 side\n");
    // The child index counts from 1. An empty result means that the item is no image or that it
    // has no file.
    auto imageFile = [&](int n) {
        auto* image = dynamic_cast<CTiImageItem*>(model.GetTree().GetItemData(model.GetTree().GetChildItem(images, n)));
        return image && image->GetFile() ? std::string(image->GetFile()->GetFileFullPath().GetString()) : "";
    };
    // "Base::logo.png" resolves through the service's folder, while "img/side.gif" is taken from
    // the project folder.
    EXPECT_EQ(imageFile(1), folder + "/Base/logo.png");
    EXPECT_EQ(imageFile(2), "");
    EXPECT_EQ(imageFile(3), folder + "/img/side.gif");
    ASSERT_EQ(m_output.lines.size(), 1u);
    EXPECT_EQ(m_output.lines[0].kind, 0);
    EXPECT_EQ(m_output.lines[0].id, 16560u);
    // The message names the image by its id, not by its url.
    EXPECT_EQ(m_output.lines[0].text, "Image file not found : \"gone\"");

    // Again: the same items, one more line for the missing file only.
    ASSERT_EQ(model.ReloadGlobalImages(), 1);
    EXPECT_EQ(Dump(images), "17 Images\n  18 logo\n  18 gone\n  18 side\n");
    EXPECT_EQ(m_output.lines.size(), 2u);
    // The tree is rebuilt whole, the images' folder with the rest.
    ASSERT_EQ(model.LoadGlobalVariablesTree(model.GetGlobalvarsItem()->GetNode(), GlobalsTree()), 1);
    // Three folders remain: Datasets, Variables and Objects. The images handle belongs to the
    // removed folder and must not be used after this.
    EXPECT_EQ(model.GetTree().GetItemCount(GlobalsTree()), 3);
}

TEST_F(ProjectGlobalVariables, OnlyVariablesAndFailures)
{
    Write("p/globals.xml", "<GlobalVariables><Variable id=\"a\"/></GlobalVariables>");
    ASSERT_EQ(model.LoadGlobalVariables("globals.xml", root), 1);
    EXPECT_EQ(Dump(GlobalsTree()), "11 GlobalVariables\n  15 Variables\n    16 a\n");
    EXPECT_EQ(model.LoadGlobalImages(nullptr, GlobalsTree()), 0);
    EXPECT_EQ(model.LoadGlobalVariablesTree(nullptr, GlobalsTree()), 0);

    // A second model is needed because the fixture's one already holds a globals item, which would
    // hide whether a failed load leaves one behind. It loads no type definition, so it knows no
    // services.
    CBarProjectModel other;
    other.SetProjectFolder(folder.c_str());
    HTREEITEM otherRoot = other.GetTree().InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    EXPECT_EQ(other.LoadGlobalVariables("", otherRoot), 0);
    EXPECT_EQ(other.LoadGlobalVariables("missing.xml", otherRoot), 0);
    Write("p/broken.xml", "<GlobalVariables>");
    EXPECT_EQ(other.LoadGlobalVariables("broken.xml", otherRoot), 0);
    EXPECT_EQ(other.LoadGlobalVariables("Nope::g.xml", otherRoot), 0);  // no such service
    EXPECT_EQ(other.GetTree().GetChildItem(otherRoot), nullptr);
    EXPECT_EQ(other.GetGlobalvarsItem(), nullptr);
    // TearDown empties only the fixture's own tree, so this one is cleared by hand.
    other.GetTree().DeleteAllItems();
}

TEST_F(ProjectGlobalVariables, InsertedObjectsAreNumberedAndUndoable)
{
    // The variable's id only begins with LiteDBConnection_0, so that number stays free; the
    // image's id matches number 1 exactly and takes it.
    Write("p/globals.xml", "<GlobalVariables><Variable id=\"LiteDBConnection_0x\"/><Images>"
                           "<Image id=\"LiteDBConnection_1\"/></Images></GlobalVariables>");
    ASSERT_EQ(model.LoadGlobalVariables("globals.xml", root), 1);
    EXPECT_EQ(model.InsertGlobalObject("LiteDBConnection"), nullptr);  // nothing selected
    model.GetTree().SelectItem(model.GetTree().GetChildItem(GlobalsTree()));
    // An object the engine cannot make stays out of its context.
    tools.calls.clear();
    HTREEITEM refused = model.InsertGlobalObject("Unknown");
    // The insertion itself still succeeds: the item is in the tree with a null object, and no
    // AddGlobalItem call follows the failed creation.
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(model.GetTree().GetItemData(refused)->GetObject(), nullptr);
    EXPECT_EQ(tools.calls, std::vector<std::string>{"CreateItemObject 20"});
    // Takes the refused object out again, so the later count sees only the three connections.
    ASSERT_EQ(model.GetGlobalvarsItem()->Undo(), 1);
    tools.makesObjectsFor = {20};
    tools.calls.clear();
    HTREEITEM first = model.InsertGlobalObject("LiteDBConnection");
    HTREEITEM second = model.InsertGlobalObject("LiteDBConnection");
    HTREEITEM third = model.InsertGlobalObject("LiteDBConnection");
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(model.GetTree().GetItemText(first), Cy_XString("LiteDBConnection_0"));
    // The image was never loaded into the tree here, so its id can only be found in the document.
    EXPECT_EQ(model.GetTree().GetItemText(second), Cy_XString("LiteDBConnection_2"));  // _1 is an image's
    EXPECT_EQ(model.GetTree().GetItemText(third), Cy_XString("LiteDBConnection_3"));
    // Only the first insertion's calls are compared: the object is created first, then registered
    // under its new id.
    EXPECT_EQ(std::vector<std::string>(tools.calls.begin(), tools.calls.begin() + 2),
              (std::vector<std::string>{"CreateItemObject 20", "AddGlobalItem LiteDBConnection LiteDBConnection_0"}));
    EXPECT_NE(model.GetTree().GetItemData(first)->GetObject(), nullptr);
    EXPECT_EQ(model.GetTree().GetItemType(model.GetTree().GetParentItem(first)), 19);

    CTiGlobalvarsItem* globals = model.GetGlobalvarsItem();
    ASSERT_TRUE(globals->CanUndo());
    ASSERT_EQ(globals->Undo(), 1);  // the last object leaves the file again
    int objects = 0;
    // Counts by element name, so the variable and the image whose ids contain the same text are
    // left out. Three insertions less one undo give 2.
    for (_xmlNode* e = globals->GetNode()->children; e; e = e->next)
        objects += e->type == XML_ELEMENT_NODE && std::string(reinterpret_cast<const char*>(e->name)) == "LiteDBConnection";
    EXPECT_EQ(objects, 2);
}

// Image files added from the tree: ids from the file titles, numbered
// past every id of the file; urls by service or relative to the project.
TEST_F(ProjectGlobalVariables, AddedImageFiles)
{
    Write("p/globals.xml", "<GlobalVariables><Variable id=\"Image0\"/></GlobalVariables>");
    for (const char* name : {"Base/a.png", "img/a.gif", "img/my pic.png", "img/b.jpg"})
        Write(std::string("p/") + name, "x");
    ASSERT_EQ(model.LoadGlobalVariables("globals.xml", root), 1);
    EXPECT_EQ(model.AddGlobalImageFiles({folder + "/Base/a.png"}), 0);  // nothing selected
    model.GetTree().SelectItem(GlobalsTree());
    // The last path lies beside the project folder and its file is never written, yet it counts
    // among the four added.
    ASSERT_EQ(model.AddGlobalImageFiles({folder + "/Base/a.png", folder + "/img/a.gif", folder + "/img/my pic.png",
                                         Path("outside.png")}),
              4);
    // The second "a" becomes a_0. The title "my pic" has a space and is replaced by a numbered
    // Image id, which is Image1 because the variable holds Image0.
    EXPECT_EQ(Dump(GlobalsTree()), "11 GlobalVariables *\n"  // modified
                                   "  15 Variables\n"
                                   "    16 Image0\n"
                                   "  17 Images\n"
                                   "    18 a\n"
                                   "    18 a_0\n"
                                   "    18 Image1\n"
                                   "    18 outside\n");
    std::vector<std::string> urls;
    _xmlNode* images = model.GetGlobalvarsItem()->GetImageGroupNode(0);
    for (_xmlNode* image = images->children; image; image = image->next)
        urls.push_back(lumide::project::AttributeOf(image, "url"));
    // Only the file inside the service's folder gets the prefix. The space in "my pic.png" is kept
    // as it is, and the outside file climbs out with "../".
    EXPECT_EQ(urls, (std::vector<std::string>{"Base::a.png", "img/a.gif", "img/my pic.png", "../outside.png"}));
    CTiGlobalvarsItem* globals = model.GetGlobalvarsItem();
    ASSERT_TRUE(globals->CanUndo());
    ASSERT_EQ(globals->Undo(), 1);  // one undo point for the whole addition
    EXPECT_EQ(lumide::project::FirstChildNamed(globals->GetImageGroupNode(1), "Image"), nullptr);
}

} // namespace globals_loader_test
