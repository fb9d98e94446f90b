// The gesture script classes: data normalisation and its error, the
// built-in gestures, compare, the set's item methods with their result
// codes, registration of bound sets' gestures, and the class-table rows.
#include "lumcore/PlatformLib/Touch/Cy_Gesture.h"

#include "lumcore/PlatformLib/Touch/Cy_GestureRecognizer.h"
#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kMoreArguments = int32_t(0x8500012Bu);
constexpr int32_t kWrongClass = 0x05000001;
constexpr int32_t kInvalidValue = 0x05000003;

Cy_GesturePtr MakeGesture(const char* data = nullptr)
{
    Cy_GesturePtr gesture(static_cast<Cy_Gesture*>(Cy_Gesture::GetClassObject()->CreateInstanceObject()));
    if (data)
        gesture->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString(data)));
    return gesture;
}

std::string Text(const Cy_Object& object, const char* property)
{
    Cy_Variant value;
    EXPECT_EQ(object.GetProperty(Cy_XString(property), value), 0) << property;
    return value.ToString().GetString();
}

int32_t Call(Cy_Object& object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
{
    return object.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
}

Cy_Variant Object(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

}  // namespace

TEST(Cy_GestureTest, DataNormalisesToDirections)
{
    struct Case {
        const char* data;
        int32_t code;
        const char* fixed;
    };
    const Case cases[] = {
        {"l, r", 0, "L,R"},          {"ul", 0, "LU"},           {"U,,D", 0, "U,D"},
        {"dr , Lu", 0, "RD,LU"},     {"LRUD", 0, "LRUD"},       {"'r',\"d\"", 0, "R,D"},
        {"'r,d'", kInvalidValue, ""}, {"LX", kInvalidValue, ""},   {"L,W", kInvalidValue, ""}, {"gesture.left", kInvalidValue, ""},
        {"Gesture.rightup", 0, "RU"}, {"Gesture.zoomin", 0, ""}, {"Gesture.rotate", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        Cy_GesturePtr gesture = MakeGesture();
        gesture->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString("R")));
        EXPECT_EQ(gesture->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString(c.data))), c.code) << c.data;
        EXPECT_EQ(Text(*gesture, "fixeddata"), c.fixed) << c.data;
        EXPECT_EQ(Text(*gesture, "data"), c.data);
    }
}

TEST(Cy_GestureTest, BuiltinGestures)
{
    struct Case {
        const char* name;
        const char* fixed;
        const char* preview;
    };
    const Case cases[] = {
        {"left", "L", "100 50 0 50"},       {"right", "R", "0 50 100 50"},   {"up", "U", "50 100 50 0"},
        {"down", "D", "50 0 50 100"},       {"leftdown", "LD", "100 0 0 100"}, {"leftup", "LU", "100 100 0 0"},
        {"rightdown", "RD", "0 0 100 100"}, {"rightup", "RU", "0 100 100 0"}, {"zoomin", "", ""},
        {"zoomout", "", ""},                {"rotate", "", ""},
    };
    Cy_Gesture::Cy_GestureClassObject* classObject = Cy_Gesture::GetClassObject();
    for (const Case& c : cases) {
        Cy_Variant value;
        ASSERT_EQ(classObject->GetProperty(Cy_XString(c.name), value), 0) << c.name;
        Cy_Object* gesture = value.ToObject();
        ASSERT_TRUE(gesture && gesture->IsInstanceOf(Cy_Gesture::_TypeCode())) << c.name;
        EXPECT_EQ(Text(*gesture, "fixeddata"), c.fixed) << c.name;
        EXPECT_EQ(Text(*gesture, "previewdata"), c.preview) << c.name;
    }
}

