// The application unit: what Analyze keeps, the files each target list,
// archive run and -BO/-BX choice writes (in order, counted), the framework
// lists byte for byte, the start files' links and page tags, an
// application outside the root, and a further application generated with
// the start-up's type definition and global variables.
#include "lumemit/units/CObjectApplication.h"
#include "lumemit/units/DefinitionUnits.h"
#include "lumemit/units/ProjectUnits.h"

#include "lumemit/tests/units/UnitsTestSupport.h"

namespace ApplicationUnitTest {

using namespace lumemit;
using UnitsTestSupport::S;
using UnitsTestSupport::X;
using Files = std::vector<std::string>;

// Feeds the application unit three small documents and compares what comes out: files in the order
// written, the counters, the log and parts of the text. The fixture writes the documents under the
// root, loads the two definitions once per test, and its Generate hands them to a new unit each
// time. Style and Layout both occur twice here, so a test can tell whether a repeated element is
// collected or replaced. Options live outside the unit and must be set before generating.
constexpr const char kApplication[] =
    R"(<ADL><TypeDefinition url="td.xml"/><GlobalVariables url="globals.xml"/>)"
    R"(<Application id="app" hithemeid="hi.jtheme"><Style url="a.css"/><Layout id="one"/><Style url="b.css"/>)"
    R"(<Layout id="two"/><ScreenInfo/></Application><Script><![CDATA[var x;]]></Script></ADL>)";
constexpr const char kTypeDefinition[] =
    R"(<TypeDefinition><Services><Service prefixid="Old" type="form" url="./Old/"/></Services>)"
    R"(<Services><Service prefixid="Base" type="form" url="./Base/"/></Services></TypeDefinition>)";
// The id gv_one serves as a marker: finding it in a generated script proves that these global
// variables were used.
constexpr const char kGlobals[] = R"(<GlobalVariables><Variable id="gv_one" initval="1"/></GlobalVariables>)";

// The two definition units are built from the inherited context, which works because a base class
// is constructed before the members of the derived one.
class EmitApplicationUnit : public UnitsTestSupport::UnitRun {
protected:
    void SetUp() override
    {
        // Has to come first, since Write places its files under the root of the base fixture.
        UnitRun::SetUp();
        m_app = Write("app.jadl", kApplication);
        ASSERT_EQ(m_typeDefinition.Load(X(Write("td.xml", kTypeDefinition))), 1);
        ASSERT_EQ(m_globals.Load(X(Write("globals.xml", kGlobals))), 1);
    }
    // Generates the fixture application; its result.
    int Generate(const ApplicationTexts& texts = {})
    {
        // A new unit for every call, so repeated runs in one test share only the context, the
        // options and the two definitions.
        CObjectApplication unit(context);
        EXPECT_EQ(unit.Load(X(m_app)), 1);
        // The unit gets plain pointers. Both definitions are members of the fixture and outlive
        // it.
        unit.UseDefinitions(&m_typeDefinition, &m_globals);
        // Stands in for the code that supplies the page texts: the callback holds its own copy,
        // fills the unit's structure from it and returns 1 for success.
        unit.UseTextSource([texts](CObjectApplication&, ApplicationTexts& out) {
            out = texts;
            return 1;
        });
        StartLog();
        // Zeroed so that the count covers this run alone; the table test below generates eight
        // times on the same context.
        context.success = 0;
        return unit.Generate();
    }

    std::string m_app;
    CObjectTypeDefinition m_typeDefinition{context};
    CObjectGlobalVariables m_globals{context};
};

}  // namespace ApplicationUnitTest

using namespace ApplicationUnitTest;

