// What the LiveConnect natives do once their Java values are converted:
// a form function called through a window id (arguments, result wrapped as
// a value id, the 512-value bound), member reads and writes on value ids,
// texts of values, ids of the wrong kind or gone stale, and applets found
// by name in the forms of registered applets. The work is handed over from
// the test's thread to a window thread of its own, as a Java thread's is.
#include "lumjavahost/LiveConnect/Cy_AppletLiveConnect.h"
#include "Support/WindowLoop.h"

#include "lumjavahost/Control/Cy_AppletHandleTable.h"
#include "lumjavahost/Control/Cy_AppletRegistry.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A form whose methods record their calls and where they ran: "join"
// answers its arguments' texts joined by "+", "fail" fails.
class CallForm : public Cy_FormBase {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        calls.push_back(name.GetString());
        counts.push_back(argc);
        ranOn = std::this_thread::get_id();
        if (name.Compare("fail") == 0)
            return -1;
        std::string joined;
        for (int i = 0; i < argc; ++i)
            joined += (i ? "+" : "") + std::string(args[i].ToString().GetString());
        result.Set(Cy_XString(joined.c_str()));
        return 0;
    }
    Cy_Object* GetChildObject(const char* id) const override
    {
        const auto found = children.find(id ? id : "");
        return found != children.end() ? found->second : nullptr;
    }
    std::vector<std::string> calls;
    std::vector<int> counts;
    std::thread::id ranOn;
    std::map<std::string, Cy_Object*> children;
};

// A script object whose members live in a map.
class MemberObject : public Cy_Object {
public:
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        const auto found = members.find(name.GetString());
        if (found == members.end())
            return -1;
        out = found->second;
        return 0;
    }
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        members[name.GetString()] = value;
        return 0;
    }
    std::map<std::string, Cy_Variant> members;
};

class AppletLiveConnect : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = new CallForm;
        component = new Cy_Component;
        component->SetParentObject(form.Get());
        ASSERT_EQ(Cy_AppletRegistry::Global().Register(kIdentity, component.Get(), nullptr), 1);
    }
    void TearDown() override
    {
        while (Cy_AppletRegistry::Global().Unregister(kIdentity)) {
        }
        component->SetParentObject(nullptr);
    }
    static constexpr int32_t kIdentity = 0x1234;
    applet_test::WindowLoop loop;
    Cy_ObjectPtrT<CallForm> form;
    Cy_ObjectPtrT<Cy_Component> component;
};

TEST_F(AppletLiveConnect, CallRunsTheFormFunctionOnTheWindowThread)
{
    EXPECT_EQ(Cy_AppletLiveConnect::WindowOf(0x999), 0u);
    const uint32_t window = Cy_AppletLiveConnect::WindowOf(kIdentity);
    ASSERT_NE(window, 0u);

    struct Row {
        const char* name;
        std::vector<Cy_Variant> arguments;
        int passed;
        std::optional<std::string> text;  // none: no value id
    };
    const std::vector<Cy_Variant> many(512, Cy_Variant(Cy_XString("x")));
    const std::vector<Cy_Variant> most(511, Cy_Variant(Cy_XString("")));
    const Row rows[] = {
        {"join", {}, 0, ""},
        {"join", {Cy_Variant(Cy_XString("a")), Cy_Variant(Cy_XString("b"))}, 2, "a+b"},
        {"join", {Cy_Variant(), Cy_Variant(Cy_XString("\xEA\xB0\x80"))}, 2, "undefined+\xEA\xB0\x80"},
        {"join", many, 0, ""},
        {"join", most, 511, std::string(510, '+')},
        {"fail", {}, 0, std::nullopt},
    };
    for (const Row& row : rows) {
        const uint32_t value = Cy_AppletLiveConnect::Call(window, Cy_XString(row.name), row.arguments);
        EXPECT_EQ(form->counts.back(), row.passed) << row.name;
        EXPECT_EQ(form->ranOn, loop.Id());
        if (!row.text) {
            EXPECT_EQ(value, 0u) << row.name;
            continue;
        }
        ASSERT_NE(value, 0u) << row.name;
        EXPECT_EQ(Cy_AppletHandleTable::Global().KindOf(value), int(Cy_AppletHandleKind::Value));
        EXPECT_EQ(std::string(Cy_AppletLiveConnect::ToText(value).GetString()), *row.text);
        Cy_AppletLiveConnect::Finalize(value);
        EXPECT_EQ(Cy_AppletHandleTable::Global().KindOf(value), 0);
    }

    // A value id is no window: the call reaches no form.
    const uint32_t value = Cy_AppletHandleTable::Global().AddValue(Cy_Variant(int32_t(5)));
    const size_t before = form->calls.size();
    EXPECT_EQ(Cy_AppletLiveConnect::Call(value, Cy_XString("join"), {}), 0u);
    EXPECT_EQ(form->calls.size(), before);
    EXPECT_STREQ(Cy_AppletLiveConnect::ToText(value).GetString(), "5");
    // A window id holds no value: the text of EMPTY.
    EXPECT_STREQ(Cy_AppletLiveConnect::ToText(window).GetString(), "undefined");
    Cy_AppletLiveConnect::Finalize(value);

    // Unloading the applet ends its window ids.
    ASSERT_TRUE(Cy_AppletRegistry::Global().Unregister(kIdentity));
    EXPECT_EQ(Cy_AppletLiveConnect::Call(window, Cy_XString("join"), {}), 0u);
    EXPECT_EQ(form->calls.size(), before);
}

