// The edit component context's mouse and clipboard: a press placing the
// caret (with Shift extending), a drag selecting and the release
// reporting it, the double-click word, the press that autoselected and
// the press after it, a selection kept for an "ondrag" handler, the held
// left button of the owner; copy, cut and paste through the clipboard,
// a password edit's stars, and the paste modes against a running
// composition.
#include "tests/doubles/Cy_TestEditComp.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "tests/PlatformLib/Window/Cy_ClipboardHolder.h"
#include "platform/window/Headless.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// An edit that notes the cursors it is asked for, in the application the
// test gives it.
class CursorEdit : public Cy_TestEditComp {
public:
    void SetMouseCursor(int cursorType, void*) override { cursors.push_back(cursorType); }
    Cy_PlatformGlobal* GetPlatformGlobal() override { return application; }
    std::vector<int> cursors;
    Cy_PlatformGlobal* application = nullptr;
};

// A script's "ondrag" handler, as far as the edit asks for one.
class DragListener : public Cy_Object {
public:
    int32_t Heard(const Cy_Object*, Cy_Object*) { return 1; }
};

// An application whose "imepastemode" the test chooses.
class PasteModeGlobal : public Cy_PlatformGlobal {
public:
    int32_t ReadApplicationSetting(const char* property, Cy_Variant& out) const override
    {
        if (std::strcmp(property, "imepastemode") != 0 || mode.empty())
            return -1;
        out = Cy_Variant(Cy_XString(mode.c_str()));
        return 0;
    }
    std::string mode;
};

CY_WINMSG_MOUSE_ARG Mouse(int buttons, int keys = 0)
{
    CY_WINMSG_MOUSE_ARG mouse;
    mouse.size = sizeof mouse;
    mouse.buttons = buttons;
    mouse.keys = keys;
    return mouse;
}

std::string Clipboard()
{
    Cy_XString text;
    if (!Cy_Window::CyGetClipBoardData(13, &text))
        return "<none>";
    return Std(text);
}

void PutOnClipboard(const char* text)
{
    Cy_XString value(text);
    ASSERT_EQ(Cy_Window::CySetClipBoardData(13, &value), 1);
}

class Cy_EditCompCtxMouseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        comp = Cy_ObjectPtrT<CursorEdit>(new CursorEdit);
        events = std::make_unique<Cy_EditEventRecorder>(*comp);
    }
    void TearDown() override
    {
        if (comp && comp->Context())
            (void)comp->Context()->OnKillFocus(nullptr);
        events.reset();
        comp.Release();
        if (global)
            global->Release();
    }

    Cy_EditCompCtx& Ctx() { return *comp->Context(); }
    void Start(uint32_t kind, const char* text)
    {
        comp->Bind(kind, Cy_Variant(Cy_XString(text)));
        (void)Ctx().OnSetFocus(nullptr);
        events->log.clear();
    }
    // Characters are 10 pixels wide: x = 10 * i + 2 is on the left half of
    // the i-th character, so it hits position i.
    static Cy_Point At(int position) { return Cy_Point(10 * position + 2, 8); }
    void Down(int position, int keys = 0, int focusClick = 0)
    {
        CY_WINMSG_MOUSE_ARG mouse = Mouse(CY_MOUSE_LBUTTON, keys);
        (void)Ctx().OnLButtonDown(&mouse, At(position), focusClick);
    }
    int Move(int position, int buttons = CY_MOUSE_LBUTTON)
    {
        CY_WINMSG_MOUSE_ARG mouse = Mouse(buttons);
        int moved = -1;
        (void)Ctx().OnMouseMove(&mouse, At(position), moved);
        return moved;
    }
    std::tuple<int, int> Up(int position)
    {
        CY_WINMSG_MOUSE_ARG mouse = Mouse(0);
        int clicked = -1, caret = -2;
        (void)Ctx().OnLButtonUp(&mouse, At(position), &clicked, &caret);
        return {clicked, caret};
    }
    // Anchor, end and caret.
    std::tuple<int, int, int> Selection()
    {
        int three[3] = {};
        Ctx().GetSelect(three);
        return {three[0], three[1], three[2]};
    }
    std::string Shown() { return Std(Ctx().GetDisplayText()); }

    Cy_ObjectPtrT<CursorEdit> comp;
    std::unique_ptr<Cy_EditEventRecorder> events;
    PasteModeGlobal* global = nullptr;
};

