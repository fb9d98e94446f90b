// The script properties of a component's inline style object: the stored
// rows of its map, the whole values that forward to the component, the part
// properties that change the component's border, margin and padding in
// place, and who is told about each change.
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A component that records what it is told.
class RecordingComponent : public Cy_Component {
public:
    int32_t OnChangeStyleValue(const Cy_XString& name, const Cy_Variant&, int) override
    {
        changed.emplace_back(name.GetString());
        return 0;
    }
    int32_t SubPropertyRedraw(int kind) override
    {
        redraws.push_back(kind);
        return 0;
    }
    void Clear()
    {
        changed.clear();
        redraws.clear();
    }

    std::vector<std::string> changed;
    std::vector<int> redraws;
};

class StyleObjectPropertyTest : public ::testing::Test {
protected:
    Cy_StyleObject& Style() { return *m_component->GetStyleObject(); }

    int32_t Set(const char* name, const char* text)
    {
        return Style().SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
    }

    // The property's value: its text, or "<object>" for an object reference.
    std::string Get(const char* name)
    {
        Cy_Variant out;
        EXPECT_EQ(Style().GetProperty(Cy_XString(name), out), 0) << name;
        if (out.ToObject())
            return "<object>";
        Cy_XString text;
        out.ToString(text);
        return text.GetString();
    }

    Cy_Border& Border()
    {
        Cy_Variant out;
        (void)m_component->get_border(out);
        return *dynamic_cast<Cy_Border*>(out.ToObject());
    }

    static std::string TextOf(const Cy_Object* value)
    {
        Cy_XString text;
        (void)value->Save(text);
        return text.GetString();
    }

    Cy_ObjectPtrT<RecordingComponent> m_component{new RecordingComponent};
};

TEST(StyleObjectMapTest, RowsAsStored)
{
    struct Row {
        const char* name;
        int32_t flag;
        int32_t typeCode;
        const void* table;
    };
    const Row rows[] = {
        {"background", 2, 15, nullptr},
        {"backgroundColor", 1, 9, nullptr},
        {"backgroundImage", 1, 7, nullptr},
        {"backgroundRepeat", 1, 21, &g_Enum_BackgroundRepeat},
        {"backgroundAttachment", 2, 21, &g_Enum_BackgroundAttachment},
        {"backgroundPosition", 2, 100, nullptr},
        {"bordertype", 1, 21, nullptr},
        {"border", 1, 13, nullptr},
        {"borderColor", 1, 9, nullptr},
        {"borderColor2", 1, 9, nullptr},
        {"borderWidth", 1, 0, nullptr},
        {"borderStyle", 1, 21, &g_Enum_BorderType},
        {"borderTop", 1, 0, nullptr},
        {"borderRight", 1, 0, nullptr},
        {"borderBottom", 1, 0, nullptr},
        {"borderLeft", 1, 0, nullptr},
        {"borderTopColor", 1, 9, nullptr},
        {"borderRightColor", 1, 9, nullptr},
        {"borderBottomColor", 1, 9, nullptr},
        {"borderLeftColor", 1, 9, nullptr},
        {"borderTopWidth", 1, 0, nullptr},
        {"borderRightWidth", 1, 0, nullptr},
        {"borderBottomWidth", 1, 0, nullptr},
        {"borderLeftWidth", 1, 0, nullptr},
        {"borderTopStyle", 1, 21, &g_Enum_BorderType},
        {"borderRightStyle", 1, 21, &g_Enum_BorderType},
        {"borderBottomStyle", 1, 21, &g_Enum_BorderType},
        {"borderLeftStyle", 1, 21, &g_Enum_BorderType},
        {"focusborder", 0, 21, &g_Enum_BorderType},
        {"margin", 0, 100, nullptr},
        {"marginTop", 0, 0, nullptr},
        {"marginRight", 0, 0, nullptr},
        {"marginBottom", 0, 0, nullptr},
        {"marginLeft", 0, 0, nullptr},
        {"padding", 0, 100, nullptr},
        {"paddingTop", 0, 0, nullptr},
        {"paddingRight", 0, 0, nullptr},
        {"paddingBottom", 0, 0, nullptr},
        {"paddingLeft", 0, 0, nullptr},
        {"color", 1, 9, nullptr},
        {"font", 1, 100, nullptr},
        {"align", 1, 100, nullptr},
        {"cursor", 1, 21, &g_Enum_CursorType},
        {"opacity", 2, 100, nullptr},
        {"shadow", 2, 100, nullptr},
        {"blur", 0, 100, nullptr},
        {"glow", 0, 100, nullptr},
        {"gradation", 1, 100, nullptr},
        {"transformation", 0, 100, nullptr},
    };
    ASSERT_EQ(std::size(rows), 49u);

    Cy_ObjectPtrT<Cy_StyleObject> style(new Cy_StyleObject);
    for (int i = 0; i < 49; ++i) {
        const Row& want = rows[i];
        SCOPED_TRACE(want.name);
        const _MAP_OBJPROP_INFO* row = style->GetObjPropInfo(i);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, want.name);
        EXPECT_EQ(row->item.kind, 17u);
        EXPECT_EQ(row->info.designFlag, want.flag);
        EXPECT_EQ(row->info.typeCode, want.typeCode);
        EXPECT_EQ(row->info.valueTable, want.table);
        EXPECT_EQ(row->info.category, 2);
        const bool cursor = std::strcmp(want.name, "cursor") == 0;
        EXPECT_STREQ(row->info.defaultText, cursor ? "default" : "-1");
        const char* help = cursor                                          ? "Cursor Property"
                           : std::strcmp(want.name, "borderColor") == 0  ? "borderColor Property"
                           : std::strcmp(want.name, "borderColor2") == 0 ? "borderColor2 Property"
                                                                           : "Background Property";
        EXPECT_STREQ(row->info.helpText, help);
        EXPECT_EQ(style->FindObjPropInfo(want.name), row);
    }

    // Then the rows of the object map whose names the 49 do not take.
    const Cy_ObjectMapPtr& objectMap = Cy_Object::GetPropertyMapList();
    int added = 0;
    for (int i = 0; i < CyObjMapCount(objectMap); ++i) {
        const char* name = CyObjMapPropAt(objectMap, i)->item.name;
        bool taken = false;
        for (const Row& row : rows)
            taken = taken || std::strcmp(row.name, name) == 0;
        added += taken ? 0 : 1;
    }
    EXPECT_EQ(style->GetObjPropMapCount(), 49 + added);
    EXPECT_EQ(style->GetObjPropInfo(style->GetObjPropMapCount()), nullptr);
    EXPECT_EQ(style->FindObjPropInfo("bordercolor"), nullptr);
}

