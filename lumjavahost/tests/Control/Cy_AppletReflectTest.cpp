// Reflection and calls by name through a real virtual machine: the
// records a class gives, the argument and result conversions, returned
// objects as wrappers that resolve through the applet's records, and the
// calls that cannot be made.
#include "Support/AppletTestSupport.h"

#include "lumjavahost/Control/Cy_AppletValues.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumbase/value/Cy_Variant.h"

#include <cmath>
#include <thread>

#include <gtest/gtest.h>

namespace {

using applet_test::TestOwner;

// An owner whose dispatch object holds a ReflectProbe, reflected.
struct ProbeFixture : ::testing::Test {
    void SetUp() override
    {
        env = applet_test::SharedVM();
        if (!env)
            GTEST_SKIP() << "no Java runtime on this machine";
        probe = env->NewGlobalRef(applet_test::NewInstance(env, "ReflectProbe"));
        ASSERT_NE(probe, nullptr);
        owner.m_dispatch.SetJavaObject(probe);
        ASSERT_EQ(owner.m_ctrl.ReflectObject(probe, owner.m_dispatch.GetTypeInfo()), 1);
    }
    void TearDown() override
    {
        owner.m_dispatch.GetTypeInfo().Clear();
        if (probe)
            env->DeleteGlobalRef(probe);
    }
    int32_t Call(const char* name, std::initializer_list<Cy_Variant> args, Cy_Variant& result)
    {
        return owner.m_dispatch.CallMethod(Cy_XString(name), args.begin(), int(args.size()), result);
    }

    JNIEnv* env = nullptr;
    jobject probe = nullptr;
    TestOwner owner {Cy_XString(applet_test::TestClasses())};
};

TEST_F(ProbeFixture, RecordsNameTypesAndSignature)
{
    Cy_AppletMethodInfo* add = owner.m_dispatch.GetTypeInfo().FindMethod("add");
    ASSERT_NE(add, nullptr);
    EXPECT_STREQ(add->m_retType.m_strTypeName, "int");
    ASSERT_EQ(add->GetParamCount(), 2);
    EXPECT_STREQ(add->GetParam(0)->m_strTypeName, "int");
    Cy_AppletMethodInfo* echo = owner.m_dispatch.GetTypeInfo().FindMethod("echo");
    ASSERT_NE(echo, nullptr);
    EXPECT_STREQ(echo->GetParam(0)->m_strTypeName, "class java.lang.String");

    Cy_Variant result;
    ASSERT_EQ(Call("add", {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3))}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.GetInt32Raw(), 5);
    EXPECT_STREQ(add->m_strSignature, "(II)I");
    // The direct superclass (Object) is reflected too; further up nothing.
    EXPECT_NE(owner.m_dispatch.GetTypeInfo().FindMethod("hashCode"), nullptr);
}

