// The edit component context's text filters as SetText applies them, the
// IME and password hooks, and the mask edit's switch between the number
// and the string engine with the value it keeps.
#include "tests/doubles/Cy_TestEditComp.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MENumLogic.h"
#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"

#include <gtest/gtest.h>

namespace {

// SetUp makes a fresh component for each test, and TearDown takes the focus from whichever
// component the test ends with, so a test that called OnSetFocus need not undo it.
class Cy_EditCompCtxPropsTest : public ::testing::Test {
protected:
    void SetUp() override { comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp); }
    void TearDown() override { (void)Ctx().OnKillFocus(nullptr); }

    // Looked up through comp on every call: a reference kept from before comp is replaced would
    // belong to the earlier component.
    Cy_EditCompCtx& Ctx() { return *comp->Context(); }
    // Set and SetText only write the component's property. A bound context takes up the change
    // when the test then calls the matching PropSet hook.
    void Set(Cy_EditProp which, int value) { comp->Set(which, Cy_Variant(int32_t(value))); }
    void SetText(Cy_EditProp which, const char* value) { comp->Set(which, Cy_Variant(Cy_XString(value))); }

    Cy_ObjectPtrT<Cy_TestEditComp> comp;
};

// One case: prop is given value on an edit of the given kind, and text must come out as expected.
struct FilterRow {
    const char* name;
    uint32_t kind;
    Cy_EditProp prop;
    int value;
    const char* text;
    const char* expected;
};

// An InputType value names what is kept, an InputFilter value what is removed: 0x200 turns "a1b2"
// into "12" as a type but takes the digits out as a filter. The escaped bytes are UTF-8 characters
// that must pass or go whole, and width is not byte count: the half row keeps a character of three
// bytes.
const FilterRow kFilterRows[] = {
    {"inputtype digit", CY_EDITKIND_EDIT, Cy_EditProp::InputType, 0x200, "a1b2", "12"},
    {"inputtype number", CY_EDITKIND_EDIT, Cy_EditProp::InputType, 0x1000, "1,2-3.4a+", "1,2-3.4"},
    {"inputtype english", CY_EDITKIND_EDIT, Cy_EditProp::InputType, 0x2000, "a1B\xea\xb0\x80", "aB"},
    {"inputtype full", CY_EDITKIND_EDIT, Cy_EditProp::InputType, 0x8000,
     "a\xea\xb0\x80\xef\xbd\xb1\xef\xbc\xa1", "\xea\xb0\x80\xef\xbc\xa1"},
    {"inputtype half", CY_EDITKIND_EDIT, Cy_EditProp::InputType, 0x4000, "a\xea\xb0\x80\xef\xbd\xb1",
     "a\xef\xbd\xb1"},
    {"inputtype keeps line breaks", CY_EDITKIND_TEXTAREA, Cy_EditProp::InputType, 0x200, "1\r\na2", "1\r\n2"},
    {"inputtype unset", CY_EDITKIND_EDIT, Cy_EditProp::InputType, -1, "a1", "a1"},
    {"inputmode upper", CY_EDITKIND_EDIT, Cy_EditProp::InputMode, 1, "abc\xc3\xa4", "ABC\xc3\xa4"},
    {"inputmode lower", CY_EDITKIND_EDIT, Cy_EditProp::InputMode, 2, "ABc", "abc"},
    {"inputfilter space", CY_EDITKIND_EDIT, Cy_EditProp::InputFilter, 0x800, "a b\tc", "abc"},
    {"inputfilter keeps multibyte bytes", CY_EDITKIND_EDIT, Cy_EditProp::InputFilter, 0x100 | 0x200 | 0x400,
     "\xea\xb0\x80" "1a!\xc2\xa9", "\xea\xb0\x80\xc2\xa9"},
    {"inputfilter symbol takes the number characters", CY_EDITKIND_EDIT, Cy_EditProp::InputFilter, 0x100,
     "a+b.c,d-e!", "abcde"},
    {"inputfilter 0x80 spares them", CY_EDITKIND_EDIT, Cy_EditProp::InputFilter, 0x80, "a+b.c,d-e!", "a+b.c,d-e"},
    {"inputfilter dot and sign", CY_EDITKIND_EDIT, Cy_EditProp::InputFilter, 0x10 | 0x40, "-1.5+", "15"},
    {"inputfilter none", CY_EDITKIND_EDIT, Cy_EditProp::InputFilter, 0, "a b", "a b"},
    {"a MaskEdit has none of them", CY_EDITKIND_MASKEDIT, Cy_EditProp::InputType, 0x200, "a1", "a1"},
};

