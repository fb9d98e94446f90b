// The form as a window to its scripts: setZoom's text and answer and the
// status bar's zoom list, timers and their owner, the alert and confirm
// boxes as the application is asked for them, the wait cursor and wait
// message, getFocus over sub-controls, the default button's enable rule,
// the title text and the keyword properties, the system command, and the
// deferred release.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SysCommandEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "tests/PlatformLib/Form/FormWindowScene_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace cy_form_test;

// A window that notes the timers asked of it.
class TimerWindow : public Cy_Window {
public:
    explicit TimerWindow(Cy_TestLog* log) : m_log(log) {}
    UINT SetTimer(Cy_Object* object, UINT id, UINT elapse) override
    {
        m_log->push_back("set " + Cy_TestFrame::NameOf(object) + " " + std::to_string(id) + " " +
                         std::to_string(elapse));
        return id;
    }
    int KillTimer(Cy_Object* object, UINT id) override
    {
        m_log->push_back("kill " + Cy_TestFrame::NameOf(object) + " " + std::to_string(id));
        return 1;
    }

private:
    Cy_TestLog* m_log;
};

// A component that notes the script methods called on it.
class Clickable : public Cy_Component {
public:
    explicit Clickable(Cy_TestLog* log) : m_log(log) {}
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant*, int, Cy_Variant&) override
    {
        m_log->push_back(std::string("call ") + name.GetString());
        return 0;
    }

private:
    Cy_TestLog* m_log;
};

// A status-bar form that notes the script methods called on it.
class StatusBar : public Cy_FormBase {
public:
    explicit StatusBar(Cy_TestLog* log, std::string label = "status bar") : m_log(log), m_label(std::move(label)) {}
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant*, int, Cy_Variant&) override
    {
        m_log->push_back(m_label + " " + name.GetString());
        return 0;
    }

private:
    Cy_TestLog* m_log;
    std::string m_label;
};

class Host : public Cy_PlatformEventHandler {
public:
    void ChangedTitle(const Cy_XString& title) override { titles.push_back(title.GetString()); }
    std::vector<std::string> titles;
};

class FormMethods : public FormWindowScene {
protected:
    // A form with a canvas in a window that notes timers; zoom 100.
    Cy_TestForm* ShownForm(const char* name)
    {
        Cy_TestForm* form = MakeForm(name);
        form->canvas = new Cy_ContainerCanvas();
        form->canvas->SetRootWindow(timerWindow.Get());
        form->SetZoom(100);
        shown.push_back(form);
        return form;
    }
    void TearDown() override
    {
        for (Cy_TestForm* form : shown)
            form->canvas.Release();
        FormWindowScene::TearDown();
    }

    int32_t Call(Cy_FormBase* form, int32_t (Cy_FormBase::*method)(const Cy_Variant*, int, Cy_Variant&),
                 std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return (form->*method)(args.data(), int(args.size()), result);
    }

    Cy_ObjectPtrT<TimerWindow> timerWindow = new TimerWindow(&calls);
    std::vector<Cy_TestForm*> shown;
};

}  // namespace

