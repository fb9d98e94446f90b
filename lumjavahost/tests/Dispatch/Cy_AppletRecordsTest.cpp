// The reflection records: method search by name and count, the type code
// rules over a type source, and the dispatch proxy's answers with and
// without an owner.
#include "Support/AppletTestSupport.h"

#include "lumjavahost/Dispatch/Cy_AppletDispatch.h"
#include "lumjavahost/Dispatch/Cy_AppletRecords.h"

#include "lumbase/value/Cy_Variant.h"

#include <map>

#include <gtest/gtest.h>

namespace {

// Builds reflection records by hand and checks how they answer searches, type descriptions and
// dispatch calls. Method makes one record from a name and its parameter type names, and the
// pointer it returns keeps that record alive while a test compares addresses. FakeTypeSource plays
// the resolver that SetType asks about user types. For the dispatch cases a call goes from
// Cy_AppletDispatch to its RecordingOwner, which hands out the RecordingTarget, and the text left
// in the target shows what arrived.
Cy_ObjectPtrT<Cy_AppletMethodInfo> Method(const char* name, std::initializer_list<const char*> parameters)
{
    Cy_ObjectPtrT<Cy_AppletMethodInfo> method(new Cy_AppletMethodInfo);
    method->m_strName = name;
    for (const char* type : parameters) {
        Cy_ObjectPtrT<Cy_AppletParamInfo> parameter(new Cy_AppletParamInfo);
        parameter->m_strTypeName = type;
        method->AddParam(parameter.Get());
    }
    return method;
}

TEST(AppletRecords, FindMethodForCallByNameAndCount)
{
    Cy_AppletTypeInfo type;
    auto byInt = Method("pick", {"int"});
    auto byText = Method("pick", {"class java.lang.String"});
    auto bare = Method("reset", {});
    auto add = Method("add", {"int", "int"});
    type.AddMethod(byInt.Get());
    type.AddMethod(byText.Get());
    type.AddMethod(bare.Get());
    type.AddMethod(add.Get());

    Cy_Variant text(Cy_XString("x"));
    // Both "pick" records take one parameter, so the count cannot separate them. The text argument
    // does not lead to the String version either: the record added first is returned.
    EXPECT_EQ(type.FindMethodForCall("pick", 1, &text), byInt.Get());
    // A count of 0 or -1 finds "add" by name alone although it takes two parameters. A positive
    // count has to match, so 1 finds nothing on the next lines.
    EXPECT_EQ(type.FindMethodForCall("add", 0, nullptr), add.Get());
    EXPECT_EQ(type.FindMethodForCall("add", -1, nullptr), add.Get());
    EXPECT_EQ(type.FindMethodForCall("add", 1, nullptr), nullptr);
    EXPECT_EQ(type.FindMethodForCall("reset", 0, nullptr), bare.Get());
    EXPECT_EQ(type.FindMethodForCall("reset", 1, nullptr), nullptr);
    EXPECT_EQ(type.FindMethod("ADD"), add.Get());
    EXPECT_EQ(type.FindMethod(""), nullptr);
    EXPECT_EQ(type.FindProperty("add"), nullptr);
    // A record appended later is found too (the name index follows).
    auto later = Method("later", {});
    type.AddMethod(later.Get());
    EXPECT_EQ(type.FindMethod("Later"), later.Get());
    // Clearing has to empty the name index together with the list, or "add" would still be found.
    type.Clear();
    EXPECT_EQ(type.FindMethod("add"), nullptr);
    EXPECT_EQ(type.GetMethodCount(), 0);
}

TEST(AppletRecords, NamesCompareWithoutCaseAndEmptyOnlyEqualsEmpty)
{
    EXPECT_TRUE(CyAppletSameName("getValue", "GETVALUE"));
    EXPECT_TRUE(CyAppletSameName("", ""));
    // A null name counts as an empty one.
    EXPECT_TRUE(CyAppletSameName(nullptr, ""));
    EXPECT_FALSE(CyAppletSameName("", "a"));
    EXPECT_FALSE(CyAppletSameName("ab", "abc"));
}

// Resolves references by a table, adding one named value to enumerations.
struct FakeTypeSource : Cy_AppletTypeSource {
    // Maps a reference number to the type code it resolves to.
    std::map<uint32_t, uint16_t> codes;
    uint16_t ResolveUserType(uint32_t reference, Cy_AppletParamInfo& record) override
    {
        const auto found = codes.find(reference);
        if (found == codes.end())
            return 0;
        // Only code 3 gets a named value, which is how the enumeration check further down obtains
        // its list.
        if (found->second == 3)
            record.AddEnum("first", 1);
        return found->second;
    }
};

TEST(AppletRecords, SetTypeCodeRules)
{
    FakeTypeSource source;
    source.codes = {{1, 9}, {2, 13}, {3, 0x8002}, {4, 0x8004}, {5, 3}, {6, 8}};
    const Cy_AppletTypeDesc dispatch {9, nullptr, 40};
    const Cy_AppletTypeDesc unknown {13, nullptr, 41};
    const Cy_AppletTypeDesc number {3, nullptr, 42};
    // A user type carries only a reference, and its code has to be asked from the source. users[i]
    // below holds reference i + 1, so users[4] goes through reference 5 to code 3.
    auto user = [](uint32_t reference) { return Cy_AppletTypeDesc {29, nullptr, reference}; };
    // The description keeps the address of what it points to, so the target must outlive it. That
    // is why the users are stored in an array before pointers to them are made.
    auto pointer = [](const Cy_AppletTypeDesc& to) { return Cy_AppletTypeDesc {26, &to, 0}; };
    const Cy_AppletTypeDesc users[] = {user(1), user(2), user(3), user(4), user(5), user(6)};
    const Cy_AppletTypeDesc toUsers[] = {pointer(users[0]), pointer(users[4])};

    // Each row gives a description with the code and reference SetType must leave. A pointer adds
    // 0x4000 to the code, so a pointer to 13 gives 0x400D. User types depend on depth: user 9
    // gives 0 plain, 9 through one pointer and 0x4009 through two, while user 3 gives 3, then
    // 0x4003, then 0. Where the code is 0 the reference is 0 too.
    struct Row {
        const char* what;
        Cy_AppletTypeDesc description;
        uint16_t code;
        uint32_t reference;
    } rows[] = {
        {"pointer to 9", pointer(dispatch), 0x4009, 40},
        {"pointer to 13", pointer(unknown), 0x400D, 41},
        {"pointer to 3", pointer(number), 0x4003, 42},
        {"plain 3", number, 3, 42},
        {"user 9", users[0], 0, 0},
        {"user 13", users[1], 0, 0},
        {"user 0x8002", users[2], 0, 0},
        {"user 0x8004", users[3], 0, 0},
        {"user 3", users[4], 3, 5},
        {"pointer to user 9", pointer(users[0]), 9, 1},
        {"pointer to user 3", pointer(users[4]), 0x4003, 5},
        {"pointer to pointer to user 9", pointer(toUsers[0]), 0x4009, 1},
        {"pointer to pointer to user 3", pointer(toUsers[1]), 0, 0},
        {"pointer to pointer to 13", pointer(pointer(unknown)), 0x400D, 41},
    };
    // The inner pointers above are temporaries: build those two apart.
    const Cy_AppletTypeDesc toUnknown = pointer(unknown);
    // Index 13 is the last row, "pointer to pointer to 13". A row inserted above it shifts the
    // index.
    rows[13].description = pointer(toUnknown);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_AppletParamInfo record;
        // The flags 7 and the name "T" must come through unchanged in every row, even where the
        // type resolves to 0.
        record.SetType(7, "T", row.description, &source);
        EXPECT_EQ(record.m_vtType, row.code);
        EXPECT_EQ(record.m_hRefType, row.reference);
        EXPECT_EQ(record.m_wParamFlags, 7);
        EXPECT_STREQ(record.m_strTypeName, "T");
    }
    Cy_AppletParamInfo enumerated;
    // A null type name has to end up as an empty text.
    enumerated.SetType(0, nullptr, users[4], &source);
    ASSERT_TRUE(enumerated.m_arEnum);
    EXPECT_STREQ(enumerated.m_arEnum->GetObjectAt(0)->m_strName, "first");
    EXPECT_STREQ(enumerated.m_strTypeName, "");
    // Without a type source every user type resolves to code 0.
    Cy_AppletParamInfo alone;
    alone.SetType(0, "T", users[4], nullptr);
    EXPECT_EQ(alone.m_vtType, 0);
    Cy_AppletParamInfo copy;
    copy.CopyFrom(enumerated);
    // The copy shares the enumeration list with its source; the list itself is not duplicated.
    EXPECT_EQ(copy.m_arEnum.Get(), enumerated.m_arEnum.Get());
    EXPECT_EQ(copy.m_vtType, 3);
}

