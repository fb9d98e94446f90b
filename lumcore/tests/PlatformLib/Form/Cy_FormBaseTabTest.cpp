// Tab order and the keys a form handles first: which component Tab and
// Shift+Tab reach (ties, skipped components, nested forms, inheritance,
// the frame boundary, link cycles), the script methods over the same
// walk, Tab, Enter and their key-ups (the Tab's after an auto-skip too),
// the wait cursor's hold on input, quick view's Ctrl+F7, and the tracking
// component.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include "lumbase/value/Cy_Variant.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

class OpenSourceGlobal : public Cy_PlatformGlobal {
public:
    void RequestOpenSource(Cy_Object* form) override { requested.push_back(form); }
    std::vector<Cy_Object*> requested;
};

// An object that takes key-downs before the form.
class Tracker : public Cy_TestFocusComponent {
public:
    int ProcessPreTranslateMsg(void*) override
    {
        ++offered;
        return 1;
    }
    int offered = 0;
};

// A component that moves the focus on itself when Tab comes down, as one
// whose last part Tab passed does: the key-down walk offers Tab to it
// before its form.
class Skipper : public Cy_TestFocusComponent {
public:
    int ProcessPreTranslateMsg(void* message) override
    {
        const auto* record = static_cast<const CY_WINDOW_MESSAGE_ARGUMENT*>(message);
        if (record->code != CYWM_KEYDOWN || record->wParam != 9)
            return 0;
        const int result = OperateAutoSkip(this, 1);
        SetLastAutoSkipResult(result);
        return result;
    }
};

// A component with a drop-down list, which it reports as open or closed
// when asked with the reserved request 1.
class ListBox : public Cy_TestFocusComponent {
public:
    int32_t ReservedMethod(int code, void* data, int size, void* out) override
    {
        if (code != 1)
            return Cy_TestFocusComponent::ReservedMethod(code, data, size, out);
        ++asked;
        *static_cast<int32_t*>(out) = listOpen;
        return 1;
    }
    int32_t listOpen = 0;
    int asked = 0;
};

class Cy_FormBaseTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        form = MakeForm();
    }
    void TearDown() override
    {
        for (auto& made : forms)
            CyTestTearDownForm(*made);
        plat::headless::Reset();
    }

    Cy_TestTabForm* MakeForm()
    {
        Cy_ObjectPtrT<Cy_TestTabForm> made(new Cy_TestTabForm);
        made->SetPlatformGlobal(global.Get());
        EXPECT_EQ(made->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, CY_CANVAS_FOCUSACCEPT), 0);
        forms.push_back(made);
        return made.Get();
    }
    // A form nested in parent as a component (a div).
    Cy_TestTabForm* AddDiv(Cy_FormBase& parent, const char* id, int order)
    {
        Cy_TestTabForm* div = CyTestAddComponent<Cy_TestTabForm>(parent, id, order);
        div->SetPlatformGlobal(global.Get());
        return div;
    }

    Cy_Object* Next(Cy_Object* from, int forward)
    {
        Cy_Canvas* canvas = Cy_FormBase::GetNextComponentWnd(static_cast<Cy_Canvas*>(from->GetCanvas()), forward, 1);
        return canvas ? canvas->GetAttachedObject() : nullptr;
    }

    int Key(uint32_t code, int virtualKey, UINT message = WM_KEYDOWN)
    {
        CY_WINMSG_KEY_ARG key;
        key.size = sizeof(key);
        key.code = code;
        key.message = message;
        key.wParam = WPARAM(virtualKey);
        key.virtualKey = virtualKey;
        lastHandledFlag = 0;
        const int answer = form->ProcessPreTranslateMsg(&key);
        lastHandledFlag = key.reserved;
        return answer;
    }

    Cy_Canvas* Focus() const { return global->GetGlobalFocusedWindow(); }

    Cy_ObjectPtrT<OpenSourceGlobal> global{new OpenSourceGlobal};
    std::vector<Cy_ObjectPtrT<Cy_TestTabForm>> forms;
    Cy_TestTabForm* form = nullptr;
    int32_t lastHandledFlag = 0;
};

