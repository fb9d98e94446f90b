// Values in a component's layout entry: plain values set on the engine and
// written, style text unchanged, positions rewritten from the object, the
// dataset references with an at sign and the own inner dataset's columns;
// and resets from an entry (case of the name aside, an entry left with its
// id alone going, the element's value told to the layout manager) and from
// the component's own element, with the rows showing what applies then.
#include "lumide/formdesigner/edits/FormLayoutEdits.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "tests/formdesigner/edits/EditSiteDoubles.h"
#include "tests/formdesigner/edits/RecordingRecorder.h"
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace lumide::formedits;

namespace FormLayoutEditsTest {

// Parses one form into a design tree and runs layout edits on it, checking the resulting XML, the
// engine's property values and a log of callbacks. The fixture's slots append to that log, and its
// merge slot also forwards to the real layout manager, so a merge can change what the engine
// reports afterwards. Edits within a test build on one another, so reordering the calls changes
// the expected XML and log. From the two Apply functions, 0 leaves the edit to the ordinary road
// and 1 means it has been dealt with.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="le" width="400" height="300"><Layout>
<Button id="b0" left="10" top="20" width="80" height="24" text="own"/>
<Edit id="e0" left="0" top="50" width="80" height="20" value="v"/>
<ListBox id="l0" left="0" top="80" width="80" height="60"><Dataset id="innerdataset"><ColumnInfo>
<Column id="codecolumn" type="STRING" size="10"/></ColumnInfo></Dataset></ListBox>
<Div id="d0" left="100" top="0" width="100" height="100" taborder="3"><Layout>
<Button id="c1" left="0" top="0" width="20" height="20"/></Layout><Layout name="phone" width="90"/>
</Div></Layout>
<Layout name="phone"><Button id="b0" left="5" TEXT="small"/></Layout>
<Objects><Dataset id="ds1" keystring="k"/></Objects></Form></FDL>)";

// GoogleTest constructs the fixture anew for each test, so edits to the tree and overrides of the
// slots do not leak from one test into the next.
struct FormLayoutEditsScene : ::testing::Test {
    DesignTreeScene scene{kForm};
    edit_site_doubles::SetRows site;
    std::vector<std::string> told;
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        // The tests pass these items on without a null check. A fatal failure here keeps the test
        // body from running, and a dotted id names a component inside a container.
        for (const char* id : {"b0", "e0", "l0", "ds1", "d0", "d0.c1"})
            ASSERT_NE(scene.Item(id), nullptr) << id;
        // Taken before the slot is replaced below; the lambda keeps its own copy to forward to.
        auto real = lumide::layouts::MergeThrough(scene.Design().Global()->GetLayoutManager());
        site.merge = [this, real](Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                                  const Cy_XString* element, const Cy_XString* layout) {
            // A null pointer is logged as "(none)", which keeps an absent value apart from one
            // that is present but empty.
            auto text = [](const Cy_XString* value) { return value ? std::string(value->GetString()) : "(none)"; };
            told.push_back("merge " + std::string(component ? component->GetName() : "-") + " " + name.GetString() +
                           " " + text(initial) + " " + text(element) + " " + text(layout));
            real(component, name, initial, element, layout);
        };
        // The inner parentheses make a std::string first, because two character pointers cannot be
        // added. Row "text" with set 1 gives "mark text=1".
        site.markRow = [this](const char* row, int set) { told.push_back("mark " + (row + ("=" + std::to_string(set)))); };
        site.colorRow = [this](const char* row, int blue) { told.push_back("colour " + (row + ("=" + std::to_string(blue)))); };
        site.showRowValue = [this](const char* row, const Cy_XString& value) {
            told.push_back("show " + (row + ("=" + std::string(value.GetString()))));
        };
        // The entry may be null by the time this is called, which the log then shows as "positions
        // none".
        site.positionRowsFromEntry = [this](CTiObject*, _xmlNode* entry) {
            told.push_back("positions " + RecordingRecorder::Xml(entry));
        };
    }
    // Searches the form's own element, so this is the form's phone layout and not the one of the
    // same name inside d0. It is looked up on each call, not cached.
    _xmlNode* Phone() { return lumide::layouts::FindLayoutByName(scene.FormItem()->GetNode(), "phone"); }
    _xmlNode* EntryOf(const char* id, bool create = false)
    {
        // With create false a lookup leaves the XML alone and may return null; with true a missing
        // entry is made, as l0 needs because phone starts without one for it.
        return lumide::layouts::FindComponentEntry(scene.Item(id), Phone(), create);
    }
    std::string Engine(const char* id, const char* name)
    {
        // Reads the live engine object rather than the XML, so a test can tell a value that was
        // applied from one that was merely stored.
        Cy_Variant value;
        (void)scene.Find(id)->GetProperty(Cy_XString(name), value);
        return value.Deref().IsEmptyOrNull() ? "(empty)" : value.Deref().ToString().GetString();
    }
};