TEST_F(AppletLiveConnect, MembersOfValueObjects)
{
    Cy_ObjectPtrT<MemberObject> object(new MemberObject);
    object->members["caption"] = Cy_Variant(Cy_XString("old"));
    object->members["x"] = Cy_Variant(int32_t(3));
    const int alone = object->GetRefCount();
    uint32_t value = 0;
    {
        Cy_Variant held;
        held.SetObject(object.Get(), 0);
        value = Cy_AppletHandleTable::Global().AddValue(held);
    }

    const uint32_t caption = Cy_AppletLiveConnect::GetMember(value, Cy_XString("caption"));
    EXPECT_STREQ(Cy_AppletLiveConnect::ToText(caption).GetString(), "old");
    EXPECT_EQ(Cy_AppletLiveConnect::GetMember(value, Cy_XString("")), 0u);
    EXPECT_EQ(Cy_AppletLiveConnect::GetMember(value, Cy_XString("missing")), 0u);
    // A value that holds no object has no members.
    EXPECT_EQ(Cy_AppletLiveConnect::GetMember(caption, Cy_XString("length")), 0u);

    Cy_AppletLiveConnect::SetMember(value, Cy_XString("caption"), Cy_Variant(Cy_XString("OK")));
    EXPECT_STREQ(object->members["caption"].ToString().GetString(), "OK");
    Cy_AppletLiveConnect::RemoveMember(value, Cy_XString("x"));
    ASSERT_EQ(object->members.count("x"), 1u);
    EXPECT_EQ(object->members["x"].GetTag(), 0);

    // A window id is no value object: nothing is read or written.
    const uint32_t window = Cy_AppletLiveConnect::WindowOf(kIdentity);
    EXPECT_EQ(Cy_AppletLiveConnect::GetMember(window, Cy_XString("caption")), 0u);
    Cy_AppletLiveConnect::SetMember(window, Cy_XString("caption"), Cy_Variant(Cy_XString("no")));
    EXPECT_STREQ(object->members["caption"].ToString().GetString(), "OK");
    // After the finaliser the id reads nothing and keeps nothing alive.
    Cy_AppletLiveConnect::Finalize(value);
    EXPECT_EQ(Cy_AppletLiveConnect::GetMember(value, Cy_XString("caption")), 0u);
    EXPECT_EQ(object->GetRefCount(), alone);
    Cy_AppletLiveConnect::Finalize(caption);
    Cy_AppletLiveConnect::Finalize(window);
}

TEST_F(AppletLiveConnect, AppletsAreFoundByNameInRegisteredForms)
{
    Cy_ObjectPtrT<Cy_Component> other(new Cy_Component);
    Cy_ObjectPtrT<Cy_Component> plain(new Cy_Component);
    form->children["clock"] = other.Get();
    form->children["label"] = plain.Get();
    int appletStandIn = 0;
    ASSERT_EQ(Cy_AppletRegistry::Global().Register(0x77, other.Get(), reinterpret_cast<jobject>(&appletStandIn)), 1);
    EXPECT_EQ(Cy_AppletLiveConnect::FindApplet(Cy_XString("clock")), other.Get());
    EXPECT_EQ(Cy_AppletLiveConnect::FindApplet(Cy_XString("label")), nullptr);
    EXPECT_EQ(Cy_AppletLiveConnect::FindApplet(Cy_XString("none")), nullptr);
    EXPECT_EQ(Cy_AppletRegistry::Global().GetCount(), 2);
    ASSERT_TRUE(Cy_AppletRegistry::Global().Unregister(0x77));
    EXPECT_EQ(Cy_AppletRegistry::Global().GetCount(), 1);
    EXPECT_EQ(Cy_AppletLiveConnect::FindApplet(Cy_XString("clock")), nullptr);
    EXPECT_EQ(Cy_AppletRegistry::Global().Register(0, other.Get(), nullptr), 0);
}

}  // namespace
