// The update information: the elements written for new rows (exact XML),
// the default parents, number cells, key cells that may not be emptied,
// removals, the copy into the project and the choice lists of the IDE's
// own definition file.
#include "lumide/archive/model/UpdateInfo.h"

#include "lumdesignmodel/resources/TiResources.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace update_info_test {

using namespace lumide::archive;

struct Doc {
    explicit Doc(const char* text) : doc(xmlReadMemory(text, static_cast<int>(strlen(text)), nullptr, nullptr, 0)) {}
    ~Doc() { xmlFreeDoc(doc); }
    xmlNode* Root() const { return xmlDocGetRootElement(doc); }
    xmlDoc* doc;
};

std::string Text(xmlNode* node)
{
    xmlBuffer* buffer = xmlBufferCreate();
    xmlNodeDump(buffer, node->doc, node, 0, 0);
    std::string text = reinterpret_cast<const char*>(xmlBufferContent(buffer));
    xmlBufferFree(buffer);
    return text;
}

TEST(UpdateInfoSuite, ASystemTypeAddedToAProjectWithoutInformation)
{
    Doc project("<Project><ADL url='a.jadl'/></Project>");
    xmlNode* update = EnsureUpdateElement(project.Root());
    ASSERT_NE(update, nullptr);
    EXPECT_TRUE(ElementChildren(update).empty());
    EXPECT_EQ(EnsureUpdateElement(project.Root()), update);
    AddSystemType(update, {"Android", ""});
    AddSystemType(update, {"iOS", "http://u", "http://e", "key", "1.0", "30", "", "auto"});
    EXPECT_EQ(Text(project.Root()),
              "<Project><ADL url=\"a.jadl\"/><ArchiveInfo><Update>"
              "<Item systemtype=\"Android\" url=\"\"/>"
              "<Item systemtype=\"iOS\" url=\"http://u\" engineurl=\"http://e\" enginesetupkey=\"key\" "
              "engineversion=\"1.0\" timeout=\"30\" autoupdate=\"auto\"/>"
              "</Update></ArchiveInfo></Project>");
    EXPECT_EQ(EnsureUpdateElement(nullptr), nullptr);
}

TEST(UpdateInfoSuite, ChildrenWithoutParentsGetDefaultOnes)
{
    Doc project("<Project><ArchiveInfo><Update/></ArchiveInfo></Project>");
    xmlNode* item = AddSystemType(EnsureUpdateElement(project.Root()), {"Android", "u"});
    AddResource(item, nullptr, nullptr, {"Object", "Archive00", "", "2", "true", "first"});
    EXPECT_EQ(Text(item),
              "<Item systemtype=\"Android\" url=\"u\"><Os type=\"default\" url=\"\" engineurl=\"\" enginesetupkey=\"\" "
              "engineversion=\"\"><Device type=\"default\" url=\"\" engineurl=\"\" enginesetupkey=\"\" "
              "engineversion=\"\" desc=\"\"><Resource type=\"Object\" file=\"Archive00\" version=\"2\" desc=\"first\" "
              "failpass=\"true\"/></Device></Os></Item>");

    xmlNode* other = AddSystemType(EnsureUpdateElement(project.Root()), {"iOS", "u"});
    xmlNode* made = nullptr;
    xmlNode* device = AddDevice(other, nullptr, {"phone", "", "", "", "", "d"}, &made);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Text(made), "<Os type=\"default\" url=\"\" engineurl=\"\" enginesetupkey=\"\" engineversion=\"\">"
                          "<Device type=\"phone\" desc=\"d\"/></Os>");
    xmlNode* os = AddOs(other, {"iOS 7", "http://os"});
    EXPECT_EQ(Text(os), "<Os type=\"iOS 7\" url=\"http://os\"/>");
    EXPECT_NE(AddResource(other, made, device, {"File", "B"}), nullptr);
    EXPECT_EQ(ElementChildren(device).size(), 1u);
}