TEST_F(Cy_EditCompCtxMouseTest, APressPlacesTheCaretAndShiftExtends)
{
    Start(CY_EDITKIND_EDIT, "hello world");
    struct Row {
        const char* what;
        int position;
        int keys;
        std::tuple<int, int, int> selection;
    };
    const Row rows[] = {
        {"press", 3, 0, {3, 3, 3}},
        {"shift press after", 8, CY_KEY_SHIFT, {3, 8, 8}},
        {"shift press before the anchor", 1, CY_KEY_SHIFT, {3, 1, 1}},
        {"press past the text's end", 30, 0, {11, 11, 11}},
    };
    for (const Row& row : rows) {
        Down(row.position, row.keys);
        (void)Up(row.position);
        EXPECT_EQ(Selection(), row.selection) << row.what;
    }
}

TEST_F(Cy_EditCompCtxMouseTest, ADragSelectsAndTheReleaseReportsIt)
{
    Start(CY_EDITKIND_EDIT, "hello world");
    Down(2);
    EXPECT_EQ(Move(5, CY_MOUSE_LBUTTON | CY_MOUSE_RBUTTON), 0);  // not the left button alone
    EXPECT_EQ(Selection(), std::make_tuple(2, 2, 2));
    EXPECT_EQ(Move(7), 1);
    EXPECT_EQ(Selection(), std::make_tuple(2, 7, 7));
    EXPECT_EQ(events->Joined(), "");
    EXPECT_EQ(Up(7), std::make_tuple(0, 7));
    EXPECT_EQ(events->Joined(), "onselectchanged");
    // Moving after the release selects nothing.
    EXPECT_EQ(Move(9), 0);
    EXPECT_EQ(Std(Ctx().Method_GetSelectedText()), "llo w");
}

TEST_F(Cy_EditCompCtxMouseTest, ADoubleClickSelectsTheWord)
{
    Start(CY_EDITKIND_EDIT, "one two three");
    CY_WINMSG_MOUSE_ARG mouse = Mouse(CY_MOUSE_LBUTTON);
    (void)Ctx().OnLButtonDblClk(&mouse, At(5));
    EXPECT_EQ(Std(Ctx().Method_GetSelectedText()), "two");
    EXPECT_EQ(events->Joined(), "onselectchanged");
}

TEST_F(Cy_EditCompCtxMouseTest, TheAutoselectingClickKeepsTheSelectionTheNextPlacesTheCaret)
{
    comp->Set(Cy_EditProp::AutoSelect, Cy_Variant(int32_t(1)));
    comp->Bind(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("hello")));
    // A press elsewhere stored its point where the focus click lands.
    Down(2);
    (void)Up(4);
    (void)Ctx().OnKillFocus(nullptr);
    (void)Ctx().OnSetFocus(nullptr);
    ASSERT_EQ(Selection(), std::make_tuple(0, 5, 5));
    Down(2, 0, 1);
    EXPECT_EQ(Up(2), std::make_tuple(0, 5));
    EXPECT_EQ(Selection(), std::make_tuple(0, 5, 5));
    Down(2, 0, 1);
    EXPECT_EQ(Up(2), std::make_tuple(1, 2));
    EXPECT_EQ(Selection(), std::make_tuple(2, 2, 2));
}

