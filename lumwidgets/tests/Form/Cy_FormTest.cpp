// The Form as the library builds it from a definition: its parts and their
// canvases, its script members, the click rule and the forwarding of
// events to the parent form, Tab cycling, the hit test of a form with a
// window of its own, the bars' track bars under enable, enter messages of
// its parts, and its painting (an empty form's text, the hatched overlay),
// compared with scenes under tests/Form/scenes.
#include "tests/Form/FormScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Display/Cy_Step.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "tests/doubles/Cy_TestInfoKeeper.h"

#include <gtest/gtest.h>

#include <memory>

using namespace lum_form_test;

namespace {

// Reaches the protected window setter of the form base, as a form that
// makes its own window does.
struct FormWindowAccess : Cy_Form {
    static void Set(Cy_FormBase& form, Cy_Window* window) { (form.*(&FormWindowAccess::SetFormWindow))(window); }
};

Cy_Object* PropertyObject(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object->GetProperty(Cy_XString(name), value), 0) << name;
    return value.Deref().ToObject();
}

constexpr char kThreeButtons[] = R"(<Button id="a" left="10" top="10" width="60" height="24" text="A" taborder="0"/>
<Button id="b" left="80" top="10" width="60" height="24" text="B" taborder="1"/>
<Button id="c" left="150" top="10" width="60" height="24" text="C" taborder="2"/>)";

// An inner form whose empty area takes the clicks, beside a button.
constexpr char kInnerForm[] = R"(<Form id="inner" left="20" top="20" width="100" height="60">
<Layout><Button id="deep" left="60" top="30" width="30" height="20" text="x"/></Layout></Form>
<Button id="side" left="150" top="20" width="60" height="24" text="S"/>)";

}  // namespace

class FormTest : public FormScene {};

TEST_F(FormTest, ThePartsAreMadeWithTheFormsCanvas)
{
    Build(240, 120, kThreeButtons);
    auto* h = dynamic_cast<Cy_ScrollBar*>(PropertyObject(form.Get(), "hscrollbar"));
    auto* v = dynamic_cast<Cy_ScrollBar*>(PropertyObject(form.Get(), "vscrollbar"));
    auto* corner = dynamic_cast<Cy_Button*>(PropertyObject(form.Get(), "resizebutton"));
    auto* step = dynamic_cast<Cy_Step*>(PropertyObject(form.Get(), "stepcontrol"));
    ASSERT_TRUE(h && v && corner && step);
    EXPECT_EQ(PropertyObject(form.Get(), "contextmenu"), nullptr);
    EXPECT_STREQ(h->GetName(), "hscrollbar");
    EXPECT_STREQ(v->GetName(), "vscrollbar");
    EXPECT_STREQ(corner->GetName(), "resizebutton");
    EXPECT_STREQ(step->GetName(), "stepcontrol");
    EXPECT_TRUE(h->IsHorizontal());
    EXPECT_FALSE(v->IsHorizontal());
    // The bars and the button lie in the form's canvas as sub-windows, the
    // step control beside the form in the window's canvas; the overlay is
    // hidden and disabled on top.
    for (Cy_Component* part : {static_cast<Cy_Component*>(h), static_cast<Cy_Component*>(v),
                               static_cast<Cy_Component*>(corner)}) {
        EXPECT_EQ(part->GetComponentCanvas()->GetContainerParent(), form->GetComponentCanvas());
        EXPECT_TRUE(part->GetComponentCanvas()->GetStatus() & CY_CANVAS_SUBWINDOW);
        EXPECT_GE(form->GetControlCount(), 3);
    }
    EXPECT_EQ(step->GetComponentCanvas()->GetContainerParent(), root);
    Cy_Canvas* overlay = form->GetOverlayCanvas();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetContainerParent(), form->GetComponentCanvas());
    EXPECT_EQ(overlay->GetStatus() & 0x2003u, 0x2003u);
    EXPECT_EQ(overlay->GetAttachedObject(), form.Get());
    // A form of one step shows no step control: nothing takes the clicks
    // in the corner of the container it floats in.
    EXPECT_FALSE(step->IsVisible());
    // Contents that fit show no bar.
    EXPECT_FALSE(h->IsVisible());
    EXPECT_FALSE(v->IsVisible());
    EXPECT_FALSE(corner->IsVisible());
}

