// The item-type tables, the tree lookups over a small project tree, and
// the element tests over parsed XML.
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/CQDTreeModel.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace tree_lookups_test {

using namespace lumide::project;

TEST(ProjectTreeLookups, ItemTypeTables)
{
    // Members map to the folder type that holds them, and several may share one: 25 and 29 both
    // give 22. A folder type such as 22, or a type without a folder such as 14, gives itself.
    const std::pair<int, int> kFolderOf[] = {{25, 22}, {22, 22}, {29, 22}, {37, 35}, {36, 35}, {13, 12},
                                             {90, 89}, {14, 14}, {32, 31}, {20, 19}};
    for (const auto& [type, folder] : kFolderOf)
        EXPECT_EQ(GetFolderItemType(type), folder) << type;
    // Not a full inverse of the table above. 22 stays 22 although 25 and 29 map to it, and 35
    // gives 36 although 37 belongs there too.
    const std::pair<int, int> kMemberOf[] = {{12, 13}, {15, 16}, {17, 18}, {19, 20}, {22, 22},
                                             {31, 32}, {33, 34}, {35, 36}, {89, 90}, {14, 14}};
    for (const auto& [type, member] : kMemberOf)
        EXPECT_EQ(GetMemberItemType(type), member) << type;
    // The undo area is finer than the folder: 36 and 37 share folder type 35 but have areas 17 and
    // 18.
    const std::pair<int, int> kAreas[] = {{37, 18}, {43, 19}, {21, 11}, {14, 0}, {12, 6}, {18, 7},
                                          {16, 8},  {20, 9},  {34, 13}, {26, 14}, {30, 15}, {32, 16},
                                          {36, 17}, {90, 20}};
    for (const auto& [type, area] : kAreas)
        EXPECT_EQ(GetUndoAreaOfItemType(type), area) << type;
    // Area 18 is in use, by type 37, yet has no element name. The answer is then an empty string
    // and not null, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(GetUndoAreaElementName(10), "ADL");
    EXPECT_STREQ(GetUndoAreaElementName(14), "MainFrame");
    EXPECT_STREQ(GetUndoAreaElementName(18), "");
    const std::pair<int, const char*> kNames[] = {{14, ""}, {11, "Source"}, {90, "Screen"}, {29, "TabFramePage"},
                                                   {43, "Script"}, {38, ""}};
    for (const auto& [type, name] : kNames)
        EXPECT_STREQ(GetItemTypeElementName(type), name) << type;
}

class ProjectTreeLookupsTree : public model_test_support::ModelTest {
protected:
    // Adds an item backed by a file object. Each gets the text "f", so a lookup can tell them
    // apart only by the file's path and the type. The path is merely recorded; a test that needs
    // content must write the file itself.
    HTREEITEM AddFile(HTREEITEM parent, int type, const std::string& path)
    {
        auto* file = new CTiFile;
        file->SetPath(path.c_str());
        auto* item = new CTiFileItem(nullptr, &tree, nullptr, "f", type, nullptr, file, 0);
        HTREEITEM handle = tree.InsertItem("f", type, nullptr, 0, parent, TVI_LAST, item);
        return handle;
    }
    CQDTreeModel tree;
};

TEST_F(ProjectTreeLookupsTree, FindByPathAndUnderType)
{
    HTREEITEM project = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    HTREEITEM base = tree.InsertItem("Base", 2, nullptr, 0, project);
    // The only file here that exists on disk, because the text search further down reads its
    // content.
    HTREEITEM form = AddFile(base, 38, Write("Base/a.jfdl", "<FDL><Form id=\"needle\"/></FDL>"));
    HTREEITEM scriptComponent = AddFile(base, 6, Path("Base/c.js"));
    HTREEITEM adl = AddFile(project, 21, Path("start.jadl"));
    HTREEITEM globals = tree.InsertItem("GlobalVariables", 11, nullptr, 0, project);
    HTREEITEM datasets = tree.InsertItem("Datasets", 12, nullptr, 0, globals);
    HTREEITEM globalDataset = tree.InsertItem("ds", 13, nullptr, 0, datasets);
    HTREEITEM domain = tree.InsertItem("dom", 51, nullptr, 0, base);
    HTREEITEM model = tree.InsertItem("model", 3, nullptr, 0, domain);
    // A second item of type 13, this one under a model in a service, where the first sits under
    // GlobalVariables. The drag checks depend on that difference in ancestors.
    HTREEITEM layout = tree.InsertItem("in", 13, nullptr, 0, model);
    HTREEITEM column = tree.InsertItem("col", 14, nullptr, 0, layout);

    // This item has no file, so it is found by its text, also without regard to case.
    EXPECT_EQ(FindProjectTreeItemByPath(tree, project, "base", 2), base);
    EXPECT_EQ(FindProjectTreeItemByPath(tree, project, Path("BASE/A.JFDL").c_str(), 38), form);  // paths without case
    // Asking for type 47 finds an item of type 6, but the next line shows that it does not find a
    // form of type 38.
    EXPECT_EQ(FindProjectTreeItemByPath(tree, project, Path("Base/c.js").c_str(), 47), scriptComponent);
    EXPECT_EQ(FindProjectTreeItemByPath(tree, project, Path("Base/a.jfdl").c_str(), 47), nullptr);
    EXPECT_EQ(FindProjectTreeItemByPath(tree, project, Path("start.jadl").c_str(), 21), adl);
    // The text matches but the type does not, so nothing is found.
    EXPECT_EQ(FindProjectTreeItemByPath(tree, project, "Base", 13), nullptr);
    EXPECT_EQ(FindProjectTreeItemByPath(tree, nullptr, "Base", 2), nullptr);

    // Type alone does not decide: both items are of type 13, but only the one under the service's
    // model counts. The model itself does not.
    EXPECT_FALSE(IsServiceFileDragItem(tree.GetItemData(globalDataset)));
    EXPECT_TRUE(IsServiceFileDragItem(tree.GetItemData(column)));
    EXPECT_TRUE(IsServiceFileDragItem(tree.GetItemData(layout)));
    EXPECT_FALSE(IsServiceFileDragItem(tree.GetItemData(model)));
    EXPECT_FALSE(IsServiceFileDragItem(nullptr));
    // The search climbs through all ancestors, not just the parent: column 14, layout 13, model 3,
    // then domain 51.
    EXPECT_TRUE(IsUnderItemType(tree.GetItemData(column), 51));
    EXPECT_FALSE(IsUnderItemType(tree.GetItemData(column), 11));
    EXPECT_FALSE(IsUnderItemType(nullptr, 0));

    // The text is sought in the form's file, where it is an id. Unlike paths, it must match in
    // case, and an empty text finds nothing.
    EXPECT_TRUE(FindTextInProjectForms(tree, project, "needle"));
    EXPECT_FALSE(FindTextInProjectForms(tree, project, "NEEDLE"));
    EXPECT_FALSE(FindTextInProjectForms(tree, project, ""));

    std::vector<CTiObject*> objects;
    // Only direct children are collected: the layout counts, the column beneath it does not. A
    // null item gives -1, which keeps it distinct from an item without children.
    EXPECT_EQ(CollectChildItemObjects(tree, model, objects), 1);
    EXPECT_EQ(objects[0], tree.GetItemData(layout));
    EXPECT_EQ(CollectChildItemObjects(tree, nullptr, objects), -1);
}

// Owns a parsed document for the length of a test. Nodes taken from Root() are valid only while
// this object lives.
struct Parsed {
    explicit Parsed(const char* text) : doc(xmlReadMemory(text, int(strlen(text)), "t.xml", nullptr, XML_PARSE_NONET)) {}
    ~Parsed() { xmlFreeDoc(doc); }
    _xmlNode* Root() const { return xmlDocGetRootElement(doc); }
    xmlDoc* doc;
};

TEST_F(ProjectTreeLookupsTree, ElementTests)
{
    // Written without blanks between elements, so that root->last is the pivotdataset element and
    // not a text node.
    Parsed doc("<A><B x=\"1\"/><C><D/><B/></C><pivotdataset/></A>");
    _xmlNode* root = doc.Root();
    EXPECT_TRUE(HasChildWithAttribute(root, "x", "1", false));
    EXPECT_TRUE(HasChildWithAttribute(root, "y", "", false));  // a missing attribute matches ""
    EXPECT_TRUE(HasChildWithAttribute(root, "y", "", true));
    EXPECT_FALSE(HasChildWithAttribute(root, "x", "2", true));
    EXPECT_TRUE(IsDatasetElement(root->last));
    EXPECT_FALSE(IsDatasetElement(root));

    std::vector<std::string> names;
    // Children come before their parent and each name is kept once: B, then D inside C, whose own
    // B is already listed, then C, pivotdataset and A. Six elements give five names.
    EXPECT_EQ(CollectElementNames(root, names), 5);
    EXPECT_EQ(names, (std::vector<std::string>{"B", "D", "C", "pivotdataset", "A"}));
    EXPECT_EQ(CollectElementNames(nullptr, names), -1);

    _xmlNode* c = GetOrAppendChild(root, "C", 0, false);
    EXPECT_STREQ(reinterpret_cast<const char*>(c->name), "C");
    // The index counts from zero among children of that name. C has one B, so index 1 is missing
    // and gives null unless creation is asked for; then the new element goes in last.
    EXPECT_EQ(GetOrAppendChild(c, "B", 1, false), nullptr);
    _xmlNode* added = GetOrAppendChild(c, "B", 1, true);
    EXPECT_EQ(c->last, added);

    // The root's name decides first, giving 11. Otherwise a Dataset child gives 13 whatever the
    // root is called. A file with neither, one that does not parse and one that is missing all
    // give -1.
    EXPECT_EQ(GetGlobalVariablesFileKind(Write("g.xml", "<GlobalVariables/>").c_str()), 11);
    EXPECT_EQ(GetGlobalVariablesFileKind(Write("d.xml", "<Any><Dataset/></Any>").c_str()), 13);
    EXPECT_EQ(GetGlobalVariablesFileKind(Write("x.xml", "<Any/>").c_str()), -1);
    EXPECT_EQ(GetGlobalVariablesFileKind(Write("bad.xml", "<Any>").c_str()), -1);
    EXPECT_EQ(GetGlobalVariablesFileKind(Path("missing.xml").c_str()), -1);
}

} // namespace tree_lookups_test
