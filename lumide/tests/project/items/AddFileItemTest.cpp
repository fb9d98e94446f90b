// AddFileItem over a small project: which existing child stands for a
// text (case by type, file URLs, the empty text), and how new items of
// each kind are prepared: component and style sheet files, and the
// design-time entries of variables and images.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/RecordingPorts.h"

#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace add_file_item_test {

using lumide::project::CBarProjectModel;

constexpr const char* kTypeDefinition =
    "<TypeDefinition version=\"1.1\"><Components>"
    "<Component id=\"lib\" type=\"Script\" module=\"Base::lib.js\"/>"
    "<Component id=\"card\" type=\"Composite\"/>"
    "</Components><Services>"
    "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
    "</Services><Variables><Variable id=\"v\"/><Image id=\"logo\"/></Variables></TypeDefinition>";

class ProjectAddFileItem : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        doc = xmlReadMemory(kTypeDefinition, int(std::strlen(kTypeDefinition)), "td.xml", nullptr, XML_PARSE_NONET);
        _xmlNode* rootElement = xmlDocGetRootElement(doc);
        components = rootElement->children;
        services = components->next;
        variables = services->next;
        auto& tree = model.GetTree();
        root = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
        auto* file = new CTiFile;
        file->SetPath((folder + "/td.xml").c_str());
        auto* typedefItem = new CTiTypedefItem(rootElement, &tree, nullptr, "TypeDefinition", 1, nullptr, file, 0);
        typedefTree = tree.InsertItem("TypeDefinition", 1, nullptr, 0, root, TVI_LAST, typedefItem);
        model.SetTypedefItem(typedefItem);
        base = tree.InsertItem("Base", 2, services->children, 0, root);
        auto* adlFile = new CTiFile;
        adlFile->SetPath((folder + "/app/app.jadl").c_str());
        auto* adl = new CTiADLItem(nullptr, &tree, nullptr, "app", 21, nullptr, adlFile, 0);
        application = tree.InsertItem("ADL 'app'", 21, nullptr, 0, root, TVI_LAST, adl);
        model.SetProjectFolder(folder.c_str());
        model.SetDesignTools(&tools);
    }
    void TearDown() override
    {
        model.GetTree().DeleteAllItems();
        xmlFreeDoc(doc);
        ModelTest::TearDown();
    }
    std::string FileOf(HTREEITEM item)
    {
        auto* object = dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(item));
        if (!object)
            return "<no file item>";
        return object->GetFile() ? object->GetFile()->GetFileFullPath().GetString() : "<no file>";
    }

    std::string folder;
    xmlDoc* doc = nullptr;
    _xmlNode *components = nullptr, *services = nullptr, *variables = nullptr;
    CBarProjectModel model;
    project_doubles::RecordingDesignTools tools;
    HTREEITEM root = nullptr, typedefTree = nullptr, base = nullptr, application = nullptr;
};

TEST_F(ProjectAddFileItem, WhichChildStandsForAText)
{
    struct Case {
        int type;
        const char* existing;
        const char* added;
        bool same;
    };
    const Case cases[] = {
        {2, "Svc", "svc", true},      // services without case
        {16, "Count", "COUNT", true}, // variables
        {39, "Layout", "layout", true},
        {38, "Form", "form", false},  // everything else exactly
        {38, "Form", "Form", true},
        {54, "a.txt", "A.txt", false},
        {38, "a", "file://a", true},  // the scheme is no part of the text
        {47, "", "a", false},         // an empty text stands only for itself
        {47, "", "", true},
        {47, "a", "", false},
    };
    auto& tree = model.GetTree();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " '" + c.existing + "' '" + c.added + "'");
        HTREEITEM folderItem = tree.InsertItem("folder", 65, nullptr, 0, base);
        HTREEITEM existing = tree.InsertItem(c.existing, c.type, nullptr, 0, folderItem);
        tree.InsertItem(c.existing, c.type + 1, nullptr, 0, folderItem);  // another type never answers
        HTREEITEM added = model.AddFileItem(c.added, nullptr, c.type, folderItem);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added == existing, c.same);
        EXPECT_EQ(tree.GetItemCount(folderItem), c.same ? 2 : 3);
        tree.DeleteItem(folderItem);
    }
    // A new item goes after the given one.
    HTREEITEM first = model.AddFileItem("a", nullptr, 38, base);
    HTREEITEM last = model.AddFileItem("c", nullptr, 38, base);
    HTREEITEM middle = model.AddFileItem("b", nullptr, 38, base, first);
    EXPECT_EQ(tree.GetNextSiblingItem(first), middle);
    EXPECT_EQ(tree.GetNextSiblingItem(middle), last);
}

TEST_F(ProjectAddFileItem, ComponentsGetTheirModuleFile)
{
    _xmlNode* script = components->children;
    _xmlNode* composite = script->next;
    HTREEITEM lib = model.AddFileItem("lib", script, 6, typedefTree);
    EXPECT_EQ(FileOf(lib), folder + "/Base/lib.js");
    auto* object = dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(lib));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetFile()->GetStamp(), "");  // stamped now: the file does not exist
    EXPECT_EQ(FileOf(model.AddFileItem("card", composite, 7, typedefTree)), "<no file>");
    EXPECT_EQ(FileOf(model.AddFileItem("a.js", nullptr, 5, typedefTree)), "a.js");
}

