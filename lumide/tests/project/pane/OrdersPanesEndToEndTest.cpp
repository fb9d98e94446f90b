// Both panes end to end over a copy of the repository's orders sample on
// the real design-time engines: the project opened in the project pane,
// filtered, the form "entry" opened; a frame's property edited in the
// property pane reaches its file (the saved application differs from the
// sample in that attribute alone); the application's handler named,
// written and created in its script with its undo record; the project
// launched; the two panes' picture written and compared.
#include "tests/project/pane/PaneScene.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/StudioIds.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/ModelTestSupport.h"
#include "tests/TiBoxAnswer.h"
#include "tests/controls/ControlsHarness.h"
#include "tests/controls/ControlScenes.h"
#include "tests/controls/XInputRunner.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lumide::project;

namespace OrdersPanesEndToEndTest {

struct SampleEngines : DesignEngines {
    SampleEngines() : DesignEngines({"lumwidgets", "lumsheet", "lumplot"}) {}
    void SetupForApplication(const char*) override {}
};

// The property pane's neighbours: the project pane owns what the tree
// shows; the application's script is the test's editor.
struct PropertyNeighbours : PropertyPaneHost {
    HWND GetEditTarget(CTiObject*, bool& projectSide) override
    {
        projectSide = true;
        return projectPane;
    }
    void WriteOutput(const std::string& line) override { output.push_back(line); }
    EventScriptPlace FindEventScript(CTiObject*) override { return {scriptView, editor}; }
    PropertyViewKind GetViewKind(CWnd* view) override
    {
        return view && view == scriptView ? PropertyViewKind::kScript : PropertyViewKind::kOther;
    }
    HWND projectPane = nullptr;
    CWnd* scriptView = nullptr;
    CLumcodeedit* editor = nullptr;
    std::vector<std::string> output;
};

class OrdersPanesSuite : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        plat::headless::Reset();
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        // The program's tables (the property toolbar's among them), as the
        // studio registers them: the picture is the program's whatever ran
        // before.
        lumide::RegisterStudioResources();
        sample = std::string(LUM_IDE_FIXTURES) + "/../../../samples/orders/app";
        folder = Path("orders");
        std::filesystem::copy(sample, folder, std::filesystem::copy_options::recursive);
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        project = std::make_unique<CBarProject>(nullptr);
        ASSERT_TRUE(project->Create(kBarProjectDialogId, &holder));
        project->SetWindowPos(nullptr, 0, 0, 300, 400, SWP_NOZORDER | SWP_SHOWWINDOW);
        project->SetHost(&host);
        project->GetModel().SetFrame(&frame);
        project->GetModel().SetDesignTools(engines.get());
        properties = std::make_unique<CBarProperty>(nullptr);
        properties->SetHost(&neighbours);
        neighbours.projectPane = project->GetSafeHwnd();
        ASSERT_TRUE(properties->Create(kBarPropertyDialogId, &holder));
        properties->SetWindowPos(nullptr, 300, 0, 300, 400, SWP_NOZORDER | SWP_SHOWWINDOW);
        ASSERT_TRUE(editor.Create(u"", WS_CHILD, CRect(0, 0, 10, 10), &holder, 300));
        editor.SetLexer(codeedit::kLexerScript);
        neighbours.editor = &editor;
        neighbours.scriptView = &holder;
    }
    void TearDown() override
    {
        editor.DestroyWindow();
        if (properties)
            properties->DestroyWindow();
        properties.reset();
        if (project) {
            project->CloseProject(false);
            project->DestroyWindow();
        }
        project.reset();
        engines.reset();
        holder.DestroyWindow();
        wizardharness::DestroyAllWindows();
        plat::headless::Reset();
        ModelTest::TearDown();
    }
    HTREEITEM Find(int type, const char* text)
    {
        CQDFilterTree& tree = project->GetTree();
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) == type && (!text || std::string(tree.GetItemText(item).GetString()) == text))
                return item;
        return nullptr;
    }

    // The form "entry" and the main frame's child frame showing it.
    HTREEITEM EntryForm()
    {
        HTREEITEM entry = Find(kItemForm, "entry.jfdl");
        return entry ? entry : Find(kItemForm, "entry");
    }
    HTREEITEM EntryFrame()
    {
        CQDFilterTree& tree = project->GetTree();
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE))
            if (tree.GetItemType(item) >= 23 && tree.GetItemType(item) <= 27 &&
                std::string(tree.GetItemText(item).GetString()) == "entry")
                return item;
        return nullptr;
    }

    // The sample's application as saved after the frame "entry" was given
    // the title "Entry": the writer starts every project file with the
    // UTF-8 mark and writes a start tag the sample wraps on one line.
    std::string SavedWithEntryTitle()
    {
        std::string expected = Read(sample + "/start.jadl");
        const std::string before = "<ChildFrame id=\"entry\" formurl=\"Form::entry.jfdl\" titletext=\"\"";
        const size_t at = expected.find(before);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            expected.replace(at, before.size(),
                             "<ChildFrame id=\"entry\" formurl=\"Form::entry.jfdl\" titletext=\"Entry\"");
        const std::string wrapped = "titletext=\"Orders desk\"\n        showtitlebar";
        const size_t wrap = expected.find(wrapped);
        EXPECT_NE(wrap, std::string::npos);
        if (wrap != std::string::npos)
            expected.replace(wrap, wrapped.size(), "titletext=\"Orders desk\" showtitlebar");
        return "\xEF\xBB\xBF" + expected;
    }

    std::string sample, folder;
    std::unique_ptr<SampleEngines> engines = std::make_unique<SampleEngines>();
    project_doubles::RecordingFrame frame;
    pane_scene::RecordingHost host;
    PropertyNeighbours neighbours;
    CWnd holder;
    CLumcodeedit editor;
    std::unique_ptr<CBarProject> project;
    std::unique_ptr<CBarProperty> properties;
};

