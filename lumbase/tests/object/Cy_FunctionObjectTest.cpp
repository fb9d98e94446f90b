// Function slots: the answers of native and script bindings with and
// without stopOnFalse, calls of the wrong kind, the script owner found up the
// run-base chain, and the script members.
#include "lumbase/object/Cy_FunctionObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The slot's owner: its routines count their calls and answer `answer`.
class Component : public Cy_Object {
public:
    // Serves the one-argument binding, so lastSecond keeps its old value here; only Compare writes
    // it.
    int32_t Draw(Cy_Object* argument)
    {
        ++calls;
        lastFirst = argument;
        return answer;
    }
    int32_t Compare(Cy_Object* first, Cy_Object* second)
    {
        ++calls;
        lastFirst = first;
        lastSecond = second;
        return answer;
    }
    // With GetRunBaseObject this steers the search for a script's owner: a component with context
    // 0 is passed over and the search goes on to its runBase.
    int IsContext() const override { return context; }
    Cy_Object* GetRunBaseObject() const override { return runBase; }

    int32_t answer = 1;
    int calls = 0;
    Cy_Object* lastFirst = nullptr;
    Cy_Object* lastSecond = nullptr;
    int context = 0;
    // A plain pointer that keeps nothing alive; whatever a test links here must live as long as
    // calls can still walk the chain.
    Cy_Object* runBase = nullptr;
};

// A script function that answers (result, code) and records how it was called.
struct ScriptProbe {
    // Copied to the out argument on every call, even when code reports a failure, so a test can
    // tell whether the slot ignores the result in that case.
    Cy_Variant result;
    int32_t code = 0;
    int calls = 0;
    Cy_Object* owner = nullptr;
    Cy_Object* self = nullptr;
    // Starts at -1 so that a function never called differs from one called with no arguments.
    int argc = -1;
    Cy_Object* firstArgument = nullptr;

    // The lambda captures the probe by address, so the probe has to stay alive and in place for as
    // long as the function can be called. The parent given here is also what the function runs on
    // when `this` is null.
    Cy_ObjectPtrT<Cy_JFunctionObject> Make(Cy_Object* parent)
    {
        return Cy_ObjectPtrT<Cy_JFunctionObject>(new Cy_JFunctionObject(
            parent, [this](Cy_Object* o, Cy_Object* t, const Cy_Variant* args, int n, Cy_Variant& out) {
                ++calls;
                owner = o;
                self = t;
                argc = n;
                // args[0] may be read only when at least one argument came in.
                firstArgument = n > 0 ? args[0].ToObject() : nullptr;
                out.Set(result);
                return code;
            }));
    }
};

// Google Test builds a new fixture for each test, so bindings, call counts and links set on the
// component do not carry over from one test to the next.
struct FunctionFixture : ::testing::Test {
    Cy_ObjectPtrT<Cy_FunctionObject> slot{new Cy_FunctionObject};
    Cy_ObjectPtrT<Component> component{new Component};
    Cy_ObjectPtr argument{new Cy_Object};
};

TEST_F(FunctionFixture, NativeAnswers)
{
    struct Case {
        int32_t answer;
        int stopOnFalse;
        int32_t expected;
    };
    // Without stopOnFalse the routine's answer passes through, except that -2 becomes 0. With it
    // the answer shrinks to a verdict: 0 gives -1 (stop) and anything else gives 1, so 7 becomes 1
    // and so does -2.
    const Case cases[] = {
        {-2, 0, 0}, {-2, 1, 1}, {0, 1, -1}, {0, 0, 0}, {7, 0, 7}, {7, 1, 1},
    };
    slot->SetMemberHandler(component.Get(), &Component::Draw);
    // A second slot is needed because a binding serves one argument count only; the two-argument
    // calls would not reach Draw.
    Cy_ObjectPtrT<Cy_FunctionObject> pair(new Cy_FunctionObject);
    pair->SetMemberHandler(component.Get(), &Component::Compare);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "answer " << c.answer << " stopOnFalse " << c.stopOnFalse);
        component->answer = c.answer;
        EXPECT_EQ(slot->CallMemberHandler_A1(argument, c.stopOnFalse), c.expected);
        EXPECT_EQ(slot->CallMethod_A1(argument, c.stopOnFalse), c.expected);
        EXPECT_EQ(pair->CallMemberHandler_A2(argument, nullptr, c.stopOnFalse), c.expected);
        EXPECT_EQ(pair->CallMethod_A2(argument, nullptr, c.stopOnFalse), c.expected);
    }
    EXPECT_EQ(component->lastFirst, argument.Get());
}

