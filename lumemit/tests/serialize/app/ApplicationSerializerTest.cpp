// The application serialiser with the engine started as the generator
// starts it and the application object made: the attributes, style
// sheets, compiled script, screens, trays, widgets and theme, the main
// frame with its frame tree, handlers and preload list, the escaping of
// every value written between quotes, and the sample application text by
// text against its committed expected files (LUMEMIT_REGENERATE=1 writes
// them, tools/regenerate.sh; review the diff).
#include "lumemit/serialize/app/ApplicationSerializer.h"

#include "lumemit/engine/EngineStart.h"
#include "lumemit/tests/serialize/SerializeEngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ApplicationSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

// The sample's folder as the driver holds it: absolute.
std::string SampleFolder()
{
    return std::filesystem::canonical(LUMEMIT_FIXTURES "/../../../samples/orders/app").string() + "/";
}

using Texts = std::map<std::string, std::string>;

// Answers as told and records what it was handed.
class RecordingStyleSheets : public StyleSheetUnit {
public:
    int Load(const Cy_XString& path) override
    {
        loaded.push_back(S(path));
        return loadAnswer;
    }
    int Generate() override { return generateAnswer; }

    std::vector<std::string> loaded;
    int loadAnswer = 1;
    int generateAnswer = 1;
};

Texts TextsOf(const CSerializeApplication& app, const ApplicationSource& source)
{
    return {{"init", S(app.InitText())},
            {"css", S(app.CssText())},
            {"script", S(app.CompiledScript())},
            {"screeninfo", S(app.ScreenInfoText())},
            {"event", S(app.EventText())},
            {"mainframe", S(app.MainFrameText())},
            {"widget", S(app.WidgetText())},
            {"tray", S(app.TrayText())},
            {"theme", S(app.ThemeText())},
            {"frametree", S(app.FrameTreeText())},
            {"preload", S(app.PreloadList())},
            {"engineurl", S(app.EngineUrl())},
            {"engineversion", S(app.EngineVersion())},
            {"enginesetupkey", S(app.EngineSetupKey())},
            {"title", S(app.MainFrameTitle())},
            {"html", S(source.HtmlTagAttributes())}};
}

class EmitApplicationSerializer : public SerializeTestSupport::StartedEngine {
protected:
    void SetUp() override
    {
        SerializeTestSupport::StartedEngine::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(CreateApplicationObject(context), 1);
        // A project of its own: the application, its type definition with
        // the Form and theme services, two forms and a style sheet.
        project = folder.Path() / "prj";
        std::filesystem::create_directories(project / "forms");
        std::filesystem::create_directories(project / "theme");
        EmitTestSupport::WriteWholeFile((project / "td.xml").string(),
                                        "<TypeDefinition><Services>"
                                        "<Service prefixid=\"Form\" type=\"form\" url=\"forms/\"/>"
                                        "<Service prefixid=\"theme\" type=\"file\" url=\"theme/\"/>"
                                        "</Services></TypeDefinition>");
        for (const char* form : {"forms/entry.jfdl", "forms/list.jfdl", "a.jfdl"})
            EmitTestSupport::WriteWholeFile((project / form).string(), "<FDL><Form id=\"f\"/></FDL>");
        EmitTestSupport::WriteWholeFile((project / "theme/app.css").string(), "Button { color: red; }\n");
    }

    // The application definition written as the project's app.jadl, made
    // the run's application, and serialised.
    Texts Run(const std::string& applicationXml, StyleSheetUnit* styleSheets = nullptr)
    {
        const std::string path = (project / "app.jadl").string();
        EmitTestSupport::WriteWholeFile(path, applicationXml);
        EXPECT_EQ(context.application.Load(X(path)), 1) << applicationXml;
        EXPECT_EQ(context.typeDefinition.Load(X((project / "td.xml").string())), 1);
        ApplicationSource source;
        EXPECT_EQ(source.Load(X(path)), 1) << applicationXml;
        RecordingStyleSheets recording;
        CSerializeApplication app(&source, context, styleSheets ? styleSheets : &recording);
        EXPECT_EQ(app.Serialize(), 1);
        return TextsOf(app, source);
    }
    Texts RunApplication(const std::string& attributes, const std::string& inner = "",
                         StyleSheetUnit* styleSheets = nullptr)
    {
        return Run("<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><Application " + attributes + ">" + inner +
                       "</Application></ADL>",
                   styleSheets);
    }
    Texts RunLayout(const std::string& layout) { return RunApplication("id=\"app\"", "<Layout>" + layout + "</Layout>"); }

