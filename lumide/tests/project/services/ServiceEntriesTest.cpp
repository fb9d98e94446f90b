// The project file's service entries and the service commands over a
// small project with a business service: the entries read and written
// (the project file saved also when no entry matched), the service-load
// option, Refresh Filtered against the loopback service (its request log
// read byte for byte, the cache file written), and the display texts.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/ports/ServicePrompts.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "tests/ModelTestSupport.h"
#include "tests/TiLoopbackService.h"
#include "tests/project/doubles/RecordingPorts.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <vector>

namespace service_entries_test {

using lumide::project::CBarProjectModel;

// Stands in for the dialogs. Both prompts give the same scripted answer and fill in the text even
// when that answer is false, so a cancelled dialog here still hands back text that the model has
// to ignore.
struct ScriptedPrompts : lumide::project::ServicePrompts {
    bool EnterFilter(std::string& text) override
    {
        asked.push_back("filter");
        text = filter;
        return answer;
    }
    bool ChooseDisplayText(_xmlNode*, std::string& text) override
    {
        // Logged before text is overwritten, so the entry keeps what the model offered as the
        // current choice. The display test reads that back as "display model" and later as
        // "display nosuch".
        asked.push_back("display " + text);
        text = display;
        return answer;
    }
    bool answer = true;
    std::string filter = "sal", display;
    std::vector<std::string> asked;
};

class ServiceEntries : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the model's tree is emptied
        // before the base fixture is taken down.
        ModelTest::SetUp();
        folder = Path("p");
        // This is the folder that the "Files" service names as "./Files/" in the type definition.
        std::filesystem::create_directories(folder + "/Files");
        model.SetProjectFolder(folder.c_str());
        model.SetFrame(&frame);
        model.SetServicePrompts(&prompts);
        // The project item is made with type 0 and no element. OpenProject later takes its data as
        // the CTiProjectItem to open, and Service hangs the service items below it.
        root = model.GetTree().InsertItem("Project 'p'", 0, nullptr, 0, nullptr);
    }
    void TearDown() override
    {
        // The frame and the prompts are declared after the model and so destroyed before it.
        // Emptying the tree here lets the items go while both still exist.
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    // Writes the type definition with one business service and one file service, then a project
    // file holding the given entries, and opens them. Both files must be on disk before Open, and
    // the project item is set on the model before the type definition is loaded.
    void OpenProject(const std::string& serviceUrl, const std::string& entries)
    {
        Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/><Services><Service prefixid=\"Svc\" "
                          "type=\"BS\" url=\"" + serviceUrl + "\"/><Service prefixid=\"Files\" type=\"file\" "
                          "url=\"./Files/\"/></Services></TypeDefinition>");
        Write("p/p.jprj", "<Project version=\"1.3\"><TypeDefinition url=\"td.xml\"/><Services>" + entries +
                              "</Services></Project>");
        auto* project = dynamic_cast<CTiProjectItem*>(model.GetTree().GetItemData(root));
        ASSERT_EQ(project->Open(Cy_XString((folder + "/p.jprj").c_str()), 111), 1);
        model.SetProjectItem(project);
        ASSERT_EQ(model.LoadTypeDefinition("td.xml", root), 1);
    }
    // Inserts a tree item for the first service element with exactly this prefix and returns null
    // if there is none. It needs OpenProject first, since the elements come from the loaded type
    // definition. Each call adds a new item, so a test calls it once per service.
    HTREEITEM Service(const char* prefix)
    {
        _xmlNode* services = lumide::project::FirstChildNamed(model.GetTypedefItem()->GetNode(), "Services");
        for (_xmlNode* child = services->children; child; child = child->next)
            if (lumide::project::AttributeOf(child, "prefixid") == prefix)
                return model.GetTree().InsertItem(prefix, 2, child, 0, root);
        return nullptr;
    }
    std::string Dump(HTREEITEM item) { return project_doubles::DumpTree(model.GetTree(), item); }

    std::string folder;
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    ScriptedPrompts prompts;
    HTREEITEM root = nullptr;
};

