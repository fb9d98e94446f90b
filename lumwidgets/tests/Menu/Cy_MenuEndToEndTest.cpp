// Menus, popups and the tray end to end, as an application served over
// HTTP runs them: a server on 127.0.0.1 serves start.jadl (a MainFrame
// with an application menu over an inline dataset and a Tray, holding a
// ChildFrame with its title and status bars and the zoom selector), its
// type definition and two forms. main.jfdl has a menu bar over dsMenu
// (levels 0,1,1,0,0,1, one row with the hot key "CTRL+O"), a Tab of three
// pages (one from a url), an Edit and a PopupDiv. Input goes in through
// the headless window layer as a user gives it: a drop-down opened with a
// click and a row clicked, then Enter, Down, Enter on the bar; Ctrl+O; a
// right click in the Edit and a command
// picked from its menu; Ctrl+Tab; the tray icon's right button, whose
// handler tracks the tray's menu; "125%" in the zoom selector; the popup
// division opened below the Edit and closed by a click beside it. Asserted:
// one event log, where the popups opened on the test monitors, what the
// server was asked for, the application's popup-open flag and that no
// popup window stays open. A drop-down with its child open over the tabs
// and the status bar is compared with scenes/menu-endtoend.png on the
// headless back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on
// the screen (menu-endtoend-gtk.png is such a screenshot, taken under
// Xvfb).
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Container/Cy_PopupDiv.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Form/Cy_StatusbarForm.h"
#include "lumwidgets/Form/Cy_TitlebarForm.h"
#include "lumwidgets/Frame/Cy_ChildFrame.h"
#include "lumwidgets/Frame/Cy_MainFrame.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"
#include "lumwidgets/Menu/Cy_Menu.h"
#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"
#include "lumwidgets/Tab/Cy_Tab.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"
#include "lumwidgets/Tray/Cy_Tray.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/module/Module.h"
#include "platform/tray/ShellNotify.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/Display/WindowShot.h"
#include "tests/Form/FormScene.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace cy_transaction_road;
using lum_display_test::Over;
using lum_display_test::PaintedShot;
using lum_display_test::Shot;

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 320;

// The test monitors: the primary one at the origin and a smaller one to
// its right, whose work area leaves a panel at its bottom.
const plat::MonitorDesc kPrimary{{0, 0, 1280, 800}, {0, 0, 1280, 800}, true};
const plat::MonitorDesc kSecond{{1280, 0, 2304, 768}, {1280, 0, 2304, 740}, false};

// An inline dataset of menu rows: id, caption, level and hot key.
std::string Rows(const std::vector<std::vector<const char*>>& rows)
{
    std::string xml = "<Dataset id=\"inner\"><ColumnInfo><Column id=\"id\" type=\"STRING\" size=\"10\"/>"
                      "<Column id=\"caption\" type=\"STRING\" size=\"40\"/><Column id=\"level\" type=\"INT\" "
                      "size=\"4\"/><Column id=\"hotkey\" type=\"STRING\" size=\"20\"/></ColumnInfo><Rows>";
    for (const auto& row : rows)
        xml += std::string("<Row><Col id=\"id\">") + row[0] + "</Col><Col id=\"caption\">" + row[1] +
               "</Col><Col id=\"level\">" + row[2] + "</Col><Col id=\"hotkey\">" + row[3] + "</Col></Row>";
    return xml + "</Rows></Dataset>";
}

// The text as an attribute value.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

const char kColumns[] = R"(idcolumn="id" captioncolumn="caption" levelcolumn="level" hotkeycolumn="hotkey")";
const char kLooks[] = R"(font="antialias 9 DejaVu Sans" color="#202020" background="#f2f2f2")";

