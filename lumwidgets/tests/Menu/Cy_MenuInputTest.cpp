// The menu bar's input on the headless window layer: presses and releases
// on the items and beside them, the drop-downs they open and where those
// open on the screen, moving across the bar while one is open, the keys on
// the bar and those it hands to the open drop-down, hot keys, and the
// script methods.
#include "tests/Menu/MenuScene.h"

#include "lumwidgets/Frame/Cy_MainFrame.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace lum_menu_test;

namespace {

// Items 40 wide from the bar's left edge (10, 10): File 0, Edit 40, View
// 80, Tools 120 (disabled); beyond 160 the bar is empty.
const std::vector<Row> kRows = {
    {0, "File"}, {1, "Open", "", "Ctrl+O"}, {1, "Save"},  {0, "Edit", "", "Ctrl+E"},
    {0, "View"}, {1, "Zoom"},               {0, "Tools", "false", "Ctrl+T"}, {1, "Options"},
};

class MenuInputTest : public MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        if (IsSkipped())
            return;
        Build();
    }

    void Build(int height = 300, int top = 10)
    {
        BuildBar(400, height, 10, top, 300, R"(<Button id="other" left="10" top="100" width="60" height="20"/>)");
        if (HasFatalFailure())
            return;
        Set("itempadding", "0 20 0 20");
        Bind(kRows);
        ListenMenu(bar, {"onlbuttondown", "onlbuttonup", "onmenuclick"});
    }

    // The bar's client rectangle on the screen.
    Cy_Rect BarOnScreen()
    {
        Cy_Rect rect;
        bar->GetClientRect(rect, CY_COORD_SCREEN);
        return rect;
    }

    Cy_Size DropDownSize()
    {
        Cy_Size size;
        bar->GetPopupMenu()->MeasureMenu(size);
        return size;
    }

    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return bar->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }

    // A hot-key message of Ctrl and the key.
    int HotKey(char key)
    {
        CY_WINMSG_KEY_ARG record;
        record.size = sizeof(record);
        record.code = 2878;
        record.keys = CY_KEY_CTRL;
        record.virtualKey = key;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        return bar->OnHotKeyDown(bar->GetComponentCanvas(), info.Get());
    }

    const Cy_Point beside{250, 20};
};

TEST_F(MenuInputTest, PressesOnTheItemsAndBesideThem)
{
    // Beside the items: both events with no row, no click.
    Click(beside);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown[-1 -1 -1]", "onlbuttonup[-1 -1 -1]"}));
    EXPECT_EQ(bar->IsPopupShown(), 0);
    notes.clear();

    // An item with a drop-down opens it below itself; no click.
    Press(ItemPoint(0));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    EXPECT_EQ(bar->selectedRow, 0);
    EXPECT_EQ(bar->GetPopupMenu()->GetFirstRow(), 1);
    const Cy_Rect bar0 = BarOnScreen();
    const Cy_Size size = DropDownSize();
    EXPECT_EQ(PopupRect(), Cy_Rect(bar0.left, bar0.bottom, bar0.left + size.cx, bar0.bottom + size.cy));
    Release(ItemPoint(0));
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown[0 0 0]", "onlbuttonup[0 0 0]"}));
    notes.clear();

    // A leaf: onmenuclick on the release with its id and userdata; the
    // open drop-down closes as the press lands outside it.
    Click(ItemPoint(3));
    EXPECT_EQ(bar->IsPopupShown(), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown[3 0 1]", "onlbuttonup[3 0 1]", "onmenuclick(m3,u3)"}));
    EXPECT_EQ(bar->selectedRow, -1);
    notes.clear();

    // A disabled item with a drop-down is selected but opens nothing.
    Click(ItemPoint(6));
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown[6 0 3]", "onlbuttonup[6 0 3]"}));
    EXPECT_EQ(bar->selectedRow, 6);
    EXPECT_EQ(bar->IsPopupShown(), 0);
}

TEST_F(MenuInputTest, MovingAcrossTheBarSwitchesTheOpenDropDown)
{
    Press(ItemPoint(0));
    Release(ItemPoint(0));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    MoveTo(ItemPoint(4));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    EXPECT_EQ(bar->selectedRow, 4);
    EXPECT_EQ(bar->hotRow, 4);
    EXPECT_EQ(bar->GetPopupMenu()->GetFirstRow(), 5);
    EXPECT_EQ(PopupRect().left, BarOnScreen().left + 80);
    // Onto the disabled item: nothing changes.
    MoveTo(ItemPoint(6));
    EXPECT_EQ(bar->IsPopupShown(), 1);
    EXPECT_EQ(bar->selectedRow, 4);
    EXPECT_EQ(bar->hotRow, 4);
    // Onto a leaf: the drop-down closes, the leaf is selected.
    MoveTo(ItemPoint(3));
    EXPECT_EQ(bar->IsPopupShown(), 0);
    EXPECT_EQ(bar->selectedRow, 3);
    // A choice in the drop-down is the bar's onmenuclick.
    MoveTo(ItemPoint(0));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    notes.clear();
    const Cy_Rect open = PopupRect();
    Click(Cy_Point(open.left + 5, open.top + 18 + 9));
    EXPECT_EQ(bar->IsPopupShown(), 0);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "onmenuclick(m2,u2)");
    EXPECT_EQ(bar->selectedRow, -1);
}