TEST_F(ServiceEntries, EntriesAreReadAndWrittenByPrefix)
{
    // The entry says "svc" where the type definition says "Svc". The lookups below use "SVC",
    // "svc" and "Svc" and all reach this entry, so ids match whatever their case.
    OpenProject("./svc/", "<Service id=\"svc\" url=\"cache.jds\"/>");
    EXPECT_EQ(model.GetServiceAttr("SVC", "url"), Cy_XString("cache.jds"));
    // An unknown service and a missing attribute both read as empty text, so a caller cannot tell
    // them apart.
    EXPECT_EQ(model.GetServiceAttr("nope", "url"), Cy_XString(""));
    EXPECT_EQ(model.GetServiceAttr("svc", "dispsvctxt"), Cy_XString(""));

    // No entry matched: the project file is written all the same, the
    // text is not stored.
    const std::string before = Read(folder + "/p.jprj");
    model.SetServiceAttr("nope", "dispsvctxt", "title");
    const std::string unmatched = Read(folder + "/p.jprj");
    // The saved text differs from the single line OpenProject wrote although no entry changed, and
    // that difference shows the write took place.
    EXPECT_NE(unmatched, before);
    EXPECT_EQ(unmatched.find("title"), std::string::npos);
    model.SetServiceAttr("Svc", "dispsvctxt", "model:title");
    // The entry keeps its own spelling "svc" although it was set through "Svc", and the new
    // attribute comes after the existing ones.
    EXPECT_NE(Read(folder + "/p.jprj").find("<Service id=\"svc\" url=\"cache.jds\" dispsvctxt=\"model:title\"/>"),
              std::string::npos);
    EXPECT_EQ(model.GetServiceAttr("svc", "dispsvctxt"), Cy_XString("model:title"));
}

TEST(ServiceLoadOption, SelectsTheListedPrefixesOnly)
{
    // 25 is the exact byte length of the literal and has to change with it.
    xmlDocPtr doc = xmlReadMemory("<Service prefixid=\"Svc\"/>", 25, nullptr, nullptr, XML_PARSE_NONET);
    ASSERT_TRUE(doc);
    _xmlNode* service = xmlDocGetRootElement(doc);
    const std::vector<Cy_XString> listed{Cy_XString("Base"), Cy_XString("Svc")};
    const std::vector<Cy_XString> others{Cy_XString("Base")};
    EXPECT_EQ(CBarProjectModel::IsServiceSelected(service, CBarProjectModel::kServiceLoadAll, {}), 1);
    EXPECT_EQ(CBarProjectModel::IsServiceSelected(service, CBarProjectModel::kServiceLoadListed, listed), 1);
    EXPECT_EQ(CBarProjectModel::IsServiceSelected(service, CBarProjectModel::kServiceLoadListed, others), 0);
    // An empty list does not restrict anything: the service is selected, unlike with a list that
    // names only others.
    EXPECT_EQ(CBarProjectModel::IsServiceSelected(service, CBarProjectModel::kServiceLoadListed, {}), 1);
    // Being listed does not help under this option, nor under the bare value 3 below.
    EXPECT_EQ(CBarProjectModel::IsServiceSelected(service, CBarProjectModel::kServiceLoadNamesOnly, listed), 0);
    EXPECT_EQ(CBarProjectModel::IsServiceSelected(service, 3, listed), 0);
    xmlFreeDoc(doc);
}

