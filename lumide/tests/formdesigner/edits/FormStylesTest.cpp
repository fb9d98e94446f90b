// Style texts: the composed text of states and entries, one style property
// written into a component's entry of a named layout (a mouse-over value
// added after the normal entries, the last value emptied removing the
// entry's style and handing the layout manager no layout value) with its
// undo record, and into an initial-value entry, never into the component's
// own element.
#include "lumide/formdesigner/edits/FormStyles.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/formdesigner/layouts/LayoutEntries.h"
#include "tests/formdesigner/edits/EditSiteDoubles.h"
#include "tests/formdesigner/edits/RecordingRecorder.h"
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::formedits;

namespace FormStylesTest {

// Composes style texts from lists of states and then writes single style properties into a layout
// entry and an initial-value entry of one button. The composing test needs no form, while the
// others share a fixture whose slots log merges and row marks and forward the merges to the real
// layout manager. A write recomposes the entry's whole style text, and for a layout entry it also
// passes the initial, element and layout texts to the merge and records the layout before and
// after.
TEST(FormStyles, TheComposedTextPutsTheNormalEntriesBareAndEveryOtherStateInABlock)
{
    const int over = Cy_CSSObject::GetPseudoCode("mouseover");
    const int disabled = Cy_CSSObject::GetPseudoCode("disabled");
    const int pushed = Cy_CSSObject::GetPseudoCode("pushed");
    // The rows below use 0 and 1 for the normal state, so the mouse-over code has to lie above
    // both.
    ASSERT_GT(over, 1);
    struct Row {
        std::vector<StyleState> states;
        const char* text;
    };
    // Entries with an empty value are dropped, and a state left with none gets no block, as pushed
    // shows. The space before a block appears only after earlier text: with no normal entries the
    // result starts at the colon.
    const Row rows[] = {
        {{{1, {{"color", "red"}}}, {over, {{"color", "blue"}}}}, "color:red; :mouseover {color:blue;}"},
        {{{1, {}}, {over, {{"color", "blue"}}}}, ":mouseover {color:blue;}"},
        {{{0, {{"color", "red"}, {"font", ""}}}}, "color:red;"},
        {{{1, {{"color", "red"}, {"background", "#ffffff"}}}, {pushed, {{"color", ""}}}, {disabled, {{"color", "gray"}}}},
         "color:red;background:#ffffff; :disabled {color:gray;}"},
        {{}, ""},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(ComposeStyleText(row.states).GetString(), row.text);
    // Takes the part after the first dot, up to the next one: style.border.color gives border. A
    // bare "style" names no property and gives an empty text.
    EXPECT_STREQ(StylePropertyOf(Cy_XString("style.border.color")).GetString(), "border");
    EXPECT_STREQ(StylePropertyOf(Cy_XString("style.color")).GetString(), "color");
    EXPECT_STREQ(StylePropertyOf(Cy_XString("style")).GetString(), "");
}

// The button has a different colour in each source, green on the element, red in the phone entry
// and gray as initial value, so the merge log shows which text came from where.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="styled" width="400" height="300"><Layout>
<Button id="b0" left="10" top="10" width="80" height="24" style="color:green;"/></Layout>
<Layout name="phone"><Button id="b0" style="color:red;"/></Layout>
<InitValue><Button id="b0" style="color:gray;"/></InitValue></Form></FDL>)";

struct FormStylesScene : ::testing::Test {
    DesignTreeScene scene{kForm};
    RecordingRecorder recorder;
    edit_site_doubles::SetStyles site;
    std::vector<std::string> merges;
    std::vector<std::string> marks;
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        site.recorder = &recorder;
        auto real = lumide::layouts::MergeThrough(scene.Design().Global()->GetLayoutManager());
        // Logs the texts in the order initial, element, layout and then forwards the call, so the
        // engine is updated as well.
        site.merge = [this, real](Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                                  const Cy_XString* element, const Cy_XString* layout) {
            auto text = [](const Cy_XString* value) { return value ? std::string(value->GetString()) : "(none)"; };
            merges.push_back(std::string(component ? component->GetName() : "-") + " " + name.GetString() + " " +
                             text(initial) + " " + text(element) + " " + text(layout));
            real(component, name, initial, element, layout);
        };
        site.markRow = [this](const char* row, int set) { marks.push_back(std::string(row) + "=" + std::to_string(set)); };
    }
    CTiObject* Button() { return scene.Item("b0"); }
    _xmlNode* Phone() { return lumide::layouts::FindLayoutByName(scene.FormItem()->GetNode(), "phone"); }
    // Does not create an entry, so calling it in a check cannot alter the layout being checked.
    _xmlNode* Entry() { return lumide::layouts::FindComponentEntry(Button(), Phone(), false); }
    std::string Style(_xmlNode* element)
    {
        // A missing attribute reads as "(none)", which keeps a removed style apart from one left
        // empty.
        const char* style = Cy_XmlNode(element).GetAttrStr("style");
        return style ? style : "(none)";
    }
};

