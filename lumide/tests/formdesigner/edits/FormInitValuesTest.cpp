// Initial-value edits: the value lands in the component's entry of its
// container's InitValue (made when missing) and never on its own element,
// an entry left with only its id goes, dataset references are written with
// an at sign and the component's own inner dataset also names its columns,
// a style value is merged, and one record holds the InitValue before and
// after.
#include "lumide/formdesigner/edits/FormInitValues.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "tests/formdesigner/edits/EditSiteDoubles.h"
#include "tests/formdesigner/edits/RecordingRecorder.h"
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

using namespace lumide::formedits;

namespace FormInitValuesTest {

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="init" width="400" height="300"><Layout>
<Edit id="e0" left="0" top="0" width="80" height="20" value="own"/>
<ListBox id="l0" left="0" top="30" width="80" height="60"><Dataset id="innerdataset"><ColumnInfo>
<Column id="codecolumn" type="STRING" size="10"/><Column id="datacolumn" type="STRING" size="10"/></ColumnInfo>
</Dataset></ListBox>
<Div id="d0" left="100" top="0" width="200" height="100"><Layout>
<Edit id="e1" left="0" top="0" width="80" height="20"/></Layout></Div></Layout></Form></FDL>)";

// A document parsed from text.
struct ParsedDoc {
    Cy_ObjectPtrT<Cy_XmlDoc> doc{new Cy_XmlDoc};
    explicit ParsedDoc(const char* text) { (void)doc->LoadXML(text, -1); }
    _xmlNode* Root() const { return doc->GetRootNode(); }
};

struct FormInitValuesScene : ::testing::Test {
    DesignTreeScene scene{kForm};
    RecordingRecorder recorder;
    edit_site_doubles::SetStyles style;
    edit_site_doubles::InitValueSlots site{style};
    std::vector<std::string> marks;
    std::vector<std::string> merges;
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        for (const char* id : {"e0", "l0", "d0", "d0.e1"})
            ASSERT_NE(scene.Item(id), nullptr) << id;
        style.recorder = &recorder;
        style.markRow = [this](const char* row, int set) { marks.push_back(row + std::string("=") + std::to_string(set)); };
        site.showRowValue = [this](const char* row, const Cy_XString& value) {
            marks.push_back(row + std::string(":") + value.GetString());
        };
        site.merge.merge = [this](Cy_Object* component, const Cy_XString& name, const Cy_XString* initial,
                                  const Cy_XString* element, const Cy_XString* layout) {
            auto text = [](const Cy_XString* value) { return value ? std::string(value->GetString()) : "(none)"; };
            merges.push_back(std::string(component->GetName()) + " " + name.GetString() + " " + text(initial) + " " +
                             text(element) + " " + text(layout));
        };
    }
    std::string InitValue(const std::string& owner)
    {
        return RecordingRecorder::Xml(Cy_XmlNode(scene.Item(owner)->GetNode()).GetChild("InitValue", 0));
    }
};

TEST_F(FormInitValuesScene, AValueGoesToTheEntryAndAnEntryLeftWithItsIdAloneGoes)
{
    EXPECT_EQ(ApplyInitValueEdit(scene.Item("e0"), Cy_XString("value"), Cy_XString("start"), site), 1);
    EXPECT_EQ(InitValue(""), R"(<InitValue><Edit id="e0" value="start"/></InitValue>)");
    EXPECT_STREQ(Cy_XmlNode(scene.Item("e0")->GetNode()).GetAttrStr("value"), "own");
    EXPECT_EQ(ApplyInitValueEdit(scene.Item("e0"), Cy_XString("value"), Cy_XString(), site), 1);
    EXPECT_EQ(InitValue(""), "<InitValue/>");
    // Recorded on the host (the form), whose element Undo puts the copy back
    // on; a host without `InitValue` before records none, so Undo removes
    // the element again.
    EXPECT_EQ(recorder.lines,
              (std::vector<std::string>{R"(17 init value none -> <InitValue><Edit id="e0" value="start"/></InitValue>)",
                                        R"(17 init value <InitValue><Edit id="e0" value="start"/></InitValue> -> <InitValue/>)"}));
    EXPECT_EQ(marks, (std::vector<std::string>{"value=1", "id=0"}));
    // A component in a container: the container holds its initial values.
    EXPECT_EQ(ApplyInitValueEdit(scene.Item("d0.e1"), Cy_XString("value"), Cy_XString("inner"), site), 1);
    EXPECT_EQ(InitValue("d0"), R"(<InitValue><Edit id="e1" value="inner"/></InitValue>)");
}

// An edit that writes nothing (an emptied value the entry never held, a
// style part that composes to nothing) into a host that had no InitValue
// leaves none behind and records nothing: an empty element would be saved
// with the form and an Undo step would take back nothing.
TEST_F(FormInitValuesScene, AnEditThatWritesNothingLeavesNoInitValue)
{
    struct Row {
        const char* item;
        const char* host;
        const char* name;
        const char* value;
    } rows[] = {{"d0.e1", "d0", "value", ""}, {"d0.e1", "d0", "style.or", "re"}, {"e0", "", "value", ""},
                {"e0", "", "style.or", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " " + row.name + "=" + row.value);
        recorder.lines.clear();
        EXPECT_EQ(ApplyInitValueEdit(scene.Item(row.item), Cy_XString(row.name), Cy_XString(row.value), site), 1);
        EXPECT_EQ(InitValue(row.host), "none");
        EXPECT_TRUE(recorder.lines.empty()) << recorder.lines.front();
    }
    // A value written and then emptied keeps the element the first edit made.
    ASSERT_EQ(ApplyInitValueEdit(scene.Item("d0.e1"), Cy_XString("value"), Cy_XString("x"), site), 1);
    ASSERT_EQ(ApplyInitValueEdit(scene.Item("d0.e1"), Cy_XString("value"), Cy_XString(), site), 1);
    EXPECT_EQ(InitValue("d0"), "<InitValue/>");
}

