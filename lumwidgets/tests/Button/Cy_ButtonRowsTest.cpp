// The button's script surface: its class object, its rows standing above
// the component's, its status and pseudo tables, and the plain
// properties' keyword handling.
#include "lumwidgets/Button/Cy_Button.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "tests/Button/ButtonScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

TEST(ButtonRows, TheClassObjectMakesButtonsThatAnswerAsComponents)
{
    // The instance is made through the class object rather than with new, so the test covers the
    // link between the two in both directions: the class object makes a button, and the button
    // answers with that same class object.
    Cy_ClassObjectBase* classObject = Cy_Button::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_ButtonClassObject");
    Cy_ObjectPtr made(classObject->CreateInstanceObject());
    // A failure here ends the test, because the static_cast in the last check is only valid on a
    // Cy_Button.
    ASSERT_NE(dynamic_cast<Cy_Button*>(made.Get()), nullptr);
    EXPECT_EQ(made->GetClassObjectBase(), classObject);
    // Instances are named as their class object is now.
    EXPECT_STREQ(made->GetTypeName(), classObject->GetClassName());
    // The question is put by the button's own class name and by the component's type code, so both
    // ends of the inheritance are checked.
    EXPECT_TRUE(made->IsInstanceOf(classObject->GetClassName()));
    EXPECT_TRUE(made->IsInstanceOf(Cy_Component::_TypeCode()));
    EXPECT_EQ(static_cast<Cy_Button*>(made.Get())->GetAccessibleRole(0), 43);
}

TEST(ButtonRows, OwnRowsComeFirstAndStandInPlaceOfTheComponentsRows)
{
    // The order is part of what is tested: entry i must be row i of the map. A row added to the
    // button's table, or moved within it, has to be added or moved here at the same place.
    const std::vector<std::string> properties = {
        "taborder",      "tabstop",       "text",         "expr",          "displaytext",      "clickeffect",
        "focusborder",   "image",         "imagealign",   "imagepadding",  "pusheddrawoffset", "backgroundimagemode",
        "imgoutsize",    "wordwrap",      "defaultbutton", "escapebutton", "firedblclicktype", "ondblclick",
        "onsetfocus",    "onkillfocus",   "onclick",       "onrbuttondown", "onrbuttonup",     "onkeydown",
        "onkeyup",       "onlbuttondown", "onlbuttonup"};
    const Cy_ObjectMapPtr& props = Cy_Button::GetPropertyMapList();
    // With 27 names listed, the map must hold at least 28 rows. That keeps every index of the loop
    // inside the map and leaves room for a row that comes from the component.
    ASSERT_GT(CyObjMapCount(props), int(properties.size()));
    for (size_t i = 0; i < properties.size(); ++i)
        EXPECT_STREQ(CyObjMapPropAt(props, int(i))->item.name, properties[i].c_str()) << i;
    // The component's other rows follow: a button has a position.
    EXPECT_NE(CyObjMapFindProp(props, "left"), nullptr);

    struct Row {
        const char* name;
        uint32_t flags;
        int32_t type;
        const char* typeName;
        const char* defaultText;
        int32_t category;
        int32_t support;
    };
    // A sample of rows with differing flags and types, not the whole table. The type column is
    // compared with typeCode and support with designFlag. EXPECT_STREQ tells a null pointer from
    // an empty text, so an empty column here demands a real string in the row.
    const Row rows[] = {
        {"taborder", 0, 0, "", "-9999", 1, 1},
        {"displaytext", 0x60, 28, "", "", 2, 1},
        {"clickeffect", 0x8, 111, "EffectTrigger", "", 5, 0},
        {"pusheddrawoffset", 0x8, 41, "Scalar2", "0 0", 5, 0},
        {"backgroundimagemode", 0x8, 21, "Enum", "single", 5, 0},
        {"imgoutsize", 0xA0, 0, "", "1", 2, 0},
        {"wordwrap", 0x2000, 21, "", "none", 2, 1},
        {"firedblclicktype", 0x1, 21, "", "default", 1, 0},
        {"onclick", 0x1000, 37, "", "", 6, 1},
    };
    // Rows are looked up by name here, so unlike the list above, this table may stand in any
    // order.
    for (const Row& row : rows) {
        const _MAP_OBJPROP_INFO* info = CyObjMapFindProp(props, row.name);
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_EQ(info->info.callKind, 1) << row.name;
        EXPECT_EQ(info->info.flags, row.flags) << row.name;
        EXPECT_EQ(info->info.typeCode, row.type) << row.name;
        EXPECT_STREQ(info->info.typeName, row.typeName) << row.name;
        EXPECT_STREQ(info->info.defaultText, row.defaultText) << row.name;
        EXPECT_EQ(info->info.category, row.category) << row.name;
        EXPECT_EQ(info->info.designFlag, row.support) << row.name;
    }
    EXPECT_STREQ(CyObjMapFindProp(props, "onclick")->info.helpText, "onclick( obj:Object, e:lumetra.ClickEventInfo )");

    const char* methods[] = {"setFocus", "move", "resize", "redraw", "click", "setSelectStatus",
                             "toggleSelectStatus", "getSelectStatus"};
    const Cy_ObjectMapPtr& calls = Cy_Button::GetMethodMapList();
    // The bound 8 is the number of names in methods and has to change together with that list.
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(CyObjMapMethodAt(calls, i)->item.name, methods[i]) << i;
    // The button's own "move" row, not the component's.
    const _MAP_OBJMETHOD_INFO* move = CyObjMapFindMethod(calls, "move");
    EXPECT_STREQ(move->info.helpText, "move(nLeft,nTop[,nRight,nBottom])");
    // methodCount is 0 although the help text names parameters, so the count can't be read off the
    // help text.
    EXPECT_EQ(move->info.methodCount, 0);
    const _MAP_OBJMETHOD_INFO* select = CyObjMapFindMethod(calls, "setSelectStatus");
    EXPECT_EQ(select->info.methodTag, 1);
    // A count of 1 does not make the argument compulsory: setSelectStatus is also called with none
    // and then selects.
    EXPECT_EQ(select->info.methodCount, 1);
    EXPECT_EQ(select->info.methodFlag, 1);
    EXPECT_EQ(CyObjMapFindMethod(calls, "redraw")->info.methodFlag, 0);
}