TEST_F(ProjectAddFileItem, StyleSheetsResolveAgainstTheirApplication)
{
    HTREEITEM styles = model.GetTree().InsertItem("Style", 33, nullptr, 0, application);
    EXPECT_EQ(FileOf(model.AddFileItem("orders.css", nullptr, 34, styles)), folder + "/app/orders.css");
    EXPECT_EQ(FileOf(model.AddFileItem("../common.css", nullptr, 34, styles)), folder + "/common.css");
    EXPECT_EQ(FileOf(model.AddFileItem("Base::shared.css", nullptr, 34, styles)), folder + "/Base/shared.css");
    EXPECT_EQ(model.AddFileItem("lost.css", nullptr, 34, base), nullptr);  // no application or form above
    EXPECT_EQ(model.GetTree().GetItemCount(base), 0);
}

TEST_F(ProjectAddFileItem, VariablesAndImagesReachTheDesignTimeEngines)
{
    HTREEITEM globals = model.GetTree().InsertItem("GlobalVariables", 11, nullptr, 0, root);
    _xmlNode* variable = variables->children;
    model.AddFileItem("v", variable, 16, globals);
    model.AddFileItem("V", variable, 16, globals);  // found: told once
    model.AddFileItem("logo", variable->next, 18, globals);
    model.AddFileItem("x", nullptr, 38, globals);
    EXPECT_EQ(tools.calls, (std::vector<std::string>{"AddGlobalItem Variable v", "AddGlobalItem Image logo"}));
}

// Under a child index the answers are the walk's: the items there before,
// the ones added, the empty text standing only for itself, types apart,
// and the types compared without case still walked.
TEST_F(ProjectAddFileItem, TheChildIndexAnswersAsTheWalk)
{
    auto& tree = model.GetTree();
    HTREEITEM service = tree.InsertItem("S", 2, nullptr, 0, root);
    HTREEITEM before = model.AddFileItem("a", nullptr, 38, service);
    HTREEITEM layout = model.AddFileItem("Layout", nullptr, 39, service);
    {
        CBarProjectModel::ChildIndexScope index(model, service);
        EXPECT_EQ(model.AddFileItem("a", nullptr, 38, service), before);
        HTREEITEM added = model.AddFileItem("b", nullptr, 38, service);
        EXPECT_EQ(model.AddFileItem("b", nullptr, 38, service), added);
        EXPECT_NE(model.AddFileItem("b", nullptr, 47, service), added);
        HTREEITEM empty = model.AddFileItem("", nullptr, 38, service);
        EXPECT_NE(empty, before);
        EXPECT_EQ(model.AddFileItem("", nullptr, 38, service), empty);
        EXPECT_EQ(model.AddFileItem("LAYOUT", nullptr, 39, service), layout);
        // Another parent is walked as ever, and its scope gives this one's
        // index back.
        {
            CBarProjectModel::ChildIndexScope inner(model, before);
            model.AddFileItem("x", nullptr, 40, before);
        }
        EXPECT_EQ(model.AddFileItem("b", nullptr, 38, service), added);
    }
    EXPECT_EQ(tree.GetItemCount(service), 5);
}

HWND g_watchedTree = nullptr;
int g_sentToTree = 0;

LRESULT CountSentToTree(int code, WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<const CWPSTRUCT*>(lParam)->hwnd == g_watchedTree)
        ++g_sentToTree;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Beside hundreds of siblings, no scope open, an item is found or added
// with a few questions to the tree, not one per sibling: each case of the
// walk's rules (a match of the type and exact text, the same text of
// another type, case by type, the empty text, a text that moved away by a
// rename or a move) answers as the walk would.
TEST_F(ProjectAddFileItem, BesideManySiblingsTheTreeIsAskedAFewTimes)
{
    auto& tree = model.GetTree();
    HTREEITEM service = tree.InsertItem("S", 2, nullptr, 0, root);
    HTREEITEM other = tree.InsertItem("T", 2, nullptr, 0, root);
    constexpr int kCount = 400;
    std::vector<HTREEITEM> made;
    for (int i = 0; i < kCount; ++i)
        made.push_back(model.AddFileItem(("f" + std::to_string(i)).c_str(), nullptr, 38, service));
    HTREEITEM folder = model.AddFileItem("Lay", nullptr, 39, service);
    HTREEITEM renamed = made[10], moved = made[20];
    tree.SetItemText(renamed, "g10");
    ASSERT_EQ(tree.ChangeItemParent(moved, other, TVI_LAST), moved);
    struct Row {
        const char* text;
        int type;
        HTREEITEM expected;  // null: a new item
    } rows[] = {
        {"f5", 38, made[5]},         {"f399", 38, made[399]}, {"F5", 38, nullptr}, {"f5", 47, nullptr},
        {"lay", 39, folder},         {"", 38, nullptr},       {"", 38, nullptr},   {"g10", 38, renamed},
        {"f10", 38, nullptr},        {"f20", 38, nullptr},
    };
    g_watchedTree = tree.GetSafeHwnd();
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &CountSentToTree, nullptr, GetCurrentThreadId());
    HTREEITEM empty = nullptr;
    for (const Row& row : rows) {
        g_sentToTree = 0;
        HTREEITEM got = model.AddFileItem(row.text, nullptr, row.type, service);
        // The second empty text finds the first.
        HTREEITEM expected = row.expected ? row.expected : (*row.text ? nullptr : empty);
        if (expected)
            EXPECT_EQ(got, expected) << row.text << " " << row.type;
        else
            EXPECT_TRUE(got && std::find(made.begin(), made.end(), got) == made.end()) << row.text;
        if (!*row.text)
            empty = got;
        // A walk of the siblings sends two or more a sibling.
        EXPECT_LT(g_sentToTree, 40) << row.text << " " << row.type;
    }
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(tree.GetItemCount(service), kCount + 5);  // the folder in, one moved out, five new
    EXPECT_EQ(model.AddFileItem("f20", nullptr, 38, other), moved);
}

} // namespace add_file_item_test