TEST_F(FormLayoutEditsScene, ValuesGoIntoTheEntryByTheirKind)
{
    // The entry already holds TEXT="small". Writing goes by the exact name, so a second attribute,
    // text, is added beside it, whereas a reset matches without case.
    EXPECT_EQ(SetLayoutEntryValue(scene.Item("b0"), Phone(), EntryOf("b0"), Cy_XString("text"), Cy_XString("tiny"),
                                  site),
              1);
    EXPECT_EQ(Engine("b0", "text"), "tiny");
    EXPECT_EQ(SetLayoutEntryValue(scene.Item("b0"), Phone(), EntryOf("b0"), Cy_XString("style"),
                                  Cy_XString("color:red;"), site),
              1);
    EXPECT_EQ(SetLayoutEntryValue(scene.Item("b0"), Phone(), EntryOf("b0"), Cy_XString("left"), Cy_XString("30"), site),
              1);
    // The engine's left moved from 10 to 30, and the rewrite below takes top 20, width 80 and
    // height 24 from the object, although the entry held just left="5" before.
    EXPECT_EQ(Engine("b0", "left"), "30");
    // A position is rewritten whole from the object's.
    EXPECT_EQ(RecordingRecorder::Xml(EntryOf("b0")), R"(<Button id="b0" left="30" TEXT="small" text="tiny" )"
                                                     R"(style="color:red;" top="20" width="80" height="24"/>)");
    EXPECT_EQ(SetLayoutEntryValue(scene.Item("l0"), Phone(), EntryOf("l0", true), Cy_XString("innerdataset"),
                                  Cy_XString("ds1"), site),
              1);
    EXPECT_EQ(RecordingRecorder::Xml(EntryOf("l0")), R"(<ListBox id="l0" innerdataset="@ds1"/>)");
    EXPECT_EQ(SetLayoutEntryValue(scene.Item("l0"), Phone(), EntryOf("l0"), Cy_XString("innerdataset"),
                                  Cy_XString("innerdataset"), site),
              1);
    // The reference to the component's own dataset carries no at sign. That dataset has a single
    // column, codecolumn, so no datacolumn attribute appears.
    EXPECT_EQ(RecordingRecorder::Xml(EntryOf("l0")),
              R"(<ListBox id="l0" innerdataset="innerdataset" codecolumn="codecolumn"/>)");
    // The exact list also proves what is not called: the text, style, left and "@ds1" edits reach
    // none of the logging slots, not even merge. Just the column filled in as a side effect is
    // shown and coloured.
    EXPECT_EQ(told, (std::vector<std::string>{"show codecolumn=codecolumn", "colour codecolumn=1"}));
    // The element is the default layout's and stays.
    EXPECT_STREQ(Cy_XmlNode(scene.Item("b0")->GetNode()).GetAttrStr("text"), "own");
}