TEST_F(EmitApplicationUnit, AnalyzeKeepsWhatTheDefinitionNames)
{
    // Only Load runs here, so these values are known before anything is generated.
    CObjectApplication unit(context);
    ASSERT_EQ(unit.Load(X(m_app)), 1);
    EXPECT_EQ(S(unit.TypeDefinitionUrl()), "td.xml");
    // The url stays as written in the definition, while the path is resolved against the folder of
    // the application file.
    EXPECT_EQ(S(unit.TypeDefinitionPath()), root + "/td.xml");
    EXPECT_EQ(S(unit.GlobalVariablesPath()), root + "/globals.xml");
    // The definition names no ordinary theme, only hithemeid, so the list holds the default as its
    // single entry.
    EXPECT_EQ(unit.ThemeIds().GetSize(), 1);
    EXPECT_EQ(S(unit.ThemeIds().GetAt(0)), "default.jtheme");
    EXPECT_EQ(S(unit.SecondThemeId()), "hi.jtheme");
    // Styles are collected in document order, whereas a later Layout replaces the earlier one,
    // which leaves "two".
    ASSERT_EQ(unit.StyleUrls().GetSize(), 2);
    EXPECT_EQ(S(unit.StyleUrls().GetAt(1)), "b.css");
    EXPECT_EQ(S(Cy_XString(unit.Layout().GetAttrStr("id"))), "two");
    // An element that is present but empty still counts as present.
    EXPECT_FALSE(unit.ScreenInfo().IsNull());
    EXPECT_FALSE(unit.Script().IsNull());
}

TEST_F(EmitApplicationUnit, TargetListsArchiveRunsAndFlagsChooseTheFiles)
{
    // The order is the order of writing, which the comparison with SavedFiles checks.
    const Files all{"app/app.jadl.js",  "app/app.jadl.quickview.js", "app/start.json",
                    "app/index.html",   "app/QuickView.html",        "app/popup.html"};
    // An empty target list stands for all targets. Without an archive the files go below app/ and
    // Android adds no start file of its own. With one they lose that folder, start.json gives way
    // to one start file per device system, and the pages for browsers are left out, as is anything
    // for Windows. Names may be separated by a semicolon or a comma and are matched in any case.
    // noScripts drops the two scripts, noStartFiles the start file and the pages.
    struct Row {
        const char* targets;
        const char* archive;
        bool noScripts, noStartFiles;
        Files files;
    } rows[] = {
        {"", "", false, false, all},
        {"Windows;Android", "", false, false, {"app/app.jadl.js", "app/app.jadl.quickview.js", "app/start.json"}},
        {"Windows;Android", "x.zip", false, false, {"app.jadl.js", "app.jadl.quickview.js", "start_android.json"}},
        {"Android,iOS", "x.zip", false, false,
         {"app.jadl.js", "app.jadl.quickview.js", "start_android.json", "start_ios.json"}},
        {"android", "x.zip", false, false, {"app.jadl.js", "app.jadl.quickview.js", "start_android.json"}},
        {"", "x.zip", false, false, {"app.jadl.js", "app.jadl.quickview.js", "start_android.json", "start_ios.json"}},
        {"HTML5", "", true, false, {"app/index.html", "app/QuickView.html", "app/popup.html"}},
        {"", "", true, true, {}},
    };
    for (const Row& row : rows) {
        // Removes the files of the row before, which the look at the disk would otherwise find
        // again.
        std::filesystem::remove_all(output);
        // The options are shared by all rows, so each row sets all four fields and nothing carries
        // over.
        EmitOptions& options = MutableOptions();
        options.targetList = row.targets;
        options.archivePath = row.archive;
        options.noScripts = row.noScripts;
        options.noStartFiles = row.noStartFiles;
        EXPECT_EQ(Generate(), 1) << row.targets;
        EXPECT_EQ(SavedFiles(), row.files) << row.targets << " " << row.archive;
        // In the last row nothing is written: the count is 0, yet Generate still returns 1.
        EXPECT_EQ(context.success, int(row.files.size())) << row.targets;
        // The disk listing comes back sorted by name, not in writing order, so the expected names
        // are sorted to match.
        Files sorted = row.files;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(FilesOnDisk(), sorted) << row.targets;
    }
}

