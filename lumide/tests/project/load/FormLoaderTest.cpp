// Forms in the project tree over fixture files: a form service's forms and
// their progress, the checks that leave a form unloaded (with their
// messages and codes), the form's subtree (objects, layouts default and
// named, nested containers, binds, style sheets, script functions) and the
// bound marks.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/model/lookup/ProjectXml.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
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

namespace form_loader_test {

using lumide::project::CBarProjectModel;

std::string Form(const std::string& body, const char* id = "f", const char* version = "1.5")
{
    return std::string("<FDL version=\"") + version +
           "\"><TypeDefinition url=\"../td.xml\"/><GlobalVariables url=\"../globals.xml\"/><Form id=\"" + id +
           "\">" + body + "</Form></FDL>";
}

constexpr const char* kFullForm =
    "<Objects><Dataset id=\"ds1\"/><Timer id=\"t1\"/></Objects>"
    "<Layouts><Layout><Button id=\"b1\"/><Edit id=\"e0\"/>"
    "<Div id=\"d1\"><Layouts><Layout><Edit id=\"e1\"/></Layout><Layout name=\"wide\"/></Layouts></Div>"
    "<Tab id=\"tab\"><Tabpages><Tabpage id=\"page1\"><Layouts><Layout><Edit id=\"e2\"/></Layout></Layouts>"
    "</Tabpage></Tabpages></Tab>"
    "</Layout><Layout name=\"narrow\"/></Layouts>"
    "<Bind><BindItem id=\"item0\" compid=\"b1\" propid=\"text\" datasetid=\"ds1\"/>"
    "<BindItem id=\"item1\" compid=\"e0\" propid=\"value\" datasetid=\"\"/>"
    "<BindItem id=\"item2\" compid=\"d1.e1\" propid=\"value\" datasetid=\"ds1\"/>"
    "<BindItem id=\"item3\" compid=\"e2\" propid=\"value\" datasetid=\"ds1\"/></Bind>"
    "<Style url=\"a.css\"/>"
    "<Script><![CDATA[function a() {}\nfunction b() {}\nfunction c() {}\n]]></Script>";

class ProjectFormLoader : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        std::filesystem::create_directories(folder + "/Base");
        Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/><Services>"
                          "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/></Services></TypeDefinition>");
        Write("p/globals.xml", "<GlobalVariables/>");
        Write("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><TypeDefinition url=\"td.xml\"/>"
                          "<GlobalVariables url=\"globals.xml\"/></Project>");
        model.SetProjectFolder(folder.c_str());
        model.SetFrame(&frame);
        auto& tree = model.GetTree();
        root = project_doubles::OpenProjectTree(model, folder);
        ASSERT_NE(root, nullptr);
        _xmlNode* services = model.GetTypedefItem()->GetNode()->children->next;
        base = tree.InsertItem("Base", 2, services->children, 0, root);
    }
    void TearDown() override
    {
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    std::string Dump(HTREEITEM item) { return project_doubles::DumpTree(model.GetTree(), item); }
    // The tree with " #" after a component marked bound.
    std::string DumpMarks(HTREEITEM item, int depth = 0)
    {
        auto& tree = model.GetTree();
        std::string out = std::string(depth * 2, ' ') + tree.GetItemText(item).GetString() +
                          (tree.GetItemReservedData(item) & 1 ? " #" : "") + "\n";
        for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
            out += DumpMarks(child, depth + 1);
        return out;
    }
    CTiFDLItem* FormOf(HTREEITEM item) { return dynamic_cast<CTiFDLItem*>(model.GetTree().GetItemData(item)); }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (const auto& line : m_output.lines)
            out.push_back(std::to_string(line.kind) + " " + std::to_string(line.id) + " " + line.text);
        return out;
    }

    std::string folder;
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    HTREEITEM root = nullptr, base = nullptr;
};

