// The configuration file: its built-in default text, loading (binding by
// element names, the elements made when missing, foreign elements kept),
// saving with its failure line, and the external tools element.
#include "lumide/options/ConfigFile.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/options/ConfigXml.h"
#include "lumide/resources/ModelResources.h"
#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace config_file_test {

using model_test_support::ModelTest;

std::string DefaultText()
{
    // An absent resource gives an empty text. The length comes from the resource's size, not from
    // a terminator.
    const TiResource* text = lumide::FindModelResource(kTiResourceHtml, lumide::kResConfigure);
    return text ? std::string(reinterpret_cast<const char*>(text->data), text->size) : std::string();
}

// The default text with `insert` put before the first occurrence of `at`.
std::string DefaultWith(const std::string& at, const std::string& insert)
{
    std::string text = DefaultText();
    size_t where = text.find(at);
    // Names the missing marker in the failure output; the insert below would then throw
    // std::out_of_range for npos.
    EXPECT_NE(std::string::npos, where) << at;
    return text.insert(where, insert);
}

// Each Load writes the text as the configuration file and reads it through Reload, which starts
// from new option items and a new file item. Values of an earlier load therefore cannot satisfy a
// later expectation, and one test can load several texts in turn.
class ConfigFileTest : public ModelTest {
protected:
    void TearDown() override
    {
        // The file item is released before the base fixture takes its own state down.
        m_item = nullptr;
        ModelTest::TearDown();
    }
    int Load(const std::string& text)
    {
        Write("lumetra_configure.xml", text);
        return Reload();
    }
    int Reload()
    {
        // The options are reset before the old item is closed, so none stays bound to an element
        // of a document that is going away.
        m_items = CQdOptionItems();
        // Null on the first load of a test.
        if (m_item)
            m_item->Close();
        m_item = new CTiFileItem;
        // The tests expect 1 for a file that was read and 0 for one that was not.
        return LoadConfiguration(m_item.Get(), m_items);
    }
    std::string ConfigPath() const { return Path("lumetra_configure.xml"); }

    CQdOptionItems m_items;
    Cy_ObjectPtrT<CTiFileItem> m_item;
};