TEST_F(FormTest, ScriptMembers)
{
    Build(240, 120, kThreeButtons);
    Cy_Variant args[3] = {Cy_Variant(1), Cy_Variant(2), Cy_Variant(3)};
    for (const char* method : {"resetScroll", "updateWindow"})
        for (int argc : {0, 1, 3}) {
            Cy_Variant result(int32_t(77));
            EXPECT_EQ(form->CallMethod(Cy_XString(method), args, argc, result), 0) << method << argc;
            EXPECT_EQ(result.Deref().ToInt32(), 77) << method;
        }
    EXPECT_EQ(form->GetObjStatusMapCount(), 5);
    EXPECT_EQ(form->GetObjPseudoMapCount(), 4);
    EXPECT_EQ(form->GetAccessibleRole(0), 10);
    Cy_Variant title;
    ASSERT_EQ(form->GetProperty(Cy_XString("titletext"), title), 0);
    EXPECT_STREQ(title.Deref().ToString().GetString(), "");
    // The frame border is stored and read back; NULL clears it.
    ASSERT_EQ(form->SetProperty(Cy_XString("frameborder"), Cy_Variant(Cy_XString("2px solid #ff0000"))), 0);
    EXPECT_NE(PropertyObject(form.Get(), "frameborder"), nullptr);
    int l = 0, t = 0, r = 0, b = 0;
    ASSERT_EQ(form->GetNCSize(l, t, r, b), 1);
    EXPECT_EQ(l, 2);
    EXPECT_EQ(b, 2);
    Cy_Variant none;
    (void)none.SetNULL();
    ASSERT_EQ(form->SetProperty(Cy_XString("frameborder"), none), 0);
    EXPECT_EQ(PropertyObject(form.Get(), "frameborder"), nullptr);
    // The zoom event is made and named on first read.
    auto* zoom = dynamic_cast<Cy_EventObject*>(PropertyObject(form.Get(), "onzoom"));
    ASSERT_NE(zoom, nullptr);
}

// The click rule over the press status, and forwarding: an inner division
// without onclick hands its click to the outer form, the outer form as
// sender; a release outside the division's region clicks nothing; a
// press alone clicks nothing.
TEST_F(FormTest, ClicksAreForwardedToTheParentForm)
{
    Build(240, 120, kInnerForm);
    auto* inner = Get<Cy_Form>("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->GetParentFormObject(), form.Get());
    ListenSlot(form.Get(), &Cy_Component::onclick, "onclick");

    struct Case {
        const char* name;
        int downX, downY;
        int upX, upY;
        bool release;
        int clicks;
    };
    const Case cases[] = {
        {"press and release inside", 30, 30, 32, 34, true, 1},
        {"release outside the inner form", 100, 30, 200, 100, true, 0},
        {"a press alone", 30, 70, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        log.clear();
        plat::headless::MouseDown(c.downX, c.downY);
        Pump();
        EXPECT_EQ(inner->GetFormPushStatus(), 101) << c.name;
        if (c.release) {
            plat::headless::MouseUp(c.upX, c.upY);
            Pump();
        }
        ASSERT_EQ(int(log.size()), c.clicks) << c.name;
        if (c.clicks) {
            EXPECT_EQ(log[0].sender, form.Get()) << c.name;
        }
        if (!c.release) {
            plat::headless::MouseUp(300, 300);
            Pump();
        }
    }
    // With its own handler the division hears the click itself.
    log.clear();
    ListenSlot(inner, &Cy_Component::onclick, "onclick");
    plat::headless::Click(100, 70);
    Pump();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].sender, inner);
}