TEST_F(MenuInputTest, ArrowKeysWalkTheTopItemsWithWrap)
{
    (void)bar->SetFocus();
    Pump();
    EXPECT_EQ(bar->hotRow, 0) << "the focus makes the first item hot";
    Key(VK_LEFT);
    EXPECT_EQ(bar->hotRow, 6) << "Left on the first goes to the last";
    Key(VK_RIGHT);
    EXPECT_EQ(bar->hotRow, 0) << "Right on the last goes to row 0";
    Key(VK_RIGHT);
    EXPECT_EQ(bar->hotRow, 3);
    EXPECT_EQ(bar->GetPopupMenu(), nullptr);
    // Down opens the hot item's drop-down when it has one.
    Key(VK_RIGHT);
    Key(VK_DOWN);
    ASSERT_EQ(bar->IsPopupShown(), 1);
    EXPECT_EQ(bar->selectedRow, 4);
    EXPECT_EQ(bar->GetPopupMenu()->currentRow, 5);
    // With a drop-down, Right moves the open item on (to Tools, disabled:
    // it is selected, its drop-down does not open), Left back.
    Key(VK_RIGHT);
    EXPECT_EQ(bar->selectedRow, 6);
    EXPECT_EQ(bar->IsPopupShown(), 0);
    Key(VK_LEFT);
    EXPECT_EQ(bar->selectedRow, 4);
    EXPECT_EQ(bar->IsPopupShown(), 1);
    EXPECT_EQ(bar->GetPopupMenu()->GetFirstRow(), 5);
}

TEST_F(MenuInputTest, EnterOpensTheFirstItemAndTheKeysGoToItsDropDown)
{
    (void)bar->SetFocus();
    Pump();
    bar->hotRow = 4;
    Key(VK_RETURN);
    ASSERT_EQ(bar->IsPopupShown(), 1);
    EXPECT_EQ(bar->selectedRow, 0);
    EXPECT_EQ(bar->GetPopupMenu()->GetFirstRow(), 1);
    EXPECT_EQ(bar->GetPopupMenu()->currentRow, 1) << "the drop-down's first row is chosen";
    Key(VK_DOWN);
    EXPECT_EQ(bar->GetPopupMenu()->currentRow, 2);
    notes.clear();
    Key(VK_RETURN);
    EXPECT_EQ(notes, std::vector<std::string>{"onmenuclick(m2,u2)"});
    EXPECT_EQ(bar->IsPopupShown(), 0);
    EXPECT_EQ(bar->selectedRow, -1);
    // Losing the focus closes an open drop-down and lets it go.
    Key(VK_RETURN);
    ASSERT_EQ(bar->IsPopupShown(), 1);
    (void)Button("other")->SetFocus();
    Pump();
    EXPECT_EQ(bar->GetPopupMenu(), nullptr);
    EXPECT_EQ(bar->selectedRow, -1);
}

