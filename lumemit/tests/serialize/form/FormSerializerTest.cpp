// The form serialiser with the engine started as the generator starts it:
// the fixture forms and the sample's three forms slot by slot against
// their committed expected files (LUMEMIT_REGENERATE=1 writes them,
// tools/regenerate.sh; review the diff), the exact texts the form's parts
// must give, the attribute writer's rules, the containers and tab pages,
// and the style-sheet references shared by the forms of one run.
#include "lumemit/serialize/form/ComponentDispatch.h"
#include "lumemit/serialize/form/FormSerializer.h"

#include "lumemit/engine/EngineStart.h"
#include "lumemit/tests/serialize/SerializeEngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace FormSerializerTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

const char kFixtures[] = LUMEMIT_FIXTURES "/serialize/form/";
const char kSampleForms[] = LUMEMIT_FIXTURES "/../../../samples/orders/app/forms/";

using Slots = std::map<std::string, std::string>;

// Answers as told and records what it was handed.
class RecordingStyleSheets : public StyleSheetUnit {
public:
    int Load(const Cy_XString& path) override
    {
        loaded.push_back(S(path));
        return 1;
    }
    int Generate() override { return generateAnswer; }

    std::vector<std::string> loaded;
    int generateAnswer = 1;
};

class EmitFormSerializer : public SerializeTestSupport::StartedEngine {
protected:
    Slots Run(const FormSource& source, StyleSheetUnit* styleSheets = nullptr)
    {
        CSerializeForm form(&source, context, styleSheets);
        EXPECT_EQ(form.Serialize(), 1);
        return {{"attributes", S(form.AttributeText())},  {"events", S(form.EventText())},
                {"objects", S(form.ObjectInitText())},    {"ui", S(form.UiInitText())},
                {"css", S(form.CssText())},               {"preload", S(form.PreloadText())},
                {"script", S(form.CompiledScript())},     {"layouts", S(form.LayoutFunctionsText())},
                {"binditems", S(form.BindItemText())}};
    }
    Slots RunFile(const std::string& path)
    {
        FormSource source;
        EXPECT_EQ(source.Load(X(path)), 1) << path;
        return Run(source);
    }
    // A form given as text, said to lie in the test's folder.
    Slots RunXml(const std::string& xml, StyleSheetUnit* styleSheets = nullptr, const std::string& name = "f.jfdl")
    {
        FormSource source;
        EXPECT_EQ(source.LoadXml(X(xml), X((folder.Path() / name).string())), 1) << xml;
        return Run(source, styleSheets);
    }
    // The sample's forms are compared with the project run's slots.
    static void CompareSlots(const std::string& form, const Slots& slots,
                             const std::string& folder = "serialize/form/expected/")
    {
        for (const auto& [slot, text] : slots)
            CompareWithFile(folder + form + "." + slot + ".js", text);
    }
};

std::string FormXml(const std::string& formAttributes, const std::string& inner)
{
    return "<FDL version=\"2.0\"><Form id=\"f\" " + formAttributes + ">" + inner + "</Form></FDL>";
}

