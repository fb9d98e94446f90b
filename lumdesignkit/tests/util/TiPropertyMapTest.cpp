// Property-map filters over hand-made rows (the edit type and hiding
// bits) and over the real Button class's rows.
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "tests/TiTestObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Fills in only the kind, name, flags and edit type; the braces zero the rest. The edit type
// travels in typeCode.
_MAP_OBJPROP_INFO Row(const char* name, uint32_t flags, int editType)
{
    _MAP_OBJPROP_INFO row{};
    row.item.kind = CY_MAP_PROPERTY;
    row.item.name = name;
    row.info.flags = flags;
    row.info.typeCode = editType;
    return row;
}

TEST(TiPropertyMap, VisibleRows)
{
    // The last two columns are the results of isVisibleProp with false and with true. Flag 0x1000
    // moves a row from the normal view to the style view. Edit type 37 hides a row from the normal
    // view only: with 0x1000 it still shows in the style view. 0x20, 0x10000 and 0x10000000 hide
    // it from both, and 0x80 does so even together with 0x1000.
    struct Case {
        uint32_t flags;
        int editType;
        bool normal, styleView;
    } cases[] = {
        {0, 0, true, false},       {0, 37, false, false},        {0x1000, 37, false, true},
        {0x1000, 0, false, true},  {0x20, 0, false, false},      {0x80 | 0x1000, 0, false, false},
        {0x10000, 0, false, false}, {0x10000000, 0, false, false}, {0x08, 0, true, false},
    };
    for (const Case& c : cases) {
        _MAP_OBJPROP_INFO row = Row("p", c.flags, c.editType);
        // The filters take the address of a row pointer, so both a null address and a null row
        // behind a valid address have to be handled; the checks after the loop cover these two.
        const _MAP_OBJPROP_INFO* pointer = &row;
        SCOPED_TRACE(::testing::Message() << std::hex << c.flags << " edit " << std::dec << c.editType);
        EXPECT_EQ(c.normal, isVisibleProp(&pointer, false));
        EXPECT_EQ(c.styleView, isVisibleProp(&pointer, true));
        // With true this filter follows bit 0x08 alone, whatever the other flags say. With false
        // it accepts each of these rows.
        EXPECT_EQ((c.flags & 0x08) != 0, isVisibleStyleProp(&pointer, true));
        EXPECT_TRUE(isVisibleStyleProp(&pointer, false));
    }
    const _MAP_OBJPROP_INFO* none = nullptr;
    EXPECT_FALSE(isVisibleProp(&none, false));
    EXPECT_FALSE(isVisibleProp(nullptr, true));
}

TEST(TiPropertyMap, ButtonRowsFiltered)
{
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    // The second argument chooses the rows: 0 gives the normal view, 0x02 the style view, and 0x30
    // adds the methods.
    Cy_ObjectMapPtr normal = GetObjPropertyMap(button.Get(), 0, false);
    Cy_ObjectMapPtr style = GetObjPropertyMap(button.Get(), 0x02, false);
    Cy_ObjectMapPtr withMethods = GetObjPropertyMap(button.Get(), 0x30, false);
    // The counts must be above zero, as the loops below would pass on an empty map without
    // checking anything.
    ASSERT_GT(CyObjMapCount(normal), 0);
    ASSERT_GT(CyObjMapCount(style), 0);
    for (int i = 0; i < CyObjMapCount(style); ++i)
        EXPECT_TRUE(CyObjMapPropAt(style, i)->info.flags & TI_PROP_STYLEVIEW) << CyObjMapPropAt(style, i)->item.name;
    for (int i = 0; i < CyObjMapCount(normal); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(normal, i);
        EXPECT_FALSE(row->info.flags & (TI_PROP_STYLEVIEW | TI_PROP_HIDDEN_80)) << row->item.name;
        EXPECT_STRNE("style", row->item.name);  // a visual object's own style row is left out
    }
    EXPECT_NE(nullptr, CyObjMapFindProp(normal, "text"));
    // The method rows follow the property rows.
    const Cy_ObjectMapPtr& methods = button->GetObjMethodMap();
    ASSERT_GT(CyObjMapCount(methods), 0);
    // The class's first method serves as a sample. It must be missing from the normal map and
    // present in the one asked for with 0x30.
    const char* method = CyObjMapMethodAt(methods, 0)->item.name;
    EXPECT_EQ(nullptr, normal->FindRow(method));
    EXPECT_NE(nullptr, withMethods->FindRow(method));
    EXPECT_FALSE(GetObjPropertyMap(nullptr, 0, false));
}

} // namespace