TEST_F(MenuInputTest, HotKeysFireForEnabledItemsOnly)
{
    EXPECT_EQ(HotKey('E'), 1);
    EXPECT_EQ(notes, std::vector<std::string>{"onmenuclick(m3,u3)"});
    // A row inside a drop-down answers as well.
    EXPECT_EQ(HotKey('O'), 1);
    EXPECT_EQ(notes.back(), "onmenuclick(m1,u1)");
    notes.clear();
    // A disabled item's key does nothing.
    EXPECT_EQ(HotKey('T'), 1);
    EXPECT_EQ(notes, std::vector<std::string>{});

    // autohotkey: on registers every row's key once, off clears them.
    const auto count = [&] {
        int n = 0;
        for (int i = 1; bar->hotKey && bar->hotKey->GetKeyCode(i) != -1; ++i)
            ++n;
        return n;
    };
    EXPECT_EQ(count(), 0);
    Set("autohotkey", "true");
    Set("autohotkey", "true");
    EXPECT_EQ(count(), 3);
    EXPECT_NE(bar->hotKey->Find(Cy_HotKey::ConvToKeyCode(Cy_XString("Ctrl+O"))), -1);
    // Registered with the form, which hands the bar the keys it lists.
    const auto ctrlE = [&] {
        CY_WINMSG_KEY_ARG record;
        record.size = sizeof(record);
        record.code = 1280;
        record.keys = CY_KEY_CTRL;
        record.virtualKey = 'E';
        int handled = 0;
        return form->ProcessHotKey(&record, handled);
    };
    notes.clear();
    EXPECT_EQ(ctrlE(), 1);
    EXPECT_EQ(notes, std::vector<std::string>{"onmenuclick(m3,u3)"});
    Set("autohotkey", "false");
    EXPECT_EQ(count(), 0);
    notes.clear();
    EXPECT_EQ(ctrlE(), 0) << "the form let go of the keys";
    EXPECT_EQ(notes, std::vector<std::string>{});
}

// autohotkey read before the rows (a form dataset named in the definition
// binds later): the keys are those of the rows bound, and rows bound again
// replace them.
TEST_F(MenuInputTest, AutoHotKeyOnBeforeTheRowsTakesTheRowsKeys)
{
    ASSERT_EQ(bar->set_innerdataset(Cy_Variant(Cy_XString())), 0);
    Set("autohotkey", "true");
    Bind(kRows);
    ASSERT_NE(bar->hotKey, nullptr);
    const int ctrlE = Cy_HotKey::ConvToKeyCode(Cy_XString("Ctrl+E"));
    EXPECT_NE(bar->hotKey->Find(ctrlE), -1);
    Bind({{0, "File", "", "Ctrl+F"}});
    EXPECT_EQ(bar->hotKey->Find(ctrlE), -1);
    EXPECT_NE(bar->hotKey->Find(Cy_HotKey::ConvToKeyCode(Cy_XString("Ctrl+F"))), -1);
}

// Rows bound again while a drop-down is open: it closes and holds the new
// rows, so that no key chooses a row of the old ones.
TEST_F(MenuInputTest, RowsBoundAgainCloseTheDropDown)
{
    Press(ItemPoint(0));
    Release(ItemPoint(0));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    Bind({{0, "File"}, {1, "Open"}});
    EXPECT_EQ(bar->IsPopupShown(), 0);
    ASSERT_NE(bar->GetPopupMenu(), nullptr);
    EXPECT_EQ(bar->GetPopupMenu()->GetDataCount(), 2);
    EXPECT_EQ(bar->GetPopupMenu()->GetDataset(), bar->GetDataset());
}

TEST_F(MenuInputTest, TrackPopupOpensAnItemsDropDownAtAnOffset)
{
    Cy_Variant result;
    EXPECT_EQ(Call("trackPopup", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(10))}, result), -1);
    EXPECT_TRUE(result.IsEmpty());
    // The second top item is a leaf: nothing opens.
    ASSERT_EQ(Call("trackPopup", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(10)), Cy_Variant(int32_t(500))}, result),
              0);
    EXPECT_EQ(result.Deref().ToBoolean(), 0);
    ASSERT_EQ(Call("trackPopup", {Cy_Variant(int32_t(2)), Cy_Variant(int32_t(10)), Cy_Variant(int32_t(500))}, result),
              0);
    EXPECT_EQ(result.Deref().ToBoolean(), 1);
    EXPECT_EQ(PopupRect().left, BarOnScreen().left + 10);
    EXPECT_EQ(PopupRect().top, BarOnScreen().bottom) << "nYPos does not move it";
    EXPECT_EQ(bar->selectedRow, -1);
    ASSERT_EQ(Call("isPopup", {}, result), 0);
    EXPECT_EQ(result.Deref().ToBoolean(), 1);
    int open = 0;
    EXPECT_EQ(bar->ReservedMethod(1, nullptr, 0, &open), 1);
    EXPECT_EQ(open, 1);
    ASSERT_EQ(Call("cancelPopup", {}, result), 0);
    EXPECT_EQ(result.Deref().ToBoolean(), 1);
    EXPECT_EQ(bar->IsPopupShown(), 0);
    for (const char* name : {"getInnerDataset", "setInnerDataset", "getBindDataset", "setBindDataset"})
        EXPECT_EQ(Call(name, {}, result), 0) << name;
}