TEST_F(FunctionFixture, CallsOfTheWrongKindOrOnAnEmptySlot)
{
    ScriptProbe probe;
    auto function = probe.Make(component);
    // 5 is not among the values expected below, so a call without stopOnFalse that reached Draw by
    // mistake would show in its answer.
    component->answer = 5;

    // Empty: every call answers -1.
    EXPECT_EQ(slot->CallMemberHandler_A1(argument, 0), -1);
    EXPECT_EQ(slot->CallMemberHandler_A2(argument, argument, 0), -1);
    EXPECT_EQ(slot->InvokeScriptHandler_A1(nullptr, argument, 0), -1);
    // An empty slot answers -1 even with stopOnFalse, which a caller cannot tell from a veto by
    // the number alone.
    EXPECT_EQ(slot->CallMethod_A1(argument, 1), -1);
    EXPECT_EQ(slot->CallMethod_A2(argument, argument, 1), -1);

    // A one-argument binding: the two-argument calls call nothing.
    slot->SetMemberHandler(component.Get(), &Component::Draw);
    EXPECT_EQ(slot->CallMemberHandler_A2(argument, argument, 0), -1);
    EXPECT_EQ(slot->InvokeScriptHandler_A1(nullptr, argument, 0), -1);
    // CallMethod_A2 treats the mismatch as "no answer" instead of -1: 0 without stopOnFalse and 1
    // with it, the same pair that a routine answering -2 produces.
    EXPECT_EQ(slot->CallMethod_A2(argument, argument, 0), 0);
    EXPECT_EQ(slot->CallMethod_A2(argument, argument, 1), 1);
    // The count is what proves that Draw did not run: with stopOnFalse its answer 5 would also
    // have come out as 1.
    EXPECT_EQ(component->calls, 0);

    // A script binding: the native calls call nothing.
    EXPECT_EQ(slot->SetScriptHandler(component, function), 0);
    EXPECT_EQ(slot->CallMemberHandler_A1(argument, 0), -1);
    EXPECT_EQ(slot->CallMemberHandler_A2(argument, argument, 0), -1);
    EXPECT_EQ(component->calls, 0);
    EXPECT_EQ(probe.calls, 0);

    // Binding null empties the slot.
    EXPECT_EQ(slot->SetScriptHandler(component, nullptr), -1);
    // The -1 does not mean that nothing changed: the earlier script binding is gone.
    // method_setHandler differs, as it reports -1 and keeps the binding.
    EXPECT_EQ(slot->GetBinding(), nullptr);
}