TEST_F(ServiceEntries, RefreshFilteredRefetchesAndCachesTheList)
{
    // Started before the project is opened, because its address is written into the type
    // definition.
    TiLoopbackService server(folder + "/requests.log");
    ASSERT_GT(server.Port(), 0);
    OpenProject(server.Base(), "<Service id=\"Svc\" service_list=\"/svc/list\"/>");
    HTREEITEM svc = Service("Svc");
    HTREEITEM files = Service("Files");
    ASSERT_TRUE(svc && files);

    // Another kind of service, or a cancelled dialog: nothing asked or fetched.
    model.GetTree().SelectItem(files);
    EXPECT_EQ(model.OnRefreshFiltered(), 0);
    // The file service is turned down before the filter dialog, not after it.
    EXPECT_TRUE(prompts.asked.empty());
    model.GetTree().SelectItem(svc);
    prompts.answer = false;
    EXPECT_EQ(model.OnRefreshFiltered(), 0);
    // Covers both attempts above: neither the file service nor the cancelled dialog led to a
    // request.
    EXPECT_EQ(server.Log(), "");

    prompts.answer = true;
    ASSERT_EQ(model.OnRefreshFiltered(), 1);
    EXPECT_EQ(server.Log(), "/svc/list?filter=sal\n");
    // Each line is the item type and its text, indented by depth: the service (2), its domains
    // (51) and their models (3).
    EXPECT_EQ(Dump(svc), "2 Svc\n"
                         "  51 sales\n"
                         "    3 invoice\n"
                         "    3 order\n"
                         "  51 stock\n"
                         "    3 item\n");
    // The project names no cache file: "<prefix>.jds" in the project folder.
    const std::string cached = Read(folder + "/Svc.jds");
    EXPECT_NE(cached.find("<Col id=\"model\">invoice</Col>"), std::string::npos) << cached;
    // The filter was reset: the next fetch asks without it.
    auto* item = dynamic_cast<CTiServiceItem*>(model.GetTree().GetItemData(svc));
    ASSERT_TRUE(item);
    // Refresh is called on the item itself, so no dialog supplies a filter. The log keeps growing,
    // hence the first request stands before the new one.
    item->Refresh("/svc/list");
    EXPECT_EQ(server.Log(), "/svc/list?filter=sal\n/svc/list\n");
}

TEST_F(ServiceEntries, DisplayTextsRenameTheModels)
{
    OpenProject("./svc/", "<Service id=\"Svc\" url=\"list.jds\"/>");
    // The entry's url names this file, so the list comes from the project folder. Its single row
    // gives the domain "sales" with the model "orders".
    Write("p/list.jds", "<Root><Dataset id=\"list\"><ColumnInfo><Column id=\"domain\"/><Column id=\"model\"/>"
                        "<Column id=\"title\"/></ColumnInfo><Rows><Row><Col id=\"domain\">sales</Col><Col "
                        "id=\"model\">orders</Col><Col id=\"title\">Orders</Col></Row></Rows></Dataset></Root>");
    HTREEITEM svc = Service("Svc");
    ASSERT_EQ(model.LoadBusinessService(svc, 10), 1);
    model.GetTree().SelectItem(svc);

    // A text that comes out empty leaves the item as it was.
    prompts.display = "nosuch";
    ASSERT_EQ(model.OnChooseDisplayText(34551), 1);
    // With no display text stored yet, the dialog is offered "model".
    EXPECT_EQ(prompts.asked.back(), "display model");
    EXPECT_EQ(Dump(svc), "2 Svc\n  51 sales\n    3 orders\n");
    prompts.display = "model:title";
    ASSERT_EQ(model.OnChooseDisplayText(34551), 1);
    // The earlier choice was kept although it produced no text, so "nosuch" is now the one
    // offered.
    EXPECT_EQ(prompts.asked.back(), "display nosuch");
    // "model:title" joins the two columns of the row: "orders" and "Orders" become "orders :
    // Orders".
    EXPECT_EQ(Dump(svc), "2 Svc\n  51 sales\n    3 orders : Orders\n");
    EXPECT_NE(Read(folder + "/p.jprj").find("dispsvctxt=\"model:title\""), std::string::npos);
    // Cancelled: nothing stored.
    prompts.answer = false;
    EXPECT_EQ(model.OnChooseDisplayText(34551), 0);
    EXPECT_EQ(model.GetServiceAttr("Svc", "dispsvctxt"), Cy_XString("model:title"));
}

} // namespace service_entries_test