std::string Start()
{
    const std::string appRows = Rows({{"a0", "App", "0", ""}, {"a1", "About", "1", ""}, {"a2", "Quit", "0", ""}});
    return std::string(R"(<ADL version="1.0"><TypeDefinition url="td.xml"/>
<Application id="app"><Layout>
  <MainFrame id="mainframe" left="0" top="0" width="420" height="320" showtitlebar="false" showstatusbar="false">
    <ApplicationMenu id="applicationmenu" )") +
           kColumns + " " + kLooks + " innerdataset=\"" + Escaped(appRows) + R"("/>
    <ChildFrame id="work" formurl="Base::main.jfdl" titletext="App" showtitlebar="true" showstatusbar="true"
      showzoomcombo="true"/>
  </MainFrame>
  <Tray id="tray1" icon="information" tooltip="App"/>
</Layout></Application></ADL>)";
}

std::string Main(const std::string& pageUrl, const std::string& menuRows)
{
    return std::string(R"(<FDL version="2.0"><Form id="main" titletext="Main" background="#f4f1ea">
<Layout width="400" height="240">
  <Menu id="menuBar" left="0" top="0" width="400" height="22" innerdataset="dsMenu" autohotkey="true" )") +
           kColumns + " " + kLooks + R"( popupitemheight="20" popupbackground="#ffffff"/>
  <Tab id="tab" left="10" top="30" width="250" height="150" font="antialias 9 DejaVu Sans">
    <Tabpages>
      <Tabpage id="p0" text="Home"/>
      <Tabpage id="p1" text="Stock" url=")" +
           pageUrl + R"("/>
      <Tabpage id="p2" text="Notes"/>
    </Tabpages>
  </Tab>
  <Edit id="edit" left="270" top="30" width="120" height="24" value="hello" font="antialias 9 DejaVu Sans"/>
  <PopupDiv id="popupDiv" left="270" top="60" width="100" height="60" background="#fff8dc"/>
</Layout>
<Objects>
  <Dataset id="dsMenu">
    <ColumnInfo><Column id="id" type="STRING" size="10"/><Column id="caption" type="STRING" size="40"/>
      <Column id="level" type="INT" size="4"/><Column id="hotkey" type="STRING" size="20"/></ColumnInfo>
    <Rows>
)" +
           menuRows + R"(    </Rows>
  </Dataset>
</Objects>
</Form></FDL>)";
}

// dsMenu's rows: id, caption, level and hot key.
std::string DatasetRows(const std::vector<std::vector<const char*>>& rows)
{
    std::string xml;
    for (const auto& row : rows)
        xml += std::string("      <Row><Col id=\"id\">") + row[0] + "</Col><Col id=\"caption\">" + row[1] +
               "</Col><Col id=\"level\">" + row[2] + "</Col><Col id=\"hotkey\">" + row[3] + "</Col></Row>\n";
    return xml;
}

const std::vector<std::vector<const char*>> kMenuRows = {
    {"file", "File", "0", ""}, {"open", "Open", "1", "CTRL+O"}, {"save", "Save", "1", ""},
    {"edit", "Edit", "0", ""}, {"view", "View", "0", ""},       {"zoom", "Zoom", "1", ""},
};

constexpr char kStock[] = R"(<FDL version="2.0"><Form id="stock"><Layout>
  <Edit id="inStock" left="8" top="8" width="80" height="24" value="stock"/>
</Layout></Form></FDL>)";

std::string TypeDefinition(const std::string& folderUrl)
{
    std::string components;
    for (const char* name : {"MainFrame", "ChildFrame", "Form", "Menu", "ApplicationMenu", "PopupMenu", "Tab",
                             "Tabpage", "Edit", "PopupDiv", "Div", "Tray", "Combo"})
        components += std::string("  <Component id=\"") + name + "\" type=\"BIN\" classname=\"" + name +
                      "\" module=\"lumwidgets\"/>\n";
    return R"(<TypeDefinition><Services>
  <Service prefixid="Base" type="form" url=")" +
           folderUrl + "\"/>\n</Services><Components>\n" + components + "</Components></TypeDefinition>";
}

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