TEST_F(Cy_FormBaseTabTest, EqualOrdersKeepAddingOrderBothWays)
{
    Cy_TestFocusComponent* first = CyTestAddComponent(*form, "first", 3);
    Cy_TestFocusComponent* second = CyTestAddComponent(*form, "second", 3);
    Cy_TestFocusComponent* low = CyTestAddComponent(*form, "low", 1);
    EXPECT_EQ(Cy_FormBase::GetFirstOrLastChildByTabOrder(form, 1, 1), low);
    EXPECT_EQ(Cy_FormBase::GetFirstOrLastChildByTabOrder(form, 0, 1), second);
    EXPECT_EQ(Next(low, 1), first);
    EXPECT_EQ(Next(first, 1), second);
    EXPECT_EQ(Next(second, 0), first);
    EXPECT_EQ(Next(first, 0), low);
    EXPECT_EQ(Next(second, 1), low);  // round again
    EXPECT_EQ(Next(low, 0), second);

    // Without equal orders, last takes the latest of the greatest.
    low->tabOrder = 3;
    EXPECT_EQ(Cy_FormBase::GetFirstOrLastChildByTabOrder(form, 1, 1), first);
    EXPECT_EQ(Cy_FormBase::GetFirstOrLastChildByTabOrder(form, 0, 1), low);
}