TEST_F(ConfigFileTest, DefaultTextHoldsTheListedEntriesAndValues)
{
    std::string path = Write("default.xml", DefaultText());
    // An outside check that the text is well formed, independent of Cy_XmlDoc; xmllint has to be
    // on the path of the machine running the tests.
    EXPECT_EQ(0, std::system(("xmllint --noout " + path).c_str()));

    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    std::string text = DefaultText();
    // Asserted, since everything below reads from the root node.
    ASSERT_EQ(1, document->LoadXML(text.c_str(), static_cast<int>(text.size())));
    Cy_XmlNode root(document->GetRootNode());
    EXPECT_STREQ("Configure", root.GetName());
    EXPECT_STREQ("1.4", root.GetAttrStr("version"));
    // name image width height (0: no size)
    const char* entries =
        "Grid 1 270 180;Button 2 120 50;Edit 3 140 20;CheckBox 4 150 20;Combo 5 150 20;ListBox 6 170 100;"
        "Radio 7 280 50;Static 8 120 60;Spin 9 150 20;TreeView 10 0 0;Tab 11 150 100;Calendar 12 150 20;"
        "GroupBox 13 300 200;TextArea 14 90 20;Chart 15 0 0;MaskEdit 16 90 20;Div 17 200 150;UserComp 18 0 0;"
        "Dataset 19 0 0;Shape 20 90 50;Pie 21 0 0;ProgressBar 22 200 15;Menu 23 685 25;ImageViewer 24 90 100;"
        "Panel 25 120 50;PopupDiv 26 220 100;PopupMenu 27 220 100;Splitter 28 180 30;PropertyAnimation 29 0 0;"
        "DatePicker 30 200 150;Form 31 200 150;TitlebarForm 31 0 0;StatusbarForm 31 0 0;Tabpage 31 150 100;"
        "WidgetForm 32 200 150;TitleBar 33 0 0;StatusBar 34 0 0;ScrollBar 35 0 0;TransitionAnimation 36 0 0;"
        "FilteredDataset 38 0 0;CompositeAnimation 39 0 0;MoveAnimation 40 0 0;GraphicPath 42 0 0;"
        "FileDialog 43 0 0;VirtualFile 44 0 0;ActiveX 45 0 0;AppletComp 46 0 0;ExcelExportObject 47 0 0;"
        "FileUpload 48 0 0;FileDownload 49 0 0;GestureSet 50 0 0;HttpObject 51 0 0;PhoneUtil 52 0 0;Sign 53 0 0;"
        "Sms 54 0 0;Sound 55 0 0;Composite 56 0 0;UserForm 57 0 0;Plugin 62 0 0";
    // Filled from the document itself; the fixed list it is compared with is `entries`.
    std::string expected;
    Cy_XmlNode group(lumide::FindChildNoCase(root.GetNode(), "ComponentInfoGroup"));
    for (_xmlNode* child = group.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode entry(child);
        if (!expected.empty())
            expected += ";";
        // An absent size attribute is written as "0", so an entry without sizes reads "Chart 15 0
        // 0". Name and image have no such fallback and must be present.
        expected += std::string(entry.GetAttrStr("name")) + " " + entry.GetAttrStr("image") + " " +
                    (entry.GetAttrStr("defaultwidth") ? entry.GetAttrStr("defaultwidth") : "0") + " " +
                    (entry.GetAttrStr("defaultheight") ? entry.GetAttrStr("defaultheight") : "0");
        // The attribute must be there and be empty; an absent one would read as null and fail.
        EXPECT_STREQ("", entry.GetAttrStr("tooltip"));
    }
    EXPECT_EQ(entries, expected);
    // Image numbers run from 1 to 62 without 37, 41 and 58 to 61, which leaves 56; number 31 is
    // used by four entries, adding three more for 59.
    EXPECT_EQ(59, group.GetChildCount());

    // The path lists element names from below the root downwards, and the attribute is read from
    // the last of them.
    struct Row {
        std::initializer_list<const char*> path;
        const char* attribute;
        const char* value;
    } rows[] = {
        {{"Options", "Environment", "General"}, "recentfile", "4"},
        {{"Options", "Environment", "General"}, "recentprj", "4"},
        {{"Options", "Environment", "General"}, "workfolder", ""},
        {{"Options", "Environment", "Startup"}, "autoopen", "1"},
        {{"Options", "Environment", "Startup"}, "bsfilelink", "false"},
        {{"Options", "Environment", "Startup"}, "whatsnew", "true"},
        {{"Options", "Environment", "AutoRecorver"}, "autosavetime", "10"},
        {{"Options", "Environment", "ProjectExplorer"}, "projectloadtype", "2"},
        {{"Options", "Environment", "Script"}, "removefunc", "false"},
        {{"Options", "Environment", "Launch"}, "quickviewadl", ""},
        {{"Options", "Debugging", "General"}, "showwaring", "true"},
        {{"Options", "FormDesign", "General"}, "fitto", "1"},
        {{"Options", "FormDesign", "PasteSpecial"}, "pasteoptionbinditem", "true"},
        {{"Options", "FormDesign", "LayoutManager"}, "layoutsubedit", "0"},
        {{"Toolbar"}, "toolbarstatus", "3"},
        {{"Toolbar"}, "exclude", COptToolbar::kFixedExclude},
        {{"Layout"}, "invarea_viewstyle", "list"},
        {{"PrintInfo"}, "bmargin", "0"},
    };
    for (const Row& row : rows) {
        // Each row starts again at the root and goes down one level per name.
        _xmlNode* at = root.GetNode();
        for (const char* name : row.path)
            at = lumide::FindChildNoCase(at, name);
        // The attribute name is added to the message because all rows share this one assertion.
        ASSERT_NE(nullptr, at) << row.attribute;
        EXPECT_STREQ(row.value, Cy_XmlNode(at).GetAttrStr(row.attribute)) << row.attribute;
    }
    _xmlNode* options = lumide::FindChildNoCase(root.GetNode(), "Options");
    EXPECT_NE(nullptr, lumide::FindChildNoCase(options, "SourceControl"));
    EXPECT_NE(nullptr, lumide::FindChildNoCase(options, "HTML5"));
    // The default text has no external tools element; GetExternalToolsNode makes it when asked to.
    EXPECT_EQ(nullptr, lumide::FindChildNoCase(root.GetNode(), "extrnaltools"));
    EXPECT_EQ(23, Cy_XmlNode(lumide::FindChildNoCase(lumide::FindChildNoCase(options, "Environment"), "Font"))
                      .GetChildCount());
}

