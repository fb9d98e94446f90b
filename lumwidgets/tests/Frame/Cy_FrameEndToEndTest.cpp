// The frames of the library end to end, as an application served over
// HTTP runs them: a server on 127.0.0.1 serves start.jadl (a MainFrame
// holding a ChildFrame with a title bar, a status bar and the zoom
// selector), its type definition and two forms. main.jfdl holds more than
// its client shows, in two layout steps, with a button that opens
// dlg.jfdl modally with "lock=all" and one that opens it asynchronously
// with a callback. Clicks go in through the headless window layer; one
// event log (the clicks, the dialogs' onload and onclose, what showModal
// returned and what the callback heard) is asserted with the cover, the
// title, the status text and the zoom selector. The frame with an open
// dialog over its cover is compared with scenes/frame-endtoend.png on the
// headless back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on
// the screen (frame-endtoend-gtk.png is such a screenshot, taken under
// Xvfb).
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Display/Cy_Step.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"
#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/Display/WindowShot.h"
#include "tests/Form/FormScene.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

using namespace cy_transaction_road;
using lum_display_test::Over;
using lum_display_test::PaintedShot;
using lum_display_test::Shot;

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 260;

// The main frame's place is in its element: a host gives it its window at
// that place.
constexpr char kStart[] = R"(<ADL version="1.0"><TypeDefinition url="td.xml"/>
<Application id="app"><Layout>
  <MainFrame id="mainframe" left="0" top="0" width="360" height="260" showtitlebar="false" showstatusbar="false">
    <ChildFrame id="work" formurl="Base::main.jfdl" titletext="App" showtitlebar="true" showstatusbar="true"
      showzoomcombo="true"/>
  </MainFrame>
</Layout></Application></ADL>)";

constexpr char kMain[] = R"(<FDL version="2.0"><Form id="main" titletext="Main" onload="main_onload" background="#f4f1ea">
<Layout width="300" height="200" stepcount="2">
  <Button id="btnModal" left="10" top="10" width="100" height="28" text="Modal" positionstep="0"
    background="#f2f2f2" border="1px solid #707070" color="#202020" font="antialias 9 DejaVu Sans"
    onclick="btnModal_onclick"/>
  <Button id="btnAsync" left="120" top="10" width="100" height="28" text="Async" positionstep="0"
    background="#f2f2f2" border="1px solid #707070" color="#202020" font="antialias 9 DejaVu Sans"
    onclick="btnAsync_onclick"/>
  <Button id="btnWide" left="10" top="200" width="420" height="28" text="Wide" positionstep="0"
    background="#f2f2f2" border="1px solid #707070" color="#202020" font="antialias 9 DejaVu Sans"
    onclick="btnWide_onclick"/>
  <Button id="btnNext" left="10" top="10" width="100" height="28" text="Step 2" positionstep="1"
    background="#f2f2f2" border="1px solid #707070" color="#202020" font="antialias 9 DejaVu Sans"/>
</Layout>
<Script type="vexlang4.0"><![CDATA[
  var log = "";
  function note(text) { log += text + ";"; }
  function main_onload(obj, e) { this.statustext = "Ready"; }
  function open(name) {
    var frame = new ChildFrame();
    frame.init(name, 60, 50, 240, 150, "Base::dlg.jfdl");
    return frame;
  }
  function btnModal_onclick(obj, e) {
    note("onclick " + obj.name);
    var returned = open("dlgModal").showModal(this.getOwnerFrame(), null, this, "lock=all");
    note("returned " + returned);
  }
  function btnAsync_onclick(obj, e) {
    note("onclick " + obj.name);
    open("dlgAsync").showModalAsync(this.getOwnerFrame(), null, this, "dlg_done");
  }
  function dlg_done(id, value) { note("callback " + id + " " + value); }
  function btnWide_onclick(obj, e) { note("onclick " + obj.name); }
]]></Script></Form></FDL>)";

// The dialog gives its size as a "position": the frame that adopts it sizes
// itself to the form's rectangle, which a Layout's width and height do not
// fill yet.
constexpr char kDialog[] = R"(<FDL version="2.0"><Form id="dlg" position="absolute 0 0 180 100"
  titletext="Dialog" onload="dlg_onload" onclose="dlg_onclose" background="#ffffff">
<Layout width="180" height="100">
  <Button id="btnOk" left="40" top="40" width="100" height="28" text="OK"
    background="#f2f2f2" border="1px solid #707070" color="#202020" font="antialias 9 DejaVu Sans" onclick="btnOk_onclick"/>
</Layout>
<Script type="vexlang4.0"><![CDATA[
  function dlg_onload(obj, e) { this.opener.note("onload " + this.getOwnerFrame().name); }
  function dlg_onclose(obj, e) { this.opener.note("onclose " + this.getOwnerFrame().name); }
  function btnOk_onclick(obj, e) { this.close("ok " + this.getOwnerFrame().name); }
]]></Script></Form></FDL>)";

