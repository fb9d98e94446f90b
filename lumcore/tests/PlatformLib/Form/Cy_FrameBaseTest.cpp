// Frames: construction, child frames added, inserted and removed from
// script with their errors, the maximised child and the opener when the
// objects they name go away, the main form, closing, the bars, their
// heights and the application's style sheets, tracking sizes, the border
// hit test and resizing, the open-status machine, activation and the
// cover lock.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/doubles/Cy_TestFrameBars.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A frame that keeps the codes it reports and answers events from tests.
class TestFrame : public Cy_FrameBase {
public:
    using Cy_FormBase::SetFormWindow;
    // Each report becomes one string: the code as a signed decimal, then every argument after a
    // single space. Code 0x80010010 with the argument "b" is stored as "-2147418096 b", which is
    // why the tests build their expectations with std::to_string(int32_t(...)).
    void OnSystemError(int, int32_t code, const char*, int, std::initializer_list<Cy_FmtArg> args) override
    {
        std::string text = std::to_string(code);
        // An empty text argument still adds its space, so expected strings with two spaces in a
        // row, or with a space at the end, mean an empty argument and must keep that spacing.
        for (const Cy_FmtArg& arg : args)
            text += " " + (arg.kind == Cy_FmtArg::Str ? arg.s : std::to_string(arg.i));
        reports.push_back(text);
    }
    // Serves as the handler for both onbeforeclose and onsyscommand in these tests. closeAnswer is
    // read at each call, so a test can change the answer without registering the handler again; 1
    // lets the action go on and 0 refuses it.
    int32_t OnCloseHandler(const Cy_Object*, Cy_Object*) { return closeAnswer; }
    // The close messages reach their handlers as the dispatch hands them on.
    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
        info->SetMessageArgument(record);
        // Set before the code is looked at, because the branches below return straight from the
        // handler. The fall-through at the end puts it back to 0, so a code that matches no branch
        // counts as not handled.
        handled = 1;
        // The value returned here is the one CanClose ends up answering: the frame sends this
        // code, OnBeforeClose fires the event, and the handler's 0 or 1 travels back the same way.
        if (record->code == 1813)
            return OnBeforeClose(nullptr, info.Get());
        if (record->code == CYWM_CLOSE)
            return OnClose(nullptr, info.Get());
        if (record->code == 1672) {
            OnNcMeasure(nullptr, info.Get());
            return 0;
        }
        handled = 0;
        return 0;
    }

    std::vector<std::string> reports;
    int32_t closeAnswer = 1;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Object(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

// The value must convert to text with a non-null pointer, since std::string cannot be built from
// null.
std::string Str(const Cy_Variant& value)
{
    return value.ToString().GetString();
}

// The fixture keeps one platform global, three bar classes and the frames made by MakeFrame. Bars
// that a frame creates come from these registered test classes, so a test reaches the newest one
// through Last() on titleClass, statusClass or coverClass and can check what the frame passed to
// it.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registry has to exist before the bar classes are added to it, and both steps must be
        // over before a frame with bars or a cover is made, because the frame takes them from
        // these classes.
        ASSERT_EQ(global->InitClassRegistry(), 0);
        for (Cy_TestFrameBarClass* c : {titleClass.Get(), statusClass.Get(), coverClass.Get()})
            ASSERT_EQ(global->GetClassObjectManager().AddClassObject(c->GetClassName(), c), 1);
    }
    // Frames are destroyed while the global is still open, then the references are dropped, and
    // the global closes last. A test that creates a frame without putting it into frames has to
    // destroy that frame itself.
    void TearDown() override
    {
        for (auto& frame : frames)
            frame->Destroy();
        frames.clear();
        global->Close();
    }

    // A created frame of that rectangle, with the bars asked for, inside
    // parent's canvas when a parent is given.
    TestFrame* MakeFrame(Cy_Rect rect, int titleBar = 0, int statusBar = 0, Cy_FrameBase* parent = nullptr)
    {
        // The steps follow a frame's life: RunOnCreate with the global, then rectangle and bar
        // flags, then the canvas, then completion. The flags go in before completion so that the
        // bars exist by the time the frame is returned.
        Cy_ObjectPtrT<TestFrame> frame(new TestFrame());
        // The global must be the first creation argument; with an empty value or no argument
        // RunOnCreate answers -1, as ConstructionDefaults checks.
        const Cy_Variant args[1] = {Object(global.Get())};
        EXPECT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
        frame->position->SetValueRect(rect);
        frame->SetShowTitleBarFlag(titleBar);
        frame->SetShowStatusBarFlag(statusBar);
        EXPECT_NE(frame->CreateComponentCanvas(frame.Get(), parent ? parent->GetComponentCanvas() : nullptr, nullptr),
                  nullptr);
        // Marks the frame as still initialising, so that RunOnCreated below carries out the
        // completion. OpenStatusMachine sets the same flag on a finished frame to bring that state
        // back.
        frame->statusFlags = CY_COMPONENT_CREATING;
        (void)frame->RunOnCreated();
        // Completion places a frame from its second position form; put it
        // back where the test wants it.
        frame->Cy_Component::MovePosition(rect);
        (void)frame->OnRecalcLayout();
        // This reference keeps the frame alive after the local one ends, so the raw pointer
        // returned stays valid until TearDown, or until a test takes the entry out of frames.
        frames.push_back(frame);
        return frame.Get();
    }

    // Calls a script method the way the script side does, with an array, a count and a result. The
    // vector is taken by value, so the tables of rows keep their arguments, and an empty one
    // passes a count of 0. The caller's result is handed on as it is, which lets a test fill it
    // first and see whether the method overwrites it.
    int32_t Call(Cy_FrameBase* frame, int32_t (Cy_FrameBase::*method)(const Cy_Variant*, int, Cy_Variant&),
                 std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return (frame->*method)(args.data(), int(args.size()), result);
    }

    // Members are destroyed in reverse order, so frames goes before the bar classes and the global
    // goes last. Keep the global first in this list.
    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_TestFrameBarClass> titleClass = new Cy_TestFrameBarClass("TitleBar");
    Cy_ObjectPtrT<Cy_TestFrameBarClass> statusClass = new Cy_TestFrameBarClass("StatusBar");
    Cy_ObjectPtrT<Cy_TestFrameBarClass> coverClass = new Cy_TestFrameBarClass("CoverForm");
    std::vector<Cy_ObjectPtrT<TestFrame>> frames;
};

}  // namespace

TEST_F(FrameTest, ConstructionDefaults)
{
    // This frame has not been through RunOnCreate, so the getters below must answer from the
    // constructor's values alone, without a global, canvas or window.
    Cy_ObjectPtrT<Cy_FrameBase> frame(new Cy_FrameBase());
    EXPECT_STREQ(frame->GetTypeName(), "FrameBase");
    for (const char* name : {"FrameBase", "FormBase", "Component", "VisualObject"})
        EXPECT_EQ(frame->IsInstanceOf(name), 1) << name;
    // The open status codes seen in these tests are 90 for normal, 91 for minimised, 92 for
    // maximised and 93 for restored. Scripts read both 90 and 93 as "normal".
    EXPECT_EQ(frame->GetCurOpenStatus(), 90);
    EXPECT_EQ(frame->GetPrevOpenStatus(), 90);
    EXPECT_EQ(frame->GetExtraStatus(), 10);
    // 81 is the inactive state and 80 the active one; ActivationClimbsTheOwnerChainAndFiresOnce
    // moves a frame between them.
    EXPECT_EQ(frame->GetActivateStatus(), 81);
    EXPECT_EQ(frame->GetShowTitleBar(), 0);
    EXPECT_EQ(frame->GetShowStatusBar(), 0);
    EXPECT_NE(frame->GetFrames(), nullptr);
    // With no child in the list, index 0 is already past the end. Both it and a negative index
    // answer null instead of failing.
    EXPECT_EQ(frame->GetFrame(0), nullptr);
    EXPECT_EQ(frame->GetFrame(-1), nullptr);
    EXPECT_EQ(frame->GetNewFrameType(), 0);
    EXPECT_EQ(frame->GetZoomUnit(), 20);
    EXPECT_EQ(frame->IsActiveFrame(), 0);
    Cy_Variant value;
    EXPECT_EQ(frame->get_dragmovetype(value), 0);
    EXPECT_EQ(Str(value), "normal");
    EXPECT_EQ(frame->get_openstatus(value), 0);
    EXPECT_EQ(Str(value), "normal");

    // Without a platform global the frame is not created.
    const Cy_Variant none[1];
    // An empty value in the array and an array of length 0 are refused alike, so the count alone
    // does not satisfy the check.
    EXPECT_EQ(frame->RunOnCreate(nullptr, nullptr, none, 1), -1);
    EXPECT_EQ(frame->RunOnCreate(nullptr, nullptr, none, 0), -1);
    EXPECT_EQ(frame->DeleteFrame(nullptr), -1);
    EXPECT_EQ(frame->RemoveFrameFromList(nullptr), -1);
    EXPECT_EQ(Cy_FrameBase::CallDeleteFrame(frame.Get(), frame.Get()), -1);
}

