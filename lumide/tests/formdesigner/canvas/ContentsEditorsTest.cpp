// The contents editors over the real view, canvas host and design form:
// which editor a double-click opens and with what, what OK and Cancel
// leave in the form definition, an older splitter's and chart's children
// moved under Formats, linked forms, read-only forms and the invisible
// objects' double-click.
#include "tests/formdesigner/script/ScriptViewScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/formdesigner/canvas/ContentsEditors.h"
#include "platform/module/Module.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace contents_editors_test {

using namespace script_view_test;
using namespace lumide::formedits;

constexpr char kLayouts[] =
    "    <Layout>\n"
    "      <Grid id=\"Grid00\" left=\"10\" top=\"10\" width=\"200\" height=\"100\" binddataset=\"ds0\""
    " formatid=\"f1\"/>\n"
    "      <Splitter id=\"Splitter00\" left=\"10\" top=\"120\" width=\"200\" height=\"40\">"
    "<SplitterItems><SplitterItem id=\"a\"/></SplitterItems></Splitter>\n"
    "      <Chart id=\"Chart00\" left=\"220\" top=\"10\" width=\"200\" height=\"100\">"
    "<ChartLegend id=\"legend\"/></Chart>\n"
    "      <Div id=\"Holder\" left=\"220\" top=\"120\" width=\"100\" height=\"60\"><Layout>"
    "<Button id=\"ds0\" left=\"5\" top=\"5\" width=\"40\" height=\"20\"/></Layout></Div>\n"
    "      <Div id=\"Missing\" left=\"10\" top=\"170\" width=\"60\" height=\"40\" url=\"nowhere.jfdl\"/>\n"
    "      <Div id=\"Linked\" left=\"80\" top=\"170\" width=\"60\" height=\"40\" url=\"linked.jfdl\"/>\n"
    "      <Div id=\"Empty\" left=\"150\" top=\"170\" width=\"60\" height=\"40\"/>\n"
    "      <Button id=\"Button00\" left=\"330\" top=\"120\" width=\"60\" height=\"20\"/>\n"
    "    </Layout>\n"
    "    <Objects><Dataset id=\"ds0\"/><GestureSet id=\"gs0\"/></Objects>\n";

class ContentsEditors : public ScriptViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The grid's and the chart's classes join the engine.
        for (const char* name : {"lumsheet", "lumplot"}) {
            plat::ModuleHandle module = plat::LoadModule(name);
            ASSERT_TRUE(module) << name;
            (void)scene->Global()->RegisterModuleClasses(module);
        }
        folder = std::filesystem::path(formPath).parent_path();
        std::ofstream(folder / "linked.jfdl") << FormWith("FDL", "1.5");
        view = OpenTreeView();
        ASSERT_NE(view, nullptr) << outputLines;
        form = view->GetDesignForm();
        canvas = view->GetCanvasHost();
        frameSites.ask = [this](const Cy_XString& text, const Cy_XString& caption, UINT type) {
            questions.push_back(std::string(text.GetString()) + "|" + caption.GetString() + "|" + std::to_string(type));
            return answer;
        };
        SceneContentsSite& site = contentsSite;
        auto record = [this](const char* kind) {
            return [this, kind](const ContentsEditorRequest& request, Cy_XString& formats) {
                shown.push_back(kind);
                last = request;
                lastText = formats.GetString() ? formats.GetString() : "";
                if (!reply.empty())
                    formats = Cy_XString(reply.c_str());
                return confirm;
            };
        };
        site.editGrid = record("grid");
        site.editSplitter = record("splitter");
        site.editChart = record("chart");
        site.showDatasetItem = [this](Cy_Object* dataset) { datasetsShown.push_back(dataset); };
        site.openFile = [this](const Cy_XString& path) { opened.push_back(path.GetString()); };
    }
    Cy_Object* Object(const char* dotted) { return ItemOf(*view, dotted) ? ItemOf(*view, dotted)->GetObject() : nullptr; }
    int Open(const char* dotted) { return canvas->OpenContentsEditor(Cy_XString(dotted), Object(dotted), Cy_XString()); }
    // The element of the component as text.
    std::string Element(const char* dotted)
    {
        Cy_XString text;
        (void)Cy_XmlNode(ItemOf(*view, dotted)->GetNode()).SaveXML_NODECL(text, 0);
        return text.GetString();
    }
    int PendingRecords() { return canvas->GetPendingUndo() ? canvas->GetPendingUndo()->Count() : -1; }

    std::filesystem::path folder;
    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
    CQDFormCtrl* canvas = nullptr;
    std::vector<std::string> questions;
    std::vector<std::string> shown;
    std::vector<Cy_Object*> datasetsShown;
    std::vector<std::string> opened;
    ContentsEditorRequest last;
    std::string lastText;
    std::string reply;
    bool confirm = false;
    int answer = IDNO;
};