// Notes the events of the components it is given in one log, with the
// menu click's id where there is one.
class Heard : public Cy_Object {
public:
    Heard(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_name;
        if (auto* click = dynamic_cast<Cy_MenuClickEventInfo*>(info))
            note += "(" + Text(click->GetId()) + ")";
        m_log->push_back(note);
        if (then)
            then();
        return 0;
    }
    std::function<void()> then;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

class MenuEndToEnd : public RoadPeer {
protected:
    void SetUp() override
    {
        RoadPeer::SetUp();
        if (HasFatalFailure() || !m_serving)
            return;
        plat::headless::SetMonitors({kPrimary, kSecond});
        plat::ResetTray();
        ASSERT_TRUE(peer.PutFile("/app/start.jadl", Start()));
        ASSERT_TRUE(peer.PutFile("/app/td.xml", TypeDefinition(peer.Url("/app/"))));
        ASSERT_TRUE(peer.PutFile("/app/main.jfdl", Main(peer.Url("/app/stock.jfdl"), MenuRows())));
        ASSERT_TRUE(peer.PutFile("/app/stock.jfdl", kStock));
    }
    // The rows of the served form's dsMenu.
    virtual std::string MenuRows() const { return DatasetRows(kMenuRows); }

    void TearDown() override
    {
        heard.clear();
        trayMenu.Release();
        if (main)
            main->SetParentObject(nullptr);
        main = nullptr;
        global = nullptr;
        CyGetApp()->Destroy();
        plat::ResetTray();
        RoadPeer::TearDown();
    }

    // The application started as a host starts it; its main form.
    Cy_Form* Launch()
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
        EXPECT_NE(main->CreateFormWindow(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr), nullptr);
        work = dynamic_cast<Cy_ChildFrame*>(main->GetContentFrame());
        Cy_Form* form = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            form = work ? dynamic_cast<Cy_Form*>(work->GetMainForm()) : nullptr;
            return form != nullptr;
        }));
        if (!form)
            return nullptr;
        (void)main->OnMovePosition(Cy_Rect(0, 0, kWidth, kHeight));
        (void)main->OnRecalcLayout();
        RunPending();
        return form;
    }

    Heard* Listen(Cy_Object* object, const char* event, const std::string& as)
    {
        Cy_Variant value;
        EXPECT_EQ(object->GetProperty(Cy_XString(event), value), 0) << as;
        auto* target = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        EXPECT_NE(target, nullptr) << as;
        if (!target)
            return nullptr;
        heard.emplace_back(new Heard(as, &log));
        target->AddHandler(heard.back().Get(), CyEventHandler(&Heard::Handle));
        return heard.back().Get();
    }

    bool PopupOpen() const { return (global->GetApplication()->GetStatusFlags() & 0x10) != 0; }

    static Cy_Rect WindowRect(Cy_PopupMenu* menu)
    {
        Cy_Rect rect;
        if (menu && menu->GetPopupWindow() && menu->GetPopupWindow()->innerWindow)
            (void)menu->GetPopupWindow()->innerWindow->GetWindowRect(rect);
        return rect;
    }
    // Whether the rectangle lies on one of the test monitors.
    static bool OnAMonitor(const Cy_Rect& rect)
    {
        for (const plat::MonitorDesc& m : {kPrimary, kSecond})
            if (rect.left >= m.monitor.left && rect.top >= m.monitor.top && rect.right <= m.monitor.right &&
                rect.bottom <= m.monitor.bottom)
                return true;
        return false;
    }
    // The screen point of a component's point.
    static Cy_Point Screen(Cy_Component* component, Cy_Point at) { return component->Component2Screen(at); }
    // Runs the thread's messages as the window's own loop does: the main
    // window's canvases see its messages first (hot keys).
    void Pump()
    {
        Cy_Window* window = main ? main->GetFormWindow() : nullptr;
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (window && msg.hwnd == window->GetWindowHandle() && window->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    void Click(Cy_Point at, bool right = false)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(at.x, at.y);
        const int button = right ? VK_RBUTTON : VK_LBUTTON;
        plat::headless::MouseDown(at.x, at.y, button);
        plat::headless::MouseUp(at.x, at.y, button);
        Pump();
    }
    void Key(UINT key, bool ctrl = false)
    {
        if (ctrl)
            plat::headless::KeyDown(VK_CONTROL);
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        if (ctrl)
            plat::headless::KeyUp(VK_CONTROL);
        Pump();
    }
    // The screen point in the middle of the menu's item on that row.
    static Cy_Point ItemOf(Cy_PopupMenu* menu, int row)
    {
        const Cy_Rect rect = WindowRect(menu);
        for (int y = 0; y < rect.Height(); ++y)
            if (menu->Pos2Index(Cy_Point(5, y)) == row) {
                int bottom = y;
                while (bottom + 1 < rect.Height() && menu->Pos2Index(Cy_Point(5, bottom + 1)) == row)
                    ++bottom;
                return Cy_Point(rect.left + 10, rect.top + (y + bottom) / 2);
            }
        ADD_FAILURE() << "no item on row " << row;
        return Cy_Point();
    }
    // Every popup window the application opened is closed.
    bool NoPopupShown(Cy_Form& form)
    {
        auto* bar = dynamic_cast<Cy_Menu*>(form.GetComponentObject(Cy_XString("menuBar")));
        auto* div = dynamic_cast<Cy_PopupDiv*>(form.GetComponentObject(Cy_XString("popupDiv")));
        const bool barShown = bar && bar->IsPopupShown();
        const bool contextShown = form.GetContextMenu() && form.GetContextMenu()->IsPopup();
        const bool trayShown = trayMenu && trayMenu->IsPopup();
        const bool divShown = div && div->IsPopup();
        return !barShown && !contextShown && !trayShown && !divShown;
    }

    Cy_PlatformGlobalPtr global;
    Cy_ObjectPtrT<Cy_MainFrame> main;
    Cy_ChildFrame* work = nullptr;
    Cy_ObjectPtrT<Cy_PopupMenu> trayMenu;
    std::vector<std::string> log;
    std::vector<Cy_ObjectPtrT<Heard>> heard;
};