TEST_F(FrameTest, AddChildErrorsAndAForeignChildAfterRemoval)
{
    TestFrame* first = MakeFrame(Cy_Rect(0, 0, 400, 300));
    TestFrame* second = MakeFrame(Cy_Rect(0, 0, 400, 300));
    TestFrame* child = MakeFrame(Cy_Rect(10, 10, 110, 60));
    TestFrame* other = MakeFrame(Cy_Rect(0, 0, 50, 50));
    Cy_Variant result;

    // A wrong argument count is answered by the returned code 0x8500012b. The refusals in the
    // table further down instead go through OnSystemError and mostly return 0.
    EXPECT_EQ(Call(first, &Cy_FrameBase::method_addChild, {Text("a")}, result), int32_t(0x8500012b));
    EXPECT_EQ(Call(first, &Cy_FrameBase::method_addChild, {Text("a"), Object(child)}, result), 0);
    // The result of addChild is the index the child was given: 0 for the first child here, and 1
    // later on when child joins second behind other.
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(child->GetOwnerFrameField(), first);
    EXPECT_EQ(child->GetParentObject(), first);

    struct Row {
        std::vector<Cy_Variant> args;
        int32_t answer;
        std::string report;
    };
    // Only the empty id makes the method itself fail with -1. The other three refusals, an object
    // that is missing, an id in use and an object that is no frame, are reported but return 0, so
    // a caller has to look at the empty result to notice them.
    const std::vector<Row> rows = {
        {{Text(""), Object(other)}, -1, std::to_string(int32_t(0x81000006)) + "  addChild"},
        {{Text("b"), Text("x")}, 0, std::to_string(int32_t(0x80010010)) + " b"},
        {{Text("a"), Object(other)}, 0, std::to_string(int32_t(0x80010022)) + " a"},
        {{Text("c"), Object(global.Get())}, 0, std::to_string(int32_t(0x80010028)) + "  addChild PlatformGlobal c"},
    };
    for (const Row& row : rows) {
        first->reports.clear();
        // Filled with 99 beforehand, so the IsEmpty check proves that a refused call clears the
        // result and does not merely leave it alone.
        result.Set(int32_t(99));
        EXPECT_EQ(Call(first, &Cy_FrameBase::method_addChild, row.args, result), row.answer) << row.report;
        EXPECT_EQ(first->reports, std::vector<std::string>{row.report});
        EXPECT_TRUE(result.IsEmpty()) << row.report;
    }
    // Four refusals later the list still holds just the child added at the start, and other is
    // still free to be added to second.
    EXPECT_EQ(first->GetFrameAllCount(), 1);

    // Neither the frame itself nor a frame that holds it can become its child.
    child->reports.clear();
    // first already holds child, so putting first under child would close a loop in the owner
    // chain. The refusal uses the same code, 0x80010028, as an object that is no frame, and names
    // the type FrameBase because TestFrame does not override the type name.
    EXPECT_EQ(Call(child, &Cy_FrameBase::method_addChild, {Text("up"), Object(first)}, result), 0);
    EXPECT_EQ(child->reports, std::vector<std::string>{std::to_string(int32_t(0x80010028)) + "  addChild FrameBase up"});
    child->reports.clear();
    EXPECT_EQ(Call(child, &Cy_FrameBase::method_addChild, {Text("me"), Object(child)}, result), 0);
    EXPECT_EQ(child->reports.size(), 1u);
    EXPECT_EQ(first->GetOwnerFrameField(), nullptr);

    // A child of another frame is refused until that frame lets it go.
    second->SetName("second");
    // The report for a child that belongs elsewhere contains the name of the frame that holds it,
    // so first needs a name before the next calls.
    first->SetName("first");
    // other takes index 0 in second, which is why child gets index 1 once it is accepted.
    EXPECT_EQ(Call(second, &Cy_FrameBase::method_addChild, {Text("x"), Object(other)}, result), 0);
    EXPECT_EQ(Call(second, &Cy_FrameBase::method_addChild, {Text("y"), Object(child)}, result), 0);
    EXPECT_EQ(second->reports, std::vector<std::string>{std::to_string(int32_t(0x80010029)) + " y first addChild"});
    EXPECT_TRUE(result.IsEmpty());
    // removeChild answers the removed object and clears its owner, and it is this cleared owner
    // that lets second take the child. The child stays alive through the reference in frames.
    EXPECT_EQ(Call(first, &Cy_FrameBase::method_removeChild, {Text("a")}, result), 0);
    EXPECT_EQ(result.ToObject(), child);
    EXPECT_EQ(child->GetOwnerFrameField(), nullptr);
    EXPECT_EQ(first->GetFrameAllCount(), 0);
    EXPECT_EQ(Call(second, &Cy_FrameBase::method_addChild, {Text("y"), Object(child)}, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(second->GetFrame(1), child);

    // The child answers its id before a variable of the same name.
    (void)second->AddVariable(Cy_XString("y"), Text("variable"));
    Cy_Variant found;
    EXPECT_EQ(second->GetVariable(Cy_XString("y"), found, 0), 0);
    EXPECT_EQ(found.ToObject(), child);
    // A name that is neither a child id nor a variable answers -5, so the caller can tell it from
    // a variable that holds an empty value.
    EXPECT_EQ(second->GetVariable(Cy_XString("nothing"), found, 0), -5);

    // removeChild of an unknown id answers null; a non-text id is an error.
    EXPECT_EQ(Call(second, &Cy_FrameBase::method_removeChild, {Text("zz")}, result), 0);
    EXPECT_TRUE(result.IsNull());
    EXPECT_EQ(Call(second, &Cy_FrameBase::method_removeChild, {Cy_Variant(int32_t(3))}, result), -1);
    EXPECT_EQ(Call(second, &Cy_FrameBase::method_removeChild, {}, result), int32_t(0x8500012b));
}

TEST_F(FrameTest, InsertChildPutsTheChildAtItsIndex)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300));
    TestFrame* a = MakeFrame(Cy_Rect(0, 0, 10, 10));
    TestFrame* b = MakeFrame(Cy_Rect(0, 0, 10, 10));
    TestFrame* c = MakeFrame(Cy_Rect(0, 0, 10, 10));
    Cy_Variant result;
    // The list grows as [a], then [b, a] after inserting at 0, then [b, a, c] after inserting at
    // -1, which appends. The last result is therefore 2, the real index and not the -1 that was
    // passed.
    EXPECT_EQ(Call(frame, &Cy_FrameBase::method_addChild, {Text("a"), Object(a)}, result), 0);
    EXPECT_EQ(Call(frame, &Cy_FrameBase::method_insertChild, {Cy_Variant(int32_t(0)), Text("b"), Object(b)}, result),
              0);
    EXPECT_EQ(Call(frame, &Cy_FrameBase::method_insertChild, {Cy_Variant(int32_t(-1)), Text("c"), Object(c)}, result),
              0);
    ASSERT_EQ(frame->GetFrameAllCount(), 3);
    EXPECT_EQ(frame->GetFrame(0), b);
    EXPECT_EQ(frame->GetFrame(1), a);
    EXPECT_EQ(frame->GetFrame(2), c);
    EXPECT_EQ(result.ToInt32(), 2);
    // insertChild needs index, id and object. Leaving out the index is caught by the argument
    // count, so "b" is not tried as an index.
    EXPECT_EQ(Call(frame, &Cy_FrameBase::method_insertChild, {Text("b"), Object(b)}, result), int32_t(0x8500012b));
}

TEST_F(FrameTest, RemovingTheMaximisedChildPutsItBackAtItsRestoreRect)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300));
    struct Row {
        Cy_Rect restore;
        Cy_Rect after;
    };
    const Row rows[] = {
        {Cy_Rect(5, 6, 105, 86), Cy_Rect(5, 6, 105, 86)},
        {Cy_Rect(), Cy_Rect(0, 0, 400, 300)},  // an empty rectangle keeps the child where it is
    };
    for (const Row& row : rows) {
        // Each pass makes a new child, but the id "max" can be used again because the removal at
        // the end of the pass frees it.
        TestFrame* child = MakeFrame(Cy_Rect(10, 10, 60, 60));
        Cy_Variant result;
        ASSERT_EQ(Call(frame, &Cy_FrameBase::method_addChild, {Text("max"), Object(child)}, result), 0);
        // The child now fills the frame instead of its creation rectangle (10, 10, 60, 60). In the
        // second row the expected (0, 0, 400, 300) can thus only be the current place, kept
        // because the restore rectangle is empty.
        child->position->SetValueRect(Cy_Rect(0, 0, 400, 300));
        child->SetRestoreRect(row.restore);
        // Only the frame's pointer to its maximised child is set; the child's own open status
        // stays as it was. Removal has to go by that pointer.
        frame->SetMaximizedChild(child);
        EXPECT_EQ(Call(frame, &Cy_FrameBase::method_removeChild, {Text("max")}, result), 0);
        EXPECT_EQ(frame->GetMaximizedChild(), nullptr);
        EXPECT_EQ(child->position->GetRect(), row.after);
    }
}