    // Each text against its committed file; an empty text has none.
    static void CompareTexts(const std::string& name, const Texts& texts)
    {
        for (const auto& [slot, text] : texts) {
            const std::string file = "serialize/app/expected/" + name + "." + slot + ".js";
            if (!text.empty() || std::filesystem::exists(LUMEMIT_FIXTURES "/" + file))
                CompareWithFile(file, text);
        }
    }

    std::filesystem::path project;
};

TEST_F(EmitApplicationSerializer, ApplicationAttributes)
{
    const Texts texts = RunApplication("id=\"app\" engineurl=\"http://e/x\" engineversion=\"1.0\" enginesetupkey=\"K\" "
                                       "locale=\"ko_KR\" onload=\"app_onload\" nope=\"1\"");
    EXPECT_EQ(texts.at("init"), "this.set_locale(\"ko_KR\");\n");
    EXPECT_EQ(texts.at("event"), "this.addEventHandler(\"onload\", this.app_onload, this);\n");
    EXPECT_EQ(texts.at("html"), " lang='ko'");
    EXPECT_EQ(texts.at("engineurl"), "http://e/x");
    EXPECT_EQ(texts.at("engineversion"), "1.0");
    EXPECT_EQ(texts.at("enginesetupkey"), "K");
    EXPECT_EQ(Log(), "");

    struct Case {
        std::string attributes, init, event, log;
    } cases[] = {
        {"name=\"a&quot;b\\c&#10;\"", "this.set_name(\"a\\\"b\\\\c\\n\");\n", "", ""},
        {"version=\"..\\up\\v\" loginformurl=\"x\"", "this.set_version(\"..\\\\up\\\\v\");\n", "",
         "Cannot applied to specified path. Outside the scope of project path. (version : ..\\up\\v)"},
        {"themeid=\"..\\t\\x.jtheme\"", "this.set_themeid(\"../t/x.jtheme\");\n", "",
         "Cannot applied to specified path. Outside the scope of project path. (themeid : ..\\t\\x.jtheme)"},
        {"onload=\"go-on\" onexit=\"done\"", "", "this.addEventHandler(\"onexit\", this.done, this);\n",
         "Invalid event handler. (onload : go-on)"},
        {"locale=\"k\"", "this.set_locale(\"k\");\n", "", ""},
    };
    for (const Case& c : cases) {
        const size_t logBefore = Log().size();
        const Texts row = RunApplication(c.attributes);
        EXPECT_EQ(row.at("init"), c.init) << c.attributes;
        EXPECT_EQ(row.at("event"), c.event) << c.attributes;
        EXPECT_NE(Log().find(c.log, logBefore), std::string::npos) << c.attributes << "\n" << Log();
    }
}

TEST_F(EmitApplicationSerializer, WithoutTheApplicationObjectNoAttributeWrites)
{
    StopEngine(context);
    const Texts texts = RunApplication("id=\"app\" engineurl=\"http://e/x\" locale=\"ko_KR\" onload=\"app_onload\"",
                                       "<Style url=\"theme::app.css\"/>");
    for (const char* text : {"init", "event", "html", "engineurl", "script"})
        EXPECT_EQ(texts.at(text), "") << text;
    EXPECT_EQ(texts.at("css"), "this.loadCss(\"theme::app.css\");\n");
    EXPECT_EQ(texts.at("theme"), "this.loadTheme(\"default.jtheme\");");
}