// Checks each row twice, on the filter's own Assist function and on what SetText leaves in the
// edit, so a failure shows whether the filter or its use is at fault.
TEST_F(Cy_EditCompCtxPropsTest, SetTextFilters)
{
    for (const FilterRow& row : kFilterRows) {
        SCOPED_TRACE(row.name);
        // A new component per row keeps one row's property from filtering the next row's text.
        comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp);
        Set(row.prop, row.value);
        if (row.kind == CY_EDITKIND_TEXTAREA)
            Set(Cy_EditProp::WordWrap, CY_WORDWRAP_NONE);
        comp->Bind(row.kind, Cy_Variant(Cy_XString("")));
        // The last branch takes every property that is neither InputType nor InputMode, so rows
        // for a further property need a branch of their own.
        Cy_XString out;
        (void)(row.prop == Cy_EditProp::InputType    ? Ctx().Assist_PropSetInputType(Cy_XString(row.text), out)
               : row.prop == Cy_EditProp::InputMode ? Ctx().Assist_PropSetInputMode(Cy_XString(row.text), out)
                                                    : Ctx().Assist_PropSetInputFilter(Cy_XString(row.text), out));
        EXPECT_EQ(Std(out), row.expected);
        // For the mask edit only the Assist function is checked, which must hand the text through
        // unchanged.
        if (row.kind != CY_EDITKIND_MASKEDIT) {
            (void)Ctx().SetText(Cy_XString(row.text));
            EXPECT_EQ(Std(Ctx().GetDisplayText()), row.expected);
        }
    }
}

// "a1-b2c3d" loses the "-" to the type, then the digits to the filter, is raised to "ABCD" and cut
// to "ABC". Cutting to three first would leave only "A", so the length must come last.
TEST_F(Cy_EditCompCtxPropsTest, SetTextFiltersInTurnThenCuts)
{
    Set(Cy_EditProp::InputType, 0x2000 | 0x200);  // english, digit
    Set(Cy_EditProp::InputFilter, 0x200);         // but no digits
    Set(Cy_EditProp::InputMode, 1);
    Set(Cy_EditProp::MaxLength, 3);
    comp->Bind(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("")));
    (void)Ctx().SetText(Cy_XString("a1-b2c3d"));
    EXPECT_EQ(Std(Ctx().GetDisplayText()), "ABC");
}

TEST_F(Cy_EditCompCtxPropsTest, ImeHooksAskForTheContext)
{
    Set(Cy_EditProp::UseIme, 1);
    Set(Cy_EditProp::ImeMode, 2);
    comp->Bind(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("ab")));
    // Drops whatever binding recorded, so that the list holds just the two hook calls below.
    comp->imeContextChanges.clear();
    (void)Ctx().PropSetInputType(1);
    Set(Cy_EditProp::Password, 1);
    (void)Ctx().PropSetIme(0);
    using Change = std::pair<int32_t, int32_t>;
    // The first change carries the ImeMode of 2. Once Password is set the second carries 0,
    // although ImeMode is still 2.
    EXPECT_EQ(comp->imeContextChanges, (std::vector<Change>{{1, 2}, {3, 0}}));
}

TEST_F(Cy_EditCompCtxPropsTest, PasswordHookMasksTheTextAndForgetsTheHistory)
{
    comp->Bind(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("ab")));
    (void)Ctx().OnSetFocus(nullptr);
    // -1 puts the caret at the end, so the typed "c" makes "abc" and gives the history a step to
    // forget.
    Ctx().SetCaretPos(-1);
    (void)TypeText(Ctx(), "c");
    Set(Cy_EditProp::Password, 1);
    (void)Ctx().PropSetPassWord(0);
    // With 0 the hook leaves the display as it was, even though the property is already set.
    EXPECT_EQ(Std(Ctx().GetDisplayText()), "abc");
    (void)Ctx().PropSetPassWord(1);
    EXPECT_EQ(Std(Ctx().GetDisplayText()), "***");
    // Only the display is masked; the value stays plain, which is why clearing the property can
    // bring "abc" back.
    EXPECT_EQ(Std(Ctx().GetValueText()), "abc");
    EXPECT_EQ(Ctx().Undo(), 0);
    comp->Set(Cy_EditProp::Password, Cy_Variant(int32_t(0)));
    (void)Ctx().PropSetPassWord(1);
    EXPECT_EQ(Std(Ctx().GetDisplayText()), "abc");
}

