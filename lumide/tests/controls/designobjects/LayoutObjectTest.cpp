// The design-time form's layout object: its own rows merged with the
// form's, the layout accessors behind them, the "onzoom" event made once,
// the scroll-bar rows hidden from the grid, and the type tests.
#include "lumide/controls/designobjects/CQdLayoutObject.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Size.h"
#include "tests/TiDesignForm.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace layout_object_test {

// What one row should look like. The last two fields say only whether the row has a getter and a
// setter, not which ones.
struct Look {
    std::string name;
    int32_t editType;
    uint32_t flags;
    std::string defaultText;
    std::string help;
    int32_t group;
    bool getter;
    bool setter;
};

bool operator==(const Look& a, const Look& b)
{
    return a.name == b.name && a.editType == b.editType && a.flags == b.flags && a.defaultText == b.defaultText &&
           a.help == b.help && a.group == b.group && a.getter == b.getter && a.setter == b.setter;
}

// Prints a row for failure messages, with the two accessor marks run together at the end:
// "screenid/122/0//Screen id Property/25/11".
std::ostream& operator<<(std::ostream& os, const Look& l)
{
    return os << l.name << "/" << l.editType << "/" << l.flags << "/" << l.defaultText << "/" << l.help << "/"
              << l.group << "/" << l.getter << l.setter;
}

// A function that returns a value can't use the fatal assertions, so a missing row or getter is
// recorded as a failure and an empty variant comes back.
Cy_Variant Get(const Cy_Object& object, const char* name)
{
    Cy_Variant out;
    const _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(name);
    EXPECT_TRUE(row && row->info.getter.byValue) << name;
    if (row && row->info.getter.byValue)
        EXPECT_EQ((object.*row->info.getter.byValue)(out), 0);
    return out;
}

// Stops before the call if the row or its setter is missing, as calling a null member pointer
// would be undefined.
void Set(Cy_Object& object, const char* name, const Cy_Variant& value)
{
    const _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(name);
    ASSERT_TRUE(row && row->info.setter.byValue) << name;
    EXPECT_EQ((object.*row->info.setter.byValue)(value), 0);
}

TEST(QdLayoutObject, OwnRowsComeFirstAndShadowTheFormsRows)
{
    Cy_ObjectPtrT<CQdLayoutObject> layout(new CQdLayoutObject);
    // The accessor marks matter as much as the looks: onzoom and the scroll bars can be read but
    // not written through their rows, and text has neither accessor.
    const std::vector<Look> expected = {
        {"name", 1, 0, "", "Layout Name Property", 25, true, true},
        {"screenid", 122, 0, "", "Screen id Property", 25, true, true},
        {"stepcount", 0, 2048, "0", "Slot Stepcount Property", 25, true, true},
        {"stepindex", 0, 2048, "0", "Slot Stepindex Property", 25, true, true},
        {"description", 1, 0, "", "Description", 25, true, true},
        {"onzoom", 37, 4096, "", "onzoom(obj:Object,e:lumetra.ZoomEventInfo)", 6, true, false},
        {"hscrollbar", 100, 16416, "", "HorizentalScrollbar Property", 20, true, false},
        {"vscrollbar", 100, 16416, "", "VerticalScrollbar Property", 20, true, false},
        {"text", 1, 0, "", "Text Property", 2, false, false},
    };
    std::vector<Look> own;
    // The nine rows listed above must fill the first nine places of the map, as the form's rows
    // are merged in behind them.
    for (int i = 0; i < 9; ++i) {
        const _MAP_OBJPROP_INFO* row = layout->GetObjPropInfo(i);
        own.push_back({row->item.name, row->info.typeCode, row->info.flags, row->info.defaultText,
                       row->info.helpText, row->info.category, row->info.getter.byValue != nullptr,
                       row->info.setter.byValue != nullptr});
        // Of the layout's own rows, only text has the design flag off.
        EXPECT_EQ(row->info.designFlag, own.back().name == "text" ? 0 : 1) << own.back().name;
        EXPECT_EQ(row->info.propertyId, -1) << own.back().name;
    }
    EXPECT_EQ(own, expected);

    // The form's rows follow, each name once: "text" is the layout's own.
    int texts = 0;
    for (int i = 0; i < layout->GetObjPropMapCount(); ++i)
        texts += std::string(layout->GetObjPropInfo(i)->item.name) == "text";
    // A second "text" would mean the form's row was added without checking for the layout's own.
    EXPECT_EQ(texts, 1);
    EXPECT_GT(layout->GetObjPropMapCount(), 9);
    // Searching by name must give the row at index 8, the last of the layout's own.
    EXPECT_EQ(layout->FindObjPropInfo("text"), layout->GetObjPropInfo(8));

    // The scroll-bar rows never reach the grid.
    for (const char* hidden : {"hscrollbar", "vscrollbar"}) {
        // The check takes the address of the row pointer, so the row has to sit in a local
        // variable first.
        const _MAP_OBJPROP_INFO* row = layout->FindObjPropInfo(hidden);
        EXPECT_FALSE(isVisibleProp(&row, false)) << hidden;
    }
    // The counterpart to the hidden rows: without it, a check that hid everything would pass.
    const _MAP_OBJPROP_INFO* shown = layout->FindObjPropInfo("screenid");
    EXPECT_TRUE(isVisibleProp(&shown, false));
}