TEST_F(OrdersPanesSuite, OpenFilterEditHandleAndLaunch)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "headless: the composed picture";
    ASSERT_EQ(project->GetModel().OpenAdlAsProject((folder + "/start.jadl").c_str()), 1);
    CQDFilterTree& tree = project->GetTree();
    HTREEITEM entry = EntryForm();
    ASSERT_TRUE(entry);

    // Filtered by the form's name, then the filter taken off again.
    host.findText = "entry";
    project->SendMessage(WM_COMMAND, kFilterCommand, 0);
    EXPECT_TRUE(tree.IsFilteredVisible());
    project->SendMessage(WM_COMMAND, kClearFilterCommand, 0);
    EXPECT_FALSE(tree.IsFilteredVisible());

    // The form opens in its view.
    host.calls.clear();
    project->OpenItem(entry, 1);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls[0].rfind("open FormView entry.jfdl", 0), 0u) << host.calls[0];

    // A frame's property edited in the property pane reaches its file.
    HTREEITEM frameItem = EntryFrame();
    ASSERT_TRUE(frameItem);
    CTiObject* frameObject = tree.GetItemData(frameItem);
    ASSERT_EQ(properties->ShowProjectObject(frameObject, true, true), 1);
    CTiPropGridItem* title = properties->GetGrid().FindItem(CString(u"titletext"), 1);
    ASSERT_NE(title, nullptr);
    title->SetValue(CString(u"Entry"));
    EXPECT_EQ(properties->OnItemValueChanged(title), 1);
    auto* application = dynamic_cast<CTiADLItem*>(tree.GetItemData(Find(kItemApplication, nullptr)));
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->IsModified(), 1);
    ASSERT_GT(CQDFileLockManager::GetInstance()->UpdateLock(application, 1), 0);
    std::string expected = SavedWithEntryTitle();
    EXPECT_EQ(Read(folder + "/start.jadl"), expected);

    // The application's onload handler: named, written, created.
    ASSERT_EQ(properties->ShowProjectObject(application, true, true), 1);
    properties->SetMode(kModeEvents);
    CTiPropGrid& grid = properties->GetGrid();
    CTiPropGridItem* onload = grid.FindItem(CString(u"onload"), 1);
    if (!onload)
        onload = grid.AddChildItem(grid.GetCategoryItem(TI_CATEGORY_MISC, true), 1, CString(u"onload"), CString(),
                                   CString(), nullptr);
    ASSERT_NE(onload, nullptr);
    onload->SetValue(CString());
    EXPECT_EQ(properties->EditEventHandler(onload, 3), 1);
    EXPECT_EQ(std::string(application->GetAttrStr("onload").GetString()), "application_onload");
    EXPECT_NE(editor.GetTextUtf8().find("this.application_onload = function("), std::string::npos)
        << editor.GetTextUtf8();
    // Recorded in the application's undo list in the application's area
    // (11): a handler change (8) is kept as a property change (3).
    CTiUndoItem* step = application->GetUndoList().GetUndoItem();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->Count(), 1);
    EXPECT_EQ(step->GetArea(0), 11);
    EXPECT_EQ(step->GetAction(0), 3);

    // Launched with the screen chosen.
    host.generatePath = "/gen/orders";
    host.screen = "desktop";
    host.calls.clear();
    project->LaunchProject();
    EXPECT_EQ(host.calls, std::vector<std::string>{
                              "quick view [-VQ] [true] [-S] [file:///gen/orders/start.json] [-SCR] [desktop]"});

    // From the application's menu: "&Insert ADL Item" holds the style
    // sheet and the screen, both enabled; their commands reach the pane as
    // the menu's choice does.
    HTREEITEM applicationItem = Find(kItemApplication, nullptr);
    tree.SelectItem(applicationItem, TRUE, TRUE);
    CMenu menu;
    ASSERT_TRUE(project->BuildContextMenu(applicationItem, menu));
    CMenu* insert = nullptr;
    for (UINT i = 0; i < menu.GetMenuItemCount() && !insert; ++i) {
        CString caption;
        menu.GetMenuString(i, caption, MF_BYPOSITION);
        if (caption == CString(u"&Insert ADL Item"))
            insert = menu.GetSubMenu(static_cast<int>(i));
    }
    ASSERT_NE(insert, nullptr);
    for (UINT id : {33185u, 34693u})
        EXPECT_EQ(insert->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
    menu.DestroyMenu();
    TiBoxAnswer::AnswerBox(u"OK");
    plat::headless::AnswerFileDialog({CString::FromUtf8(folder + "/theme/extra").GetString()});
    project->SendMessage(WM_COMMAND, 33185, 0);
    EXPECT_EQ(Read(folder + "/theme/extra.css"), "");
    ASSERT_GT(CQDFileLockManager::GetInstance()->UpdateLock(application, 1), 0);
    // The sheet is referenced through the "Theme" service, after the
    // application's other children; the handler named above is saved too.
    const std::string opening = "<Application id=\"orders\" titletext=\"Orders desk\"";
    expected.replace(expected.find(opening), opening.size(), opening + " onload=\"application_onload\"");
    const std::string closing = "  </Application>";
    expected.replace(expected.find(closing), closing.size(), "    <Style url=\"Theme::extra.css\"/>\n" + closing);
    EXPECT_EQ(Read(folder + "/start.jadl"), expected);
    // The screen: the application's screens in their object list, told
    // to insert one (1077).
    static std::vector<WPARAM> listCommands;
    listCommands.clear();
    const HWND screens = controlsharness::MakeTestWindow(
        u"OrdersScreenList",
        [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_COMMAND)
                listCommands.push_back(wParam);
            return DefWindowProcW(hwnd, message, wParam, lParam);
        },
        10, 10);
    host.objectListView = screens;
    host.calls.clear();
    tree.SelectItem(applicationItem, TRUE, TRUE);
    project->SendMessage(WM_COMMAND, 34693, 0);
    EXPECT_EQ(host.calls, std::vector<std::string>{"object list 89 none"});
    EXPECT_EQ(listCommands, std::vector<WPARAM>{1077});
    host.objectListView = nullptr;
    DestroyWindow(screens);
    tree.SelectItem(frameItem, TRUE, TRUE);

    // The two panes as the user sees them.
    properties->SetMode(kModeProperties);
    properties->ShowProjectObject(frameObject, true, true);
    wizardharness::Pump();
    ::RedrawWindow(holder.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    controlscenes::ExpectShownReference(holder.GetSafeHwnd(), "../project/pane/orders-panes");
}