TEST_F(ProjectFormLoader, FormSubtree)
{
    Write("p/Base/f.jfdl", Form(kFullForm));
    ASSERT_EQ(model.LoadServiceForms(base, 2), 1);
    HTREEITEM form = model.GetTree().GetChildItem(base);
    EXPECT_EQ(Dump(form), "38 f\n"
                          "  19 Objects\n"
                          "    13 ds1\n"
                          "    40 t1\n"
                          "  39 Layout\n"
                          "    40 b1\n"
                          "    40 e0\n"
                          "    40 d1\n"
                          "      92 wide\n"
                          "      39 Layout\n"
                          "        40 e1\n"
                          "    40 tab\n"
                          "      39 Layout\n"
                          "        40 page1\n"
                          "          39 Layout\n"
                          "            40 e2\n"
                          "  92 narrow\n"
                          "  45 Bind\n"
                          "    46 item0\n"
                          "    46 item1\n"
                          "    46 item2\n"
                          "    46 item3\n"
                          "  33 Styles\n"
                          "    34 a.css\n"
                          "  43 Script\n"
                          "    44 a\n"
                          "    44 b\n"
                          "    44 c\n");
    EXPECT_EQ(FormOf(form)->GetLoadFlag(), 1);
    // Bound through a Bind child with compid, propid and datasetid set;
    // an empty datasetid does not mark.
    const std::string marks = DumpMarks(form);
    EXPECT_NE(marks.find("b1 #\n"), std::string::npos);
    EXPECT_NE(marks.find("e0\n"), std::string::npos);
    EXPECT_EQ(marks.find("e0 #"), std::string::npos);
    // A nested component is bound by its dotted path, not its id alone.
    EXPECT_NE(marks.find("e1 #\n"), std::string::npos);
    EXPECT_EQ(marks.find("e2 #"), std::string::npos);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ProjectFormLoader, LayoutRulesOfTheSubtree)
{
    auto& tree = model.GetTree();
    struct Case {
        const char* body;
        const char* dump;
    } cases[] = {
        // Two unnamed layouts: the components of both under one folder.
        {"<Layouts><Layout><Button id=\"a\"/></Layout><Layout><Button id=\"b\"/></Layout></Layouts>",
         "38 f\n  39 Layout\n    40 a\n    40 b\n"},
        // Only named layouts: the first one's components and every name.
        {"<Layouts><Layout name=\"x\"><Button id=\"a\"/></Layout><Layout name=\"y\"/></Layouts>",
         "38 f\n  92 x\n  92 y\n  39 Layout\n    40 a\n"},
        {"<Layout><Button id=\"a\"/></Layout><Layout name=\"n\"/>", "38 f\n  39 Layout\n    40 a\n  92 n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Write("p/Base/f.jfdl", Form(c.body));
        HTREEITEM form = tree.InsertItem("f", 38, nullptr, 0, base);
        auto* item = FormOf(form);
        ASSERT_EQ(item->Open(Cy_XString((folder + "/Base/f.jfdl").c_str()), 111), 1);
        ASSERT_EQ(model.LoadFormTree(item, form), 1);
        EXPECT_EQ(Dump(form), c.dump);
        tree.DeleteItem(form);
    }
    EXPECT_EQ(model.LoadFormTree(nullptr, nullptr), 0);
}

TEST_F(ProjectFormLoader, ChecksLeaveTheFormUnloaded)
{
    const std::string path = folder + "/Base/f.jfdl";
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        int code;  // the load-result code, -1 when not set
    } cases[] = {
        {Form("<Layout/><Layouts><Layout/></Layouts>"),
         {"0 16633 Default layout is not exist : \"" + path + "\""}, -1},
        {Form("<Layout name=\"a\"/>"), {"0 16633 Default layout is not exist : \"" + path + "\""}, -1},
        {"<FDL version=\"1.5\"><TypeDefinition url=\"../td.xml\"/></FDL>",
         {"0 16560 <Form> tag  not found : \"" + path + "\""}, -1},
        {Form("<Layout/>", "bad id"), {"0 0 Form ID include special character : \"" + path + "\""}, 1},
        {"<FDL version=\"1.5\"><TypeDefinition url=\"other.xml\"/><GlobalVariables url=\"\"/><Form id=\"f\">"
         "<Layout/></Form></FDL>",
         {}, 0},
        // A file that does not parse is named with the parser's reason.
        {"<FDL",
         {"0 0 Form file is not valid XML : \"" + path + "\" (Couldn't find end of Start Tag FDL line 1 [on line 1])"},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        m_output.lines.clear();
        Write("p/Base/f.jfdl", c.bytes);
        HTREEITEM form = model.GetTree().InsertItem("f", 38, nullptr, 0, base);
        model.GetTree().InsertItem("stale", 40, nullptr, 0, form);
        auto* item = FormOf(form);
        item->m_flag2 = -1;
        auto* file = new CTiFile;
        file->SetPath(Cy_XString(path.c_str()));
        item->SetFile(file);
        EXPECT_EQ(model.LoadFormItem(form, false, false, true), 0);
        std::vector<std::string> lines = Lines();
        // A failed path check logs its own difference first.
        if (c.code == 0 && !lines.empty())
            lines.clear();
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(item->m_flag2, c.code);
        EXPECT_EQ(model.GetTree().GetChildItem(form), nullptr);
        EXPECT_EQ(item->GetNode(), nullptr);
        model.GetTree().DeleteItem(form);
    }
}

TEST_F(ProjectFormLoader, ServiceFormsProgressAndWarnings)
{
    Write("p/Base/a.jfdl", Form("<Layout/>", "a", "1.3"));
    Write("p/Base/b.jfdl", Form("<Layout/>", "b"));
    Write("p/Base/c.jfdl", Form("<Layout><Button id=\"x\"/></Layout>", "c"));
    Write("p/Base/.jfdl", Form("<Layout/>", "e"));
    frame.openFiles.push_back(folder + "/Base/c.jfdl");
    ASSERT_EQ(model.LoadServiceForms(base, 2), 1);
    // Four forms, a share of 2: a step of (2 * 2) / 4 = 1 after every second.
    EXPECT_EQ(frame.steps, (std::vector<int>{1, 1}));
    // The unnamed file's item stands only for the empty text; the form
    // open in a view stays unloaded; below 1.4 a warning.
    EXPECT_EQ(Dump(base), "2 Base\n  38 \n    39 Layout\n  38 a\n    39 Layout\n  38 b\n    39 Layout\n  38 c\n");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 0 This file is previous version : \"" + folder + "/Base/a.jfdl\""}));
    HTREEITEM empty = model.GetTree().InsertItem("E", 2, nullptr, 0, root);
    EXPECT_EQ(model.LoadServiceForms(empty, 2), 0);

    // Three forms and a share of 2 step (2 * 2) / 3 = 1 after every second
    // form; what those steps leave goes first, so the share is stepped.
    std::filesystem::remove(folder + "/Base/.jfdl");
    model.GetTree().DeleteChildItem(base);
    frame.steps.clear();
    ASSERT_EQ(model.LoadServiceForms(base, 2), 1);
    EXPECT_EQ(frame.steps, (std::vector<int>{1, 1}));
}

