// Keyword and unit tables, the expression scope with the dotted paths the
// script module resolves in it, and the stopwatch.
#include "lumbase/object/Cy_EnumTables.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/text/Cy_Locale.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace {

// The second argument of ConvToValue is the answer for a name the table lacks. The cases pass -1
// because the identifiers listed here are positive, so a miss stands apart from a hit; unknown,
// empty and null names take that path.
TEST(Cy_EnumInfo, LocaleCodes)
{
    struct Case {
        const char* name;
        int expected;
    };
    const Case toValue[] = {
        {"ko_KR", 0x412}, {"en_US", 0x409}, {"zh_TW", 0x404}, {"es_ES", 0xC0A}, {"de_CH", 0x807},
        {"ar_SA", 0x401}, {"nn_NO", 0x414},
        // Keywords ignore case: the hash folds it as the comparison does.
        {"KO_KR", 0x412}, {"Zh_Tw", 0x404},
        {"xx_XX", -1}, {"", -1}, {nullptr, -1},
    };
    for (const Case& c : toValue)
        EXPECT_EQ(g_Enum_LocaleCode.ConvToValue(c.name, -1), c.expected) << (c.name ? c.name : "(null)");

    EXPECT_STREQ(g_Enum_LocaleCode.ConvToName(0x409).GetString(), "en_US");
    // Two names share 0x414: nn_NO converts to it above, while the way back answers nb_NO.
    // Converting a name to its value and back therefore need not give the same name.
    EXPECT_STREQ(g_Enum_LocaleCode.ConvToName(0x414).GetString(), "nb_NO");
    EXPECT_STREQ(g_Enum_LocaleCode.ConvToName(12345).GetString(), "");
    // Compares addresses, not text: a miss must answer the shared null string itself, so the
    // returned reference does not depend on a temporary.
    EXPECT_EQ(&g_Enum_LocaleCode.ConvToName(12345), &Cy_XString::_CyNullString);
}

TEST(Cy_EnumInfo, LocaleCodesAgreeWithTheLocaleTable)
{
    ASSERT_EQ(g_Enum_LocaleCode.GetCount(), 115);
    const Cy_NoCaseNamedRefItemHashArrayObject* items = g_Enum_LocaleCode.GetItems();
    EXPECT_STREQ(items->GetAt(0).name.GetString(), "af_ZA");
    EXPECT_STREQ(items->GetAt(114).name.GetString(), "zh_TW");
    for (int i = 0; i < items->GetCount(); ++i) {
        const Cy_NoCaseNamedRefItem& item = items->GetAt(i);
        SCOPED_TRACE(item.name.GetString());
        EXPECT_EQ(item.extra, 0);
        // Every name is found again, and its identifier is the one the
        // locale table publishes.
        EXPECT_EQ(g_Enum_LocaleCode.ConvToValue(item.name, -1), item.value);
        const uint32_t lcid = CyLocaleLCID(item.name);
        // An identifier of zero is taken as no entry in the locale table, and the comparison is
        // skipped. The other names must agree, with the signed table value cast to the unsigned
        // type first.
        if (lcid != 0) {
            EXPECT_EQ(static_cast<uint32_t>(item.value), lcid);
        }
    }
}

TEST(Cy_EnumInfo, BuildingSkipsEmptyAndRepeatedNames)
{
    // A table built with count 0 has no item array at all, so both lookups have to answer without
    // one: the caller's 7 for a name, empty text for a value.
    const Cy_EnumInfo empty(0);
    EXPECT_EQ(empty.GetItems(), nullptr);
    EXPECT_EQ(empty.ConvToValue("a", 7), 7);
    EXPECT_STREQ(empty.ConvToName(0).GetString(), "");

    // Enough names to rebuild the buckets several times over.
    const Cy_EnumInfo table(9, "auto", 0, 10, nullptr, 1, 0, "", 2, 0, "Wait", 3, 0, "auto", 4, 0, "AUTO", 5, 0,
                            "wait", 6, 0, "help", 3, 0, "Pointer", 7, 0);
    // Nine triples of name, value and extra go in. The null and empty names are dropped, and the
    // later "auto", "AUTO" and "wait" repeat earlier names when case is ignored, which leaves
    // auto, Wait, help and Pointer.
    EXPECT_EQ(table.GetCount(), 4);
    // The first of the repeated names keeps its data: "auto" stays 0 rather than becoming 4 or 5,
    // and its extra stays 10.
    EXPECT_EQ(table.ConvToValue("auto", -1), 0);
    EXPECT_EQ(table.ConvToValue("WAIT", -1), 3);
    EXPECT_EQ(table.ConvToValue("pointer", -1), 7);
    EXPECT_EQ(table.GetItems()->GetAt(0).extra, 10);
    // The first name in table order with the value.
    EXPECT_STREQ(table.ConvToName(3).GetString(), "Wait");
}

