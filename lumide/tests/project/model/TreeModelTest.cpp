// The project tree model: objects by item type, records, ownership and
// deletion order, moves, the records of its items read back, and where a
// form or script may be pasted.
#include "lumide/project/model/tree/CQDTreeModel.h"
#include "lumide/project/model/tree/ClipboardRecords.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

namespace tree_model_test {

using lumide::project::CQDTreeModel;

// Checks the tree model on small trees built by hand, with no project on disk. The document helper
// supplies nodes to items whose object or paste answer depends on an element, and a logging object
// class makes destruction visible through one shared list of names. A test that reads this list
// clears it first, since it outlives every tree. Where a test has both a document and a tree, the
// document is declared first, so the tree and its objects end while their nodes still exist.
struct XmlDoc {
    XmlDoc() : doc(xmlNewDoc(BAD_CAST "1.0"))
    {
        xmlDocSetRootElement(doc, xmlNewNode(nullptr, BAD_CAST "Root"));
    }
    // Frees the whole document, including the nodes that Add handed out, so no item may use its
    // node after this.
    ~XmlDoc() { xmlFreeDoc(doc); }
    _xmlNode* Add(const char* name, const char* typeAttr = nullptr)
    {
        // The node is appended to the root and belongs to the document; callers never free it.
        _xmlNode* node = xmlNewChild(xmlDocGetRootElement(doc), nullptr, BAD_CAST name, nullptr);
        // Without typeAttr the attribute is absent, not empty, which is what the untyped service
        // in CanPasteInto relies on.
        if (typeAttr)
            xmlSetProp(node, BAD_CAST "type", BAD_CAST typeAttr);
        return node;
    }
    xmlDoc* doc;
};

std::vector<std::string>& DestroyLog()
{
    // Function-static, so it is still there when a tree destroys its remaining objects at the end
    // of a scope.
    static std::vector<std::string> log;
    return log;
}

class LoggingObject : public CTiObject {
public:
    LoggingObject(const char* name, int type) : CTiObject(nullptr, nullptr, nullptr, name, type, nullptr, 0) {}

protected:
    void OnDestroy() override
    {
        // Logged before the base class does its own part, while the object's name can still be
        // read.
        DestroyLog().push_back(GetName());
        CTiObject::OnDestroy();
    }
};

TEST(ProjectTreeModel, ObjectsByItemType)
{
    struct Case {
        int type;
        const char* element;
        const char* className;
    };
    // Most rows are settled by the type alone: 2 and 3 give the same class for different elements.
    // Type 20 also needs the element: the two statement elements give CTiStatementItem, while
    // Connection falls back to the plain CTiObject.
    const Case kCases[] = {
        {0, "Project", "CTiProjectItem"},     {1, "TypeDefinition", "CTiTypedefItem"},
        {2, "Service", "CTiServiceItem"},     {3, "Row", "CTiServiceItem"},
        {4, "Components", "CTiCompGroupItem"}, {5, "Component", "CTiCompInfoItem"},
        {8, "Component", "CTiCompInfoItem"},  {11, "GlobalVariables", "CTiGlobalvarsItem"},
        {13, "Dataset", "CTiDatasetItem"},    {16, "Variable", "CTiVariableItem"},
        {18, "Image", "CTiImageItem"},        {21, "Application", "CTiADLItem"},
        {34, "Style", "CTiFileItem"},         {47, "Script", "CTiFileItem"},
        {54, "File", "CTiFileItem"},          {38, "FDL", "CTiFDLItem"},
        {49, "Theme", "CTiThemeItem"},        {20, "LiteDBStatement", "CTiStatementItem"},
        {20, "SQLStatement", "CTiStatementItem"}, {20, "Connection", "CTiObject"},
        {40, "Button", "CTiObject"},
    };
    XmlDoc doc;
    CQDTreeModel tree;
    for (const Case& c : kCases) {
        // No object is passed, so the tree has to create one from the type and the node; the later
        // tests with LoggingObject pass their own.
        HTREEITEM item = tree.InsertItem(c.element, c.type, doc.Add(c.element), 0, TVI_ROOT);
        CTiObject* object = tree.GetItemData(item);
        ASSERT_NE(object, nullptr);
        // GetTypeName gives the class name without its leading C, for example "TiProjectItem", so
        // the letter is put back before comparing.
        EXPECT_EQ("C" + std::string(object->GetTypeName()), c.className) << c.type << " " << c.element;
        EXPECT_EQ(object->GetTreeItem(), item);
        EXPECT_EQ(object->GetTreeCtrl(), &tree);
        EXPECT_EQ(tree.GetItemImage(item), c.type);
        // Type 0 is the one type of the table whose item is shown bold.
        EXPECT_EQ(tree.GetItemState(item, TVIS_BOLD) != 0, c.type == 0) << c.type;
        const CQDTreeModel::ItemRecord* record = tree.GetItemRecord(item);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->nIndex, 0);
        EXPECT_EQ(record->nReserved, 0);
        EXPECT_EQ(record->bVisible, 1);
    }
    EXPECT_EQ(tree.GetItemType(nullptr), -1);
    EXPECT_EQ(tree.GetItemRecord(nullptr), nullptr);
}