TEST(ButtonRows, StatusAndPseudoRowsAreSortedAndFoundByExactName)
{
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    ASSERT_EQ(button->GetObjStatusMapCount(), 5);
    const _MAP_OBJSTATUS_INFO* status = button->GetObjStatusMap();
    // The comparison goes by index, so a new status belongs at its sorted place here, and the
    // count of 5 above changes with it.
    const char* sorted[] = {"", "disabled", "focused", "mouseover", "selected"};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(status[i].item.name, sorted[i]) << i;
    const _MAP_OBJSTATUS_INFO* selected = button->FindObjStatusInfo("selected");
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->statusGroup, 88004);
    // The same 14 comes back from GetCurPseudo once a button is selected, just as the 15 of the
    // pushed row below does while one is held down.
    EXPECT_EQ(selected->statusValue, 14);
    EXPECT_STREQ(selected->statusText, "select");
    // Only the first letter's case differs from the row that was just found, which shows that the
    // lookup is case-sensitive.
    EXPECT_EQ(button->FindObjStatusInfo("Selected"), nullptr);

    ASSERT_EQ(button->GetObjPseudoMapCount(), 6);
    const _MAP_OBJPSEUDO_INFO* pushed = button->FindObjPseudoInfo("pushed");
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->pseudoValue, 15);
    EXPECT_EQ(button->FindObjPseudoInfo("readonly"), nullptr);
}

TEST(ButtonRows, PlainPropertiesReadBackTheirKeywords)
{
    // The button has neither form nor canvas, so these properties must be stored and read back
    // without either.
    Cy_ObjectPtrT<Cy_Button> button(new Cy_Button());
    struct Case {
        const char* property;
        const char* written;
        const char* read;
    };
    // All cases write to one button in turn. By the third, wordwrap holds "english"; "sideways" is
    // still accepted with 0 and reads back as "none", so an unknown keyword replaces the earlier
    // value instead of leaving it.
    const Case cases[] = {
        {"wordwrap", "char", "char"},
        {"wordwrap", "english", "english"},
        {"wordwrap", "sideways", "none"},  // outside the table: 16
        {"firedblclicktype", "rbutton", "rbutton"},
        {"firedblclicktype", "sideways", "default"},
        {"imgoutsize", "12", "12"},
        {"backgroundimagemode", "quad", "quad"},
        {"defaultbutton", "true", "true"},
        {"escapebutton", "true", "true"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(button->SetProperty(Cy_XString(c.property), Cy_Variant(Cy_XString(c.written))), 0) << c.property;
        Cy_Variant value;
        ASSERT_EQ(button->GetProperty(Cy_XString(c.property), value), 0) << c.property;
        Cy_Object* object = value.Deref().ToObject();
        Cy_XString text = value.Deref().ToString();
        // A property may read back as an object instead of a plain value. Save then puts the
        // object's own text in place of what ToString gave.
        if (object)
            (void)object->Save(text);
        EXPECT_EQ(std::string(text.GetString()), c.read) << c.property << " " << c.written;
    }
    // This is the number left by "sideways", the last write to wordwrap. A further wordwrap case
    // in the table would change it.
    EXPECT_EQ(button->wordWrap, 16);
    // A read-only row refuses a write.
    EXPECT_NE(button->SetProperty(Cy_XString("displaytext"), Cy_Variant(Cy_XString("x"))), 0);
}

}  // namespace