TEST_F(MenuEndToEnd, MenusPopupsAndTheTrayAsAUserDrivesThem)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_Form* form = Launch();
    ASSERT_NE(form, nullptr);
    auto* bar = dynamic_cast<Cy_Menu*>(form->GetComponentObject(Cy_XString("menuBar")));
    auto* tab = dynamic_cast<Cy_Tab*>(form->GetComponentObject(Cy_XString("tab")));
    auto* edit = dynamic_cast<Cy_Edit*>(form->GetComponentObject(Cy_XString("edit")));
    auto* div = dynamic_cast<Cy_PopupDiv*>(form->GetComponentObject(Cy_XString("popupDiv")));
    ASSERT_TRUE(bar && tab && edit && div);
    auto* tray = dynamic_cast<Cy_Tray*>(global->GetApplication()->FindAllList("tray1"));
    ASSERT_NE(tray, nullptr);
    auto* appMenu = dynamic_cast<Cy_ApplicationMenu*>(main->GetApplicationMenu());
    ASSERT_NE(appMenu, nullptr);
    // The application menu's inline rows: two top items.
    EXPECT_EQ(appMenu->GetDataCount(), 3);
    EXPECT_EQ(appMenu->NextTopItem(appMenu->NextTopItem(-1)), 2);
    // The bar's rows: three top items, the first and the third open.
    ASSERT_EQ(bar->GetDataCount(), 6);
    std::vector<int> tops;
    for (int row = bar->NextTopItem(-1); row >= 0; row = bar->NextTopItem(row))
        tops.push_back(row);
    EXPECT_EQ(tops, (std::vector<int>{0, 3, 4}));

    Listen(bar, "onmenuclick", "bar.onmenuclick");
    Listen(tab, "onchanged", "tab.onchanged");
    // The tray's menu, filed as a script files it; the handler of the
    // icon's right button tracks it at the pointer's place on the second
    // monitor, near its bottom right corner.
    trayMenu = dynamic_cast<Cy_PopupMenu*>(global->CreateClassInstance("PopupMenu"));
    ASSERT_NE(trayMenu, nullptr);
    for (auto [name, value] : {std::pair{"idcolumn", "id"}, {"captioncolumn", "caption"}, {"levelcolumn", "level"},
                               {"hotkeycolumn", "hotkey"}})
        ASSERT_EQ(trayMenu->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0);
    for (auto [name, value] : {std::pair{"itemheight", "20"}, {"font", "antialias 9 DejaVu Sans"},
                               {"background", "#ffffff"}, {"itempadding", "0 8 0 8"}})
        ASSERT_EQ(trayMenu->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    // Created as a script's new PopupMenu is.
    (void)trayMenu->RunOnCreated();
    Cy_Variant args[2] = {Cy_Variant(Cy_XString("trayMenu")), Cy_Variant()}, added;
    args[1].SetObject(trayMenu.Get(), 0);
    ASSERT_EQ(tray->CallMethod(Cy_XString("addItem"), args, 2, added), 0);
    ASSERT_EQ(added.Deref().ToInt32(), 0);
    const std::string trayRows = Rows({{"show", "Show", "0", ""}, {"exit", "Exit", "0", ""}});
    ASSERT_EQ(trayMenu->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(trayRows.c_str()))), 0);
    Listen(trayMenu.Get(), "onmenuclick", "tray.onmenuclick");
    const Cy_Point trayAt(2290, 735);
    Heard* onTray = Listen(tray, "onrbuttonup", "tray.onrbuttonup");
    ASSERT_NE(onTray, nullptr);
    onTray->then = [&] {
        Cy_Variant at[2] = {Cy_Variant(int32_t(trayAt.x)), Cy_Variant(int32_t(trayAt.y))}, ignored;
        EXPECT_EQ(trayMenu->CallMethod(Cy_XString("trackPopup"), at, 2, ignored), 0);
    };
    EXPECT_FALSE(PopupOpen());

    // 1. A click on the first top item opens its drop-down below it, on
    // the primary monitor; a click on its second row chooses it.
    Cy_Rect file;
    ASSERT_EQ(bar->GetItemRect(0, file), 0);
    Click(Screen(bar, Cy_Point((file.left + file.right) / 2, (file.top + file.bottom) / 2)));
    ASSERT_TRUE(bar->IsPopupShown());
    EXPECT_TRUE(PopupOpen());
    const Cy_Rect dropDown = WindowRect(bar->GetPopupMenu());
    const Cy_Point barBottomLeft = Screen(bar, Cy_Point(file.left, file.bottom));
    EXPECT_EQ(dropDown.left, barBottomLeft.x);
    EXPECT_EQ(dropDown.top, barBottomLeft.y);
    // Two rows and the default theme's one-pixel border above and below.
    EXPECT_EQ(dropDown.Height(), 2 * 20 + 2);
    EXPECT_TRUE(OnAMonitor(dropDown));
    Click(ItemOf(bar->GetPopupMenu(), 2));
    EXPECT_FALSE(bar->IsPopupShown());
    EXPECT_FALSE(PopupOpen());

    // From the keyboard: Enter on the focused bar opens the first top
    // item's drop-down with its first row selected, Down moves on to the
    // second, Enter chooses it.
    (void)bar->SetFocus();
    RunPending();
    Key(VK_RETURN);
    ASSERT_TRUE(bar->IsPopupShown());
    EXPECT_TRUE(PopupOpen());
    Key(VK_DOWN);
    Key(VK_RETURN);
    EXPECT_FALSE(bar->IsPopupShown());
    EXPECT_FALSE(PopupOpen());

    // 2. Ctrl+O: the hot key of a row of the first drop-down.
    Key('O', true);

    // 3. A right click in the Edit opens its menu at the pointer, outside
    // the popup-open flag; SelectAll takes all of its text.
    const Cy_Point inEdit = Screen(edit, Cy_Point(20, 12));
    Click(inEdit, true);
    Cy_PopupMenu* context = form->GetContextMenu();
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->IsPopup());
    EXPECT_FALSE(PopupOpen());
    const Cy_Rect contextRect = WindowRect(context);
    EXPECT_EQ(contextRect.left, inEdit.x);
    EXPECT_EQ(contextRect.top, inEdit.y);
    EXPECT_TRUE(OnAMonitor(contextRect));
    Listen(context, "onmenuclick", "context.onmenuclick");
    Click(ItemOf(context, 5));
    EXPECT_FALSE(context->IsPopup());
    Cy_Variant none, selected;
    ASSERT_EQ(edit->CallMethod(Cy_XString("getSelectedText"), &none, 0, selected), 0);
    EXPECT_EQ(Text(selected.Deref().ToString()), "hello");

    // 4. Ctrl+Tab on the Tab moves to the url page, which is fetched then.
    tab->SetFocus();
    Key(VK_TAB, true);
    EXPECT_EQ(tab->GetTabIndex(), 1);
    EXPECT_TRUE(RunUntil([&] { return tab->TabpageAt(1) && tab->TabpageAt(1)->IsUrlLoaded(); }));

    // 5. The tray icon's right button: its handler tracks the tray menu,
    // which flips to the left of and above the point to stay on the
    // second monitor; Exit chooses it.
    ASSERT_TRUE(plat::ClickTrayIcon(global->GetEngineWindow()->GetWindowHandle(), tray->GetIconId(), 0x205));
    RunPending();
    ASSERT_TRUE(trayMenu->IsPopup());
    EXPECT_TRUE(PopupOpen());
    const Cy_Rect trayRect = WindowRect(trayMenu.Get());
    // Its right edge at the point, its bottom one item below it.
    EXPECT_EQ(trayRect.right, trayAt.x);
    EXPECT_EQ(trayRect.bottom, trayAt.y + 20);
    EXPECT_EQ(trayRect.Height(), 2 * 20);
    EXPECT_GE(trayRect.left, kSecond.monitor.left);
    EXPECT_TRUE(OnAMonitor(trayRect));
    Click(ItemOf(trayMenu.Get(), 1));
    EXPECT_FALSE(trayMenu->IsPopup());
    EXPECT_FALSE(PopupOpen());

    // 6. A click in the zoom selector and Down: "125%" after "100%" zooms
    // the form.
    auto* status = dynamic_cast<Cy_StatusbarForm*>(work->GetStatusbar());
    ASSERT_NE(status, nullptr);
    Cy_Combo* zoom = status->GetZoomCombo();
    ASSERT_NE(zoom, nullptr);
    Cy_Component* zoomEdit = zoom->GetEditPart();
    Cy_Rect editRect;
    (void)zoomEdit->GetClientRect(editRect, CY_COORD_SCREEN);
    Click(Cy_Point((editRect.left + editRect.right) / 2, (editRect.top + editRect.bottom) / 2));
    Key(VK_DOWN);
    Cy_Variant shown;
    ASSERT_EQ(zoom->GetProperty(Cy_XString("text"), shown), 0);
    EXPECT_EQ(Text(shown.Deref().ToString()), "125%");
    EXPECT_EQ(form->GetZoom(), 125);

    // 7. The popup division opened below the Edit at its design size,
    // 100 x 60 at the form's zoom of 125%; a click inside keeps it, a
    // click on the frame's window closes it.
    Listen(div, "onpopup", "popupDiv.onpopup");
    Listen(div, "oncloseup", "popupDiv.oncloseup");
    const Cy_Point belowEdit = Screen(edit, Cy_Point(0, 24));
    Cy_Variant place[2] = {Cy_Variant(int32_t(belowEdit.x)), Cy_Variant(int32_t(belowEdit.y))}, opened;
    ASSERT_EQ(div->CallMethod(Cy_XString("trackPopupAsync"), place, 2, opened), 0);
    ASSERT_TRUE(div->IsPopup());
    EXPECT_FALSE(PopupOpen()) << "a division is no popup menu";
    Cy_Rect divRect;
    (void)div->GetComponentCanvas()->GetCanvasRect(divRect, CY_COORD_SCREEN);
    EXPECT_EQ(divRect, Cy_Rect(belowEdit.x, belowEdit.y, belowEdit.x + 125, belowEdit.y + 75));
    EXPECT_TRUE(OnAMonitor(divRect));
    Click(Cy_Point(divRect.left + 20, divRect.top + 20));
    EXPECT_TRUE(div->IsPopup());
    Click(Screen(tab, Cy_Point(100, 100)));
    EXPECT_FALSE(div->IsPopup());

    EXPECT_EQ(log, (std::vector<std::string>{"bar.onmenuclick(save)", "bar.onmenuclick(save)", "bar.onmenuclick(open)",
                                             "context.onmenuclick(111)",
                                             "tab.onchanged", "tray.onrbuttonup", "tray.onmenuclick(exit)",
                                             "popupDiv.onpopup", "popupDiv.oncloseup"}));
    EXPECT_TRUE(NoPopupShown(*form));
    EXPECT_FALSE(PopupOpen());

    // What the server was asked for, in order: the url page only when it
    // was first shown.
    std::vector<std::string> asked;
    for (int i = 0; i < peer.RequestCount(); ++i)
        asked.push_back(FirstLine(peer.Request(i)));
    EXPECT_EQ(asked, (std::vector<std::string>{"GET /app/start.jadl HTTP/1.1", "GET /app/td.xml HTTP/1.1",
                                               "GET /app/main.jfdl HTTP/1.1", "GET /app/stock.jfdl HTTP/1.1"}));
}