TEST_F(FormLayoutEditsScene, AResetFromAnEntryGivesTheElementsValueBack)
{
    // The entry's attribute is found without regard to case.
    EXPECT_EQ(ResetPropertyValue(scene.Item("b0"), Cy_XString("text"), Phone(), EntryOf("b0"), site), 1);
    // TEXT is gone, but left="5" still stands beside the id, so the entry survives this reset.
    EXPECT_EQ(RecordingRecorder::Xml(EntryOf("b0")), R"(<Button id="b0" left="5"/>)");
    EXPECT_EQ(Engine("b0", "text"), "own");
    EXPECT_EQ(ResetPropertyValue(scene.Item("b0"), Cy_XString("left"), Phone(), EntryOf("b0"), site), 1);
    // left was the last attribute besides the id, so removing it took the entry along. A pointer
    // to the entry fetched before such a reset must not be used after it.
    EXPECT_EQ(EntryOf("b0"), nullptr);
    // A layout without an entry has nothing to reset: the result is 0 and the log below gains no
    // line.
    EXPECT_EQ(ResetPropertyValue(scene.Item("b0"), Cy_XString("left"), Phone(), nullptr, site), 0);
    // The order is colour off, merge, mark, then show. The mark is 1 because the element still
    // supplies a value, own or 10. A position also refreshes the position rows, and by then the
    // entry no longer exists.
    EXPECT_EQ(told, (std::vector<std::string>{"colour text=0", "merge b0 text (none) own (none)", "mark text=1",
                                              "show text=own", "colour left=0", "merge b0 left (none) 10 (none)",
                                              "mark left=1", "positions none", "show left=10"}));
}

TEST_F(FormLayoutEditsScene, AResetOnTheOwnElementRemovesItAndShowsTheEngineValue)
{
    // Null for both layout and entry selects the component's own element as the place to reset.
    EXPECT_EQ(ResetPropertyValue(scene.Item("e0"), Cy_XString("value"), nullptr, nullptr, site), 1);
    EXPECT_EQ(Cy_XmlNode(scene.Item("e0")->GetNode()).GetAttrStr("value"), nullptr);
    // The attribute went with the previous call, so repeating the reset returns 0 and logs
    // nothing.
    EXPECT_EQ(ResetPropertyValue(scene.Item("e0"), Cy_XString("value"), nullptr, nullptr, site), 0);
    // A dataset goes the same way but without a merge call: the log below has one for e0 and none
    // for ds1.
    EXPECT_EQ(ResetPropertyValue(scene.Item("ds1"), Cy_XString("keystring"), nullptr, nullptr, site), 1);
    EXPECT_EQ(Cy_XmlNode(scene.Item("ds1")->GetNode()).GetAttrStr("keystring"), nullptr);
    // Without a row for the property the reset is refused with 0, even though b0's element does
    // hold a text.
    site.hasRow = [](const char*) { return false; };
    EXPECT_EQ(ResetPropertyValue(scene.Item("b0"), Cy_XString("text"), nullptr, nullptr, site), 0);
    // An edit's "value" shows in its "text" row too.
    EXPECT_EQ(told, (std::vector<std::string>{"mark value=0", "merge e0 value (none) (none) (none)", "show value=",
                                              "show text=", "mark keystring=0", "show keystring="}));
}

