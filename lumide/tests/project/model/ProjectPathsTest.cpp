// Project paths and service URLs over a fixture project in a temporary
// folder: service references (also written on Windows), the folder of a
// file, service URLs of files, and the selected item's path.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace project_paths_test {

using lumide::project::CBarProjectModel;

// The two urls differ in form: Base uses forward slashes and ends in a separator, Lib uses a
// backslash and has none. Both must resolve to a folder with exactly one separator before the file
// name. There is no blank text between the elements, and SetUp counts on that when it walks the
// nodes by position.
constexpr const char* kTypeDefinition =
    "<TypeDefinition version=\"1.1\"><Services>"
    "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/>"
    "<Service prefixid=\"Lib\" type=\"jjs\" url=\".\\Lib\"/>"
    "</Services></TypeDefinition>";

class ProjectPaths : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        // Base and Base/sub are the only service folders made. Lib stays absent, and
        // ServiceReferences relies on that.
        std::filesystem::create_directories(folder + "/Base/sub");
        Write("p/td.xml", kTypeDefinition);
        // The fixture owns this document. The tree items below hold bare pointers into it, so it
        // must outlive them.
        doc = xmlReadMemory(kTypeDefinition, int(std::strlen(kTypeDefinition)), "td.xml", nullptr, XML_PARSE_NONET);
        auto& tree = model.GetTree();
        HTREEITEM root = tree.InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
        auto* file = new CTiFile;
        // This path places the type definition. A relative reference without a prefix, such as
        // "./Base/b.jfdl", is expected to resolve beside it.
        file->SetPath((folder + "/td.xml").c_str());
        auto* typedefItem = new CTiTypedefItem(xmlDocGetRootElement(doc), &tree, nullptr, "TypeDefinition", 1, nullptr,
                                               file, 0);
        tree.InsertItem("TypeDefinition", 1, nullptr, 0, root, TVI_LAST, typedefItem);
        model.SetTypedefItem(typedefItem);
        // The root's first child is the Services element and its children are the two Service
        // elements, in text order. Indenting kTypeDefinition would put text nodes at these
        // positions and hand the items the wrong nodes.
        _xmlNode* services = xmlDocGetRootElement(doc)->children;
        base = tree.InsertItem("Base", 2, services->children, 0, root);
        lib = tree.InsertItem("Lib", 2, services->children->next, 0, root);
        model.SetProjectFolder(folder.c_str());
    }
    void TearDown() override
    {
        // The items go first because they point at nodes that xmlFreeDoc releases.
        model.GetTree().DeleteAllItems();
        xmlFreeDoc(doc);
        ModelTest::TearDown();
    }
    // Packs the result and the output into one string, so a single comparison checks both. The
    // output starts as "untouched", so "0 untouched" shows that a failed lookup wrote nothing, not
    // even an empty string.
    std::string Resolve(const char* url, const char* baseText = nullptr)
    {
        Cy_XString out("untouched");
        int result = model.ResolveServiceUrl(url, &out, baseText);
        return std::to_string(result) + " " + out.GetString();
    }

    std::string folder;
    xmlDoc* doc = nullptr;
    CBarProjectModel model;
    HTREEITEM base = nullptr, lib = nullptr;
};