TEST_F(Cy_EditCompCtxMouseTest, WithAnOnDragHandlerAPressInTheSelectionKeepsIt)
{
    Start(CY_EDITKIND_EDIT, "hello world");
    const Cy_ObjectPtrT<DragListener> listener(new DragListener);
    ASSERT_GE(comp->ondrag->AddHandler(listener.Get(), CyEventHandler(&DragListener::Heard)), 0);
    Ctx().SetSelect(2, 7);
    (void)Move(4, 0);
    (void)Move(9, 0);
    EXPECT_EQ(comp->cursors, (std::vector<int>{32512, -9}));
    Down(4);
    EXPECT_EQ(Selection(), std::make_tuple(2, 7, 7));
    (void)comp->ondrag->RemoveHandler(listener.Get(), CyEventHandler(&DragListener::Heard));
    // Released where it was pressed, without a drag: the caret goes there.
    (void)Up(4);
    EXPECT_EQ(Selection(), std::make_tuple(4, 4, 4));
    // A drag state ends mouse selection; the drag-over moves the caret.
    CY_WINMSG_MOUSE_ARG mouse = Mouse(CY_MOUSE_LBUTTON);
    EXPECT_EQ(Ctx().OnDrag(&mouse, At(6), 1), 0);
    EXPECT_EQ(Ctx().OnDrag(&mouse, At(6), 0), 1);
    EXPECT_EQ(Selection(), std::make_tuple(6, 6, 6));
}

// A text area still being created keeps its line table until it is laid
// out; a press meanwhile stays inside the text it has now.
TEST_F(Cy_EditCompCtxMouseTest, APressBeforeTheLayoutStaysInsideTheText)
{
    comp->Set(Cy_EditProp::WordWrap, Cy_Variant(int32_t(CY_WORDWRAP_NONE)));
    Start(CY_EDITKIND_TEXTAREA, "a long first line");
    comp->creating = 1;
    (void)Ctx().SetValue(Cy_Variant(Cy_XString("ab")), 0);
    Down(12);
    (void)Move(15);
    (void)Up(15);
    EXPECT_EQ(Selection(), std::make_tuple(2, 2, 2));
    comp->creating = 0;
}

// Whether the pointer is over the selection, as a drag's start asks.
TEST_F(Cy_EditCompCtxMouseTest, ThePointerAboveTheSelection)
{
    plat::headless::Reset();
    Start(CY_EDITKIND_EDIT, "hello world");
    plat::headless::MouseMove(At(4).x, At(4).y);
    EXPECT_EQ(Ctx().Method_IsAboveSelected(), 0);  // nothing selected
    Ctx().SetSelect(2, 7);
    EXPECT_EQ(Ctx().Method_IsAboveSelected(), 1);
    plat::headless::MouseMove(At(9).x, At(9).y);
    EXPECT_EQ(Ctx().Method_IsAboveSelected(), 0);
    plat::headless::Reset();
}

TEST_F(Cy_EditCompCtxMouseTest, WhileTheOwnersButtonIsHeldTypingIsIgnored)
{
    Start(CY_EDITKIND_EDIT, "ab");
    Ctx().SetMouseHeld(1);
    EXPECT_EQ(TypeText(Ctx(), "x"), -1);
    EXPECT_EQ(Shown(), "ab");
    (void)Ctx().OnKillFocus(nullptr);
    EXPECT_EQ(Ctx().GetMouseHeld(), 0);
}

TEST_F(Cy_EditCompCtxMouseTest, CopyCutAndPaste)
{
    Start(CY_EDITKIND_EDIT, "hello world");
    PutOnClipboard("before");
    EXPECT_EQ(Ctx().OnCopy(), 0);  // nothing selected
    EXPECT_EQ(Clipboard(), "before");
    Ctx().SetSelect(6, 11);
    EXPECT_EQ(Ctx().OnCopy(), 1);
    EXPECT_EQ(Clipboard(), "world");
    EXPECT_EQ(Ctx().OnCut(), 1);
    EXPECT_EQ(Shown(), "hello ");
    Ctx().SetCaretPos(0);
    EXPECT_EQ(Ctx().OnPaste(), 1);
    EXPECT_EQ(Shown(), "worldhello ");
    EXPECT_EQ(events->Joined(), "ontextchange: oncharend ontextchanged ontextchange:world oncharend ontextchanged");
    // A paste gives line breaks as CR LF; a read-only edit takes none.
    PutOnClipboard("a\nb");
    EXPECT_EQ(Ctx().OnPaste(), 1);
    EXPECT_EQ(Std(Ctx().GetValueText()), "worlda\r\nbhello ");
    comp->Set(Cy_EditProp::ReadOnly, Cy_Variant(int32_t(1)));
    EXPECT_EQ(Ctx().OnPaste(), 0);
}

