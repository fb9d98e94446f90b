// The applications of a project over fixture files: the active one (bold
// mark, active_adl written and generated only on a change, engines set up
// every time), the project file's ADL elements under renames and removals
// (case rules as each operation has them), the file of a new application,
// tray popup items and the active application's style sheets.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/doubles/RecordingPorts.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace applications_test {

using lumide::project::CBarProjectModel;

// Tests compare the saved file with this text byte for byte, so its line breaks and indentation
// matter. The id "Two" has a capital while its url is lower case, which lets the tests tell exact
// matching from matching without case.
constexpr const char* kProject =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Project active_adl=\"one\" version=\"1.3\">\n"
    "  <ADL id=\"one\" url=\"one.jadl\"/>\n"
    "  <ADL id=\"Two\" url=\"sub/two.jadl\"/>\n"
    "  <TypeDefinition url=\"td.xml\"/>\n"
    "  <GlobalVariables url=\"globals.xml\"/>\n"
    "</Project>\n";

// Both urls are relative to the application's own folder. In p/one.jadl, td.xml means p/td.xml,
// the project's file; in p/sub/two.jadl the same text means p/sub/td.xml, a different path.
std::string Adl(const char* id)
{
    return std::string("<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                       "<Application id=\"") +
           id + "\"/></ADL>";
}

class ProjectApplications : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        folder = Path("p");
        std::filesystem::create_directories(folder + "/sub");
        Write("p/app.jprj", kProject);
        Write("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/></TypeDefinition>");
        Write("p/globals.xml", "<GlobalVariables/>");
        Write("p/one.jadl", Adl("one"));
        Write("p/sub/two.jadl", Adl("Two"));
        model.SetProjectFolder(folder.c_str());
        model.SetFrame(&frame);
        model.SetDesignTools(&tools);
        auto& tree = model.GetTree();
        root = tree.InsertItem("Project 'app'", 0, nullptr, 0, nullptr);
        auto* project = dynamic_cast<CTiProjectItem*>(tree.GetItemData(root));
        // A fatal failure in SetUp skips the test body, so no test runs on a half-loaded project.
        // TearDown still runs.
        ASSERT_NE(project, nullptr);
        ASSERT_EQ(project->Open(Cy_XString((folder + "/app.jprj").c_str()), 111), 1);
        model.SetProjectItem(project);
        // The project's own type definition and variables are loaded before the applications,
        // since CheckAdlItem compares each application's paths with them.
        ASSERT_EQ(model.LoadTypeDefinition("td.xml", root), 1);
        ASSERT_EQ(model.LoadGlobalVariables("globals.xml", root), 1);
        one = AddApplication("one.jadl");
        two = AddApplication("sub/two.jadl");
        // Calls to the frame made while loading are dropped, so a test can compare the whole list.
        // The calls of tools are not cleared; tests look at the last one or clear them first.
        frame.calls.clear();
    }
    void TearDown() override
    {
        model.GetTree().DeleteAllItems();
        ModelTest::TearDown();
    }
    // Adds a tree item and opens its file, but leaves the project file alone. An application added
    // this way, such as bad.jadl, has no ADL element there.
    HTREEITEM AddApplication(const std::string& url)
    {
        HTREEITEM item = model.GetTree().InsertItem(("ADL '" + url + "'").c_str(), 21, nullptr, 0, root);
        auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(item));
        EXPECT_EQ(adl->Open(Cy_XString((folder + "/" + url).c_str()), 111), 1);
        return item;
    }
    bool Bold(HTREEITEM item) { return model.GetTree().GetItemState(item, TVIS_BOLD) & TVIS_BOLD; }
    // Reads from disk at each call, so it shows what was really saved and not what the document in
    // memory holds.
    std::string ProjectBytes() { return Read(folder + "/app.jprj"); }

    std::string folder;
    CBarProjectModel model;
    project_doubles::RecordingFrame frame;
    project_doubles::RecordingDesignTools tools;
    HTREEITEM root = nullptr, one = nullptr, two = nullptr;
};