TEST_F(MenuInputTest, PopupTypeCentresOrEmptiesTheRectangle)
{
    Set("popuptype", "center");
    Press(ItemPoint(0));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    const Cy_Size size = DropDownSize();
    const int left = plat::headless::kScreenWidth / 2 - size.cx / 2;
    const int top = plat::headless::kScreenHeight / 2 - size.cy / 2;
    EXPECT_EQ(PopupRect(), Cy_Rect(left, top, left + size.cx, top + size.cy));
    Release(ItemPoint(0));
    Set("popuptype", "none");
    Click(beside);
    Press(ItemPoint(4));
    EXPECT_EQ(PopupRect().Width(), 0);
    EXPECT_EQ(PopupRect().Height(), 0);
}

// The bar listens to its form's owner frame (and its main form) and to
// the application's main frame from the time it has a canvas.
TEST_F(MenuInputTest, ThePressesAndCommandsOfTheFramesCloseTheDropDown)
{
    Cy_ObjectPtrT<Cy_TestTabFrame> owner(new Cy_TestTabFrame);
    owner->mainForm = form.Get();
    Cy_ObjectPtrT<Cy_TestTabFrame> mainFrame(new Cy_TestTabFrame);
    form->SetOwnerFrame(owner.Get());
    m_global->SetMainFrame(mainFrame.Get());
    bar->DestroyComponentCanvas(bar);
    ASSERT_NE(bar->CreateComponentCanvas(bar, form->GetComponentCanvas(), form.Get()), nullptr);
    PaintAll();
    const auto eventOf = [](Cy_FormBase* source, const char* name) {
        if (std::string(name) == "onactivateapp")
            return static_cast<Cy_FrameBase*>(source)->GetActivateAppEvent(1);
        return std::string(name) == "onlbuttondown" ? source->RequestEventObject(&Cy_Component::onlbuttondown, name)
                                                    : source->GetFormEvent(name, 1);
    };
    struct Case {
        Cy_FormBase* source;
        const char* event;
        int32_t answer;
    };
    const Case cases[] = {
        {owner.Get(), "onlbuttondown", 0},
        {form.Get(), "onlbuttondown", 0},
        {owner.Get(), "onsyscommand", 1},
        {owner.Get(), "onactivateapp", 0},
        {mainFrame.Get(), "onlbuttondown", 0},
        {mainFrame.Get(), "onsyscommand", 1},
        {mainFrame.Get(), "onactivateapp", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Press(ItemPoint(0));
        Release(ItemPoint(0));
        ASSERT_EQ(bar->IsPopupShown(), 1);
        Cy_EventObject* event = eventOf(c.source, c.event);
        ASSERT_NE(event, nullptr);
        CY_WINDOW_MESSAGE_ARGUMENT record;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        EXPECT_EQ(event->FireEvent(c.source, info.Get(), 0), c.answer) << "a system command goes ahead";
        EXPECT_EQ(bar->IsPopupShown(), 0);
        EXPECT_EQ(bar->selectedRow, -1);
        EXPECT_EQ(bar->pressed, 0);
    }
    // Without a canvas the bar hears none of them.
    bar->DestroyComponentCanvas(bar);
    for (const Case& c : cases)
        EXPECT_EQ(eventOf(c.source, c.event)->GetHandlerCount(), 0) << c.event;
    form->SetOwnerFrame(nullptr);
    m_global->SetMainFrame(nullptr);
}

// The main frame publishes onactivateapp with the activation flag of the
// native message: leaving the application closes an open drop-down,
// coming back to it leaves the bar as it is.
TEST_F(MenuInputTest, LeavingTheApplicationClosesTheDropDown)
{
    Cy_ObjectPtrT<Cy_MainFrame> mainFrame(new Cy_MainFrame);
    m_global->SetMainFrame(mainFrame.Get());
    bar->DestroyComponentCanvas(bar);
    ASSERT_NE(bar->CreateComponentCanvas(bar, form->GetComponentCanvas(), form.Get()), nullptr);
    PaintAll();
    const auto activateApp = [&](int active) {
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.wParam = active;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        return mainFrame->OnActivateApp(nullptr, info.Get());
    };
    Press(ItemPoint(0));
    Release(ItemPoint(0));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    EXPECT_EQ(activateApp(1), 0);
    EXPECT_EQ(bar->IsPopupShown(), 1);
    EXPECT_EQ(activateApp(0), 0);
    EXPECT_EQ(bar->IsPopupShown(), 0);
    EXPECT_EQ(bar->selectedRow, -1);
    EXPECT_EQ(bar->pressed, 0);

    bar->DestroyComponentCanvas(bar);
    Cy_Variant event;
    EXPECT_EQ(mainFrame->get_onactivateapp(event), 0);
    ASSERT_NE(event.ToObject(), nullptr);
    EXPECT_EQ(static_cast<Cy_EventObject*>(event.ToObject())->GetHandlerCount(), 0);
    m_global->SetMainFrame(nullptr);
}

// A bar that notes the win events it raises, with their child numbers.
class NoticeMenu : public Cy_Menu {
public:
    using Cy_Menu::NotifyEvent;
    void NotifyEvent(uint32_t event, int child, int flag) override
    {
        notices.push_back({event, child});
        Cy_Menu::NotifyEvent(event, child, flag);
    }
    std::vector<std::pair<uint32_t, int>> notices;
};

TEST_F(MenuInputTest, WinEventsTellOfFocusHotItemsAndMenuStartAndEnd)
{
    Cy_ObjectPtrT<NoticeMenu> noticed(new NoticeMenu);
    noticed->GetPositionValue()->SetValueRect(Cy_Rect(10, 50, 310, 74));
    noticed->SetParentObject(form.Get());
    ASSERT_NE(noticed->CreateComponentCanvas(noticed.Get(), form->GetComponentCanvas(), form.Get()), nullptr);
    const char* names[] = {"id", "caption", "level", "enable", "", "", "hotkey", "user"};
    for (int column = 0; column < cy_menu_items::kColumnCount; ++column)
        noticed->SetColumnName(column, Cy_XString(names[column]));
    ASSERT_EQ(noticed->SetProperty(Cy_XString("itempadding"), Cy_Variant(Cy_XString("0 20 0 20"))), 0);
    ASSERT_EQ(noticed->set_innerdataset(Cy_Variant(Cy_XString(MenuDataset(kRows).c_str()))), 0);
    Pump();
    using Notices = std::vector<std::pair<uint32_t, int>>;
    // Onto Edit (child 2): the hot item; the press takes the focus.
    noticed->notices.clear();
    MoveTo(Cy_Point(10 + 60, 60));
    EXPECT_EQ(noticed->notices, (Notices{{0x8005, 2}}));
    noticed->notices.clear();
    Click(Cy_Point(10 + 60, 60));
    EXPECT_EQ(noticed->notices, (Notices{{4, 0}, {0x800A, 0}, {5, 0}}));
    // A click in its drop-down ends the menu too.
    Press(Cy_Point(10 + 20, 60));
    ASSERT_EQ(noticed->IsPopupShown(), 1);
    Cy_Rect open;
    noticed->GetPopupMenu()->GetPopupWindow()->innerWindow->GetWindowRect(open);
    noticed->notices.clear();
    Click(Cy_Point(open.left + 5, open.top + 9));
    EXPECT_EQ(noticed->notices, (Notices{{5, 0}}));
    // Losing the focus.
    noticed->notices.clear();
    (void)Button("other")->SetFocus();
    Pump();
    EXPECT_EQ(noticed->notices, (Notices{{0x800A, 0}}));
    noticed->Destroy();
    (void)noticed->DestroyComponentCanvas(noticed.Get());
}

class MenuNearTheBottomTest : public MenuInputTest {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        if (IsSkipped())
            return;
        Build(plat::headless::kScreenHeight, plat::headless::kScreenHeight - 30);
    }
};

TEST_F(MenuNearTheBottomTest, TheDropDownOpensAboveTheBar)
{
    Press(ItemPoint(4));
    ASSERT_EQ(bar->IsPopupShown(), 1);
    const Cy_Rect onScreen = BarOnScreen();
    const Cy_Size size = DropDownSize();
    EXPECT_EQ(PopupRect(), Cy_Rect(onScreen.left + 80, onScreen.top - size.cy, onScreen.left + 80 + size.cx,
                                   onScreen.top));
}

}  // namespace