TEST_F(EmitApplicationSerializer, StyleSheetsShareTheRunList)
{
    RecordingStyleSheets sheets;
    const std::string styles = "<Style url=\"theme::app.css\"/><Style url=\"theme::none.css\"/>";
    const Texts first = RunApplication("id=\"app\"", styles, &sheets);
    const std::string css = (project / "theme/app.css").string();
    EXPECT_EQ(first.at("css"), "this.loadCss(\"theme::app.css\");\n");
    EXPECT_EQ(sheets.loaded, std::vector<std::string>({css}));
    EXPECT_EQ(Log(), "");
    // A second application of the same run.
    const Texts second = RunApplication("id=\"app2\"", "<Style url=\"theme::app.css\"/>", &sheets);
    EXPECT_EQ(second.at("css"), "this.loadCss(\"theme::app.css\");\n");
    EXPECT_EQ(sheets.loaded.size(), 1u);
    EXPECT_EQ(Log(), "Already Generate CSS file ... : " + css + "\n");

    for (int loadAnswer : {0, 1}) {
        context.generatedCss.RemoveAll();
        RecordingStyleSheets failing;
        failing.loadAnswer = loadAnswer;
        failing.generateAnswer = 0;
        const int failedBefore = context.fail;
        EXPECT_EQ(RunApplication("id=\"app\"", styles, &failing).at("css"), "") << loadAnswer;
        EXPECT_EQ(context.fail, failedBefore + 1) << loadAnswer;
    }
}

TEST_F(EmitApplicationSerializer, CompiledScript)
{
    const std::string root = "<ADL version=\"1.2\"><Application id=\"app\"/>";
    const std::string script = Run(root + "<Script><![CDATA[function app_onload(obj, e) { var a = 1; }]]></Script></ADL>")
                                   .at("script");
    EXPECT_NE(script.find("app_onload"), std::string::npos) << script;
    EXPECT_TRUE(script.ends_with("\n")) << script;
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(Run(root + "<Script></Script></ADL>").at("script"), "");
    EXPECT_EQ(Run(root + "</ADL>").at("script"), "");

    const std::string broken = Run(root + "<Script>var b = ;</Script></ADL>").at("script");
    EXPECT_EQ(broken, "\n");
    const std::string log = Log();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_EQ(log.rfind("[Warning:] ", 0), 0u) << log;
    EXPECT_NE(log.find("app.jadl][line:1]"), std::string::npos) << log;
}

TEST_F(EmitApplicationSerializer, ScreensAndThemes)
{
    const Texts texts = RunApplication(
        "id=\"app\" themeid=\"own.jtheme\" hithemeid=\"hc.jtheme\"",
        "<ScreenInfo><Screen name=\"desktop\" type=\"desktop\" themeid=\"blue.jtheme\"/>"
        "<Screen name=\"phone\" themeid=\"blue.jtheme\" zoom=\"1\"/></ScreenInfo>");
    EXPECT_EQ(texts.at("screeninfo"),
              "var screeninfo = [\n\t\t{\"name\":\"desktop\", \"type\":\"desktop\", \"themeid\":\"blue.jtheme\"},\n"
              "\t\t{\"name\":\"phone\", \"themeid\":\"blue.jtheme\", \"zoom\":\"1\"}];\n"
              "this._loadScreenInfo(screeninfo);\n");
    EXPECT_EQ(texts.at("theme"), "this.loadTheme(\"own.jtheme\", \"hc.jtheme\");");

    ApplicationSource source;
    ASSERT_EQ(source.LoadXml(X("<ADL><Application><ScreenInfo><Screen themeid=\"blue.jtheme\"/><Screen themeid="
                               "\"blue.jtheme\"/><Screen themeid=\"red.jtheme\"/></ScreenInfo></Application></ADL>"),
                             X((project / "x.jadl").string())),
              1);
    CSerializeApplication app(&source, context);
    ASSERT_EQ(app.Serialize(), 1);
    const Cy_XStrArray& ids = source.ThemeIds();
    ASSERT_EQ(ids.GetSize(), 3);
    EXPECT_EQ(S(ids.GetAt(0)) + " " + S(ids.GetAt(1)) + " " + S(ids.GetAt(2)), "default.jtheme blue.jtheme red.jtheme");

    struct Case {
        std::string attributes, inner, screenInfo, theme;
    } cases[] = {
        {"themeid=\"blue.jtheme\" hithemeid=\"hc.jtheme\"", "", "", "this.loadTheme(\"blue.jtheme\", \"hc.jtheme\");"},
        {"", "<ScreenInfo/>", "", "this.loadTheme(\"default.jtheme\");"},
        {"themeid=\"t\\blue.jtheme\"", "", "", "this.loadTheme(\"t/blue.jtheme\");"},
        {"", "<ScreenInfo><Screen/></ScreenInfo>",
         "var screeninfo = [\n\t\t{}];\nthis._loadScreenInfo(screeninfo);\n", "this.loadTheme(\"default.jtheme\");"},
    };
    for (const Case& c : cases) {
        const Texts row = RunApplication(c.attributes, c.inner);
        EXPECT_EQ(row.at("screeninfo"), c.screenInfo) << c.attributes << c.inner;
        EXPECT_EQ(row.at("theme"), c.theme) << c.attributes << c.inner;
    }
}

