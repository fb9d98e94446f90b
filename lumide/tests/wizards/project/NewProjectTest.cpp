// The new project wizard without windows: Next's checks with their exact
// boxes, the Location rules of the first page and the default type definition
// of the second, and what Finish writes byte for byte on each road (frame
// template, add to project, project template) with the calls the IDE sees,
// over the real project model.
#include "tests/wizards/project/NewProjectScene.h"

#include "lumide/resources/ModelResources.h"

#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace lumide::wizards;
namespace fs = std::filesystem;

namespace NewProjectTest {

// Tests work through the scene's host, wizard and messages. App(x) and Path("P/App1/" + x) name
// the same file, so a test that checks files by App has to place its project in P/App1, through
// NewApp1 or by setting the same location itself.
class NewProject : public new_project_scene::NewProjectScene {
protected:
    // A wizard with no project open, Location <data>/P/App1/, one screen
    // row Screen0 with its defaults.
    void NewApp1()
    {
        // The default folder has to be in the host before Start, which reads it for the Location.
        // ChangeName then puts the name after it, and the row is added last so that the wizard
        // holds exactly one screen.
        host.defaultFolder = Path("P").c_str();
        wizard.Start();
        wizard.ChangeName(u"App1");
        wizard.screens.AddRow();
    }
    // The UTF-8 byte order mark, three bytes. The project and application files begin with it,
    // while globalvars.xml is expected without it.
    static std::string Mark() { return "\xEF\xBB\xBF"; }
    std::string Language() const
    {
        // The language attribute depends on the locale of the machine running the test, so it is
        // looked up through the current locale instead of being a fixed word in the expected text.
        return uxs_langtable_LangStr(GetLanguageIndex(CyGetLCID())).ToUtf8();
    }
    // App1.jadl as the default frame template writes it, around the given
    // ScreenInfo text.
    std::string DefaultAdl(const std::string& screenInfo) const
    {
        // Two parts vary: the language and the ScreenInfo text, which goes between the closed
        // Layout and the end of Application. The argument must bring its own indentation and final
        // line feed, because the result is compared byte for byte.
        return Mark() +
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ADL version=\"1.2\">\n"
               "  <TypeDefinition url=\"default_typedef.xml\"/>\n  <GlobalVariables url=\"globalvars.xml\"/>\n"
               "  <Application id=\"App1\" codepage=\"utf-8\" language=\"" + Language() +
               "\" loginformurl=\"\" loginformstyle=\"\" windowopeneffect=\"\" windowcloseeffect=\"\" version=\"\" "
               "tracemode=\"\" themeid=\"default.jtheme\">\n    <Layout>\n"
               "      <MainFrame id=\"mainframe\" title=\"maintitle\" defaultfont=\"\" resizable=\"true\" "
               "showtitlebar=\"true\" showstatusbar=\"true\" left=\"0\" top=\"0\" width=\"800\" height=\"800\">\n"
               "        <ChildFrame id=\"childframe\" formurl=\"\" showtitlebar=\"false\" showstatusbar=\"false\" "
               "openeffect=\"\" closeeffect=\"\"/>\n      </MainFrame>\n    </Layout>\n" + screenInfo +
               "  </Application>\n</ADL>\n";
    }
    static std::string Screen0()
    {
        // A row that was only added, with no cell set, still gives these values: the name Screen0,
        // autozoom false and zoommin 100%. The other attributes are written out empty, not left
        // off.
        return "    <ScreenInfo>\n      <Screen name=\"Screen0\" type=\"\" screenwidth=\"\" sizeorientation=\"\" "
               "autozoom=\"false\" zoommin=\"100%\" zoommax=\"\" systemos=\"\" systemlocale=\"\" "
               "formlayoutwidth=\"\" formlayoutheight=\"\"/>\n    </ScreenInfo>\n";
    }
    static std::string Resource(int id)
    {
        // The string is built from pointer and size, so it doesn't depend on a terminator in the
        // data. An id that isn't found gives an empty text instead of a null dereference.
        const TiResource* resource = lumide::FindModelResource(kTiResourceHtml, id);
        return resource ? std::string(reinterpret_cast<const char*>(resource->data), resource->size) : "";
    }
};

TEST_F(NewProject, NextRefusesWithTheExactBox)
{
    // The expected text is the box's message, its kind and its number, joined by bars. Comparing
    // the whole joined text pins all three at once.
    struct Row {
        const char16_t* name;
        std::string shown;
    } rows[] = {
        {u"", "Project name is empty. Enter name.|Warning|48"},
        {u"1app", "Number cannot be used as a first character.|Error|16"},
    };
    host.defaultFolder = Path("P").c_str();
    wizard.Start();
    for (const Row& row : rows) {
        // The name is assigned to the field and not passed to ChangeName, so the Location stays
        // the default folder and only the name check is under test.
        wizard.name = row.name;
        EXPECT_FALSE(wizard.Next());
        // Take also empties the record. Without that the second row would find the first row's box
        // in front of its own.
        EXPECT_EQ(std::vector<std::string>{row.shown}, messages.Take()) << CString(row.name).ToUtf8();
        // A refusal shows in three places: Next returns false, focus names the field to correct,
        // and page stays where it was.
        EXPECT_EQ(NewProjectFocus::Name, wizard.focus);
        EXPECT_EQ(1, wizard.page);
    }
    // A space inside the name is refused too. The box is checked by two fragments, the character
    // it complains about and the files the rule is for, and not as a whole.
    wizard.name = u"my app";
    EXPECT_FALSE(wizard.Next());
    std::vector<std::string> shown = messages.Take();
    ASSERT_EQ(1u, shown.size());
    EXPECT_NE(std::string::npos, shown[0].find("space(' ')")) << shown[0];
    EXPECT_NE(std::string::npos, shown[0].find("Project and adl, fdl file names")) << shown[0];

    // The name has to be valid here, or its own check would answer first. An empty Location brings
    // no box at all; the focus value is the only sign of what is wanted.
    wizard.name = u"App1";
    wizard.location = u"";
    EXPECT_FALSE(wizard.Next());
    EXPECT_TRUE(messages.Take().empty());
    EXPECT_EQ(NewProjectFocus::Location, wizard.focus);
}

TEST_F(NewProject, NextRefusesExistingProjectAndApplicationFiles)
{
    NewApp1();
    // The two files are tried one at a time, so each box can only come from the file just written.
    // Both boxes quote the full path, which shows that Next looked in the Location's folder.
    Write("P/App1/App1.jprj", "<Project/>");
    EXPECT_FALSE(wizard.Next());
    EXPECT_EQ(std::vector<std::string>{"Project is already exist.\n\"" + App("App1.jprj") + "\"|Error|16"},
              messages.Take());
    // A new project would write its application file over this one.
    fs::remove(App("App1.jprj"));
    Write("P/App1/App1.jadl", "<ADL/>");
    EXPECT_FALSE(wizard.Next());
    EXPECT_EQ(std::vector<std::string>{"This file is already exist.\n\"" + App("App1.jadl") + "\"|Error|16"},
              messages.Take());
    fs::remove(App("App1.jadl"));
    // With both files gone the same wizard passes, so an earlier refusal leaves nothing behind
    // that blocks it. Passing page 1 also fills the default type definition path from the
    // Location.
    EXPECT_TRUE(wizard.Next());
    EXPECT_EQ(2, wizard.page);
    EXPECT_EQ(App("default_typedef.xml"), wizard.typeDefinitionPath.ToUtf8());
}

TEST_F(NewProject, TypeDefinitionPathFollowsAChangedLocation)
{
    NewApp1();
    ASSERT_TRUE(wizard.Next());
    ASSERT_TRUE(wizard.Previous());
    // The Location is given without a slash at its end, and the expected path still has one before
    // default_typedef.xml, so the join has to supply it.
    wizard.location = CString(Path("Q/App1").c_str());
    ASSERT_TRUE(wizard.Next());
    EXPECT_EQ(Path("Q/App1/default_typedef.xml"), wizard.typeDefinitionPath.ToUtf8());

    // A path other than the default counts as the user's own. Next refreshes the path only while
    // it still holds the default it filled in earlier, so this one survives the move from Q to R.
    wizard.typeDefinitionPath = u"/elsewhere/t.xml";
    ASSERT_TRUE(wizard.Previous());
    wizard.location = CString(Path("R/App1").c_str());
    ASSERT_TRUE(wizard.Next());
    EXPECT_EQ("/elsewhere/t.xml", wizard.typeDefinitionPath.ToUtf8());

    // Choice 1 stands for an existing type definition, which has no default location. Filling the
    // default then clears the field, even though it held a path typed by hand.
    wizard.typeDefinitionChoice = 1;
    wizard.FillDefaultTypeDefinitionPath();
    EXPECT_TRUE(wizard.typeDefinitionPath.IsEmpty());
}

TEST_F(NewProject, LocationFollowsModeAndName)
{
    host.defaultFolder = "/docs/projects";
    wizard.Start();
    // Start adds the slash at the end, so the name can be appended directly.
    EXPECT_EQ("/docs/projects/", wizard.location.ToUtf8());
    EXPECT_EQ(kModeCreateProject, wizard.mode);
    // With no project open there is nothing to add to, so create is the only mode and the list is
    // disabled.
    EXPECT_FALSE(wizard.modeListEnabled);
    EXPECT_EQ("New Project", wizard.caption.ToUtf8());
    EXPECT_EQ(901, wizard.banner);

    wizard.ChangeName(u"a");
    EXPECT_EQ("/docs/projects/a", wizard.location.ToUtf8());
    // The new name replaces the old one instead of following it: a and then ab gives
    // /docs/projects/ab, not /docs/projects/a/ab. An empty name leaves the bare folder with its
    // slash.
    wizard.ChangeName(u"ab");
    EXPECT_EQ("/docs/projects/ab", wizard.location.ToUtf8());
    wizard.ChangeName(u"");
    EXPECT_EQ("/docs/projects/", wizard.location.ToUtf8());

    // With the options' projects folder, switching to create starts over
    // from it with the name.
    host.optionsFolder = "/opt/projects";
    wizard.ChangeName(u"App1");
    // The options folder was set after Start, so the Location still came from the default folder.
    // Leaving create mode and coming back is what makes the wizard take up /opt/projects.
    wizard.ChangeMode(kModeAddToProject);
    EXPECT_EQ("Add Project", wizard.caption.ToUtf8());
    EXPECT_EQ(904, wizard.banner);
    wizard.ChangeMode(kModeCreateProject);
    EXPECT_EQ("/opt/projects/App1", wizard.location.ToUtf8());
}

TEST_F(NewProject, WithAProjectOpenTheModeIsAddAndLocationItsFolder)
{
    NewApp1();
    // Finish leaves the project open in the shared host. The second wizard starts with its own
    // values and learns of the open project from that host alone.
    ASSERT_TRUE(wizard.Finish());
    NewProjectWizard second(host, messages);
    second.Start();
    EXPECT_EQ(kModeAddToProject, second.mode);
    EXPECT_TRUE(second.modeListEnabled);
    EXPECT_EQ(App(""), second.location.ToUtf8());
    // Assigning the field leaves the Location as it is, so the new one comes from ChangeMode
    // alone: the default folder P and the name Other give P/Other.
    second.name = u"Other";
    second.ChangeMode(kModeCreateProject);
    EXPECT_EQ(Path("P/Other"), second.location.ToUtf8());
}

TEST_F(NewProject, TemplateListsAndFrameTable)
{
    Write("program/x.jprjtmpl", "");
    Write("program/.jprjtmpl", "");
    Write("program/y.JPRJTMPL", "");
    Write("program/z.txt", "");
    Write("x.jprjtmpl", "");
    // Five files give two names. The bare .jprjtmpl has no name and z.txt has the wrong extension,
    // y is found although its extension is in capitals, and the x of the second folder is a
    // duplicate of the first. Both folders are passed with a slash at the end.
    std::vector<CString> names =
        ListProjectTemplates({Cy_XString((Path("program") + "/").c_str()), Cy_XString((Path("") + "/").c_str())});
    ASSERT_EQ(2u, names.size());
    EXPECT_EQ("x", names[0].ToUtf8());
    EXPECT_EQ("y", names[1].ToUtf8());

    const auto& table = FrameTemplateTable();
    ASSERT_EQ(3u, table.size());
    // The order is part of what is checked, because the frame list selects by position: choosing
    // item 1 there gives hframeset_simple.
    EXPECT_EQ((std::vector<std::string>{"default", "hframeset_simple", "vframeset_simple"}),
              (std::vector<std::string>{table[0].id, table[1].id, table[2].id}));
    EXPECT_EQ("HFrame_Simple", CString(table[1].text).ToUtf8());
    EXPECT_EQ(4, table[2].image);
}

TEST_F(NewProject, DefaultFrameTemplateWritesTheProjectByteForByte)
{
    NewApp1();
    // Finish is called from page 1 without a Next before it, so the paths and defaults that the
    // pages would have set are made on the way.
    ASSERT_TRUE(wizard.Finish()) << (messages.shown.empty() ? "" : messages.shown[0]);
    EXPECT_TRUE(messages.Take().empty());
    // Files marks a folder with a slash at its end, so Base/ is a folder and has nothing in it.
    // The list is complete, and a stray extra file would fail the test too.
    EXPECT_EQ((std::vector<std::string>{"App1.jadl", "App1.jprj", "Base/", "default_typedef.xml", "globalvars.xml"}),
              Files(App("")));
    // This file is the odd one out: no byte order mark, a carriage return before the line feed and
    // no line end after the root element.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<GlobalVariables/>", Read(App("globalvars.xml")));
    // The default type definition is the resource copied unchanged, not parsed and written again,
    // so its own formatting has to survive.
    EXPECT_EQ(Resource(lumide::kResDefaultTypeDefinition), Read(App("default_typedef.xml")));
    EXPECT_EQ(DefaultAdl(Screen0()), Read(App("App1.jadl")));
    // The addresses are relative to the project file, which lies in the same folder as the files
    // it names.
    const std::string project = Mark() +
                                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project active_adl=\"App1\">\n"
                                "  <TypeDefinition url=\"default_typedef.xml\"/>\n"
                                "  <GlobalVariables url=\"globalvars.xml\"/>\n  <ADL id=\"App1\" url=\"App1.jadl\"/>\n"
                                "</Project>\n";
    // These are the bytes the host kept when it opened the project. They hold no screen groups,
    // since those are added to the document only after it is open.
    EXPECT_EQ(project, host.openedBytes);
    // The order matters. The project has to be open before its document can take the screens,
    // saving comes after that change, and the application is generated last.
    EXPECT_EQ((std::vector<std::string>{"OpenProject(" + App("App1.jprj") + ")", "RefreshLaunchToolbar",
                                        "SaveProjectFile", "GenerateApplication(" + App("App1.jadl") + ")"}),
              host.calls);
    // The screens reach the open project's document, which the host is
    // then asked to write.
    _xmlNode* groups = nullptr;
    // The loop runs to the end of the children without stopping at a match, so groups would hold
    // the last LayoutTemplate if there were several.
    for (_xmlNode* child = Cy_XmlNode(host.ProjectRoot()).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (std::string(Cy_XmlNode(child).GetName()) == "LayoutTemplate")
            groups = child;
    ASSERT_NE(nullptr, groups);
    EXPECT_EQ("<LayoutTemplate><ScreenGroup name=\"Screen0\"/></LayoutTemplate>", ElementText(groups));
    // The scene's host only records SaveProjectFile, so the file on disk keeps its earlier text
    // and the groups are seen in the document alone.
    EXPECT_EQ(std::string::npos, Read(App("App1.jprj")).find("LayoutTemplate"));
    // The project model took the new folder as a project of one
    // application.
    ASSERT_NE(nullptr, host.model.GetActiveAdlItem());
    EXPECT_STREQ("App1", Cy_XmlNode(host.ActiveApplication()).GetAttrStr("id"));
}

TEST_F(NewProject, FrameTemplateVariants)
{
    // The expected text covers the first child of Layout with everything inside it, written
    // without line breaks or indentation as ElementText gives it.
    struct Row {
        const char* id;
        std::string expected;  // the text the Layout's MainFrame starts with
    } rows[] = {
        {"hframeset_simple",
         "<MainFrame id=\"mainframe\" title=\"maintitle\" defaultfont=\"\" resizable=\"true\" showtitlebar=\"true\" "
         "showstatusbar=\"true\" left=\"0\" top=\"0\" width=\"800\" height=\"800\"><HFrameSet id=\"frameset\"><Frames>"
         "<ChildFrame id=\"f_f2_c1\" title=\"\" showtitlebar=\"true\" showstatusbar=\"false\" formurl=\"\"/>"
         "<ChildFrame id=\"f_f2_c2\" title=\"\" showtitlebar=\"true\" showstatusbar=\"false\" formurl=\"\"/>"
         "<ChildFrame id=\"f_f2_c3\" title=\"\" showtitlebar=\"true\" showstatusbar=\"false\" formurl=\"\"/>"
         "</Frames></HFrameSet></MainFrame>"},
        {"no_such_template", "<MainFrame/>"},
    };
    for (const Row& row : rows) {
        // Three things are left over from the row before: files that Next would refuse, an open
        // project that would put Start in add mode, and recorded calls. They are cleared before
        // the next wizard is made.
        fs::remove_all(Path("P"));
        host.model.CloseProject(false);
        host.calls.clear();
        NewProjectWizard fresh(host, messages);
        fresh.Start();
        // Location and name are set after Start, which would overwrite the Location, and as plain
        // fields, so neither recomputes the other.
        fresh.location = CString(Path("P/App1").c_str());
        fresh.name = u"App1";
        fresh.frameTemplateId = row.id;
        fresh.screens.AddRow();
        // The id that isn't in the table is no error either: Finish succeeds, and the Layout gets
        // an empty MainFrame.
        ASSERT_TRUE(fresh.Finish()) << row.id;
        Cy_XmlDoc document;
        // substr(3) cuts off the byte order mark, so that the parser gets text beginning with the
        // XML declaration.
        ASSERT_TRUE(document.LoadXML(Read(App("App1.jadl")).substr(3).c_str(), -1));
        _xmlNode* application = Cy_XmlNode(document.GetRootNode()).GetChild("Application", 0);
        _xmlNode* layout = Cy_XmlNode(application).GetChild("Layout", 0);
        EXPECT_EQ(row.expected, ElementText(Cy_XmlNode(layout).GetFirstChild())) << row.id;
    }
}

TEST_F(NewProject, ExistingTypeDefinitionElsewhereIsLeftAlone)
{
    // The content differs from the default type definition, so an overwrite would show in the
    // comparison below.
    Write("T/my_typedef.xml", "<TypeDefinition version=\"1.1\"><Services/></TypeDefinition>");
    NewApp1();
    // Next comes first because leaving page 1 fills in the default path. The choice and the path
    // set after it are the ones Finish sees.
    ASSERT_TRUE(wizard.Next());
    wizard.typeDefinitionChoice = 1;
    wizard.typeDefinitionPath = CString(Path("T/my_typedef.xml").c_str());
    ASSERT_TRUE(wizard.Finish());
    EXPECT_EQ("<TypeDefinition version=\"1.1\"><Services/></TypeDefinition>", Read(Path("T/my_typedef.xml")));
    // The global variables and the Base folder go beside the chosen type definition, not beside
    // the project file.
    EXPECT_TRUE(Exists(Path("T/globalvars.xml")));
    EXPECT_TRUE(fs::is_directory(Path("T/Base")));
    EXPECT_FALSE(Exists(App("default_typedef.xml")));
    // The address leads from P/App1 up two folders to the data folder and down again into T, which
    // gives ../../T/my_typedef.xml.
    EXPECT_NE(std::string::npos, Read(App("App1.jprj")).find("<TypeDefinition url=\"../../T/my_typedef.xml\"/>"))
        << Read(App("App1.jprj"));

    // With no path the existing choice asks for one and goes back a page.
    NewProjectWizard other(host, messages);
    // This wizard isn't started, so its values are set by hand. That includes the mode, since a
    // project is already open in the host.
    other.name = u"App2";
    other.location = CString(Path("P/App2").c_str());
    other.mode = kModeCreateProject;
    ASSERT_TRUE(other.Next());
    other.typeDefinitionChoice = 1;
    other.typeDefinitionPath = u"";
    // Page 2 lets the empty path pass. The check belongs to Finish, which then sets page and focus
    // back to the place where the path is entered.
    ASSERT_TRUE(other.Next());
    EXPECT_FALSE(other.Finish());
    EXPECT_EQ(std::vector<std::string>{"Enter a TypeDefinition path.|Warning|48"}, messages.Take());
    EXPECT_EQ(2, other.page);
    EXPECT_EQ(NewProjectFocus::TypeDefinitionPath, other.focus);
}

TEST_F(NewProject, AddToProjectAddsOneApplication)
{
    NewApp1();
    ASSERT_TRUE(wizard.Finish());
    // Drops the calls of the first Finish, so that the positions checked below count from the add
    // alone.
    host.calls.clear();
    NewProjectWizard add(host, messages);
    add.Start();
    ASSERT_EQ(kModeAddToProject, add.mode);
    add.name = u"App2";
    add.screens.AddRow();
    add.screens.AddRow();
    // Renames the second row to the first row's name. A duplicate screen name must not stop the
    // add.
    add.screens.SetCell(1, 0, u"Screen0");
    ASSERT_TRUE(add.Finish()) << (messages.shown.empty() ? "" : messages.shown[0]);
    // App2.jadl is the only new file. The new application shares the type definition and global
    // variables that the project has already.
    EXPECT_EQ((std::vector<std::string>{"App1.jadl", "App1.jprj", "App2.jadl", "Base/", "default_typedef.xml",
                                        "globalvars.xml"}),
              Files(App("")));
    const std::string project = Read(App("App1.jprj"));
    // The added application also becomes the active one, so active_adl moves from App1 to App2 in
    // the file on disk.
    EXPECT_NE(std::string::npos, project.find("active_adl=\"App2\"")) << project;
    EXPECT_NE(std::string::npos, project.find("<ADL id=\"App2\" url=\"App2.jadl\"/>")) << project;
    EXPECT_NE(std::string::npos, Read(App("App2.jadl")).find("<TypeDefinition url=\"default_typedef.xml\"/>"));
    // Only the first and last calls are fixed here. The application has to be in the project
    // before anything is generated from its file.
    EXPECT_EQ("AddApplication(App2)", host.calls.at(0));
    EXPECT_EQ("GenerateApplication(" + App("App2.jadl") + ")", host.calls.back());
}

TEST_F(NewProject, ScreensMakeEnginesAndOneGroupPerName)
{
    NewApp1();
    wizard.screens.AddRow();
    wizard.screens.SetCell(1, 0, u"Screen0");
    ASSERT_TRUE(wizard.Finish());
    // The second Screen0 row adds no group.
    std::string groups;
    for (_xmlNode* child = Cy_XmlNode(host.ProjectRoot()).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (std::string(Cy_XmlNode(child).GetName()) == "LayoutTemplate")
            groups = ElementText(child);
    EXPECT_EQ("<LayoutTemplate><ScreenGroup name=\"Screen0\"/></LayoutTemplate>", groups);

    // Screens of a new theme: the engine is made, the application loaded
    // into it and its views reloaded, once.
    Cy_XmlDoc application;
    // The three screens cover the cases: Phone brings in theme t, Tab uses it again and has a
    // description, and Web names no theme.
    ASSERT_TRUE(application.LoadXML("<Application><ScreenInfo><Screen name=\"Phone\" themeid=\"t\"/>"
                                    "<Screen name=\"Tab\" themeid=\"t\" description=\"big\"/><Screen name=\"Web\"/>"
                                    "</ScreenInfo></Application>",
                                    -1));
    // From here on the host answers with this hand-made application, so the screens come from the
    // XML above and not from the wizard's rows.
    host.application = application.GetRootNode();
    host.calls.clear();
    NewProjectWizard add(host, messages);
    add.Start();
    add.name = u"App2";
    ASSERT_TRUE(add.Finish());
    // Traced by screen: Phone makes the engine for t, loads the application into it and reloads
    // its views. Tab asks for the same engine and finds it there, so nothing is loaded twice. Web
    // adds no engine call. The save follows because new groups were added.
    EXPECT_EQ((std::vector<std::string>{"AddApplication(App2)", "RefreshLaunchToolbar", "GetPlatformGlobal(t, 1)",
                                        "LoadApplication(1, t)", "ReloadViewsOfScreen(t, )", "GetPlatformGlobal(t, 1)",
                                        "SaveProjectFile", "GenerateApplication(" + App("App2.jadl") + ")"}),
              host.calls);
    for (_xmlNode* child = Cy_XmlNode(host.ProjectRoot()).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (std::string(Cy_XmlNode(child).GetName()) == "LayoutTemplate")
            groups = ElementText(child);
    // New groups go after the existing Screen0 in the order of the screens, and a description is
    // written only for the screen that has one.
    EXPECT_EQ("<LayoutTemplate><ScreenGroup name=\"Screen0\"/><ScreenGroup name=\"Phone\"/>"
              "<ScreenGroup name=\"Tab\" description=\"big\"/><ScreenGroup name=\"Web\"/></LayoutTemplate>",
              groups);
    // Screens the project knows already leave its file as it is.
    host.calls.clear();
    NewProjectWizard again(host, messages);
    again.Start();
    again.name = u"App3";
    ASSERT_TRUE(again.Finish());
    // The same three screens come in once more, so no group is added and there is nothing to save.
    // The application is still generated.
    EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "SaveProjectFile"), host.calls.end());
    EXPECT_EQ("GenerateApplication(" + App("App3.jadl") + ")", host.calls.back());
    // The document behind this pointer is local and ends with the test, while the host belongs to
    // the fixture and lives on into its teardown.
    host.application = nullptr;
}

TEST_F(NewProject, ProjectWriteFailureReportsAndOpensNothing)
{
    NewApp1();
    // The project file's name taken by a folder, which no write replaces
    // (not even root's); Next, which would refuse it, is passed over.
    fs::create_directories(App("App1.jprj"));
    // Page 3 tells Finish that no page is left to check. The paths below are the ones Next would
    // have stored, so they have to agree with the name and the Location.
    wizard.page = 3;
    wizard.projectFolder = App("").c_str();
    wizard.projectPath = App("App1.jprj").c_str();
    wizard.adlPath = App("App1.jadl").c_str();
    wizard.projectName = "App1";
    EXPECT_FALSE(wizard.Finish());
    // The failure is one line in the output, with its id and the full path of the file that could
    // not be written.
    ASSERT_EQ(1u, m_output.lines.size());
    EXPECT_EQ(16557u, m_output.lines[0].id);
    EXPECT_EQ("Fail to save file : \"" + App("App1.jprj") + "\"", m_output.lines[0].text);
    // Finish stops at the failed write: no Base folder is made, and the only call the host sees is
    // the toolbar refresh, with no OpenProject.
    EXPECT_FALSE(fs::exists(App("Base")));
    EXPECT_EQ(std::vector<std::string>{"RefreshLaunchToolbar"}, host.calls);
}

}  // namespace NewProjectTest
