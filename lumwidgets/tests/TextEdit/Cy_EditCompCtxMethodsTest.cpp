// The script methods of the edit family: positions counted in characters
// over multi-byte text, the bad positions and ranges that answer -1,
// find and replace ignoring case, the length units, and the commit of a
// script edit made while the edit has no focus.
#include "tests/doubles/Cy_TestEditComp.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class Cy_EditCompCtxMethodsTest : public ::testing::Test {
protected:
    void SetUp() override { comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp); }
    void TearDown() override
    {
        if (comp && comp->Context())
            (void)comp->Context()->OnKillFocus(nullptr);
    }
    Cy_EditCompCtx& Ctx() { return *comp->Context(); }
    void Start(const char* text, bool focus = true, uint32_t kind = CY_EDITKIND_EDIT)
    {
        comp->Bind(kind, Cy_Variant(Cy_XString(text)));
        if (focus)
            (void)Ctx().OnSetFocus(nullptr);
    }
    std::string Shown() { return Std(Ctx().GetDisplayText()); }
    std::string Owner()
    {
        Cy_Variant value;
        (void)comp->GetEditProp(Cy_EditProp::Value, value);
        return Std(value.ToString());
    }

    Cy_ObjectPtrT<Cy_TestEditComp> comp;
};

TEST_F(Cy_EditCompCtxMethodsTest, CaretAndSelectionCountCharacters)
{
    Start("가나다abc");  // three 3-byte characters, then three 1-byte ones
    struct Row {
        int pos;
        int32_t result;
        int caretBytes;
    };
    const Row rows[] = {{2, 0, 6}, {6, 0, 12}, {7, -1, 12}, {-5, 0, 12}, {0, 0, 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(Ctx().Method_SetCaretPos(row.pos), row.result) << row.pos;
        int caret = -1;
        Ctx().GetCaretPos(caret);
        EXPECT_EQ(caret, row.caretBytes) << row.pos;
    }
    EXPECT_EQ(Ctx().Method_SetSelect(1, 4), 0);
    int32_t start = 0, end = 0;
    Ctx().Method_GetSelect(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(Std(Ctx().Method_GetSelectedText()), "나다a");
    EXPECT_EQ(Ctx().Method_GetCaretPos(), 4);
    // An end outside the text is the text's end.
    EXPECT_EQ(Ctx().Method_SetSelect(2, 99), 0);
    EXPECT_EQ(Std(Ctx().Method_GetSelectedText()), "다abc");
    // Not focused or read-only: no caret for scripts.
    comp->Set(Cy_EditProp::ReadOnly, Cy_Variant(int32_t(1)));
    EXPECT_EQ(Ctx().Method_GetCaretPos(), -1);
    EXPECT_EQ(Ctx().Method_SetCaretPos(1), -1);
}

TEST_F(Cy_EditCompCtxMethodsTest, DeleteTextRanges)
{
    struct Row {
        int start, count;
        int32_t result;
        const char* left;
    };
    const Row rows[] = {
        {2, -1, 0, "가나"}, {2, 0, -1, "가나다abc"}, {-1, 1, -1, "가나다abc"}, {1, -2, -1, "가나다abc"},
        {1, 2, 0, "가abc"},  {4, 50, 0, "가나다a"},
    };
    for (const Row& row : rows) {
        Start("가나다abc");
        EXPECT_EQ(Ctx().Method_DeleteText(row.start, row.count), row.result) << row.start << "," << row.count;
        EXPECT_EQ(Shown(), row.left) << row.start << "," << row.count;
    }
}

TEST_F(Cy_EditCompCtxMethodsTest, FindReplaceInsertAndSelectedText)
{
    Start("banana");
    EXPECT_EQ(Ctx().Method_Find(Cy_XString("NA"), 0), 2);
    EXPECT_EQ(Ctx().Method_Find(Cy_XString("na"), 3), 4);
    EXPECT_EQ(Ctx().Method_Find(Cy_XString("x"), 0), -1);
    EXPECT_EQ(Std(Ctx().Method_Replace(Cy_XString("A"), Cy_XString(""))), "bnn");
    // A replacement holding what it replaces is not found again.
    EXPECT_EQ(Std(Ctx().Method_Replace(Cy_XString("n"), Cy_XString("nn"))), "bnnnn");
    EXPECT_EQ(Std(Ctx().Method_Replace(Cy_XString(""), Cy_XString("z"))), "bnnnn");

    EXPECT_EQ(Ctx().Method_InsetText(Cy_XString("X"), 1), 1);
    EXPECT_EQ(Ctx().Method_InsetText(Cy_XString("E"), -1), 1);
    EXPECT_EQ(Ctx().Method_InsetText(Cy_XString(""), 0), -1);
    EXPECT_EQ(Shown(), "bXnnnnE");

    Cy_XString old;
    Ctx().Method_SetSelectedText(Cy_XString("q"), &old);  // nothing selected
    EXPECT_EQ(Shown(), "bXnnnnE");
    (void)Ctx().Method_SetSelect(1, 2);
    Ctx().Method_SetSelectedText(Cy_XString("yz"), &old);
    EXPECT_EQ(Std(old), "X");
    EXPECT_EQ(Shown(), "byznnnnE");
    EXPECT_EQ(Std(Ctx().Method_GetSelectedText()), "yz");
    ASSERT_TRUE(Ctx().GetUndoList());
    EXPECT_GT(Ctx().GetUndoList()->GetCount(), 0);
}

// A MaskEdit's engine takes a script's text as it takes a paste: the
// display stays the engine's.
TEST_F(Cy_EditCompCtxMethodsTest, SelectedTextOfAMaskEditGoesThroughTheMask)
{
    comp->Set(Cy_EditProp::MaskType, Cy_Variant(int32_t(CY_MASKEDIT_STRING)));
    comp->Set(Cy_EditProp::Mask, Cy_Variant(Cy_XString("##-##")));
    Start("1234", true, CY_EDITKIND_MASKEDIT);
    ASSERT_EQ(Shown(), "12-34");
    (void)Ctx().Method_SetSelect(0, 2);
    Cy_XString old;
    Ctx().Method_SetSelectedText(Cy_XString("9"), &old);
    EXPECT_EQ(Std(old), "12");
    ASSERT_NE(Ctx().GetMaskEngine(), nullptr);
    EXPECT_EQ(Shown(), Std(Ctx().GetMaskEngine()->GetText()));
    EXPECT_EQ(Std(Ctx().GetValueText()).substr(0, 1), "9");
}

TEST_F(Cy_EditCompCtxMethodsTest, AScriptEditWithoutTheFocusCommits)
{
    Start("abc", false);
    EXPECT_EQ(Ctx().Method_DeleteText(0, 1), 0);
    EXPECT_EQ(Owner(), "bc");
    EXPECT_EQ(Ctx().Method_InsetText(Cy_XString("z"), -1), 1);
    EXPECT_EQ(Owner(), "bcz");
    EXPECT_EQ(Std(Ctx().Method_Replace(Cy_XString("c"), Cy_XString("C"))), "bCz");
    EXPECT_EQ(Owner(), "bCz");
}

// The commit of an unfocused script edit fires onchanged, whose handler
// may let the owner go; the method still returns over a live context (the
// sanitizer sees any touch of a freed one).
TEST_F(Cy_EditCompCtxMethodsTest, AnOnChangedHandlerThatDestroysTheOwner)
{
    Start("abc", false);
    Cy_EditCompCtx* context = comp->Context();
    auto events = std::make_unique<Cy_EditEventRecorder>(*comp);
    events->act = [this](const std::string& name, Cy_Object*) {
        if (name == "onchanged" && comp)
            comp.Release();
    };
    EXPECT_EQ(Std(context->Method_Replace(Cy_XString("b"), Cy_XString("B"))), "aBc");
    EXPECT_EQ(comp.Get(), nullptr);
    EXPECT_EQ(events->Joined(), "onchanged");
}

TEST_F(Cy_EditCompCtxMethodsTest, LengthByUnit)
{
    Start("한a");
    struct Row {
        const char* unit;
        int32_t length;
    };
    const Row rows[] = {{"utf16", 2}, {"utf8", 4}, {"ascii", 3}, {"", 2}, {"bogus", 2}};
    for (const Row& row : rows)
        EXPECT_EQ(Ctx().Method_GetLength(Cy_XString(row.unit)), row.length) << row.unit;
    comp->Set(Cy_EditProp::LengthUnit, Cy_Variant(int32_t(1)));
    EXPECT_EQ(Ctx().Method_GetLength(Cy_XString("")), 4);
    Start("한");
    EXPECT_EQ(Ctx().Method_GetLength(Cy_XString("ascii")), 2);

    // A number mask counts its digits only.
    comp->Set(Cy_EditProp::MaskType, Cy_Variant(int32_t(CY_MASKEDIT_NUMBER)));
    comp->Set(Cy_EditProp::Mask, Cy_Variant(Cy_XString("#,##0.0")));
    Start("-1.5", true, CY_EDITKIND_MASKEDIT);
    EXPECT_EQ(Ctx().Method_GetLength(Cy_XString("")), 2);
}

}  // namespace