// The text loses its "%" signs; the answer is the zoom before. Nothing
// changes for 0 or a text without digits. The zoom lists of an active
// frame and of every frame above it show the new value.
TEST_F(FormMethods, SetZoomReadsPercentTextAndAnswersTheOldZoom)
{
    Cy_TestForm* form = ShownForm("main");
    const struct {
        Cy_Variant arg;
        int32_t answer;
        int zoom;
    } rows[] = {
        {Text("120%"), 100, 120}, {Cy_Variant(int32_t(0)), 120, 120}, {Text("abc"), 120, 120},
        {Text("%9%0"), 120, 90},  {Cy_Variant(int32_t(-5)), 90, 90},
    };
    for (const auto& row : rows) {
        Cy_Variant result;
        EXPECT_EQ(Call(form, &Cy_FormBase::method_setZoom, {row.arg}, result), 0);
        EXPECT_EQ(result.ToInt32(), row.answer) << row.arg.ToString().GetString();
        EXPECT_EQ(form->GetZoom(), row.zoom) << row.arg.ToString().GetString();
        EXPECT_DOUBLE_EQ(form->canvas->GetScaleFactor(), row.zoom / 100.0);
    }
    Cy_Variant result;
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setZoom, {}, result), kArgCount);
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setZoom, {Text("1"), Text("2")}, result), kArgCount);
    EXPECT_TRUE(calls.empty());

    auto* top = Make<Cy_TestFrame>("top", &calls);
    auto* frame = Make<Cy_TestFrame>("frame", &calls);
    auto* statusBar = Make<StatusBar>(&calls);
    frame->SetOwnerFrame(top);
    form->ownerFrame = frame;
    top->statusBar = statusBar;
    form->SetZoom(150);
    EXPECT_TRUE(calls.empty()) << "the frame is not the active one";
    frame->active = 1;
    form->SetZoom(160);
    EXPECT_EQ(form->GetZoom(), 160);
    EXPECT_EQ(calls, Cy_TestLog{"status bar refreshZoomCombo"});
    // A frame with a zoom list of its own shows the new value too, the
    // nearest first.
    calls.clear();
    frame->statusBar = Make<StatusBar>(&calls, "own status bar");
    form->SetZoom(170);
    EXPECT_EQ(calls, (Cy_TestLog{"own status bar refreshZoomCombo", "status bar refreshZoomCombo"}));
}

// Ids above 0xFFFF are refused; a timer set again with its id is restarted;
// a form without a window fails with its name.
TEST_F(FormMethods, TimersBelongToTheFormsWindow)
{
    Cy_TestForm* form = ShownForm("main");
    Cy_Variant result;
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setTimer, {Cy_Variant(int32_t(70000)), Cy_Variant(int32_t(100))},
                   result),
              0x5000002);
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setTimer, {Cy_Variant(int32_t(5))}, result), kArgCount);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setTimer, {Cy_Variant(int32_t(5)), Cy_Variant(int32_t(100))}, result),
              0);
    EXPECT_EQ(result.ToInt32(), 5);
    EXPECT_EQ(Call(form, &Cy_FormBase::method_killTimer, {Cy_Variant(int32_t(5))}, result), 0);
    EXPECT_EQ(result.ToBoolean(), 1);
    EXPECT_EQ(calls, (Cy_TestLog{"kill main 5", "set main 5 100", "kill main 5"}));

    Cy_TestForm* hidden = MakeForm("hidden");
    EXPECT_EQ(Call(hidden, &Cy_FormBase::method_setTimer, {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(1))}, result),
              int32_t(0x80010031u));
    auto* info = dynamic_cast<Cy_ErrorInfo*>(result.ToObject());
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->arguments.GetAt(0).ToString().GetString(), "hidden");
    EXPECT_EQ(Call(hidden, &Cy_FormBase::method_killTimer, {Cy_Variant(int32_t(1))}, result), int32_t(0x80010031u));
}

// The box goes to the application with its caption: none given is empty,
// an empty or null one is a blank. confirm answers a boolean; 16 from the
// box stops the script.
TEST_F(FormMethods, AlertAndConfirmBoxes)
{
    Cy_TestForm* form = MakeForm("main");
    const struct {
        bool confirm;
        std::vector<Cy_Variant> args;
        int32_t boxAnswer;
        int32_t answer;
        std::string dialog;
        std::string result;
    } rows[] = {
        {false, {Text("x")}, 1, 0, "dialog 1 x||default|0", ""},
        {false, {Text("x"), Text("")}, 1, 0, "dialog 1 x| |default|0", ""},
        {false, {Text("x"), Cy_Variant::_CyNullVariant}, 1, 0, "dialog 1 x| |default|0", ""},
        {false, {Text("x"), Text("T"), Text("warning")}, 1, 0, "dialog 1 x|T|warning|0", ""},
        {false, {Text("x")}, 16, 16, "dialog 1 x||default|0", "16"},
        {true, {Text("sure?")}, 1, 0, "dialog 0 sure?||default|0", "true"},
        {true, {Text("sure?")}, 0, 0, "dialog 0 sure?||default|0", "false"},
        {true, {Text("sure?")}, 16, 16, "dialog 0 sure?||default|0", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dialog + " " + std::to_string(row.boxAnswer));
        calls.clear();
        host.dialogAnswer = row.boxAnswer;
        Cy_Variant result;
        EXPECT_EQ(Call(form, row.confirm ? &Cy_FormBase::method_confirm : &Cy_FormBase::method_alert, row.args,
                       result),
                  row.answer);
        EXPECT_EQ(calls, Cy_TestLog{row.dialog});
        EXPECT_EQ(std::string(result.IsNull() ? "" : result.ToString().GetString()), row.result);
    }

    calls.clear();
    Cy_Variant result;
    EXPECT_EQ(Call(form, &Cy_FormBase::method_alert, {}, result), kArgCount);
    global->window = nullptr;
    EXPECT_EQ(Call(form, &Cy_FormBase::method_confirm, {Text("x")}, result), int32_t(0x80010030u));
    global->window = window.Get();
    global->SetDesignMode(1);
    EXPECT_EQ(Call(form, &Cy_FormBase::method_alert, {Text("x")}, result), 0);
    EXPECT_TRUE(calls.empty());
}