TEST(QdLayoutObject, RowsReadAndWriteTheLayoutsMembers)
{
    Cy_ObjectPtrT<CQdLayoutObject> layout(new CQdLayoutObject);
    EXPECT_STREQ(layout->GetLayoutName(), "");
    EXPECT_STREQ(layout->GetScreenId(), "");
    Set(*layout, "name", Cy_Variant(Cy_XString("wide")));
    Set(*layout, "screenid", Cy_Variant(Cy_XString("phone,tablet")));
    Set(*layout, "description", Cy_Variant(Cy_XString("for wide screens")));
    EXPECT_STREQ(layout->GetLayoutName(), "wide");
    EXPECT_STREQ(layout->GetScreenId(), "phone,tablet");
    EXPECT_STREQ(layout->GetDescription(), "for wide screens");

    // A value to write and the integer the layout should hold afterwards.
    struct Step {
        Cy_Variant value;
        int32_t stored;
    };
    // The second value isn't a number. Its expected result comes from the variant's own
    // conversion, so the test asks that the setters convert the same way without fixing what "x"
    // becomes.
    const Step steps[] = {{Cy_Variant(Cy_XString("3")), 3}, {Cy_Variant(Cy_XString("x")), Cy_Variant(Cy_XString("x")).ToInt32()}};
    for (const Step& step : steps) {
        Set(*layout, "stepcount", step.value);
        Set(*layout, "stepindex", step.value);
        EXPECT_EQ(layout->GetStepCount(), step.stored);
        EXPECT_EQ(layout->GetStepIndex(), step.stored);
        EXPECT_EQ(Get(*layout, "stepcount").ToInt32(), step.stored);
    }
    // The other direction: a value set by accessor has to show when read by row.
    layout->SetStepIndex(2);
    EXPECT_EQ(Get(*layout, "stepindex").ToInt32(), 2);
    layout->SetLayoutName("tall");
    EXPECT_EQ(std::string(Get(*layout, "name").ToString().GetString()), "tall");

    // Before the sub-canvas there are no scroll bars.
    EXPECT_EQ(Get(*layout, "hscrollbar").GetObjectRaw(), nullptr);
    EXPECT_EQ(layout->GetVScrollBar(), nullptr);
}

TEST(QdLayoutObject, OnZoomIsOneEventObjectNamedOnZoom)
{
    Cy_ObjectPtrT<CQdLayoutObject> layout(new CQdLayoutObject);
    // The variant returned by Get is gone after this line, so the pointer stays good only because
    // the layout keeps the event object.
    Cy_Object* first = Get(*layout, "onzoom").GetObjectRaw();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsInstanceOf(Cy_EventObject::_TypeCode()));
    EXPECT_STREQ(first->GetName(), "onzoom");
    // The same address on a second read shows that the event is kept and not made anew each time.
    EXPECT_EQ(Get(*layout, "onzoom").GetObjectRaw(), first);
}