TEST_F(ProjectPaths, ServiceReferences)
{
    // Base has the url "./Base/", which gives the project folder plus "/Base/", and the rest of
    // the reference is appended.
    EXPECT_EQ(Resolve("Base::a.jfdl"), "1 " + folder + "/Base/a.jfdl");
    EXPECT_EQ(Resolve("Base::sub\\a.jfdl"), "1 " + folder + "/Base/sub/a.jfdl");  // written on Windows
    // The Lib folder does not exist: still one separator.
    EXPECT_EQ(Resolve("Lib::x.js"), "1 " + folder + "/Lib/x.js");
    EXPECT_EQ(Resolve("base::a.jfdl"), "0 untouched");  // prefixes match exactly
    EXPECT_EQ(Resolve("Other::a.jfdl"), "0 untouched");
    // An empty prefix names no service, so the whole text, colons included, is taken as a relative
    // path on the given base.
    EXPECT_EQ(Resolve("::a.jfdl", (folder + "/").c_str()), "1 " + folder + "/::a.jfdl");
    EXPECT_EQ(Resolve("./Base/b.jfdl"), "1 " + folder + "/Base/b.jfdl");  // against the type definition
    EXPECT_EQ(Resolve("..\\q\\c.jfdl", (folder + "/").c_str()), "1 " + Path("q/c.jfdl"));

    Cy_XString out("untouched");
    // GetServiceUrlAttr hands out the attribute as written, while GetServiceFolder resolves it to
    // a full path ending in a separator.
    EXPECT_EQ(model.GetServiceUrlAttr("Base", &out), 1);
    EXPECT_STREQ(out.GetString(), "./Base/");
    out = "untouched";
    EXPECT_EQ(model.GetServiceUrlAttr("base", &out), 0);
    EXPECT_STREQ(out.GetString(), "untouched");
    EXPECT_EQ(model.GetServiceFolder("Base", &out), 1);
    EXPECT_EQ(std::string(out.GetString()), folder + "/Base/");
    // On an unknown prefix GetServiceFolder empties its output, unlike GetServiceUrlAttr, which
    // leaves it alone.
    EXPECT_EQ(model.GetServiceFolder("None", &out), 0);
    EXPECT_STREQ(out.GetString(), "");
}

TEST_F(ProjectPaths, ServiceUrlsOfFiles)
{
    struct Case {
        std::string path;
        int result;
        const char* url;
    };
    // A file gets a url only when it lies directly in a service's folder: Base/sub/a.jfdl is
    // refused although Base contains it. The prefix comes from the service, so a path through
    // /BASE/ still yields "Base::". None of these files exist, so the answer rests on the path
    // alone.
    const Case kCases[] = {
        {folder + "/Base/a.jfdl", 1, "Base::a.jfdl"},
        {folder + "/BASE/x.js", 1, "Base::x.js"},  // folders compare without case
        {folder + "/Base/name", 1, "Base::name"},
        {folder + "/Base/sub/a.jfdl", 0, "untouched"},
        {folder + "/Lib/y.js", 1, "Lib::y.js"},
        {folder + "/a.jfdl", 0, "untouched"},
    };
    for (const Case& c : kCases) {
        Cy_XString out("untouched");
        EXPECT_EQ(model.MakeServiceUrl(c.path.c_str(), &out), c.result) << c.path;
        EXPECT_STREQ(out.GetString(), c.url) << c.path;
    }
}

TEST_F(ProjectPaths, FolderAndSelectedItemPath)
{
    Cy_XString out;
    EXPECT_EQ(std::string(model.GetProjectFolder(out, false).GetString()), folder);
    EXPECT_EQ(std::string(model.GetProjectFolder(out, true).GetString()), folder + "/");
    // A model that was given no folder answers with an empty string, even when a closing separator
    // is asked for.
    CBarProjectModel none;
    EXPECT_STREQ(none.GetProjectFolder(out, true).GetString(), "");
    EXPECT_STREQ(none.GetSelectedItemPath(out).GetString(), "");

    auto& tree = model.GetTree();
    // These items have neither node nor object, so their texts supply the path: the service
    // folder, then "a/", then "b/".
    HTREEITEM a = tree.InsertItem("a", 53, nullptr, 0, base);
    HTREEITEM b = tree.InsertItem("b", 53, nullptr, 0, a);
    tree.SelectItem(b);
    EXPECT_EQ(std::string(model.GetSelectedItemPath(out).GetString()), folder + "/Base/a/b/");
    tree.SelectItem(base);
    EXPECT_EQ(std::string(model.GetSelectedItemPath(out).GetString()), folder + "/Base/");
    // Picks the root's first child of type 1, the type definition. Its path is that of its file
    // and gets no closing separator.
    tree.SelectItem(tree.GetChildItem(tree.GetRootItem(), 1, nullptr, 0));
    EXPECT_EQ(std::string(model.GetSelectedItemPath(out).GetString()), folder + "/td.xml");
}

} // namespace project_paths_test