// A frame's scripts reach the same boxes by name.
TEST_F(FormMethods, AFramesScriptCallsTheFormsAlertAndConfirm)
{
    auto* frame = Make<Cy_FrameBase>();
    frame->SetName("frame");
    host.dialogAnswer = 1;
    std::vector<Cy_Variant> args{Text("x"), Text("T")};
    Cy_Variant result;
    EXPECT_EQ(frame->CallMethod(Cy_XString("alert"), args.data(), 2, result), 0);
    EXPECT_TRUE(result.IsNull());
    EXPECT_EQ(frame->CallMethod(Cy_XString("confirm"), args.data(), 1, result), 0);
    EXPECT_EQ(result.ToBoolean(), 1);
    EXPECT_EQ(calls, (Cy_TestLog{"dialog 1 x|T|default|0", "dialog 0 x||default|0"}));
}

// The wait cursor is the frame's, asked through the platform window; a form
// without a window cannot show one.
TEST_F(FormMethods, WaitCursorAndWaitMessage)
{
    auto* frame = Make<Cy_TestFrame>("frame", &calls);
    Cy_TestForm* form = ShownForm("main");
    form->outerFrame = frame;
    Cy_Variant result;
    const Cy_Variant on = Cy_Variant(int32_t(1));
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setWaitCursor, {on, on}, result), 0);
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setWaitCursor, {Cy_Variant(int32_t(0)), on}, result), 0);
    EXPECT_EQ(calls, (Cy_TestLog{"frame: begin wait main", "frame: end wait main"}));
    EXPECT_EQ(Call(MakeForm("hidden"), &Cy_FormBase::method_setWaitCursor, {on}, result), int32_t(0x80010031u));

    EXPECT_EQ(Call(form, &Cy_FormBase::method_setWaitMessage, {Text("")}, result), 0);
    EXPECT_EQ(result.ToBoolean(), 0);
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setWaitMessage, {Text("loading")}, result), 0);
    EXPECT_EQ(result.ToBoolean(), 1);
    EXPECT_STREQ(Cy_SystemUtil::GetWaitCursorMessage().GetString(), "loading");
    EXPECT_EQ(Call(form, &Cy_FormBase::method_setWaitMessage, {}, result), kArgCount);
    EXPECT_EQ(form->method_form_reserved(Cy_XString("other"), nullptr, 0, result), 0);
}