std::string TypeDefinition(const std::string& folderUrl)
{
    return R"(<TypeDefinition><Services>
  <Service prefixid="Base" type="form" url=")" +
           folderUrl + R"("/>
</Services><Components>
  <Component id="MainFrame" type="BIN" classname="MainFrame" module="lumwidgets"/>
  <Component id="ChildFrame" type="BIN" classname="ChildFrame" module="lumwidgets"/>
  <Component id="Form" type="BIN" classname="Form" module="lumwidgets"/>
  <Component id="Button" type="BIN" classname="Button" module="lumwidgets"/>
</Components></TypeDefinition>)";
}

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

class FrameEndToEnd : public RoadPeer {
protected:
    void SetUp() override
    {
        RoadPeer::SetUp();
        if (HasFatalFailure() || !m_serving)
            return;
        ASSERT_TRUE(peer.PutFile("/app/start.jadl", kStart));
        ASSERT_TRUE(peer.PutFile("/app/td.xml", TypeDefinition(peer.Url("/app/"))));
        ASSERT_TRUE(peer.PutFile("/app/main.jfdl", kMain));
        ASSERT_TRUE(peer.PutFile("/app/dlg.jfdl", kDialog));
    }
    void TearDown() override
    {
        if (main)
            main->SetParentObject(nullptr);
        main = nullptr;
        global = nullptr;
        CyGetApp()->Destroy();
        RoadPeer::TearDown();
    }

    // The application started as a host starts it, its main frame given a
    // window as the host gives it one; the main form once it has loaded.
    Cy_FormBase* Start()
    {
        const std::string url = peer.Url("/app/start.jadl");
        global = CyGetApp()->CreatePlatformGlobal(Cy_XString(url.c_str()), nullptr,
                                                  Cy_XString(plat::ModuleFolder().c_str()), nullptr, 0, Cy_XString(),
                                                  nullptr, Cy_XString(), Cy_XString());
        if (!global)
            return nullptr;
        EXPECT_TRUE(RunUntil([&] {
            main = dynamic_cast<Cy_MainFrame*>(global->GetApplication()->GetMainFrame());
            return main;
        }));
        if (!main)
            return nullptr;
        // The frame completes with its window, and its child frame then
        // asks for its form.
        EXPECT_NE(main->CreateFormWindow(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr), nullptr);
        work = dynamic_cast<Cy_ChildFrame*>(main->GetContentFrame());
        Cy_FormBase* form = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            form = work ? work->GetMainForm() : nullptr;
            return dynamic_cast<Cy_Form*>(form) != nullptr;
        }));
        if (!form)
            return nullptr;
        (void)main->OnMovePosition(Cy_Rect(0, 0, kWidth, kHeight));
        (void)main->OnRecalcLayout();
        RunPending();
        return form;
    }

    static std::string Log(Cy_FormBase& form)
    {
        Cy_Variant log;
        EXPECT_EQ(form.GetVariable(Cy_XString("log"), log, 0), 0);
        return Text(log.Deref().ToString());
    }
    static Cy_Button* ButtonOf(Cy_FormBase* form, const char* id)
    {
        return form ? dynamic_cast<Cy_Button*>(form->GetComponentObject(Cy_XString(id))) : nullptr;
    }
    // The centre of the component on the screen.
    static POINT Centre(Cy_Component* component)
    {
        Cy_Rect at;
        if (Cy_Canvas* canvas = component ? component->GetComponentCanvas() : nullptr)
            (void)canvas->GetCanvasRect(at, CY_COORD_SCREEN);
        return POINT{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    }
    static void ClickOn(Cy_Component* component)
    {
        const POINT at = Centre(component);
        plat::headless::Click(at.x, at.y);
    }
    // The dialog open under that name.
    Cy_ChildFrame* Dialog(const char* name)
    {
        return dynamic_cast<Cy_ChildFrame*>(global->GetApplication()->GetPopupFrames().Lookup(name));
    }

    Cy_PlatformGlobalPtr global;
    Cy_ObjectPtrT<Cy_MainFrame> main;
    Cy_ChildFrame* work = nullptr;
};