TEST_F(ContentsEditors, TheSourcePageAndNamesLookedUp)
{
    // The source page shown: nothing.
    view->ShowPage(kSource);
    EXPECT_EQ(Open("Grid00"), 0);
    EXPECT_TRUE(shown.empty());
    view->ShowPage(0);

    // A name of a component and of an invisible object: the object wins,
    // is selected and shown in the dataset pane.
    Cy_Object* dataset = form->GetInvisibleObject(0);
    ASSERT_TRUE(dataset && dataset->IsInstanceOf("Dataset"));
    EXPECT_EQ(canvas->OpenContentsEditor(Cy_XString("DS0"), nullptr, Cy_XString()), 1);
    ASSERT_EQ(datasetsShown.size(), 1u);
    EXPECT_EQ(datasetsShown[0], dataset);
    // A component alone by name is selected and used.
    EXPECT_EQ(canvas->OpenContentsEditor(Cy_XString("grid00"), nullptr, Cy_XString()), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"grid"}));
    EXPECT_EQ(form->GetMainSelectedComp(), Object("Grid00"));
    // Nothing of the name, or a plain button: 0.
    EXPECT_EQ(canvas->OpenContentsEditor(Cy_XString("nobody"), nullptr, Cy_XString()), 0);
    EXPECT_EQ(Open("Button00"), 0);
}

TEST_F(ContentsEditors, TheGridsFormatsEditor)
{
    // Given the appended Formats, the bound dataset, formatid, position and
    // the read-only state; Cancel writes nothing.
    ASSERT_EQ(Element("Grid00").find("<Formats"), std::string::npos);
    EXPECT_EQ(Open("Grid00"), 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(last.formats, nullptr);
    EXPECT_NE(Element("Grid00").find("<Formats"), std::string::npos) << "appended when missing";
    EXPECT_EQ(last.dataset, form->GetInvisibleObject(0));
    EXPECT_STREQ(last.formatId.GetString(), "f1");
    EXPECT_NE(last.position, nullptr);
    EXPECT_FALSE(last.readOnly);

    // OK replaces Formats with the editor's text.
    confirm = true;
    reply = R"(<Formats><Format id="default"><Columns><Column size="80"/></Columns></Format></Formats>)";
    EXPECT_EQ(Open("Grid00"), 1);
    EXPECT_NE(Element("Grid00").find(R"(<Formats><Format id="default"><Columns><Column size="80"/>)"), std::string::npos)
        << Element("Grid00");
    // A text that does not parse: 0 and the element as it was.
    const std::string kept = Element("Grid00");
    reply = "<Formats><Format";
    EXPECT_EQ(Open("Grid00"), 0);
    EXPECT_EQ(Element("Grid00"), kept);
}

TEST_F(ContentsEditors, OlderSplittersAndChartsGetFormats)
{
    // The splitter's items move under Formats/Format "default" even when
    // the editor is cancelled.
    EXPECT_EQ(Open("Splitter00"), 1);
    EXPECT_EQ(Element("Splitter00").find("<Splitter id=\"Splitter00\""), 0u);
    EXPECT_NE(Element("Splitter00").find(R"(<Formats><Format id="default"><SplitterItems><SplitterItem id="a"/>)"),
              std::string::npos)
        << Element("Splitter00");
    EXPECT_EQ(Element("Splitter00").find("<SplitterItems>"), Element("Splitter00").rfind("<SplitterItems>"));

    // A chart confirmed without changes writes nothing and records nothing.
    confirm = true;
    const int records = PendingRecords();
    EXPECT_EQ(Open("Chart00"), 1);
    ASSERT_EQ(shown.back(), "chart");
    const std::string chart = Element("Chart00");
    EXPECT_NE(chart.find(R"(<Formats><Format id="default"><ChartLegend id="legend"/></Format></Formats>)"),
              std::string::npos)
        << chart;
    EXPECT_EQ(PendingRecords(), records);
    EXPECT_EQ(Open("Chart00"), 1);
    EXPECT_EQ(Element("Chart00"), chart);

    // A changed splitter text: written, recorded and committed.
    reply = R"(<Formats><Format id="default"/><Format id="two"/></Formats>)";
    CTiUndoItemList* undo = view->GetDesignUndoList();
    const int groups = undo ? undo->Count() : 0;
    EXPECT_EQ(Open("Splitter00"), 1);
    EXPECT_NE(Element("Splitter00").find(R"(<Formats><Format id="default"/><Format id="two"/></Formats>)"),
              std::string::npos);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->Count(), groups + 1);
}

