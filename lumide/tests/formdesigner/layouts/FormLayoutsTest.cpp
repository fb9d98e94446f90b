// The form's layouts over the form definition: lookups by displayed name,
// the attribute writer's rules, the default layout's size kept in step with
// the form, sub layouts given their default size, the layout owner of a
// component, entries written into the current named layout with their undo
// record, and a component's id renamed in its layout and initial-value
// entries.
#include "lumide/formdesigner/layouts/FormLayouts.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"
#include "lumide/formdesigner/layouts/LayoutNames.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "tests/formdesigner/edits/EditSiteDoubles.h"
#include "tests/formdesigner/edits/RecordingRecorder.h"
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace lumide::layouts;

namespace FormLayoutsTest {

// A 1.3 definition: layouts are direct children of their owners.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="entry" left="0" top="0" width="400" height="300">
<Layout><Button id="btn0" left="10" top="10" width="80" height="24"/>
<Div id="div0" left="10" top="40" width="200" height="100"><Layout>
<Button id="btn1" left="5" top="5" width="60" height="20"/>
<Tab id="tab1" left="5" top="30" width="150" height="60"><Tabpages><Tabpage id="p1"/></Tabpages></Tab>
</Layout><Layout name="wide" width="300" height="150"><Button id="btn1" left="20"/></Layout></Div>
<Div id="div1" left="220" top="200" width="100" height="50"/>
<Tab id="tab0" left="220" top="40" width="160" height="120"><Tabpages><Tabpage id="page0"/><Tabpage id="page1"/>
</Tabpages></Tab></Layout>
<Layout name="phone" width="360" height="640"><Tab id="tab0"><Tabpages><Tabpage id="page0" text="x"/></Tabpages>
</Tab><Button id="btn0" left="5"/></Layout>
<Layout name="tablet"><Tab id="tab0"><Tabpages><Tabpage id="page0"/></Tabpages></Tab></Layout>
<InitValue><Tab id="tab0"><Tabpages><Tabpage id="page0" text="init"/></Tabpages></Tab>
<Button id="btn0" text="i"/></InitValue></Form></FDL>)";

// Uses the recorder's own serializer, so expected element text and expected record lines are
// written in the same form.
std::string Xml(_xmlNode* node)
{
    return RecordingRecorder::Xml(node);
}