// Each row has a symbol and four numbers, read by column 0 to 3; another column, or an unknown
// symbol, answers def. Unlike keywords, symbols are matched with their case, so "PX" misses the
// row "px".
TEST(Cy_UnitInfo, Columns)
{
    const Cy_UnitInfo size(1, "px", 0.0, 65536.0, 0.0, 0);
    const Cy_UnitInfo units(4, "%", 0.0, 100.0, 0.0, 256, "", 1.0, 1.0, 1.0, 0, "pt", -5.5, 72.0, 1.25, 0, "%", 9.0,
                            9.0, 9.0, 9);
    struct Case {
        const Cy_UnitInfo* table;
        const char* symbol;
        int column;
        // Where the stored number is 0 the cases pass 7, so the answer shows whether the row was
        // read: column 0 of "px" gives the stored 0, column 4 gives the 7.
        float def;
        float expected;
    };
    const Case cases[] = {
        {&size, "px", 1, 0, 65536}, {&size, "px", 0, 7, 0},     {&size, "px", 3, 7, 0},
        {&size, "px", 4, 7, 7},     {&size, "px", -1, 7, 7},    {&size, "em", 1, 7, 7},
        {&size, "PX", 1, 7, 7},     {&units, "%", 1, 0, 100},   {&units, "pt", 0, 0, -5.5f},
        {&units, "pt", 2, 0, 1.25f}, {&units, "", 0, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table->ConvToValue(c.symbol, c.column, c.def), c.expected)
            << c.symbol << " column " << c.column;
    // Of the four rows the empty symbol and the second "%" are dropped. Two remain, and the first
    // "%" keeps its 256 instead of the 9 given later.
    ASSERT_EQ(units.GetCount(), 2);
    EXPECT_EQ(units.GetItems()->GetAt(0).value, 256);
}

// --- the expression scope -----------------------------------------------------------------

// A named root with a child, as a form holds its components.
class Form : public Cy_Object {
public:
    Cy_Object* GetChildObject(const char* id) const override
    {
        // A null id becomes empty text first, since building a std::string from a null pointer is
        // undefined. The answer is a raw pointer to an object that the form keeps alive.
        return std::string(id ? id : "") == "ds" ? child.Get() : nullptr;
    }
    Cy_ObjectPtr child{new Cy_Object};
};

TEST(Cy_ExprObject, RegisteredRootsAreVariablesOfTheScope)
{
    Cy_ExprObject scope;
    Cy_ObjectPtrT<Form> form(new Form);
    EXPECT_STREQ(scope.GetTypeName(), "ExprObject");
    ASSERT_NE(scope.GetGlobalObject(), nullptr);
    EXPECT_STREQ(scope.GetGlobalObject()->GetTypeName(), "JGlobalObject");

    EXPECT_EQ(scope.AddProperty(Cy_XString("form"), form), 0);
    EXPECT_EQ(scope.AddProperty(Cy_XString("form"), form), -1);

    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info{};
    // The holder receives a reference to the variable rather than a copy, which the tag check
    // shows; ToObject follows it to the form. A found name answers 1, a miss -1.
    EXPECT_EQ(scope.GetObjectByName(Cy_XString("form"), &holder, info, 0), 1);
    EXPECT_EQ(holder.GetTag(), CY_VT_BYREF);
    EXPECT_EQ(holder.ToObject(), form.Get());
    EXPECT_EQ(scope.GetObjectByName(Cy_XString("other"), &holder, info, 0), -1);

    // Unregistered names are not added by SetVariable.
    EXPECT_EQ(scope.SetVariable(Cy_XString("other"), Cy_Variant(int32_t(1))), -1);
    Cy_Variant out;
    EXPECT_EQ(scope.GetVariable(Cy_XString("other"), out, 0), CY_NO_VARIABLE);
    EXPECT_EQ(scope.SetVariable(Cy_XString("form"), Cy_Variant(int32_t(2))), 0);
    EXPECT_EQ(scope.GetVariable(Cy_XString("form"), out, 0), 0);
    EXPECT_EQ(out.ToInt32(), 2);

    // Registered roots are neither deleted nor enumerated through the scope.
    EXPECT_EQ(scope.DelVariable(Cy_XString("form")), CY_NO_VARIABLE);
    EXPECT_EQ(scope.GetVariable(Cy_XString("form"), out, 0), 0);
    Cy_XString name;
    for (int at = scope.GetNextEnumerable(-1, name, 0); at >= 0; at = scope.GetNextEnumerable(at, name, 0))
        EXPECT_STRNE(name.GetString(), "form");

    EXPECT_EQ(scope.GetRunBaseObject(), nullptr);
    scope.SetRunBaseObject(form);
    EXPECT_EQ(scope.GetRunBaseObject(), form.Get());
    // The single reference is the test's own pointer. SetRunBaseObject adds none, so whoever sets
    // a run base object has to keep it alive; the variable "form" holds 2 by now and adds none
    // either.
    EXPECT_EQ(form->GetRefCount(), 1);
}

// Evaluates path in scope the way the object model does: parse, then run
// with the scope as owner and `this`.
int32_t Evaluate(Cy_ExprObject& scope, const char* path, Cy_Variant& result, int baseLine = 0)
{
    Cy_ScriptModule module;
    module.SetScriptInfo(Cy_XString("GetDecendantProperty"), path, -1, baseLine, 0);
    const int32_t parsed = module.ParseScript(&scope);
    if (parsed != 0)
        return parsed;
    return module.ExecuteScript(&scope, &scope, nullptr, nullptr, 0, result, CYEXPR_EXEC_DEFAULT);
}

// The first name and later names fail differently. An unknown first name is an error, a missing
// member such as info.missing gives an empty value with code 0, and a further step from that value
// fails. The property eventid and the variable count are both reached as members.
TEST(Cy_ScriptModule, ResolvesDottedPathsInAScope)
{
    Cy_ExprObject scope;
    Cy_ObjectPtrT<Form> form(new Form);
    Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
    info->SetEventID(Cy_XString("onload"));
    info->AddVariable(Cy_XString("count"), Cy_Variant(int32_t(4)), 0);
    scope.AddProperty(Cy_XString("form"), form);
    scope.AddProperty(Cy_XString("info"), info);

    struct Case {
        const char* path;
        int32_t code;
        Cy_Object* object;   // the object expected, when not null
        const char* text;    // else the value's text; both null: EMPTY or NULL
    };
    const Case cases[] = {
        {"form", 0, form.Get(), nullptr},
        {" form . ds ; ", 0, form->child.Get(), nullptr},
        {"this.form.ds", 0, form->child.Get(), nullptr},
        {"info.eventid", 0, nullptr, "onload"},
        {"info.count", 0, nullptr, "4"},
        {"info.missing", 0, nullptr, nullptr},
        {"undefined", 0, nullptr, nullptr},
        {"", 0, nullptr, nullptr},
        {"nothing", CyEngineCode(0x85000108u), nullptr, nullptr},          // undefined identifier
        {"info.missing.deeper", CyEngineCode(0x85000106u), nullptr, nullptr},  // member of undefined
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Cy_Variant result;
        EXPECT_EQ(Evaluate(scope, c.path, result), c.code);
        if (c.object)
            EXPECT_EQ(result.ToObject(), c.object);
        else if (c.text)
            EXPECT_STREQ(result.ToString().GetString(), c.text);
        else
            EXPECT_TRUE(result.IsEmptyOrNull());
    }
}

TEST(Cy_ScriptModule, SyntaxErrorsAreRecordedWithTheirLine)
{
    struct Case {
        const char* text;
        int baseLine;
        uint32_t code;
        int32_t line;
    };
    const Case cases[] = {
        {"a..b", 0, 0x85000125, 1}, {"a b", 0, 0x85000008, 1}, {"1a", 0, 0x85000006, 1},
        {"a.", 0, 0x85000125, 1},   {"a.\n\n+", 10, 0x85000125, 13}, {"f(1", 0, 0x85000041, 1},
    };
    Cy_ExprObject scope;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        Cy_ScriptModule module;
        module.SetScriptInfo(Cy_XString("GetDecendantProperty"), c.text, -1, c.baseLine, 0);
        EXPECT_EQ(uint32_t(module.ParseScript(&scope)), c.code);
        EXPECT_EQ(uint32_t(CyLastManagedError()), c.code);
        const Cy_Variant error = CyLastManagedErrorValue();
        ASSERT_NE(error.ToObject(), nullptr);
        ASSERT_TRUE(error.ToObject()->IsInstanceOf(Cy_ParseErrorObject::_TypeCode()));
        EXPECT_EQ(static_cast<const Cy_ParseErrorObject*>(error.ToObject())->m_line, c.line);
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
}

TEST(Cy_ScriptModule, RunsAFunctionWithItsArguments)
{
    Cy_ObjectPtr parent(new Cy_Object), owner(new Cy_Object);
    Cy_Object* seenThis = nullptr;
    Cy_Object* seenCaller = nullptr;
    // Declared before it is assigned because the lambda captures it by reference and calls
    // GetCaller on it while running.
    Cy_ObjectPtrT<Cy_JFunctionObject> function;
    function = new Cy_JFunctionObject(parent, [&](Cy_Object*, Cy_Object* self, const Cy_Variant* args, int argc,
                                                  Cy_Variant& out) {
        seenThis = self;
        seenCaller = function->GetCaller();
        out.Set(int32_t(argc == 1 ? args[0].ToInt32() * 2 : -1));
        return 0;
    });
    EXPECT_STREQ(function->GetTypeName(), "JFunctionObject");

    // A native function run without a this object runs on its parent.
    const Cy_Variant argument(int32_t(21));
    Cy_Variant result;
    EXPECT_EQ(function->CallMethod(owner, nullptr, nullptr, &argument, 1, result), 0);
    EXPECT_EQ(result.ToInt32(), 42);
    EXPECT_EQ(seenThis, parent.Get());
    EXPECT_EQ(seenCaller, nullptr);

    Cy_ObjectPtr caller(new Cy_Object);
    // The caller is known to the function for the length of the call: the lambda sees it here, and
    // GetCaller answers null again afterwards. No arguments are passed, so the lambda does not
    // read args and answers -1.
    function->CallMethod(owner, owner, caller, nullptr, 0, result);
    EXPECT_EQ(seenThis, owner.Get());
    EXPECT_EQ(seenCaller, caller.Get());
    EXPECT_EQ(function->GetCaller(), nullptr);
}

TEST(Cy_ElapsedTime, MeasuresWallClockSeconds)
{
    Cy_ElapsedTime watch;
    watch.SetStartTime();
    const double now = watch.GetElapsedTime();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 1.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double later = watch.GetElapsedTime();
    EXPECT_GE(later, 0.025);
    EXPECT_LT(later, 5.0);
}

TEST(Cy_EnumInfo, TablesTellTheirKindWhileTheyLive)
{
    // Kept as a number: the table's address is only compared, never read.
    uintptr_t gone = 0;
    {
        Cy_EnumInfo keywords(1, "a", 1, 0);
        Cy_UnitInfo units(1, "px", 0.0, 10.0, 1.0, 0);
        EXPECT_EQ(CyValueTableKind::Keyword, CyValueTableKindOf(&keywords));
        EXPECT_EQ(CyValueTableKind::Unit, CyValueTableKindOf(&units));
        EXPECT_EQ(CyValueTableKind::Keyword, CyValueTableKindOf(&g_Enum_LocaleCode));
        gone = reinterpret_cast<uintptr_t>(&keywords);
    }
    // A table is known by its address while it lives. Once the block has ended that address must
    // answer None, and so must the address of a plain int and null, none of which may be read as a
    // table.
    EXPECT_EQ(CyValueTableKind::None, CyValueTableKindOf(reinterpret_cast<const void*>(gone)));
    const int notATable = 0;
    EXPECT_EQ(CyValueTableKind::None, CyValueTableKindOf(&notATable));
    EXPECT_EQ(CyValueTableKind::None, CyValueTableKindOf(nullptr));
}

}  // namespace
