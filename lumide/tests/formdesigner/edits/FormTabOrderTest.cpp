// The tab-order renumbering after a typed "taborder": the shift that frees
// the typed value, the renumbering in value order (equal values in reverse
// tree order), the siblings that take no part, the layout-aware write that
// takes a change before the element, and the records of one undo group.
#include "lumide/formdesigner/edits/FormTabOrder.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "tests/formdesigner/edits/EditSiteDoubles.h"
#include "tests/formdesigner/edits/RecordingRecorder.h"
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::formedits;

namespace FormTabOrderTest {

// Two separate tab orders under one form. In div0 the values 0 to 3 are dense and S, which has
// none, sits between B and C. In div1 there is a gap below 5, and Y and Z share 7, so renumbering
// has both a gap to close and a tie to break.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="orders" width="400" height="300"><Layout>
<Div id="div0" left="0" top="0" width="200" height="200" taborder="0"><Layout>
<Button id="A" left="0" top="0" width="20" height="20" taborder="0"/>
<Button id="B" left="0" top="30" width="20" height="20" taborder="1"/>
<Shape id="S" left="0" top="60" width="20" height="20"/>
<Button id="C" left="0" top="90" width="20" height="20" taborder="2"/>
<Button id="D" left="0" top="120" width="20" height="20" taborder="3"/>
</Layout></Div>
<Div id="div1" left="200" top="0" width="200" height="200" taborder="1"><Layout>
<Button id="X" left="0" top="0" width="20" height="20" taborder="5"/>
<Button id="Y" left="0" top="30" width="20" height="20" taborder="7"/>
<Button id="Z" left="0" top="60" width="20" height="20" taborder="7"/>
</Layout></Div>
</Layout></Form></FDL>)";

struct FormTabOrderScene : ::testing::Test {
    DesignTreeScene scene{kForm};
    RecordingRecorder recorder;
    edit_site_doubles::TabOrderSlots site;
    // Proves that the scene resolves each id the tests use, so the helpers below can dereference
    // Item() without a null check of their own.
    void SetUp() override
    {
        ASSERT_TRUE(scene.Ready());
        site.recorder = &recorder;
        for (const char* id : {"div0", "div1", "div0.A", "div0.B", "div0.S", "div0.C", "div0.D", "div1.X", "div1.Y",
                               "div1.Z"})
            ASSERT_NE(scene.Item(id), nullptr) << id;
    }
    // What the property edit did before: the typed value set and recorded.
    void Type(const char* dotted, const char* value)
    {
        // Both the live object and the XML node get the value, because Engine() reads the one and
        // Attributes() the other, and the two are meant to agree before a shift starts.
        CTiObject* item = scene.Item(dotted);
        ASSERT_GE(item->GetObject()->SetProperty(Cy_XString("taborder"), Cy_Variant(Cy_XString(value))), 0);
        Cy_XmlNode(item->GetNode()).SetAttrStr("taborder", value);
    }
    // Joins the values in the order of the ids given, with "-" for a node that has no taborder
    // attribute, as S.
    std::string Attributes(std::initializer_list<const char*> ids)
    {
        std::string text;
        for (const char* id : ids) {
            const char* value = Cy_XmlNode(scene.Item(id)->GetNode()).GetAttrStr("taborder");
            text += std::string(text.empty() ? "" : " ") + (value ? value : "-");
        }
        return text;
    }
    // The same list read from the live objects, to tell a change that reached the object from one
    // that also reached the XML.
    std::string Engine(std::initializer_list<const char*> ids)
    {
        std::string text;
        for (const char* id : ids) {
            Cy_Variant value;
            (void)scene.Item(id)->GetObject()->GetProperty(Cy_XString("taborder"), value);
            text += std::string(text.empty() ? "" : " ") + value.Deref().ToString().GetString();
        }
        return text;
    }
};