// A call target that records what reaches it.
struct RecordingTarget : Cy_AppletCallTarget {
    // Holds the latest call only, so it has to be checked before the next call overwrites it.
    std::string last;
    int32_t GetPropValue(const char* name, Cy_Variant&) override { last = std::string("get ") + name; return 0; }
    int32_t SetPropValue(const char* name, const Cy_Variant&) override { last = std::string("set ") + name; return 0; }
    int32_t InvokeMethod(const char* name, const Cy_Variant*, int count, Cy_Variant& result, jobject) override
    {
        last = std::string("call ") + name + " " + std::to_string(count);
        // A fixed value that lets the test see the result travel back through the dispatch.
        result = int32_t(9);
        return 0;
    }
    int32_t ReflectObject(jobject, Cy_AppletTypeInfo&) override { return 1; }
};

struct RecordingOwner : Cy_AppletOwner {
    RecordingTarget target;
    Cy_AppletDispatch dispatch {this};
    // When set, the owner has no call target to give. The dispatch has to ask again on each call
    // for this to take effect, so it must not keep the pointer.
    bool gone = false;
    Cy_Component* GetAppletComponent() override { return nullptr; }
    Cy_XString GetAppletComponentPath() override { return Cy_XString(""); }
    Cy_AppletCallTarget* GetAppletCallTarget() override { return gone ? nullptr : &target; }
    Cy_AppletDispatch* GetAppletDispatch() override { return &dispatch; }
};