// The events named on the Form element reach the form's script: onload
// starts a timer, each tick of it runs ontimer, a click on the empty form
// runs onclick; every event the form fires is a row scripts reach by name.
TEST_F(FormTest, EventsNamedOnTheFormElementRunTheScriptsFunctions)
{
    Cy_ScriptObjectTracker tracker;
    Cy_ScriptObjectTracker* previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    Build(240, 120, "", R"(onload="main_onload" ontimer="main_ontimer" onclick="main_onclick")", "",
          R"(<Script type="vexlang4.0"><![CDATA[
            var heard = "";
            function main_onload(obj, e) { heard += "load;"; this.setTimer(7, 100); }
            function main_ontimer(obj, e) { heard += "timer " + e.timerid + ";"; this.killTimer(7); }
            function main_onclick(obj, e) { heard += "click " + (obj == this) + ";"; }
          ]]></Script>)");
    ASSERT_TRUE(form);
    auto heard = [&] {
        Cy_Variant value;
        EXPECT_EQ(form->GetVariable(Cy_XString("heard"), value, 0), 0);
        return std::string(value.Deref().ToString().GetString());
    };
    EXPECT_EQ(heard(), "load;");
    for (int tick = 0; tick < 3; ++tick) {
        plat::headless::AdvanceClock(100);
        PumpAsLoop();
    }
    EXPECT_EQ(heard(), "load;timer 7;");
    plat::headless::Click(120, 60);
    PumpAsLoop();
    EXPECT_EQ(heard(), "load;timer 7;click true;");

    for (const char* name : {"onsetfocus", "onkillfocus", "onsize", "onmove", "onactivate", "ondeactivate",
                             "ontimer", "onlbuttondown", "onlbuttonup", "onrbuttondown", "onrbuttonup",
                             "onmouseenter", "onmouseleave", "onmousemove", "onkeydown", "onkeyup", "ondrop",
                             "ondragmove", "ondragenter", "ondragleave", "ondevicebuttonup", "ondevicebuttonpush",
                             "onclick", "onload", "onclose", "onzoom"}) {
        const _MAP_OBJPROP_INFO* row = form->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_TRUE(row->info.flags & CY_PROPFLAG_EVENT) << name;
        auto* event = dynamic_cast<Cy_EventObject*>(PropertyObject(form.Get(), name));
        ASSERT_NE(event, nullptr) << name;
        EXPECT_STREQ(event->GetName(), name);
    }
    CyTestTearDownForm(*form);
    form->Destroy();
    form = nullptr;
    tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(previous);
}

// A size info the form's handler kept lets the dispatch's record go (the
// record is freed before the info is read again) and answers its own size.
TEST_F(FormTest, AKeptSizeInfoLetsTheRecordGo)
{
    Build(240, 120, kThreeButtons);
    Cy_ObjectPtrT<Cy_TestInfoKeeper> keeper(new Cy_TestInfoKeeper);
    form->RequestEventObject(&Cy_Component::onsize, "onsize")
        ->AddHandler(keeper.Get(), CyEventHandler(&Cy_TestInfoKeeper::Handle));
    {
        auto record = std::make_unique<CY_WINDOW_MESSAGE_ARGUMENT>();
        record->size = sizeof(CY_WINDOW_MESSAGE_ARGUMENT);
        record->code = CYWM_SIZE;
        record->target = form->GetComponentCanvas();
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> message(new Cy_WinMsgEventInfo(record.get()));
        form->OnSize(record->target, message.Get());
    }
    ASSERT_NE(keeper->KeptMessageInfo(), nullptr);
    EXPECT_EQ(keeper->KeptMessageInfo()->GetMessageArgument(), nullptr);
    EXPECT_EQ(keeper->ReadInt("cx"), form->GetRect().Width());
    EXPECT_EQ(keeper->ReadInt("cy"), form->GetRect().Height());
}