TEST_F(EmitApplicationSerializer, TraysAndWidgets)
{
    const Texts texts = RunLayout("<Tray id=\"tray0\" tooltiptext=\"T\" left=\"5\" onclick=\"h\"/>"
                                  "<Widget id=\"w0\" left=\"0\" top=\"0\" width=\"200\" height=\"100\" url=\"w.jfdl\"/>"
                                  "<tray id=\"tray1\"/>");
    // The tray's and the widget's rows list none of these for the design
    // tools, so no setter is written; the tray's event is never written.
    EXPECT_EQ(texts.at("tray"), "tray = this.createTray(\"tray0\", this);\ntray = null;\n"
                                "tray = this.createTray(\"tray1\", this);\ntray = null;\n");
    EXPECT_EQ(texts.at("widget"), "widget = this.createWidget(\"w0\", \"absolute\", \"0\", \"0\", \"200\", \"100\", "
                                  "null, null, this);\nwidget = null;\n");
    EXPECT_EQ(texts.at("init"), "");
    EXPECT_EQ(texts.at("event"), "");
}

const char kNulls[] = "\"absolute\", null, null, null, null, null, null";

std::string WithNulls(const std::string& head, const std::string& tail) { return head + kNulls + tail; }

TEST_F(EmitApplicationSerializer, MainFrameAndFrameTree)
{
    const Texts texts = RunLayout(
        "<MainFrame id=\"mainframe\" left=\"0\" top=\"0\" width=\"1024\" height=\"768\" titletext=\"Orders\" "
        "style=\"background:#ffffff;\" onactivate=\"mf_onactivate\"><VFrameSet id=\"vfs\" separatesize=\"*,200\">"
        "<Frames><ChildFrame id=\"cfEntry\" formurl=\"forms/entry.jfdl\" showtitlebar=\"false\" "
        "onactivate=\"cf_onactivate\"/><ChildFrame id=\"cfList\" formurl=\"forms/list.jfdl\"/></Frames></VFrameSet>"
        "</MainFrame>");
    EXPECT_EQ(texts.at("mainframe"),
              "var mainframe = this.createMainFrame(\"mainframe\", \"absolute\", \"0\", \"0\", \"1024\", \"768\", null, "
              "null, this);\nmainframe.set_titletext(\"Orders\");\nmainframe.style.set_background(\"#ffffff\");\n"
              "this.mainframe.addEventHandler(\"onactivate\", this.mf_onactivate, this);\n"
              "mainframe.on_createBodyFrame = this.mainframe_createBodyFrame;\n");
    EXPECT_EQ(texts.at("title"), "Orders");
    // The main frame's handler follows its creation; a frame's ends the
    // frame tree, reached through the application.
    EXPECT_EQ(texts.at("init"), "");
    EXPECT_EQ(texts.at("frametree"),
              WithNulls("var frame0 = new VFrameSet(\"vfs\", ", ", this);\nthis.addChild(frame0.name, frame0);\n"
                                                               "this.frame = frame0;\nframe0.set_separatesize(\"*,200\");\n\n") +
                  WithNulls("\nvar frame1 = new ChildFrame(\"cfEntry\", ",
                            ", \"forms/entry.jfdl\", frame0);\nframe0.addChild(frame1.name, frame1);\n"
                            "frame1.set_formurl(\"forms/entry.jfdl\");\nframe1.set_showtitlebar(\"false\");\n") +
                  WithNulls("\nvar frame2 = new ChildFrame(\"cfList\", ",
                            ", \"forms/list.jfdl\", frame0);\nframe0.addChild(frame2.name, frame2);\n"
                            "frame2.set_formurl(\"forms/list.jfdl\");\n") +
                  "application.mainframe.vfs.cfEntry.addEventHandler(\"onactivate\", application.cf_onactivate, "
                  "application);\n");
    EXPECT_EQ(texts.at("preload"), " \"forms/entry.jfdl.js\",\n \"forms/list.jfdl.js\"");
    EXPECT_EQ(Log(), "");
}