TEST_F(EmitApplicationUnit, TheFrameworkListsOfEveryTarget)
{
    // The second argument asks for the merged framework and puts Framework.js in place of the
    // single scripts. The third chooses script tags instead of quoted names. Quoted entries start
    // with a blank and are separated by commas, with nothing after the last; every tag ends in a
    // line feed.
    EXPECT_EQ(S(FrameworkScriptList(FrameworkTarget::Windows, false, false)),
              " \"./lumetra14lib/framework/SystemBase.js\",\n"
              " \"./lumetra14lib/framework/SystemBase_Runtime.js\",\n"
              " \"./lumetra14lib/framework/BasicObjs.js\",\n"
              " \"./lumetra14lib/framework/ErrorDefine.js\",\n"
              " \"./lumetra14lib/framework/Platform_Runtime.js\",\n"
              " \"./lumetra14lib/framework/Platform.js\",\n"
              " \"./lumetra14lib/framework/CssObjs.js\"");
    EXPECT_EQ(S(FrameworkScriptList(FrameworkTarget::Windows, true, false)),
              " \"./lumetra14lib/framework/Framework.js\"");
    // Besides its own system and platform scripts, the browser list has another order:
    // ErrorDefine.js comes last here but fourth for Windows.
    EXPECT_EQ(S(FrameworkScriptList(FrameworkTarget::Html5, false, true)),
              "<script type=\"text/javascript\" src=\"./lumetra14lib/framework/SystemBase.js\"></script>\n"
              "<script type=\"text/javascript\" src=\"./lumetra14lib/framework/SystemBase_HTML5.js\"></script>\n"
              "<script type=\"text/javascript\" src=\"./lumetra14lib/framework/BasicObjs.js\"></script>\n"
              "<script type=\"text/javascript\" src=\"./lumetra14lib/framework/Platform_HTML5.js\"></script>\n"
              "<script type=\"text/javascript\" src=\"./lumetra14lib/framework/Platform.js\"></script>\n"
              "<script type=\"text/javascript\" src=\"./lumetra14lib/framework/CssObjs.js\"></script>\n"
              "<script type=\"text/javascript\" src=\"./lumetra14lib/framework/ErrorDefine.js\"></script>\n");
    EXPECT_EQ(S(FrameworkScriptList(FrameworkTarget::Html5, true, true)),
              "<script type=\"text/javascript\" src=\"./lumetra14lib/framework/Framework.js\"></script>\n");
    EXPECT_EQ(S(FrameworkScriptList(FrameworkTarget::Android, true, false)),
              " \"./lumetra14lib/framework/Framework.js\",\n"
              " \"./lumetra14lib/framework/Device.js\",\n"
              " \"./lumetra14lib/framework/Device_Android.js\"");
    const std::string android = S(FrameworkScriptList(FrameworkTarget::Android, false, false));
    const std::string ios = S(FrameworkScriptList(FrameworkTarget::Ios, false, false));
    // Cutting at the last comma and line feed removes the final entry, Device_Android.js. What
    // remains must be the Windows list followed by Device.js, and iOS may differ only in that
    // final entry.
    EXPECT_EQ(android.substr(0, android.rfind(",\n")),
              S(FrameworkScriptList(FrameworkTarget::Windows, false, false)) +
                  ",\n \"./lumetra14lib/framework/Device.js\"");
    EXPECT_EQ(ios, android.substr(0, android.rfind(",\n")) + ",\n \"./lumetra14lib/framework/Device_iOS.js\"");
    EXPECT_EQ(S(FrameworkScriptList(FrameworkTarget::Ios, true, false)),
              " \"./lumetra14lib/framework/Framework.js\",\n"
              " \"./lumetra14lib/framework/Device.js\",\n"
              " \"./lumetra14lib/framework/Device_iOS.js\"");
}

TEST_F(EmitApplicationUnit, StartFilesLinkTheScriptsBesideThem)
{
    // Reduces the framework list to one entry, so the search below can cover it from bracket to
    // bracket.
    MutableOptions().mergedFramework = true;
    ApplicationTexts texts;
    texts.htmlTagAttributes = " lang='ko'";
    texts.title = "Orders & more";
    texts.formUrlList = " \"./Base/main.jfdl.js\"";
    ASSERT_EQ(Generate(texts), 1);
    const std::string start = Result("app/start.json");
    // There are nine blanks before the quote: eight taken from the bracket's line and one that the
    // list entry brings itself.
    EXPECT_NE(start.find("        [\n         \"./lumetra14lib/framework/Framework.js\"\n        ],"),
              std::string::npos)
        << start;
    EXPECT_NE(start.find("\"launch\" : \"./app.jadl.js\",\n"), std::string::npos) << start;
    EXPECT_NE(start.find("\"quickview\" : \"./app.jadl.quickview.js\",\n"), std::string::npos) << start;
    EXPECT_NE(start.find("\"./Base/main.jfdl.js\""), std::string::npos) << start;
    const std::string index = Result("app/index.html");
    // Two blanks, because the template has one after the tag name and the given attributes start
    // with another.
    EXPECT_NE(index.find("<html  lang='ko'>"), std::string::npos) << index;
    // The title was given as plain text and is escaped on its way into the page.
    EXPECT_NE(index.find("  <title>Orders &amp; more</title>"), std::string::npos) << index;
    // The call gets the id of the Application element and the bare name of the script, as the page
    // lies in the same folder.
    EXPECT_NE(index.find("application.load(\"app\", \"app.jadl.js\");"), std::string::npos) << index;
    const std::string script = Result("app/app.jadl.js");
    EXPECT_NE(script.find("this._globalvar_uri = \"globals.xml\";"), std::string::npos) << script;
    EXPECT_NE(script.find("? _arg_compurl : \"./lumetra14lib/component/\";"), std::string::npos) << script;
    EXPECT_NE(script.find("gv_one"), std::string::npos) << script;
}