TEST_F(EmitFormSerializer, EntryFixtureGivesEverySlot)
{
    const Slots slots = RunFile(std::string(kFixtures) + "entry.jfdl");
    EXPECT_EQ(slots.at("attributes"),
              "if (Form == this.constructor) {\n    this.set_name(\"entry\");\n    this.set_titletext(\"Entry\");\n"
              "    this.getSetter(\"myflag\").set(\"1\");\n    this._setFormPosition(0,0,800,600);\n}\n"
              "this.style.set_background(\"white\");\n");
    EXPECT_EQ(slots.at("events").rfind("this.addEventHandler(\"onload\", this.entry_onload, this);\n", 0), 0u);
    const std::string& ui = slots.at("ui");
    const std::string div = "obj.set_url(\"sub.jfdl\");\nthis.addChild(obj.name, obj);\n"
                            "obj = new Static(\"st\", \"absolute\", \"0\", \"0\", \"50\", \"20\", null, null, "
                            "this.div00);\nobj.set_text(\"x\");\nthis.div00.addChild(obj.name, obj);\n\n";
    EXPECT_NE(ui.find(div), std::string::npos) << ui;
    EXPECT_EQ(ui.substr(ui.size() - div.size()), div) << "the Objects child adds nothing";
    EXPECT_EQ(ui.rfind("obj = new Edit(\"edName\"", 0), 0u) << ui;
    EXPECT_NE(ui.find("this.addChild(obj.name, obj);\n\nobj = new Div(\"div00\""), std::string::npos) << ui;
    EXPECT_EQ(slots.at("preload"), "this._addPreloadList(\"fdl\", \"sub.jfdl\");\n");
    const std::string& layouts = slots.at("layouts");
    EXPECT_EQ(layouts.rfind("//-- Default Layout\nobj = new Layout(\"default\", \"\", 300, 200, this.div00,", 0), 0u) << layouts;
    const std::string divEnd = "\t\tp.set_url(\"sub.jfdl\");\n\n\t}\n);\nthis.div00.addLayout(obj.name, obj);\n\n";
    const size_t formBlock = layouts.find(divEnd);
    ASSERT_NE(formBlock, std::string::npos) << layouts;
    EXPECT_EQ(layouts.substr(formBlock + divEnd.size()),
              "//-- Default Layout\nobj = new Layout(\"default\", \"\", 800, 600, this,\n\t//-- Layout function\n"
              "\tfunction(p) {\n\t\tp.set_titletext(\"Entry\");\n\t\tp.style.set_background(\"white\");\n"
              "\t\tp.getSetter(\"myflag\").set(\"1\");\n\n\t}\n);\nthis.addLayout(obj.name, obj);\n\n");
    EXPECT_EQ(slots.at("binditems"), "obj = new BindItem(\"item0\",\"edName\",\"value\",\"ds\",\"name\");\n"
                                     "this.addChild(obj.name, obj);\nobj.bind();\n");
    EXPECT_EQ(slots.at("objects").rfind("obj = new Dataset(\"ds\", this);\n", 0), 0u) << slots.at("objects");
    EXPECT_FALSE(slots.at("script").empty());
    CompareSlots("entry", slots);
}

TEST_F(EmitFormSerializer, TabPagesAndNestedContainers)
{
    const Slots slots = RunFile(std::string(kFixtures) + "tabs.jfdl");
    const std::string& ui = slots.at("ui");
    for (const char* expected :
         {"obj = new Tabpage(\"tp1\", this.tab00);\nobj.set_text(\"First\");\nthis.tab00.addChild(obj.name, obj);\n",
          "obj = new Button(\"btn\", \"absolute\", \"1\", \"2\", \"30\", \"20\", null, null, this.tab00.tp1);\n",
          "obj = new Tabpage(\"tp2\", this.tab00);\n",
          "obj = new Div(\"div01\", \"absolute\", \"0\", \"0\", \"50\", \"50\", null, null, this.outer);\n",
          "obj = new Button(\"inner\", \"absolute\", \"0\", \"0\", \"10\", \"10\", null, null, this.outer.div01);\n",
          "obj = new Tabpage(\"tpIn\", this.outer.tabIn);\nobj.set_text(\"In\");\n"})
        EXPECT_NE(ui.find(expected), std::string::npos) << expected << "\n" << ui;
    EXPECT_EQ(ui.find("stray"), std::string::npos) << ui;
    EXPECT_EQ(ui.find("\"5\""), std::string::npos) << "a page's left is never written";
    EXPECT_EQ(ui.find("set_left"), std::string::npos) << ui;
    EXPECT_EQ(slots.at("preload"), "this._addPreloadList(\"fdl\", \"list.jfdl\");\n");
    const std::string& layouts = slots.at("layouts");
    EXPECT_NE(layouts.find("this.tab00.tp1,"), std::string::npos) << layouts;
    EXPECT_EQ(layouts.find("this.outer,"), std::string::npos) << "a div without layouts writes none";
    EXPECT_EQ(slots.at("attributes"), "if (Form == this.constructor) {\n    this.set_name(\"tabs\");\n"
                                      "    this.set_titletext(\"Tabs\");\n"
                                      "    this._setFormPosition(null,null,null,null);\n}\n");
    CompareSlots("tabs", slots);
}