TEST_F(EmitApplicationSerializer, FrameTreeCases)
{
    struct Case {
        std::string frames, frameTree, init, preload, log;
    } cases[] = {
        {"<ChildFrame id=\"cf\" formurl=\"a.jfdl\" showtitlebar=\"false\" onactivate=\"h\"/>",
         WithNulls("var obj = new ChildFrame(\"cf\", ", ", \"a.jfdl\", this);\nthis.addChild(obj.name, obj);\n"
                                                       "this.frame = obj;\n\nobj.set_formurl(\"a.jfdl\");\n"
                                                       "obj.set_showtitlebar(\"false\");\nobj = null;\n"
                                                       "application.mainframe.cf.addEventHandler(\"onactivate\", "
                                                       "application.h, application);\n"),
         "", " \"a.jfdl.js\"", ""},
        // Two frames on one form; a form that is not there.
        {"<FrameSet id=\"fs\"><Frames><ChildFrame id=\"a\" formurl=\"Form::entry.jfdl\"/><ChildFrame id=\"b\" "
         "formurl=\"forms/entry.jfdl\"/><ChildFrame id=\"c\" formurl=\"gone.jfdl\"/></Frames></FrameSet>",
         "", "", " \"forms/entry.jfdl.js\"", ""},
        // A frame in a tab frame has no tab frame on its path.
        {"<TabFrame id=\"tf\"><Frames><ChildFrame id=\"c1\" onactivate=\"h\"/></Frames></TabFrame>",
         WithNulls("var frame0 = new TabFrame(\"tf\", ", ", this);\nthis.addChild(frame0.name, frame0);\n"
                                                       "this.frame = frame0;\n\n") +
             WithNulls("\nvar frame1 = new ChildFrame(\"c1\", ", ", \"\", frame0);\nframe0.addChild(frame1.name, frame1);\n") +
             "application.mainframe.c1.addEventHandler(\"onactivate\", application.h, application);\n",
         "", "", ""},
        {"<TabFrame id=\"tf\"><TabFramePages><TabFramePage id=\"p\"/></TabFramePages></TabFrame>",
         WithNulls("var frame0 = new TabFrame(\"tf\", ", ", this);\nthis.addChild(frame0.name, frame0);\n"
                                                       "this.frame = frame0;\n\n// TabFramePages : not supported yet\n"),
         "", "", ""},
        // Frames standing in the set, as the runtime reads them.
        {"<HFrameSet id=\"desk\"><ChildFrame id=\"a\" formurl=\"a.jfdl\"/><Other/><VFrameSet id=\"v\"/></HFrameSet>",
         WithNulls("var frame0 = new HFrameSet(\"desk\", ", ", this);\nthis.addChild(frame0.name, frame0);\n"
                                                          "this.frame = frame0;\n\n") +
             WithNulls("\nvar frame1 = new ChildFrame(\"a\", ", ", \"a.jfdl\", frame0);\n"
                                                             "frame0.addChild(frame1.name, frame1);\n"
                                                             "frame1.set_formurl(\"a.jfdl\");\n") +
             WithNulls("var frame2 = new VFrameSet(\"v\", ", ", frame0);\nframe0.addChild(frame2.name, frame2);\n\n"),
         "", " \"a.jfdl.js\"", ""},
        // Ids that are no script names leave the handler out.
        {"<FrameSet id=\"f s\"><Frames><ChildFrame id=\"c-1\" onactivate=\"h\"/><ChildFrame id=\"ok\" "
         "onactivate=\"x+y\"/></Frames></FrameSet>",
         "", "", "", "Invalid event handler. (mainframe.f s.c-1.onactivate : h)\n"},
        {"<Unknown id=\"u\"/>", "", "", "", ""},
    };
    for (const Case& c : cases) {
        const size_t logBefore = Log().size();
        const Texts texts = RunLayout("<MainFrame id=\"mainframe\">" + c.frames + "</MainFrame>");
        if (!c.frameTree.empty())
            EXPECT_EQ(texts.at("frametree"), c.frameTree) << c.frames;
        EXPECT_EQ(texts.at("init"), c.init) << c.frames;
        EXPECT_EQ(texts.at("preload"), c.preload) << c.frames;
        EXPECT_EQ(Log().find(c.log, logBefore) == std::string::npos, false) << c.frames << "\n" << Log();
    }
    EXPECT_NE(Log().find("Invalid event handler. (mainframe.f s.ok.onactivate : x+y)\n"), std::string::npos) << Log();

    for (const std::string& layout : {std::string("<Tray id=\"t\"/>"), std::string("<mainframes/>")}) {
        const Texts none = RunLayout(layout);
        for (const char* text : {"mainframe", "frametree", "preload", "title", "init"})
            EXPECT_EQ(none.at(text), "") << layout << " " << text;
    }
}