// The road's input: injected headless, real X input through xdotool on
// the display. Points are the screen's.
class RoadInput {
public:
    explicit RoadInput(bool x) : m_onDisplay(x) {}
    void Click(POINT at)
    {
        if (m_onDisplay) {
            m_x.Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.1 click 1", "0.3");
            return;
        }
        plat::headless::Click(at.x, at.y);
        plat::headless::AdvanceClock(1000);
    }
    // A key by its VK code and the name xdotool knows it by.
    void Key(UINT key, const char* name)
    {
        if (m_onDisplay) {
            m_x.Run(std::string("key ") + name, "0.3");
            return;
        }
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
    }
    // Text typed into the focused window.
    void Type(const std::string& text)
    {
        if (m_onDisplay) {
            m_x.Run("type --delay 60 '" + text + "'", "0.3");
            return;
        }
        plat::headless::Characters(CString::FromUtf8(text).GetString());
    }
    bool Busy() const { return m_x.Busy(); }

private:
    bool m_onDisplay;
    controlscenes::XInputRunner m_x;
};

constexpr UINT_PTR kRoadTimer = 4247;

// The user's road over both panes: a click on the form "entry" in the
// tree, Enter opens it, a click on its frame shows the frame in the
// property pane; the two panes' picture is the reference's; the frame's
// title typed into its row and Enter save it in the application.
class OrdersPanesRoad : public OrdersPanesSuite {
protected:
    POINT ItemPoint(HTREEITEM item)
    {
        CQDFilterTree& tree = project->GetTree();
        RECT r{};
        EXPECT_TRUE(tree.GetItemRect(item, &r, TRUE));
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(tree.GetSafeHwnd(), &p);
        return p;
    }

