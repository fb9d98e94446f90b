// The event-handler script methods of a non-visual object: registering,
// finding, removing and clearing script functions on the event its row
// names, the function looked up by name in the target or the object's
// parent, the handler's this object, and the answers for bad calls.
#include "lumbase/object/Cy_EventHandlerMethods.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// An event sink with one event row and one plain row, kept by its parent.
class Sink : public Cy_EventSinkObject {
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_Object* GetParentObject() const override { return parent; }
    int32_t Level() const { return 3; }

    Cy_Object* parent = nullptr;
    Cy_ObjectPtrT<Cy_EventObject> onping;
};

constexpr _MAP_OBJPROP_INFO kSinkRows[] = {
    CyPropRow<CyReadEvent<&Sink::onping, "onping">>("onping", 1, CY_PROPFLAG_EVENT),
    CyPropRow<CyRead<&Sink::Level>>("level", 2),
};

// An object whose script variables a test sets: the parent or target in
// which the Lookup forms find a function by name.
class Holder : public Cy_Object {
public:
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        const auto found = variables.find(name.GetString());
        if (found == variables.end())
            return Cy_Object::GetVariable(name, out, flags);
        out = found->second;
        return CY_OK;
    }
    std::map<std::string, Cy_Variant> variables;
};

Cy_Variant ObjectValue(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObjectValue(object, 0);
    return value;
}

using Log = std::vector<std::string>;

class EventSinkFixture : public ::testing::Test {
protected:
    void SetUp() override { sink->parent = parent; }

    // A script function defined on definedOn that logs its name and the
    // this object it ran with.
    Cy_ObjectPtrT<Cy_JFunctionObject> Function(Cy_Object* definedOn, std::string name)
    {
        return Cy_ObjectPtrT<Cy_JFunctionObject>(new Cy_JFunctionObject(
            definedOn, [this, name](Cy_Object*, Cy_Object* self, const Cy_Variant*, int, Cy_Variant&) {
                log.push_back(name);
                selves.push_back(self);
                return 0;
            }));
    }

    // Calls the sink's method by name; the result read as a number.
    int32_t Call(const char* method, std::vector<Cy_Variant> args, int32_t* code = nullptr)
    {
        Cy_Variant result(int32_t(INT32_MIN));
        const int32_t answer = sink->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
        if (code)
            *code = answer;
        else
            EXPECT_EQ(answer, CY_OK) << method;
        return result.ToInt32();
    }

    void Fire()
    {
        log.clear();
        selves.clear();
        sink->onping->FireEvent(sink, info, 0);
    }

    Cy_ObjectPtrT<Holder> parent{new Holder};
    Cy_ObjectPtrT<Sink> sink{new Sink};
    Cy_ObjectPtrT<Cy_EventInfo> info{new Cy_EventInfo};
    Log log;
    std::vector<Cy_Object*> selves;
    const Cy_Variant ping{Cy_XString("onping")};
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Sink, Cy_EventSinkObject, kSinkRows, {})

TEST_F(EventSinkFixture, HandlersAreAddedFoundRemovedAndCleared)
{
    Cy_ObjectPtr target(new Cy_Object);
    auto first = Function(parent, "first");
    auto second = Function(parent, "second");
    const Cy_Variant f1 = ObjectValue(first), f2 = ObjectValue(second), on = ObjectValue(target);

    EXPECT_EQ(Call("addEventHandler", {ping, f1}), 0);
    EXPECT_EQ(Call("addEventHandler", {ping, f2, on}), 1);
    EXPECT_EQ(Call("findEventHandler", {ping, f2, on}), 1);
    EXPECT_EQ(Call("findEventHandler", {ping, f2}), -1);  // registered for another this
    Fire();
    EXPECT_EQ(log, (Log{"first", "second"}));
    // Without a target the function runs on the object it was defined on.
    EXPECT_EQ(selves, (std::vector<Cy_Object*>{parent.Get(), target.Get()}));

    EXPECT_EQ(Call("removeEventHandler", {ping, f1}), 1);
    EXPECT_EQ(Call("removeEventHandler", {ping, f1}), 0);
    Fire();
    EXPECT_EQ(log, (Log{"second"}));

    // set replaces the records of the handler's this object.
    EXPECT_EQ(Call("setEventHandler", {ping, f1, on}), 0);
    Fire();
    EXPECT_EQ(log, (Log{"first"}));
    EXPECT_EQ(Call("clearEventHandler", {ping}), 1);
    Fire();
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(Call("clearEventHandler", {ping}), 0);
}

