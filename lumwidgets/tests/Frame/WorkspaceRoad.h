// A workspace of document windows as an application served over HTTP
// builds it: a server on 127.0.0.1 serves start.jadl (a MainFrame with an
// ApplicationMenu and a FrameSet of three ChildFrames, one served form
// each), tabs.jadl (a MainFrame whose HFrameSet holds a TabFrame of two
// served pages beside a ChildFrame), their type definition and the forms.
// Every form hangs handlers on its own frame for onactivate, onsize and
// onmove that append to the form's "log". The fixture starts an
// application as a host does and gives its main frame a window.
#pragma once

#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/Frame/Cy_TabFrame.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lum_workspace_test {

using namespace cy_transaction_road;

inline constexpr int kWidth = 400;
inline constexpr int kHeight = 300;

inline std::string Definition(const std::string& content)
{
    return R"(<ADL version="1.0"><TypeDefinition url="td.xml"/>
<Application id="app"><Layout>
  <MainFrame id="mainframe" left="0" top="0" width="400" height="300" titletext="Workspace"
    showtitlebar="true" showstatusbar="true" statustext="Ready">)" +
           content + "</MainFrame></Layout></Application></ADL>";
}

inline const std::string kStart = Definition(R"(
    <ApplicationMenu id="menu" idcolumn="id" captioncolumn="caption" levelcolumn="level"/>
    <FrameSet id="docs">
      <ChildFrame id="orders" formurl="Base::orders.jfdl" titletext="Orders"/>
      <ChildFrame id="stock" formurl="Base::stock.jfdl" titletext="Stock"/>
      <ChildFrame id="notes" formurl="Base::notes.jfdl" titletext="Notes"/>
    </FrameSet>)");

inline const std::string kTabs = Definition(R"(
    <HFrameSet id="line" separatesize="260,*">
      <TabFrame id="tabs"><Frames>
        <TabFramePage id="open" text="Open" formurl="Base::open.jfdl"/>
        <TabFramePage id="done" text="Done" formurl="Base::done.jfdl"/>
      </Frames></TabFrame>
      <ChildFrame id="side" formurl="Base::notes.jfdl" titletext="Side"/>
    </HFrameSet>)");

// A served form: its frame's events go to its log, named by the frame.
inline std::string Form(const std::string& id, const std::string& colour)
{
    return R"(<FDL version="2.0"><Form id=")" + id + R"(" titletext=")" + id + R"(" onload="form_onload" background=")" +
           colour + R"(">
<Layout width="120" height="80"/>
<Script type="vexlang4.0"><![CDATA[
  var log = "";
  var loads = 0;
  function on_activate(obj, e) { log += "onactivate " + obj.name + ";"; }
  function on_size(obj, e) { log += "onsize " + obj.name + ";"; }
  function on_move(obj, e) { log += "onmove " + obj.name + ";"; }
  function form_onload(obj, e) {
    loads += 1;
    var frame = this.getOwnerFrame();
    frame.addEventHandler("onactivate", on_activate, this);
    frame.addEventHandler("onsize", on_size, this);
    frame.addEventHandler("onmove", on_move, this);
  }
]]></Script></Form></FDL>)";
}

inline std::string TypeDefinition(const std::string& folderUrl)
{
    std::string text = R"(<TypeDefinition><Services>
  <Service prefixid="Base" type="form" url=")" +
                       folderUrl + R"("/>
</Services><Components>)";
    for (const char* name : {"MainFrame", "ChildFrame", "FrameSet", "HFrameSet", "TabFrame", "TabFramePage",
                             "ApplicationMenu", "Form"})
        text += std::string("<Component id=\"") + name + "\" type=\"BIN\" classname=\"" + name +
                "\" module=\"lumwidgets\"/>";
    return text + "</Components></TypeDefinition>";
}