TEST_F(FrameEndToEnd, DialogsOpenedByClicksCloseWithTheirValues)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_FormBase* form = Start();
    ASSERT_NE(form, nullptr);
    Cy_Button* modal = ButtonOf(form, "btnModal");
    Cy_Button* async = ButtonOf(form, "btnAsync");
    Cy_Button* wide = ButtonOf(form, "btnWide");
    ASSERT_TRUE(modal && async && wide);

    // The modal dialog runs inside the click: the main window takes no
    // click while it is open, and its OK closes it with its value.
    bool sawModal = false;
    plat::headless::ScriptWhenBlocked([&] {
        Cy_ChildFrame* dialog = Dialog("dlgModal");
        sawModal = dialog && dialog->IsLockAll() == 1 && !main->GetFormWindow()->GetEnable();
        ClickOn(wide);
    });
    plat::headless::ScriptWhenBlocked([&] {
        Cy_ChildFrame* dialog = Dialog("dlgModal");
        ClickOn(dialog ? ButtonOf(dialog->GetMainForm(), "btnOk") : nullptr);
    });
    // Should the click not close it, the dialog is closed here rather
    // than waited on for ever.
    plat::headless::ScriptWhenBlocked([&] {
        if (Cy_ChildFrame* dialog = Dialog("dlgModal")) {
            ADD_FAILURE() << "the dialog's OK did not close it";
            Cy_Variant closed;
            (void)dialog->CallMethod(Cy_XString("hideModal"), nullptr, 0, closed);
        }
    });
    ClickOn(modal);
    RunPending();
    EXPECT_TRUE(sawModal);
    EXPECT_EQ(Dialog("dlgModal"), nullptr);

    // The asynchronous one returns at once and covers the frame: a click
    // on the covered form reaches nothing until the dialog closes.
    ClickOn(async);
    RunPending();
    Cy_ChildFrame* dialog = Dialog("dlgAsync");
    ASSERT_NE(dialog, nullptr);
    Cy_FrameBase* covered = work->GetCoverForm() ? static_cast<Cy_FrameBase*>(work) : main.Get();
    ASSERT_NE(covered->GetCoverForm(), nullptr);
    EXPECT_STREQ(covered->GetCoverForm()->GetName(), "coverform");
    ClickOn(wide);
    RunPending();
    ClickOn(ButtonOf(dialog->GetMainForm(), "btnOk"));
    RunPending();
    EXPECT_EQ(work->GetCoverForm(), nullptr);
    EXPECT_EQ(main->GetCoverForm(), nullptr);

    EXPECT_EQ(Log(*form),
              "onclick btnModal;onload dlgModal;onclose dlgModal;returned ok dlgModal;"
              "onclick btnAsync;onload dlgAsync;onclose dlgAsync;callback dlgAsync ok dlgAsync;");
    // Once both are closed the form takes clicks again.
    ClickOn(wide);
    RunPending();
    const std::string after = Log(*form);
    EXPECT_EQ(after.substr(std::min(after.size(), after.rfind(';', after.size() - 2) + 1)), "onclick btnWide;");

    // The form holds more than its client shows, in two steps: a paged
    // layout never scrolls sideways, so only the vertical bar shows.
    for (auto [name, shown] : {std::pair{"hscrollbar", false}, {"vscrollbar", true}}) {
        Cy_Variant part;
        ASSERT_EQ(form->GetProperty(Cy_XString(name), part), 0);
        auto* scroll = dynamic_cast<Cy_ScrollBar*>(part.Deref().ToObject());
        ASSERT_NE(scroll, nullptr) << name;
        EXPECT_EQ(scroll->IsVisible() != 0, shown) << name;
    }
    Cy_Variant steps;
    ASSERT_EQ(form->CallMethod(Cy_XString("getStepCount"), nullptr, 0, steps), 0);
    EXPECT_EQ(steps.Deref().ToInt32(), 2);

    // The title bar shows the frame's and the form's titles, the status
    // bar the form's status text; setZoom selects its percentage.
    Cy_XString title, status;
    EXPECT_EQ(work->GetTitleText(title, 1), 0);
    EXPECT_EQ(Text(title), "App - Main");
    EXPECT_EQ(work->GetStatusText(status, 1), 0);
    EXPECT_EQ(Text(status), "Ready");
    Cy_Variant percent(int32_t(150)), zoomed;
    EXPECT_EQ(form->CallMethod(Cy_XString("setZoom"), &percent, 1, zoomed), 0);
    auto* bar = dynamic_cast<Cy_StatusbarForm*>(work->GetStatusbar());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->GetZoomCombo(), nullptr);
    Cy_Variant zoom;
    ASSERT_EQ(bar->GetZoomCombo()->GetProperty(Cy_XString("text"), zoom), 0);
    EXPECT_EQ(Text(zoom.Deref().ToString()), "150%");

    // What the server was asked for, in order.
    std::vector<std::string> asked;
    for (int i = 0; i < peer.RequestCount(); ++i)
        asked.push_back(FirstLine(peer.Request(i)));
    ASSERT_GE(asked.size(), 4u);
    EXPECT_EQ(asked[0], "GET /app/start.jadl HTTP/1.1");
}