TEST_F(EmitFormSerializer, FormAttributeWriterRules)
{
    struct Case {
        std::string attributes, inner, contains;
    } cases[] = {
        {"class=\"big\" titletext=\"T\"", "", "}\nthis.getSetter(\"class\").set(\"big\");\n"},
        {"unknownthing=\"a&quot;b\"", "", "    this.getSetter(\"unknownthing\").set(\"a\\\"b\");\n"},
        {"titletext=\"..\\x\\y\"", "", "    this.set_titletext(\"../x/y\");\n"},
        {"titletext=\"Entry\"", "<InitValue titletext=\"Init\"/>", "    this.set_titletext(\"Entry\");\n"},
        {"left=\"x&quot;\" top=\"10.5\" width=\"-3\"", "",
         "    this._setFormPosition(\"x\\\"\",10.5,-3,null);\n"},
    };
    for (const Case& c : cases) {
        const Slots slots = RunXml(FormXml(c.attributes, c.inner));
        EXPECT_NE(slots.at("attributes").find(c.contains), std::string::npos) << c.attributes << "\n"
                                                                              << slots.at("attributes");
        EXPECT_EQ(slots.at("attributes").find("\"Init\""), std::string::npos);
    }
    EXPECT_NE(Log().find("Cannot applied to specified path. Outside the scope of project path. (titletext : "
                         "..\\x\\y)"),
              std::string::npos)
        << Log();
}

TEST_F(EmitFormSerializer, FormBoundsOnlyWithLayouts)
{
    const std::string position = "left=\"0x10\" top=\"2\" width=\"100\" height=\"50\"";
    FormSource with, without;
    ASSERT_EQ(with.LoadXml(X(FormXml(position, "<Layout/>")), X("/nowhere/f.jfdl")), 1);
    ASSERT_EQ(without.LoadXml(X(FormXml(position, "")), X("/nowhere/f.jfdl")), 1);
    CSerializeForm laidOut(&with, context), plain(&without, context);
    ASSERT_EQ(laidOut.Serialize(), 1);
    ASSERT_EQ(plain.Serialize(), 1);
    EXPECT_EQ(std::vector<int>({laidOut.Left(), laidOut.Top(), laidOut.Right(), laidOut.Bottom()}),
              std::vector<int>({16, 2, 116, 52}));
    EXPECT_EQ(std::vector<int>({plain.Left(), plain.Top(), plain.Right(), plain.Bottom()}),
              std::vector<int>({0, 0, 0, 0}));
    EXPECT_TRUE(plain.UiInitText().IsEmpty());
    EXPECT_TRUE(plain.LayoutFunctionsText().IsEmpty());
}

TEST_F(EmitFormSerializer, BindItemsAndPreloadUrlsAreEscaped)
{
    const Slots slots = RunXml(FormXml("", "<Layout><Div id=\"d\" url=\"a&quot;b.jfdl\"/></Layout>"
                                           "<Bind><BindItem id=\"i&quot;\" compid=\"c\" propid=\"p\" "
                                           "datasetid=\"d\" columnid=\"k\\\"/></Bind>"));
    EXPECT_EQ(slots.at("preload"), "this._addPreloadList(\"fdl\", \"a\\\"b.jfdl\");\n");
    EXPECT_EQ(slots.at("binditems"), "obj = new BindItem(\"i\\\"\",\"c\",\"p\",\"d\",\"k\\\\\");\n"
                                     "this.addChild(obj.name, obj);\nobj.bind();\n");
}

TEST_F(EmitFormSerializer, ContainerIdsTheEngineRefusesWriteNothing)
{
    // The container's id is part of the expression its children are added
    // through: a quote would end it, a ";" would start a statement.
    struct Row {
        const char* id;
        const char* logged;
    } rows[] = {
        {"a&quot;b", "Invalid component id. (Div : a\\\"b)"},
        {"a;alert(1)", "Invalid component id. (Div : a;alert(1))"},
        {"a b", "Invalid component id. (Div : a b)"},
        {"1a", "Invalid component id. (Div : 1a)"},
        {"a$", "Invalid component id. (Div : a$)"},
    };
    for (const Row& row : rows) {
        SerializeTestSupport::LogCapture log;
        const Slots slots = RunXml(FormXml("", std::string("<Layout><Div id=\"") + row.id +
                                                   "\"><Button id=\"b\" left=\"0\"/></Div></Layout>"));
        EXPECT_EQ(slots.at("ui").find("Div"), std::string::npos) << row.id << "\n" << slots.at("ui");
        EXPECT_EQ(slots.at("ui").find("Button"), std::string::npos) << row.id << "\n" << slots.at("ui");
        EXPECT_NE(log.Lines().find(row.logged), std::string::npos) << log.Lines();
    }
    // Letters of other scripts are ids the engine takes; the children reach
    // the container as a quoted member.
    const Slots slots = RunXml(FormXml("", "<Layout><Div id=\"\xed\x8c\x90\"><Button id=\"b\" left=\"0\"/></Div></Layout>"));
    EXPECT_NE(slots.at("ui").find(", this[\"\xed\x8c\x90\"]);\n"), std::string::npos) << slots.at("ui");
}

