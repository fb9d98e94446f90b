// `lumetra` and the nested name spaces, run through real scripts on a
// platform global: class names read as class objects, the utility methods'
// values and failures, which classes get constructor rows, and removing
// class rows through dotted names.
#include "lumcore/PlatformLib/App/Cy_ZorvGlobalObject.h"

#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/App/Cy_NameSpaceObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// A class whose instances remember the arguments of their constructor.
class Gadget : public Cy_Object {
public:
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        if (name != "constructor")
            return Cy_Object::CallMethod(name, args, argc, result);
        label = argc > 0 ? args[0].ToString() : Cy_XString();
        return 0;
    }
    Cy_XString label;
};

class GadgetClass : public Cy_ClassObject {
public:
    explicit GadgetClass(const char* name) { SetClassName(name); }
    Cy_Object* CreateInstanceObject() const override
    {
        auto* made = new Gadget();
        made->SetClassObjectBase(this);
        return made;
    }
};

class Scripts : public ::testing::Test {
protected:
    void SetUp() override { m_previous = Cy_ScriptObjectTracker::SetCurrent(&m_tracker); }
    void TearDown() override
    {
        m_global->OnDestroy();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previous);
    }

    // Runs text with the global as owner; the run's code.
    int32_t Run(const std::string& text, Cy_Variant& result)
    {
        Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
        module->SetScriptInfo(Cy_XString("zorv.vex"), text.c_str(), int(text.size()), 0, 0);
        int32_t code = module->ParseScript(m_global.Get());
        if (code == 0)
            code = module->ExecuteScript(m_global.Get(), m_global.Get(), nullptr, nullptr, 0, result,
                                         CYEXPR_EXEC_NORMAL);
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        return code;
    }
    std::string Text(const std::string& script)
    {
        Cy_Variant result;
        const int32_t code = Run(script, result);
        return code == 0 ? std::string(result.ToString().GetString()) : "<failed " + std::to_string(uint32_t(code)) + ">";
    }

    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previous = nullptr;
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global = new Cy_PlatformGlobal();
};

TEST_F(Scripts, LumetraReadsTheRegistrysClassesAndConstructsThem)
{
    Cy_ObjectPtrT<GadgetClass> button = new GadgetClass("Button");
    ASSERT_EQ(m_global->GetClassObjectManager().AddClassObject("Button", button.Get()), 1);

    Cy_Variant result;
    ASSERT_EQ(Run("lumetra.Button", result), 0);
    EXPECT_EQ(result.ToObject(), button.Get());

    ASSERT_EQ(Run("new lumetra.Button('b1')", result), 0);
    auto* made = dynamic_cast<Gadget*>(result.ToObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->label, "b1");

    // A class row's call makes an instance of the row's class, whatever the
    // first argument says.
    Cy_ZorvGlobalObject* lumetra = m_global->GetZorvGlobalObject();
    button->SetComponentType(CY_COMPTYPE_BIN);
    ASSERT_EQ(lumetra->AddClassConstructor(Cy_XString("Button"), button.Get()), 0);
    Cy_Variant args[] = {Cy_Variant(Cy_XString("b2"))};
    Cy_Variant made2;
    EXPECT_EQ(lumetra->CallMethod(Cy_XString("Button"), args, 1, made2), 0);
    ASSERT_NE(dynamic_cast<Gadget*>(made2.ToObject()), nullptr);
    EXPECT_EQ(static_cast<Gadget*>(made2.ToObject())->label, "b2");
}