TEST_F(FrameTest, NeitherTheMaximisedChildNorTheOpenerOutliveWhatTheyName)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300));
    {
        Cy_ObjectPtrT<TestFrame> child(MakeFrame(Cy_Rect(0, 0, 50, 50)));
        // Takes away the fixture's reference, so the one in this block is the last the test holds.
        // Once DeleteFrame has dropped the frame's own, the child can go away at the closing
        // brace, and the check after the block would reveal a pointer left behind.
        frames.pop_back();
        Cy_Variant result;
        ASSERT_EQ(Call(frame, &Cy_FrameBase::method_addChild, {Text("c"), Object(child.Get())}, result), 0);
        frame->SetMaximizedChild(child.Get());
        EXPECT_EQ(frame->DeleteFrame(child.Get()), 0);
        EXPECT_EQ(frame->GetFrameAllCount(), 0);
    }
    EXPECT_EQ(frame->GetMaximizedChild(), nullptr);

    // The list alone losing the child drops it as the maximised one too.
    TestFrame* kept = MakeFrame(Cy_Rect(0, 0, 50, 50));
    Cy_Variant result;
    ASSERT_EQ(Call(frame, &Cy_FrameBase::method_addChild, {Text("k"), Object(kept)}, result), 0);
    frame->SetMaximizedChild(kept);
    EXPECT_EQ(frame->RemoveFrameFromList(kept), 0);
    EXPECT_EQ(frame->GetMaximizedChild(), nullptr);

    Cy_ObjectPtrT<Cy_FormBase> opener(new Cy_FormBase());
    frame->SetOpener(opener.Get());
    // Drops the only reference the test has. The opener then reads as null, so the frame remembers
    // its opener without keeping it alive, and callers of GetOpener must expect null.
    opener = nullptr;
    EXPECT_EQ(frame->GetOpener(), nullptr);
}

TEST_F(FrameTest, DestroyStopsTheScriptOfAFormInsideTheFrame)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300));
    TestFrame* child = MakeFrame(Cy_Rect(0, 0, 50, 50));
    Cy_Variant result;
    ASSERT_EQ(Call(frame, &Cy_FrameBase::method_addChild, {Text("c"), Object(child)}, result), 0);
    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
    form->SetOwnerFrame(child);
    // The form is tied to child twice, through its owner frame and as the object child's script
    // runs on. This is the situation of a script in a form destroying the frame around it.
    child->SetRunBaseObject(form.Get());
    // The answer is 16 and not the 0 other script methods give on success. The destruction itself
    // has worked: the result is true and the owner's list is empty. A caller must not take this
    // non-zero code for a failed destroy.
    EXPECT_EQ(Call(child, &Cy_FrameBase::method_destroy, {}, result), 16);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(frame->GetFrameAllCount(), 0);

    TestFrame* plain = MakeFrame(Cy_Rect(0, 0, 50, 50));
    EXPECT_EQ(Call(plain, &Cy_FrameBase::method_getOwnerFrame, {}, result), 0);
    EXPECT_TRUE(result.IsNull());
    // This frame has no owner, and show answers -1 and reports 0x8001002B with one empty argument,
    // hence the space at the end of the expected text.
    EXPECT_EQ(Call(plain, &Cy_FrameBase::method_show, {}, result), -1);
    EXPECT_EQ(plain->reports, std::vector<std::string>{std::to_string(int32_t(0x8001002B)) + " "});
}

TEST_F(FrameTest, LoadMainFormWithAnEmptyUrlAnswersMinusOne)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300));
    EXPECT_EQ(frame->LoadMainForm(Cy_XString()), -1);
    Cy_ObjectPtrT<Cy_FrameBase> bare(new Cy_FrameBase());
    EXPECT_EQ(bare->LoadMainForm(Cy_XString()), -1);
    // A frame that was not created fails for a real name too, so -1 here does not depend on the
    // url being empty.
    EXPECT_EQ(bare->LoadMainForm(Cy_XString("main.xfdl")), -1);
}

TEST_F(FrameTest, CanCloseAsksOnBeforeClose)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300));
    // With no handler on onbeforeclose the answer is 1, so a frame can be closed unless somebody
    // objects.
    EXPECT_EQ(frame->CanClose(nullptr), 1);
    Cy_EventObject* event = frame->GetFormEvent("onbeforeclose", 1);
    ASSERT_NE(event, nullptr);
    (void)event->AddHandler(frame, CyEventHandler(&TestFrame::OnCloseHandler));
    frame->closeAnswer = 0;
    EXPECT_EQ(frame->CanClose(nullptr), 0);
    frame->closeAnswer = 1;
    EXPECT_EQ(frame->CanClose(nullptr), 1);
    (void)event->RemoveHandler(frame, CyEventHandler(&TestFrame::OnCloseHandler));
}

// Without a test double in the way: the close requests go through the
// frame's own message dispatch to its handlers.
TEST_F(FrameTest, CloseRequestsReachTheHandlersThroughTheDispatch)
{
    // Records the order in which the two events arrive as well as answering them, so the test can
    // tell asking for permission apart from the close itself.
    struct Answers : Cy_Object {
        int32_t Before(const Cy_Object*, Cy_Object*)
        {
            calls.push_back("before");
            return before;
        }
        int32_t Close(const Cy_Object*, Cy_Object*)
        {
            calls.push_back("close");
            return 0;
        }
        std::vector<std::string> calls;
        int32_t before = 1;
    };
    // A plain Cy_FrameBase is used because TestFrame overrides ProcessMessageMap; with a TestFrame
    // the frame's own dispatch would not be reached.
    Cy_ObjectPtrT<Cy_FrameBase> frame(new Cy_FrameBase());
    const Cy_Variant args[1] = {Object(global.Get())};
    ASSERT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
    ASSERT_NE(frame->CreateComponentCanvas(frame.Get(), nullptr, nullptr), nullptr);
    Cy_ObjectPtrT<Answers> answers(new Answers());
    (void)frame->GetFormEvent("onbeforeclose", 1)->AddHandler(answers.Get(), CyEventHandler(&Answers::Before));
    (void)frame->GetFormEvent("onclose", 1)->AddHandler(answers.Get(), CyEventHandler(&Answers::Close));

    EXPECT_EQ(frame->CanClose(nullptr), 1);
    answers->before = 0;
    EXPECT_EQ(frame->CanClose(nullptr), 0);
    EXPECT_EQ(frame->Close(nullptr), 0);
    // The two CanClose calls give one "before" each and Close adds just "close". Close does not
    // ask again, so it goes ahead here although the last answer was 0; whoever wants the refusal
    // respected has to call CanClose first.
    EXPECT_EQ(answers->calls, (std::vector<std::string>{"before", "before", "close"}));
    // This frame is not in frames, so it is destroyed here, before TearDown closes the global.
    frame->Destroy();
}