TEST(Cy_GestureTest, ConstructorAndCompare)
{
    Cy_GesturePtr a = MakeGesture("R,D");
    Cy_GesturePtr b = MakeGesture("r , d");
    Cy_GesturePtr c = MakeGesture("R");
    Cy_Variant result;
    EXPECT_EQ(Call(*a, "compare", {Object(b.Get())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(Call(*a, "compare", {Object(c.Get())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(Call(*a, "compare", {}, result), kMoreArguments);
    EXPECT_EQ(Call(*a, "compare", {Cy_Variant(Cy_XString("R,D"))}, result), kWrongClass);

    EXPECT_EQ(Call(*a, "constructor", {}, result), kMoreArguments);
    EXPECT_EQ(Call(*a, "constructor", {Cy_Variant(Cy_XString("swipe"))}, result), 0);
    EXPECT_EQ(Text(*a, "name"), "swipe");
    EXPECT_EQ(Call(*a, "constructor", {Cy_Variant(Cy_XString(""))}, result), 0);
    EXPECT_EQ(Text(*a, "name"), "swipe");
}

TEST(Cy_GestureTest, SetItemMethods)
{
    Cy_ObjectPtrT<Cy_GestureSet> set(
        static_cast<Cy_GestureSet*>(Cy_GestureSet::GetClassObject()->CreateInstanceObject()));
    Cy_GesturePtr a = MakeGesture("L");
    Cy_GesturePtr b = MakeGesture("R");
    Cy_GesturePtr c = MakeGesture("U");
    Cy_Variant result;

    EXPECT_EQ(Call(*set, "deleteItem", {Cy_Variant(0)}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    EXPECT_EQ(Call(*set, "addItem", {}, result), kMoreArguments);
    EXPECT_EQ(Call(*set, "addItem", {Cy_Variant(1)}, result), kWrongClass);
    EXPECT_EQ(Call(*set, "addItem", {Object(a.Get())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(a->GetOwningSet(), set.Get());
    EXPECT_EQ(Call(*set, "addItem", {Object(b.Get())}, result), 0);
    EXPECT_EQ(Call(*set, "insertItem", {Cy_Variant(99)}, result), kMoreArguments);
    EXPECT_EQ(Call(*set, "insertItem", {Cy_Variant(99), Cy_Variant(1)}, result), kWrongClass);
    EXPECT_EQ(Call(*set, "insertItem", {Cy_Variant(99), Object(c.Get())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 2);
    EXPECT_EQ(Call(*set, "insertItem", {Cy_Variant(-3), Object(c.Get())}, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);

    Cy_GestureSetItems* items = set->GetItems();
    ASSERT_EQ(items->GetCount(), 4);
    EXPECT_EQ(items->GetGesture(0), c.Get());
    EXPECT_EQ(items->GetGesture(3), c.Get());

    EXPECT_EQ(Call(*set, "deleteItem", {}, result), kMoreArguments);
    EXPECT_EQ(Call(*set, "deleteItem", {Cy_Variant(1)}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(a->GetOwningSet(), nullptr);
    EXPECT_EQ(Call(*set, "deleteItem", {Cy_Variant(7)}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);

    // A gesture is found among the items by its name.
    b->SetName("back");
    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info;
    EXPECT_EQ(items->GetObjectByName(Cy_XString("back"), &holder, info, CY_OBJECT_RELATION()), 3);
    EXPECT_EQ(holder.ToObject(), b.Get());
    EXPECT_EQ(items->GetObjectByName(Cy_XString("nothing"), &holder, info, CY_OBJECT_RELATION()), CY_NOT_FOUND);
}

// Only a bound set registers: a gesture added to it takes an id at once,
// one of an unbound set when the set gets bound; changing the data of a
// loaded gesture re-registers it.
TEST(Cy_GestureTest, BoundSetsRegisterTheirGestures)
{
    Cy_GestureRecognizer& recognizer = Cy_GestureRecognizer::Instance();
    Cy_ObjectPtrT<Cy_GestureSet> set(
        static_cast<Cy_GestureSet*>(Cy_GestureSet::GetClassObject()->CreateInstanceObject()));
    Cy_GesturePtr early = MakeGesture("D,L,D,L");
    Cy_Variant result;
    Call(*set, "addItem", {Object(early.Get())}, result);
    EXPECT_EQ(early->GetId(), -1);
    EXPECT_EQ(recognizer.FindGesture(Cy_XString("D,L,D,L")), -1);

    set->AddBind();
    set->SetProperty(Cy_XString("items"), Object(set->GetItems()));
    EXPECT_GE(early->GetId(), 0);
    EXPECT_EQ(recognizer.FindGesture(Cy_XString("D,L,D,L")), early->GetId());

    Cy_GesturePtr late = MakeGesture("d , l,d,L");
    Call(*set, "addItem", {Object(late.Get())}, result);
    EXPECT_EQ(late->GetId(), early->GetId());

    late->SetParentObject(set->GetItems());
    late->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString("U,R,U,R")));
    EXPECT_EQ(recognizer.FindGesture(Cy_XString("U,R,U,R")), late->GetId());
    EXPECT_NE(late->GetId(), early->GetId());
    late->SetParentObject(nullptr);
}

TEST(Cy_GestureTest, ScriptsReachTheClassesByTheirNames)
{
    GraphicScriptHost host;
    EXPECT_EQ(host.ClassObject("Gesture"), Cy_Gesture::GetClassObject());
    EXPECT_EQ(host.ClassObject("GestureSet"), Cy_GestureSet::GetClassObject());
    EXPECT_EQ(host.ClassObject("GestureSetItems"), Cy_GestureSetItems::GetClassObject());
    for (const char* name : {"Gesture", "GestureSet"}) {
        Cy_Variant value;
        value.SetObject(host.ClassObject(name), 0);
        host.AddVariable(Cy_XString(name), value);
    }
    EXPECT_EQ(host.Eval("Gesture.leftup.fixeddata"), "LU");
    EXPECT_EQ(host.Eval("var g = new Gesture('x'); g.data = 'l, r'; g.fixeddata"), "L,R");
    EXPECT_EQ(host.Eval("var s = new GestureSet('s'); var g = new Gesture('g'); g.data = 'Gesture.down';"
                        " s.addItem(g); s.items.g.fixeddata"),
              "D");
    EXPECT_EQ(host.Eval("Gesture.left = 1"), "<code 0x85000114>");
    EXPECT_EQ(host.Eval("var g = new Gesture('x'); g.fixeddata = 'L'"), "<code 0x85000114>");
}