TEST_F(EmitApplicationSerializer, FormWithoutARelativePathHasNoPreloadEntry)
{
    ApplicationSource source;
    const std::string form = (project / "a.jfdl").string();
    ASSERT_EQ(source.LoadXml(X("<ADL><Application><Layout><MainFrame id=\"m\"><ChildFrame id=\"c\" formurl=\"" + form +
                               "\"/></MainFrame></Layout></Application></ADL>"),
                             X((project / "app.jadl").string())),
              1);
    context.application.path = Cy_XString();
    CSerializeApplication app(&source, context);
    ASSERT_EQ(app.Serialize(), 1);
    EXPECT_EQ(S(app.PreloadList()), "");
    EXPECT_NE(S(app.FrameTreeText()).find("var obj = new ChildFrame(\"c\""), std::string::npos);
}

// Every value written between quotes holds a quote and a backslash.
TEST_F(EmitApplicationSerializer, QuotesAndBackslashesAreEscaped)
{
    std::filesystem::copy_file(LUMEMIT_FIXTURES "/serialize/app/escapes.jadl", project / "escapes.jadl");
    const std::string path = (project / "escapes.jadl").string();
    ASSERT_EQ(context.application.Load(X(path)), 1);
    ApplicationSource source;
    ASSERT_EQ(source.Load(X(path)), 1);
    CSerializeApplication app(&source, context);
    ASSERT_EQ(app.Serialize(), 1);
    const Texts texts = TextsOf(app, source);
    EXPECT_EQ(texts.at("tray"), "tray = this.createTray(\"t\\\"\\\\\", this);\ntray = null;\n");
    EXPECT_EQ(texts.at("widget"), "widget = this.createWidget(\"w\\\"\\\\\", \"absolute\", \"1\\\"\", null, null, null, "
                                  "null, null, this);\nwidget = null;\n");
    EXPECT_NE(texts.at("mainframe").find("mainframe.set_titletext(\"O\\\"\\\\x\");\n"), std::string::npos)
        << texts.at("mainframe");
    EXPECT_NE(texts.at("frametree").find(", \"f\\\"\\\\.jfdl\", this);\n"), std::string::npos) << texts.at("frametree");
    EXPECT_NE(texts.at("frametree").find("obj.set_formurl(\"f\\\"\\\\.jfdl\");\n"), std::string::npos)
        << texts.at("frametree");
    EXPECT_NE(texts.at("screeninfo").find("{\"name\":\"d\\\"\\\\k\"}"), std::string::npos) << texts.at("screeninfo");
    EXPECT_EQ(texts.at("theme"), "this.loadTheme(\"t\\\"/x.jtheme\", \"h\\\"\\\\c\");");
    CompareTexts("escapes", texts);
}