TEST_F(FormStylesScene, AMouseOverValueInALayoutEntryFollowsTheNormalEntries)
{
    // Selects the state the value is written to. The tests that leave it alone edit the normal
    // state.
    site.pseudo = Cy_CSSObject::GetPseudoCode("mouseover");
    // Has to be taken before the edit, which changes the layout in place.
    const std::string before = RecordingRecorder::Xml(Phone());
    EXPECT_EQ(SetLayoutEntryStyle(Button(), scene.FormItem(), Cy_XString("style.color"), Cy_XString("blue"), Entry(),
                                  Phone(), site),
              1);
    EXPECT_EQ(Style(Entry()), "color:red; :mouseover {color:blue;}");
    EXPECT_EQ(Style(Button()->GetNode()), "color:green;");
    // The layout text handed over is the complete composed style, red included, not just the blue
    // that was edited.
    EXPECT_EQ(merges, (std::vector<std::string>{"b0 style color:gray; color:green; color:red; :mouseover {color:blue;}"}));
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"10 styled " + before + " -> " + RecordingRecorder::Xml(Phone())}));
    EXPECT_TRUE(marks.empty());
}

TEST_F(FormStylesScene, EmptyingTheLastValueOfAnEntryRemovesItsStyleAndGivesNoLayoutValue)
{
    // The 0 says that no value is left, not that the edit failed: the merge, the record and the
    // mark below all took place.
    EXPECT_EQ(SetLayoutEntryStyle(Button(), scene.FormItem(), Cy_XString("style.color"), Cy_XString(), Entry(),
                                  Phone(), site),
              0);
    // The entry stays with its id alone; this function removes the style attribute but not the
    // entry.
    EXPECT_EQ(RecordingRecorder::Xml(Entry()), R"(<Button id="b0"/>)");
    // The layout value is a null pointer rather than an empty text, so green and gray are what
    // remains to merge.
    EXPECT_EQ(merges, (std::vector<std::string>{"b0 style color:gray; color:green; (none)"}));
    EXPECT_EQ(recorder.lines.size(), 1u);
    EXPECT_EQ(Style(Button()->GetNode()), "color:green;");
    // The element's colour applies again, so the row shows a set value.
    EXPECT_EQ(marks, (std::vector<std::string>{"color=1"}));
}

TEST_F(FormStylesScene, AnInitialValueStyleChangesTheEntryAndNeverTheElement)
{
    _xmlNode* init = lumide::layouts::FindInitValueEntry(Button());
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(SetInitValueStyle(Button(), Cy_XString("style.color"), Cy_XString("blue"), init, site), 1);
    EXPECT_EQ(Style(init), "color:blue;");
    // Color was the entry's one property, so nothing is left to compose and the whole attribute
    // goes.
    EXPECT_EQ(SetInitValueStyle(Button(), Cy_XString("style.color"), Cy_XString(), init, site), 0);
    EXPECT_EQ(Style(init), "(none)");
    // The second mark is 0 although the element is still green. For initial values the mark
    // follows the entry, whereas emptying the layout entry marked the row 1.
    EXPECT_EQ(marks, (std::vector<std::string>{"color=1", "color=0"}));
    site.hasRow = [](const char*) { return false; };
    // Without a row nothing is written. The result is 0 as for an emptied value, so the result
    // alone does not tell the two cases apart.
    EXPECT_EQ(SetInitValueStyle(Button(), Cy_XString("style.color"), Cy_XString("red"), init, site), 0);
    EXPECT_EQ(Style(init), "(none)");
    EXPECT_EQ(Style(Button()->GetNode()), "color:green;");
    // SetInitValueStyle leaves no record even with a recorder attached, so a caller that needs an
    // undo step has to record the change itself.
    EXPECT_TRUE(recorder.lines.empty());
}

} // namespace FormStylesTest