TEST_F(FrameTest, BarsAreCreatedThirtyHighAndLaidOutTwenty)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300), 1, 1);
    Cy_TestFrameBar* title = titleClass->Last();
    Cy_TestFrameBar* status = statusClass->Last();
    ASSERT_TRUE(title && status);
    EXPECT_EQ(frame->GetTitlebar(), title);
    EXPECT_STREQ(title->GetName(), "titlebar");
    EXPECT_STREQ(status->GetName(), "statusbar");
    // created holds left, top, width and height, while the position further down holds left, top,
    // right and bottom. The status bar is thus created as (0, 280, 400, 20), with 280 = 300 - 20,
    // and later stands at (0, 280, 400, 300). The title bar starts 30 high and layout brings it to
    // 20.
    EXPECT_EQ(title->created, (std::vector<int32_t>{0, 0, 400, 30}));
    EXPECT_EQ(status->created, (std::vector<int32_t>{0, 280, 400, 20}));
    EXPECT_EQ(frame->GetTitleBarHeight(), 20);
    EXPECT_EQ(frame->GetStatusBarHeight(), 20);
    EXPECT_EQ(title->position->GetRect(), Cy_Rect(0, 0, 400, 20));
    EXPECT_EQ(status->position->GetRect(), Cy_Rect(0, 280, 400, 300));
    EXPECT_EQ(title->Property("titlealign"), "left");
    int l = 0, t = 0, r = 0, b = 0;
    EXPECT_EQ(frame->GetNCSize(l, t, r, b), 1);
    // The values run left, top, right, bottom. There is no border, so the sides are 0 and the 20
    // above and below are the two bars.
    EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{0, 20, 0, 20}));

    // A hidden title bar counts 0 everywhere and is hidden.
    Cy_Variant off;
    off.SetBoolean(0);
    // The title bar object is kept and only hidden, so its pointer stays usable; its height drops
    // out of both GetTitleBarHeight and the top value of GetNCSize.
    EXPECT_EQ(frame->set_showtitlebar(off), 0);
    EXPECT_EQ(frame->GetTitleBarHeight(), 0);
    EXPECT_EQ(frame->GetNCSize(l, t, r, b), 1);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(title->IsVisible(), 0);

    // A height set on the frame lays the bar out that high.
    EXPECT_EQ(frame->set_statusbarheight(Text("26")), 0);
    EXPECT_EQ(frame->GetStatusBarHeight(), 26);
    // The status bar keeps to the bottom edge and grows upwards: 300 - 26 = 274. Setting the
    // height lays the bars out at once, without a separate call to OnRecalcLayout.
    EXPECT_EQ(status->position->GetRect(), Cy_Rect(0, 274, 400, 300));
}

// A frame and its bars share the application's list of sheets, so a sheet
// the application adds later reaches them, and the components in a bar,
// which are styled through the bar's sheets.
TEST_F(FrameTest, FramesAndBarsTakeTheApplicationsStyleSheets)
{
    auto* application = static_cast<Cy_ApplicationObject*>(global->GetApplicationObject());
    ASSERT_NE(application, nullptr);
    Cy_CSSObjectList* sheets = application->GetStyleSheetList();
    ASSERT_NE(sheets, nullptr);
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300), 1, 1);
    Cy_FormBase* title = frame->GetTitlebar();
    Cy_FormBase* status = frame->GetStatusbar();
    ASSERT_TRUE(title && status);
    // Pointers are compared and not contents: with a copy of the list, a sheet added afterwards
    // would not reach the frame or its bars.
    for (Cy_FormBase* form : {static_cast<Cy_FormBase*>(frame), title, status})
        EXPECT_EQ(form->GetCSSObjectList(), sheets) << form->GetName();

    // The button has the bar as parent and as base form, which is how it finds its sheets. It is
    // not added as a child of the bar, so it needs its own ApplyCSSObject call after the frame's.
    Cy_ObjectPtrT<Cy_Component> button(new Cy_Component());
    button->SetName("close");
    button->SetParentObject(title);
    button->SetBaseFormObject(title);
    ASSERT_GE(sheets->AddStyle("app", "#titlebar, #close { color: blue; }"), 0);
    (void)frame->ApplyCSSObject(nullptr);
    (void)button->ApplyCSSObject(nullptr);
    // The new sheet has two selectors. #titlebar matches the title bar once, #close matches the
    // button once, and the bar named statusbar matches neither, which gives 1, 0 and 1.
    EXPECT_EQ(title->TreeList().GetNormal().size(), 1u);
    EXPECT_EQ(status->TreeList().GetNormal().size(), 0u);
    EXPECT_EQ(button->TreeList().GetNormal().size(), 1u);
    // The button is released at the end of this test while the bar lives on until TearDown, so the
    // link between them is cut first.
    button->SetParentObject(nullptr);
}

TEST_F(FrameTest, TrackingSizes)
{
    TestFrame* bare = MakeFrame(Cy_Rect(0, 0, 400, 300));
    int w = -1, h = -1;
    EXPECT_EQ(bare->GetMinMaxInfo(w, h), 0);
    // A frame without border or bars still asks for a least width of 110, but for no least height.
    EXPECT_EQ(w, 110);
    EXPECT_EQ(h, 0);

    TestFrame* framed = MakeFrame(Cy_Rect(0, 0, 400, 300), 1, 1);
    ASSERT_EQ(framed->set_border(Text("2px solid black")), 0);
    MINMAXINFO info{};
    EXPECT_EQ(framed->GetMinMaxInfo(info), 0);
    // The 2px border counts on both sides: 110 + 2 + 2 = 114 wide, and 20 + 20 + 2 + 2 = 44 high
    // for the two bars and the border.
    EXPECT_EQ(info.ptMinTrackSize.x, 114);
    EXPECT_EQ(info.ptMinTrackSize.y, 44);
    // Only a frame with a window of its own gets a maximised place and
    // size: the work area's corner and the primary screen's size.
    EXPECT_EQ(info.ptMaxSize.x, 0);
    EXPECT_EQ(info.ptMaxSize.y, 0);
    ASSERT_NE(framed->CreateFormWindow(0x10000000, Cy_Rect(100, 50, 500, 350), nullptr), nullptr);
    info = MINMAXINFO{};
    // Starts at -7 so that the 0 expected below must have been written by the call and is not left
    // over from clearing the structure.
    info.ptMaxPosition = POINT{-7, -7};
    EXPECT_EQ(framed->GetMinMaxInfo(info), 0);
    EXPECT_EQ(info.ptMinTrackSize.x, 114);
    EXPECT_EQ(info.ptMaxPosition.x, 0);
    EXPECT_EQ(info.ptMaxPosition.y, 0);
    EXPECT_EQ(info.ptMaxSize.x, plat::headless::kScreenWidth);
    EXPECT_EQ(info.ptMaxSize.y, plat::headless::kScreenHeight);
    {
        // The local reference keeps the window alive while the frame lets go of it. The canvas is
        // detached before the window is destroyed, since the frame's canvas is still needed until
        // TearDown destroys the frame.
        Cy_ObjectPtrT<Cy_Window> window = framed->GetFormWindow();
        (void)window->DetachCanvas();
        window->Destroy();
        framed->SetFormWindow(nullptr);
    }
    plat::headless::Reset();

    // Without a minimise width up the chain, a minimise height is not read.
    ASSERT_EQ(bare->set_minimizeheight(Text("40")), 0);
    // w and h held 110 and 0 from the first call, so -1 for both is written by GetMinimizeSize to
    // say that nothing is set. The height of 40 is already stored at this point and is still
    // ignored for lack of a width.
    bare->GetMinimizeSize(w, h, 1);
    EXPECT_EQ(w, -1);
    EXPECT_EQ(h, -1);
    ASSERT_EQ(bare->set_minimizewidth(Text("150")), 0);
    bare->GetMinimizeSize(w, h, 1);
    EXPECT_EQ(w, 150);
    EXPECT_EQ(h, 40);
}

TEST_F(FrameTest, BorderHitTestAndCursors)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 200, 100), 1, 1);
    ASSERT_EQ(frame->set_border(Text("4px solid black")), 0);
    (void)frame->OnRecalcLayout();
    Cy_TestFrameBar* status = statusClass->Last();
    // The bar decides whether the pointer is on its grip: only calls of hitTestOnGripImage with a
    // first argument of 190 or more answer true. The name is tested first, so args[0] is not read
    // for any other method.
    status->answer = [](const std::string& name, const Cy_Variant* args, int) {
        return Cy_Variant(name == "hitTestOnGripImage" && args[0].ToInt32() >= 190);
    };
    struct Row {
        Cy_Point p;
        int part;
        int cursor;
    };
    // Parts are numbered clockwise from the left edge: 1 left, 2 top left, 3 top, 4 top right, 5
    // right, 6 bottom right, 7 bottom, 8 bottom left, with 0 for no part. Opposite parts share a
    // cursor, as 1 and 5 do. The border is 4 wide, so on the right it starts at x = 196: (198, 50)
    // is on it, while (195, 88) is not and becomes part 6 only through the grip.
    const Row rows[] = {
        {{1, 1}, 2, 32642},    {{100, 1}, 3, 32645},   {{198, 2}, 4, 32643}, {{1, 50}, 1, 32644},
        {{198, 50}, 5, 32644}, {{1, 98}, 8, 32643},    {{100, 98}, 7, 32645}, {{198, 98}, 6, 32642},
        {{100, 50}, 0, 32512}, {{250, 50}, 0, 32512},  {{100, 14}, 0, 32512},  // inside the title bar
        {{195, 88}, 6, 32642},                                                  // the status bar's grip
        {{50, 88}, 0, 32512},
    };
    for (const Row& row : rows) {
        Cy_Point p = row.p;
        const int part = frame->HitTestBorder(p);
        EXPECT_EQ(part, row.part) << p.x << "," << p.y;
        EXPECT_EQ(frame->GetGrabCursor(static_cast<_CYFRAMEBORDERPOS>(part)), row.cursor);
    }
}