TEST_F(FormLayoutEditsScene, ASubEditedContainersValueGoesToItsSubLayoutUnlessItIsItsOwn)
{
    RecordingRecorder recorder;
    // A copy, so the hasRow set below does not touch the fixture's site. The copied lambdas still
    // capture the fixture and go on writing to told.
    edit_site_doubles::SetRows rows = site;
    edit_site_doubles::SetStyles style;
    style.recorder = &recorder;
    edit_site_doubles::SubEditSlots sub(rows, style);
    bool defaultShown = true;
    sub.defaultLayoutShown = [&defaultShown] { return defaultShown; };
    Cy_XString tab("phone");
    // Captures tab by reference, so assigning tab later in the test switches the current sub
    // layout.
    sub.subLayoutName = [&tab] { return tab; };
    // d0 has no visible attribute on its element, so this supplies the value to compare with; for
    // taborder the element itself holds 3.
    sub.rowDefault = [](const char* row) { return Cy_XString(std::string(row) == "visible" ? "true" : ""); };
    rows.hasRow = [](const char* row) { return std::string(row) != "foo"; };
    CTiObject* div = scene.Item("d0");
    _xmlNode* phone = lumide::layouts::FindLayoutByName(div->GetNode(), "phone");
    auto apply = [&](const char* name, const char* value) {
        return ApplySubEditPropertyEdit(div, Cy_XString(name), Cy_XString(value), sub);
    };

    // With the default layout shown the edit is handed back with 0 and, as the first record
    // checked below shows, leaves no record.
    EXPECT_EQ(apply("taborder", "5"), 0);
    defaultShown = false;
    // Makes told[0] below the first callback of the taborder=5 edit.
    told.clear();
    EXPECT_EQ(apply("taborder", "5"), 1);
    EXPECT_EQ(RecordingRecorder::Xml(phone), R"(<Layout name="phone" width="90" taborder="5"/>)");
    // 3 equals the taborder on d0's own element, so the override is removed from the sub layout
    // rather than stored as a duplicate.
    EXPECT_EQ(apply("taborder", "3"), 1);
    EXPECT_EQ(RecordingRecorder::Xml(phone), R"(<Layout name="phone" width="90"/>)");
    EXPECT_EQ(apply("visible", "true"), 1);
    EXPECT_EQ(apply("visible", "false"), 1);
    EXPECT_EQ(RecordingRecorder::Xml(phone), R"(<Layout name="phone" width="90" visible="false"/>)");
    EXPECT_EQ(told[0], "colour taborder=1");
    EXPECT_NE(std::find(told.begin(), told.end(), "colour taborder=0"), told.end());
    EXPECT_EQ(told.back(), "colour visible=1");
    // One record for each of the four accepted edits; the refused first call added none.
    EXPECT_EQ(recorder.lines.size(), 4u);
    EXPECT_EQ(recorder.lines[0], R"(11 d0 <Layout name="phone" width="90"/> -> <Layout name="phone" width="90" )"
                                 R"(taborder="5"/>)");
    // No row, no such sub layout: nothing stored, nothing for the element.
    EXPECT_EQ(apply("foo", "1"), 1);
    tab = Cy_XString("tall");
    // d0 has no sub layout named tall. The edit still counts as dealt with, so the record count
    // stays at 4 and the element keeps taborder 3.
    EXPECT_EQ(apply("taborder", "7"), 1);
    EXPECT_EQ(recorder.lines.size(), 4u);
    EXPECT_STREQ(Cy_XmlNode(div->GetNode()).GetAttrStr("taborder"), "3");
}

