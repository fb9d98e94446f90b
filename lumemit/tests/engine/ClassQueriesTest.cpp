// The class queries, over maps of given rows and over the standard
// components' real classes.
#include "lumemit/engine/ClassQueries.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumemit/tests/support/EngineClasses.h"

#include <gtest/gtest.h>

namespace ClassQueriesTest {

using namespace lumemit;
using EngineClassesSupport::RowMap;
using EngineClassesSupport::WidgetClasses;

// Checks the queries that tell the emitter how a class treats an attribute name, and those that
// fetch a class's property map or list the visible classes. The first tests need no engine: they
// use maps built from literal rows, null or empty maps, and a null engine pointer. The later ones
// run on the WidgetClasses fixture, whose global gives access to real component classes. The
// property queries answer with three states, where -1 means there is no match, so a caller must
// not treat the result as a boolean.
Cy_XString X(const char* text) { return Cy_XString(text); }

TEST(EmitClassQueries, PropertyStatesOfGivenRows)
{
    // The second value of a row decides whether it counts at all: dead has 0 there and is reported
    // like a missing name. The third marks flagged rows and the fourth is the type code.
    const RowMap rows({{"text", 1, 0, 21, "", 8},
                       {"flagged", 1, 0x1000 | 0x40, 3, "", 8},
                       {"dead", 0, 0, 21, "", 8},
                       {"style", 1, 0, 21, "", 8},
                       {"inner", 1, 0, 112, "", 8},
                       {"untyped", 1, 0, 0, "", 8}});
    // The plain and flagged answers are 1 and 0 in opposite order for a live row, and both are -1
    // without one. The object query gives -1 also for a live row of another type, such as TEXT.
    // The name style gives 1 although its code is 21 like that of text, and id is answered without
    // any row. TEXT and Style show that case is ignored.
    struct Row {
        const char* name;
        int plain, flagged, objectValued;
    } cases[] = {
        {"id", 1, 0, 0},       {"TEXT", 1, 0, -1},    {"flagged", 0, 1, -1}, {"dead", -1, -1, -1},
        {"Style", 1, 0, 1},    {"inner", 1, 0, 1},    {"untyped", 1, 0, -1}, {"missing", -1, -1, -1},
    };
    for (const Row& c : cases) {
        EXPECT_EQ(PropertyState(rows.map, X(c.name)), c.plain) << c.name;
        EXPECT_EQ(FlaggedPropertyState(rows.map, X(c.name)), c.flagged) << c.name;
        EXPECT_EQ(ObjectValuedPropertyState(rows.map, X(c.name)), c.objectValued) << c.name;
    }
    for (int code : {7, 10, 11, 112, 118}) {
        const RowMap one({{"value", 1, 0, code, "", 8}});
        EXPECT_EQ(ObjectValuedPropertyState(one.map, X("value")), 1) << code;
    }
    // A null map and an empty one differ: id is found in an empty map, but with no map even style
    // gives -1.
    const Cy_ObjectMapPtr none;
    const RowMap empty({});
    EXPECT_EQ(PropertyState(empty.map, X("id")), 1);
    EXPECT_EQ(FlaggedPropertyState(empty.map, X("id")), 0);
    EXPECT_EQ(PropertyState(none, X("text")), -1);
    EXPECT_EQ(ObjectValuedPropertyState(none, X("style")), -1);
}

TEST(EmitClassQueries, GeometryAttributes)
{
    EXPECT_EQ(IsGeometryAttribute(X("position"), 0), 0);
    // The second argument decides only whether position counts; bottom counts without it.
    EXPECT_EQ(IsGeometryAttribute(X("position"), 1), 1);
    // Unlike the property queries, this one heeds case: Left is no geometry attribute.
    EXPECT_EQ(IsGeometryAttribute(X("Left"), 1), 0);
    EXPECT_EQ(IsGeometryAttribute(X("bottom"), 0), 1);
    const char* names[] = {"left", "top", "width", "height", "right", "bottom"};
    // The order of the names is part of the contract, since each must give its place from 0 to 5.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GeometryAttributeIndex(X(names[i])), i);
    EXPECT_EQ(GeometryAttributeIndex(X("position")), -1);
    EXPECT_EQ(GeometryAttributeIndex(X("")), -1);
    EXPECT_EQ(AcceptComponentClass(X("Anything")), 1);
}

TEST(EmitClassQueries, WithoutAnEngineNothingIsFound)
{
    Cy_ObjectPtr instance;
    EXPECT_FALSE(GetClassPropertyMap(nullptr, X("Button")));
    EXPECT_FALSE(CreateComponentForMap(nullptr, X("Button"), nullptr, instance));
    EXPECT_FALSE(instance);
    EXPECT_FALSE(ListVisibleComponentClasses(nullptr).Get());
}

using EmitClassQueriesOfWidgets = WidgetClasses;

TEST_F(EmitClassQueriesOfWidgets, RealClassesAnswer)
{
    const Cy_ObjectMapPtr map = GetClassPropertyMap(global, X("Button"));
    ASSERT_TRUE(map);
    EXPECT_EQ(PropertyState(map, X("TEXT")), 1);
    EXPECT_EQ(ObjectValuedPropertyState(map, X("style")), 1);
    EXPECT_EQ(PropertyState(map, X("nosuchproperty")), -1);
    EXPECT_FALSE(GetClassPropertyMap(global, X("NoSuchClass")));

    Cy_ObjectPtr instance;
    const Cy_ObjectMapPtr componentMap = CreateComponentForMap(global, X("Button"), nullptr, instance);
    EXPECT_TRUE(componentMap);
    ASSERT_TRUE(instance);
    instance->SetParentObject(nullptr);
    // Emptied before the next call, so that the last check can show that a failed creation hands
    // nothing over.
    instance = Cy_ObjectPtr();
    // A dataset is no component: no map, nothing handed over.
    EXPECT_FALSE(CreateComponentForMap(global, X("Dataset"), nullptr, instance));
    EXPECT_FALSE(instance);
}

TEST_F(EmitClassQueriesOfWidgets, VisibleClassesHaveStatusOneExactly)
{
    const Cy_ObjectArray list = ListVisibleComponentClasses(global);
    ASSERT_TRUE(list.Get());
    Cy_ClassObjectBase* button = nullptr;
    for (int i = 0; i < list.GetCount(); ++i) {
        auto* classObject = static_cast<Cy_ClassObjectBase*>(list.GetAt(i));
        EXPECT_EQ(classObject->GetStatus(), 1u) << classObject->GetClassName();
        if (std::string_view(classObject->GetClassName()) == "Button")
            button = classObject;
    }
    ASSERT_NE(button, nullptr);
    // 0x11 still has the lowest bit set, so IsVisibleObject answers 1, yet the list leaves the
    // class out because it wants a status of exactly 1.
    button->SetStatus(0x11);
    EXPECT_EQ(IsVisibleObject(button), 1);
    const Cy_ObjectArray without = ListVisibleComponentClasses(global);
    // The status is put back before the count is checked; 1 is the value the loop above found.
    button->SetStatus(1);
    EXPECT_EQ(without.GetCount(), list.GetCount() - 1);
}

}  // namespace ClassQueriesTest