TEST_F(StyleObjectPropertyTest, BorderColor2SetsTheSecondColourOfAllFourSides)
{
    ASSERT_EQ(Set("borderColor", "red"), 0);
    ASSERT_EQ(Set("borderColor2", "blue"), 0);

    Cy_Border& border = Border();
    const std::string blue = TextOf(border.GetTop()->GetColor2());
    EXPECT_FALSE(blue.empty());
    for (const Cy_LineType* side : {border.GetTop(), border.GetRight(), border.GetBottom(), border.GetLeft()}) {
        EXPECT_EQ(TextOf(side->GetColor2()), blue);
        EXPECT_NE(TextOf(side->GetColor()), blue);
    }
    EXPECT_EQ(Get("borderColor2"), blue);
    EXPECT_EQ(Get("borderColor"), TextOf(border.GetTop()->GetColor()));
}

TEST_F(StyleObjectPropertyTest, FourSidePartsReadBackInTheShortestForm)
{
    const char* texts[] = {"2", "1 2", "1 2 3", "1 2 3 4", "1 2 1 3"};
    for (const char* text : texts) {
        ASSERT_EQ(Set("borderWidth", text), 0) << text;
        EXPECT_EQ(Get("borderWidth"), text);
    }
    EXPECT_EQ(Set("borderWidth", "1 1 1 1"), 0);
    EXPECT_EQ(Get("borderWidth"), "1");
}

TEST_F(StyleObjectPropertyTest, SidePartsReadBackAndDefaultsReadEmpty)
{
    EXPECT_EQ(Get("borderTopColor"), "");
    EXPECT_EQ(Get("borderTop"), "");
    EXPECT_EQ(Get("marginLeft"), "");

    ASSERT_EQ(Set("borderTopColor", "#ff0000"), 0);
    EXPECT_EQ(Get("borderTopColor"), TextOf(Border().GetTop()->GetColor()));
    EXPECT_FALSE(Get("borderTopColor").empty());
    EXPECT_EQ(Get("borderBottomColor"), "");

    // A side line that is set reads as the line object itself.
    Cy_Variant out;
    ASSERT_EQ(Style().GetProperty(Cy_XString("borderTop"), out), 0);
    EXPECT_EQ(out.ToObject(), Border().GetTop());

    ASSERT_EQ(Set("marginLeft", "7"), 0);
    EXPECT_EQ(Get("marginLeft"), "7");
    Cy_Variant margin;
    (void)m_component->get_margin(margin);
    EXPECT_EQ(TextOf(dynamic_cast<Cy_Margin*>(margin.ToObject())->GetLeft()), "7");
}