TEST_F(FunctionFixture, ScriptAnswers)
{
    struct Case {
        const char* what;
        Cy_Variant result;
        int32_t code;
        int stopOnFalse;
        int32_t expected;
    };
    // A variant set to null is a different state from a default-constructed one, so each gets its
    // own row.
    Cy_Variant null;
    null.SetNULL();
    // With stopOnFalse only a successful call that returned false gives -1. Without it the code is
    // looked at before the result: CY_E_INTERNAL is returned in place of the 9, code -2 turns the
    // 9 into 0, and code 0 lets the 9 through.
    const Case cases[] = {
        {"nothing returned is no veto", Cy_Variant(), 0, 1, 1},
        {"null (a function without a return) is no veto", null, 0, 1, 1},
        {"false vetoes", Cy_Variant(false), 0, 1, -1},
        {"true passes", Cy_Variant(true), 0, 1, 1},
        {"failure is no veto", Cy_Variant(false), CY_E_INTERNAL, 1, 1},
        {"0 returned is 0", Cy_Variant(int32_t(0)), 0, 0, 0},
        {"number returned", Cy_Variant(int32_t(9)), 0, 0, 9},
        {"nothing returned is 0", Cy_Variant(), 0, 0, 0},
        {"failure code", Cy_Variant(int32_t(9)), CY_E_INTERNAL, 0, CY_E_INTERNAL},
        {"no answer", Cy_Variant(int32_t(9)), -2, 0, 0},
    };
    ScriptProbe probe;
    auto function = probe.Make(component);
    slot->SetScriptHandler(component, function);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe.result = c.result;
        probe.code = c.code;
        // Set again for each row, because a failing row leaves the error at 0 and the next
        // successful row must find a value to preserve.
        CySetLastManagedError(0x85000006, Cy_Variant::_CyNullVariant);
        EXPECT_EQ(slot->InvokeScriptHandler_A1(nullptr, argument, c.stopOnFalse), c.expected);
        EXPECT_EQ(slot->CallMethod_A1(argument, c.stopOnFalse), c.expected);
        EXPECT_EQ(slot->InvokeScriptHandler_A2(nullptr, argument, argument, c.stopOnFalse), c.expected);
        // A failing script clears the last managed error.
        EXPECT_EQ(CyLastManagedError(), c.code != 0 ? 0 : 0x85000006);
    }
    // The last error is not part of the fixture, so it is reset for the tests that follow,
    // whichever row ran last.
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

TEST_F(FunctionFixture, ScriptOwnerAndThis)
{
    Cy_ObjectPtrT<Component> form(new Component);
    Cy_ObjectPtrT<Component> frame(new Component);
    form->context = 1;
    component->runBase = frame;
    // The chain is component, frame, form, and only form is a context. The frame in between makes
    // the search take more than one step.
    frame->runBase = form;
    Cy_ObjectPtr self(new Cy_Object);

    ScriptProbe probe;
    auto function = probe.Make(component);
    slot->SetScriptHandler(component, function);

    // The first context up the run-base chain is the owner.
    slot->InvokeScriptHandler_A1(self, argument, 0);
    EXPECT_EQ(probe.owner, form.Get());
    EXPECT_EQ(probe.self, self.Get());
    EXPECT_EQ(probe.argc, 1);
    EXPECT_EQ(probe.firstArgument, argument.Get());
    // CallMethod_A2 passes the owner as `this`.
    slot->CallMethod_A2(argument, argument, 0);
    EXPECT_EQ(probe.self, form.Get());
    EXPECT_EQ(probe.argc, 2);

    // No context anywhere: the binding's object.
    form->context = 0;
    slot->CallMethod_A1(argument, 0);
    EXPECT_EQ(probe.owner, component.Get());
    // A null `this` reaches the function, which runs on its parent.
    slot->InvokeScriptHandler_A1(nullptr, argument, 0);
    EXPECT_EQ(probe.self, component.Get());
}