TEST(UpdateInfoSuite, NumberCellsKeepTheLeadingNumber)
{
    struct Row {
        const char* text;
        const char* stored;
    };
    const Row rows[] = {{"abc", "0"},  {"30", "30"},    {"30abc", "30"}, {" 7", "7"},   {"-2.5", "-2.5"},
                        {"", "0"},     {"0x10", "0"},   {"inf", "0"},    {"nan", "0"},  {"1e3", "1000"},
                        {"1e", "1"},   {".5", "0.5"},   {"+", "0"}};
    for (const Row& row : rows)
        EXPECT_EQ(NumberText(row.text), row.stored) << row.text;
}

TEST(UpdateInfoSuite, CellEditsWriteTheirAttribute)
{
    Doc project("<Project/>");
    xmlNode* item = AddSystemType(EnsureUpdateElement(project.Root()), {"Android", "u"});
    bool refused = false;
    EXPECT_EQ(EditCell(item, kItemAttributes, 5, "abc", &refused), "0");
    EXPECT_FALSE(refused);
    EXPECT_EQ(EditCell(item, kItemAttributes, 6, "30", &refused), "30");
    EXPECT_EQ(EditCell(item, kItemAttributes, 0, "", &refused), "Android");
    EXPECT_TRUE(refused);
    EXPECT_EQ(EditCell(item, kItemAttributes, 1, "", &refused), "");
    EXPECT_EQ(Text(item), "<Item systemtype=\"Android\" url=\"\" timeout=\"0\" retry=\"30\"/>");
    EXPECT_EQ(EmptyKeyMessage("System Type"), "System Type is empty. Enter System Type.");
}

TEST(UpdateInfoSuite, RemovingSelectedResourcesRemovesExactlyThose)
{
    Doc project("<Project/>");
    xmlNode* item = AddSystemType(EnsureUpdateElement(project.Root()), {"Android", "u"});
    xmlNode* first = AddResource(item, nullptr, nullptr, {"Object", "A"});
    xmlNode* device = first->parent;
    for (const char* file : {"B", "C", "D"})
        AddResource(item, device->parent, device, {"Object", file});
    RemoveChildren(device, {3, 1, 3});
    std::string files;
    for (xmlNode* resource : ElementChildren(device))
        files += Text(resource) + " ";
    EXPECT_EQ(files, "<Resource type=\"Object\" file=\"A\"/> <Resource type=\"Object\" file=\"C\"/> ");
}

TEST(UpdateInfoSuite, TheCopyReplacesTheProjectsInformationAndChecksFiles)
{
    Doc project("<Project><ArchiveInfo><Update><Item systemtype='old' url=''/></Update></ArchiveInfo></Project>");
    Doc working("<Update/>");
    xmlNode* item = AddSystemType(working.Root(), {"Android", "u"});
    AddResource(item, nullptr, nullptr, {"Object", "Archive00"});
    EXPECT_EQ(CheckResourceFiles(working.Root()), 1);
    xmlNode* target = EnsureUpdateElement(project.Root());
    ASSERT_EQ(CopyUpdateTo(target, working.Root()), 1);
    EXPECT_EQ(Text(target), Text(working.Root()));
    AddResource(item, nullptr, nullptr, {"Object", ""});
    EXPECT_EQ(CheckResourceFiles(working.Root()), 0);
    EXPECT_EQ(CopyUpdateTo(nullptr, working.Root()), 0);
}