TEST_F(FormTest, TabAndShiftTabCycleTheFocus)
{
    Build(240, 120, kThreeButtons);
    auto* a = Get<Cy_Button>("a");
    auto* b = Get<Cy_Button>("b");
    auto* c = Get<Cy_Button>("c");
    ASSERT_TRUE(a && b && c);
    (void)a->SetFocus();
    struct Step {
        bool shift;
        Cy_Button* focused;
    };
    const Step steps[] = {{false, b}, {false, c}, {false, a}, {true, c}, {true, b}};
    for (const Step& step : steps) {
        CY_WINMSG_KEY_ARG key;
        key.size = sizeof(key);
        key.code = CYWM_KEYDOWN;
        key.virtualKey = 9;
        key.keys = step.shift ? CY_KEY_SHIFT : 0;
        EXPECT_EQ(form->PreTranslateMessage(&key), 1);
        EXPECT_EQ(form->GetFocus(), step.focused->GetComponentCanvas()) << step.focused->GetName();
    }
    // Through the window's loop as well.
    plat::headless::KeyDown(VK_TAB);
    PumpAsLoop();
    plat::headless::KeyUp(VK_TAB);
    PumpAsLoop();
    EXPECT_EQ(form->GetFocus(), c->GetComponentCanvas());
    // Anything but a Tab key-down is left alone.
    CY_WINMSG_KEY_ARG other;
    other.size = sizeof(other);
    other.code = CYWM_KEYDOWN;
    other.virtualKey = 13;
    EXPECT_EQ(form->PreTranslateMessage(&other), 0);
    EXPECT_EQ(form->PreTranslateMessage(nullptr), 0);
}

TEST_F(FormTest, TabWithNothingToFocusIsNotConsumed)
{
    Build(240, 120, "");
    CY_WINMSG_KEY_ARG key;
    key.size = sizeof(key);
    key.code = CYWM_KEYDOWN;
    key.virtualKey = 9;
    EXPECT_EQ(form->PreTranslateMessage(&key), 0);
}

// A form with a window of its own (a popup) lets clicks on its empty area
// through (-1) and takes those on its components (1); without a window
// the hit test is not answered.
TEST_F(FormTest, HitTestOfAFormWithItsOwnWindow)
{
    Build(240, 120, kThreeButtons);
    auto test = [&](int x, int y) {
        CY_WINMSG_MOUSE_ARG mouse;
        mouse.size = sizeof(mouse);
        mouse.code = 1797;
        Cy_Point point(x, y);
        (void)Window()->ClientToScreen(point);
        mouse.screenX = point.x;
        mouse.screenY = point.y;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&mouse));
        const int answered = form->OnNcHittest(form->GetComponentCanvas(), info.Get());
        return std::make_pair(answered, int(mouse.result));
    };
    EXPECT_EQ(test(100, 80).first, 0);
    FormWindowAccess::Set(*form, Window());
    EXPECT_EQ(test(100, 80), std::make_pair(1, -1));
    EXPECT_EQ(test(20, 20), std::make_pair(1, 1));
    FormWindowAccess::Set(*form, nullptr);
}

TEST_F(FormTest, DisablingHidesTheTrackBarsAndPartsHearNoEnter)
{
    Build(200, 100, R"(<Button id="wide" left="0" top="0" width="400" height="300" text="w"/>)");
    Cy_ScrollBar* h = form->GetHScrollBar();
    Cy_ScrollBar* v = form->GetVScrollBar();
    ASSERT_TRUE(h->IsVisible() && v->IsVisible());
    ASSERT_NE(h->GetTrackBar(), nullptr);
    (void)form->SetEnable(0);
    Pump();
    EXPECT_FALSE(h->GetTrackBar()->IsVisible());
    EXPECT_FALSE(v->GetTrackBar()->IsVisible());
    EXPECT_FALSE(h->IsEnabled());
    (void)form->SetEnable(1);
    Pump();
    EXPECT_TRUE(h->GetTrackBar()->IsVisible());
    EXPECT_TRUE(v->GetTrackBar()->IsVisible());

    Listen(form.Get(), {"onmouseenter"});
    CY_WINMSG_MOUSE_ARG enter;
    enter.size = sizeof(enter);
    enter.code = 1025;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&enter));
    EXPECT_EQ(form->OnMouseEnter(h->GetComponentCanvas(), info.Get()), 0);
    EXPECT_TRUE(log.empty());
    (void)form->OnMouseEnter(form->GetComponentCanvas(), info.Get());
    EXPECT_EQ(Events(), std::vector<std::string>{"onmouseenter"});
    EXPECT_EQ(form->GetFormMouseStatus(), 80);
}