// The focus on a combo's inner edit is the combo's; a plain component is
// its own answer; no focus gives null.
TEST_F(FormMethods, GetFocusAnswersTheComponentNotItsSubControl)
{
    Cy_TestForm* form = MakeForm("main");
    auto* combo = Make<Clickable>(&calls);
    auto* edit = Make<Clickable>(&calls);
    Cy_ObjectPtrT<Cy_Canvas> comboCanvas(new Cy_Canvas());
    Cy_ObjectPtrT<Cy_Canvas> editCanvas(new Cy_Canvas());
    ASSERT_EQ(comboCanvas->Create(combo, nullptr, nullptr, Cy_Rect(0, 0, 50, 20), 0, 0), 0);
    ASSERT_EQ(editCanvas->Create(edit, nullptr, nullptr, Cy_Rect(0, 0, 40, 20), 0, CY_CANVAS_SUBWINDOW), 0);
    combo->canvas = comboCanvas;
    edit->canvas = editCanvas;
    edit->SetParentObject(combo);

    Cy_Variant result;
    EXPECT_EQ(Call(form, &Cy_FormBase::method_getFocus, {}, result), 0);
    EXPECT_TRUE(result.IsNull());
    global->SetGlobalFocusedWindow(editCanvas.Get());
    EXPECT_EQ(Call(form, &Cy_FormBase::method_getFocus, {}, result), 0);
    EXPECT_EQ(result.ToObject(), combo);
    global->SetGlobalFocusedWindow(comboCanvas.Get());
    EXPECT_EQ(Call(form, &Cy_FormBase::method_getFocus, {}, result), 0);
    EXPECT_EQ(result.ToObject(), combo);

    global->SetGlobalFocusedWindow(nullptr);
    edit->SetParentObject(nullptr);
    for (Clickable* component : {combo, edit}) {
        component->canvas->AttachObject(nullptr);
        component->canvas.Release();
    }
}

// Enter and Escape click their button only when its `enable` is set and
// the canvas of the container around it is not disabled; disabling an outer
// container disables the canvases inside it. A container without a canvas
// holds nothing back.
TEST_F(FormMethods, DefaultButtonClicksOnlyWhenEnabledUpItsParents)
{
    Cy_TestForm* form = MakeForm("main");
    auto* outer = Make<Clickable>(&calls);
    auto* container = Make<Clickable>(&calls);
    auto* button = Make<Clickable>(&calls);
    Cy_ObjectPtrT<Cy_Canvas> outerCanvas(new Cy_ContainerCanvas());
    Cy_ObjectPtrT<Cy_Canvas> containerCanvas(new Cy_ContainerCanvas());
    Cy_ObjectPtrT<Cy_Canvas> buttonCanvas(new Cy_Canvas());
    ASSERT_EQ(outerCanvas->Create(outer, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, 0), 0);
    ASSERT_EQ(containerCanvas->Create(container, outerCanvas.Get(), nullptr, Cy_Rect(0, 0, 100, 50), 0, 0), 0);
    ASSERT_EQ(buttonCanvas->Create(button, containerCanvas.Get(), nullptr, Cy_Rect(0, 0, 50, 20), 0, 0), 0);
    outer->canvas = outerCanvas;
    container->canvas = containerCanvas;
    button->canvas = buttonCanvas;
    container->SetParentObject(outer);
    button->SetParentObject(container);
    EXPECT_EQ(form->ClickDefaultButton(), 0) << "no button";
    form->SetDefaultButton(button);
    form->SetEscapeButton(button);
    const auto enable = [](Cy_Component* component, int on) {
        Cy_Variant value;
        value.SetBoolean(on);
        (void)component->set_enable(value);
    };
    const struct {
        int buttonEnabled, containerEnabled, outerEnabled, clicked;
    } rows[] = {{1, 1, 1, 1}, {0, 1, 1, 0}, {1, 0, 1, 0}, {1, 1, 0, 0}, {1, 1, 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.buttonEnabled << row.containerEnabled << row.outerEnabled);
        calls.clear();
        enable(button, row.buttonEnabled);
        enable(container, row.containerEnabled);
        enable(outer, row.outerEnabled);
        EXPECT_EQ(form->ClickDefaultButton(), row.clicked);
        EXPECT_EQ(form->ClickEscapeButton(), row.clicked);
        EXPECT_EQ(calls.size(), row.clicked ? 2u : 0u);
    }

    // Only the canvas of a container answers for it.
    container->canvas->AttachObject(nullptr);
    container->canvas.Release();
    container->enable = 0;
    calls.clear();
    EXPECT_EQ(form->ClickDefaultButton(), 1);

    form->SetDefaultButton(nullptr);
    form->SetEscapeButton(nullptr);
    button->SetParentObject(nullptr);
    container->SetParentObject(nullptr);
    for (Clickable* component : {outer, button}) {
        component->canvas->AttachObject(nullptr);
        component->canvas.Release();
    }
}