TEST_F(ConfigFileTest, LoadingBindsByElementName)
{
    // No Debugging: error and warning lines stay hidden.
    ASSERT_EQ(1, Load("<Configure version=\"1.4\"><Options/></Configure>"));
    // Unbound options keep their initial zeros, which differ from the values an existing but empty
    // element gives below.
    EXPECT_FALSE(m_items.debuggingOutput.IsBound());
    EXPECT_EQ(0, m_items.debuggingOutput.showerror);
    EXPECT_EQ(0, m_items.debuggingOutput.showwaring);

    // The names differ in case from those in the default text and must still bind. The general
    // element has no attributes, so the two ones expected below are load defaults. The two Script
    // elements test which duplicate wins.
    ASSERT_EQ(1, Load("<Configure version=\"1.4\"><options><DEBUGGING><general/></DEBUGGING>"
                      "<Environment><Script intellisense=\"5\"/><Script intellisense=\"20\"/></Environment>"
                      "</options></Configure>"));
    EXPECT_EQ(1, m_items.debuggingOutput.showerror);
    EXPECT_EQ(1, m_items.debuggingOutput.showwaring);
    EXPECT_EQ(20, m_items.script.intellisense);  // bound to the later element
    EXPECT_EQ(1, m_items.showInformation.values[0]);
}

TEST_F(ConfigFileTest, MissingElementsAreMadeAndBoundWithoutLoading)
{
    ASSERT_EQ(1, Load("<Configure version=\"1.4\"><Options><Environment/></Options></Configure>"));
    // HTML5 was absent from the text, so being bound shows that loading made the element.
    ASSERT_TRUE(m_items.html5.IsBound());
    EXPECT_EQ(0, m_items.html5.timeout);  // not loaded: the initial state
    EXPECT_TRUE(m_items.html5.defaultbrowser.IsEmpty());
    ASSERT_EQ(1, SaveConfiguration(m_item.Get(), m_items));
    // Elements are made directly under Options and under the root, but not inside the empty
    // Environment. The unloaded initial values are written out as empty texts and zeros.
    EXPECT_EQ(Saved("<Configure version=\"1.4\">\n"
                    "  <Options>\n"
                    "    <Environment/>\n"
                    "    <SourceControl type=\"\"/>\n"
                    "    <Deploy/>\n"
                    "    <HTML5 defaulturl=\"\" defaultbrowser=\"\" timeout=\"0\" outputpath=\"\"/>\n"
                    "  </Options>\n"
                    "  <Layout invarea_viewstyle=\"\"/>\n"
                    "  <PrintInfo lmargin=\"0\" tmargin=\"0\" rmargin=\"0\" bmargin=\"0\"/>\n"
                    "</Configure>\n"),
              Read(ConfigPath()));
    // The next start reads the empty texts back as their defaults.
    ASSERT_EQ(1, Reload());
    // This time the elements exist and are loaded, so empty texts turn into defaults, while the
    // saved timeout of 0 is a number and stays 0.
    EXPECT_STREQ("Internet Explorer", m_items.html5.defaultbrowser.GetString());
    EXPECT_STREQ("/docs/lumetra/outputs", m_items.html5.outputpath.GetString());
    EXPECT_EQ(0, m_items.html5.timeout);

    // Without Options nothing is made below it.
    ASSERT_EQ(1, Load("<Configure version=\"1.4\"><Layout invarea_viewstyle=\"icon\"/></Configure>"));
    EXPECT_FALSE(m_items.html5.IsBound());
    EXPECT_FALSE(m_items.scm.IsBound());
    // PrintInfo hangs from the root, so it is made even though Options is missing.
    EXPECT_TRUE(m_items.printInfo.IsBound());
    EXPECT_STREQ("icon", m_items.layout.invarea_viewstyle.GetString());
}