TEST_F(FunctionFixture, ScriptMembers)
{
    slot->SetMemberHandler(component.Get(), &Component::Draw);
    component->answer = 3;
    // INT_MIN marks a result that has not been written, since no call here answers it.
    Cy_Variant result(int32_t(INT_MIN));
    // The last argument passed acts as stopOnFalse. With two arguments that is the empty args[1],
    // so Draw's 3 comes back unreduced; with three it is the true in args[2], so the unserved
    // two-argument call gives 1 and not 0.
    Cy_Variant args[3] = {Cy_Variant(), Cy_Variant(), Cy_Variant(true)};
    args[0].SetObjectValue(argument, 0);

    // "callMethod": one argument does nothing, two call the one-argument form.
    EXPECT_EQ(slot->method_callMethod(args, 1, result), 0);
    EXPECT_EQ(result.ToInt32(), INT_MIN);
    slot->method_callMethod(args, 2, result);
    EXPECT_EQ(result.ToInt32(), 3);
    EXPECT_EQ(component->lastFirst, argument.Get());
    // Three call the two-argument form, which this binding does not serve.
    slot->method_callMethod(args, 3, result);
    EXPECT_EQ(result.ToInt32(), 1);
    // Of the three calls above only the one with two arguments reached Draw.
    EXPECT_EQ(component->calls, 1);

    // "setHandler" with no function leaves the binding and reports -1.
    Cy_Variant plain;
    plain.SetObjectValue(argument, 0);
    Cy_Variant nothing;
    // One value holds an object that is not a function, the other holds nothing; both are refused
    // in the same way.
    for (const Cy_Variant* value : {&plain, &nothing}) {
        EXPECT_EQ(slot->method_setHandler(value, 1, result), 0);
        EXPECT_EQ(result.ToInt32(), -1);
        EXPECT_EQ(slot->GetBinding()->kind, CY_FUNC_MEMBER_A1);
    }
    // With no argument at all the method itself returns -1, whereas an unsuitable argument gives a
    // return of 0 and puts the -1 in the result.
    EXPECT_EQ(slot->method_setHandler(nullptr, 0, result), -1);

    // With a function it binds the function to its parent.
    ScriptProbe probe;
    probe.result = Cy_Variant(int32_t(6));
    auto function = probe.Make(component);
    Cy_Variant value;
    value.SetObjectValue(function, 0);
    EXPECT_EQ(slot->method_setHandler(&value, 1, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    ASSERT_NE(slot->GetBinding(), nullptr);
    EXPECT_EQ(slot->GetBinding()->kind, CY_FUNC_SCRIPT);
    // No owner was passed in: the component comes from the parent given to Make.
    EXPECT_EQ(slot->GetBinding()->object, component.Get());
    slot->method_callMethod(args, 2, result);
    EXPECT_EQ(result.ToInt32(), 6);

    // "clearHandler" empties the slot; calls then answer -1.
    result = Cy_Variant(int32_t(INT_MIN));
    EXPECT_EQ(slot->method_clearHandler(nullptr, 0, result), 0);
    // clearHandler leaves the result untouched, so a script gets no status from it.
    EXPECT_EQ(result.ToInt32(), INT_MIN);
    slot->method_callMethod(args, 2, result);
    EXPECT_EQ(result.ToInt32(), -1);
}

TEST(Cy_FunctionObject, RowsAndClassObject)
{
    struct Row {
        const char* name;
        const char* help;
        int32_t tag;
        int32_t count;
    };
    // Names and help texts are matched literally and need not agree: callMethod carries the help
    // text fireEvent(obj,obj).
    const Row rows[] = {
        {"callMethod", "fireEvent(obj,obj)", 1, 2},
        {"setHandler", "setHandler(funcObj)", 3, 1},
        {"clearHandler", "removeHandler(funcObj)", 4, 1},
    };
    Cy_ObjectPtrT<Cy_FunctionObject> slot(new Cy_FunctionObject);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const _MAP_OBJMETHOD_INFO* row = slot->FindObjMethodInfo(r.name);
        // Ends the test at the first missing row, as the checks below dereference the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->info.helpText, r.help);
        EXPECT_EQ(row->info.callKind, 1);
        EXPECT_EQ(row->info.methodTag, r.tag);
        EXPECT_EQ(row->info.methodCount, r.count);
        EXPECT_EQ(row->info.methodFlag, 1);
        EXPECT_EQ(row->info.accessFlags, 0u);
    }
    // The class adds no properties to those of Cy_Object, only methods.
    EXPECT_EQ(slot->GetObjPropMapCount(), Cy_Object().GetObjPropMapCount());

    Cy_FunctionObject::Cy_FunctionObjectClassObject* classObject = Cy_FunctionObject::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_FunctionObjectClassObject");
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_NE(instance.Get(), nullptr);
    EXPECT_STREQ(instance->GetTypeName(), "Cy_FunctionObject");
    // Compares addresses: an instance must lead back to the very class object that created it.
    EXPECT_EQ(instance->GetClassObjectBase(), classObject);
    EXPECT_STREQ(instance->GetName(), "");

    Cy_ObjectPtr array(new Cy_FunctionObjectArrayObject);
    EXPECT_STREQ(array->GetTypeName(), "FunctionObjectArray");
    EXPECT_EQ(array->IsInstanceOf("ArrayBase"), 1);
}

}  // namespace