TEST(ProjectTreeModel, DeletingAFolderDestroysDescendantsFirst)
{
    DestroyLog().clear();
    {
        CQDTreeModel tree;
        // An object passed in becomes the tree's to destroy: the test never deletes one, and the
        // log shows that the tree does.
        HTREEITEM folder = tree.InsertItem("folder", 53, nullptr, 0, nullptr, TVI_LAST, new LoggingObject("folder", 53));
        HTREEITEM sub = tree.InsertItem("sub", 53, nullptr, 0, folder, TVI_LAST, new LoggingObject("sub", 53));
        tree.InsertItem("a", 54, nullptr, 0, sub, TVI_LAST, new LoggingObject("a", 54));
        tree.InsertItem("b", 54, nullptr, 0, folder, TVI_LAST, new LoggingObject("b", 54));
        tree.InsertItem("kept", 2, nullptr, 0, nullptr, TVI_LAST, new LoggingObject("kept", 2));
        tree.DeleteItem(folder);
        // Children go before their parent and siblings in tree order: "a" under "sub", then "sub"
        // itself, then "b", and "folder" last. "kept" is a sibling of the folder and stays.
        EXPECT_EQ(DestroyLog(), (std::vector<std::string>{"a", "sub", "b", "folder"}));
        // The handle is stale here, yet asking for its record must give null rather than an old
        // record.
        EXPECT_EQ(tree.GetItemRecord(folder), nullptr);
        DestroyLog().clear();
    }
    EXPECT_EQ(DestroyLog(), (std::vector<std::string>{"kept"}));  // the tree's end destroys the rest
}

TEST(ProjectTreeModel, ChangeItemParentKeepsEverything)
{
    CQDTreeModel tree;
    HTREEITEM from = tree.InsertItem("Base", 2, nullptr, 0, nullptr);
    HTREEITEM to = tree.InsertItem("Other", 2, nullptr, 0, nullptr);
    // Index 5, like nReserved 1 below, differs from the value a fresh record would have, so a move
    // that rebuilt the record would show.
    HTREEITEM form = tree.InsertItem("a", 38, nullptr, 5, from);
    HTREEITEM layout = tree.InsertItem("Layout", 39, nullptr, 0, form);
    tree.GetItemRecord(form)->nReserved = 1;
    tree.SetItemState(form, TVIS_EXPANDED, TVIS_EXPANDED);
    CTiObject* object = tree.GetItemData(form);
    // The move returns the same handle, so handles held by callers, and the one stored in the
    // object, stay valid.
    ASSERT_EQ(tree.ChangeItemParent(form, to, TVI_LAST), form);
    EXPECT_EQ(tree.GetParentItem(form), to);
    EXPECT_STREQ(tree.GetItemText(form).GetString(), "a");
    EXPECT_EQ(tree.GetItemData(form), object);
    EXPECT_EQ(object->GetTreeItem(), form);
    EXPECT_EQ(tree.GetItemRecord(form)->nIndex, 5);
    EXPECT_EQ(tree.GetItemRecord(form)->nReserved, 1);
    EXPECT_EQ(tree.GetItemImage(form), 38);
    EXPECT_EQ(tree.GetItemState(form, TVIS_EXPANDED), uint32_t(TVIS_EXPANDED));
    EXPECT_EQ(tree.GetChildItem(form), layout);
    // GetItem searches by type and index: the moved form answers to 38 with 5, not with 4, and its
    // layout is still found.
    EXPECT_EQ(tree.GetItem(39, 0), layout);
    EXPECT_EQ(tree.GetItem(38, 5), form);
    EXPECT_EQ(tree.GetItem(38, 4), nullptr);
}

