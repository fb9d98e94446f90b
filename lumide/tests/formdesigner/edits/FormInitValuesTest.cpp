// Initial-value edits: the value lands in the component's entry of its
// container's InitValue (made when missing) and never on its own element,
// an entry left with only its id goes, dataset references are written with
// an at sign and the component's own inner dataset also names its columns,
// a style value is merged, and one record holds the InitValue before and
// after.
#include "lumide/formdesigner/edits/FormInitValues.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "tests/formdesigner/edits/RecordingRecorder.h"
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include <gtest/gtest.h>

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

struct FormInitValuesScene : ::testing::Test {
    DesignTreeScene scene{kForm};
    RecordingRecorder recorder;
    InitValueSite site;
    std::vector<std::string> marks;
    std::vector<std::string> merges;
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        for (const char* id : {"e0", "l0", "d0", "d0.e1"})
            ASSERT_NE(scene.Item(id), nullptr) << id;
        site.style.recorder = &recorder;
        site.style.markRow = [this](const char* row, int set) { marks.push_back(row + std::string("=") + std::to_string(set)); };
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

} // namespace FormInitValuesTest