TEST_F(ProbeFixture, ResultsByReturnType)
{
    struct Row {
        const char* method;
        Cy_Variant argument;
        uint8_t tag;
        double number;
        const char* text;
    } rows[] = {
        {"longOf", Cy_Variant(int32_t(2147483647)), CY_VT_DOUBLE, 2147483647.0, nullptr},
        {"longOf", Cy_Variant(int32_t(2147483646)), CY_VT_INT32, 2147483646.0, nullptr},
        {"longOf", Cy_Variant(-2147483647.0), CY_VT_INT32, -2147483647.0, nullptr},
        {"longOf", Cy_Variant(-2147483648.0), CY_VT_DOUBLE, -2147483648.0, nullptr},
        {"half", Cy_Variant(int32_t(3)), CY_VT_DOUBLE, 1.5, nullptr},
        {"not", Cy_Variant(true), CY_VT_BOOLEAN, 0, nullptr},
        {"lowByte", Cy_Variant(int32_t(0x1FF)), CY_VT_INT32, -1, nullptr},
        {"echo", Cy_Variant(Cy_XString("a\xea\xb0\x80\xf0\x9f\x98\x80")), CY_VT_STRING, 0,
         "a\xea\xb0\x80\xf0\x9f\x98\x80"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        Cy_Variant result;
        ASSERT_EQ(Call(row.method, {row.argument}, result), 0);
        EXPECT_EQ(result.GetTag(), row.tag);
        if (row.text)
            EXPECT_STREQ(result.ToString(), row.text);
        else if (row.tag != CY_VT_BOOLEAN)
            EXPECT_EQ(result.ToDouble(), row.number);
    }

    Cy_Variant result;
    ASSERT_EQ(Call("tenth", {}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(result.GetDoubleRaw(), 0.1);
    ASSERT_EQ(Call("letter", {}, result), 0);
    EXPECT_STREQ(result.ToString(), "Q");
    ASSERT_EQ(Call("negative", {}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.GetInt32Raw(), -2);
    ASSERT_EQ(Call("hangul", {}, result), 0);
    EXPECT_STREQ(result.ToString(), "\xea\xb0\x80");
    ASSERT_EQ(Call("touch", {}, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.GetInt32Raw(), 0);
    ASSERT_EQ(Call("touched", {}, result), 0);
    EXPECT_EQ(result.GetInt32Raw(), 1);
}

TEST_F(ProbeFixture, CharArguments)
{
    struct Row {
        const char* text;
        int32_t code;
    } rows[] = {{"A", 0x41}, {"\xea\xb0\x80", 0xAC00}, {"", 0}, {"\xff", 0xFFFF}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Cy_Variant result;
        ASSERT_EQ(Call("charCode", {Cy_Variant(Cy_XString(row.text))}, result), 0);
        EXPECT_EQ(result.GetInt32Raw(), row.code);
    }
}

TEST_F(ProbeFixture, StringWithNulReachesJavaWhole)
{
    Cy_Variant text;
    text.SetStr("a\0b", 3);
    Cy_Variant result;
    ASSERT_EQ(Call("length", {text}, result), 0);
    EXPECT_EQ(result.GetInt32Raw(), 3);
}

TEST_F(ProbeFixture, ReturnedObjectResolvesThroughTheOwnersRecords)
{
    Cy_Variant result;
    ASSERT_EQ(Call("point", {}, result), 0);
    ASSERT_EQ(result.GetTag(), CY_VT_OBJECT);
    auto* wrap = CyObjectAs<Cy_AppletDispatch>(result.ToObject());
    ASSERT_NE(wrap, nullptr);
    EXPECT_STREQ(wrap->GetTypeName(), "AppletDispatch");
    EXPECT_EQ(wrap->GetRefCount(), 1);
    // Point's own records know getX; the call looks in the probe's.
    EXPECT_NE(wrap->GetTypeInfo().FindMethod("getX"), nullptr);
    Cy_Variant inner;
    EXPECT_EQ(wrap->CallMethod(Cy_XString("getX"), nullptr, 0, inner), -1);
    // toString is one of the probe's records: Point's own answers.
    ASSERT_EQ(wrap->CallMethod(Cy_XString("toString"), nullptr, 0, inner), 0);
    EXPECT_STREQ(inner.ToString(), "java.awt.Point[x=3,y=4]");

    ASSERT_EQ(Call("nothing", {}, result), 0);
    auto* empty = CyObjectAs<Cy_AppletDispatch>(result.ToObject());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetJavaObject(), nullptr);
    EXPECT_EQ(empty->GetTypeInfo().GetMethodCount(), 0);
}

TEST_F(ProbeFixture, WrapperOutlivingItsControllerAnswersMinusOne)
{
    Cy_Variant result;
    {
        TestOwner other {Cy_XString(applet_test::TestClasses())};
        other.m_dispatch.SetJavaObject(probe);
        ASSERT_EQ(other.m_ctrl.ReflectObject(probe, other.m_dispatch.GetTypeInfo()), 1);
        ASSERT_EQ(other.m_dispatch.CallMethod(Cy_XString("point"), nullptr, 0, result), 0);
    }
    auto* wrap = CyObjectAs<Cy_AppletDispatch>(result.ToObject());
    ASSERT_NE(wrap, nullptr);
    Cy_Variant inner;
    EXPECT_EQ(wrap->CallMethod(Cy_XString("toString"), nullptr, 0, inner), -1);
    EXPECT_EQ(wrap->GetProperty(Cy_XString("x"), inner), -1);
}

TEST_F(ProbeFixture, CallsThatCannotBeMade)
{
    Cy_Variant result;
    EXPECT_EQ(Call("add", {Cy_Variant(int32_t(1))}, result), -1);       // another count
    EXPECT_EQ(Call("missing", {}, result), -1);                          // no record
    EXPECT_EQ(Call("fail", {}, result), -1);                             // threw, cleared
    EXPECT_FALSE(env->ExceptionCheck());
    // The name matches without regard to case, and the Java name is called.
    ASSERT_EQ(Call("ADD", {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3))}, result), 0);
    EXPECT_EQ(result.GetInt32Raw(), 5);
    EXPECT_EQ(owner.m_ctrl.InvokeMethod("add", nullptr, 0, result, nullptr), -1);  // no object
}

TEST_F(ProbeFixture, OtherThreadsNeverUseTheWindowThreadsEnvironment)
{
    int32_t answer = 0;
    std::thread other([&] {
        Cy_Variant args[2] = {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3))};
        Cy_Variant result;
        answer = owner.m_dispatch.CallMethod(Cy_XString("add"), args, 2, result);
    });
    other.join();
    EXPECT_EQ(answer, -1);
    Cy_AppletTypeInfo elsewhere;
    std::thread reflecting([&] { answer = owner.m_ctrl.ReflectObject(probe, elsewhere); });
    reflecting.join();
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(elsewhere.GetMethodCount(), 0);
}