TEST_F(EmitFormSerializer, ComponentWithoutIdInContainerTargetsTheContainer)
{
    const Slots slots =
        RunXml(FormXml("", "<Layout><Div id=\"d\"><Button onclick=\"go\" left=\"0\"/></Div></Layout>"));
    EXPECT_NE(slots.at("events").find("this.d.addEventHandler(\"onclick\", this.go, this);\n"), std::string::npos)
        << slots.at("events");
}

TEST_F(EmitFormSerializer, StyleSheetReferencesShareTheRunList)
{
    std::filesystem::create_directories(folder.Path() / "css");
    for (const char* name : {"css/form.css", "css/bad.css", "css/a b.css"})
        EmitTestSupport::WriteWholeFile((folder.Path() / name).string(), "Button { color: red; }\n");
    RecordingStyleSheets sheets;
    const std::string styles = "<Style url=\"css/form.css\"/><Style url=\"css\\form.css\"/><Style url=\"none.css\"/>";
    const Slots first = RunXml(FormXml("", styles), &sheets, "one.jfdl");
    const Slots second = RunXml(FormXml("", "<Style url=\"css/form.css\"/>"), &sheets, "two.jfdl");
    const std::string formCss = (folder.Path() / "css/form.css").string();
    EXPECT_EQ(sheets.loaded, std::vector<std::string>({formCss}));
    EXPECT_EQ(first.at("css"), "this.loadCss(\"css/form.css\");\nthis.loadCss(\"css/form.css\");\n");
    EXPECT_EQ(second.at("css"), "this.loadCss(\"css/form.css\");\n");
    EXPECT_EQ(context.generatedCss.GetSize(), 1);
    EXPECT_NE(Log().find("Already Generate CSS file ... : " + formCss + "\n"), std::string::npos) << Log();

    sheets.generateAnswer = 0;
    const int failedBefore = context.fail;
    const Slots failed = RunXml(FormXml("", "<Style url=\"css/bad.css\"/>"), &sheets);
    EXPECT_EQ(failed.at("css"), "");
    EXPECT_EQ(context.fail, failedBefore + 1);
}

TEST_F(EmitFormSerializer, DeeplyNestedDivs)
{
    std::string inner = "<Static id=\"leaf\" text=\"deep\"/>";
    for (int i = 0; i < 200; ++i)
        inner = "<Div id=\"d" + std::to_string(i) + "\">" + inner + "</Div>";
    const Slots slots = RunXml(FormXml("", "<Layout>" + inner + "</Layout>"));
    EXPECT_NE(slots.at("ui").find(".d1.d0);\nobj.set_text(\"deep\");\n"), std::string::npos);
}

TEST_F(EmitFormSerializer, SampleForms)
{
    const Slots entry = RunFile(std::string(kSampleForms) + "entry.jfdl");
    EXPECT_EQ(entry.at("attributes"), "if (Form == this.constructor) {\n    this.set_name(\"entry\");\n"
                                      "    this.set_titletext(\"Order entry\");\n"
                                      "    this._setFormPosition(null,null,null,null);\n}\n");
    EXPECT_EQ(entry.at("events").rfind("this.addEventHandler(\"onload\", this.entry_onload, this);\n", 0), 0u);
    for (const char* dataset : {"obj = new Dataset(\"dsCategory\"", "obj = new Dataset(\"dsPriority\""})
        EXPECT_NE(entry.at("objects").find(dataset), std::string::npos) << dataset;
    const std::string& ui = entry.at("ui");
    for (const char* part : {"obj = new Static(\"stTitle\"", "obj = new Button(\"btnNew\"", "obj = new Button(\"btnSave\"",
                             "obj = new Tab(\"tabSide\"", "obj = new Tabpage(\"tpgTotals\", this.tabSide);\n",
                             "obj = new Tabpage(\"tpgHelp\", this.tabSide);\n", "this.tabSide.tpgTotals);\n"})
        EXPECT_NE(ui.find(part), std::string::npos) << part;
    size_t inDiv = 0;
    for (size_t at = ui.find(", this.divOrder);\n"); at != std::string::npos; at = ui.find(", this.divOrder);\n", at + 1))
        ++inDiv;
    EXPECT_EQ(inDiv, 20u);
    EXPECT_NE(ui.find("obj = new Grid(\"grdTotals\""), std::string::npos);
    EXPECT_EQ(entry.at("preload"), "this._addPreloadList(\"fdl\", \"Form::help.jfdl\");\n");
    EXPECT_EQ(entry.at("layouts").rfind("//-- Default Layout\nobj = new Layout(\"default\", \"\", 328, 344, this.divOrder,", 0), 0u);
    EXPECT_NE(entry.at("layouts").find("obj = new Layout(\"default\", \"\", 0, 0, this,"), std::string::npos);
    const std::string& bind = entry.at("binditems");
    EXPECT_EQ(bind.rfind("obj = new BindItem(\"bOrderId\",\"divOrder.edtOrderId\",\"value\",\"dsOrders\","
                         "\"order_id\");\nthis.addChild(obj.name, obj);\nobj.bind();\n",
                         0),
              0u);
    size_t items = 0;
    for (size_t at = bind.find("obj.bind();"); at != std::string::npos; at = bind.find("obj.bind();", at + 1))
        ++items;
    EXPECT_EQ(items, 10u);
    const std::string expected = "../e2e/orders/expected/";
    CompareSlots("entry", entry, expected);
    CompareSlots("list", RunFile(std::string(kSampleForms) + "list.jfdl"), expected);
    CompareSlots("help", RunFile(std::string(kSampleForms) + "help.jfdl"), expected);
}