TEST_F(FormInitValuesScene, ADatasetReferenceIsWrittenWithAnAtSignAndTheOwnInnerDatasetNamesItsColumns)
{
    EXPECT_EQ(ApplyInitValueEdit(scene.Item("l0"), Cy_XString("innerdataset"), Cy_XString("ds1"), site), 1);
    EXPECT_EQ(InitValue(""), R"(<InitValue><ListBox id="l0" innerdataset="@ds1"/></InitValue>)");
    EXPECT_EQ(ApplyInitValueEdit(scene.Item("l0"), Cy_XString("innerdataset"), Cy_XString("innerdataset"), site), 1);
    EXPECT_EQ(InitValue(""), R"(<InitValue><ListBox id="l0" innerdataset="innerdataset" codecolumn="codecolumn" )"
                             R"(datacolumn="datacolumn"/></InitValue>)");
    EXPECT_EQ(marks, (std::vector<std::string>{"innerdataset=1", "innerdataset=1", "codecolumn:codecolumn",
                                               "datacolumn:datacolumn"}));
    // Any other property keeps its text.
    EXPECT_EQ(ApplyInitValueEdit(scene.Item("e0"), Cy_XString("value"), Cy_XString("ds1"), site), 1);
    EXPECT_NE(InitValue("").find(R"(<Edit id="e0" value="ds1"/>)"), std::string::npos);
}

TEST_F(FormInitValuesScene, AStyleValueIsComposedIntoTheEntryAndMerged)
{
    EXPECT_EQ(ApplyInitValueEdit(scene.Item("e0"), Cy_XString("style.color"), Cy_XString("blue"), site), 1);
    EXPECT_EQ(InitValue(""), R"(<InitValue><Edit id="e0" style="color:blue;"/></InitValue>)");
    EXPECT_EQ(merges, (std::vector<std::string>{"e0 style color:blue; (none) (none)"}));
    EXPECT_EQ(Cy_XmlNode(scene.Item("e0")->GetNode()).GetAttrStr("style"), nullptr);
    ASSERT_EQ(recorder.lines.size(), 1u);
    EXPECT_EQ(recorder.lines[0].substr(0, 19), "17 init style none ");
}

// The entries themselves: found by tag (any case) and id (exactly), the
// container standing for "Form" and for an empty tag or id; attributes
// named without case; an entry made on request marks the id row, the
// form's own never; a restored copy replaces the element, an empty one
// removes it.
TEST_F(FormInitValuesScene, EntriesAreFoundMadeAndRestored)
{
    ParsedDoc holder{R"(<InitValue a=""><edit id="e0" value="x"/><Edit id="E0"/><Button id="e0"/></InitValue>)"};
    _xmlNode* root = holder.Root();
    struct Row {
        const char* tag;
        const char* id;
        const char* found;  // the entry's tag and id, "self" for the container, null for none
    } rows[] = {{"Edit", "e0", "edit e0"}, {"EDIT", "E0", "Edit E0"}, {"Edit", "e1", nullptr},
                {"Button", "e0", "Button e0"}, {"form", "e0", "self"}, {"", "e0", "self"}, {"Edit", "", "self"}};
    for (const Row& row : rows) {
        _xmlNode* entry = FindChildByTagAndId(root, row.tag, row.id);
        const std::string text = !entry ? "none"
                                 : entry == root
                                     ? "self"
                                     : std::string(reinterpret_cast<const char*>(entry->name)) + " " +
                                           Cy_XmlNode(entry).GetAttrStr("id");
        EXPECT_EQ(text, row.found ? row.found : "none") << row.tag << " " << row.id;
    }
    EXPECT_EQ(FindChildByTagAndId(nullptr, "Edit", "e0"), nullptr);
    EXPECT_TRUE(HasAttribute(root, "A"));
    EXPECT_FALSE(HasAttribute(root, "b"));
    EXPECT_FALSE(HasAttribute(root, ""));

    int marked = 0;
    auto mark = [&] { ++marked; };
    EXPECT_EQ(FindInitValueEntry(scene.Item("d0.e1"), false, mark), nullptr);
    _xmlNode* made = FindInitValueEntry(scene.Item("d0.e1"), true, mark);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(InitValue("d0"), R"(<InitValue><Edit id="e1"/></InitValue>)");
    EXPECT_EQ(FindInitValueEntry(scene.Item("d0.e1"), true, mark), made);
    EXPECT_EQ(marked, 1);
    _xmlNode* own = FindInitValueEntry(scene.FormItem(), true, mark);
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(own->name), "InitValue");
    EXPECT_EQ(marked, 1);

    ParsedDoc copy{R"(<InitValue><Edit id="e1" value="back"/></InitValue>)"};
    EXPECT_NE(RestoreInitValue(copy.Root(), scene.Item("d0"), nullptr), nullptr);
    EXPECT_EQ(InitValue("d0"), R"(<InitValue><Edit id="e1" value="back"/></InitValue>)");
    ParsedDoc empty{"<InitValue/>"};
    EXPECT_EQ(RestoreInitValue(empty.Root(), scene.Item("d0"), nullptr), nullptr);
    EXPECT_EQ(Cy_XmlNode(scene.Item("d0")->GetNode()).GetChild("InitValue", 0), nullptr);
    EXPECT_EQ(RecalcEnclosingForm(scene.Item("d0.e1")), 1);
}

} // namespace FormInitValuesTest