TEST_F(FrameTest, ResizingFromTheLeftStopsAtTheMinimumWidth)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200));
    ASSERT_EQ(frame->set_border(Text("4px solid black")), 0);
    struct Row {
        int x;
        Cy_Rect after;
    };
    // The press is at x = 1, so moving to 51 shifts the left edge by 50. Moving to 250 would shift
    // it by 249 and leave a width of 51; the least width is 110 + 4 + 4 = 118, so the edge stops
    // at 300 - 118 = 182. The right edge stays at 300 in both rows.
    const Row rows[] = {
        {51, Cy_Rect(50, 0, 300, 200)},   // 50 to the right: narrower
        {250, Cy_Rect(182, 0, 300, 200)}, // past the minimum: pinned at right - 118
    };
    for (const Row& row : rows) {
        frame->position->SetValueRect(Cy_Rect(0, 0, 300, 200));
        CY_WINMSG_MOUSE_ARG press;
        press.x = 1;
        press.y = 100;
        // The press has to come first: it records which border was grabbed, here 1 for the left,
        // and GrabResize works from that. Without it the move would have no edge to pull.
        ASSERT_EQ(frame->CheckDragMoveAndResize(frame->GetComponentCanvas(), &press), 0);
        ASSERT_EQ(frame->GetGrabBorder(), 1);
        CY_WINMSG_MOUSE_ARG move;
        move.x = row.x;
        move.y = 100;
        EXPECT_EQ(frame->GrabResize(&move), 0);
        EXPECT_EQ(frame->position->GetRect(), row.after) << row.x;
    }
}

namespace {

// A system command as the window layer converts it from the window system.
int SysCommand(Cy_FrameBase* frame, int32_t command)
{
    CY_WINMSG_VALUE_ARG record;
    record.size = sizeof(record);
    record.code = CYWM_SYSCOMMAND;
    record.wParam = WPARAM(command);
    record.value = 1;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
    info->SetMessageArgument(&record);
    // An answer of 1 means the command ends here, because it was swallowed or refused; 0 lets it
    // go on. The record lives on this function's stack, so the event info must not be used after
    // the call.
    return frame->OnSysCommand(nullptr, info.Get());
}

}  // namespace

TEST_F(FrameTest, RestoringAMinimisedFrameGoesBackToWhereItWas)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 1, 0);
    Cy_TestFrameBar* title = titleClass->Last();
    ASSERT_NE(title, nullptr);
    Cy_Variant status;

    EXPECT_EQ(SysCommand(frame, CY_SC_MAXIMIZE), 0);
    EXPECT_EQ(SysCommand(frame, CY_SC_MINIMIZE), 0);
    EXPECT_EQ(frame->GetCurOpenStatus(), 91);
    // Restore goes back one step and not straight to normal: the frame was maximised before it was
    // minimised, so it ends at 92. The title bar is told the same code as text.
    EXPECT_EQ(SysCommand(frame, CY_SC_RESTORE), 0);
    EXPECT_EQ(frame->GetCurOpenStatus(), 92);
    EXPECT_EQ(title->Property("openstatus"), "92");

    TestFrame* normal = MakeFrame(Cy_Rect(0, 0, 300, 200));
    EXPECT_EQ(SysCommand(normal, CY_SC_MINIMIZE), 0);
    EXPECT_EQ(normal->get_openstatus(status), 0);
    EXPECT_EQ(Str(status), "minimize");
    EXPECT_EQ(SysCommand(normal, CY_SC_RESTORE), 0);
    // Minimised from normal, the frame comes back as 93 and not as 90. Code that asks whether a
    // frame is normal must accept both, as get_openstatus does.
    EXPECT_EQ(normal->GetCurOpenStatus(), 93);
    EXPECT_EQ(normal->get_openstatus(status), 0);
    EXPECT_EQ(Str(status), "normal");

    // The key menu of the window system is swallowed; other commands pass.
    EXPECT_EQ(SysCommand(normal, CY_SC_KEYMENU), 1);
    EXPECT_EQ(SysCommand(normal, 61536), 0);

    // onsyscommand answering false refuses the command.
    Cy_EventObject* event = normal->GetFormEvent("onsyscommand", 1);
    (void)event->AddHandler(normal, CyEventHandler(&TestFrame::OnCloseHandler));
    normal->closeAnswer = 0;
    // The handler's 0 turns into an answer of 1 here: refusing the command means reporting it as
    // dealt with, so that it is not carried out further on.
    EXPECT_EQ(SysCommand(normal, CY_SC_MAXIMIZE), 1);
    normal->closeAnswer = 1;
    EXPECT_EQ(SysCommand(normal, CY_SC_MAXIMIZE), 0);
    (void)event->RemoveHandler(normal, CyEventHandler(&TestFrame::OnCloseHandler));
}

TEST_F(FrameTest, OpenStatusMachine)
{
    TestFrame* owner = MakeFrame(Cy_Rect(0, 0, 400, 300));
    TestFrame* child = MakeFrame(Cy_Rect(10, 20, 110, 90));
    Cy_Variant result;
    ASSERT_EQ(Call(owner, &Cy_FrameBase::method_addChild, {Text("c"), Object(child)}, result), 0);

    // Maximising saves the rectangle; minimising from there keeps it.
    child->SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    // SetCurOpenStatus only records the new status; this call acts on the change. It saves (10,
    // 20, 110, 90) because the child comes from normal.
    EXPECT_EQ(child->onchange_openstatus(nullptr), 0);
    EXPECT_EQ(child->GetRestoreRect(), Cy_Rect(10, 20, 110, 90));
    child->position->SetValueRect(Cy_Rect(0, 0, 400, 300));
    child->SetCurOpenStatus(CY_OPENSTATUS_MINIMIZE);
    // The child now comes from maximised and fills its owner. Saving the rectangle again at this
    // point would replace the real one with (0, 0, 400, 300), and a later restore could not bring
    // it back.
    EXPECT_EQ(child->onchange_openstatus(nullptr), 0);
    EXPECT_EQ(child->GetRestoreRect(), Cy_Rect(10, 20, 110, 90));
    // Maximised twice in a row goes through restored.
    child->SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    child->SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    // With the status set twice, the change to act on is from maximised to maximised. It ends at
    // 93, and the owner is left without a maximised child.
    EXPECT_EQ(child->onchange_openstatus(nullptr), 0);
    EXPECT_EQ(child->GetCurOpenStatus(), 93);
    EXPECT_EQ(owner->GetMaximizedChild(), nullptr);

    // While the child initialises, maximise only records itself and the
    // former maximised child goes back to normal.
    TestFrame* sibling = MakeFrame(Cy_Rect(0, 0, 10, 10));
    // The sibling is not added to the owner's list; being named as the maximised child is enough
    // for it to be set back to 90 when another child takes its place.
    owner->SetMaximizedChild(sibling);
    sibling->SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    child->statusFlags = CY_COMPONENT_CREATING;
    EXPECT_EQ(child->set_openstatus(Text("maximize")), 0);
    EXPECT_EQ(owner->GetMaximizedChild(), child);
    EXPECT_EQ(sibling->GetCurOpenStatus(), 90);
    EXPECT_EQ(child->GetCurOpenStatus(), 92);
    // An unknown word is no error: the setter answers 0 and falls back to normal, so a caller
    // cannot learn from the return value that the text was not understood.
    EXPECT_EQ(child->set_openstatus(Text("sideways")), 0);
    EXPECT_EQ(child->GetCurOpenStatus(), 90);
}

namespace {

// A frame shown in a window of its own, owned by the owner's window when
// one is given; the test takes the window down again.
Cy_Window* GiveWindow(Cy_FrameBase* frame, Cy_Window* owner = nullptr)
{
    Cy_Rect rect = frame->position->GetRect();
    return frame->CreateFormWindow(0x10000000, rect, owner);
}

void TakeWindow(TestFrame* frame)
{
    // Does nothing for a frame without a window. The reference held here keeps the window valid
    // through the steps below: the canvas is detached first, then the window destroyed, then the
    // frame's pointer cleared.
    if (Cy_ObjectPtrT<Cy_Window> window = frame->GetFormWindow()) {
        (void)window->DetachCanvas();
        window->Destroy();
        frame->SetFormWindow(nullptr);
    }
}

}  // namespace