// --- the scene -----------------------------------------------------------------------------

// File's drop-down holds "Recent", whose child is long enough to reach
// down over the status bar. Driven through the components' own methods,
// so that it runs on either back end.
class MenuEndToEndPaint : public MenuEndToEnd {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        MenuEndToEnd::SetUp();
    }
    std::string MenuRows() const override
    {
        std::vector<std::vector<const char*>> rows = {{"file", "File", "0", ""},
                                                      {"open", "Open", "1", "CTRL+O"},
                                                      {"recent", "Recent", "1", ""}};
        static const char* const kFiles[] = {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt",
                                             "g.txt", "h.txt", "i.txt", "j.txt", "k.txt"};
        for (const char* file : kFiles)
            rows.push_back({file, file, "2", ""});
        for (const auto& row : std::vector<std::vector<const char*>>{
                 {"save", "Save", "1", ""}, {"edit", "Edit", "0", ""}, {"view", "View", "0", ""}, {"zoom", "Zoom", "1", ""}})
            rows.push_back(row);
        return DatasetRows(rows);
    }
    static void Style(Cy_Component* component, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        ASSERT_NE(component, nullptr);
        for (const auto& [name, value] : values)
            EXPECT_EQ(component->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    // The bars and the form's parts dressed as a theme would dress them
    // (the application serves no theme).
    void Dress(Cy_Form& form)
    {
        Style(work, {{"background", "#f4f1ea"}});
        if (auto* title = dynamic_cast<Cy_TitlebarForm*>(work->GetTitlebar())) {
            Style(title, {{"background", "#2b4c7e"}, {"color", "#ffffff"}, {"font", "antialias 9 DejaVu Sans"}});
            for (Cy_Button* button : {title->GetMinButton(), title->GetRestoreButton(), title->GetMaxButton(),
                                      title->GetCloseButton()})
                Style(button, {{"background", "#dfe6ee"}, {"color", "#1b2a40"}, {"font", "antialias 8 DejaVu Sans"}});
            (void)title->OnRecalcLayout();
        }
        if (auto* status = dynamic_cast<Cy_StatusbarForm*>(work->GetStatusbar())) {
            Style(status, {{"background", "#e4e4e4"}, {"color", "#202020"}, {"font", "antialias 9 DejaVu Sans"}});
            if (Cy_Combo* zoom = status->GetZoomCombo()) {
                Style(zoom, {{"background", "#ffffff"}, {"border", "1px solid #808080"},
                             {"font", "antialias 9 DejaVu Sans"}, {"color", "#202020"}});
                Style(zoom->GetDropButton(), {{"background", "#dfe6ee"}});
                Style(zoom->GetEditPart(), {{"background", "#ffffff"}, {"padding", "0 2 0 2"}});
            }
            (void)status->OnRecalcLayout();
        }
        auto* tab = dynamic_cast<Cy_Tab*>(form.GetComponentObject(Cy_XString("tab")));
        Style(tab, {{"border", "1px solid #4a5568"}, {"buttonborder", "1px solid #4a5568"}, {"buttonpadding", "2 6"},
                    {"color", "#202020"}, {"background", "#ffffff"}});
        Style(dynamic_cast<Cy_Component*>(form.GetComponentObject(Cy_XString("edit"))),
              {{"background", "#ffffff"}, {"border", "1px solid #808080"}, {"color", "#202020"}});
        Style(dynamic_cast<Cy_Component*>(form.GetComponentObject(Cy_XString("menuBar"))),
              {{"itempadding", "0 10 0 10"}, {"popupborder", "1px solid #5a6470"}, {"popupcolor", "#202020"},
               {"popupitempadding", "0 16 0 8"}, {"popupfont", "antialias 9 DejaVu Sans"}});
        Style(main->GetApplicationMenu(), {{"background", "#dfe6ee"}, {"itempadding", "0 10 0 10"}});
        (void)work->OnRecalcLayout();
    }
};

TEST_F(MenuEndToEndPaint, ADropDownAndItsChildOverTheTabsAndTheStatusBar)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_Form* form = Launch();
    ASSERT_NE(form, nullptr);
    auto* bar = dynamic_cast<Cy_Menu*>(form->GetComponentObject(Cy_XString("menuBar")));
    ASSERT_NE(bar, nullptr);
    Dress(*form);
    RunPending();
    Cy_Variant args[3] = {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0))}, shown;
    ASSERT_EQ(bar->CallMethod(Cy_XString("trackPopup"), args, 3, shown), 0);
    Cy_PopupMenu* dropDown = bar->GetPopupMenu();
    ASSERT_TRUE(dropDown && dropDown->IsPopup());
    // "Recent" chosen and Right: its child opens beside it.
    dropDown->currentRow = 2;
    CY_WINMSG_KEY_ARG right{};
    right.size = sizeof(right);
    right.code = 0x500;
    right.virtualKey = int32_t(VK_RIGHT);
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&right));
    (void)dropDown->OnKeyDown(dropDown->GetComponentCanvas(), info.Get());
    RunPending();
    ASSERT_EQ(dropDown->IsChildPopup(), 1);
    Cy_PopupMenu* child = dropDown->GetChildPopup();
    // Over the tabs and the status bar.
    auto* status = dynamic_cast<Cy_StatusbarForm*>(work->GetStatusbar());
    ASSERT_NE(status, nullptr);
    const Cy_Rect childRect = WindowRect(child);
    Cy_Rect statusRect;
    (void)status->GetComponentCanvas()->GetCanvasRect(statusRect, CY_COORD_SCREEN);
    EXPECT_GT(childRect.bottom, statusRect.top);
    auto* tab = dynamic_cast<Cy_Tab*>(form->GetComponentObject(Cy_XString("tab")));
    Cy_Rect tabRect;
    (void)tab->GetComponentCanvas()->GetCanvasRect(tabRect, CY_COORD_SCREEN);
    EXPECT_LT(WindowRect(dropDown).top, tabRect.bottom);
    EXPECT_GT(WindowRect(dropDown).bottom, tabRect.top);

    Shot screen = PaintedShot(*main->GetFormWindow(), RunPending);
    screen.pixels = Over(screen, PaintedShot(*dropDown->GetPopupWindow()->innerWindow, RunPending));
    screen.pixels = Over(screen, PaintedShot(*child->GetPopupWindow()->innerWindow, RunPending));
    lum_form_test::ExpectFormScene(screen.pixels, "menu-endtoend", "Menu");

    (void)bar->ClosePopupMenu();
    RunPending();
    EXPECT_TRUE(NoPopupShown(*form));
    EXPECT_FALSE(PopupOpen());
}

}  // namespace