// With the clipboard held by someone else a copy answers that it copied
// nothing, and a cut keeps its text: it would otherwise be lost.
TEST_F(Cy_EditCompCtxMouseTest, ACopyThatCannotReachTheClipboardSaysSoAndACutKeepsItsText)
{
    Start(CY_EDITKIND_EDIT, "hello world");
    PutOnClipboard("before");
    Ctx().SetSelect(6, 11);
    {
        cy_window_test::ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        EXPECT_EQ(Ctx().OnCopy(), 0);
        EXPECT_EQ(Ctx().OnCut(), 0);
    }
    EXPECT_EQ(Shown(), "hello world");
    EXPECT_EQ(Clipboard(), "before");
    EXPECT_EQ(events->Joined(), "");
    EXPECT_EQ(Ctx().OnCut(), 1);
    EXPECT_EQ(Shown(), "hello ");
    EXPECT_EQ(Clipboard(), "world");
}

TEST_F(Cy_EditCompCtxMouseTest, APasswordEditCopiesStarsOnly)
{
    comp->Set(Cy_EditProp::Password, Cy_Variant(int32_t(1)));
    Start(CY_EDITKIND_EDIT, "secret");
    Ctx().SetSelect(0, -1);
    EXPECT_EQ(Ctx().OnCopy(), 1);
    EXPECT_EQ(Clipboard(), "******");
    EXPECT_EQ(Ctx().OnCut(), 1);
    EXPECT_EQ(Clipboard(), "******");
    EXPECT_EQ(Std(Ctx().GetValueText()), "");
}

// A paste while a Korean composition shows "X" after "ab": the mode puts
// the pasted text before or after it and keeps it composing or completes
// it; "deny" refuses the paste, as a MaskEdit always does.
TEST_F(Cy_EditCompCtxMouseTest, PasteModesAgainstARunningComposition)
{
    struct Row {
        const char* mode;
        int result;
        const char* shown;
        const char* value;
        int composing;
    };
    const Row rows[] = {
        {"deny", 0, "abX", "ab", 1},
        {"front,keep", 1, "abPX", "abP", 1},
        {"rear,keep", 1, "abXP", "abP", 1},
        {"front,complete", 1, "abPX", "abPX", 0},
        {"rear,complete", 1, "abXP", "abXP", 0},
    };
    global = new PasteModeGlobal;
    global->AddRef();
    comp->application = global;
    for (const Row& row : rows) {
        global->mode = row.mode;
        Start(CY_EDITKIND_EDIT, "ab");
        Ctx().SetCaretPos(-1);
        Cy_TestCharChange compose("", "", "X", 0x0412);
        (void)Ctx().OnCharChange(&compose.message);
        ASSERT_EQ(Shown(), "abX") << row.mode;
        PutOnClipboard("P");
        EXPECT_EQ(Ctx().OnPaste(), row.result) << row.mode;
        EXPECT_EQ(Shown(), row.shown) << row.mode;
        EXPECT_EQ(Std(Ctx().GetValueText()), row.value) << row.mode;
        EXPECT_EQ(Ctx().GetCompositeContext().active, row.composing) << row.mode;
        Ctx().CompositeCancel();
        (void)Ctx().OnKillFocus(nullptr);
    }
}

}  // namespace