// A form in a sub-folder is the service's too ("Base::sub/a.jfdl" to the
// engine): it is listed under its path in the folder, beside a top-level
// form of the same name.
TEST_F(ProjectFormLoader, ServiceFormsInSubFolders)
{
    // The type definition a form names is relative to the form's own file.
    auto deeper = [](std::string form, const char* up) {
        for (const char* name : {"td.xml", "globals.xml"})
            form.replace(form.find(std::string("../") + name), 3, up);
        return form;
    };
    Write("p/Base/a.jfdl", Form("<Layout/>", "a"));
    Write("p/Base/sub/a.jfdl", deeper(Form("<Layout><Button id=\"x\"/></Layout>", "a"), "../../"));
    Write("p/Base/sub/deeper/b.jfdl", deeper(Form("<Layout/>", "b"), "../../../"));
    ASSERT_EQ(model.LoadServiceForms(base, 2), 1);
    EXPECT_EQ(Dump(base), "2 Base\n  38 a\n    39 Layout\n  38 sub/a\n    39 Layout\n      40 x\n"
                          "  38 sub/deeper/b\n    39 Layout\n");
    HTREEITEM sub = model.GetTree().GetNextSiblingItem(model.GetTree().GetChildItem(base));
    CTiObject* item = model.GetTree().GetItemData(sub);
    auto* form = dynamic_cast<CTiFileItem*>(item);
    ASSERT_TRUE(form && form->GetFile());
    EXPECT_STREQ(form->GetFile()->GetFileFullPath().GetString(), (folder + "/Base/sub/a.jfdl").c_str());
}