TEST_F(EmitApplicationSerializer, TheSampleApplication)
{
    const std::string sample = SampleFolder();
    const std::string path = sample + "start.jadl";
    ASSERT_EQ(context.application.Load(X(path)), 1);
    ASSERT_EQ(context.typeDefinition.Load(X(sample + "td.xml")), 1);
    ApplicationSource source;
    ASSERT_EQ(source.Load(X(path)), 1);
    EXPECT_EQ(S(source.TypeDefinitionUrl()), "td.xml");
    RecordingStyleSheets sheets;
    CSerializeApplication app(&source, context, &sheets);
    ASSERT_EQ(app.Serialize(), 1);
    const Texts texts = TextsOf(app, source);
    const std::string& mainFrame = texts.at("mainframe");
    EXPECT_EQ(mainFrame.rfind("var mainframe = this.createMainFrame(\"mainframe\", \"absolute\", \"0\", \"0\", \"1024\", "
                              "\"700\", null, null, this);\n",
                              0),
              0u)
        << mainFrame;
    for (const char* setter : {"mainframe.set_titletext(\"Orders desk\");\n", "mainframe.set_showtitlebar(\"true\");\n",
                               "mainframe.set_showstatusbar(\"true\");\n", "mainframe.set_statustext(\"Ready\");\n"})
        EXPECT_NE(mainFrame.find(setter), std::string::npos) << setter << mainFrame;
    EXPECT_TRUE(mainFrame.ends_with("mainframe.on_createBodyFrame = this.mainframe_createBodyFrame;\n")) << mainFrame;
    EXPECT_EQ(texts.at("title"), "Orders desk");
    const std::string& tree = texts.at("frametree");
    const std::string head =
        WithNulls("var frame0 = new HFrameSet(\"desk\", ", ", this);\nthis.addChild(frame0.name, frame0);\n"
                                                          "this.frame = frame0;\nframe0.set_separatesize(\"352,*\");\n\n") +
        WithNulls("\nvar frame1 = new ChildFrame(\"entry\", ",
                  ", \"Form::entry.jfdl\", frame0);\nframe0.addChild(frame1.name, frame1);\n");
    EXPECT_EQ(tree.rfind(head, 0), 0u) << tree;
    EXPECT_NE(tree.find(WithNulls("\nvar frame2 = new ChildFrame(\"list\", ", ", \"Form::list.jfdl\", frame0);\n")),
              std::string::npos)
        << tree;
    EXPECT_EQ(texts.at("preload"), " \"forms/entry.jfdl.js\",\n \"forms/list.jfdl.js\"");
    EXPECT_EQ(texts.at("theme"), "this.loadTheme(\"default.jtheme\");");
    EXPECT_EQ(texts.at("script"), "");
    EXPECT_EQ(texts.at("screeninfo"), "");
    EXPECT_EQ(texts.at("css"), "this.loadCss(\"theme/orders.css\");\n");
    EXPECT_EQ(sheets.loaded, std::vector<std::string>({sample + "theme/orders.css"}));
    EXPECT_EQ(Log(), "");
    // Against the project run's texts of the sample: its values are .txt.
    for (const auto& [slot, text] : texts) {
        const bool script = slot != "preload" && slot != "title" && slot != "html" &&
                            slot.rfind("engine", 0) != 0;
        CompareWithFile("../e2e/orders/expected/start." + slot + (script ? ".js" : ".txt"), text);
    }
}

}  // namespace ApplicationSerializerTest