TEST_F(FormTabOrderScene, TypingOneForDShiftsBAndCAndTheRenumberingWritesNothingMore)
{
    // The object has no such property at all, which is why S keeps "-" below and takes up no
    // number.
    ASSERT_EQ(CTiObject::FindPropInfo(scene.Find("div0.S"), "taborder"), nullptr);
    Type("div0.D", "1");
    // D now holds 1, so B moves from 1 to 2 and C from 2 to 3. A stays, as its 0 is below the
    // typed value. The answer counts the two siblings changed, not D itself.
    EXPECT_EQ(ShiftTabOrders(scene.Item("div0.D"), site), 2);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"3 B taborder '1' -> '2'", "3 C taborder '2' -> '3'"}));
    // After the shift the values are 0, 2, 3 and 1, already each number from 0 to 3 once, so there
    // is nothing to write.
    EXPECT_EQ(RenumberTabOrders(scene.Item("div0.D"), site), 0);
    EXPECT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(Attributes({"div0.A", "div0.B", "div0.S", "div0.C", "div0.D"}), "0 2 - 3 1");
    EXPECT_EQ(Engine({"div0.A", "div0.B", "div0.C", "div0.D"}), "0 2 3 1");
    // Another container's components and the containers themselves stay.
    EXPECT_EQ(Attributes({"div0", "div1", "div1.X", "div1.Y", "div1.Z"}), "0 1 5 7 7");
}

TEST_F(FormTabOrderScene, EqualValuesAreRenumberedInReverseTreeOrder)
{
    // X has the lowest value and gets 0. Y and Z tie at 7, so Z, the later in the tree, gets 1 and
    // Y gets 2. The records follow the new numbers, not the tree.
    EXPECT_EQ(RenumberTabOrders(scene.Item("div1.Y"), site), 3);
    EXPECT_EQ(Attributes({"div1.X", "div1.Y", "div1.Z"}), "0 2 1");
    EXPECT_EQ(Engine({"div1.X", "div1.Y", "div1.Z"}), "0 2 1");
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"3 X taborder '5' -> '0'", "3 Z taborder '7' -> '1'",
                                                        "3 Y taborder '7' -> '2'"}));
}

TEST_F(FormTabOrderScene, AChangeTheLayoutWriteTakesLeavesTheElementAndRecordsNothingHere)
{
    std::vector<std::string> offered;
    // Answering 1 means the change was taken, so the element must not be written as well.
    site.offerLayoutWrite = [&offered](CTiObject* item, const Cy_XString& name, const Cy_XString& value) {
        offered.push_back(std::string(item->GetName()) + " " + name.GetString() + "=" + value.GetString());
        return 1;
    };
    Type("div1.X", "7");
    EXPECT_EQ(ShiftTabOrders(scene.Item("div1.X"), site), 2);
    EXPECT_EQ(offered, (std::vector<std::string>{"Y taborder=8", "Z taborder=8"}));
    EXPECT_TRUE(recorder.lines.empty());
    // Y and Z keep 7 in the XML while their live objects already show 8: the offer replaces only
    // the element's write and its record.
    EXPECT_EQ(Attributes({"div1.X", "div1.Y", "div1.Z"}), "7 7 7");
    EXPECT_EQ(Engine({"div1.X", "div1.Y", "div1.Z"}), "7 8 8");
}

TEST_F(FormTabOrderScene, AnItemOutsideAComponentListIsLeftAlone)
{
    // The flat tree of the design form puts its items under the form item.
    CTiObject* flat = scene.Design().Item("div1.X");
    ASSERT_NE(flat, nullptr);
    // The same component reached through the flat tree has no list of siblings to number, so both
    // calls answer 0, as the shift does for null.
    EXPECT_EQ(ShiftTabOrders(flat, site), 0);
    EXPECT_EQ(RenumberTabOrders(flat, site), 0);
    EXPECT_EQ(ShiftTabOrders(nullptr, site), 0);
    // S takes no part; its siblings are in order already.
    EXPECT_EQ(RenumberTabOrders(scene.Item("div0.S"), site), 0);
    EXPECT_TRUE(recorder.lines.empty());
}

} // namespace FormTabOrderTest