class FormPaint : public FormScene {};

// An empty form shows its text inside its padding; one with a component
// leaves its client area to it.
TEST_F(FormPaint, AnEmptyFormShowsItsText)
{
    Build(160, 60, "", R"(text="abc" color="#203040" padding="0 0 0 40" font="12 Dejavu Sans")");
    ExpectFormScene(Presented(), "form-text");
    EXPECT_EQ(form->OnDrawClient(Window()->GetPainter()), 0);
}

TEST_F(FormPaint, AFormWithComponentsDrawsNoText)
{
    Build(160, 60, R"(<Button id="a" left="10" top="10" width="60" height="24" text="A"/>)", R"(text="abc")");
    EXPECT_EQ(form->OnDrawClient(Window()->GetPainter()), 1);
}

// The overlay fills its rectangle with hatch 9, white and black at alpha 80.
TEST_F(FormPaint, TheOverlayIsHatched)
{
    Build(160, 60,
          R"(<Button id="a" left="10" top="10" width="60" height="24" text="A" background="#3366cc" )"
          R"(color="#ffffff" border="1px solid #203040" font="12 Dejavu Sans"/>)");
    ExpectFormScene(Presented(), "form-button");
    Cy_Canvas* overlay = form->GetOverlayCanvas();
    ASSERT_NE(overlay, nullptr);
    (void)overlay->MovePosition(Cy_Rect(0, 0, 160, 60));
    (void)overlay->SetVisible(1, 1);
    PaintAll();
    ExpectFormScene(Presented(), "form-overlay");
    EXPECT_EQ(form->OnDrawOverlay(nullptr), -1);
}

// A form written back as a definition keeps its invisible objects in an
// "Objects" element, unless it came from a URL.
TEST_F(FormTest, SerialisationWritesTheInvisibleObjects)
{
    Build(240, 120, kThreeButtons);
    EXPECT_EQ(form->SerializeXML_Contents(nullptr), -1);
    ASSERT_NE(form->CreateInvisibleObject(Cy_XString("ds"), Cy_XString("Dataset")), nullptr);
    auto written = [&] {
        const Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        const std::string root = "<Form/>";
        EXPECT_TRUE(doc->LoadXML(root.c_str(), int(root.size())));
        Cy_XmlNode node(doc->GetRootNode());
        EXPECT_EQ(form->SerializeXML_Contents(&node), 0);
        return std::make_pair(node.GetChild("Layout", 0) != nullptr, node.GetChild("Objects", 0) != nullptr);
    };
    form->SetUrlLoaded(1);
    EXPECT_EQ(written(), std::make_pair(false, false));
    form->SetUrlLoaded(0);
    EXPECT_EQ(written(), std::make_pair(true, true));
}

// The inner form's events reach the outer form when the inner one has no
// handler of its own, the outer form as sender; the device buttons are
// the form's own and are not handed on.
TEST_F(FormTest, EventsTheInnerFormLeavesGoToTheOuterForm)
{
    Build(240, 120, kInnerForm);
    auto* inner = Get<Cy_Form>("inner");
    ASSERT_NE(inner, nullptr);
    ListenSlot(form.Get(), &Cy_Component::onkeydown, "onkeydown");
    ListenSlot(form.Get(), &Cy_Component::onrbuttondown, "onrbuttondown");
    ListenSlot(form.Get(), &Cy_Component::onmousemove, "onmousemove");
    ListenFormEvent({"ontimer", "onactivate", "ondevicebuttonup"});
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof(record);
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    Cy_Canvas* own = inner->GetComponentCanvas();
    (void)inner->OnKeyDown(own, info.Get());
    (void)inner->OnRButtonDown(own, info.Get());
    (void)inner->OnMouseMove(own, info.Get());
    inner->OnTimer(own, info.Get());
    (void)inner->OnActivate(nullptr, nullptr);
    (void)inner->OnDeviceButtonUp(own, info.Get());
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"onkeydown", "onrbuttondown", "onmousemove", "ontimer", "onactivate"}));
    for (const FormHeard& heard : log)
        EXPECT_EQ(heard.sender, form.Get()) << heard.event;
    EXPECT_EQ(inner->IsActiveForm(), 1);
    // The outer form's own device event is its own.
    log.clear();
    (void)form->OnDeviceButtonUp(form->GetComponentCanvas(), info.Get());
    EXPECT_EQ(Events(), std::vector<std::string>{"ondevicebuttonup"});
    // With events off the inner form hands on nothing either way.
    log.clear();
    form->enableEvent = 0;
    (void)inner->OnKeyDown(own, info.Get());
    EXPECT_TRUE(log.empty());
}