TEST_F(Scripts, UtilityMethodsComputeTheirValues)
{
    const struct {
        const char* script;
        const char* expected;
    } cases[] = {
        {"lumetra.ceil(1.234, 2)", "1.24"},
        {"lumetra.ceil(1.5, 0)", "2"},
        {"lumetra.floor(-1.5)", "-2"},
        {"lumetra.floor(1.239, 2)", "1.23"},
        {"lumetra.round(2.5)", "3"},
        {"lumetra.round(-2.5)", "-2"},
        {"typeof lumetra.round()", "undefined"},
        {"lumetra.isAlpha(65)", "true"},
        {"lumetra.isAlpha('Ab1')", "false"},
        {"lumetra.isAlphaNumeric('Ab1')", "true"},
        {"lumetra.isUpper('AB') + ',' + lumetra.isLower('ab') + ',' + lumetra.isLower('aB')", "true,true,false"},
        {"lumetra.isSpace(' \\t')", "true"},
        {"typeof lumetra.isNumeric('')", "undefined"},
        {"typeof lumetra.isNumeric(1.5)", "undefined"},
        {"lumetra.isNumeric('0123')", "true"},
        {"isNaN(lumetra.toNumber())", "true"},
        {"parseInt('4') + Math.floor(1.5) + new Date(5).getTime()", "10"},
        {"lumetra.toNumber('12')", "12"},
        {"lumetra.toNumber('x', 0)", "0"},
        {"lumetra.wrapQuote('a\"b\\\\c')", "\"a\\\"b\\\\c\""},
        {"lumetra.stripQuote('\"a\\\\\"b\"')", "a\"b"},
        {"lumetra.wrapQuote()", "\"\""},
        {"lumetra.base64Encode('h\\u00e9!')", "aMOpIQ=="},
        {"lumetra.base64Decode('aMOpIQ==')", "h\xC3\xA9!"},
        {"lumetra.base64Encode('')", ""},
        {"lumetra.utf8Encode('\\u00e9')", "\xC3\x83\xC2\xA9"},
        {"lumetra.utf8Decode(lumetra.utf8Encode('h\\u00e9\\u4e2d'))", "h\xC3\xA9\xE4\xB8\xAD"},
        {"lumetra.parseDate('1/2/2020 03:04:05 GMT+0')", "1577934245000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.script), c.expected) << c.script;
}

TEST_F(Scripts, ConversionsFailOnInputTheyCannotConvert)
{
    const struct {
        const char* script;
        uint32_t code;
    } cases[] = {
        {"lumetra.base64Decode('aMOp!Q==')", 0x85000001u},  // not the alphabet
        {"lumetra.base64Decode('aMO')", 0x85000001u},       // not whole groups
        {"lumetra.base64Decode('aQ=x')", 0x85000001u},      // padding inside
        {"lumetra.base64Decode('aR==')", 0x85000001u},      // bits after the last byte
        {"lumetra.utf8Decode('\\u4e2d')", 0x85000001u},     // no byte
        {"lumetra.utf8Decode('\\u00c3')", 0x85000001u},     // a cut sequence
        {"lumetra.parseDate('someday')", 0x85000001u},
        {"lumetra.base64Encode()", 0x8500012Bu},
        {"lumetra.utf8Encode()", 0x8500012Bu},
        {"lumetra.parseDate()", 0x8500012Bu},
    };
    for (const auto& c : cases) {
        Cy_Variant result;
        EXPECT_EQ(uint32_t(Run(c.script, result)), c.code) << c.script;
    }
}

TEST(Cy_ZorvGlobalObject, ConstructorRowsAreMadeOnlyForClassesScriptsMayCreate)
{
    Cy_ObjectPtrT<Cy_ZorvGlobalObject> lumetra = new Cy_ZorvGlobalObject();
    Cy_ObjectPtrT<GadgetClass> moduleClass = new GadgetClass("Grid");
    moduleClass->SetComponentType(CY_COMPTYPE_BIN);
    Cy_ObjectPtrT<GadgetClass> plain = new GadgetClass("lumetra.Plain");
    Cy_ObjectPtrT<GadgetClass> internal = new GadgetClass("Inner");
    internal->SetComponentType(CY_COMPTYPE_BIN);
    internal->SetStatus(0x101);
    Cy_ObjectPtrT<Cy_DummyClassObject> placeholder = new Cy_DummyClassObject();
    placeholder->SetClassName("Chart");
    placeholder->SetComponentType(CY_COMPTYPE_BIN);

    const struct {
        const char* name;
        Cy_ClassObjectBase* classObject;
        int32_t result;
        const char* row;
    } cases[] = {
        {"Grid", moduleClass.Get(), 0, "Grid"},
        {"Plain", plain.Get(), -1, nullptr},             // neither a module class nor under lumetra
        {"lumetra.Plain", plain.Get(), 0, "Plain"},      // the row drops the prefix of the class name
        {"Inner", internal.Get(), -1, nullptr},          // internal: status 0x100
        {"lumetra.Chart", placeholder.Get(), 0, "Chart"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lumetra->AddClassConstructor(Cy_XString(c.name), c.classObject), c.result) << c.name;
        if (c.row) {
            const _MAP_OBJMETHOD_INFO* row = lumetra->FindObjMethodInfo(c.row);
            ASSERT_NE(row, nullptr) << c.name;
            EXPECT_EQ(row->info.callKind, 2);
            EXPECT_STREQ(row->info.helpText, c.classObject->GetClassName());
        }
    }
    EXPECT_EQ(lumetra->FindObjMethodInfo("Inner"), nullptr);
    EXPECT_EQ(lumetra->FindObjMethodInfo("Grid")->info.methodFlag, 1);
    // Once own rows exist, the utility rows are found only when copied in.
    EXPECT_EQ(lumetra->FindObjMethodInfo("ceil"), nullptr);
    lumetra->CopyClassMethods();
    EXPECT_NE(lumetra->FindObjMethodInfo("ceil"), nullptr);
    EXPECT_EQ(lumetra->GetObjMethodMapCount(), 17 + 3);
}

// Class rows are made only once the method map is read, so the rows
// given before it must come out as if each had been made at once: a later
// row under the same key renames the earlier one, a removal or a reset
// takes what was given before it, and a row takes the texts it is given.
TEST(Cy_ZorvGlobalObject, ClassRowsGivenBeforeAReadAnswerAsIfMadeAtOnce)
{
    Cy_ObjectPtrT<Cy_ZorvGlobalObject> lumetra = new Cy_ZorvGlobalObject();
    Cy_ObjectPtrT<GadgetClass> grid = new GadgetClass("Grid");
    Cy_ObjectPtrT<GadgetClass> sheet = new GadgetClass("Sheet");
    for (GadgetClass* made : {grid.Get(), sheet.Get()})
        made->SetComponentType(CY_COMPTYPE_BIN);

    const Cy_XString name("Grid");
    ASSERT_EQ(lumetra->AddClassConstructor(name, grid.Get()), 0);
    // The same key for another class: the row is renamed after it.
    ASSERT_EQ(lumetra->AddClassConstructor(name, sheet.Get()), 0);
    EXPECT_EQ(lumetra->FindObjMethodInfo("Grid"), nullptr);
    ASSERT_NE(lumetra->FindObjMethodInfo("Sheet"), nullptr);
    EXPECT_STREQ(lumetra->FindObjMethodInfo("Sheet")->info.helpText, "Sheet");
    EXPECT_EQ(lumetra->GetObjMethodMapCount(), 1);

    // A name that reads as the class's shares its text with the row.
    const Cy_XString gridName("Grid");
    ASSERT_EQ(lumetra->AddClassConstructor(gridName, grid.Get()), 0);
    const _MAP_OBJMETHOD_INFO* row = lumetra->FindObjMethodInfo("Grid");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->item.name, gridName.GetString());
    EXPECT_EQ(row->info.helpText, gridName.GetString());

    // A reset forgets a row given and never read.
    ASSERT_EQ(lumetra->AddClassConstructor(Cy_XString("Sheet"), sheet.Get()), 0);
    lumetra->ResetContent();
    EXPECT_EQ(lumetra->FindObjMethodInfo("Sheet"), nullptr);
    EXPECT_EQ(lumetra->FindObjMethodInfo("Grid"), nullptr);

    // A removal takes the row given before it.
    Cy_ObjectPtrT<Cy_NameSpaceObject> space = new Cy_NameSpaceObject("nx");
    Cy_ObjectPtrT<GadgetClass> tree = new GadgetClass("nx.Tree");
    ASSERT_EQ(space->AddClassInfo("Tree", tree.Get()), 0);
    ASSERT_EQ(space->DeleteClassInfo(Cy_XString(), Cy_XString("Tree")), 0);
    EXPECT_EQ(space->FindObjMethodInfo("Tree"), nullptr);
    EXPECT_EQ(space->GetObjMethodMapCount(), 0);
    space->Destroy();
}

TEST(Cy_NameSpaceObject, ClassRowsAreNamedAfterTheLeafAndRemovedThroughDottedNames)
{
    Cy_ObjectPtrT<Cy_NameSpaceObject> outer = new Cy_NameSpaceObject("nx");
    Cy_ObjectPtrT<Cy_NameSpaceObject> inner = new Cy_NameSpaceObject("ui");
    Cy_Variant held;
    held.SetObjectValue(inner.Get(), 0);
    ASSERT_EQ(outer->AddProperty(Cy_XString("ui"), held), 0);
    ASSERT_EQ(outer->AddProperty(Cy_XString("plain"), Cy_Variant(int32_t(7))), 0);

    Cy_ObjectPtrT<GadgetClass> tree = new GadgetClass("nx.ui.Tree");
    Cy_ObjectPtrT<GadgetClass> hidden = new GadgetClass("nx.ui.Hidden");
    hidden->SetStatus(0x100);
    EXPECT_EQ(inner->AddClassInfo("Tree", tree.Get()), 0);
    EXPECT_EQ(inner->AddClassInfo("Hidden", hidden.Get()), -1);
    EXPECT_EQ(outer->AddClassInfo("Tree", tree.Get()), 0);
    ASSERT_NE(inner->FindObjMethodInfo("Tree"), nullptr);
    EXPECT_STREQ(inner->FindObjMethodInfo("Tree")->info.helpText, "nx.ui.Tree");
    EXPECT_EQ(inner->GetObjMethodMapCount(), 1);

    // A part that names no name space removes nothing.
    EXPECT_EQ(outer->DeleteClassInfo(Cy_XString(), Cy_XString("plain.Tree")), 0);
    EXPECT_EQ(outer->DeleteClassInfo(Cy_XString(), Cy_XString("missing.Tree")), 0);
    EXPECT_NE(inner->FindObjMethodInfo("Tree"), nullptr);
    EXPECT_NE(outer->FindObjMethodInfo("Tree"), nullptr);

    EXPECT_EQ(outer->DeleteClassInfo(Cy_XString(), Cy_XString("ui.Tree")), 0);
    EXPECT_EQ(inner->FindObjMethodInfo("Tree"), nullptr);
    EXPECT_NE(outer->FindObjMethodInfo("Tree"), nullptr);

    Cy_Variant value;
    EXPECT_EQ(outer->GetProperty(Cy_XString("plain"), value), 0);
    EXPECT_EQ(value.ToInt32(), 7);
    outer->Destroy();
}

}  // namespace