TEST(ProjectTreeModel, RecordsReadBackThroughTheItemTable)
{
    CQDTreeModel tree;
    HTREEITEM root = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    HTREEITEM service = tree.InsertItem("Base", 2, nullptr, 0, root);
    HTREEITEM form = tree.InsertItem("a", 38, nullptr, 0, service);

    std::u16string copy = tree.MakeCopyRecordOf(form);
    EXPECT_EQ(copy.size(), 26u);
    EXPECT_EQ(lumide::project::GetClipboardItemType(copy), 38);
    EXPECT_EQ(tree.GetClipboardRecordItem(copy), form);
    std::u16string cut = tree.MakeCutRecordOf(form, "/p/Base/a.jfdl");
    EXPECT_EQ(tree.GetClipboardRecordItem(cut), service);  // a cut names the parent
    EXPECT_STREQ(lumide::project::GetClipboardCutPath(cut).GetString(), "/p/Base/a.jfdl");
    std::u16string drag = tree.MakeDragRecordOf(form);
    EXPECT_EQ(drag.size(), 22u);
    EXPECT_EQ(tree.ParseProjectDragData(drag), form);

    // Another tree's root with a number that exists here: nothing.
    int32_t formNumber = int32_t(tree.GetItemNumber(form));
    int32_t otherRoot = int32_t(tree.GetItemNumber(root)) + 100;
    EXPECT_EQ(tree.ParseProjectDragData(lumide::project::MakeDragRecord(otherRoot, formNumber, 38)), nullptr);
    EXPECT_EQ(tree.GetClipboardRecordItem(lumide::project::MakeCopyRecord(otherRoot, formNumber, 38)), nullptr);
    // A number that names no item, one deleted since, the root's own.
    int32_t rootNumber = int32_t(tree.GetItemNumber(root));
    EXPECT_EQ(tree.ParseProjectDragData(lumide::project::MakeDragRecord(rootNumber, 999999, 38)), nullptr);
    // As a signed number this is -65536, so negative numbers must be refused as well as those that
    // are too large.
    EXPECT_EQ(tree.ParseProjectDragData(lumide::project::MakeDragRecord(rootNumber, int32_t(0xFFFF0000u), 38)),
              nullptr);
    // The records are plain text holding numbers, not pointers, so both strings made earlier are
    // unchanged but now lead to no item.
    tree.DeleteItem(form);
    EXPECT_EQ(tree.ParseProjectDragData(drag), nullptr);
    EXPECT_EQ(tree.GetClipboardRecordItem(copy), nullptr);
}

TEST(ProjectTreeModel, CanPasteInto)
{
    XmlDoc doc;
    CQDTreeModel tree;
    HTREEITEM root = tree.InsertItem("Project", 0, doc.Add("Project"), 0, nullptr);
    HTREEITEM form = tree.InsertItem("Base", 2, doc.Add("Service", "FORM"), 0, root);
    HTREEITEM jjs = tree.InsertItem("Lib", 2, doc.Add("Service", "jjs"), 0, root);
    HTREEITEM untyped = tree.InsertItem("None", 2, doc.Add("Service"), 0, root);
    HTREEITEM formInForm = tree.InsertItem("a", 38, doc.Add("FDL"), 0, form);
    HTREEITEM scriptInJjs = tree.InsertItem("b.js", 47, nullptr, 0, jjs);
    HTREEITEM datasets = tree.InsertItem("Datasets", 12, doc.Add("Datasets"), 0, root);
    struct Case {
        HTREEITEM target;
        int type;
        bool expected;
    };
    // A form service takes forms (38) and scripts (47), a jjs service scripts only, and a service
    // without a type neither. A form or script inside a service answers as that service does, so
    // scriptInJjs refuses 38. Items outside a service, and null, refuse.
    const Case kCases[] = {
        {form, 38, true},       {form, 47, true},         {form, 12, false},      {jjs, 38, false},
        {jjs, 47, true},        {untyped, 38, false},     {untyped, 47, false},   {formInForm, 38, true},
        {formInForm, 47, true}, {scriptInJjs, 38, false}, {scriptInJjs, 47, true}, {datasets, 38, false},
        {root, 38, false},      {nullptr, 38, false},
    };
    for (size_t i = 0; i < std::size(kCases); ++i)
        EXPECT_EQ(tree.CanPasteInto(kCases[i].target, kCases[i].type), kCases[i].expected) << i;
}

} // namespace tree_model_test
