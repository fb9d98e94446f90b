// The edit component context's value and commit: GetValue keeping the type
// of an unchanged value, the programmatic sets, the focus-loss commit with
// canchange and the binding in their order, a refusing handler or binding
// and the text each puts back, the commit of a paste into an unfocused
// MaskEdit, and a canchange handler that destroys the owner.
#include "tests/doubles/Cy_TestEditComp.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

Cy_Variant NullValue()
{
    Cy_Variant value;
    (void)value.SetNULL();
    return value;
}

// The binding as a form's bind item gives it: hears every value the edit
// reports (into the shared log) and refuses while told to.
class Binder : public Cy_Object {
public:
    int32_t Heard(Cy_Object*, const char* property, Cy_Variant& value)
    {
        Cy_XString text;
        value.ToString(text);
        log->push_back(std::string("bind:") + property + "=" + Std(text));
        tags.push_back(value.GetTag());
        return refuse ? -1 : 0;
    }
    std::vector<std::string>* log = nullptr;
    std::vector<uint8_t> tags;
    bool refuse = false;
};

class Cy_EditCompCtxValueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp);
        events = std::make_unique<Cy_EditEventRecorder>(*comp);
        binder = Cy_ObjectPtrT<Binder>(new Binder);
        binder->log = &events->log;
        comp->bindEvent = Cy_ObjectPtrT<Cy_BindEvent>(new Cy_BindEvent);
        ASSERT_GE(comp->bindEvent->AddHandler(binder.Get(), CyBindHandler(&Binder::Heard)), 0);
    }
    void TearDown() override
    {
        if (comp && comp->bindEvent)
            (void)comp->bindEvent->RemoveHandler(binder.Get(), CyBindHandler(&Binder::Heard));
        events.reset();
    }

    Cy_EditCompCtx& Ctx() { return *comp->Context(); }
    void Start(uint32_t kind, const Cy_Variant& value, bool focus = true)
    {
        comp->Bind(kind, value);
        if (focus)
            (void)Ctx().OnSetFocus(nullptr);
        events->log.clear();
    }
    std::string Shown() { return Std(Ctx().GetDisplayText()); }
    Cy_Variant OwnerValue()
    {
        Cy_Variant value;
        (void)comp->GetEditProp(Cy_EditProp::Value, value);
        return value;
    }

    Cy_ObjectPtrT<Cy_TestEditComp> comp;
    std::unique_ptr<Cy_EditEventRecorder> events;
    Cy_ObjectPtrT<Binder> binder;
};

TEST_F(Cy_EditCompCtxValueTest, AnUnchangedEditKeepsTheValueItWasGiven)
{
    struct Row {
        const char* what;
        Cy_Variant value;
        uint8_t tag;
    };
    const Row rows[] = {
        {"number", Cy_Variant(int32_t(42)), CY_VT_INT32},
        {"null", NullValue(), CY_VT_NULL},
        {"undefined", Cy_Variant(), CY_VT_EMPTY},
        {"empty text", Cy_Variant(Cy_XString("")), CY_VT_STRING},
    };
    for (const Row& row : rows) {
        Start(CY_EDITKIND_EDIT, row.value);
        EXPECT_EQ(Ctx().GetValue().GetTag(), row.tag) << row.what;
        // Moving the caret or selecting changes no value.
        Ctx().SetSelect(0, -1);
        EXPECT_EQ(Ctx().GetValue().GetTag(), row.tag) << row.what;
        (void)TypeText(Ctx(), "7");
        const Cy_Variant typed = Ctx().GetValue();
        EXPECT_EQ(typed.GetTag(), CY_VT_STRING) << row.what;
        EXPECT_EQ(Std(typed.ToString()), Std(Ctx().GetValueText())) << row.what;
        (void)Ctx().OnKillFocus(nullptr);
    }
}

TEST_F(Cy_EditCompCtxValueTest, FocusLossWithoutChangeTellsTheBindingTheBackup)
{
    Start(CY_EDITKIND_EDIT, Cy_Variant(int32_t(42)));
    EXPECT_EQ(Ctx().OnKillFocus(nullptr), 1);
    EXPECT_EQ(events->Joined(), "bind:value=42");
    ASSERT_EQ(binder->tags.size(), 1u);
    EXPECT_EQ(binder->tags[0], CY_VT_INT32);
    EXPECT_EQ(OwnerValue().GetTag(), CY_VT_INT32);
}

TEST_F(Cy_EditCompCtxValueTest, TypingThenFocusLossCommitsInOrder)
{
    Start(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("x")));
    Ctx().SetCaretPos(-1);
    (void)TypeText(Ctx(), "ab");
    events->log.clear();
    EXPECT_EQ(Ctx().OnKillFocus(nullptr), 1);
    EXPECT_EQ(events->Joined(), "canchange bind:value=xab onchanged");
    EXPECT_EQ(Std(OwnerValue().ToString()), "xab");
    EXPECT_EQ(Std(Ctx().GetBackupValueText()), "xab");
    EXPECT_EQ(Ctx().HasFocus(), 0);
}

TEST_F(Cy_EditCompCtxValueTest, CanChangeFalsePutsTheOldTextBack)
{
    Start(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("old")));
    Ctx().SetCaretPos(-1);
    (void)TypeText(Ctx(), "er");
    events->answers["canchange"] = 0;
    events->log.clear();
    EXPECT_EQ(Ctx().OnKillFocus(nullptr), 0);
    EXPECT_EQ(events->Joined(), "canchange");  // neither the binding nor onchanged
    EXPECT_EQ(Shown(), "old");
    EXPECT_EQ(Std(OwnerValue().ToString()), "old");
    EXPECT_EQ(Ctx().GetUndoList() ? Ctx().GetUndoList()->GetCount() : 0, 0);
}