// The title reaches the frame always and the host only when not empty.
TEST_F(FormMethods, TitleAndStatusTexts)
{
    auto* frame = Make<Cy_TestFrame>("frame", &calls);
    Cy_TestForm* form = MakeForm("main");
    form->ownerFrame = frame;
    Host eventHandler;
    form->SetPlatformEventHandler(&eventHandler);
    EXPECT_EQ(form->set_titletext(Text("")), 0);
    EXPECT_EQ(form->set_titletext(Text("Orders")), 0);
    EXPECT_EQ(form->set_statustext(Text("ready")), 0);
    EXPECT_EQ(calls, (Cy_TestLog{"frame: apply title", "frame: apply title", "frame: apply status"}));
    EXPECT_EQ(eventHandler.titles, std::vector<std::string>{"Orders"});
    Cy_Variant out;
    form->get_titletext(out);
    EXPECT_STREQ(out.ToString().GetString(), "Orders");
    form->SetPlatformEventHandler(nullptr);
}

// Keyword properties store their table's value; a text the table lacks
// stores the default; the locale is -1 and empty for an unknown name.
TEST_F(FormMethods, KeywordPropertiesFallBackToTheirDefaults)
{
    Cy_TestForm* form = MakeForm("main");
    using Setter = int32_t (Cy_FormBase::*)(const Cy_Variant&);
    using Getter = int32_t (Cy_FormBase::*)(Cy_Variant&) const;
    const struct {
        Setter set;
        Getter get;
        const char* text;
        const char* stored;
    } rows[] = {
        {&Cy_FormBase::set_selectscrollmode, &Cy_FormBase::get_selectscrollmode, "scroll", "scroll"},
        {&Cy_FormBase::set_selectscrollmode, &Cy_FormBase::get_selectscrollmode, "Scroll", "default"},
        {&Cy_FormBase::set_dragscrolltype, &Cy_FormBase::get_dragscrolltype, "vert", "vert"},
        {&Cy_FormBase::set_dragscrolltype, &Cy_FormBase::get_dragscrolltype, "sideways", "both"},
        {&Cy_FormBase::set_locale, &Cy_FormBase::get_locale, "ko_KR", "ko_KR"},
        {&Cy_FormBase::set_locale, &Cy_FormBase::get_locale, "xx_XX", ""},
    };
    for (const auto& row : rows) {
        Cy_Variant out;
        EXPECT_EQ((form->*row.set)(Text(row.text)), 0);
        EXPECT_EQ((form->*row.get)(out), 0);
        EXPECT_STREQ(out.ToString().GetString(), row.stored) << row.text;
    }
    EXPECT_EQ(form->GetLocaleIndex(), -1);
    form->set_locale(Text("en_US"));
    Cy_XString locale;
    form->GetLocaleString(locale);
    EXPECT_STREQ(locale.GetString(), "en_US");
}

// The system command fires onsyscommand asking for an answer: false
// suppresses the command; the super form's handlers stand in for missing
// own ones.
TEST_F(FormMethods, SystemCommandAsksOnSysCommand)
{
    auto* super = Make<Cy_FormBase>();
    Cy_TestForm* form = MakeForm("main");
    form->SetSuperObject(super);
    CY_WINDOW_MESSAGE_ARGUMENT record;
    record.wParam = 0xF020;  // minimise
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
    info->SetMessageArgument(&record);
    EXPECT_EQ(form->OnSysCommand(nullptr, info.Get()), 0);
    On(super, "onsyscommand", "super command", 0);
    EXPECT_EQ(form->OnSysCommand(nullptr, info.Get()), 1);
    On(form, "onsyscommand", "form command", 1);
    EXPECT_EQ(form->OnSysCommand(nullptr, info.Get()), 0);
    EXPECT_EQ(calls, (Cy_TestLog{"super command", "form command"}));
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> bare(new Cy_WinMsgEventInfo());
    EXPECT_EQ(form->OnSysCommand(nullptr, bare.Get()), 0);
}