// Keeps the parsed document alive for a test. Form() answers a raw node inside it, so that pointer
// is good only as long as this object lives.
struct Document {
    explicit Document(const char* text) : doc(new Cy_XmlDoc()) { EXPECT_TRUE(doc->LoadXML(text, -1)); }
    _xmlNode* Form() const { return Cy_XmlNode(doc->GetRootNode()).GetChild("Form", 0); }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

// A layout without a name goes by "default" or by the empty string, and both find the first one,
// of width 1. "Default" with a capital is an ordinary name and finds width 2. The layout of width
// 3 has an empty name too but comes later, so no lookup reaches it.
TEST(FormLayouts, LookupsByDisplayedNameAreExactAndDefaultIsTheFirstUnnamed)
{
    Document d(R"(<FDL version="1.3"><Form><Layout width="1"/><Layout name="Default" width="2"/>
<Layout name="" width="3"/><Layout name="phone" width="4"/></Form></FDL>)");
    struct Row {
        const char* name;
        const char* width;  // of the layout found; null: none
        int used;
    };
    // The used flag follows names really written in the definition: "default" finds a layout yet
    // counts as unused, because that layout carries no such name. "Phone" and "DEFAULT" find
    // nothing, since case matters.
    const Row rows[] = {
        {"default", "1", 0}, {"Default", "2", 1}, {"", "1", 0},
        {"phone", "4", 1},   {"Phone", nullptr, 0}, {"DEFAULT", nullptr, 0},
    };
    for (const Row& row : rows) {
        _xmlNode* found = FindLayoutByName(d.Form(), row.name);
        // A failed lookup is turned into the text "none", so the row fails with its name shown
        // instead of reading an attribute from a null node.
        if (row.width)
            EXPECT_STREQ(found ? Cy_XmlNode(found).GetAttrStr("width") : "none", row.width) << row.name;
        else
            EXPECT_EQ(found, nullptr) << row.name;
        EXPECT_EQ(IsLayoutNameUsed(d.Form(), row.name), row.used) << row.name;
    }
    EXPECT_STREQ(Cy_XmlNode(FindDefaultLayout(d.Form())).GetAttrStr("width"), "1");
}

// SetLayoutAttr writes one attribute of a layout and answers the text it had before, empty when it
// had none. The same call tells the design form when the step count changes.
TEST(FormLayouts, TheAttributeWriterKeepsItsRulesAndAnswersTheValueBefore)
{
    struct Row {
        const char* layout;
        const char* name;
        const char* value;
        const char* before;
        const char* after;
        const char* steps;  // what the design form was told; empty: nothing
    };
    // An empty screenid removes the attribute, but an empty description stays as an empty
    // attribute. A step count is stored as typed and told as a number: "abc" is written unchanged
    // while the form hears 0 steps. Width and height are told as 0 with it, and the last argument
    // is 1. A width is written without telling anything.
    const Row rows[] = {
        {R"(<Layout screenid="S1"/>)", "screenid", "", "S1", "<Layout/>", ""},
        {R"(<Layout/>)", "screenid", "S2", "", R"(<Layout screenid="S2"/>)", ""},
        {R"(<Layout description="x"/>)", "description", "0", "x", R"(<Layout description="0"/>)", ""},
        {R"(<Layout description="x"/>)", "description", "", "x", R"(<Layout description=""/>)", ""},
        {R"(<Layout stepcount="1"/>)", "stepcount", "3", "1", R"(<Layout stepcount="3"/>)", "0 0 3 1"},
        {R"(<Layout/>)", "stepcount", "abc", "", R"(<Layout stepcount="abc"/>)", "0 0 0 1"},
        {R"(<Layout width="10"/>)", "width", "360", "10", R"(<Layout width="360"/>)", ""},
    };
    for (const Row& row : rows) {
        Document d(row.layout);
        std::string told;
        edit_site_doubles::FormLayoutSlots site;
        site.setLayoutSize = [&told](int w, int h, int steps, int tracker) {
            told = std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(steps) + " " +
                   std::to_string(tracker);
        };
        Cy_XString before = SetLayoutAttr(d.doc->GetRootNode(), row.name, row.value, site);
        EXPECT_STREQ(before.GetString(), row.before) << row.layout << " " << row.name;
        EXPECT_EQ(Xml(d.doc->GetRootNode()), row.after) << row.name;
        EXPECT_EQ(told, row.steps) << row.name;
    }
    // With no layout node the answer is an empty string and not null, and a site without any slots
    // is accepted.
    EXPECT_STREQ(SetLayoutAttr(nullptr, "width", "1", lumide::NoSite<FormLayoutSite>()).GetString(), "");
}

// SyncDefaultLayoutSize shows the size in the two property rows in any case, but writes it to the
// default layout under a condition. A form whose single layout carries no size is left as it is,
// and the answer is 0.
TEST(FormLayouts, TheDefaultLayoutTakesTheFormSizeOnlyWhenTheFormUsesLayouts)
{
    Document d(R"(<FDL version="1.4"><Form width="400" height="300"><Layouts><Layout/></Layouts></Form></FDL>)");
    std::vector<std::string> rows;
    edit_site_doubles::FormLayoutSlots site;
    site.showRowValue = [&rows](const char* row, const Cy_XString& value) {
        rows.push_back(std::string(row) + "=" + value.GetString());
    };
    const Cy_Rect position{0, 0, 360, 480};
    EXPECT_EQ(SyncDefaultLayoutSize(d.Form(), position, site), 0);
    EXPECT_EQ(Xml(FindDefaultLayout(d.Form())), "<Layout/>");
    EXPECT_EQ(rows, (std::vector<std::string>{"width=360", "height=480"}));

    // A second layout makes the form one that uses layouts, so the same size is now written and
    // the answer turns to 1.
    Cy_XmlNode(AppendLayoutNode(d.Form(), 0)).SetAttrStr("name", "phone");
    rows.clear();
    // The size comes from the edges and not from the right and bottom values: 370 - 10 = 360 and
    // 500 - 20 = 480.
    EXPECT_EQ(SyncDefaultLayoutSize(d.Form(), Cy_Rect{10, 20, 370, 500}, site), 1);
    EXPECT_EQ(Xml(FindDefaultLayout(d.Form())), R"(<Layout width="360" height="480"/>)");
    EXPECT_EQ(rows.size(), 2u);

    // A single layout that already carries a size attribute is kept in step too. The height
    // changes from 5 to 50 in its old place and the missing width is appended, which is why height
    // comes first in the expected text.
    Document sized(R"(<FDL version="1.3"><Form><Layout height="5"/></Form></FDL>)");
    EXPECT_EQ(SyncDefaultLayoutSize(sized.Form(), Cy_Rect{0, 0, 100, 50}, lumide::NoSite<FormLayoutSite>()), 1);
    EXPECT_EQ(Xml(FindDefaultLayout(sized.Form())), R"(<Layout height="50" width="100"/>)");
}

// One form property edit a row, on a fresh form: the default layout after
// it, the record, and what the layout bar and the design form were told.
TEST(FormLayouts, AFormPropertyKeptOnTheDefaultLayoutIsWrittenByItsRulesAndRecorded)
{
    struct Row {
        const char* layout;  // the form's default layout before
        const char* name;
        const char* value;
        int result;
        const char* after;
        const char* record;
        const char* told;
    };
    // These rules differ from the plain attribute writer's: an empty description removes the
    // attribute here, and "0" removes screenid, stepcount and stepindex but is kept as a
    // description. The record still names the value that was asked for, as in '' -> '0'. A name
    // that is no layout property, such as "text", answers 0 and leaves no record. A width or
    // height is recorded as a change of the form's whole position.
    const Row rows[] = {
        {R"(<Layout screenid="S1"/>)", "screenid", "", 1, "<Layout/>", "12 f screenid 'S1' -> ''", "screen"},
        {R"(<Layout/>)", "screenid", "0", 1, "<Layout/>", "12 f screenid '' -> '0'", "screen"},
        {R"(<Layout/>)", "screenid", "S2", 1, R"(<Layout screenid="S2"/>)", "12 f screenid '' -> 'S2'", "screen"},
        {R"(<Layout description="a"/>)", "description", "0", 1, R"(<Layout description="0"/>)",
         "12 f description 'a' -> '0'", ""},
        {R"(<Layout description="a"/>)", "description", "", 1, "<Layout/>", "12 f description 'a' -> ''", ""},
        {R"(<Layout/>)", "stepcount", "3", 1, R"(<Layout stepcount="3"/>)", "12 f stepcount '' -> '3'", "steps 3"},
        {R"(<Layout stepcount="3"/>)", "stepcount", "0", 1, "<Layout/>", "12 f stepcount '3' -> '0'", "steps 0"},
        {R"(<Layout stepindex="2"/>)", "stepindex", "0", 1, "<Layout/>", "12 f stepindex '2' -> '0'", ""},
        {R"(<Layout/>)", "text", "x", 0, "<Layout/>", "", ""},
        {R"(<Layout/>)", "width", "360", 1, "<Layout/>", "3 f position1 'absolute 0 0 400 300' -> 'absolute 0 0 360 300'",
         ""},
        {R"(<Layout width="400" height="300"/>)", "height", "480", 1, R"(<Layout width="400" height="480"/>)",
         "3 f position1 'absolute 0 0 400 300' -> 'absolute 0 0 400 480'", ""},
    };
    for (const Row& row : rows) {
        // The row's layout is placed into a new form, so no row sees the edits of the one before.
        DesignTreeScene scene(std::string(R"(<FDL version="1.3"><Form id="f" left="0" top="0" width="400" height="300">)") +
                              row.layout + "</Form></FDL>");
        ASSERT_TRUE(scene.Ready()) << row.layout;
        RecordingRecorder recorder;
        std::string told;
        edit_site_doubles::FormLayoutSlots site;
        site.recorder = &recorder;
        site.applyLayoutScreen = [&told](_xmlNode*) { told = "screen"; };
        site.setLayoutSize = [&told](int, int, int steps, int) { told = "steps " + std::to_string(steps); };
        EXPECT_EQ(SetFormLayoutProperty(scene.FormItem(), row.name, row.value, site), row.result) << row.name;
        _xmlNode* form = scene.FormItem()->GetNode();
        EXPECT_EQ(Xml(GetChildLayoutNode(form, 0)), row.after) << row.name << " " << row.value;
        // An empty record text in a row means that no line may be recorded, not that one empty
        // line is expected.
        EXPECT_EQ(recorder.lines, row.record[0] ? std::vector<std::string>{row.record} : std::vector<std::string>())
            << row.name;
        EXPECT_EQ(told, row.told) << row.name;
        // The width has to arrive in two more places, the form's own element and the engine
        // object, although the unsized single layout stays "<Layout/>". The empty id finds the
        // form object.
        if (std::string(row.name) == "width") {
            EXPECT_STREQ(Cy_XmlNode(form).GetAttrStr("width"), "360");
            Cy_Variant width;
            ASSERT_GE(scene.Find("")->GetProperty(Cy_XString("width"), width), 0);
            EXPECT_STREQ(width.Deref().ToString().GetString(), "360");
        }
    }
}

TEST(FormLayouts, TheLayoutBarsDefaultLayoutOrElseTheFirstLayoutMadeWhenMissingTakesTheEdit)
{
    // One scene at a time: each starts the window layer afresh.
    {
        DesignTreeScene bare(R"(<FDL version="1.3"><Form id="f" width="400" height="300"/></FDL>)");
        ASSERT_TRUE(bare.Ready());
        EXPECT_EQ(SetFormLayoutProperty(bare.FormItem(), "stepcount", "2", lumide::NoSite<FormLayoutSite>()), 1);
        EXPECT_EQ(Xml(bare.FormItem()->GetNode()),
                  R"(<Form id="f" width="400" height="300"><Layout stepcount="2"/></Form>)");
    }
    {
        // The version decides where the missing layout is made: directly under the form in 1.3,
        // inside a "Layouts" element in 1.4.
        DesignTreeScene bare(R"(<FDL version="1.4"><Form id="f" width="400" height="300"/></FDL>)");
        ASSERT_TRUE(bare.Ready());
        EXPECT_EQ(SetFormLayoutProperty(bare.FormItem(), "stepcount", "2", lumide::NoSite<FormLayoutSite>()), 1);
        EXPECT_EQ(Xml(bare.FormItem()->GetNode()),
                  R"(<Form id="f" width="400" height="300"><Layouts><Layout stepcount="2"/></Layouts></Form>)");
    }
    DesignTreeScene barred(R"(<FDL version="1.3"><Form id="f" width="400" height="300"><Layout/><Layout name="phone"/>
</Form></FDL>)");
    ASSERT_TRUE(barred.Ready());
    edit_site_doubles::FormLayoutSlots site;
    _xmlNode* phone = FindLayoutByName(barred.FormItem()->GetNode(), "phone");
    // The layout bar names "phone" as its default layout, so the edit has to go there. The unnamed
    // layout is checked afterwards to be untouched.
    site.barDefaultLayout = [phone] { return phone; };
    EXPECT_EQ(SetFormLayoutProperty(barred.FormItem(), "description", "wide", site), 1);
    EXPECT_EQ(Xml(phone), R"(<Layout name="phone" description="wide"/>)");
    EXPECT_EQ(Xml(FindDefaultLayout(barred.FormItem()->GetNode())), "<Layout/>");
}

// A document of copies, as an undo record holds them.
struct CopyDocument {
    // The document owns the nodes that At hands out. Its index counts the layout elements under
    // the root, so a line break between two of them takes no number.
    explicit CopyDocument(const char* text) : doc(new Cy_XmlDoc()) { EXPECT_TRUE(doc->LoadXML(text, -1)); }
    _xmlNode* At(int index) const { return Cy_XmlNode(doc->GetRootNode()).GetChild(index); }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

// Gives each test a fresh form with a container that has its own layouts, two named form layouts
// and initial values. The site starts with the recorder alone, and a test fills in the slots it
// wants to watch.
struct FormLayoutsScene : ::testing::Test {
    DesignTreeScene scene{kForm};
    RecordingRecorder recorder;
    edit_site_doubles::FormLayoutSlots site;
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        site.recorder = &recorder;
    }
    // Looks the layout up anew at each call. Tests that replace or rename a layout would otherwise
    // hold a node from before the change.
    _xmlNode* Named(const char* name) { return FindLayoutByName(scene.FormItem()->GetNode(), name); }
};

// The owner is the item whose layouts hold the component's entry. A container belongs to the
// layout it stands in, so "div0" answers the form, while the components inside it answer "div0".
TEST_F(FormLayoutsScene, TheLayoutOwnerIsTheFormTheContainerOrTheSubEditedContainerItself)
{
    struct Row {
        const char* component;
        const char* owner;  // dotted; "" the form
    };
    // Tabs and their pages own no layouts and are passed over on the way up: "tab0.page0" reaches
    // the form and "div0.tab1.p1" reaches "div0".
    const Row rows[] = {
        {"btn0", ""}, {"div0", ""}, {"tab0", ""}, {"tab0.page0", ""}, {"div0.btn1", "div0"},
        {"div0.tab1", "div0"}, {"div0.tab1.p1", "div0"},
    };
    for (const Row& row : rows) {
        CTiObject* item = scene.Item(row.component);
        ASSERT_NE(item, nullptr) << row.component;
        EXPECT_EQ(GetLayoutOwnerItem(item), scene.Item(row.owner)) << row.component;
    }
    // While its sub layout is being edited a container counts as its own owner. Its children's
    // owner does not change by that.
    scene.Item("div0")->SetSubLayoutEdit(1);
    EXPECT_EQ(GetLayoutOwnerItem(scene.Item("div0")), scene.Item("div0"));
    EXPECT_EQ(GetLayoutOwnerItem(scene.Item("div0.btn1")), scene.Item("div0"));
    EXPECT_EQ(GetLayoutOwnerItem(nullptr), nullptr);
}

// Three edits cover the three places an entry can be: "btn0" already has one, "div1" gets a new
// one at the end of the layout, and "page1" gets one inside the entry of its tab.
TEST_F(FormLayoutsScene, AnEntryAttributeGoesToTheNamedLayoutWithTheLayoutBeforeRecorded)
{
    _xmlNode* phone = Named("phone");
    EXPECT_EQ(SetLayoutEntryAttr(scene.Item("btn0"), phone, "left", "7", site), 1);
    EXPECT_EQ(SetLayoutEntryAttr(scene.Item("div1"), phone, "position", "absolute 1 2 3 4", site), 1);
    EXPECT_EQ(SetLayoutEntryAttr(scene.Item("tab0.page1"), phone, "text", "p", site), 1);
    const std::string after =
        R"(<Layout name="phone" width="360" height="640"><Tab id="tab0"><Tabpages><Tabpage id="page0" text="x"/>)"
        R"(<Tabpage id="page1" text="p"/></Tabpages></Tab><Button id="btn0" left="7"/>)"
        R"(<Div id="div1" position="absolute 1 2 3 4"/></Layout>)";
    EXPECT_EQ(Xml(phone), after);
    ASSERT_EQ(recorder.lines.size(), 3u);
    // The state before holds no empty entry of a component that had none.
    const std::string before =
        R"(<Layout name="phone" width="360" height="640"><Tab id="tab0"><Tabpages><Tabpage id="page0" text="x"/>)"
        R"(</Tabpages></Tab><Button id="btn0" left="7"/>)";
    // The text in before stops short of the closing tag, so one literal serves both sides: closed
    // at once it is the layout without the "div1" entry, and with the entry added it is the layout
    // after it.
    EXPECT_EQ(recorder.lines[1], "10 entry " + before + "</Layout> -> " + before +
                                     R"(<Div id="div1" position="absolute 1 2 3 4"/></Layout>)");
    EXPECT_EQ(recorder.lines[2], "10 entry " + before + R"(<Div id="div1" position="absolute 1 2 3 4"/></Layout>)" +
                                     " -> " + after);

    // The default layout shown: nothing written, nothing recorded.
    EXPECT_EQ(SetLayoutEntryAttr(scene.Item("btn0"), nullptr, "left", "9", site), 0);
    // The default layout's own node is refused just like null, because its components carry their
    // values on their own elements and not in entries.
    EXPECT_EQ(SetLayoutEntryAttr(scene.Item("btn0"), FindDefaultLayout(scene.FormItem()->GetNode()), "left", "9",
                                 site),
              0);
    EXPECT_EQ(recorder.lines.size(), 3u);
}

TEST_F(FormLayoutsScene, ARenameReachesEveryNamedLayoutAndTheInitialValueEntry)
{
    // A tab page's entries lie inside its tab's entries.
    EXPECT_EQ(RenameInLayouts(scene.Item("tab0.page0"), "first"), 3);
    // The count of 3 above is made up of the entries in "phone" and "tablet" and the one under the
    // initial values. The checks below look at them in turn, and the other attributes have to
    // survive the new id.
    _xmlNode* form = scene.FormItem()->GetNode();
    EXPECT_EQ(Xml(Named("phone")),
              R"(<Layout name="phone" width="360" height="640"><Tab id="tab0"><Tabpages><Tabpage id="first" text="x"/>)"
              R"(</Tabpages></Tab><Button id="btn0" left="5"/></Layout>)");
    EXPECT_EQ(Xml(Named("tablet")),
              R"(<Layout name="tablet"><Tab id="tab0"><Tabpages><Tabpage id="first"/></Tabpages></Tab></Layout>)");
    EXPECT_EQ(Xml(Cy_XmlNode(form).GetChild("InitValue", 0)),
              R"(<InitValue><Tab id="tab0"><Tabpages><Tabpage id="first" text="init"/></Tabpages></Tab>)"
              R"(<Button id="btn0" text="i"/></InitValue>)");
    // The page's own element is the default layout's and keeps its id.
    EXPECT_STREQ(Cy_XmlNode(scene.ElementOf("tab0.page0")).GetAttrStr("id"), "page0");

    // A container's component: the container's named layouts; no initial value.
    EXPECT_EQ(RenameInLayouts(scene.Item("div0.btn1"), "btnB"), 1);
    // The left value 20 shows that the old entry was renamed and not replaced by a new one. The
    // type is asked for as "button" although the element is written "Button".
    EXPECT_STREQ(Cy_XmlNode(FindLayoutEntry(FindLayoutByName(scene.Item("div0")->GetNode(), "wide"), "button",
                                            "btnB"))
                     .GetAttrStr("left"),
                 "20");
    // "btn0" has an entry in "phone" and one in the initial values but none in "tablet", which
    // makes 2. The form itself has no entry anywhere, so its rename answers 0.
    EXPECT_EQ(RenameInLayouts(scene.Item("btn0"), "ok"), 2);
    EXPECT_EQ(RenameInLayouts(scene.FormItem(), "other"), 0);
}

TEST_F(FormLayoutsScene, ASubLayoutWithoutSizeTakesItsCanvasSizeAllTheWayDown)
{
    // The rectangle is given by its edges, so the size expected below is 210 - 10 = 200 by 140 -
    // 40 = 100.
    std::map<std::string, Cy_Rect> rects{{"div0", Cy_Rect{10, 40, 210, 140}}};
    // The map is captured by reference, so the smaller rectangle put in later is what the second
    // call would see.
    site.canvasRectOf = [&rects](Cy_Object* component) { return rects[component->GetName()]; };
    _xmlNode* div = scene.Item("div0")->GetNode();
    (void)scene.Item("div0.btn1");
    (void)scene.Item("div0.tab1.p1");
    (void)scene.Item("div1");
    // "div1" has no layout of its own, so there is nothing to size and the answer is 0.
    EXPECT_EQ(EnsureSubLayoutDefaultSize(scene.FormItem(), scene.Find("div1"), site), 0);
    EXPECT_EQ(EnsureSubLayoutDefaultSize(scene.FormItem(), scene.Find("div0"), site), 1);
    EXPECT_STREQ(Cy_XmlNode(FindDefaultLayout(div)).GetAttrStr("width"), "200");
    EXPECT_STREQ(Cy_XmlNode(FindDefaultLayout(div)).GetAttrStr("height"), "100");
    // A size of its own is kept.
    rects["div0"] = Cy_Rect{0, 0, 5, 5};
    // The rectangle is now 5 by 5, but the sub layout got its width and height from the call
    // before. It is therefore left alone and the answer is 0.
    EXPECT_EQ(EnsureSubLayoutDefaultSize(scene.FormItem(), scene.Find("div0"), site), 0);
    EXPECT_STREQ(Cy_XmlNode(FindDefaultLayout(div)).GetAttrStr("width"), "200");
    // Filling in a default size is no edit by the user, so no undo step may come of it.
    EXPECT_TRUE(recorder.lines.empty());
}

// The whole form is brought in step in one call. The form's default layout takes the size of the
// rectangle passed in, and a container's unsized default layout takes the size of its canvas.
TEST_F(FormLayoutsScene, AtLoadTheFormAndEveryContainerGetTheirDefaultLayoutSizes)
{
    // Any other component answers a size of 1 by 1, so a layout measured with the wrong component
    // would show it.
    site.canvasRectOf = [](Cy_Object* component) {
        return std::string(component->GetName()) == "div0" ? Cy_Rect{10, 40, 210, 140} : Cy_Rect{0, 0, 1, 1};
    };
    // The scene makes tree items only when asked. The containers are made here because the sync
    // gets nothing but the form item to start from.
    for (const char* id : {"btn0", "div0", "div1", "tab0", "div0.btn1", "div0.tab1"})
        ASSERT_NE(scene.Item(id), nullptr) << id;
    EXPECT_EQ(SyncLayoutSizesAtLoad(scene.FormItem(), Cy_Rect{0, 0, 400, 300}, site), 1);
    // The default layout holds the entire form, so just the opening tag and the start of the first
    // child are compared, 36 characters in all.
    EXPECT_EQ(Xml(FindDefaultLayout(scene.FormItem()->GetNode())).substr(0, 36), R"(<Layout width="400" height="300"><Bu)");
    _xmlNode* div = FindDefaultLayout(scene.Item("div0")->GetNode());
    EXPECT_STREQ(Cy_XmlNode(div).GetAttrStr("width"), "200");
    EXPECT_STREQ(Cy_XmlNode(div).GetAttrStr("height"), "100");
    // "div1" has no layout and must not be given one at load. Reading a width there has to answer
    // null.
    EXPECT_EQ(Cy_XmlNode(FindDefaultLayout(scene.Item("div1")->GetNode())).GetAttrStr("width"), nullptr);
    EXPECT_TRUE(recorder.lines.empty());
}

// MergeLayoutProperty collects up to three values of a property, from the initial values, the
// element and the shown layout's entry, and hands them to the site to be merged. Which layout is
// shown is asked of the site for the form's components and of the container for those inside one.
TEST_F(FormLayoutsScene, TheMergedValueTakesTheShownLayoutsEntryOfTheComponentsContainer)
{
    std::vector<std::string> told;
    edit_site_doubles::MergeSlots merge;
    // A null pointer means that the source has no such value, which is not the same as an empty
    // text. The lambda writes it as "(none)" to keep the two apart.
    merge.merge = [&told](Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                          const Cy_XString* element, const Cy_XString* layout) {
        auto text = [](const Cy_XString* value) { return value ? std::string(value->GetString()) : "(none)"; };
        told.push_back(std::string(component ? component->GetName() : "-") + " " + name.GetString() + " " +
                       text(initial) + " " + text(element) + " " + text(layout));
    };
    bool defaultShown = true;
    merge.defaultLayoutShown = [&defaultShown] { return defaultShown; };
    merge.currentNamedLayout = [this] { return Named("phone"); };
    EXPECT_EQ(MergeLayoutProperty(scene.Item("btn0"), "left", merge), 1);
    // From here "phone" counts as shown, so its left of 5 for "btn0" joins the element's 10.
    // Before this line only the 10 was passed on.
    defaultShown = false;
    EXPECT_EQ(MergeLayoutProperty(scene.Item("btn0"), "left", merge), 1);
    // The name finds the initial value "i" although the attribute is written in small letters, and
    // the site receives the name as it was given.
    EXPECT_EQ(MergeLayoutProperty(scene.Item("btn0"), "TEXT", merge), 1);
    auto* div = dynamic_cast<Cy_FormBase*>(scene.Find("div0"));
    ASSERT_NE(div, nullptr);
    // The container's current layout decides for "btn1", not the form's "phone": "wide" supplies
    // 20 beside the element's 5. "tall" does not exist in "div0", so the layout value is missing
    // again.
    div->SetCurrentLayoutName(Cy_XString("wide"));
    EXPECT_EQ(MergeLayoutProperty(scene.Item("div0.btn1"), "left", merge), 1);
    div->SetCurrentLayoutName(Cy_XString("tall"));
    EXPECT_EQ(MergeLayoutProperty(scene.Item("div0.btn1"), "left", merge), 1);
    EXPECT_EQ(told, (std::vector<std::string>{"btn0 left (none) 10 (none)", "btn0 left (none) 10 5",
                                              "btn0 TEXT i (none) (none)", "btn1 left (none) 5 20",
                                              "btn1 left (none) 5 (none)"}));
    // Without a merge slot there is nobody to take the values, and the answer is 0.
    EXPECT_EQ(MergeLayoutProperty(scene.Item("btn0"), "left", lumide::NoSite<MergeSite>()), 0);
}

// SetLayoutProperty edits a named layout itself rather than an entry in it. The order of the calls
// matters: the rename comes last, so the tab is first told with "phone" and then with "mobile".
TEST_F(FormLayoutsScene, ALayoutsOwnPropertyIsWrittenAndItsNameFollowedByItsTreeItem)
{
    CTiTreeCtrl& tree = scene.Design().Tree();
    // The tree item has to carry the layout's old name, since its text is what ties it to the
    // layout that is renamed.
    HTREEITEM item = tree.InsertItem("phone", lumide::project::kItemNamedLayout, nullptr,
                                     scene.FormItem()->GetTreeItem());
    std::vector<std::string> told;
    site.setLayoutSize = [&told](int w, int h, int steps, int tracker) {
        told.push_back("size " + std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(steps) + " " +
                       std::to_string(tracker));
    };
    site.updateLayoutTab = [&told](_xmlNode* layout) {
        told.push_back(std::string("tab ") + Cy_XmlNode(layout).GetAttrStr("name"));
    };
    site.applyLayoutScreen = [&told](_xmlNode*) { told.push_back("screen"); };
    site.setLayoutProp = [&told](const char* row, const Cy_XString& value, _xmlNode*) {
        told.push_back(std::string("row ") + row + "=" + value.GetString());
    };
    site.hasRow = [](const char* row) { return std::string(row) != "foo"; };
    _xmlNode* phone = Named("phone");
    // Set directly on the node, so nothing is told yet. The 2 comes back as the third number of
    // the size reports, which shows that a size change passes on the layout's own step count.
    Cy_XmlNode(phone).SetAttrStr("stepcount", "2");
    // One position text is split into attributes: "absolute 0 0 320 480" becomes width 320 and
    // height 480.
    SetLayoutProperty(scene.FormItem(), phone, "position1", "absolute 0 0 320 480", site);
    SetLayoutProperty(scene.FormItem(), phone, "description", "small", site);
    SetLayoutProperty(scene.FormItem(), phone, "screenid", "", site);
    // The property pane has no row of this name, so the edit is dropped: nothing is told and no
    // attribute is written.
    SetLayoutProperty(scene.FormItem(), phone, "foo", "1", site);
    SetLayoutProperty(scene.FormItem(), phone, "name", "mobile", site);
    EXPECT_EQ(told, (std::vector<std::string>{"size 320 480 2 0", "row description=small", "tab phone",
                                              "size 320 480 2 0", "row screenid=", "screen", "row name=mobile",
                                              "tab mobile"}));
    // The rename changes the name attribute in place, so the pointer taken before it can still be
    // used here.
    EXPECT_STREQ(Cy_XmlNode(phone).GetAttrStr("width"), "320");
    EXPECT_STREQ(Cy_XmlNode(phone).GetAttrStr("description"), "small");
    EXPECT_EQ(Cy_XmlNode(phone).GetAttrStr("screenid"), nullptr);
    EXPECT_EQ(Cy_XmlNode(phone).GetAttrStr("foo"), nullptr);
    EXPECT_STREQ(tree.GetItemText(item).GetString(), "mobile");
    EXPECT_TRUE(recorder.lines.empty());
}

// The two nodes passed to ApplyLayoutChange choose what happens: both given replaces the first by
// the second, a null second removes, and a null first appends. The first is looked up in the owner
// by its name.
TEST_F(FormLayoutsScene, ALayoutChangeReplacesAppendsOrRemovesANamedLayoutOfItsOwner)
{
    CTiTreeCtrl& tree = scene.Design().Tree();
    HTREEITEM item = tree.InsertItem("tablet", lumide::project::kItemNamedLayout, nullptr,
                                     scene.FormItem()->GetTreeItem());
    std::vector<std::string> tabs;
    site.updateLayoutTab = [&tabs](_xmlNode* layout) { tabs.push_back(Cy_XmlNode(layout).GetAttrStr("name")); };
    CopyDocument copies(R"(<Copies><Layout name="tablet" width="800"><Button id="btn0" left="3"/></Layout>
<Layout name="pad"/><Layout name=""/><Layout name="wide" width="9"/></Copies>)");
    // These nodes stay in the copies document. The first one is applied twice, the second time
    // after the layout made from it is gone, so a change must not use up its copy.
    _xmlNode* restored = copies.At(0);
    _xmlNode* renamed = copies.At(1);
    _xmlNode* unnamed = copies.At(2);
    _xmlNode* form = scene.FormItem()->GetNode();

    EXPECT_EQ(ApplyLayoutChange(scene.FormItem(), Named("tablet"), restored, site), 1);
    EXPECT_EQ(Xml(Named("tablet")), R"(<Layout name="tablet" width="800"><Button id="btn0" left="3"/></Layout>)");
    // A replacement may bring another name: "tablet" becomes "pad", and the tree item's text has
    // to follow.
    EXPECT_EQ(ApplyLayoutChange(scene.FormItem(), Named("tablet"), renamed, site), 1);
    EXPECT_STREQ(tree.GetItemText(item).GetString(), "pad");
    EXPECT_EQ(tabs, (std::vector<std::string>{"tablet", "pad"}));
    // A layout before the change that has an empty name cannot be told from the default layout, so
    // the change is refused with 0.
    EXPECT_EQ(ApplyLayoutChange(scene.FormItem(), unnamed, restored, site), 0);
    EXPECT_EQ(ApplyLayoutChange(scene.FormItem(), Named("pad"), nullptr, site), 1);
    EXPECT_EQ(Named("pad"), nullptr);
    EXPECT_EQ(ApplyLayoutChange(scene.FormItem(), nullptr, restored, site), 1);
    // The last name in the list is the appended one, so a layout put back this way goes to the end
    // and not to its former place.
    EXPECT_EQ(LayoutNamesOf(form).back().GetString(), std::string("tablet"));
    // A container's own layouts; no tab of the form's layout bar.
    CTiObject* div = scene.Item("div0");
    EXPECT_EQ(ApplyLayoutChange(div, FindLayoutByName(div->GetNode(), "wide"), copies.At(3), site), 1);
    EXPECT_EQ(Xml(FindLayoutByName(div->GetNode(), "wide")), R"(<Layout name="wide" width="9"/>)");
    // Still the two calls from the replacements on the form. Neither the removal, nor the append,
    // nor the container's change reached the layout bar.
    EXPECT_EQ(tabs.size(), 2u);
    EXPECT_TRUE(recorder.lines.empty());
}

} // namespace FormLayoutsTest