TEST_F(FrameTest, RestoringAFrameBringsBackItsMinimisedOwnedFrames)
{
    TestFrame* owner = MakeFrame(Cy_Rect(0, 0, 400, 300));
    TestFrame* minimised = MakeFrame(Cy_Rect(10, 10, 110, 60));
    TestFrame* maximised = MakeFrame(Cy_Rect(20, 20, 120, 70));
    TestFrame* normal = MakeFrame(Cy_Rect(30, 30, 130, 80));
    TestFrame* unowned = MakeFrame(Cy_Rect(40, 40, 140, 90));
    Cy_Window* ownerWindow = GiveWindow(owner);
    ASSERT_NE(ownerWindow, nullptr);
    // Ownership here runs through the windows only: none of these frames is added with addChild,
    // so the restore has to find them from the owner's window.
    for (TestFrame* frame : {minimised, maximised, normal})
        ASSERT_NE(GiveWindow(frame, ownerWindow), nullptr);
    ASSERT_NE(GiveWindow(unowned), nullptr);
    for (TestFrame* frame : {minimised, unowned}) {
        frame->SetCurOpenStatus(CY_OPENSTATUS_MINIMIZE);
        (void)frame->onchange_openstatus(nullptr);
        ASSERT_TRUE(IsIconic(frame->GetFormWindow()->GetWindowHandle()));
    }
    // Only the status is recorded, without onchange_openstatus, so this window is not changed. The
    // frame must still be found by its status when the owner is restored.
    maximised->SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);

    // Owned frames that are minimised or maximised both end at 93. The normal one stays at 90, and
    // unowned, which was minimised in the same way but has no owner window, stays at 91 and
    // iconic.
    EXPECT_EQ(SysCommand(owner, CY_SC_RESTORE), 0);
    EXPECT_EQ(minimised->GetCurOpenStatus(), 93);
    EXPECT_FALSE(IsIconic(minimised->GetFormWindow()->GetWindowHandle()));
    EXPECT_EQ(maximised->GetCurOpenStatus(), 93);
    EXPECT_EQ(normal->GetCurOpenStatus(), 90);
    EXPECT_EQ(unowned->GetCurOpenStatus(), 91);
    EXPECT_TRUE(IsIconic(unowned->GetFormWindow()->GetWindowHandle()));

    // The owner is last in this list, so each owned window is gone before the window that owns it.
    // The headless state is reset only after all of them.
    for (TestFrame* frame : {minimised, maximised, normal, unowned, owner})
        TakeWindow(frame);
    plat::headless::Reset();
}

TEST_F(FrameTest, TwoCoverLocksNeedTwoUnlocks)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200));
    TestFrame* modal = MakeFrame(Cy_Rect(0, 0, 100, 100));
    // A window object that is never shown is enough here, because only its count of modal locks is
    // read.
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
    frame->SetWindow(window.Get());

    EXPECT_EQ(frame->CoverLock(modal), 0);
    Cy_TestFrameBar* cover = coverClass->Last();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(frame->GetCoverForm(), cover);
    EXPECT_STREQ(cover->GetName(), "coverform");
    // The cover is created with the size of the modal frame, 100 by 100, and not that of the
    // covered frame, which is 300 by 200.
    EXPECT_EQ(cover->created, (std::vector<int32_t>{100, 100}));
    EXPECT_EQ(cover->createdWith, modal);
    // A second lock makes no second cover: one cover object serves all locks, and the count on the
    // window goes to 2. Every CoverLock therefore needs its own CoverUnlock.
    EXPECT_EQ(frame->CoverLock(modal), 0);
    EXPECT_EQ(coverClass->made.size(), 1u);
    EXPECT_EQ(window->GetRefDisableByModalAsync(), 2);

    // While covered, activation brings the dialog forward instead.
    EXPECT_EQ(frame->OnActivate(nullptr, nullptr), 1);
    EXPECT_EQ(cover->calls, std::vector<std::string>{"activateDialog()"});

    // The first unlock only lowers the count, so the cover must still be there; the second brings
    // it to 0 and takes the cover away.
    EXPECT_EQ(frame->CoverUnlock(), 0);
    EXPECT_EQ(frame->GetCoverForm(), cover);
    EXPECT_EQ(frame->CoverUnlock(), 0);
    EXPECT_EQ(frame->GetCoverForm(), nullptr);
    EXPECT_EQ(window->GetRefDisableByModalAsync(), 0);
    // The window belongs to this test and goes away at its end, before TearDown destroys the
    // frame, so the frame has to forget it now.
    frame->SetWindow(nullptr);
}

TEST_F(FrameTest, ActivationClimbsTheOwnerChainAndFiresOnce)
{
    TestFrame* owner = MakeFrame(Cy_Rect(0, 0, 400, 300));
    TestFrame* child = MakeFrame(Cy_Rect(0, 0, 100, 100));
    Cy_Variant result;
    ASSERT_EQ(Call(owner, &Cy_FrameBase::method_addChild, {Text("c"), Object(child)}, result), 0);
    EXPECT_EQ(child->GetActivateStatus(), 81);
    EXPECT_EQ(child->GetCurPseudo(), 19);

    // Activating the child also moves its owner from 81 to 80, although only the child was asked.
    // The pseudo state follows the activation: 19 while inactive, 0 while active.
    EXPECT_EQ(child->OnActivate(nullptr, nullptr), 0);
    EXPECT_EQ(child->GetActivateStatus(), 80);
    EXPECT_EQ(owner->GetActivateStatus(), 80);
    EXPECT_EQ(child->IsActiveFrame(), 1);
    EXPECT_EQ(owner->IsActiveFrame(), 0);  // no owner of its own
    EXPECT_EQ(child->GetCurPseudo(), 0);
    EXPECT_EQ(child->OnDeActivate(nullptr, nullptr), 0);
    EXPECT_EQ(child->GetActivateStatus(), 81);
    EXPECT_EQ(child->GetCurPseudo(), 19);
}

// The measured style rows name their unit tables, and the tables hold the
// one unit each with its limits; the effect values' own factor and offset
// rows share them.
TEST(FrameUnitTableTest, EffectAndSizeRowsMeasureInTheirUnits)
{
    Cy_ObjectPtrT<Cy_FrameBase> frame(new Cy_FrameBase());
    // The addresses of the tables are compared, so a row that names another table with the same
    // limits would fail.
    const struct {
        const char* name;
        const Cy_UnitInfo* table;
    } rows[] = {
        {"opacity", &g_Unit_Opacity},        {"shadow", &g_Unit_Shadow},          {"blur", &g_Unit_Blur},
        {"glow", &g_Unit_Glow},              {"titlebarheight", &g_Unit_Size},    {"statusbarheight", &g_Unit_Size},
        {"minimizewidth", &g_Unit_Size},     {"minimizeheight", &g_Unit_Size},
    };
    for (const auto& row : rows) {
        const _MAP_OBJPROP_INFO* info = frame->FindObjPropInfo(row.name);
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_EQ(info->info.valueTable, row.table) << row.name;
    }
    const struct {
        Cy_Object* value;
        const char* name;
        const Cy_UnitInfo* table;
    } valueRows[] = {
        {new Cy_Blur(nullptr), "factor", &g_Unit_Blur},
        {new Cy_Glow(nullptr), "factor", &g_Unit_Glow},
        {new Cy_Shadow(nullptr), "factor", &g_Unit_Shadow},
        {new Cy_Shadow(nullptr), "offset", &g_Unit_ShadowOffset},
        {new Cy_LineType, "width", &g_Unit_Size},
        {new Cy_Border, "width", &g_Unit_Size},
        {new Cy_BorderType, "radiusx", &g_Unit_Size},
        {new Cy_BorderType, "radiusy", &g_Unit_Size},
        {new Cy_BackGround, "imageedge", &g_Unit_Size},
        {new Cy_Stroke, "width", &g_Unit_Size},
    };
    for (const auto& row : valueRows) {
        // Takes over the object made with new in the table, so it is released at the end of its
        // pass.
        Cy_ObjectPtr hold(row.value);
        const _MAP_OBJPROP_INFO* info = row.value->FindObjPropInfo(row.name);
        ASSERT_NE(info, nullptr) << row.value->GetTypeName() << " " << row.name;
        EXPECT_EQ(info->info.valueTable, row.table) << row.value->GetTypeName() << " " << row.name;
    }

    // -7 is the fallback handed to ConvToValue below. A unit that the table holds gives its own
    // limits, such as 0 and 65536 for "px" in g_Unit_Size, whereas a unit it lacks, such as "%",
    // gives -7 three times. The last three rows check that a unit is not looked up in the wrong
    // table.
    const struct {
        const Cy_UnitInfo* table;
        const char* unit;
        float lower, upper, rate;
    } units[] = {
        {&g_Unit_Blur, "undefined", 0, 128, 0},         {&g_Unit_Glow, "undefined", 0, 128, 0},
        {&g_Unit_Shadow, "undefined", 0, 128, 0},       {&g_Unit_ShadowOffset, "px", -65536, 65536, 0},
        {&g_Unit_Size, "px", 0, 65536, 0},              {&g_Unit_Blur, "px", -7, -7, -7},
        {&g_Unit_ShadowOffset, "undefined", -7, -7, -7}, {&g_Unit_Size, "%", -7, -7, -7},
    };
    for (const auto& c : units) {
        SCOPED_TRACE(c.unit);
        EXPECT_FLOAT_EQ(c.table->ConvToValue(c.unit, Cy_UnitInfo::MinLimit, -7), c.lower);
        EXPECT_FLOAT_EQ(c.table->ConvToValue(c.unit, Cy_UnitInfo::MaxLimit, -7), c.upper);
        EXPECT_FLOAT_EQ(c.table->ConvToValue(c.unit, Cy_UnitInfo::TransRate, -7), c.rate);
    }
    for (const Cy_UnitInfo* table : {&g_Unit_Blur, &g_Unit_Glow, &g_Unit_Shadow, &g_Unit_ShadowOffset, &g_Unit_Size})
        EXPECT_EQ(table->GetCount(), 1);
}