TEST_F(EmitFormSerializer, EveryClassGoesToItsSerializer)
{
    const Slots slots = RunFile(std::string(kFixtures) + "classes.jfdl");
    const std::string& ui = slots.at("ui");
    for (const char* part : {"obj = new Tabpage(\"tp\", this.tab00);\n", "this.div00);\n", "obj._setContents(\"<Formats>",
                             "obj = new Button(\"btn00\""})
        EXPECT_NE(ui.find(part), std::string::npos) << part << "\n" << ui;
    EXPECT_EQ(ui.find("gone"), std::string::npos) << "a class the engine does not know is skipped";
    const std::string& objects = slots.at("objects");
    EXPECT_NE(objects.find("obj = new Dataset(\"ds\", this);\n"), std::string::npos) << objects;
    EXPECT_EQ(objects.find("gone"), std::string::npos) << objects;
    EXPECT_EQ(slots.at("preload").find("this._addPreloadList(\"data\""), 0u) << slots.at("preload");
    CompareSlots("classes", slots);
}

TEST_F(EmitFormSerializer, WithoutAnEngineOnlyTheFormsOwnTextsAreWritten)
{
    FormSource source;
    ASSERT_EQ(source.Load(X(std::string(kFixtures) + "entry.jfdl")), 1);
    GenerationContext bare;
    CSerializeForm form(&source, bare);
    ASSERT_EQ(form.Serialize(), 1);
    EXPECT_TRUE(form.ObjectInitText().IsEmpty());
    EXPECT_TRUE(form.UiInitText().IsEmpty());
    EXPECT_EQ(S(form.AttributeText()).rfind("if (Form == this.constructor) {\n", 0), 0u);
    EXPECT_FALSE(form.BindItemText().IsEmpty());
    FormSource empty;
    CSerializeForm none(&empty, context);
    EXPECT_EQ(none.Serialize(), 0);
}

TEST(EmitComponentDispatch, ClassNamesChooseTheKind)
{
    const std::pair<const char*, ComponentKind> rows[] = {
        {"Div", ComponentKind::Container},        {"PopupDiv", ComponentKind::Container},
        {"Tab", ComponentKind::Container},        {"Grid", ComponentKind::Grid},
        {"Chart", ComponentKind::Chart},          {"ChartSeriesSet", ComponentKind::ChartSeriesSet},
        {"ChartSeries", ComponentKind::ChartSeries}, {"Calendar", ComponentKind::ItemContainer},
        {"Combo", ComponentKind::ItemContainer},  {"ListBox", ComponentKind::ItemContainer},
        {"Menu", ComponentKind::ItemContainer},   {"PopupMenu", ComponentKind::ItemContainer},
        {"Radio", ComponentKind::ItemContainer},  {"AppletComp", ComponentKind::Applet},
        {"ActiveX", ComponentKind::ActiveX},      {"Plugin", ComponentKind::Plugin},
        {"Objects", ComponentKind::Skipped},      {"Tabpage", ComponentKind::Tabpage},
        {"Button", ComponentKind::Visible},       {"div", ComponentKind::Visible},
    };
    for (const auto& [name, kind] : rows)
        EXPECT_EQ(ComponentKindOf(Cy_XString(name)), kind) << name;
}

}  // namespace FormSerializerTest