TEST_F(FormLayoutEditsScene, TheLayoutAwareRoadStoresInTheShownLayoutOrHandsTheEditBack)
{
    RecordingRecorder recorder;
    edit_site_doubles::SetStyles style;
    style.recorder = &recorder;
    edit_site_doubles::LayoutPropertySlots road{site, style};
    // Captured by reference below, so flipping it switches the road between the named and the
    // default layout in mid-test.
    bool defaultShown = false;
    road.sub.defaultLayoutShown = [&defaultShown] { return defaultShown; };
    road.layoutBarShown = [] { return true; };
    road.currentNamedLayout = [this] { return Phone(); };
    int recalculated = 0;
    road.recalcLayout = [&recalculated] { ++recalculated; };
    auto apply = [&](const char* id, const char* name, const char* value) {
        return ApplyLayoutPropertyEdit(scene.Item(id), Cy_XString(name), Cy_XString(value), road);
    };

    // A named layout shown: the component's entry takes the value.
    EXPECT_EQ(apply("b0", "text", "wide"), 1);
    EXPECT_STREQ(Cy_XmlNode(EntryOf("b0")).GetAttrStr("text"), "wide");
    EXPECT_EQ(told.back(), "colour text=1");
    EXPECT_EQ(apply("b0", "left", "40"), 1);
    // The first 35 characters end right after left="40", so the test does not depend on the
    // attributes that follow.
    EXPECT_EQ(told.back().substr(0, 35), R"(positions <Button id="b0" left="40")");
    // The move went to the phone entry; the default layout's position on the element stays 10.
    EXPECT_STREQ(Cy_XmlNode(scene.Item("b0")->GetNode()).GetAttrStr("left"), "10");
    // Emptying a value the shown layout has no entry for changes nothing.
    EXPECT_EQ(apply("e0", "value", ""), 1);
    // Emptying must not create an entry as a side effect, since an entry with just an id would
    // carry no value.
    EXPECT_EQ(EntryOf("e0"), nullptr);
    EXPECT_EQ(apply("l0", "innerdataset", "ds1"), 1);
    EXPECT_STREQ(Cy_XmlNode(EntryOf("l0")).GetAttrStr("innerdataset"), "@ds1");
    // Two edits of b0 and one of l0; the emptied value of e0 changed nothing and adds no record.
    ASSERT_EQ(recorder.lines.size(), 3u);
    EXPECT_EQ(recorder.lines[0].substr(0, 9), "10 le <La");

    // The form's own layout attributes with the layout bar present.
    Cy_XmlNode(Phone()).SetAttrStr("screenid", "S1");
    // Set straight on the XML, so this preparation adds neither a record nor a log line.
    Cy_XmlNode(Phone()).SetAttrStr("width", "360");
    told.clear();
    // The empty id stands for the form itself, so the attribute edited is one of the Layout
    // element and not of an entry.
    EXPECT_EQ(apply("", "screenid", ""), 1);
    EXPECT_EQ(Cy_XmlNode(Phone()).GetAttrStr("screenid"), nullptr);
    EXPECT_EQ(apply("", "width", ""), 1);
    EXPECT_STREQ(Cy_XmlNode(Phone()).GetAttrStr("width"), "360");
    // An emptied width is not accepted: the attribute stays at 360 and the row is set back to show
    // it. Removing the width takes an explicit "0", as the next edit does.
    EXPECT_EQ(told, (std::vector<std::string>{"show width=360"}));
    EXPECT_EQ(apply("", "width", "0"), 1);
    EXPECT_EQ(Cy_XmlNode(Phone()).GetAttrStr("width"), nullptr);
    EXPECT_EQ(recalculated, 2);
    // Three form edits raise the count from 3 to 5, the emptied width having changed nothing.
    EXPECT_EQ(recorder.lines.size(), 5u);

    // A component of a container edits the container's current sub layout;
    // with "default" current the component's own element takes it.
    auto* div = dynamic_cast<Cy_FormBase*>(scene.Find("d0"));
    ASSERT_NE(div, nullptr);
    // Written with a capital to show that the name is matched without regard to case.
    div->SetCurrentLayoutName(Cy_XString("Default"));
    EXPECT_EQ(apply("d0.c1", "text", "x"), 0);
    div->SetCurrentLayoutName(Cy_XString("phone"));
    EXPECT_EQ(apply("d0.c1", "text", "x"), 1);
    // c1 had no entry in d0's phone sub layout, so one was made holding its id and the new text.
    // The form's own phone layout is not involved.
    EXPECT_EQ(RecordingRecorder::Xml(lumide::layouts::FindLayoutByName(scene.Item("d0")->GetNode(), "phone")),
              R"(<Layout name="phone" width="90"><Button id="c1" text="x"/></Layout>)");
    EXPECT_EQ(recorder.lines.back().substr(0, 6), "11 d0 ");

    // The default layout shown: the ordinary road, the row marked.
    defaultShown = true;
    told.clear();
    // The result is 0 because the element has yet to be written by the caller; the road itself
    // marks the row, 1 for a text and 0 for an empty one.
    EXPECT_EQ(apply("b0", "text", "plain"), 0);
    EXPECT_EQ(apply("b0", "text", ""), 0);
    EXPECT_EQ(told, (std::vector<std::string>{"mark text=1", "mark text=0"}));
    // An id is renamed in the layouts and then applied by the ordinary road.
    defaultShown = false;
    // Here 0 does not mean that nothing happened: the layouts have already been changed when the
    // edit is handed back.
    EXPECT_EQ(apply("b0", "id", "ok"), 0);
    // Reads the first child directly, because EntryOf searches by the component's id, which is
    // still b0 while the entry already says ok.
    EXPECT_STREQ(Cy_XmlNode(Cy_XmlNode(Phone()).GetFirstChild()).GetAttrStr("id"), "ok");
}

} // namespace FormLayoutEditsTest