TEST_F(ProjectApplications, ActiveApplication)
{
    // The frame and the engines are still told although the file stays as it is. Only the write
    // and the "generate" call depend on a change.
    model.SetActiveAdl(one, true);  // already named active: nothing written
    EXPECT_TRUE(Bold(one));
    EXPECT_EQ(ProjectBytes(), kProject);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"refresh launch toolbar", "apply theme"}));
    EXPECT_EQ(tools.calls.back(), "setup " + folder + "/one.jadl");

    frame.calls.clear();
    model.SetActiveAdl(two, false);
    EXPECT_FALSE(Bold(one));
    EXPECT_TRUE(Bold(two));
    // The id is written with the case it has in the application, "Two".
    EXPECT_NE(ProjectBytes().find("active_adl=\"Two\""), std::string::npos);
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"generate " + folder + "/sub/two.jadl", "apply theme"}));
    EXPECT_EQ(static_cast<CTiObject*>(model.GetActiveAdlItem()), model.GetTree().GetItemData(two));

    // With "Two" active, the other application under the project is chosen, and its item is
    // returned.
    EXPECT_EQ(model.ActivateAnotherAdl(), one);
    EXPECT_TRUE(Bold(one));
    EXPECT_FALSE(Bold(two));

    // An application whose file did not load only moves the mark.
    HTREEITEM broken = model.GetTree().InsertItem("ADL 'x'", 21, nullptr, 0, root);
    // Taken after the switch back to "one", so the comparison below is with the file as it stands
    // now and not with kProject.
    const std::string before = ProjectBytes();
    tools.calls.clear();
    model.SetActiveAdl(broken, true);
    EXPECT_TRUE(Bold(broken));
    EXPECT_FALSE(Bold(one));
    EXPECT_EQ(ProjectBytes(), before);
    EXPECT_TRUE(tools.calls.empty());
}

TEST_F(ProjectApplications, ProjectEntriesFollowTheApplications)
{
    // An empty value for an attribute that is not there changes nothing, so the result is 0 and
    // the file is not saved.
    EXPECT_EQ(model.SetAdlAttribute("one", "useajax", ""), 0);
    EXPECT_EQ(model.SetAdlAttribute("ONE", "useajax", "false"), 0);  // exact id
    EXPECT_EQ(ProjectBytes(), kProject);
    EXPECT_EQ(model.SetAdlAttribute("one", "useajax", "false"), 1);
    // The old path matches the url sub/two.jadl despite its capitals. The new path is absolute but
    // is stored relative to the project folder, as sub/three.jadl, and the id "Two" stays.
    model.RenameAdlInProject((folder + "/SUB/TWO.jadl").c_str(), (folder + "/sub/three.jadl").c_str());
    model.RemoveAdlFromProject("ONE");  // without case
    // The whole element of "one" is gone, with the useajax set just before. The active_adl
    // attribute still names it, since removing an entry does not choose another active
    // application.
    EXPECT_EQ(ProjectBytes(), Saved("<Project active_adl=\"one\" version=\"1.3\">\n"
                                    "  <ADL id=\"Two\" url=\"sub/three.jadl\"/>\n"
                                    "  <TypeDefinition url=\"td.xml\"/>\n"
                                    "  <GlobalVariables url=\"globals.xml\"/>\n"
                                    "</Project>\n"));
}

TEST_F(ProjectApplications, ChecksAsAnApplicationLoads)
{
    auto* first = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(one));
    auto* second = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(two));
    // The state is set to 0 first, so the -1 below must come from the check.
    first->SetCheckState(0);
    EXPECT_EQ(model.CheckAdlItem(first), 1);
    EXPECT_EQ(first->GetCheckState(), -1);
    // sub/two.jadl names td.xml beside itself: not the project's.
    EXPECT_EQ(model.CheckAdlItem(second), 0);
    EXPECT_EQ(second->GetCheckState(), 0);
    ASSERT_FALSE(m_output.lines.empty());
    EXPECT_EQ(m_output.lines.back().kind, 0);
    EXPECT_EQ(m_output.lines.back().text,
              "Fail to load file. Different 'TypeDefinition' or 'GlobalVariables' path in this project.");

    // The id contains a space. The file lies in the project folder, so its paths agree with the
    // project's and only the id is at issue.
    Write("p/bad.jadl", Adl("bad id"));
    HTREEITEM bad = AddApplication("bad.jadl");
    auto* badItem = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(bad));
    // A special character is reported with a line of kind 1 and state 1, but the application is
    // still accepted: the result is 1, not 0.
    EXPECT_EQ(model.CheckAdlItem(badItem), 1);
    EXPECT_EQ(badItem->GetCheckState(), 1);
    EXPECT_EQ(m_output.lines.back().kind, 1);
    EXPECT_EQ(m_output.lines.back().text, "ADL ID include special character : \"" + folder + "/bad.jadl\"");
    EXPECT_EQ(model.CheckAdlItem(nullptr), 0);
}