// The environment file keeps stored settings only for the forms a
// service's listing finds (each once); another service's entries stay,
// and a folder that cannot be listed keeps them all.
TEST_F(ProjectFormLoader, ServiceFormsPruneTheEnvironmentFile)
{
    Write("p/Base/a.jfdl", Form("<Layout/>", "a"));
    CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
    options->SetProjectPath(Cy_XString((folder + "/p.jprj").c_str()));
    ASSERT_EQ(options->OpenProjectEnvironment(), 1);
    const _ST_POSITIONUNIT units{};
    const std::string kept = folder + "/Base/a.jfdl", gone = folder + "/Base/gone.jfdl";
    for (const std::string& path : {kept, gone, kept})
        options->SetFormPositionUnits(units, Cy_XString("Base"), Cy_XString(path.c_str()));
    options->SetFormPositionUnits(units, Cy_XString("Other"), Cy_XString(gone.c_str()));
    const auto entries = [&] {
        std::string out;
        _xmlNode* services = lumide::project::FirstChildNamed(options->GetNode(), "Services");
        for (_xmlNode* service = services->children; service; service = service->next)
            for (_xmlNode* form = service->children; form; form = form->next)
                out += lumide::project::AttributeOf(service, "id") + " " + lumide::project::AttributeOf(form, "url") + "\n";
        return out;
    };
    ASSERT_EQ(entries(), "Base " + kept + "\nBase " + gone + "\nOther " + gone + "\n");

    // The folder is not there (a drive not mounted): nothing goes.
    std::filesystem::rename(folder + "/Base", folder + "/Away");
    ASSERT_EQ(model.LoadServiceForms(base, 2), 1);
    EXPECT_EQ(entries(), "Base " + kept + "\nBase " + gone + "\nOther " + gone + "\n");
    std::filesystem::rename(folder + "/Away", folder + "/Base");
    model.GetTree().DeleteChildItem(base);
    ASSERT_EQ(model.LoadServiceForms(base, 2), 1);
    EXPECT_EQ(entries(), "Base " + kept + "\nOther " + gone + "\n");
    options->Close();
}

// A reload reads the form file again into the loaded item: the subtree and
// its bound marks come from the new document only (the old one is freed
// once the new one is read), on every road that reloads a form.
TEST_F(ProjectFormLoader, ReloadedFormReadsOnlyTheNewDocument)
{
    const auto layout = [](const char* binds) {
        return Form(std::string("<Layout><Button id=\"b1\"/><Edit id=\"e0\"/>"
                                "<Div id=\"d1\"><Layout><Edit id=\"e1\"/></Layout></Div></Layout>"
                                "<Objects><Dataset id=\"ds1\"/></Objects><Bind>") +
                    binds + "</Bind>");
    };
    const std::string before = layout("<BindItem id=\"i0\" compid=\"b1\" propid=\"text\" datasetid=\"ds1\"/>");
    const std::string after = layout("<BindItem id=\"i1\" compid=\"e0\" propid=\"value\" datasetid=\"ds1\"/>"
                                     "<BindItem id=\"i2\" compid=\"d1.e1\" propid=\"value\" datasetid=\"ds1\"/>");
    auto& tree = model.GetTree();
    const struct Road {
        const char* name;
        void (*reload)(CBarProjectModel&, HTREEITEM base, HTREEITEM form);
    } roads[] = {
        {"load with reload", [](CBarProjectModel& m, HTREEITEM, HTREEITEM f) { m.LoadFormItem(f, false, true, true); }},
        {"refresh the form", [](CBarProjectModel& m, HTREEITEM, HTREEITEM f) { m.RefreshItem(f); }},
        {"refresh the service", [](CBarProjectModel& m, HTREEITEM b, HTREEITEM) { m.RefreshItem(b); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        tree.DeleteChildItem(base);
        Write("p/Base/f.jfdl", before);
        ASSERT_EQ(model.LoadServiceForms(base, 2), 1);
        ASSERT_NE(DumpMarks(tree.GetChildItem(base)).find("b1 #\n"), std::string::npos);
        Write("p/Base/f.jfdl", after);
        road.reload(model, base, tree.GetChildItem(base));
        HTREEITEM form = tree.GetChildItem(base);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(FormOf(form)->GetLoadFlag(), 1);
        EXPECT_EQ(DumpMarks(form), "f\n"
                                   "  Layout\n"
                                   "    b1\n"
                                   "    e0 #\n"
                                   "    d1\n"
                                   "      Layout\n"
                                   "        e1 #\n"
                                   "  Objects\n"
                                   "    ds1\n"
                                   "  Bind\n"
                                   "    i1\n"
                                   "    i2\n");
        // Every item below the form stands for an element of the form's
        // own document.
        const _xmlDoc* document = FormOf(form)->GetNode()->doc;
        std::vector<HTREEITEM> pending{tree.GetChildItem(form)};
        while (!pending.empty()) {
            HTREEITEM item = pending.back();
            pending.pop_back();
            if (!item)
                continue;
            SCOPED_TRACE(tree.GetItemText(item).GetString());
            if (CTiObject* object = tree.GetItemData(item); object && object->GetNode())
                EXPECT_EQ(object->GetNode()->doc, document);
            pending.push_back(tree.GetNextSiblingItem(item));
            pending.push_back(tree.GetChildItem(item));
        }
    }
}

} // namespace form_loader_test