TEST(UpdateInfoSuite, ChoicesComeFromTheDefinitionFileWithoutWindows)
{
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> definition(xmlReadFile(LUM_OS_DEVICE_XML, nullptr, 0), xmlFreeDoc);
    ASSERT_NE(definition, nullptr);
    xmlNode* root = xmlDocGetRootElement(definition.get());
    const UpdateChoices choices = ReadChoices(root);
    EXPECT_EQ(choices.systemTypes, "Android,iOS");
    EXPECT_EQ(choices.devices, "all,default");
    EXPECT_EQ(choices.resourceTypes, "Object,Theme,File,Engine");
    EXPECT_EQ(OsChoices(root, "iOS"), "all,default,iOS,iOS 3,iOS 4,iOS 5,iOS 6,iOS 7");
    EXPECT_EQ(OsChoices(root, "Android").rfind("all,default,Android,Android 2.1,", 0), 0u);
    EXPECT_EQ(OsChoices(root, "ios"), "");
    EXPECT_EQ(OsChoices(root, ""), "");
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A definition file older than 1.3 is brought up to date from the
// program's default and written back; a current one, an unreadable one or
// one whose upgrade fails is left byte for byte.
TEST(UpdateInfoSuite, AnOldDefinitionFileIsUpgradedAndWrittenBack)
{
    const char current[] = "<UpdateList version=\"1.3\"><BasicTemplate/><Systemtype><Windows/><Android>"
                           "<Type id=\"Android 9\"/></Android></Systemtype><Device><Type id=\"pad\"/></Device>"
                           "<Resource><Type id=\"Theme\"/></Resource></UpdateList>";
    ASSERT_EQ(1, TiAddResource(kTiResourceHtml, kTiDeviceTemplate_1_3, current, sizeof current - 1));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("update_info_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "lumetra_os_device.xml").string();

    struct Case {
        const char* file;
        bool upgraded;
        const char* systemTypes;
    };
    const Case cases[] = {
        {"<UpdateList version=\"1.2\"><Systemtype><iOS/></Systemtype></UpdateList>", true, "Android"},
        {"<UpdateList><Systemtype><iOS/></Systemtype></UpdateList>", true, "Android"},
        {"<UpdateList version=\"abc\"><Systemtype><iOS/></Systemtype></UpdateList>", true, "Android"},
        {"<UpdateList version=\"1.30\"><Systemtype><iOS/></Systemtype></UpdateList>", false, "iOS"},
        {"<UpdateList version=\"2\"><Systemtype><iOS/></Systemtype></UpdateList>", false, "iOS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.file;
        std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(ReadDefinitionFile(path), xmlFreeDoc);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(ReadChoices(xmlDocGetRootElement(document.get())).systemTypes, c.systemTypes);
        const std::string bytes = FileBytes(path);
        if (!c.upgraded) {
            EXPECT_EQ(bytes, c.file);
            continue;
        }
        EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UpdateList version=\"1.3\">", 0),
                  0u);
        std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> reread(ReadDefinitionFile(path), xmlFreeDoc);
        ASSERT_NE(reread, nullptr);
        const UpdateChoices choices = ReadChoices(xmlDocGetRootElement(reread.get()));
        EXPECT_EQ(choices.systemTypes, "Android");
        EXPECT_EQ(choices.devices, "all,pad");
        EXPECT_EQ(choices.resourceTypes, "Theme");
        EXPECT_EQ(FileBytes(path), bytes);  // now current: not written again
    }

    // A default lacking a section: the file keeps its bytes, the lists come
    // from it as read.
    const char broken[] = "<UpdateList version=\"1.3\"><Systemtype/></UpdateList>";
    ASSERT_EQ(1, TiAddResource(kTiResourceHtml, kTiDeviceTemplate_1_3, broken, sizeof broken - 1));
    const char old[] = "<UpdateList version=\"1.0\"><Device><Type id=\"pad\"/></Device></UpdateList>";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << old;
    {
        std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(ReadDefinitionFile(path), xmlFreeDoc);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(FileBytes(path), old);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "<UpdateList";
    EXPECT_EQ(ReadDefinitionFile(path), nullptr);
    EXPECT_EQ(FileBytes(path), "<UpdateList");
    EXPECT_EQ(ReadDefinitionFile((folder / "missing.xml").string()), nullptr);
    EXPECT_EQ(ReadDefinitionFile(""), nullptr);

    TiRemoveResource(kTiResourceHtml, kTiDeviceTemplate_1_3);
    std::filesystem::remove_all(folder);
}

}  // namespace update_info_test