// --- the scene -----------------------------------------------------------------------------

// Driven through the components' script methods, so that it runs on
// either back end.
class FrameEndToEndPaint : public FrameEndToEnd {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        FrameEndToEnd::SetUp();
    }
    static void Click(Cy_Button* button)
    {
        Cy_Variant ignored;
        if (button)
            (void)button->CallMethod(Cy_XString("click"), nullptr, 0, ignored);
    }
    static void Style(Cy_Component* component, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        ASSERT_NE(component, nullptr);
        for (const auto& [name, value] : values)
            EXPECT_EQ(component->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    // A frame's bars and its form's parts dressed as a theme would dress
    // them (the application serves no theme).
    static void Dress(Cy_ChildFrame& frame)
    {
        Style(&frame, {{"background", "#f4f1ea"}});
        if (auto* title = dynamic_cast<Cy_TitlebarForm*>(frame.GetTitlebar())) {
            Style(title, {{"background", "#2b4c7e"}, {"color", "#ffffff"}, {"font", "antialias 9 DejaVu Sans"}});
            const char* marks[] = {"_", "o", "[]", "x"};
            int i = 0;
            for (Cy_Button* button : {title->GetMinButton(), title->GetRestoreButton(), title->GetMaxButton(),
                                      title->GetCloseButton()})
                Style(button, {{"background", "#dfe6ee"}, {"color", "#1b2a40"}, {"font", "antialias 8 DejaVu Sans"},
                               {"text", marks[i++]}});
            (void)title->OnRecalcLayout();
        }
        if (auto* status = dynamic_cast<Cy_StatusbarForm*>(frame.GetStatusbar())) {
            Style(status, {{"background", "#e4e4e4"}, {"color", "#202020"}, {"font", "antialias 9 DejaVu Sans"}});
            if (Cy_Combo* zoom = status->GetZoomCombo()) {
                Style(zoom, {{"background", "#ffffff"}, {"border", "1px solid #808080"},
                             {"font", "antialias 9 DejaVu Sans"}, {"color", "#202020"}});
                Style(zoom->GetDropButton(), {{"background", "#dfe6ee"}});
                Style(zoom->GetEditPart(), {{"background", "#ffffff"}, {"padding", "0 2 0 2"}});
            }
            Style(status->GetProgressBar(), {{"background", "#ffffff"}, {"barcolor", "#3c8d3c"},
                                             {"border", "1px solid #808080"}});
            (void)status->OnRecalcLayout();
        }
        auto* form = dynamic_cast<Cy_Form*>(frame.GetMainForm());
        ASSERT_NE(form, nullptr);
        auto part = [](Cy_Component* component, const char* background) {
            Style(component, {{"background", background}, {"border", "1px solid #5a6470"}});
        };
        for (Cy_ScrollBar* bar : {form->GetHScrollBar(), form->GetVScrollBar()}) {
            Style(bar, {{"background", "#e8eaee"}});
            part(bar->GetDecButton(), "#c8ccd2");
            part(bar->GetIncButton(), "#c8ccd2");
            part(bar->GetTrackBar(), "#7a8594");
        }
        part(form->GetResizeButton(), "#d0d4da");
        if (Cy_Step* step = form->GetStepControlPart())
            Style(step, {{"color", "#2b6cb0"}, {"buttonsize", "10"}, {"buttonpadding", "2"},
                         {"buttonborder", "1px solid #2b6cb0"}, {"buttonbackground", "#ffffff"}});
        (void)frame.OnRecalcLayout();
    }
};

TEST_F(FrameEndToEndPaint, TheFrameWithItsBarsAndADialogOverItsCover)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_FormBase* form = Start();
    ASSERT_NE(form, nullptr);
    Click(ButtonOf(form, "btnAsync"));
    Cy_ChildFrame* dialog = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        dialog = Dialog("dlgAsync");
        return dialog && dialog->GetFormWindow() && dialog->GetMainForm();
    }));
    ASSERT_NE(work->GetCoverForm() ? work->GetCoverForm() : main->GetCoverForm(), nullptr);
    Dress(*work);
    Dress(*dialog);
    const Shot frame = PaintedShot(*main->GetFormWindow(), RunPending);
    const Shot over = PaintedShot(*dialog->GetFormWindow(), RunPending);
    lum_form_test::ExpectFormScene(Over(frame, over), "frame-endtoend", "Frame");

    Click(ButtonOf(dialog->GetMainForm(), "btnOk"));
    EXPECT_TRUE(RunUntil([&] { return Dialog("dlgAsync") == nullptr; }));
    EXPECT_EQ(Log(*form), "onclick btnAsync;onload dlgAsync;onclose dlgAsync;callback dlgAsync ok dlgAsync;");
}

}  // namespace