TEST_F(Cy_FormBaseTabTest, SkippedComponentsAreNeverReached)
{
    Cy_TestFocusComponent* a = CyTestAddComponent(*form, "a", 0);
    Cy_TestFocusComponent* negative = CyTestAddComponent(*form, "negative", -1);
    Cy_TestFocusComponent* noStop = CyTestAddComponent(*form, "noStop", 1);
    noStop->tabStop = 0;
    Cy_TestFocusComponent* hidden = CyTestAddComponent(*form, "hidden", 2);
    hidden->canvas->SetVisible(0, 0);
    Cy_TestFocusComponent* disabled = CyTestAddComponent(*form, "disabled", 3);
    disabled->canvas->SetEnable(0, 0);
    Cy_Object* notAComponent = new Cy_Object;
    (void)form->AddChild("plain", notAComponent);
    Cy_TestFocusComponent* b = CyTestAddComponent(*form, "b", 4);

    EXPECT_EQ(Next(a, 1), b);
    EXPECT_EQ(Next(b, 1), a);
    EXPECT_EQ(Next(b, 0), a);
    for (Cy_Object* skipped : {negative, noStop, hidden, disabled})
        EXPECT_NE(Next(skipped, 1), skipped);
    // The walk without the tab-stop test still reaches a tab stop that is off.
    a->tabOrder = 5;
    b->tabOrder = 6;
    EXPECT_EQ(Cy_FormBase::GetFirstOrLastChild(form, 1), noStop);
    EXPECT_EQ(Cy_FormBase::GetFirstOrLastChildByTabOrder(form, 1, 1), a);

    // Nothing eligible: the form answers itself, both ways.
    for (Cy_TestFocusComponent* c : {a, b})
        c->tabOrder = -1;
    Cy_Variant result;
    EXPECT_EQ(form->method_getFirstComponent(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToObject(), form);
    EXPECT_EQ(form->method_getLastComponent(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToObject(), form);
}

// Hiding the component that holds the focus passes the focus on, and so
// does hiding it again once the focus has come back to it; hiding another
// component leaves the focus alone.
TEST_F(Cy_FormBaseTabTest, VisibleFalseMovesTheFocusEachTimeTheComponentHoldsIt)
{
    Cy_TestFocusComponent* a = CyTestAddComponent(*form, "a", 0);
    Cy_TestFocusComponent* b = CyTestAddComponent(*form, "b", 1);
    Cy_TestFocusComponent* c = CyTestAddComponent(*form, "c", 2);
    Cy_Variant off;
    off.SetBoolean(0);
    a->canvas->SetFocus(0);
    ASSERT_EQ(Focus(), a->canvas.Get());

    EXPECT_EQ(a->set_visible(off), 0);
    EXPECT_EQ(Focus(), b->canvas.Get());
    global->SetGlobalFocusedWindow(a->canvas.Get());
    EXPECT_EQ(a->set_visible(off), 0);
    EXPECT_EQ(Focus(), b->canvas.Get());

    EXPECT_EQ(c->set_visible(off), 0);
    EXPECT_EQ(Focus(), b->canvas.Get());
}

TEST_F(Cy_FormBaseTabTest, TabLeavesADivForItsNextSiblingAndWrapsInTheMainForm)
{
    Cy_TestFocusComponent* a = CyTestAddComponent(*form, "a", 0);
    Cy_TestTabForm* div = AddDiv(*form, "div", 1);
    Cy_TestFocusComponent* x = CyTestAddComponent(*div, "x", 0);
    Cy_TestFocusComponent* y = CyTestAddComponent(*div, "y", 1);
    Cy_TestFocusComponent* b = CyTestAddComponent(*form, "b", 2);

    EXPECT_EQ(Next(a, 1), x);  // into the div
    EXPECT_EQ(Next(x, 1), y);
    EXPECT_EQ(Next(y, 1), b);  // out of it
    EXPECT_EQ(Next(b, 0), y);  // back into its last
    EXPECT_EQ(Next(x, 0), a);

    // The main form of a frame that sits in an outer form: Tab from its
    // last component wraps to its first, never on to the outer form's.
    Cy_TestTabForm* outer = MakeForm();
    Cy_TestTabFrame* frame = CyTestAddComponent<Cy_TestTabFrame>(*outer, "frame", 0);
    Cy_TestFocusComponent* beyond = CyTestAddComponent(*outer, "beyond", 1);
    frame->mainForm = form;
    form->SetOwnerFrame(frame);
    EXPECT_EQ(Next(b, 1), a);
    EXPECT_EQ(Next(a, 0), b);
    EXPECT_NE(Next(b, 1), beyond);

    // The script methods walk the same way and check their arguments.
    Cy_Variant result, arg;
    arg.SetObject(y, 0);
    EXPECT_EQ(form->method_getNextComponent(&arg, 1, result), 0);
    EXPECT_EQ(result.ToObject(), b);
    EXPECT_EQ(form->method_getPrevComponent(&arg, 1, result), 0);
    EXPECT_EQ(result.ToObject(), x);
    EXPECT_EQ(form->method_getNextComponent(nullptr, 0, result), static_cast<int32_t>(0x8500012b));
    Cy_ObjectPtrT<Cy_Component> loose(new Cy_Component);
    arg.SetObject(loose.Get(), 0);
    EXPECT_EQ(form->method_getNextComponent(&arg, 1, result), -1);
    Cy_Variant descend(true);
    EXPECT_EQ(form->method_getFirstComponent(&descend, 1, result), 0);
    EXPECT_EQ(result.ToObject(), a);
    form->SetOwnerFrame(nullptr);
    outer->DeleteComponentObject(beyond);
}

// Tab climbs out of divs nested deeper than a walk keeps in place, to the
// next sibling of the outermost, and Shift+Tab goes all the way back in.
TEST_F(Cy_FormBaseTabTest, TabClimbsOutOfDeeplyNestedDivs)
{
    Cy_TestFocusComponent* a = CyTestAddComponent(*form, "a", 0);
    Cy_FormBase* parent = form;
    for (int level = 0; level < 12; ++level)
        parent = AddDiv(*parent, ("div" + std::to_string(level)).c_str(), level ? 0 : 1);
    Cy_TestFocusComponent* inner = CyTestAddComponent(*parent, "inner", 0);
    Cy_TestFocusComponent* b = CyTestAddComponent(*form, "b", 2);

    EXPECT_EQ(Next(a, 1), inner);
    EXPECT_EQ(Next(inner, 1), b);
    EXPECT_EQ(Next(b, 0), inner);
    EXPECT_EQ(Next(inner, 0), a);
}

// A super form's components come before its derived form's; a cycle of
// super and derived links ends every search.
TEST_F(Cy_FormBaseTabTest, InheritanceOrderAndLinkCycles)
{
    Cy_TestTabForm* super = MakeForm();
    Cy_TestFocusComponent* s1 = CyTestAddComponent(*super, "s1", 0);
    Cy_TestFocusComponent* d1 = CyTestAddComponent(*form, "d1", 0);
    form->SetSuperObject(super);
    EXPECT_EQ(Cy_FormBase::FindNextComponentByTabOrder(s1, 1), d1);
    EXPECT_EQ(Cy_FormBase::FindNextComponentByTabOrder(d1, 0), s1);
    EXPECT_EQ(Cy_FormBase::GetFirstOrLastChildByTabOrder(form, 1, 1), s1);
    EXPECT_EQ(Cy_FormBase::GetFirstOrLastChildByTabOrder(super, 0, 1), d1);

    super->SetSuperObject(form);  // a cycle
    (void)Cy_FormBase::GetFirstOrLastChildByTabOrder(form, 1, 1);
    (void)Cy_FormBase::GetFirstOrLastChildByTabOrder(form, 0, 1);
    (void)Cy_FormBase::FindNextComponentByTabOrder(s1, 1);
    (void)Cy_FormBase::FindNextComponentByTabOrder(d1, 0);
    (void)Next(d1, 1);
    (void)Next(s1, 0);
    super->SetSuperObject(nullptr);
    form->SetSuperObject(nullptr);
    super->SetDerivedObject(nullptr);
    form->SetDerivedObject(nullptr);
}

TEST_F(Cy_FormBaseTabTest, TabAndEnterKeysAndTheirKeyUps)
{
    Cy_TestFocusComponent* a = CyTestAddComponent(*form, "a", 0);
    Cy_TestFocusComponent* b = CyTestAddComponent(*form, "b", 1);
    a->canvas->SetFocus(0);

    EXPECT_EQ(Key(CYWM_KEYDOWN, 9), 1);
    EXPECT_EQ(Focus(), b->canvas.Get());
    EXPECT_EQ(global->tabKeyDownHandled, 1);
    ASSERT_EQ(b->scrollRequests.size(), 1u);  // brought into view
    EXPECT_EQ(Key(CYWM_KEYUP, 9, WM_KEYUP), 1);
    EXPECT_EQ(global->tabKeyDownHandled, 0);
    EXPECT_EQ(Key(CYWM_KEYUP, 9, WM_KEYUP), 0);

    // A component that wants Tab keeps it.
    b->dlgCode = 2;
    EXPECT_EQ(Key(CYWM_KEYDOWN, 9), 0);
    EXPECT_EQ(Focus(), b->canvas.Get());

    // Enter on a Button clicks no default button; elsewhere it does, and
    // its key-up is swallowed once the click succeeded.
    b->typeName = "Button";
    EXPECT_EQ(Key(CYWM_KEYDOWN, 13), 0);
    EXPECT_EQ(form->defaultClicks, 0);
    b->dlgCode = 0x4000;
    b->typeName = "Edit";
    EXPECT_EQ(Key(CYWM_KEYDOWN, 13), 0);  // wants Enter itself
    b->dlgCode = 0;
    EXPECT_EQ(Key(CYWM_KEYDOWN, 13), 1);
    EXPECT_EQ(form->defaultClicks, 1);
    EXPECT_EQ(global->enterKeyDownHandled, 1);
    EXPECT_EQ(Key(CYWM_KEYUP, 13, WM_KEYUP), 1);
    form->defaultAnswer = 0;
    EXPECT_EQ(Key(CYWM_KEYDOWN, 13), 0);
    EXPECT_EQ(Key(CYWM_KEYUP, 13, WM_KEYUP), 0);

    // Escape is the frame's.
    EXPECT_EQ(Key(CYWM_KEYDOWN, 27), 0);
}

// The Tab key-up after a component moved the focus on by auto-skip is
// swallowed by the form, so the component the focus went to never hears
// it; the next key-up goes on as usual.
TEST_F(Cy_FormBaseTabTest, TheTabKeyUpAfterAnAutoSkipIsSwallowed)
{
    Skipper* skipper = CyTestAddComponent<Skipper>(*form, "skipper", 0);
    Cy_TestFocusComponent* next = CyTestAddComponent(*form, "next", 1);
    skipper->canvas->SetFocus(0);

    CY_WINMSG_KEY_ARG down;
    down.size = sizeof(down);
    down.code = CYWM_KEYDOWN;
    down.message = WM_KEYDOWN;
    down.wParam = 9;
    down.virtualKey = 9;
    EXPECT_EQ(skipper->ProcessPreTranslateMsg(&down), 1);
    EXPECT_EQ(Focus(), next->canvas.Get());
    EXPECT_EQ(Key(CYWM_KEYUP, 9, WM_KEYUP), 1);
    EXPECT_EQ(Key(CYWM_KEYUP, 9, WM_KEYUP), 0);

    // A result of 0 marks nothing.
    skipper->SetLastAutoSkipResult(0);
    EXPECT_EQ(Key(CYWM_KEYUP, 9, WM_KEYUP), 0);
}

// Enter in the edit part of a combo asks the combo itself (the first
// parent that is not a sub-control) whether its list is open; an open list
// takes the Enter and the default button stays unclicked.
TEST_F(Cy_FormBaseTabTest, EnterInAComboWithItsListOpenClicksNoDefaultButton)
{
    ListBox* combo = CyTestAddComponent<ListBox>(*form, "combo", 0);
    Cy_ObjectPtrT<Cy_TestFocusComponent> edit(new Cy_TestFocusComponent);
    edit->SetParentObject(combo);
    CyTestMakeCanvas(*edit, combo->canvas.Get(), Cy_Rect(0, 0, 8, 8), CY_CANVAS_SUBWINDOW);
    ASSERT_EQ(edit->IsControl(), 1);
    edit->canvas->SetFocus(0);
    ASSERT_EQ(Focus(), edit->canvas.Get());

    combo->listOpen = 1;
    EXPECT_EQ(Key(CYWM_KEYDOWN, 13), 0);
    EXPECT_EQ(combo->asked, 1);
    EXPECT_EQ(form->defaultClicks, 0);

    combo->listOpen = 0;
    EXPECT_EQ(Key(CYWM_KEYDOWN, 13), 1);
    EXPECT_EQ(combo->asked, 2);
    EXPECT_EQ(form->defaultClicks, 1);

    // A plain component answers the request with no popup open.
    int32_t open = 7;
    EXPECT_EQ(static_cast<Cy_VisualObject*>(edit.Get())->ReservedMethod(1, nullptr, 0, &open), 1);
    EXPECT_EQ(open, 0);

    edit->DestroyComponentCanvas(edit.Get());
    edit->SetParentObject(nullptr);
}

TEST_F(Cy_FormBaseTabTest, WaitCursorHoldsBackAllButEscape)
{
    Cy_TestFocusComponent* a = CyTestAddComponent(*form, "a", 0);
    CyTestAddComponent(*form, "b", 1);
    a->canvas->SetFocus(0);
    Cy_ObjectPtrT<Cy_TestTabFrame> frame(new Cy_TestTabFrame);
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    frame->SetWindow(window.Get());
    form->SetOwnerFrame(frame.Get());
    frame->SetWaitCursorCount(1);

    EXPECT_EQ(Key(CYWM_KEYDOWN, 9), 1);
    EXPECT_EQ(Focus(), a->canvas.Get());  // swallowed, not acted on
    EXPECT_EQ(Key(CYWM_KEYDOWN, 'A'), 1);
    EXPECT_EQ(Key(CYWM_KEYDOWN, 27), 0);  // Escape passes
    CY_WINMSG_MOUSE_ARG click;
    click.size = sizeof(click);
    click.code = 1041;
    click.message = WM_LBUTTONDOWN;
    EXPECT_EQ(form->ProcessPreTranslateMsg(&click), 1);
    global->SetWaitWindowActivation(1);
    EXPECT_EQ(form->ProcessPreTranslateMsg(&click), 1);

    frame->SetWaitCursorCount(0);
    EXPECT_EQ(Key(CYWM_KEYDOWN, 9), 1);
    EXPECT_NE(Focus(), a->canvas.Get());
    form->SetOwnerFrame(nullptr);
}

// Ctrl+F7 opens the source only in quick view, like Ctrl+F5's reload.
TEST_F(Cy_FormBaseTabTest, CtrlF7OutsideQuickViewIsLeftAlone)
{
    Cy_TestFocusComponent* a = CyTestAddComponent(*form, "a", 0);
    a->canvas->SetFocus(0);
    // Ctrl is held down at a window of this thread.
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    ASSERT_EQ(window->Create(0, 0, 0, 100, 100, nullptr), 1);
    ::SetFocus(window->GetWindowHandle());
    plat::headless::KeyDown(VK_CONTROL);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    ASSERT_EQ(Cy_Window::CyGetKeyStateCtrl(), 1);
    EXPECT_EQ(Key(CYWM_KEYDOWN, 118), 0);
    EXPECT_TRUE(global->requested.empty());
    EXPECT_EQ(lastHandledFlag, 0);
    EXPECT_EQ(Key(CYWM_KEYDOWN, 116), 0);
    EXPECT_EQ(lastHandledFlag, 0);
    plat::headless::KeyUp(VK_CONTROL);
    window->Destroy();
}

TEST_F(Cy_FormBaseTabTest, TrackingComponentSeesKeysFirstAndIsForgotten)
{
    Cy_ObjectPtrT<Cy_TestTabFrame> frame(new Cy_TestTabFrame);
    frame->mainForm = form;
    form->SetOwnerFrame(frame.Get());
    Tracker* tracker = CyTestAddComponent<Tracker>(*form, "tracker", 0);
    form->SetTrackingComp(tracker, 1);
    EXPECT_EQ(form->GetTrackingComp(), tracker);
    EXPECT_EQ(Key(CYWM_KEYDOWN, 'A'), 1);
    EXPECT_EQ(tracker->offered, 1);

    // Taken off from another form of the same frame: gone where it was kept.
    Cy_TestTabForm* div = AddDiv(*form, "div", 1);
    div->SetOwnerFrame(frame.Get());
    div->SetTrackingComp(tracker, 0);
    EXPECT_EQ(form->GetTrackingComp(), nullptr);
    frame->mainForm = nullptr;
    form->SetTrackingComp(tracker, 1);  // no main form: kept nowhere
    EXPECT_EQ(form->GetTrackingComp(), nullptr);

    // A destroyed tracking component is forgotten.
    frame->mainForm = form;
    form->SetTrackingComp(tracker, 1);
    tracker->createdMarker = 1;
    tracker->OnDestroy();
    EXPECT_EQ(form->GetTrackingComp(), nullptr);
    EXPECT_EQ(Key(CYWM_KEYDOWN, 'A'), 0);
    div->SetOwnerFrame(nullptr);
    form->SetOwnerFrame(nullptr);
}

}  // namespace

TEST_F(Cy_FormBaseTabTest, TabWalkFollowsChangesOfTheList)
{
    // Orders 2, 0, 2, 1, 0 in adding order: the walk is b e d a c.
    std::vector<std::pair<Cy_TestFocusComponent*, char>> named;
    for (const auto& [id, order] : std::initializer_list<std::pair<const char*, int>>{
             {"a", 2}, {"b", 0}, {"c", 2}, {"d", 1}, {"e", 0}})
        named.emplace_back(CyTestAddComponent(*form, id, order), id[0]);
    const auto nameOf = [&](Cy_Object* object) {
        for (const auto& [component, name] : named)
            if (component == object)
                return name;
        return '?';
    };
    // The components Tab reaches from start, one step after another.
    const auto walk = [&](Cy_TestFocusComponent* start, int forward) {
        std::string seen;
        Cy_Object* at = start;
        for (int i = 0; i < 6 && at; ++i)
            seen += nameOf(at = Next(at, forward));
        return seen;
    };
    Cy_TestFocusComponent* a = named[0].first;
    Cy_TestFocusComponent* b = named[1].first;
    Cy_TestFocusComponent* c = named[2].first;
    Cy_TestFocusComponent* d = named[3].first;
    EXPECT_EQ(walk(b, 1), "edacbe");
    EXPECT_EQ(walk(b, 0), "cadebc");

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* forward;  // from b
        const char* backward;
    };
    const Step steps[] = {
        {"order changed", [&] { (void)d->SetTabOrder(3); }, "eacdbe", "dcaebd"},
        {"tab stop off", [&] { a->tabStop = 0; }, "ecdbec", "dcebdc"},
        {"hidden", [&] { c->canvas->SetVisible(0, 0); }, "edbedb", "debdeb"},
        {"shown again", [&] { c->canvas->SetVisible(1, 0); }, "ecdbec", "dcebdc"},
        {"added", [&] { named.emplace_back(CyTestAddComponent(*form, "f", 0), 'f'); }, "efcdbe", "dcfebd"},
        {"removed", [&] { EXPECT_EQ(form->DeleteComponentObject(named[4].first), 1); }, "fcdbfc", "dcfbdc"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(walk(b, 1), step.forward);
        EXPECT_EQ(walk(b, 0), step.backward);
    }
    // Out of the list, the removed component's canvas is not the tear-down's.
    named[4].first->DestroyComponentCanvas(named[4].first);
    named[4].first->SetParentObject(nullptr);
}