TEST_F(ContentsEditors, APartOfAChartOpensTheChartsEditor)
{
    // The canvas hands over the part under the mouse (a series, the
    // legend): the chart's editor opens for the chart.
    Cy_Object* chart = Object("Chart00");
    ASSERT_NE(chart, nullptr);
    Cy_Object* legend = chart->GetChildObject("legend");
    ASSERT_NE(legend, nullptr);
    ASSERT_EQ(legend->GetParentObject(), chart);
    EXPECT_EQ(canvas->OpenContentsEditor(Cy_XString("legend"), legend, Cy_XString()), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"chart"}));
    EXPECT_EQ(last.component, chart);
}

TEST_F(ContentsEditors, LinkedFormsAndSubLayouts)
{
    // A url naming a missing file: handled, nothing asked.
    EXPECT_EQ(Open("Missing"), 1);
    EXPECT_TRUE(questions.empty());
    // An existing one: asked; No opens nothing, Yes opens it.
    EXPECT_EQ(Open("Linked"), 1);
    answer = IDYES;
    EXPECT_EQ(Open("Linked"), 1);
    const std::string question = "Open the linked form?|Confirm|" + std::to_string(MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(questions, (std::vector<std::string>{question, question}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(opened[0]), folder / "linked.jfdl");
    // No url: the container's sub layouts are edited.
    EXPECT_EQ(Open("Empty"), 1);
    EXPECT_TRUE(form->IsSubEdit());
}

TEST_F(ContentsEditors, ReadOnlyFormsStillOpenTheEditors)
{
    canvas->SetReadOnly(1);
    confirm = true;
    reply = R"(<Formats><Format id="x"/></Formats>)";
    for (const char* id : {"Grid00", "Splitter00", "Chart00"}) {
        EXPECT_EQ(Open(id), 1) << id;
        EXPECT_TRUE(last.readOnly) << id;
        EXPECT_EQ(Element(id).find(R"(<Format id="x"/>)"), std::string::npos) << id << ": nothing written";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"grid", "splitter", "chart"}));
    answer = IDYES;
    EXPECT_EQ(Open("Linked"), 1);
    EXPECT_EQ(questions.size(), 1u);
    canvas->SetReadOnly(0);
}

// 2038 from the invisible-object pane: a dataset shows pane 3918 unless
// its contents already have the focus; a gesture set shown in the
// property pane presses its items row's button.
TEST_F(ContentsEditors, InvisibleObjectsDoubleClicked)
{
    int paneShown = 0;
    bool focused = false;
    contentsSite.showDatasetContentsPane = [&paneShown] { ++paneShown; };
    contentsSite.isDatasetContentsFocused = [&focused] { return focused; };
    Cy_Object* dataset = form->GetInvisibleObject(0);
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_INVDBLCLKD, reinterpret_cast<WPARAM>(dataset), 0), 0);
    EXPECT_EQ(paneShown, 1);
    focused = true;
    (void)canvas->SendMessage(QDFORM_MSG_INVDBLCLKD, reinterpret_cast<WPARAM>(dataset), 0);
    EXPECT_EQ(paneShown, 1);
    // A gesture set the property pane shows: its items row's button.
    Cy_Object* gestures = form->GetInvisibleObject(1);
    ASSERT_TRUE(gestures && gestures->IsInstanceOf("GestureSet"));
    int pressed = 0;
    bool shownInPane = false;
    contentsSite.isShownInPropertyPane = [&](Cy_Object* object) { return shownInPane && object == gestures; };
    contentsSite.pressItemsButton = [&pressed] { ++pressed; };
    (void)canvas->SendMessage(QDFORM_MSG_INVDBLCLKD, reinterpret_cast<WPARAM>(gestures), 0);
    EXPECT_EQ(pressed, 0);
    shownInPane = true;
    (void)canvas->SendMessage(QDFORM_MSG_INVDBLCLKD, reinterpret_cast<WPARAM>(gestures), 0);
    EXPECT_EQ(pressed, 1);
    // Opening a dataset's editor reaches the same pane.
    focused = false;
    EXPECT_EQ(canvas->OpenContentsEditor(Cy_XString("ds0"), dataset, Cy_XString()), 1);
    EXPECT_EQ(paneShown, 2);
}

}  // namespace contents_editors_test