TEST(QdLayoutObject, IsAFormByCodeAndByTheFormsName)
{
    Cy_ObjectPtrT<CQdLayoutObject> layout(new CQdLayoutObject);
    EXPECT_STREQ(layout->GetTypeName(), "QdLayoutObject");
    // Goes up through the layout's base classes by code; each level has to answer yes.
    for (uintptr_t code : {CQdLayoutObject::_TypeCode(), Cy_FormBase::_TypeCode(), Cy_Component::_TypeCode(),
                           Cy_VisualObject::_TypeCode()})
        EXPECT_TRUE(layout->IsInstanceOf(code));
    EXPECT_TRUE(layout->IsInstanceOf("QdLayoutObject"));
    EXPECT_TRUE(layout->IsInstanceOf(Cy_FormBase::_TypeName()));
    // A class outside that line must be refused, so the name test can't simply accept whatever it
    // is given.
    EXPECT_FALSE(layout->IsInstanceOf("QdMainFrameObject"));
}

TEST(QdLayoutObject, TheSubCanvasBringsTwoHiddenScrollBarsAndTakesThemAway)
{
    // Declared before the layout and so destroyed after it, which keeps the platform global alive
    // while the layout is torn down.
    TiDesignForm host;  // a platform global with the component classes
    ASSERT_NE(host.Global(), nullptr);
    Cy_ObjectPtrT<CQdLayoutObject> layout(new CQdLayoutObject);
    // Set before the canvas is made, because making the canvas goes on to create the scroll bars
    // as well.
    layout->SetPlatformGlobal(host.Global());
    // Making the form's canvas makes its sub-canvas.
    ASSERT_EQ(layout->CreateCanvas(layout.Get(), nullptr, layout.Get(), Cy_Rect(0, 0, 300, 200), -2, 0), 0);
    // The number of controls without the bars. It is a constant because the bars already exist at
    // this point: the count must be 2 now and 0 once they are taken away.
    const int before = 0;

    // Counted pointers, so the bars outlive their removal from the layout and their reference
    // counts can be read afterwards.
    Cy_ObjectPtrT<Cy_Component> bars[] = {layout->GetHScrollBar(), layout->GetVScrollBar()};
    const char* names[] = {"hscrollbar", "vscrollbar"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(bars[i]) << names[i];
        EXPECT_STREQ(bars[i]->GetName(), names[i]);
        EXPECT_STREQ(bars[i]->GetTypeName(), "ScrollBar");
        EXPECT_EQ(bars[i]->GetStyleUseType(), 2);
        EXPECT_EQ(bars[i]->IsVisible(), 0);
        // A bar hangs from the layout twice: as an object under the layout, and as a canvas under
        // the layout's component canvas.
        EXPECT_EQ(bars[i]->GetParentObject(), layout.Get());
        EXPECT_EQ(bars[i]->GetComponentCanvas()->GetParent(), layout->GetComponentCanvas());
        Cy_Size size;
        (void)bars[i]->GetComponentCanvas()->GetCanvasSize(size);
        EXPECT_EQ(size.cx, 17);
        EXPECT_EQ(size.cy, 17);
        // The row, the accessor and the search among the form's controls must all lead to the same
        // bar.
        EXPECT_EQ(Get(*layout, names[i]).GetObjectRaw(), bars[i].Get());
        EXPECT_EQ(layout->FindControl(Cy_XString(names[i])), bars[i].Get());
    }
    EXPECT_EQ(layout->GetControlCount(), before + 2);
    // Made again, the bars replace the first pair.
    (void)layout->OnCreateSubCanvas(nullptr, nullptr);
    EXPECT_EQ(layout->GetControlCount(), before + 2);
    // This entry still holds a bar of the first pair. A count of 1 means the layout has let go of
    // all its references to it.
    EXPECT_EQ(bars[0]->GetRefCount(), 1);
    // Replaces the test's hold on the old pair with the new one. It has to happen before the
    // sub-canvas is destroyed, because the accessors answer null after that.
    bars[0] = layout->GetHScrollBar();
    bars[1] = layout->GetVScrollBar();

    (void)layout->OnDestroySubCanvas(nullptr);
    EXPECT_EQ(layout->GetHScrollBar(), nullptr);
    EXPECT_EQ(layout->GetVScrollBar(), nullptr);
    // Clearing the two members isn't enough; the bars must leave the form's control list too.
    EXPECT_EQ(layout->GetControlCount(), before);
    for (int i = 0; i < 2; ++i) {
        // Only the test holds it now.
        EXPECT_EQ(bars[i]->GetRefCount(), 1) << names[i];
    }
    (void)layout->DestroyCanvas();
}

} // namespace layout_object_test