TEST(AppletDispatch, AnswersByTheRecordsAndHandsCallsOn)
{
    RecordingOwner owner;
    auto show = Method("show", {});
    owner.dispatch.GetTypeInfo().AddMethod(show.Get());
    EXPECT_STREQ(owner.dispatch.GetTypeName(), "AppletDispatch");
    EXPECT_TRUE(owner.dispatch.IsInstanceOf("AppletDispatch"));

    Cy_Variant holder(int32_t(5));
    Cy_Object::_InvokeFuncInfo info;
    // Set to a real address first, so that the null expected after the lookup proves it was
    // cleared. The holder itself must keep its 5.
    info.any = &holder;
    // A recorded method answers 0x12 whatever the case of the name; an unknown name answers -1.
    EXPECT_EQ(owner.dispatch.GetObjectByName(Cy_XString("SHOW"), &holder, info, 0), 0x12);
    EXPECT_EQ(info.any, nullptr);
    EXPECT_EQ(holder.GetInt32Raw(), 5);
    EXPECT_EQ(owner.dispatch.GetObjectByName(Cy_XString("hide"), &holder, info, 0), -1);

    Cy_Variant result;
    EXPECT_EQ(owner.dispatch.CallMethod(Cy_XString("show"), nullptr, 0, result), 0);
    EXPECT_EQ(owner.target.last, "call show 0");
    EXPECT_EQ(result.GetInt32Raw(), 9);
    // No record named "speed" exists, yet the request reaches the target: property access is not
    // filtered by the records.
    EXPECT_EQ(owner.dispatch.GetProperty(Cy_XString("speed"), result), 0);
    EXPECT_EQ(owner.target.last, "get speed");
    EXPECT_EQ(owner.dispatch.SetProperty(Cy_XString("speed"), result), 0);
    EXPECT_EQ(owner.target.last, "set speed");
    // This answers -2 even though a target is present, which keeps it apart from the -1 for a
    // missing target.
    EXPECT_EQ(owner.dispatch.InvokeByNumber(Cy_XString("x"), result, result), -2);

    owner.gone = true;
    EXPECT_EQ(owner.dispatch.CallMethod(Cy_XString("show"), nullptr, 0, result), -1);
    EXPECT_EQ(owner.dispatch.GetProperty(Cy_XString("speed"), result), -1);
    EXPECT_EQ(owner.dispatch.SetProperty(Cy_XString("speed"), result), -1);
    // A dispatch built without an owner gives the same -1 as one whose owner has lost its target.
    Cy_AppletDispatch orphan;
    EXPECT_EQ(orphan.CallMethod(Cy_XString("show"), nullptr, 0, result), -1);
}

}  // namespace