TEST_F(ProjectApplications, NewApplicationFile)
{
    // Two levels below the project folder, so each url in the new file needs two steps up. The
    // folder "apps" serves again below as a path that cannot be written as a file.
    std::filesystem::create_directories(folder + "/apps/deep");
    const std::string path = folder + "/apps/deep/n.jadl";
    const int written = model.WriteNewAdlFile("n", path.c_str());
    const std::string expected = Saved("<ADL version=\"1.2\">\n"
                                       "  <TypeDefinition url=\"../../td.xml\"/>\n"
                                       "  <GlobalVariables url=\"../../globals.xml\"/>\n"
                                       "  <Application id=\"n\" codepage=\"\" language=\"\" themeid=\"\" "
                                       "loginformurl=\"\" loginformstyle=\"\" windowopeneffect=\"\" "
                                       "windowcloseeffect=\"\" version=\"\" tracemode=\"\"/>\n"
                                       "</ADL>\n");
    EXPECT_EQ(Read(path), expected);
    // Success is a positive number and failure is -1, so a caller must not test the result for
    // mere truth.
    EXPECT_GT(written, 0);
    EXPECT_EQ(model.WriteNewAdlFile("n", (folder + "/apps").c_str()), -1);  // a folder stands there
}

TEST_F(ProjectApplications, TrayPopupItemsAndStyleSheets)
{
    const char* trayText = "<Tray id=\"t\"><TrayPopupMenuItems><PopupMenu id=\"open\"/><PopupMenu id=\"quit\"/>"
                           "</TrayPopupMenuItems><Other/></Tray>";
    xmlDoc* doc = xmlReadMemory(trayText, int(std::strlen(trayText)), "tray.xml", nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    HTREEITEM tray = model.GetTree().InsertItem("t", 36, xmlDocGetRootElement(doc), 0, one);
    // A child from an earlier fill. The count of 2 below shows that the old children are replaced;
    // if they were kept it would be 3.
    model.GetTree().InsertItem("stale", 37, nullptr, 0, tray);
    EXPECT_EQ(model.AddTrayPopupItems(xmlDocGetRootElement(doc), tray), 1);
    EXPECT_EQ(model.GetTree().GetItemCount(tray), 2);
    EXPECT_EQ(model.GetTree().GetItemText(model.GetTree().GetChildItem(tray)), Cy_XString("open"));
    EXPECT_EQ(model.AddTrayPopupItems(nullptr, tray), 0);

    // The style lookup goes through the active application, so one has to be set before it is
    // asked.
    model.SetActiveAdl(one, false);
    EXPECT_EQ(model.FindActiveAdlStyleItem((folder + "/a.css").c_str()), nullptr);  // no styles folder
    HTREEITEM styles = model.GetTree().InsertItem("Styles", 33, nullptr, 0, one);
    // b.css goes in first, so finding a.css takes a real comparison and not just the first child.
    // Neither file is written to disk; the match is on the path, resolved against the folder of
    // one.jadl.
    model.AddFileItem("b.css", nullptr, 34, styles);
    HTREEITEM a = model.AddFileItem("a.css", nullptr, 34, styles);
    EXPECT_EQ(model.FindActiveAdlStyleItem((folder + "/A.CSS").c_str()), a);
    EXPECT_EQ(model.FindActiveAdlStyleItem((folder + "/c.css").c_str()), nullptr);
    // The tray item was given the root of doc, which is freed here and not in TearDown. The item
    // has to go first, as DeleteAllItems would come too late.
    model.GetTree().DeleteItem(tray);
    xmlFreeDoc(doc);
}

// A saved application brings the engines in line with its document; a
// saved file of another kind, or none, changes nothing.
TEST_F(ProjectApplications, SavedApplicationFile)
{
    EXPECT_EQ(model.OnFileItemSaved(nullptr, 0), -1);
    auto* adl = dynamic_cast<CTiADLItem*>(model.GetTree().GetItemData(one));
    model.SetActiveAdlItem(adl);
    tools.calls.clear();
    // The result 0 alone does not tell whether anything was done, since the saved application
    // below returns it too. The recorded calls make the difference.
    EXPECT_EQ(model.OnFileItemSaved(model.GetTypedefItem(), 0), 0);
    EXPECT_TRUE(tools.calls.empty());
    EXPECT_EQ(model.OnFileItemSaved(adl, 0), 0);
    EXPECT_EQ(tools.calls.back(), "setup " + folder + "/one.jadl");
}

} // namespace applications_test