TEST_F(EventSinkFixture, LookupFormsFindTheFunctionInTheTargetThenTheParent)
{
    Cy_ObjectPtrT<Holder> target(new Holder);
    auto inParent = Function(parent, "parent's");
    auto inTarget = Function(target, "target's");
    parent->variables["handler"] = ObjectValue(inParent);
    parent->variables["onlyParent"] = ObjectValue(inParent);
    target->variables["handler"] = ObjectValue(inTarget);
    parent->variables["number"] = Cy_Variant(int32_t(4));
    const Cy_Variant named(Cy_XString("handler")), on = ObjectValue(target);

    EXPECT_EQ(Call("addEventHandlerLookup", {ping, named, on}), 0);
    EXPECT_EQ(Call("addEventHandlerLookup", {ping, Cy_Variant(Cy_XString("onlyParent")), on}), 1);
    EXPECT_EQ(Call("addEventHandlerLookup", {ping, named}), 2);
    EXPECT_EQ(Call("findEventHandlerLookup", {ping, named, on}), 0);
    Fire();
    EXPECT_EQ(log, (Log{"target's", "parent's", "parent's"}));
    EXPECT_EQ(selves, (std::vector<Cy_Object*>{target.Get(), target.Get(), parent.Get()}));

    for (const char* missing : {"nosuch", "number"})
        EXPECT_EQ(Call("addEventHandlerLookup", {ping, Cy_Variant(Cy_XString(missing))}), -1) << missing;
    EXPECT_EQ(Call("removeEventHandlerLookup", {ping, named, on}), 1);
    // The target's record goes; the new one comes last.
    EXPECT_EQ(Call("setEventHandlerLookup", {ping, named, on}), 1);
    Fire();
    EXPECT_EQ(log, (Log{"parent's", "target's"}));
}

TEST_F(EventSinkFixture, BadCallsAnswerWithoutRegistering)
{
    auto function = Function(parent, "f");
    const Cy_Variant f = ObjectValue(function), plain = ObjectValue(parent);
    const Cy_Variant level(Cy_XString("level")), nosuch(Cy_XString("onnothing"));
    struct Case {
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
        int32_t result;  // INT32_MIN: the result stays untouched
    };
    const Case cases[] = {
        {"addEventHandler", {ping}, static_cast<int32_t>(0x8500012b), INT32_MIN},
        {"setEventHandler", {}, static_cast<int32_t>(0x8500012b), INT32_MIN},
        {"removeEventHandlerLookup", {ping}, static_cast<int32_t>(0x8500012b), INT32_MIN},
        {"clearEventHandler", {}, static_cast<int32_t>(0x8500012b), INT32_MIN},
        {"addEventHandler", {level, f}, CY_OK, -1},   // a row that is no event
        {"addEventHandler", {nosuch, f}, CY_OK, -1},  // no row
        {"addEventHandler", {ping, plain}, CY_OK, -1},  // not a function
        {"findEventHandler", {ping, f}, CY_OK, -1},
        {"removeEventHandler", {ping, f}, CY_OK, 0},
        {"removeEventHandler", {level, f}, CY_OK, 0},
        {"clearEventHandler", {level}, CY_OK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        int32_t code = 0;
        EXPECT_EQ(Call(c.method, c.args, &code), c.result);
        EXPECT_EQ(code, c.code);
    }
    EXPECT_EQ(sink->onping->GetHandlerCount(), 0);
}