TEST(AppletJniType, DescriptorsOfTypeNames)
{
    struct Row {
        const char* name;
        const char* descriptor;
    } rows[] = {
        {"int", "I"}, {"boolean", "Z"}, {"byte", "B"}, {"char", "C"}, {"short", "S"}, {"long", "J"},
        {"float", "F"}, {"double", "D"}, {"void", "V"},
        {"class java.lang.String", "Ljava/lang/String;"}, {"class java.awt.Point", "Ljava/awt/Point;"},
        {"interface java.lang.Runnable", "Ljava/lang/Runnable;"}, {"class [I", "[I"},
        {"class [Ljava.lang.String;", "[Ljava/lang/String;"}, {"integer", "integer"}, {"Int", "Int"},
    };
    for (const Row& row : rows) {
        Cy_XString text(row.name);
        Cy_AppletCtrl::ToJniType(text);
        EXPECT_STREQ(text, row.descriptor) << row.name;
    }
}

TEST(AppletJniValue, ArgumentsPastTheirRangeAreDefined)
{
    EXPECT_EQ(CyAppletLongOf(1e300), INT64_MAX);
    EXPECT_EQ(CyAppletLongOf(-1e300), INT64_MIN);
    EXPECT_EQ(CyAppletLongOf(0.0 / 0.0), 0);
    EXPECT_EQ(CyAppletLongOf(-2.9), -2);
    EXPECT_EQ(CyAppletPrimitiveArgument(Cy_AppletJavaKind::Float, Cy_Variant(1e300)).f, INFINITY);
    EXPECT_EQ(CyAppletModifiedUtf8("a\xf0\x9f\x98\x80", -1), "a\xed\xa0\xbd\xed\xb8\x80");
    EXPECT_EQ(CyAppletModifiedUtf8("\xc3", -1), "\xef\xbf\xbd");
}

}  // namespace