TEST_F(Cy_EditCompCtxValueTest, ARefusingBindingPutsTheBackupBack)
{
    Start(CY_EDITKIND_EDIT, Cy_Variant(int32_t(5)));
    Ctx().SetCaretPos(-1);
    (void)TypeText(Ctx(), "9");
    binder->refuse = true;
    events->log.clear();
    EXPECT_EQ(Ctx().OnKillFocus(nullptr), 0);
    EXPECT_EQ(events->Joined(), "canchange bind:value=59");
    EXPECT_EQ(Shown(), "5");
    EXPECT_EQ(OwnerValue().GetTag(), CY_VT_INT32);
    EXPECT_EQ(Ctx().GetValue().GetTag(), CY_VT_INT32);
}

// An onchanged handler stores the value in its own form and the edit shows
// that: it is the new backup, so a focus loss without a change fires
// nothing.
TEST_F(Cy_EditCompCtxValueTest, AValueAHandlerRewroteIsShownAndBackedUp)
{
    Start(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("1")));
    Ctx().SetCaretPos(-1);
    (void)TypeText(Ctx(), ".50");
    events->act = [this](const std::string& name, Cy_Object*) {
        if (name == "onchanged")
            comp->Set(Cy_EditProp::Value, Cy_Variant(Cy_XString("1.5")));
    };
    EXPECT_EQ(Ctx().OnKillFocus(nullptr), 1);
    EXPECT_EQ(Shown(), "1.5");
    EXPECT_EQ(Std(Ctx().GetBackupValueText()), "1.5");
    events->act = nullptr;
    (void)Ctx().OnSetFocus(nullptr);
    events->log.clear();
    EXPECT_EQ(Ctx().OnKillFocus(nullptr), 1);
    EXPECT_EQ(events->Joined(), "bind:value=1.5");
}

TEST_F(Cy_EditCompCtxValueTest, ProgrammaticSets)
{
    struct Row {
        const char* what;
        int updateBindingValue;
        int fire;
        bool refuse;
        int result;
        const char* heard;   // the log
        const char* backup;  // the backed-up value text after
    };
    const Row rows[] = {
        {"no fire: text and backup", 0, 0, false, 1, "", "new"},
        {"fire: through the binding", 0, 1, false, 1, "bind:value=new", "new"},
        {"fire, refused: nothing changes", 0, 1, true, 0, "bind:value=new", "old"},
        {"nosetvalue: the text only", 1, 1, false, 1, "", "old"},
    };
    for (const Row& row : rows) {
        comp->Set(Cy_EditProp::UpdateBindingValue, Cy_Variant(int32_t(row.updateBindingValue)));
        Start(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("old")), false);
        binder->refuse = row.refuse;
        EXPECT_EQ(Ctx().SetValue(Cy_Variant(Cy_XString("new")), row.fire), row.result) << row.what;
        EXPECT_EQ(events->Joined(), row.heard) << row.what;
        EXPECT_EQ(Std(Ctx().GetBackupValueText()), row.backup) << row.what;
        EXPECT_EQ(Shown(), row.result ? "new" : "old") << row.what;
    }
    // The text form commits at once without the focus, and only shows
    // the text while focused.
    comp->Unset(Cy_EditProp::UpdateBindingValue);
    binder->refuse = false;
    Start(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("a")), false);
    EXPECT_EQ(Ctx().SetText(Cy_XString("b\nc")), 1);
    EXPECT_EQ(events->Joined(), "bind:value=b\r\nc");
    Start(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("a")));
    EXPECT_EQ(Ctx().SetValue(Cy_XString("d")), 1);
    EXPECT_EQ(events->Joined(), "");
    EXPECT_EQ(Shown(), "d");
}

TEST_F(Cy_EditCompCtxValueTest, APasteIntoAnUnfocusedMaskEditCommitsAtOnce)
{
    comp->Set(Cy_EditProp::MaskType, Cy_Variant(int32_t(CY_MASKEDIT_STRING)));
    comp->Set(Cy_EditProp::Mask, Cy_Variant(Cy_XString("##-##")));
    Start(CY_EDITKIND_MASKEDIT, Cy_Variant(), false);
    Cy_XString pasted("1234");
    ASSERT_EQ(Cy_Window::CySetClipBoardData(13, &pasted), 1);
    EXPECT_EQ(Ctx().OnPaste(), 1);
    EXPECT_EQ(events->Joined(), "ontextchange:1234 bind:value=1234 onchanged ontextchanged");
    EXPECT_EQ(Std(OwnerValue().ToString()), "1234");
    EXPECT_EQ(Std(Ctx().GetBackupValueText()), "1234");
    EXPECT_EQ(Shown(), "12-34");
}

// The handler lets the form, and the edit with it, go: the commit stops
// there. The context is held only by the commit while the handler runs;
// the sanitizer sees any later touch of it.
TEST_F(Cy_EditCompCtxValueTest, ACanChangeHandlerThatDestroysTheOwnerStopsTheCommit)
{
    Start(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("a")));
    (void)TypeText(Ctx(), "b");
    Cy_EditCompCtx* context = comp->Context();
    Cy_TestEditComp* owner = comp.Get();
    events->act = [this, owner](const std::string& name, Cy_Object*) {
        if (name == "canchange" && comp.Get() == owner) {
            (void)comp->bindEvent->RemoveHandler(binder.Get(), CyBindHandler(&Binder::Heard));
            comp.Release();
        }
    };
    events->log.clear();
    EXPECT_EQ(context->OnKillFocus(nullptr), 0);
    EXPECT_EQ(events->Joined(), "canchange");
}

}  // namespace