    // The middle of a grid row's value, in the screen's points.
    POINT RowValuePoint(CXTPPropertyGridItem* row)
    {
        CRect rc = row->GetValueRect();
        POINT p{rc.left + 20, rc.CenterPoint().y};
        ::ClientToScreen(properties->GetGrid().GetGridView().GetSafeHwnd(), &p);
        return p;
    }

    // The property pane's edits on their way to the project pane.
    static LRESULT RelayProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == 0xBD0 && current) {
            current->edited.push_back(wParam);
            return ::SendMessageW(current->project->GetSafeHwnd(), message, wParam, lParam);
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    void RunRoad(RoadInput& input, std::vector<std::function<void()>> steps, UINT tick)
    {
        size_t next = 0;
        int quiet = 0;
        bool finished = false;
        onTick = [&] {
            if (input.Busy()) {
                quiet = 0;
                return;
            }
            if (++quiet < 2)
                return;
            quiet = 0;
            if (next < steps.size())
                steps[next++]();
            else
                finished = true;
        };
        current = this;
        const HWND relay = controlsharness::MakeTestWindow(u"OrdersEditRelay", &OrdersPanesRoad::RelayProc, 10, 10);
        // Out of sight: on the display the picture is taken from the screen.
        ::ShowWindow(relay, SW_HIDE);
        neighbours.projectPane = relay;
        ::SetTimer(holder.GetSafeHwnd(), kRoadTimer, tick, &OrdersPanesRoad::Tick);
        MSG msg{};
        while (!finished && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (LumPreTranslateMessage(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::KillTimer(holder.GetSafeHwnd(), kRoadTimer);
        neighbours.projectPane = project->GetSafeHwnd();
        ::DestroyWindow(relay);
        current = nullptr;
        EXPECT_EQ(steps.size(), next) << "the road ended early";
    }
    static void Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (current && current->onTick)
            current->onTick();
    }

    void TheRoad(RoadInput& input, UINT tick)
    {
        ASSERT_EQ(project->GetModel().OpenAdlAsProject((folder + "/start.jadl").c_str()), 1);
        CQDFilterTree& tree = project->GetTree();
        HTREEITEM entry = EntryForm();
        ASSERT_TRUE(entry);
        HTREEITEM frameItem = EntryFrame();
        ASSERT_TRUE(frameItem);
        tree.EnsureVisible(frameItem);
        tree.EnsureVisible(entry);
        holder.UpdateWindow();

        std::vector<std::function<void()>> steps;
        steps.push_back([&] { input.Click(ItemPoint(entry)); });
        steps.push_back([&] {
            EXPECT_EQ(tree.GetSelectedItem(), entry);
            host.calls.clear();
            input.Key(VK_RETURN, "Return");
        });
        steps.push_back([&] {
            ASSERT_FALSE(host.calls.empty());
            EXPECT_EQ(host.calls[0].rfind("open FormView entry.jfdl", 0), 0u) << host.calls[0];
            input.Click(ItemPoint(frameItem));
        });
        steps.push_back([&] {
            ASSERT_EQ(tree.GetSelectedItem(), frameItem);
            ASSERT_EQ(properties->ShowProjectObject(tree.GetItemData(frameItem), true, true), 1);
        });
        // The picture once the loop has run what the showing posted.
        steps.push_back([&] {
            ::RedrawWindow(holder.GetSafeHwnd(), nullptr, nullptr,
                           RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            controlscenes::ExpectShownReference(holder.GetSafeHwnd(), "../project/pane/orders-road");
        });
        // The frame's title typed into its row and committed by Enter: the
        // project pane hears the edit (0xBD0) and the saved application
        // holds the new title.
        CTiPropGridItem* title = nullptr;
        steps.push_back([&] {
            title = properties->GetGrid().FindItem(CString(u"titletext"), 1);
            ASSERT_NE(title, nullptr);
            input.Click(RowValuePoint(title));
        });
        steps.push_back([&] {
            ASSERT_EQ(::GetFocus(), properties->GetGrid().GetInplaceEdit().GetSafeHwnd());
            input.Type("Entry");
        });
        steps.push_back([&] {
            CString typed;
            properties->GetGrid().GetInplaceEdit().GetWindowText(typed);
            EXPECT_EQ(typed, CString(u"Entry"));
            edited.clear();
            input.Key(VK_RETURN, "Return");
        });
        steps.push_back([&] {
            EXPECT_EQ(edited.size(), 1u);
            EXPECT_EQ(title->GetValue(), CString(u"Entry"));
            auto* application = dynamic_cast<CTiADLItem*>(tree.GetItemData(Find(kItemApplication, nullptr)));
            ASSERT_NE(application, nullptr);
            EXPECT_EQ(application->IsModified(), 1);
            ASSERT_GT(CQDFileLockManager::GetInstance()->UpdateLock(application, 1), 0);
            EXPECT_EQ(Read(folder + "/start.jadl"), SavedWithEntryTitle());
        });
        RunRoad(input, std::move(steps), tick);
    }

    // F2 on the entry form, Enter on its name as it stands: the edit ends
    // and the tree has the keys again at once, with no click in between (a
    // second F2 edits the label again, and Escape ends that edit the same
    // way).
    void TheLabelRoad(RoadInput& input, UINT tick)
    {
        ASSERT_EQ(project->GetModel().OpenAdlAsProject((folder + "/start.jadl").c_str()), 1);
        CQDFilterTree& tree = project->GetTree();
        HTREEITEM entry = EntryForm();
        ASSERT_TRUE(entry);
        tree.EnsureVisible(entry);
        holder.UpdateWindow();

        std::vector<std::function<void()>> steps;
        steps.push_back([&] { input.Click(ItemPoint(entry)); });
        steps.push_back([&] {
            ASSERT_EQ(tree.GetSelectedItem(), entry);
            input.Key(VK_F2, "F2");
        });
        steps.push_back([&] {
            CEdit* edit = tree.GetEditControl();
            ASSERT_TRUE(edit != nullptr && edit->GetSafeHwnd() != nullptr) << "no label edit";
            EXPECT_EQ(::GetFocus(), edit->GetSafeHwnd());
            input.Key(VK_RETURN, "Return");
        });
        steps.push_back([&] {
            EXPECT_EQ(tree.GetEditControl(), nullptr);
            EXPECT_EQ(::GetFocus(), tree.GetSafeHwnd());
            input.Key(VK_F2, "F2");
        });
        steps.push_back([&] {
            CEdit* edit = tree.GetEditControl();
            EXPECT_TRUE(edit != nullptr && edit->GetSafeHwnd() != nullptr) << "the key did not reach the tree";
            input.Key(VK_ESCAPE, "Escape");
        });
        steps.push_back([&] {
            EXPECT_EQ(tree.GetEditControl(), nullptr);
            EXPECT_EQ(::GetFocus(), tree.GetSafeHwnd()) << "after Escape";
        });
        RunRoad(input, std::move(steps), tick);
    }

    std::function<void()> onTick;
    std::vector<WPARAM> edited;
    static inline OrdersPanesRoad* current = nullptr;
};

TEST_F(OrdersPanesRoad, SelectOpenAndShowByInjectedInput)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the headless road";
    RoadInput input(false);
    TheRoad(input, 40);
}

TEST_F(OrdersPanesRoad, TheSameRoadByXInputOnTheDisplay)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    RoadInput input(true);
    TheRoad(input, 150);
}

TEST_F(OrdersPanesRoad, ALabelEditGivesTheKeysBackToTheTreeByXInputOnTheDisplay)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    RoadInput input(true);
    TheLabelRoad(input, 150);
}

}  // namespace OrdersPanesEndToEndTest