// The step control lies in the container that holds the form; the form's
// teardown of its parts leaves no step canvas behind there.
TEST_F(FormTest, TheStepControlsContainerMayGoFirst)
{
    Build(240, 120, kThreeButtons);
    const Cy_ObjectPtrT<Cy_Canvas> stepCanvas(form->GetStepControlPart()->GetComponentCanvas());
    ASSERT_GE(root->GetChildWindowPos(stepCanvas.Get()), 0);
    (void)form->OnDestroySubCanvas(nullptr);
    EXPECT_LT(root->GetChildWindowPos(stepCanvas.Get()), 0);
    EXPECT_EQ(form->GetStepControlPart(), nullptr);
    EXPECT_EQ(form->GetHScrollBar(), nullptr);
    EXPECT_EQ(form->GetOverlayCanvas(), nullptr);
    // Made again with the form's canvas, beside it once more.
    ASSERT_EQ(form->OnCreateSubCanvas(form->GetComponentCanvas(), nullptr), 0);
    ASSERT_NE(form->GetStepControlPart(), nullptr);
    EXPECT_GE(root->GetChildWindowPos(form->GetStepControlPart()->GetComponentCanvas()), 0);
}

namespace {

// A frame that notes the drag calls its main form makes.
// As a frame does, it takes the press point as its drag start point and
// gives the form the pointer.
class DragProbeFrame : public Cy_FrameBase {
public:
    void OnChildLButtonDown(Cy_FormBase* form, Cy_Point* point) override
    {
        calls.push_back({"down", form});
        if (point)
            GetDragStartPoint() = *point;
        if (form && form->GetComponentCanvas())
            (void)form->GetComponentCanvas()->SetCapture();
    }
    void OnChildMouseMove(Cy_FormBase* form, Cy_Point*) override { calls.push_back({"move", form}); }
    void OnChildLButtonUp(Cy_FormBase* form, int moved) override
    {
        calls.push_back({"up", form});
        movedFlags.push_back(moved);
    }
    std::vector<std::pair<std::string, Cy_FormBase*>> calls;
    std::vector<int> movedFlags;
};

}  // namespace

// Presses on the frame's main form drag the frame; presses on a form
// inside it do not.
TEST_F(FormTest, OnlyTheMainFormDragsItsFrame)
{
    Build(240, 120, kInnerForm);
    const Cy_ObjectPtrT<DragProbeFrame> frame(new DragProbeFrame());
    form->SetOwnerFrame(frame.Get());
    plat::headless::MouseDown(100, 30);  // the inner form's empty area
    Pump();
    plat::headless::MouseUp(100, 30);
    Pump();
    EXPECT_TRUE(frame->calls.empty());
    plat::headless::MouseDown(200, 100);  // the main form's
    Pump();
    ASSERT_EQ(frame->calls.size(), 1u);
    EXPECT_EQ(frame->calls[0], std::make_pair(std::string("down"), static_cast<Cy_FormBase*>(form.Get())));
    plat::headless::MouseUp(200, 100);
    Pump();
    form->SetOwnerFrame(nullptr);
}