TEST_F(FrameTest, ScriptSurface)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200));
    // The local frames hides the fixture's member of the same name for the rest of this test. Both
    // properties must give the very same list object.
    Cy_Variant frames, all;
    EXPECT_EQ(frame->GetProperty(Cy_XString("frames"), frames), 0);
    EXPECT_EQ(frame->GetProperty(Cy_XString("all"), all), 0);
    ASSERT_NE(frames.ToObject(), nullptr);
    EXPECT_EQ(frames.ToObject(), all.ToObject());

    // The form's own rows are not a frame's.
    for (const char* name : {"scrollbars", "layout", "objects"})
        EXPECT_EQ(frame->FindObjPropInfo(name), nullptr) << name;
    EXPECT_NE(frame->FindObjPropInfo("titlebarheight"), nullptr);
    EXPECT_NE(frame->FindObjMethodInfo("addChild"), nullptr);
    EXPECT_NE(frame->FindObjMethodInfo("findEventHandlerLookup"), nullptr);
    EXPECT_EQ(frame->FindObjMethodInfo("resize"), nullptr);
    EXPECT_EQ(frame->GetObjStatusMapCount(), 5);
    ASSERT_NE(frame->FindObjStatusInfo("mouseover"), nullptr);

    Cy_Variant value;
    // As with openstatus, an unknown word is accepted with 0 and reads back as "normal", so no
    // error reaches the script.
    EXPECT_EQ(frame->SetProperty(Cy_XString("dragmovetype"), Text("sideways")), 0);
    EXPECT_EQ(frame->GetProperty(Cy_XString("dragmovetype"), value), 0);
    EXPECT_EQ(Str(value), "normal");
    EXPECT_EQ(frame->SetProperty(Cy_XString("dragmovetype"), Text("none")), 0);
    EXPECT_EQ(frame->CanDragMoveClient(), 0);
    // This frame is finished. In OpenStatusMachine the same word given to an initialising child
    // was recorded at once as 92; here the property answers 0 and the status does not change.
    EXPECT_EQ(frame->SetProperty(Cy_XString("openstatus"), Text("maximize")), 0);
    EXPECT_EQ(frame->GetProperty(Cy_XString("openstatus"), value), 0);
    EXPECT_EQ(Str(value), "normal");  // the base leaves the change to derived frames
}

TEST_F(FrameTest, AnIconSetWhileInitialisingIsAppliedOnCompletion)
{
    // Built step by step because MakeFrame would complete the frame before the icon could be set.
    Cy_ObjectPtrT<TestFrame> frame(new TestFrame());
    const Cy_Variant args[1] = {Object(global.Get())};
    ASSERT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
    EXPECT_EQ(frame->set_icon(Text("url('theme://icon.png')")), 0);
    Cy_Variant icon;
    EXPECT_EQ(frame->get_icon(icon), 0);
    ASSERT_NE(icon.ToObject(), nullptr);
    Cy_XString saved;
    icon.ToObject()->Save(saved);
    // The icon object exists already but saves as empty text: the value given is held back until
    // RunOnCreated applies it, after which the same getter shows the url.
    EXPECT_STREQ(saved.GetString(), "");
    ASSERT_NE(frame->CreateComponentCanvas(frame.Get(), nullptr, nullptr), nullptr);
    (void)frame->RunOnCreated();
    EXPECT_EQ(frame->get_icon(icon), 0);
    icon.ToObject()->Save(saved);
    EXPECT_STREQ(saved.GetString(), "URL('theme://icon.png')");
    frame->Destroy();
}

namespace {

// A component that counts its completions.
class CountingPart : public Cy_Component {
public:
    int32_t OnCreated() override
    {
        ++completions;
        return Cy_Component::OnCreated();
    }
    int completions = 0;
};

// A frame that completes one child itself before its own completion lays
// it out, as a main frame does with its content frame and its menu.
class AheadFrame : public TestFrame {
public:
    int32_t OnCreated() override
    {
        // Runs before TestFrame::OnCreated, which completes the remaining children. In the other
        // order the child would already be complete and the case under test would not arise.
        if (ahead)
            (void)ahead->RunOnCreated();
        return TestFrame::OnCreated();
    }
    Cy_ObjectPtrT<CountingPart> ahead;
};

}  // namespace

// The frame's completion completes each child once: the one completed
// ahead is not completed a second time, the others still are.
TEST_F(FrameTest, AChildCompletedAheadOfItsFrameIsNotCompletedAgain)
{
    Cy_ObjectPtrT<AheadFrame> frame(new AheadFrame());
    const Cy_Variant args[1] = {Object(global.Get())};
    ASSERT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
    Cy_ObjectPtrT<CountingPart> ahead(new CountingPart());
    Cy_ObjectPtrT<CountingPart> late(new CountingPart());
    ASSERT_GE(frame->AddChild("content", ahead.Get()), 0);
    ASSERT_GE(frame->AddChild("late", late.Get()), 0);
    frame->ahead = ahead;
    ASSERT_NE(frame->CreateComponentCanvas(frame.Get(), nullptr, nullptr), nullptr);
    // Adds a second reference so that TearDown destroys this frame like those from MakeFrame.
    frames.emplace_back(frame.Get());
    (void)frame->RunOnCreated();
    EXPECT_EQ(ahead->completions, 1);
    EXPECT_EQ(late->completions, 1);
    EXPECT_EQ(frame->IsInit(), 0);
}

namespace {

// A frame set that records the frame switches asked of it.
class SwitchingFrame : public TestFrame {
public:
    int IsFrameSet() override { return frameSet; }
    // Records the direction and switches nothing: 1 for forward, 0 for backward.
    int32_t ActivateNextFrame(int forward) override
    {
        switches.push_back(forward);
        return 0;
    }
    int frameSet = 1;
    std::vector<int> switches;
};

// Sends a key press straight to OnKeyDown, with the modifier keys as flags in keys. An answer of 1
// means the frame used the key, 0 that it goes on to others.
int KeyDown(Cy_FrameBase* frame, int virtualKey, int keys)
{
    CY_WINMSG_KEY_ARG record;
    record.size = sizeof(record);
    record.code = 1280;
    record.virtualKey = virtualKey;
    record.keys = keys;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
    info->SetMessageArgument(&record);
    return frame->OnKeyDown(nullptr, info.Get());
}

}  // namespace

TEST_F(FrameTest, CtrlTabSwitchesFramesOnlyInsideAFrameSet)
{
    Cy_ObjectPtrT<SwitchingFrame> frame(new SwitchingFrame());
    const Cy_Variant args[1] = {Object(global.Get())};
    ASSERT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
    EXPECT_EQ(KeyDown(frame.Get(), 9, CY_KEY_CTRL), 1);
    EXPECT_EQ(KeyDown(frame.Get(), 9, CY_KEY_CTRL | CY_KEY_SHIFT), 1);
    EXPECT_EQ(KeyDown(frame.Get(), 9, 0), 0);
    // Ctrl+Tab goes forward and adding Shift goes backward, which gives 1 and 0. Tab alone is not
    // used and records nothing.
    EXPECT_EQ(frame->switches, (std::vector<int>{1, 0}));
    EXPECT_EQ(global->tabKeyDownHandled, 1);
    // Outside a frame set the same key is passed on and the list keeps its two entries, so
    // Ctrl+Tab stays free for other uses.
    frame->frameSet = 0;
    EXPECT_EQ(KeyDown(frame.Get(), 9, CY_KEY_CTRL), 0);
    EXPECT_EQ(frame->switches.size(), 2u);
    EXPECT_EQ(frame->OnKeyDown(nullptr, nullptr), 0);
}