// 3082 destroys the form and lets go of the reference the application
// held; other codes leave the form alone.
TEST_F(FormMethods, DeferredReleaseDestroysAndReleases)
{
    Cy_TestForm* form = MakeForm("main");
    form->AddRef();
    const int before = form->GetRefCount();
    Cy_Variant result;
    EXPECT_EQ(form->MessageProc(3081, nullptr, 0, result), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(form->MessageProc(3082, nullptr, 0, result), 0);
    EXPECT_EQ(calls, Cy_TestLog{"main: destroy"});
    EXPECT_EQ(form->GetRefCount(), before - 1);
}

// getOwnerFrame climbs the nested forms; hasPopupFrame asks the
// application.
TEST_F(FormMethods, OwnerFrameAndPopupFrames)
{
    auto* frame = Make<Cy_TestFrame>("frame", &calls);
    Cy_TestForm* outer = MakeForm("outer");
    Cy_TestForm* inner = MakeForm("inner");
    outer->outerFrame = frame;
    inner->SetParentObject(outer);
    Cy_Variant result;
    EXPECT_EQ(Call(inner, &Cy_FormBase::method_getOwnerFrame, {}, result), 0);
    EXPECT_EQ(result.ToObject(), frame);
    inner->SetParentObject(nullptr);
    EXPECT_EQ(Call(inner, &Cy_FormBase::method_getOwnerFrame, {}, result), 0);
    EXPECT_TRUE(result.IsNull());

    EXPECT_EQ(Call(outer, &Cy_FormBase::method_hasPopupFrame, {}, result), 0);
    EXPECT_EQ(result.ToBoolean(), 0);
    host.popupOpener = outer;
    EXPECT_EQ(Call(outer, &Cy_FormBase::method_hasPopupFrame, {}, result), 0);
    EXPECT_EQ(result.ToBoolean(), 1);
}

// The platform side's reload from a handed-over definition runs at once, or
// after the caller has returned when posted; a closing application takes
// no posted reload.
TEST_F(FormMethods, ReloadFromAHandedOverDefinition)
{
    Cy_TestForm* form = MakeForm("main");
    auto* definition = Make<Cy_TestFrame>("definition", &calls);
    EXPECT_EQ(Cy_FormBase::RequestReloadDefinition(form, Cy_XString("a.xfdl"), definition, 0), 0);
    EXPECT_EQ(calls, Cy_TestLog{"main: reload from document a.xfdl with document"});

    calls.clear();
    EXPECT_EQ(Cy_FormBase::RequestReloadDefinition(form, Cy_XString("b.xfdl"), definition, 1), 0);
    EXPECT_TRUE(calls.empty());
    Pump();
    EXPECT_EQ(calls, Cy_TestLog{"main: reload from document b.xfdl with document"});

    calls.clear();
    global->Close();
    EXPECT_EQ(Cy_FormBase::RequestReloadDefinition(form, Cy_XString("c.xfdl"), definition, 1), 0);
    Pump();
    EXPECT_TRUE(calls.empty());
}

// In quick view, the right button released over a form loaded from an
// address opens the application's context menu, when the host's canvas
// shares the form's window; anywhere else the message goes on.
TEST_F(FormMethods, QuickViewContextMenu)
{
    Cy_TestForm* form = ShownForm("main");
    form->SetUrlLoaded(1);
    Cy_ObjectPtrT<Cy_Canvas> hostCanvas(new Cy_Canvas());
    hostCanvas->SetRootWindow(timerWindow.Get());
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof(CY_WINMSG_MOUSE_ARG);
    record.x = 10;
    record.y = 20;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
    info->SetMessageArgument(&record);
    Cy_ParsedCmd cmd;
    ASSERT_EQ(cmd.ParseCommandLineWithOption(Cy_XString("-VQ true")), 1);

    global->SetExtensionSlot3(hostCanvas.Get());
    EXPECT_EQ(form->OnRButtonUp(nullptr, info.Get()), 0) << "not in quick view";
    global->SetParsedCmd(&cmd);
    ASSERT_NE(global->GetQuickViewMode(), 0);
    EXPECT_EQ(form->OnRButtonUp(nullptr, info.Get()), 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("context menu ", 0), 0u);

    calls.clear();
    hostCanvas->SetRootWindow(nullptr);
    EXPECT_EQ(form->OnRButtonUp(nullptr, info.Get()), 0) << "another window";
    EXPECT_TRUE(calls.empty());
    global->SetExtensionSlot3(nullptr);
    global->SetParsedCmd(nullptr);
}