// --- the mask edit's engines ------------------------------------------------------------------

class Cy_EditCompCtxMaskTypeTest : public Cy_EditCompCtxPropsTest {
protected:
    // Type and mask go in before Bind, because binding picks the engine from the type.
    void BindNumber(const char* value)
    {
        Set(Cy_EditProp::MaskType, CY_MASKEDIT_NUMBER);
        SetText(Cy_EditProp::Mask, "#####");
        comp->Bind(CY_EDITKIND_MASKEDIT, Cy_Variant(Cy_XString(value)));
    }
    // The hook is passed the type being left, so this fits only after BindNumber.
    // SameTypeKeepsTheEngine makes the same call with the property unchanged, and no switch
    // follows.
    void SwitchToString()
    {
        Set(Cy_EditProp::MaskType, CY_MASKEDIT_STRING);
        SetText(Cy_EditProp::Mask, "#####");
        (void)Ctx().PropSetType(CY_MASKEDIT_NUMBER, 1);
    }
};

TEST_F(Cy_EditCompCtxMaskTypeTest, BindingMakesTheEngineOfTheType)
{
    BindNumber("123");
    EXPECT_NE(dynamic_cast<Cy_MENumLogic*>(Ctx().GetMaskEngine()), nullptr);
    EXPECT_EQ(Std(Ctx().GetValueText()), "123");
    EXPECT_EQ(Std(Ctx().GetBackupValueText()), "123");
}

// Typing moves the value to "1234" while the backup stays "123". The new engine must take over the
// edited value without the backup following it.
TEST_F(Cy_EditCompCtxMaskTypeTest, SwitchKeepsAValueTheUserChanged)
{
    BindNumber("123");
    (void)Ctx().OnSetFocus(nullptr);
    Ctx().SetCaretPos(-1);
    (void)TypeText(Ctx(), "4");
    ASSERT_EQ(Std(Ctx().GetValueText()), "1234");
    SwitchToString();
    EXPECT_NE(dynamic_cast<Cy_MEStrLogic*>(Ctx().GetMaskEngine()), nullptr);
    EXPECT_EQ(Std(Ctx().GetValueText()), "1234");
    EXPECT_EQ(Std(Ctx().GetBackupValueText()), "123");
}

// Here value and backup are equal at the switch, and both must still read "123" under the string
// engine.
TEST_F(Cy_EditCompCtxMaskTypeTest, SwitchRebuildsAnUnchangedValue)
{
    BindNumber("123");
    SwitchToString();
    EXPECT_NE(dynamic_cast<Cy_MEStrLogic*>(Ctx().GetMaskEngine()), nullptr);
    EXPECT_EQ(Std(Ctx().GetValueText()), "123");
    EXPECT_EQ(Std(Ctx().GetBackupValueText()), "123");
}

TEST_F(Cy_EditCompCtxMaskTypeTest, SameTypeKeepsTheEngine)
{
    BindNumber("12");
    // Kept to compare addresses: an equal value alone would not show that the engine was not
    // rebuilt.
    const Cy_MaskEditLogic* engine = Ctx().GetMaskEngine();
    (void)Ctx().PropSetType(CY_MASKEDIT_NUMBER, 1);
    EXPECT_EQ(Ctx().GetMaskEngine(), engine);
    EXPECT_EQ(Std(Ctx().GetValueText()), "12");
}

TEST_F(Cy_EditCompCtxMaskTypeTest, HooksOfTheOtherTypeLeaveTheEngineAlone)
{
    BindNumber("12");
    SetText(Cy_EditProp::MaskChar, "x");
    (void)Ctx().PropSetMaskChar(1);  // a string-type hook
    EXPECT_EQ(Std(Ctx().GetValueText()), "12");
    // The mask is read from the engine itself, as the value alone would not reveal a changed mask.
    EXPECT_EQ(Std(Ctx().GetMaskEngine()->GetPropW(Cy_XString("mask")).ToString()), "#####");
}

}  // namespace