namespace {

TEST(TiPropertyMap, NamesAndAttributesOnAButton)
{
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    // The search ignores case and writes the row's own spelling back into the argument, so "TEXT"
    // becomes "text". A name without a row is left as it was and the result is 0.
    Cy_XString name("TEXT");
    EXPECT_EQ(1, GetProperPropID(button.Get(), name));
    EXPECT_STREQ("text", name);
    Cy_XString unknown("nosuchrow");
    EXPECT_EQ(0, GetProperPropID(button.Get(), unknown));
    EXPECT_STREQ("nosuchrow", unknown);
    EXPECT_EQ(1, IsExistProperty(button.Get(), "text", 0));
    EXPECT_EQ(0, IsExistProperty(button.Get(), "Text", 0));  // case-sensitive
    EXPECT_EQ(0, IsExistProperty(nullptr, "text", 1));
    EXPECT_NE(nullptr, GetDerivedPropertyMap(button.Get())->FindRow("text"));

    // ID becomes the object's name, and the attribute Text reaches the property text although
    // IsExistProperty, being exact, does not accept that spelling.
    TiTestDoc doc("<Button ID=\"btn01\" Text=\"Save\"/>");
    Cy_XmlNode element(doc.Root());
    SetPropertiesByAttr(button.Get(), element);
    EXPECT_STREQ("btn01", button->GetName());
    Cy_Variant text;
    ASSERT_GE(button->GetProperty(Cy_XString("text"), text), 0);
    EXPECT_STREQ("Save", text.ToString());
    EXPECT_EQ(nullptr, GetInnerDataset(button.Get(), nullptr));
}

TEST(TiPropertyMap, IntellisenseKinds)
{
    // With flag 1 and code 0, kinds 1, 2 and 3 give 6, 7 and 8. Codes 2 and 32 lower these by
    // three, so kind 2 with code 32 gives 4. Kind 6 follows kind 1 for codes 0 and 2, and kind 9
    // gives 8 for both.
    struct Row {
        int flag, code, kind, expected;
    } rows[] = {
        {1, 0, 1, 6}, {1, 0, 2, 7}, {1, 0, 3, 8}, {1, 0, 6, 6}, {1, 0, 9, 8},
        {1, 2, 1, 3}, {1, 32, 2, 4}, {1, 2, 3, 5}, {1, 2, 6, 3}, {1, 2, 9, 8},
        {0, 0, 6, 0}, {0, 0, 4, 3}, {1, 1, 6, 0}, {1, 16, 2, 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, GetIntellisenseType(row.flag, 0, 0, row.code, row.kind))
            << row.flag << " " << row.code << " " << row.kind;
}

} // namespace

namespace {

TEST(TiPropertyMap, ValuesAndRowsOfPaths)
{
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    ASSERT_GE(button->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("Go"))), 0);
    EXPECT_NE(nullptr, FindPropertyInfo(button.Get(), "text"));
    // The dot makes this a path. Its first part names no row of the button, so the search ends
    // with null.
    EXPECT_EQ(nullptr, FindPropertyInfo(button.Get(), "nosuch.row"));
    EXPECT_EQ(nullptr, FindPropertyInfo(nullptr, "text"));
    Cy_Variant value;
    ASSERT_GE(GetObjProperty(button.Get(), "text", value, nullptr), 0);
    EXPECT_STREQ("Go", value.ToString());
    ASSERT_GE(GetObjProperty(button.Get(), "text", value, "nosuchstate"), 0);  // the normal state
    // A null object and an empty name both give -1. Success is any value from 0 up, hence the
    // ASSERT_GE on the other calls.
    EXPECT_EQ(-1, GetObjProperty(nullptr, "text", value, nullptr));
    EXPECT_EQ(-1, GetObjProperty(button.Get(), "", value, nullptr));
    EXPECT_EQ(-1, GetObjStyleProperty(button.Get(), "nosuchrow", value, nullptr));
    ASSERT_GE(GetObjStyleProperty(button.Get(), "text", value, nullptr), 0);
    EXPECT_STREQ("Go", value.ToString());
}

} // namespace