TEST_F(EmitApplicationUnit, AnApplicationOutsideTheRootWritesNothing)
{
    // Placed beside the root instead of below it. The file is written directly because Write would
    // put it inside, and m_app is changed before Generate loads it.
    m_app = m_folder / "elsewhere.jadl";
    EmitTestSupport::WriteWholeFile(m_app, kApplication);
    ASSERT_EQ(Generate(), 1);
    EXPECT_EQ(FilesOnDisk(), Files{});
    // Each of the six files is counted in both, so the success counter alone does not tell whether
    // a file reached the disk.
    EXPECT_EQ(context.success, 6);
    EXPECT_EQ(context.fail, 6);
    std::string failures;
    // Gathers the failure lines in log order, each from its marker up to and including the line
    // feed; searching on from at + 1 keeps the same marker from being found twice.
    for (size_t at = Log().find("[Error:] Failed"); at != std::string::npos; at = Log().find("[Error:] Failed", at + 1))
        failures += Log().substr(at, Log().find('\n', at) + 1 - at);
    std::string expected;
    for (const char* name :
         {"elsewhere.jadl.js", "elsewhere.jadl.quickview.js", "start.json", "index.html", "QuickView.html", "popup.html"})
        expected += std::string("[Error:] Failed Write File... : ") + name + " of " + m_app + "\n";
    EXPECT_EQ(failures, expected);
    // The reason is logged as a message of its own, separate from the failure line, and names both
    // the root and the file that has no place.
    EXPECT_NE(Log().find("[Error:] " + m_app + ": lies outside the root folder " + root +
                         "/, so popup.html has no place in the output\n"),
              std::string::npos)
        << Log();
}

TEST_F(EmitApplicationUnit, AFurtherApplicationUsesTheStartUpsDefinitions)
{
    // This folder has its own td.xml and globals.xml under the same names as those in the root.
    // Resolved from two.jadl the urls would lead here, so the ids Other and gv_other would give
    // away the wrong choice.
    Write("other/td.xml", R"(<TypeDefinition><Services><Service prefixid="Other" type="form" url="./O/"/>)"
                          R"(</Services></TypeDefinition>)");
    Write("other/globals.xml", R"(<GlobalVariables><Variable id="gv_other"/></GlobalVariables>)");
    const std::string further = Write("other/two.jadl", R"(<ADL><TypeDefinition url="td.xml"/>)"
                                                        R"(<GlobalVariables url="globals.xml"/><Application/></ADL>)");
    // Sets by hand what a start-up would leave in the context: the first application and the paths
    // of its two definitions.
    ASSERT_EQ(context.application.Load(X(m_app)), 1);
    context.typeDefinition.path = X(root + "/td.xml");
    context.globalVariables.path = X(root + "/globals.xml");
    ProjectUnits units;
    ApplicationDocument document;
    ASSERT_EQ(document.Load(X(further)), 1);
    // Limits the run to one target; the test reads only the script.
    MutableOptions().targetList = "Windows";
    ASSERT_EQ(units.GenerateApplication(context, document), 1);
    // The application's folder below the root is repeated below app/.
    const std::string script = Result("app/other/two.jadl.js");
    // The script names the type definition by the url written in the further application, though
    // its services are not those of the file beside it.
    EXPECT_NE(script.find("this._addService(\"td.xml\", "), std::string::npos) << script;
    EXPECT_EQ(script.find("Other"), std::string::npos) << script;
    // The variables come from the start-up's file, and the next line makes sure that those of the
    // neighbouring one were not added as well.
    EXPECT_NE(script.find("gv_one"), std::string::npos) << script;
    EXPECT_EQ(script.find("gv_other"), std::string::npos) << script;
}