inline std::string Text(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

inline Cy_Rect RectOf(Cy_Component* component)
{
    return component && component->position ? component->position->GetRect() : Cy_Rect();
}

// The class a frame was made of, most derived first.
inline const char* ClassOf(Cy_Object* object)
{
    for (const char* name : {"MainFrame", "HFrameSet", "VFrameSet", "TileFrameSet", "FrameSet", "TabFramePage",
                             "TabFrame", "ChildFrame"})
        if (object->IsInstanceOf(name))
            return name;
    return "?";
}

// The frame tree as text: name:Class, then its frames in brackets.
inline std::string Tree(Cy_FrameBase* frame)
{
    if (!frame)
        return "-";
    std::string text = std::string(frame->GetName() ? frame->GetName() : "") + ":" + ClassOf(frame);
    std::vector<Cy_FrameBase*> children;
    if (auto* tabs = dynamic_cast<Cy_TabFrame*>(frame)) {
        for (int i = 0; i < tabs->GetPageCount(); ++i)
            children.push_back(tabs->GetPage(i));
    } else if (auto* main = dynamic_cast<Cy_MainFrame*>(frame)) {
        children.push_back(main->GetContentFrame());
    } else if (Cy_FrameBaseArrayObject* frames = frame->GetFrames()) {
        for (int i = 0; i < frames->GetCount(); ++i)
            if (auto* child = dynamic_cast<Cy_FrameBase*>(frames->GetObjectAt(i)))
                children.push_back(child);
    }
    if (children.empty())
        return text;
    text += "[";
    for (size_t i = 0; i < children.size(); ++i)
        text += (i ? " " : "") + Tree(children[i]);
    return text + "]";
}

class WorkspaceRoad : public RoadPeer {
protected:
    void SetUp() override
    {
        RoadPeer::SetUp();
        if (HasFatalFailure() || !m_serving)
            return;
        ASSERT_TRUE(peer.PutFile("/app/start.jadl", kStart));
        ASSERT_TRUE(peer.PutFile("/app/tabs.jadl", kTabs));
        ASSERT_TRUE(peer.PutFile("/app/td.xml", TypeDefinition(peer.Url("/app/"))));
        ASSERT_TRUE(peer.PutFile("/app/orders.jfdl", Form("orders", "#fbf3e4")));
        ASSERT_TRUE(peer.PutFile("/app/stock.jfdl", Form("stock", "#e6f0e0")));
        ASSERT_TRUE(peer.PutFile("/app/notes.jfdl", Form("notes", "#e4ecf7")));
        ASSERT_TRUE(peer.PutFile("/app/open.jfdl", Form("open", "#f6e6ee")));
        ASSERT_TRUE(peer.PutFile("/app/done.jfdl", Form("done", "#eeeeee")));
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

    // The application of that definition started as a host starts it, its
    // main frame given a window at its place; true once every form named
    // has loaded into its frame.
    bool Start(const char* definition, const std::vector<const char*>& frames)
    {
        const std::string url = peer.Url(std::string("/app/") + definition);
        global = CyGetApp()->CreatePlatformGlobal(Cy_XString(url.c_str()), nullptr,
                                                  Cy_XString(plat::ModuleFolder().c_str()), nullptr, 0, Cy_XString(),
                                                  nullptr, Cy_XString(), Cy_XString());
        if (!global)
            return false;
        if (!RunUntil([&] {
                main = dynamic_cast<Cy_MainFrame*>(global->GetApplication()->GetMainFrame());
                return main;
            }))
            return false;
        if (!main->CreateFormWindow(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr))
            return false;
        const bool loaded = RunUntil([&] {
            for (const char* name : frames)
                if (!FormOf(name))
                    return false;
            return true;
        });
        (void)main->OnMovePosition(Cy_Rect(0, 0, kWidth, kHeight));
        (void)main->OnRecalcLayout();
        RunPending();
        return loaded;
    }

    // The host's loop: the main frame's window looks at each message of
    // its own first (the Ctrl+Tab walk is taken there).
    void Pump()
    {
        Cy_Window* window = main ? main->GetFormWindow() : nullptr;
        MSG msg{};
        for (int i = 0; i < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
            if (window && msg.hwnd == window->GetWindowHandle() && window->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // A click a little inside the top left corner of the component's
    // canvas, on the screen.
    void ClickInto(Cy_Component* component)
    {
        Cy_Rect at;
        if (Cy_Canvas* canvas = component ? component->GetComponentCanvas() : nullptr)
            (void)canvas->GetCanvasRect(at, CY_COORD_SCREEN);
        plat::headless::Click(at.left + 30, at.top + 40);
        Pump();
    }

    // A click on the middle of the component, on the screen.
    void ClickOn(Cy_Component* component)
    {
        Cy_Rect at;
        if (Cy_Canvas* canvas = component ? component->GetComponentCanvas() : nullptr)
            (void)canvas->GetCanvasRect(at, CY_COORD_SCREEN);
        plat::headless::Click((at.left + at.right) / 2, (at.top + at.bottom) / 2);
        Pump();
    }

    // The frame of that name anywhere under the main frame.
    Cy_FrameBase* Frame(const char* name) const { return main ? Find(main->GetContentFrame(), name) : nullptr; }
    static Cy_FrameBase* Find(Cy_FrameBase* frame, const char* name)
    {
        if (!frame)
            return nullptr;
        if (frame->GetName() && std::string(frame->GetName()) == name)
            return frame;
        if (auto* tabs = dynamic_cast<Cy_TabFrame*>(frame)) {
            for (int i = 0; i < tabs->GetPageCount(); ++i)
                if (Cy_FrameBase* found = Find(tabs->GetPage(i), name))
                    return found;
            return nullptr;
        }
        Cy_FrameBaseArrayObject* frames = frame->GetFrames();
        for (int i = 0; frames && i < frames->GetCount(); ++i)
            if (Cy_FrameBase* found = Find(dynamic_cast<Cy_FrameBase*>(frames->GetObjectAt(i)), name))
                return found;
        return nullptr;
    }
    Cy_FormBase* FormOf(const char* name) const
    {
        Cy_FrameBase* frame = Frame(name);
        return frame ? frame->GetMainForm() : nullptr;
    }
    // What the form in that frame heard, and its log emptied.
    std::string TakeLog(const char* name)
    {
        Cy_FormBase* form = FormOf(name);
        if (!form)
            return "(no form)";
        Cy_Variant log;
        if (form->GetVariable(Cy_XString("log"), log, 0) != 0)
            return "(no log)";
        const std::string text = Text(log.Deref().ToString());
        (void)form->SetVariable(Cy_XString("log"), Cy_Variant(Cy_XString("")));
        return text;
    }
    // How often the form in that frame ran its onload.
    int Loads(const char* name) const
    {
        Cy_FormBase* form = FormOf(name);
        Cy_Variant loads;
        if (!form || form->GetVariable(Cy_XString("loads"), loads, 0) != 0)
            return -1;
        return loads.Deref().ToInt32();
    }
    // The first lines of what the server was asked for, in order.
    std::vector<std::string> Asked() const
    {
        std::vector<std::string> asked;
        for (int i = 0; i < peer.RequestCount(); ++i)
            asked.push_back(FirstLine(peer.Request(i)));
        return asked;
    }

    Cy_PlatformGlobalPtr global;
    Cy_ObjectPtrT<Cy_MainFrame> main;
};

}  // namespace lum_workspace_test