TEST_F(ConfigFileTest, ForeignElementsAreSavedBackUnchanged)
{
    // Unknown elements are placed at two depths, one beside Toolbar with a nested child and one
    // inside Environment.
    std::string text = DefaultWith("  <Toolbar", "  <Foreign a=\"1\">\n    <Deep b=\"2\"/>\n  </Foreign>\n");
    // Searched after the first insertion, so the offset fits the changed text. It points past the
    // line break, which puts the new element on a line of its own.
    size_t environment = text.find("<Environment>") + std::string("<Environment>\n").size();
    text.insert(environment, "      <Mine keep=\"true\"/>\n");
    ASSERT_EQ(1, Load(text));
    ASSERT_EQ(1, SaveConfiguration(m_item.Get(), m_items));
    // Comparing the whole file also covers the position and indentation of the foreign elements.
    EXPECT_EQ(Fixture("configure-roundtrip.xml"), Read(ConfigPath()));
}

TEST_F(ConfigFileTest, AnUnreadableFileBindsNothingAndItsSaveIsReported)
{
    ASSERT_EQ(0, Load("this is not xml"));
    EXPECT_FALSE(m_items.envGeneral.IsBound());
    EXPECT_FALSE(m_items.layout.IsBound());
    // Still the initial 0 and not the 4 of the default text: a failed load does not fall back to
    // the built-in configuration.
    EXPECT_EQ(0, m_items.envGeneral.recentfile);
    EXPECT_EQ(0, SaveConfiguration(m_item.Get(), m_items));
    // Exactly one line is expected from the failed save, and the checks below need it to exist.
    ASSERT_EQ(1u, m_output.lines.size());
    EXPECT_EQ(0, m_output.lines[0].kind);
    EXPECT_EQ(16557u, m_output.lines[0].id);
    EXPECT_EQ("Fail to save file : \"" + ConfigPath() + "\"", m_output.lines[0].text);
    // The failed save must leave the file's content as it was.
    EXPECT_EQ("this is not xml", Read(ConfigPath()));

    lumide::IdeState::Get().dataFolder = "";  // no data folder: nothing read
    EXPECT_EQ(0, Reload());
    EXPECT_TRUE(GetConfigurationPath().IsEmpty());
}

TEST_F(ConfigFileTest, ExternalToolsElementIsFoundOrMade)
{
    // The mixed-case name must be found as well, and the child count of 1 shows that the existing
    // element was returned instead of a new one.
    ASSERT_EQ(1, Load("<Configure version=\"1.4\"><ExtrnalTools><Tool id=\"a\"/></ExtrnalTools></Configure>"));
    _xmlNode* tools = GetExternalToolsNode(m_item.Get(), false);
    ASSERT_NE(nullptr, tools);
    EXPECT_EQ(1, Cy_XmlNode(tools).GetChildCount());
    ASSERT_EQ(1, Load("<Configure version=\"1.4\"/>"));
    // Looked up without creation first, since the call with true adds the element to the document.
    EXPECT_EQ(nullptr, GetExternalToolsNode(m_item.Get(), false));
    EXPECT_STREQ("extrnaltools", Cy_XmlNode(GetExternalToolsNode(m_item.Get(), true)).GetName());
    Cy_ObjectPtrT<CTiFileItem> empty(new CTiFileItem);
    // With nothing loaded into the file item there is no root to add to, so even a request to
    // create gives null.
    EXPECT_EQ(nullptr, GetExternalToolsNode(empty.Get(), true));
}

} // namespace config_file_test