// The release tells the frame whether the pointer left the press point:
// 0 where it was pressed, 1 elsewhere.
TEST_F(FormTest, TheReleaseTellsTheFrameWhetherThePointerMoved)
{
    Build(240, 120, kThreeButtons);
    const Cy_ObjectPtrT<DragProbeFrame> frame(new DragProbeFrame());
    form->SetOwnerFrame(frame.Get());
    const struct {
        int x, y;
        int moved;
    } cases[] = {{200, 100, 0}, {180, 90, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        frame->calls.clear();
        frame->movedFlags.clear();
        plat::headless::MouseMove(200, 100);
        plat::headless::MouseDown(200, 100);
        Pump();
        plat::headless::MouseMove(c.x, c.y);
        Pump();
        plat::headless::MouseUp(c.x, c.y);
        Pump();
        EXPECT_EQ(frame->movedFlags, std::vector<int>{c.moved});
    }
    form->SetOwnerFrame(nullptr);
}

// A drag begun on an inner form without an ondrag of its own starts for
// the parent form: its ondrag hears it, the inner form is the source and
// the drop on the outer form ends the drag. With its own handler the
// inner form starts the drag for itself.
TEST_F(FormTest, ADragOnAnInnerFormStartsForTheParentForm)
{
    Build(240, 120, kInnerForm);
    auto* inner = Get<Cy_Form>("inner");
    ASSERT_NE(inner, nullptr);
    ListenSlot(form.Get(), &Cy_Component::ondrag, "ondrag", 1);
    ListenSlot(form.Get(), &Cy_Component::ondrop, "ondrop", 1);
    auto drag = [&] {
        log.clear();
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(30, 30);
        plat::headless::MouseDown(30, 30);
        Pump();
        plat::headless::MouseMove(40, 40);
        Pump();
        EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_ENGINE);
        EXPECT_EQ(g_DragDropMgr.GetDragSourceCanvas(), inner->GetComponentCanvas());
        plat::headless::MouseMove(200, 100);
        Pump();
        plat::headless::MouseUp(200, 100);
        Pump();
        EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    };
    drag();
    ASSERT_EQ(Events(), (std::vector<std::string>{"ondrag", "ondrop"}));
    EXPECT_EQ(log[0].sender, form.Get());
    EXPECT_EQ(log[1].sender, form.Get());

    ListenSlot(inner, &Cy_Component::ondrag, "ondrag", 1);
    drag();
    ASSERT_EQ(Events(), (std::vector<std::string>{"ondrag", "ondrop"}));
    EXPECT_EQ(log[0].sender, inner);
}

// While a built-in prompt or a message box is shown, activation changes
// the form's state but fires nothing.
TEST_F(FormTest, ActivationUnderAShownPromptFiresNothing)
{
    Build(240, 120, kThreeButtons);
    ListenFormEvent({"onactivate", "ondeactivate"});
    Cy_PlatformGlobal* global = form->GetPlatformGlobal();
    ASSERT_NE(global, nullptr);
    global->SetMessageDialogFlag(1);
    (void)form->OnActivate(nullptr, nullptr);
    EXPECT_EQ(form->IsActiveForm(), 1);
    (void)form->OnDeActivate(nullptr, nullptr);
    EXPECT_EQ(form->IsActiveForm(), 0);
    EXPECT_TRUE(log.empty());
    global->SetMessageDialogFlag(0);
    (void)form->OnActivate(nullptr, nullptr);
    (void)form->OnDeActivate(nullptr, nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onactivate", "ondeactivate"}));
}