namespace {

// A platform global whose pending requests the test decides; it records
// what is asked of it.
class StopGlobal : public Cy_PlatformGlobal {
public:
    int HasRequestForStop(Cy_Object* form, int flag) override
    {
        asked.push_back({form, flag});
        return pending;
    }
    // Only records the request and does not call the base, so the test sees that a stop was asked
    // for without one taking place.
    void Stop(Cy_Object* form, int flag) override { stopped.push_back({form, flag}); }
    int pending = 0;
    std::vector<std::pair<Cy_Object*, int>> asked, stopped;
};

class EscapeForm : public Cy_FormBase {
public:
    int32_t ClickEscapeButton() override
    {
        ++clicks;
        return 1;
    }
    int clicks = 0;
};

class MainFormFrame : public TestFrame {
public:
    Cy_FormBase* GetMainForm() override { return mainForm; }
    // The form must outlive its use by the frame; the test sets this to null before it destroys
    // the frame and then the form's canvas.
    Cy_FormBase* mainForm = nullptr;  // not counted
};

// The application's onerror handler: what it saw and what it answers.
class ErrorHandler : public Cy_Object {
public:
    // The info is cast without a check, so this handler may only be attached to onerror. Code and
    // message are copied out during the call, and a null message is kept as empty text.
    int32_t OnError(const Cy_Object*, Cy_Object* info)
    {
        auto* error = static_cast<Cy_ErrorEventInfo*>(info);
        codes.push_back(error->GetErrorCode());
        messages.push_back(error->GetErrorMsg().GetString() ? error->GetErrorMsg().GetString() : "");
        return answer;
    }
    int32_t answer = 0;
    std::vector<int32_t> codes;
    std::vector<std::string> messages;
};

}  // namespace

// Escape first stops the transactions of the main form; stopped requests
// use the key up, otherwise it goes on to the escape button. An
// application listening to onerror may keep them by answering true.
TEST(FrameEscapeTest, EscapeStopsTheMainFormsTransactionsUnlessOnErrorKeepsThem)
{
    // stops and fired count the calls of Stop and of the onerror handler; answer is what OnKeyDown
    // returns. With nothing pending, Stop is still called once and the key goes on to the button,
    // giving 1 click. With a request pending and nobody objecting, Stop runs and the answer is 0
    // without a click. When onerror answers true, Stop is skipped and the button is clicked after
    // all.
    struct Case {
        const char* what;
        int pending;
        bool listening;
        int32_t handlerAnswer;
        size_t stops;
        size_t fired;
        int answer;
        int clicks;
    } const cases[] = {
        {"nothing pending", 0, false, 0, 1, 0, 1, 1},
        {"pending", 1, false, 0, 1, 0, 0, 0},
        {"pending, onerror keeps", 1, true, 1, 0, 1, 1, 1},
        {"pending, onerror lets go", 1, true, 0, 1, 1, 0, 0},
        {"nothing pending, onerror listens", 0, true, 1, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a global of its own, so the recorded calls and the escapeKeyDownHandled
        // counter start from zero.
        Cy_ObjectPtrT<StopGlobal> global(new StopGlobal());
        ASSERT_EQ(global->InitClassRegistry(), 0);
        static constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine><Data><Language id="korean"><Errors>
  <Error id="0x80010049" msg="Transaction이 Esc Key에 의해 중단됩니다. "/>
</Errors></Language></Data></ErrorDefine>)xml";
        // The length is counted in bytes, as the message holds multi-byte characters, and the 1
        // taken off is the terminating zero that belongs to the literal but not to the document.
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(sizeof(kCatalogue) - 1));
        ASSERT_EQ(global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
        global->pending = c.pending;
        Cy_ObjectPtrT<ErrorHandler> handler(new ErrorHandler());
        handler->answer = c.handlerAnswer;
        if (c.listening)
            global->GetApplication()
                ->GetEventObject(Cy_ApplicationObject::kOnError, 1)
                ->AddHandler(handler.Get(), static_cast<CY_EVENT_HANDLER>(&ErrorHandler::OnError));

        Cy_ObjectPtrT<EscapeForm> form(new EscapeForm());
        form->SetPlatformGlobal(global.Get());
        EXPECT_EQ(form->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 50), 0, CY_CANVAS_FOCUSACCEPT), 0);
        form->canvas->SetFocus(0);
        Cy_ObjectPtrT<MainFormFrame> frame(new MainFormFrame());
        const Cy_Variant args[1] = {Object(global.Get())};
        ASSERT_EQ(frame->RunOnCreate(nullptr, nullptr, args, 1), 0);
        frame->mainForm = form.Get();

        EXPECT_EQ(KeyDown(frame.Get(), 27, 0), c.answer);
        ASSERT_EQ(global->asked.size(), 1u);
        // The question is put for the main form and not for the frame that received the key, and
        // just once, whatever the answer.
        EXPECT_EQ(global->asked[0], (std::pair<Cy_Object*, int>(form.Get(), 1)));
        EXPECT_EQ(global->stopped.size(), c.stops);
        if (!global->stopped.empty()) {
            EXPECT_EQ(global->stopped[0], (std::pair<Cy_Object*, int>(form.Get(), 1)));
        }
        ASSERT_EQ(handler->codes.size(), c.fired);
        if (c.fired) {
            EXPECT_EQ(handler->codes[0], int32_t(0x80010049));
            // The message is checked twice: against the global's own lookup, and then against the
            // literal text, so an empty answer from the lookup cannot pass unnoticed.
            const Cy_XString expected = global->GetErrorMsg(0x80010049u, form.Get(), "", 0, {});
            EXPECT_EQ(handler->messages[0], expected.GetString() ? expected.GetString() : "");
            EXPECT_EQ(handler->messages[0], "Transaction이 Esc Key에 의해 중단됩니다. ");
        }
        EXPECT_EQ(form->clicks, c.clicks);
        // The counter moves only when the key gets as far as the escape button; a key used to stop
        // requests leaves it at 0.
        EXPECT_EQ(global->escapeKeyDownHandled, c.clicks);

        // The frame lets go of the form before it is destroyed, then the form's canvas goes, and
        // the global both of them depend on is closed last.
        frame->mainForm = nullptr;
        frame->Destroy();
        form->DestroyComponentCanvas(form.Get());
        global->Close();
    }
}

TEST_F(FrameTest, ScriptMoveKeepsTheSizeOrOrdersTheCorners)
{
    TestFrame* frame = MakeFrame(Cy_Rect(10, 10, 110, 60));
    struct Row {
        std::vector<Cy_Variant> args;
        Cy_Rect after;
    };
    // Two values are a new top left corner: the frame is 100 by 50, so (50, 60) gives (50, 60,
    // 150, 110). Four values are two corners and not a size: (50, 60) and (10, 20) are put in
    // order as (10, 20, 50, 60).
    const std::vector<Row> rows = {
        {{Cy_Variant(int32_t(50)), Cy_Variant(int32_t(60))}, Cy_Rect(50, 60, 150, 110)},
        {{Cy_Variant(int32_t(50)), Cy_Variant(int32_t(60)), Cy_Variant(int32_t(10)), Cy_Variant(int32_t(20))},
         Cy_Rect(10, 20, 50, 60)},
    };
    Cy_Variant result;
    for (const Row& row : rows) {
        EXPECT_EQ(Call(frame, &Cy_FrameBase::method_move, row.args, result), 0);
        EXPECT_EQ(frame->position->GetRect(), row.after);
        EXPECT_EQ(frame->IsMoved(), 0);
    }
    EXPECT_EQ(Call(frame, &Cy_FrameBase::method_move, {Cy_Variant(int32_t(1))}, result), int32_t(0x8500012b));

    // A child of a frame that arranges its children does not move itself.
    TestFrame* owner = MakeFrame(Cy_Rect(0, 0, 400, 300));
    ASSERT_EQ(Call(owner, &Cy_FrameBase::method_addChild, {Text("f"), Object(frame)}, result), 0);
    const Cy_Rect before = frame->position->GetRect();
    // The call still answers 0, so a script gets no error when the owner's arrangement wins; only
    // the unchanged rectangle shows it.
    EXPECT_EQ(Call(frame, &Cy_FrameBase::method_move, {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0))}, result), 0);
    EXPECT_EQ(frame->position->GetRect(), before);
}

TEST_F(FrameTest, DrawingTheClientNeedsAPainterAndRoom)
{
    TestFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 1, 1);
    TestFrame* empty = MakeFrame(Cy_Rect(0, 0, 300, 40), 1, 1);  // the bars take the whole height
    // A frame serves as an object that is not null but is no painter. That answers 0, while null
    // answers -1.
    Cy_Object* notAPainter = frame;
    EXPECT_EQ(frame->OnDrawClient(nullptr), -1);
    EXPECT_EQ(frame->OnDrawClient(notAPainter), 0);
    // The two bars take 20 + 20 of the 40, so no client height is left. The answer is -1 for the
    // same object that gave 0 above, so lack of room counts before the kind of object.
    EXPECT_EQ(empty->OnDrawClient(notAPainter), -1);
}