TEST_F(StyleObjectPropertyTest, WholeValuesAreTheComponentsOwn)
{
    ASSERT_EQ(Set("border", "1px solid #ff0000"), 0);
    Cy_Variant out;
    ASSERT_EQ(Style().GetProperty(Cy_XString("border"), out), 0);
    EXPECT_EQ(out.ToObject(), &Border());
    EXPECT_FALSE(TextOf(&Border()).empty());
}

TEST_F(StyleObjectPropertyTest, WhoIsToldAboutEachChange)
{
    using Names = std::vector<std::string>;
    struct Row {
        const char* name;
        const char* text;
        Names changed;
        std::vector<int> redraws;
    };
    const Row rows[] = {
        // Whole values: the row, then SetProperty.
        {"margin", "1 2 3 4", {"margin", "margin"}, {}},
        {"cursor", "pointer", {"cursor", "cursor"}, {}},
        {"opacity", "50", {"opacity", "opacity"}, {}},
        {"font", "10 Arial", {"font", "font"}, {}},
        // The border type row says nothing itself.
        {"bordertype", "round 5 5", {"bordertype"}, {}},
        {"borderTopColor", "red", {"borderTopColor", "borderTopColor"}, {}},
        // A text for all four sides also makes the border repaint itself.
        {"borderStyle", "dashed", {"borderStyle", "borderStyle"}, {1}},
        // Changes that move the client area go through the whole value's
        // redraw kind: 16 for a border read from a component.
        {"borderWidth", "2", {"borderWidth"}, {16, 16}},
        {"borderWidth", "1 2", {"borderWidth"}, {16}},
        {"borderLeft", "1px solid red", {"borderLeft"}, {16}},
        {"borderRightWidth", "3", {"borderRightWidth"}, {16}},
        // A margin read from a component moves its canvas: 256.
        {"marginTop", "5", {"marginTop"}, {256}},
        {"paddingBottom", "4", {"paddingBottom"}, {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_component->Clear();
        EXPECT_EQ(Set(row.name, row.text), 0);
        EXPECT_EQ(m_component->changed, row.changed);
        EXPECT_EQ(m_component->redraws, row.redraws);
    }
}

TEST_F(StyleObjectPropertyTest, RejectedPartTextsAndUnknownNames)
{
    // The four-side rows' loader repaints even for a text it rejects; the
    // row itself tells nobody.
    const struct {
        const char* name;
        std::vector<int> redraws;
    } rejects[] = {{"borderTopStyle", {}}, {"borderTopColor", {}}, {"paddingTop", {}}, {"borderStyle", {1}},
                   {"borderColor", {1}}};
    for (const auto& row : rejects) {
        SCOPED_TRACE(row.name);
        m_component->Clear();
        EXPECT_EQ(Set(row.name, "bogus"), 0x05000003);
        EXPECT_TRUE(m_component->changed.empty());
        EXPECT_EQ(m_component->redraws, row.redraws);
    }

    Cy_Variant out;
    EXPECT_EQ(Style().GetProperty(Cy_XString("nosuchProperty"), out), -5);
    EXPECT_EQ(Set("nosuchProperty", "1"), -5);
    EXPECT_TRUE(m_component->changed.empty());
}

TEST(StyleObjectPlainVisualTest, PartsOfMissingValuesAnswerEmptyAndKeepNothing)
{
    // A plain visual object holds no whole values; nor, until the
    // background value exists, does a component hold a background.
    Cy_ObjectPtrT<Cy_VisualObject> plain(new Cy_VisualObject);
    Cy_ObjectPtrT<Cy_Component> component(new Cy_Component);
    for (Cy_StyleObject* style : {plain->GetStyleObject(), component->GetStyleObject()}) {
        for (const char* name : {"backgroundColor", "backgroundRepeat", "backgroundImage"}) {
            Cy_Variant out;
            EXPECT_EQ(style->GetProperty(Cy_XString(name), out), 0) << name;
            Cy_XString text("stale");
            out.ToString(text);
            EXPECT_STREQ(text.GetString(), "") << name;
            EXPECT_EQ(style->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString("bogus"))), 0) << name;
        }
    }
    Cy_Variant out;
    EXPECT_EQ(plain->GetStyleObject()->SetProperty(Cy_XString("borderTopColor"), Cy_Variant(Cy_XString("red"))), 0);
    EXPECT_EQ(plain->GetStyleObject()->GetProperty(Cy_XString("border"), out), 0);
    EXPECT_EQ(out.ToObject(), nullptr);

    // A style object that outlived its visual object reaches nothing.
    Cy_ObjectPtrT<Cy_StyleObject> orphan(component->GetStyleObject());
    component = nullptr;
    EXPECT_EQ(orphan->GetProperty(Cy_XString("borderColor"), out), -1);
    EXPECT_EQ(orphan->SetProperty(Cy_XString("borderColor"), Cy_Variant(Cy_XString("red"))), -1);
}

}  // namespace
