// The Update tab over a recording host: the catalogue written, upgraded or
// read as it is, with its choice lists; the four grids following their
// master rows and staying aligned with the children by index; default
// parents for a resource; the cell checks; the resources check and apply.
#include "lumide/typedef/model/CQDTDUpdate.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/tests/typedef/RecordingTypedefHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace typedef_test {
namespace {

using Level = CQDTDUpdate::Level;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class UpdateTest : public ::testing::Test {
protected:
    void Load(const std::string& update)
    {
        const std::string text = "<TypeDefinition>" + update + "</TypeDefinition>";
        ASSERT_TRUE(document.LoadXML(text.c_str(), static_cast<int>(text.size())));
        model.LoadUpdate(Cy_XmlNode(document.GetRootNode()));
    }
    // The working copy as the document holds it after apply.
    std::string Applied()
    {
        Cy_XmlNode root(document.GetRootNode());
        if (!root.GetChild("Update", 0))
            root.AppendChild("Update");
        Cy_XmlNode update(root.GetChild("Update", 0));
        model.ApplyUpdate(update);
        return NodeText(update);
    }
    std::vector<std::vector<std::string>> Cells(Level level) const
    {
        std::vector<std::vector<std::string>> cells;
        for (const CQDTDUpdate::Row& row : model.Rows(level))
            cells.push_back(row.cells);
        return cells;
    }

    ScratchFolder folder;
    RecordingTypedefHost host;
    Cy_XmlDoc document;
    CQDTDUpdate model{host};
};

TEST_F(UpdateTest, CatalogueIsWrittenUpgradedOrReadAsItIs)
{
    const std::string missing = folder.Path() + "data/lumetra_os_device.xml";
    ASSERT_TRUE(model.ReadCatalogue(missing));
    Cy_XmlDoc written;
    const std::string bytes = ReadFile(missing);
    ASSERT_TRUE(written.LoadXML(bytes.c_str(), static_cast<int>(bytes.size())));
    EXPECT_STREQ(Cy_XmlNode(written.GetRootNode()).GetName(), "UpdateList");
    EXPECT_STREQ(Cy_XmlNode(written.GetRootNode()).GetAttrStr("version"), "1.3");
    EXPECT_EQ(model.SystemTypeChoices(), "Windows,Android,iOS");
    EXPECT_EQ(model.DeviceChoices(), "all,default");
    EXPECT_EQ(model.ResourceChoices(), "Object,Theme,File,Engine");
    EXPECT_EQ(CQDTDUpdate::FailPassChoices(), std::string("true,false"));
    Load(R"(<Update><Item systemtype="Windows" url=""/></Update>)");
    EXPECT_TRUE(model.OsColumnChoices().starts_with("all,default,Windows,Windows 7,Windows Vista,"))
        << model.OsColumnChoices();
    EXPECT_EQ(model.OsAddChoices(), model.OsColumnChoices());

    const std::string old = folder.Write("old.xml", R"(<UpdateList version="1.2"><Systemtype><Gone/></Systemtype>)"
                                                    R"(<Os/></UpdateList>)");
    CQDTDUpdate upgraded(host);
    ASSERT_TRUE(upgraded.ReadCatalogue(old));
    EXPECT_EQ(upgraded.SystemTypeChoices(), "Windows,Android,iOS");
    EXPECT_NE(ReadFile(old).find(R"(version="1.3")"), std::string::npos) << "written back";
    EXPECT_EQ(ReadFile(old).find("<Os"), std::string::npos);

    const std::string current = R"(<UpdateList version="1.3"><Systemtype><Tizen><Type id="Tizen 2"/></Tizen>)"
                                R"(</Systemtype><Device><Type id="phone"/></Device><Resource><Type id="Object"/>)"
                                R"(</Resource></UpdateList>)";
    const std::string path = folder.Write("current.xml", current);
    CQDTDUpdate read(host);
    ASSERT_TRUE(read.ReadCatalogue(path));
    EXPECT_EQ(ReadFile(path), current);
    EXPECT_EQ(read.SystemTypeChoices(), "Tizen");
    EXPECT_EQ(read.DeviceChoices(), "all,phone");
    EXPECT_EQ(read.ResourceChoices(), "Object");

    CQDTDUpdate broken(host);
    EXPECT_FALSE(broken.ReadCatalogue(folder.Write("broken.xml", "<UpdateList")));
    EXPECT_EQ(broken.SystemTypeChoices(), "");
    EXPECT_EQ(broken.Add(CQDTDUpdate::kSystemTypes, {"Windows", ""}), 0) << "the grids still work";
}

TEST_F(UpdateTest, GridsFollowTheirMastersAndKeepChildrenAlignedByIndex)
{
    Load(R"(<Update><Item systemtype="Windows" url="u"><Note/><Os type="Windows 7" url="o">)"
         R"(<Device type="default"><Resource type="Object" file="a.js"/><Resource type="Engine" file="e.zip"/>)"
         R"(</Device></Os></Item><Item systemtype="Android" url=""/></Update>)");
    EXPECT_EQ(Cells(CQDTDUpdate::kSystemTypes),
              (std::vector<std::vector<std::string>>{{"Windows", "u", "", ""}, {"Android", "", "", ""}}));
    EXPECT_EQ(Cells(CQDTDUpdate::kOperatingSystems),
              (std::vector<std::vector<std::string>>{{"", "", "", ""}, {"Windows 7", "o", "", ""}}))
        << "a child that is not an Os keeps an empty row";
    EXPECT_EQ(model.Current(CQDTDUpdate::kOperatingSystems), 0);
    EXPECT_TRUE(model.Rows(CQDTDUpdate::kDevices).empty()) << "row 0 has no element to show";
    model.Select(CQDTDUpdate::kOperatingSystems, 1);
    ASSERT_EQ(model.Rows(CQDTDUpdate::kResources).size(), 2u);
    EXPECT_TRUE(model.Rows(CQDTDUpdate::kResources)[0].targetEditable);
    EXPECT_FALSE(model.Rows(CQDTDUpdate::kResources)[1].targetEditable);
    model.Select(CQDTDUpdate::kSystemTypes, 1);
    EXPECT_TRUE(model.Rows(CQDTDUpdate::kOperatingSystems).empty());
    EXPECT_EQ(model.Current(CQDTDUpdate::kDevices), -1);

    model.Select(CQDTDUpdate::kSystemTypes, 0);
    model.DeleteSelected(CQDTDUpdate::kOperatingSystems, {0});
    EXPECT_EQ(Cells(CQDTDUpdate::kOperatingSystems),
              (std::vector<std::vector<std::string>>{{"Windows 7", "o", "", ""}}))
        << "row 0 went with child 0";
    model.DeleteSelected(CQDTDUpdate::kResources, {0, 1});
    EXPECT_TRUE(model.Rows(CQDTDUpdate::kResources).empty()) << "every selected resource";
    model.DeleteSelected(CQDTDUpdate::kSystemTypes, {0, 1});
    EXPECT_EQ(Cells(CQDTDUpdate::kSystemTypes), (std::vector<std::vector<std::string>>{{"Windows", "u", "", ""}}))
        << "only the bottom-most system type";
    model.DeleteSelected(CQDTDUpdate::kSystemTypes, {0});
    EXPECT_FALSE(model.LowerButtonsEnabled());
    EXPECT_EQ(Applied(), "<Update/>");
}

TEST_F(UpdateTest, ResourceWithoutParentsGetsDefaultSystemAndDevice)
{
    Load("");
    EXPECT_EQ(model.Add(CQDTDUpdate::kOperatingSystems, {"Windows 7"}), -1) << "no system type to hang it on";
    EXPECT_EQ(model.Add(CQDTDUpdate::kSystemTypes, {"Windows", "http://u/", "", "1.0"}), 0);
    EXPECT_TRUE(model.LowerButtonsEnabled());
    EXPECT_EQ(model.Add(CQDTDUpdate::kSystemTypes, {"Windows", ""}), 1) << "equal system types are accepted";
    model.Select(CQDTDUpdate::kSystemTypes, 0);
    EXPECT_EQ(model.Add(CQDTDUpdate::kResources, {"Object", "a.js", "lib/", "", "true", ""}), 0);
    EXPECT_EQ(model.Add(CQDTDUpdate::kResources, {"engine", "e.zip", "bin/", "2", "false", "core"}), 1);
    EXPECT_FALSE(model.Rows(CQDTDUpdate::kResources)[1].targetEditable);
    EXPECT_EQ(model.Add(CQDTDUpdate::kDevices, {"tablet", "", "", "", "big"}), 1);
    const std::string applied = Applied();
    EXPECT_EQ(applied,
              R"(<Update><Item systemtype="Windows" url="http://u/" engineversion="1.0">)"
              R"(<Os type="default" url="" engineurl="" engineversion="">)"
              R"(<Device type="default" url="" engineurl="" engineversion="" desc="">)"
              R"(<Resource type="Object" file="a.js" targetpath="lib/" failpass="true"/>)"
              R"(<Resource type="engine" file="e.zip" version="2" desc="core"/></Device>)"
              R"(<Device type="tablet" desc="big"/></Os></Item><Item systemtype="Windows" url=""/></Update>)");
    EXPECT_EQ(host.updateFolders, std::vector<std::string>{applied}) << "the tree's Update folder follows";
}

TEST_F(UpdateTest, CellChecksRefuseWithTheirMessages)
{
    Load(R"(<Update><Item systemtype="Windows" url=""><Os type="Windows 7"><Device type="default">)"
         R"(<Resource type="Object" file="a.js" targetpath="lib/"/></Device></Os><Os type="Windows XP"/></Item>)"
         R"(</Update>)");
    struct Case {
        Level level;
        int row;
        int column;
        const char* text;
        bool accepted;
        Message message;
    };
    const std::vector<Case> cases = {
        {CQDTDUpdate::kSystemTypes, 0, 0, "", false, {16509, "System Type is empty. Enter System Type.", "Warning"}},
        {CQDTDUpdate::kOperatingSystems, 1, 0, "WINDOWS 7", false,
         {16508, "Operation System Type is already exist.\n\"WINDOWS 7\"", "Error"}},
        {CQDTDUpdate::kOperatingSystems, 1, 0, "", false,
         {16509, "Operation System Type is empty. Enter OS Type.", "Warning"}},
        {CQDTDUpdate::kOperatingSystems, 0, 0, "windows 7", true, {}},
        {CQDTDUpdate::kDevices, 0, 0, "", false, {16509, "Device Type is empty. Enter Device Type.", "Warning"}},
        {CQDTDUpdate::kResources, 0, 0, "", false,
         {16509, "Resource Type is empty. Enter Resource Type.", "Warning"}},
        {CQDTDUpdate::kResources, 0, CQDTDUpdate::kResFile, "", true, {}},
        {CQDTDUpdate::kResources, 0, 0, "Engine", true, {}},
        {CQDTDUpdate::kResources, 0, CQDTDUpdate::kResTargetPath, "x/", false, {}},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        const std::string before = Cells(c.level)[c.row][c.column];
        EXPECT_EQ(model.OnCellEdited(c.level, c.row, c.column, c.text), c.accepted) << c.text;
        EXPECT_EQ(Cells(c.level)[c.row][c.column], c.accepted ? std::string(c.text) : before) << c.text;
        EXPECT_EQ(host.messages, c.message.stringId ? std::vector<Message>{c.message} : std::vector<Message>{})
            << c.text;
    }
    EXPECT_FALSE(model.Rows(CQDTDUpdate::kResources)[0].targetEditable);
    EXPECT_FALSE(model.CheckResources()) << "the resource lost its file";
    model.OnCellEdited(CQDTDUpdate::kResources, 0, CQDTDUpdate::kResFile, "e.zip");
    EXPECT_TRUE(model.CheckResources());
    EXPECT_NE(Applied().find(R"(<Resource type="Engine" file="e.zip" targetpath="" failpass=""/>)"),
              std::string::npos)
        << Applied();

    model.EnableEdit(false);
    EXPECT_FALSE(model.LowerButtonsEnabled());
    EXPECT_EQ(model.Add(CQDTDUpdate::kSystemTypes, {"iOS", ""}), -1);
    EXPECT_FALSE(model.OnCellEdited(CQDTDUpdate::kSystemTypes, 0, 1, "http://x/"));
}

}  // namespace
}  // namespace typedef_test
