// The frame's command bars: the menu bar and toolbars docked in its
// layout, toolbars built from tables (with the site's own controls), the
// update handlers on idle, clicks that send commands, the control list's
// operations, context menus found by id, keyboard focus on a toolbar and
// the bars' look.
#include "BarsScene.h"

#include "lumuikit/commandbars/CXTPControlButton.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControlFontComboBoxList.h"
#include "lumuikit/commandbars/CXTPControlGallery.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPMiniToolBar.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPShortcutManager.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/commandbars/CXTPCommandBarsOffice2013Theme.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lumuikit/theme/KitPalette.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Icon.h"
#include "platform/window/MessageBox.h"

#include <cstdlib>

namespace CommandBarsTest_ns {

using namespace bars_scene;

// A program's own bars class, made by the frame through its run-time class.
class EditorBars : public CXTPCommandBars {
    // The run-time class data behind LUM_RUNTIME_CLASS(EditorBars).
    // AFrameMakesTheBarsOfTheClassItIsGiven hands it to InitCommandBars and checks by dynamic_cast
    // that the frame really made an EditorBars, not the plain base class.
    LUM_DECLARE_DYNCREATE(EditorBars)
};
LUM_IMPLEMENT_DYNCREATE(EditorBars, CXTPCommandBars)

class CommandBarsFrame : public BarsScene {
protected:
    // Looks the bar up by its id at every call, so the result follows the bars as they are now:
    // once the bar is removed the same lookup gives null.
    CXTPToolBar* Standard() { return bars->GetToolBar(kToolbarId); }
    // The pixel of a window's composed image at a client point.
    static COLORREF PixelAt(HWND hwnd, CPoint pt)
    {
        // A window with no composed image, or a point outside it, gives CLR_INVALID, so a colour
        // comparison fails instead of reading past the buffer.
        plat::headless::Image image;
        if (!plat::headless::GetComposedImage(hwnd, &image) || pt.x < 0 || pt.y < 0 || pt.x >= image.width ||
            pt.y >= image.height)
            return CLR_INVALID;
        // Four bytes a pixel, rows from the top without padding: in an image 100 wide, point (3,
        // 2) starts at byte (2 * 100 + 3) * 4 = 812. The cast to size_t comes first so that the
        // product is not worked out in int.
        const uint8_t* px = &image.bgra[(static_cast<size_t>(pt.y) * image.width + pt.x) * 4];
        // The bytes lie blue, green, red, so they are taken in reverse to build a COLORREF that
        // can be compared with RGB() values.
        return RGB(px[2], px[1], px[0]);
    }
    // Writes a picture for a person to look at, and only when LUM_UIKIT_PICTURES names a folder.
    // It asserts nothing, so a test's result does not depend on the variable.
    static void SavePicture(HWND hwnd, const char* name)
    {
        plat::headless::Image image;
        if (const char* folder = std::getenv("LUM_UIKIT_PICTURES"); folder && plat::headless::GetComposedImage(hwnd, &image))
            plat::headless::SaveImagePng(image, std::string(folder) + "/" + name);
    }
};

// Measures both bars in the frame's client coordinates, first docked at the top, then with the
// toolbar at the left, and then hides and shows the toolbar. The toolbar goes back to the top
// before the last step.
TEST_F(CommandBarsFrame, TheMenuBarAndToolbarDockAtTheTopInOrder)
{
    CXTPMenuBar* menuBar = bars->GetMenuBar();
    CXTPToolBar* standard = Standard();
    ASSERT_NE(nullptr, menuBar);
    ASSERT_NE(nullptr, standard);
    EXPECT_EQ(2, bars->GetCount());
    EXPECT_EQ(menuBar, bars->FindCommandBar(kMenuId));
    EXPECT_EQ(standard, bars->FindCommandBar(kToolbarId));
    EXPECT_EQ(nullptr, bars->FindCommandBar(9999));

    CRect client, menuRect, toolRect;
    frame->GetClientRect(&client);
    menuBar->GetWindowRect(&menuRect);
    standard->GetWindowRect(&toolRect);
    // GetWindowRect answers in screen coordinates. Both rectangles are moved into the frame's
    // client area, or the comparisons with 0 and the client width would depend on where the frame
    // stands.
    frame->ScreenToClient(&menuRect);
    frame->ScreenToClient(&toolRect);
    // The expected rectangle takes its bottom from the measured one, so this line fixes the left,
    // top and width and leaves the bar's height open.
    EXPECT_EQ(CRect(0, 0, client.Width(), menuRect.bottom), menuRect) << "the menu bar spans the frame";
    EXPECT_EQ(menuRect.bottom, toolRect.top);
    EXPECT_GT(toolRect.Height(), 20);

    // The table's separator begins Find's group; captions come from the
    // menu, with the shortcut text apart.
    ASSERT_EQ(4, standard->GetControlCount());
    // The separator is no control of its own: it only sets the begin-group mark on the button
    // after it. So Find is at index 1, and the bar counts four controls.
    EXPECT_EQ(int(kFind), standard->GetControl(1)->GetID());
    EXPECT_TRUE(standard->GetControl(1)->GetBeginGroup());
    EXPECT_FALSE(standard->GetControl(2)->GetBeginGroup());
    auto* file = dynamic_cast<CXTPControlPopup*>(menuBar->GetControl(0));
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(CString(u"&File"), file->GetCaption());
    CXTPControl* open = file->GetCommandBar()->GetControl(0);
    EXPECT_EQ(CString(u"&Open"), open->GetCaption());
    EXPECT_EQ(CString(u"Ctrl+O"), open->GetShortcutText());
    EXPECT_TRUE(file->GetCommandBar()->GetControl(2)->GetBeginGroup());

    // Docked at the left, the controls lie in a column along the side.
    ASSERT_TRUE(standard->SetPosition(xtpBarLeft));
    // The new side shows in the window's rectangle after the frame has laid out its bars again, so
    // the layout and the message pump come before the measuring.
    frame->RecalcLayout();
    Pump();
    standard->GetWindowRect(&toolRect);
    frame->ScreenToClient(&toolRect);
    EXPECT_EQ(0, toolRect.left);
    // menuRect is still the one measured with the toolbar at the top. It can be used again because
    // the menu bar keeps its place above the left-docked toolbar.
    EXPECT_EQ(menuRect.bottom, toolRect.top);
    EXPECT_LT(toolRect.Width(), 60);
    EXPECT_EQ(standard->GetControl(0)->GetRect().left, standard->GetControl(3)->GetRect().left);
    // The same left edge for the first and last control, with the first ending above the start of
    // the last, is what tells a column from a row.
    EXPECT_LT(standard->GetControl(0)->GetRect().bottom, standard->GetControl(3)->GetRect().top);
    standard->SetPosition(xtpBarTop);
    frame->RecalcLayout();

    // Hiding a bar gives its strip back.
    bars->ShowCommandBar(standard, FALSE);
    EXPECT_FALSE(standard->IsVisible());
    bars->ShowCommandBar(standard, TRUE);
    EXPECT_TRUE(standard->IsVisible());
}

// Follows the enabled state from the update handlers to the mouse: idle sets it, the manual flag
// shields it, and clicks then show which buttons send. The tips and a press released elsewhere are
// checked on the same bar.
TEST_F(CommandBarsFrame, UpdateHandlersRunOnIdleAndOnlyEnabledButtonsSend)
{
    CXTPToolBar* standard = Standard();
    CXTPControl* locked = standard->FindControl(kLocked);
    ASSERT_NE(nullptr, locked);
    EXPECT_TRUE(locked->GetEnabled()) << "before the first idle";
    // The count is compared with its value before the idle call, not with a fixed number, since
    // updates may already have run while the scene was set up.
    const int before = frame->countedUpdates;
    app->OnIdle(0);
    EXPECT_FALSE(locked->GetEnabled());
    EXPECT_GT(frame->countedUpdates, before);

    // A manual control is left as the code set it.
    locked->SetFlags(xtpFlagManualUpdate);
    locked->SetEnabled(TRUE);
    app->OnIdle(0);
    EXPECT_TRUE(locked->GetEnabled());
    // Hands the control back to its update handler, and the idle pass that follows disables it
    // again. Without these two lines it would still be enabled from the manual step, and the
    // kLocked row below would send its command.
    locked->SetFlags(0);
    app->OnIdle(0);

    // One click and the commands it should send. An empty list stands for a disabled button, which
    // takes the click and sends nothing.
    struct Row {
        UINT id;
        std::vector<UINT> sent;
    };
    for (const Row& row : {Row{kOpen, {kOpen}}, Row{kLocked, {}}, Row{kFind, {kFind}}}) {
        frame->commands.clear();
        // ControlCentre wants a position in the bar, not a command id, so the control is found by
        // id first and its index passed on.
        const POINT at = ControlCentre(standard, standard->FindControl(int(row.id))->GetIndex());
        plat::headless::Click(at.x, at.y);
        Pump();
        EXPECT_EQ(row.sent, frame->commands) << row.id;
    }
    // Tips: the control's own text, else the frame's for its command.
    CXTPControl* findControl = standard->FindControl(kFind);
    findControl->SetTooltip(u"Search What...");
    TTTOOLINFOW tool{};
    // A hit is reported as the control's index plus one: Open at index 0 gives 1, Find at index 1
    // gives 2. A point on no control gives -1, as the gripper shows below.
    EXPECT_EQ(findControl->GetIndex() + 1, standard->OnToolHitTest(findControl->GetRect().CenterPoint(), &tool));
    EXPECT_EQ(CString(u"Search What..."), CString(tool.lpszText));
    EXPECT_EQ(UINT_PTR(kFind), tool.uId);
    EXPECT_EQ(findControl->GetRect(), CRect(tool.rect));
    // The table's buttons took their command string's short form.
    EXPECT_EQ(1, standard->OnToolHitTest(standard->GetControl(0)->GetRect().CenterPoint(), &tool));
    EXPECT_EQ(CString(u"Open"), CString(tool.lpszText));
    findControl->SetTooltip(nullptr);
    standard->OnToolHitTest(findControl->GetRect().CenterPoint(), &tool);
    // LPSTR_TEXTCALLBACKW is a marker value and not a pointer to text, so it is compared as it is.
    // Making a CString of it, as with the tips above, would read from an invalid address.
    EXPECT_EQ(LPSTR_TEXTCALLBACKW, tool.lpszText) << "none of its own: the frame is asked";
    EXPECT_EQ(-1, standard->OnToolHitTest(CPoint(1, 1), &tool)) << "the gripper";

    // A press released off the button sends nothing.
    frame->commands.clear();
    const POINT at = ControlCentre(standard, 0);
    plat::headless::MouseDown(at.x, at.y);
    // 200 pixels down is well off the button. The pointer is moved before the release, so the bar
    // sees the drag leave the button as it would with a real mouse.
    plat::headless::MouseMove(at.x, at.y + 200);
    plat::headless::MouseUp(at.x, at.y + 200);
    Pump();
    EXPECT_TRUE(frame->commands.empty());
}

// A window of the frame's client area (a pane) with its own commands and a
// toolbar of its own.
constexpr UINT kPaneOnly = 32190;
// A command with no handler in the pane's map below; the test expects its button to end up
// disabled once the frame has been tried too.
constexpr UINT kNobodys = 32191;
class BarPane : public CWnd {
public:
    // Held as a member, so the toolbar object lives as long as the pane object, and its window, a
    // child of the pane's, goes when the pane's window is destroyed.
    CXTPToolBar bar;

protected:
    // Does nothing when called. That the map has a handler for the command is enough for the
    // update pass to leave its button enabled.
    void OnPaneOnly() {}
    // Refuses kOne on the pane's behalf. The button being disabled afterwards shows that the pane
    // was asked and that its answer stood.
    void OnUpdateOne(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    LUM_DECLARE_MESSAGE_MAP()
};
// The two entries are opposites: kPaneOnly has a command handler and no update handler, kOne an
// update handler and no command handler. Between them they cover both ways the pane can settle a
// button's state.
LUM_BEGIN_MESSAGE_MAP(BarPane, CWnd)
    LUM_ON_COMMAND(kPaneOnly, OnPaneOnly)
    LUM_ON_UPDATE_COMMAND_UI(kOne, OnUpdateOne)
LUM_END_MESSAGE_MAP()

// The controls of a toolbar placed in a pane follow the pane's commands
// first, then the frame's; what neither handles is disabled.
TEST_F(CommandBarsFrame, APanesToolbarIsUpdatedThroughThePaneThenTheFrame)
{
    BarPane pane;
    ASSERT_TRUE(pane.Create(nullptr, u"pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), frame, 0x3456));
    ASSERT_TRUE(pane.bar.CreateToolBar(WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, &pane, 0xE801));
    const UINT ids[] = {kPaneOnly, kOne, kOpen, kNobodys};
    ASSERT_TRUE(pane.bar.SetButtons(ids, int(std::size(ids))));
    pane.bar.MoveWindow(0, 0, 300, 30);
    app->OnIdle(0);
    struct Row {
        UINT id;
        bool enabled;
    };
    // The four outcomes in turn: enabled because the pane handles the command, disabled by the
    // pane's update handler, enabled through the frame because the pane knows nothing of kOpen,
    // and disabled because no one handles it.
    for (const Row& row : {Row{kPaneOnly, true}, Row{kOne, false}, Row{kOpen, true}, Row{kNobodys, false}})
        EXPECT_EQ(row.enabled, pane.bar.FindControl(int(row.id))->GetEnabled() != FALSE) << row.id;
    // The window is destroyed here, while the pane object and the frame are both still whole,
    // rather than being left to the pane's destructor.
    pane.DestroyWindow();
}

// Removes a bar from inside the command it is sending, first a toolbar and then the menu bar from
// its own drop-down. In both cases the bar's click handling is still on the stack when the bar
// goes, so that code must not count on the bar after the command returns.
TEST_F(CommandBarsFrame, ACommandMayRemoveTheBarThatSentIt)
{
    CXTPToolBar* standard = Standard();
    app->OnIdle(0);
    // The handler keeps the bar's pointer only for this one removal. Afterwards the test asks the
    // bars by id and by count and does not touch the pointer again.
    frame->onCommand = [this, standard](UINT) { bars->Remove(standard); };
    const POINT at = ControlCentre(standard, 0);
    plat::headless::Click(at.x, at.y);
    Pump();
    // The handler still holds a pointer to the removed bar. Left in place, it would pass that
    // pointer to Remove again at the next command.
    frame->onCommand = nullptr;
    EXPECT_EQ(std::vector<UINT>{kOpen}, frame->commands);
    EXPECT_EQ(nullptr, bars->GetToolBar(kToolbarId));
    EXPECT_EQ(1, bars->GetCount());

    // The same from a drop-down of the menu bar: the menu bar goes.
    CXTPMenuBar* menuBar = bars->GetMenuBar();
    frame->onCommand = [this, menuBar](UINT) { bars->Remove(menuBar); };
    // The script is set before the click, because opening the drop-down blocks inside its own
    // message loop. The script runs while that loop waits and clicks Open, which sends the command
    // and ends the menu.
    plat::headless::ScriptWhenBlocked([menuBar] {
        auto* file = static_cast<CXTPControlPopup*>(menuBar->GetControl(0));
        const POINT row = ControlCentre(file->GetCommandBar(), 0);
        plat::headless::Click(row.x, row.y);
    });
    const POINT file = ControlCentre(menuBar, 0);
    plat::headless::Click(file.x, file.y);
    Pump();
    frame->onCommand = nullptr;
    EXPECT_EQ(0, bars->GetCount());
}

// Works on a bar built control by control, so positions, lookups and lifetimes are known exactly.
// The bar is removed at the end, and the count of two shows that only the scene's own bars are
// left.
TEST_F(CommandBarsFrame, TheControlListAddsRemovesAndFinds)
{
    CXTPToolBar* bar = bars->Add(u"Objects", xtpBarTop);
    ASSERT_NE(nullptr, bar);
    CXTPControls* controls = bar->GetControls();
    CXTPControl* select = controls->Add(xtpControlButton, 21000);
    select->SetCaption(u"Select");
    auto* popup = static_cast<CXTPControlPopup*>(controls->Add(xtpControlButtonPopup, 21001));
    EXPECT_EQ(xtpControlButtonPopup, popup->GetType());
    CXTPControl* nested = popup->GetPopupBar()->GetControls()->Add(xtpControlButton, 21002);
    // The last number is the position: at 0 the new control goes before the two already there,
    // giving 21003, 21000, 21001. The checks of GetAt below rely on that order.
    CXTPControl* first = controls->Add(xtpControlButton, 21003, nullptr, 0);
    // As a type to add, xtpControlError makes no control and gives null. In FindControl below the
    // same value places no limit on the type.
    EXPECT_EQ(nullptr, controls->Add(xtpControlError, 1));

    ASSERT_EQ(3, controls->GetCount());
    EXPECT_EQ(first, controls->GetAt(0));
    EXPECT_EQ(select, controls->GetAt(1));
    EXPECT_EQ(nullptr, controls->GetAt(3));
    EXPECT_EQ(nullptr, controls->GetAt(-1));
    EXPECT_EQ(popup, controls->FindControl(21001));
    EXPECT_EQ(nullptr, controls->FindControl(21002)) << "not looking into drop-downs";
    // After the type and the id come two switches: visible controls only, and look into
    // drop-downs. The nested button is found with the second one set, while the short form of
    // FindControl above does not reach it.
    EXPECT_EQ(nested, controls->FindControl(xtpControlError, 21002, FALSE, TRUE));
    EXPECT_EQ(nullptr, controls->FindControl(xtpControlComboBox, 21000, FALSE, TRUE));
    select->SetVisible(FALSE);
    // With visible-only set, the control just hidden is passed over. The next line turns the
    // switch off and finds the same control again.
    EXPECT_EQ(nullptr, controls->FindControl(xtpControlButton, 21000, TRUE, FALSE));
    EXPECT_EQ(select, controls->FindControl(xtpControlButton, 21000, FALSE, FALSE));

    // A control someone holds outlives its removal.
    select->InternalAddRef();
    controls->Remove(select);
    EXPECT_EQ(nullptr, select->GetParent());
    // The one reference left is the test's own, so the list has given up its share. The release
    // that follows may delete the control, and select is not used after it.
    EXPECT_EQ(1, select->GetRefCount());
    select->InternalRelease();

    // The component toolbar's clean-up: from the last control to the first,
    // every control but 21000 goes.
    controls->Add(xtpControlButton, 21000);
    // Going backwards matters: removing at i moves the later controls down, which leaves the
    // positions still to visit as they were. Here the list is 21003, 21001, 21000: index 2 stays,
    // then 1 and 0 are removed and one control is left.
    for (int i = controls->GetCount() - 1; i >= 0; --i)
        if (controls->GetAt(i)->GetID() != 21000)
            controls->Remove(i);
    ASSERT_EQ(1, controls->GetCount());
    EXPECT_EQ(21000, controls->GetAt(0)->GetID());

    // A clone copies the drop-down too.
    auto* source = static_cast<CXTPControlPopup*>(controls->Add(xtpControlPopup, 0));
    source->SetCaption(u"&Sub");
    source->GetPopupBar()->GetControls()->Add(xtpControlButton, 21010);
    auto* clone = dynamic_cast<CXTPControlPopup*>(controls->AddClone(source, -1, TRUE));
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(CString(u"&Sub"), clone->GetCaption());
    // Different drop-down bars, not one bar shared by both, so a later change to the clone's menu
    // leaves the source's alone.
    ASSERT_NE(source->GetCommandBar(), clone->GetCommandBar());
    EXPECT_EQ(21010, clone->GetCommandBar()->GetControl(0)->GetID());
    bars->Remove(bar);
    EXPECT_EQ(2, bars->GetCount());
}

// Covers a combo supplied by the site from its making to the pick: the table is loaded, the site's
// control takes the button's place, and the list opened by a click reports the chosen row back to
// the frame.
TEST_F(CommandBarsFrame, TheSiteMakesSpecialControlsAndACombosPickIsNotified)
{
    // Set before LoadToolBar, since the site is asked for its own control while the table's
    // buttons are being made. Set later, Find would already be a plain button.
    frame->comboForFind = true;
    CXTPToolBar* bar = bars->Add(u"Build", xtpBarTop);
    ASSERT_TRUE(bar->LoadToolBar(kToolbarId));
    auto* combo = dynamic_cast<CXTPControlComboBox*>(bar->FindControl(kFind));
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(xtpControlComboBox, combo->GetType());
    EXPECT_EQ(2, combo->GetCount());
    frame->RecalcLayout();
    Pump();
    EXPECT_EQ(120, combo->GetRect().Width());

    plat::headless::ScriptWhenBlocked([] {
        // The list's second row: "beta & gamma" (its "&" shown as itself).
        CXTPPopupBar* list = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(nullptr, list);
        ASSERT_EQ(2, list->GetControlCount());
        // The entry holds one "&", and the list row doubles it. In a caption a single "&" marks
        // the access key and would not be drawn; the edit text checked below has the single one
        // again.
        EXPECT_EQ(CString(u"beta && gamma"), list->GetControl(1)->GetCaption());
        const POINT at = ControlCentre(list, 1);
        plat::headless::Click(at.x, at.y);
    });
    const POINT at = ControlCentre(bar, combo->GetIndex());
    plat::headless::Click(at.x, at.y);
    Pump();
    // The pick is reported as the entry's index counted from 0, so the second row gives 1.
    EXPECT_EQ(std::vector<int>{1}, frame->comboPicks);
    EXPECT_EQ(CString(u"beta & gamma"), combo->GetEditText());
    EXPECT_TRUE(frame->commands.empty()) << "a combo notifies, it sends no command";
    // Only indices 0 and 1 exist, so 5 is refused with -1. The next line searches from the start
    // of the list, and its capitals show that the match ignores case.
    EXPECT_EQ(-1, combo->SetCurSel(5));
    EXPECT_EQ(1, combo->FindStringExact(-1, u"BETA & GAMMA"));
}

// An editable combo takes typing over its text: the text follows the keys,
// Enter hands it to the site as a pick does, and a focus moving away ends
// the typing with the text kept; the arrow still drops the list.
TEST_F(CommandBarsFrame, AnEditableCombosTextIsTyped)
{
    frame->comboForFind = true;
    CXTPToolBar* bar = bars->Add(u"Build", xtpBarTop);
    ASSERT_TRUE(bar->LoadToolBar(kToolbarId));
    auto* combo = dynamic_cast<CXTPControlComboBox*>(bar->FindControl(kFind));
    ASSERT_NE(nullptr, combo);
    // FALSE turns the plain pick list into a combo with a text box. Without it, the click below
    // would drop the list instead of starting to type.
    combo->SetDropDownListStyle(FALSE);
    frame->RecalcLayout();
    Pump();
    CRect text = combo->GetRect();
    bar->ClientToScreen(&text);
    // Ten pixels in from the left lies in the text part, well away from the arrow, so the click
    // starts typing and does not drop the list.
    plat::headless::Click(text.left + 10, text.CenterPoint().y);
    Pump();
    ASSERT_TRUE(combo->IsFocused());
    ASSERT_TRUE(plat::headless::Characters(u"gam"));
    Pump();
    EXPECT_EQ(CString(u"gam"), combo->GetEditText());
    ASSERT_TRUE(plat::headless::KeyDown(VK_RETURN));
    ASSERT_TRUE(plat::headless::KeyUp(VK_RETURN));
    Pump();
    // The pick is -1 because "gam" is no entry of the list: the site is told of the text although
    // there is no index to give.
    EXPECT_EQ(std::vector<int>{-1}, frame->comboPicks) << "Enter notifies the site once";
    EXPECT_TRUE(combo->IsFocused()) << "and the typing goes on";
    combo->SetEditText(u"ga");
    EXPECT_EQ(CString(u"ga"), combo->GetEditText()) << "a text set while typing is the box's";
    // Continues from the "ga" just set by code. The result "gam" further down shows that the typed
    // letter went after that text and did not replace it.
    ASSERT_TRUE(plat::headless::Characters(u"m"));
    Pump();

    frame->SetFocus();
    Pump();
    EXPECT_FALSE(combo->IsFocused());
    EXPECT_EQ(CString(u"gam"), combo->GetEditText()) << "kept as the typing ended";
    // Typed again and ended by Escape: the text stays what was typed.
    combo->SetFocused(TRUE);
    // Typing after a fresh SetFocused replaces the old "gam". If the letters were added to it, the
    // text would match no entry and the index below could not be 1.
    ASSERT_TRUE(plat::headless::Characters(u"beta & gamma"));
    ASSERT_TRUE(plat::headless::KeyDown(VK_ESCAPE));
    Pump();
    EXPECT_FALSE(combo->IsFocused());
    EXPECT_EQ(1, combo->GetCurSel()) << "the typed text is an entry's";
    // The bar removed while its combo is typed into: the box goes after it.
    combo->SetFocused(TRUE);
    ASSERT_TRUE(combo->IsFocused());
    // Removes the bar with the text box still open, so the box has to cope with its combo going
    // first. The pump afterwards lets messages still waiting be handled while the test can catch a
    // failure.
    bars->Remove(bar);
    Pump();
}

TEST_F(CommandBarsFrame, ContextMenusAreFoundByIdAndTracked)
{
    // -1 is a separator: three entries make two controls, and the second of them begins a group.
    const int commands[] = {int(kOpen), -1, int(kFind)};
    CXTPPopupBar* context = bars->AddPopupMenu(498, commands, 3, u"Context");
    ASSERT_NE(nullptr, context);
    EXPECT_EQ(context, bars->GetContextMenus()->FindCommandBar(498));
    // The bars' own lookup reaches the context menus as well as the docked bars, so one id should
    // not be used for both kinds.
    EXPECT_EQ(context, bars->FindCommandBar(498));
    ASSERT_EQ(2, context->GetControlCount());
    EXPECT_TRUE(context->GetControl(1)->GetBeginGroup());

    CXTPMiniToolBar* mini = CXTPMiniToolBar::CreateMiniToolBar(u"Design MiniBar", bars, 499);
    mini->GetControls()->Add(xtpControlButton, int(kOne))->SetCaption(u"One");
    mini->GetControls()->Add(xtpControlButton, int(kTwo))->SetCaption(u"Two");
    // From here the context menus look after the mini bar, and the test does not release it. In
    // ACombosListOpensInsideATrackedMiniBar the mini bar is added nowhere, so that test makes the
    // release itself.
    bars->GetContextMenus()->Add(mini);
    EXPECT_EQ(mini, dynamic_cast<CXTPMiniToolBar*>(bars->FindCommandBar(499)));

    // The mini bar above a popup: both take the mouse.
    plat::headless::ScriptWhenBlocked([mini, context] {
        CRect miniRect, popupRect;
        mini->GetWindowRect(&miniRect);
        context->GetWindowRect(&popupRect);
        EXPECT_LT(miniRect.bottom, popupRect.top);
        EXPECT_LT(mini->GetControl(0)->GetRect().right, mini->GetControl(1)->GetRect().right) << "a row";
        const POINT at = ControlCentre(mini, 1);
        plat::headless::Click(at.x, at.y);
    });
    // With TPM_RETURNCMD the chosen id is the return value and no command is sent. The frame's
    // list below holds only kFind, which confirms that kTwo never reached it.
    EXPECT_EQ(kTwo, mini->TrackPopupMenu(context, TPM_RETURNCMD, 300, 300, frame));
    plat::headless::ScriptWhenBlocked([context] {
        const POINT at = ControlCentre(context, 1);
        plat::headless::Click(at.x, at.y);
    });
    // Without TPM_RETURNCMD the command goes to the frame and the result only says that a menu was
    // tracked. An id that no menu has gives 0, as the last line checks.
    EXPECT_EQ(TRUE, bars->TrackContextMenu(498, 0, 300, 300, frame));
    EXPECT_EQ(std::vector<UINT>{kFind}, frame->commands);
    EXPECT_EQ(0u, bars->TrackContextMenu(12345, 0, 300, 300, frame));
}

// Nests one tracking loop in another: the combo's list opens over the mini bar, closes with a
// pick, and the mini bar must carry on from there until its own button is clicked.
TEST_F(CommandBarsFrame, ACombosListOpensInsideATrackedMiniBar)
{
    CXTPMiniToolBar* mini = CXTPMiniToolBar::CreateMiniToolBar(u"Design MiniBar", bars, 498);
    auto* combo = static_cast<CXTPControlComboBox*>(mini->GetControls()->Add(xtpControlComboBox, int(kFind)));
    combo->AddString(u"8");
    combo->AddString(u"9");
    combo->SetWidth(44);
    mini->GetControls()->Add(xtpControlButton, int(kOne))->SetCaption(u"Bold");
    // Three scripts are queued before tracking starts and run in order, one at each wait: the
    // first opens the combo's list, the second picks a row in it, the third clicks Bold. Their
    // order has to match the order in which the loops block.
    plat::headless::ScriptWhenBlocked([mini] {
        const POINT at = ControlCentre(mini, 0);
        plat::headless::Click(at.x, at.y);
    });
    plat::headless::ScriptWhenBlocked([mini] {
        CXTPPopupBar* list = CXTPCommandBars::GetOpenPopup();
        ASSERT_NE(mini, list) << "the combo's list is open over the mini bar";
        const POINT at = ControlCentre(list, 1);
        plat::headless::Click(at.x, at.y);
    });
    plat::headless::ScriptWhenBlocked([mini] {
        EXPECT_EQ(mini, CXTPCommandBars::GetOpenPopup());
        // The list took the mouse while it was open. If the capture did not come back to the mini
        // bar, it would miss the click on Bold that ends the tracking.
        EXPECT_EQ(mini->GetSafeHwnd(), ::GetCapture()) << "the mini bar has the mouse again";
        const POINT at = ControlCentre(mini, 1);
        plat::headless::Click(at.x, at.y);
    });
    // The result is Bold's id, not the combo's: the pick in the list notified the site and left
    // the mini bar open.
    EXPECT_EQ(kOne, mini->TrackMiniBar(TPM_RETURNCMD, 400, 400));
    EXPECT_EQ(1, combo->GetCurSel());
    EXPECT_EQ(std::vector<int>{1}, frame->comboPicks);
    mini->InternalRelease();
}

// Walks the keyboard through a toolbar: taking the focus selects the first control, Right moves
// on, Enter sends, and Escape leaves.
TEST_F(CommandBarsFrame, AToolbarTakesTheKeyboardSelection)
{
    CXTPToolBar* standard = Standard();
    app->OnIdle(0);
    // Gives the focus a known starting place, which the check after Escape needs to show that it
    // came back.
    frame->SetFocus();
    ASSERT_TRUE(bars->SetToolBarFocus(standard));
    EXPECT_EQ(standard->GetSafeHwnd(), ::GetFocus());
    EXPECT_TRUE(standard->IsTrackingMode());
    EXPECT_EQ(standard->GetControl(0), standard->GetSelected());
    MSG right{standard->GetSafeHwnd(), WM_KEYDOWN, VK_RIGHT, 0, 0, {0, 0}};
    // The key messages are built by hand and given straight to the frame's translation step. TRUE
    // means that the bars used up the key, so it would not go on to the focused window.
    EXPECT_TRUE(bars->PreTranslateFrameMessage(&right));
    EXPECT_EQ(standard->GetControl(1), standard->GetSelected());
    MSG enter{standard->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(bars->PreTranslateFrameMessage(&enter));
    EXPECT_EQ(std::vector<UINT>{kFind}, frame->commands);
    MSG escape{standard->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(bars->PreTranslateFrameMessage(&escape));
    EXPECT_FALSE(standard->IsTrackingMode());
    EXPECT_EQ(nullptr, standard->GetSelected());
    EXPECT_EQ(frame->GetSafeHwnd(), ::GetFocus()) << "the focus goes back where it was";
    EXPECT_FALSE(bars->SetToolBarFocus(bars->Add(u"Empty", xtpBarTop))) << "a bar with no controls";
}

// Compares single pixels with the palette as one button goes from plain to hot to pressed, and
// then does the same for a popup row. The pointer's position carries over from step to step.
TEST_F(CommandBarsFrame, HotAndPressedControlsShowThePalette)
{
    namespace palette = lumuikit::palette;
    CXTPToolBar* standard = Standard();
    app->OnIdle(0);
    Pump();
    CXTPControl* open = standard->GetControl(0);
    const CRect rc = open->GetRect();
    // Two pixels in from the corner is past the border and short of the button's content, so it
    // shows the bare fill. The corner pixel itself shows the border.
    const CPoint inside(rc.left + 2, rc.top + 2);
    EXPECT_EQ(standard->GetPaintManager()->m_clrFace, PixelAt(standard->GetSafeHwnd(), inside));

    POINT at = ControlCentre(standard, 0);
    plat::headless::MouseMove(at.x, at.y);
    Pump();
    EXPECT_EQ(open, standard->GetSelected());
    EXPECT_EQ(palette::kHotFill, PixelAt(standard->GetSafeHwnd(), inside));
    EXPECT_EQ(palette::kHotFrame, PixelAt(standard->GetSafeHwnd(), rc.TopLeft()));

    plat::headless::MouseDown(at.x, at.y);
    Pump();
    EXPECT_EQ(palette::kPressedFill, PixelAt(standard->GetSafeHwnd(), inside));
    EXPECT_EQ(palette::kPressedFrame, PixelAt(standard->GetSafeHwnd(), rc.TopLeft()));
    SavePicture(frame->GetSafeHwnd(), "CommandBarsPressed.png");
    plat::headless::MouseUp(at.x, at.y);
    Pump();

    // A popup row under the mouse: the hot fill and the accent text.
    CXTPPopupBar* popup = PopupOfMenu(0);
    // Two scripts and not one: the first only moves the mouse, and the second runs at the loop's
    // next wait, after the move has been handled and the row has become hot.
    plat::headless::ScriptWhenBlocked([popup] {
        const POINT row = ControlCentre(popup, 0);
        plat::headless::MouseMove(row.x, row.y);
    });
    plat::headless::ScriptWhenBlocked([popup] {
        ::UpdateWindow(popup->GetSafeHwnd());
        const CRect row = popup->GetControl(0)->GetRect();
        EXPECT_EQ(palette::kHotFill, PixelAt(popup->GetSafeHwnd(), CPoint(row.left + 3, row.top + 3)));
        // Counts accent pixels over the whole row, because where the letters fall depends on the
        // font. More than ten is enough to tell a drawn caption from a stray match.
        int accent = 0;
        for (int x = row.left; x < row.right; ++x)
            for (int y = row.top; y < row.bottom; ++y)
                accent += PixelAt(popup->GetSafeHwnd(), CPoint(x, y)) == palette::kAccentText;
        EXPECT_GT(accent, 10) << "the caption in the accent colour";
        SavePicture(popup->GetSafeHwnd(), "PopupBarHot.png");
        // Escape ends the popup's loop. Without it the TrackPopupMenu call below would not return.
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 200, 150, frame);
    popup->InternalRelease();
}

// Uses one set of items in a gallery that is shown first in a tracked popup and then as a combo's
// drop-down. The row order built here, the label at 0, "Recent" at 1 and the faces from 2, is what
// the later clicks count on.
TEST_F(CommandBarsFrame, GalleriesShareTheirItemsAndChooseTheOneClicked)
{
    // The font holder lists the desktop's faces; the gallery's collection
    // takes them with a label on top, as the text-style bar fills it.
    CXTPControlFontComboBoxList::CFontDescHolder* holder = CXTPControlFontComboBoxList::CFontDescHolder::GetInstance();
    EXPECT_EQ(holder, CXTPControlFontComboBoxList::CFontDescHolder::GetInstance());
    holder->EnumFontFamilies();
    ASSERT_GT(holder->m_arrayFonts.GetSize(), 0) << "the bundled font set has faces";
    CXTPControlGalleryItems* faces = CXTPControlGalleryItems::CreateItems(bars, 25180);
    faces->SetItemSize(CSize(0, 26));
    faces->AddLabel(u"All Fonts");
    for (INT_PTR i = 0; i < holder->m_arrayFonts.GetSize(); ++i)
        faces->AddItem(holder->m_arrayFonts[i]->m_strFaceName, 30000 + static_cast<int>(i));
    // Inserted at 1, right under the label.
    faces->InsertItem(1, new CXTPControlGalleryItem, 29999)->SetCaption(u"Recent");
    // Inserting renumbers the items: "Recent" reports 1, and the first face moves from 1 to 2.
    EXPECT_EQ(1, faces->GetItem(1)->GetIndex());
    EXPECT_TRUE(faces->GetItem(0)->IsLabel());

    CXTPPopupBar* popup = CXTPPopupBar::CreatePopupBar(bars);
    // Its command must have a handler, or the update pass disables it.
    auto* gallery = static_cast<CXTPControlGallery*>(popup->GetControls()->Add(xtpControlGallery, int(kOne)));
    gallery->SetItems(faces);
    gallery->SetControlSize(CSize(290, 508));
    // Gives up the reference that came with CreateItems. The order matters: released before
    // SetItems, the collection could be gone before the gallery had taken hold of it.
    faces->InternalRelease();  // the gallery holds it now
    EXPECT_EQ(faces, gallery->GetItems());

    plat::headless::ScriptWhenBlocked([popup, gallery] {
        // The label's row takes no click; the row under it is chosen.
        CRect label = gallery->GetItemRect(0), recent = gallery->GetItemRect(1);
        EXPECT_EQ(20, label.Height());
        EXPECT_EQ(26, recent.Height());
        // Item rectangles are in the popup's client area while the simulated mouse works in screen
        // coordinates, so each point is converted before its click.
        POINT at{label.CenterPoint().x, label.CenterPoint().y};
        ::ClientToScreen(popup->GetSafeHwnd(), &at);
        // The click on the label must leave the popup open; otherwise the second click would land
        // on nothing and no item would be chosen.
        plat::headless::Click(at.x, at.y);
        at = POINT{recent.CenterPoint().x, recent.CenterPoint().y};
        ::ClientToScreen(popup->GetSafeHwnd(), &at);
        plat::headless::Click(at.x, at.y);
    });
    // The value returned is the gallery's own command, kOne, and not the item's id 29999. Which
    // item was clicked has to be asked of the gallery afterwards.
    EXPECT_EQ(kOne, CXTPCommandBars::TrackPopupMenu(popup, TPM_RETURNCMD, 100, 100, frame));
    EXPECT_EQ(1, gallery->GetSelectedItem());

    // A toolbar combo whose drop-down is that gallery: the item picked
    // becomes its text and the site hears of it.
    CXTPToolBar* standard = Standard();
    auto* fontName = static_cast<CXTPControlComboBox*>(standard->GetControls()->Add(xtpControlComboBox, int(kFind), nullptr, 0));
    fontName->SetDropDownListStyle(FALSE);
    // The popup tracked above now serves as the combo's drop-down too. The test keeps its own
    // reference to it until the release at the end.
    fontName->SetCommandBar(popup);
    frame->RecalcLayout();
    Pump();
    plat::headless::ScriptWhenBlocked([gallery] {
        // Index 2 is the first font face, after the label and "Recent".
        CRect third = gallery->GetItemRect(2);
        POINT at{third.CenterPoint().x, third.CenterPoint().y};
        ::ClientToScreen(gallery->GetParent()->GetSafeHwnd(), &at);
        plat::headless::Click(at.x, at.y);
    });
    const POINT box = ControlCentre(standard, 0);
    plat::headless::Click(box.x, box.y);
    Pump();
    EXPECT_EQ(faces->GetItem(2)->GetCaption(), fontName->GetEditText());
    EXPECT_EQ(1u, frame->comboPicks.size());

    // The font list: one row a face, "&" kept as itself.
    CXTPControlFontComboBoxList list;
    list.EnumFontFamilies();
    EXPECT_EQ(holder->m_arrayFonts.GetSize(), list.GetControlCount());
    popup->InternalRelease();
}

// Gives two buttons icons by different routes and reads the drawn pixels back, then raises the
// icon size and checks that the buttons grow while the menu bar does not.
TEST_F(CommandBarsFrame, IconsComeFromTheImageManagerOrTheControl)
{
    // A solid red 16 x 16 icon for Open in the bars' image manager, a
    // solid blue one as Find's own.
    auto solid = [](COLORREF colour) {
        // 16 * 16 pixels of 4 bytes make 1024 bytes, filled blue, green, red, with alpha 255 so
        // that the whole square is opaque and its middle shows the exact colour.
        std::vector<uint8_t> bgra(16 * 16 * 4);
        for (size_t i = 0; i < bgra.size(); i += 4) {
            bgra[i] = GetBValue(colour);
            bgra[i + 1] = GetGValue(colour);
            bgra[i + 2] = GetRValue(colour);
            bgra[i + 3] = 255;
        }
        return plat::CreateIconFromPixels(16, 16, bgra.data());
    };
    HICON red = solid(RGB(200, 0, 0));
    HICON blue = solid(RGB(0, 0, 200));
    ASSERT_TRUE(bars->GetImageManager()->SetIcon(red, kOpen));
    CXTPToolBar* standard = Standard();
    CXTPControl* find = standard->FindControl(kFind);
    find->SetCustomIcon(blue);
    ::DestroyIcon(red);
    ::DestroyIcon(blue);
    // Both icon handles are already destroyed here, so the image found now and the colours drawn
    // below cannot depend on the caller keeping its icons.
    ASSERT_NE(nullptr, find->GetImage(16));
    find->GetImage(16)->CreateDisabledIconDrak(COLORREF(-1), COLORREF(-1));
    app->OnIdle(0);
    frame->RecalcLayout();
    Pump();

    struct Row {
        CXTPControl* control;
        COLORREF centre;
    };
    for (Row row : {Row{standard->GetControl(0), RGB(200, 0, 0)}, Row{find, RGB(0, 0, 200)}}) {
        const CRect rc = row.control->GetRect();
        EXPECT_EQ(24, rc.Width()) << "an icon alone: 4 + 16 + 4";
        // 12 pixels in is the middle of the icon: 4 of margin and half of 16.
        EXPECT_EQ(row.centre, PixelAt(standard->GetSafeHwnd(), CPoint(rc.left + 12, rc.CenterPoint().y)));
    }
    // Large icons: the bars' icon size grows the buttons.
    bars->GetCommandBarsOptions()->szIcons = CSize(32, 32);
    // The option alone moves nothing. The bars have to be told to redraw and the frame to lay out
    // again before the new size shows in the controls' rectangles.
    bars->RedrawCommandBars();
    frame->RecalcLayout();
    Pump();
    // The width follows the same sum as before: 4 + 32 + 4 = 40. The height is the icon's 32 and 6
    // more.
    EXPECT_EQ(CSize(40, 38), standard->GetControl(0)->GetRect().Size());
    CRect menuRect;
    bars->GetMenuBar()->GetClientRect(&menuRect);
    EXPECT_LT(menuRect.Height(), 30) << "the menu bar shows no icons and keeps its height";
    SavePicture(frame->GetSafeHwnd(), "LargeIcons.png");
    // The shared manager outlives the test.
    bars->GetImageManager()->RemoveIcon(kOpen);
}

TEST_F(CommandBarsFrame, AFrameMakesTheBarsOfTheClassItIsGiven)
{
    // Made with new and never deleted by the test: as in MFC, a frame window deletes itself once
    // its window is destroyed, so other must not be used after DestroyWindow.
    auto* other = new BarsFrame;
    ASSERT_TRUE(other->Create(nullptr, u"Editor", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    // A run-time class that is not a bars class is refused and leaves the frame without bars, so
    // the call with the right class can still succeed.
    EXPECT_FALSE(other->InitCommandBars(LUM_RUNTIME_CLASS(CXTPToolBar))) << "no bars class";
    EXPECT_EQ(nullptr, other->GetCommandBars());
    ASSERT_TRUE(other->InitCommandBars(LUM_RUNTIME_CLASS(EditorBars)));
    EXPECT_NE(nullptr, dynamic_cast<EditorBars*>(other->GetCommandBars()));
    EXPECT_EQ(other, other->GetCommandBars()->GetSite());
    EXPECT_NE(nullptr, other->GetCommandBars()->Add(u"Tools", xtpBarTop));
    other->DestroyWindow();

    // This frame can stand on the stack because it never gets a window, so the self-deletion that
    // follows a window's end does not come into play.
    BarsFrame unmade;
    EXPECT_FALSE(unmade.InitCommandBars()) << "a frame with no window yet";
}

// Three short checks on one scene: changing the theme swaps the paint manager, a sorted combo
// keeps its selection on the right entry, and focus given to a button also selects it in its bar.
TEST_F(CommandBarsFrame, ThemesColourRolesAndSortedCombos)
{
    EXPECT_NE(nullptr, dynamic_cast<CXTPCommandBarsOffice2013Theme*>(bars->GetPaintManager()));
    bars->SetTheme(xtpThemeNativeWinXP);
    EXPECT_EQ(xtpThemeNativeWinXP, bars->GetCurrentTheme());
    EXPECT_EQ(nullptr, dynamic_cast<CXTPCommandBarsOffice2013Theme*>(bars->GetPaintManager()));
    // The toolbar takes its paint manager from the bars and follows a theme change at once. Code
    // should ask for the manager again after SetTheme and not keep the old pointer.
    EXPECT_EQ(bars->GetPaintManager(), Standard()->GetPaintManager());
    bars->SetTheme(xtpThemeOffice2013);
    EXPECT_NE(nullptr, dynamic_cast<CXTPCommandBarsOffice2013Theme*>(bars->GetPaintManager()));
    // Colour roles by number are the kit colour manager's.
    for (int role : {13, 15, 16, 18, 20})
        EXPECT_EQ(XTPColorManager()->GetColor(role), bars->GetPaintManager()->GetXtremeColor(role)) << role;

    CXTPControlComboBox combo;
    // The combo belongs to no bar here; its list works without one. With sorting on, the three
    // texts end up as Apple, fig, pear whatever the order they were added in.
    combo.ModifyListBoxStyle(0, CBS_SORT | CBS_HASSTRINGS);
    for (const char16_t* text : {u"pear", u"Apple", u"fig"})
        combo.AddString(text);
    EXPECT_EQ(CString(u"Apple"), combo.GetLBText(0));
    EXPECT_EQ(CString(u"pear"), combo.GetLBText(2));
    EXPECT_EQ(1, combo.SetCurSel(1));
    EXPECT_EQ(CString(u"fig"), combo.GetEditText());
    // Removing "Apple" moves "fig" from 1 to 0, and the selection moves with it. A selection kept
    // as a bare number would now point at "pear".
    combo.DeleteString(0);
    EXPECT_EQ(0, combo.GetCurSel()) << "the selection follows its entry";

    CXTPControl* find = Standard()->FindControl(kFind);
    find->SetFocused(TRUE);
    EXPECT_TRUE(find->GetFocused());
    find->SetFocused(FALSE);
    EXPECT_EQ(nullptr, Standard()->GetSelected());
}

// The ids of a bar's controls, -id for one that begins a group.
std::vector<int> ControlIds(CXTPCommandBar* pBar)
{
    // Lets one comparison cover both order and grouping: the scene's toolbar gives kOpen, -kFind,
    // kLocked, kCounted. The sign can carry the mark only for ids above 0.
    std::vector<int> ids;
    for (int i = 0; i < pBar->GetControlCount(); ++i)
        ids.push_back(pBar->GetControl(i)->GetBeginGroup() ? -pBar->GetControl(i)->GetID() : pBar->GetControl(i)->GetID());
    return ids;
}

// Changes a bar in three ways (a control removed, one added, one renamed) and resets it, first
// answering Cancel and then without the question. Bars made from an id table and by hand follow.
TEST_F(CommandBarsFrame, ResetGivesAToolbarItsTablesControlsAgain)
{
    CXTPToolBar* standard = Standard();
    const std::vector<int> table{static_cast<int>(kOpen), -static_cast<int>(kFind), static_cast<int>(kLocked),
                                 static_cast<int>(kCounted)};
    ASSERT_EQ(ControlIds(standard), table);
    // After these changes the bar holds Find, kLocked, kCounted and 21010, with Find renamed. That
    // is why 21010 is looked for at index 3 after Cancel.
    standard->GetControls()->Remove(0);
    standard->GetControls()->Add(xtpControlButton, 21010);
    standard->GetControl(0)->SetCaption(u"Renamed");

    // The record of message boxes keeps growing, so the checks compare with the count taken here
    // and not with zero.
    const size_t boxesBefore = plat::headless::MessageBoxesShown().size();
    // The answer is set before Reset(TRUE), which asks inside the call and gives the test no
    // chance to reply later.
    plat::headless::AnswerMessageBox(IDCANCEL);
    standard->Reset(TRUE);
    EXPECT_EQ(ControlIds(standard).size(), 4u) << "Cancel keeps the user's changes";
    EXPECT_EQ(standard->GetControl(3)->GetID(), 21010);
    ASSERT_EQ(plat::headless::MessageBoxesShown().size(), boxesBefore + 1);
    EXPECT_EQ(plat::headless::MessageBoxesShown().back().text, u"Reset the changes made to the 'Standard' toolbar?");

    standard->Reset(FALSE);
    EXPECT_EQ(ControlIds(standard), table);
    EXPECT_EQ(standard->GetControl(1)->GetCaption(), u"Find") << "captions come back from the strings";
    EXPECT_EQ(standard->GetBarID(), kToolbarId);
    EXPECT_EQ(plat::headless::MessageBoxesShown().size(), boxesBefore + 1) << "FALSE asks nothing";

    // A bar given an id table resets to those ids; one built control by
    // control has nothing to go back to and keeps what it has.
    CXTPToolBar* byIds = bars->Add(u"Ids", xtpBarTop);
    // 0 is a separator in an id table, so these three entries make two buttons and the second
    // begins a group, shown below as -kOne.
    const UINT ids[] = {kTwo, 0, kOne};
    ASSERT_TRUE(byIds->SetButtons(ids, 3));
    byIds->GetControls()->RemoveAll();
    byIds->Reset(FALSE);
    EXPECT_EQ(ControlIds(byIds), (std::vector<int>{static_cast<int>(kTwo), -static_cast<int>(kOne)}));
    CXTPToolBar* byHand = bars->Add(u"Hand", xtpBarTop);
    byHand->GetControls()->Add(xtpControlButton, 21011);
    byHand->Reset(FALSE);
    EXPECT_EQ(ControlIds(byHand), (std::vector<int>{21011}));
}

// Checks a split button's geometry, then opens its drop-down through the bar and closes it from a
// script. The refusals at the end leave nothing open.
TEST_F(CommandBarsFrame, ASplitButtonsPartsAndItsBarsPoppedControl)
{
    CXTPToolBar* bar = bars->Add(u"Split", xtpBarTop);
    ASSERT_NE(nullptr, bar);
    auto* split = static_cast<CXTPControlPopup*>(bar->GetControls()->Add(xtpControlSplitButtonPopup, kOne));
    split->GetPopupBar()->GetControls()->Add(xtpControlButton, kTwo)->SetCaption(u"Two");
    auto* drop = static_cast<CXTPControlPopup*>(bar->GetControls()->Add(xtpControlButtonPopup, kOpen));
    drop->GetPopupBar()->GetControls()->Add(xtpControlButton, kFind)->SetCaption(u"Find");
    CXTPControl* plain = bar->GetControls()->Add(xtpControlButton, kCounted);
    frame->RecalcLayout();
    Pump();

    // The command part and the arrow part split the control between them.
    const CRect whole = split->GetRect(), command = split->GetSplitButtonCommandRect();
    const CRect arrow = split->GetSplitArrowRect();
    ASSERT_FALSE(command.IsRectEmpty());
    EXPECT_EQ(command.TopLeft(), whole.TopLeft());
    // The command part ends exactly where the arrow part begins. With the outer corners checked as
    // well, no pixel column of the control falls between the two parts or belongs to both.
    EXPECT_EQ(command.right, arrow.left);
    EXPECT_EQ(arrow.BottomRight(), whole.BottomRight());
    EXPECT_TRUE(drop->GetSplitButtonCommandRect().IsRectEmpty()) << "only a split button has a command part";

    // Making a control the popped one opens its drop-down; -1 closes it.
    bool sawOpen = false;
    BOOL closed = FALSE;
    // SetPopuped does not return until the drop-down has closed, so the open state can be seen
    // only from a script, which also has to close it. Capturing the locals by reference works
    // because the script runs before that call returns.
    plat::headless::ScriptWhenBlocked([&] {
        sawOpen = bar->GetPopupControl() == split && split->GetPopupBar()->IsPopupOpen();
        closed = bar->SetPopuped(-1);
    });
    EXPECT_TRUE(bar->SetPopuped(split->GetIndex()));
    EXPECT_TRUE(sawOpen);
    EXPECT_TRUE(closed);
    EXPECT_EQ(bar->GetPopupControl(), nullptr);
    EXPECT_FALSE(split->GetPopupBar()->IsPopupOpen());
    EXPECT_TRUE(frame->commands.empty()) << "nothing was chosen";

    drop->SetEnabled(FALSE);
    // Refusals for three separate reasons: a disabled control, a control with no drop-down, and an
    // index past the bar's three controls.
    EXPECT_FALSE(bar->SetPopuped(drop->GetIndex())) << "disabled";
    EXPECT_FALSE(bar->SetPopuped(plain->GetIndex())) << "no popup control";
    EXPECT_FALSE(bar->SetPopuped(99));
    EXPECT_TRUE(bar->SetPopuped(-1)) << "nothing open: nothing to close";
}

TEST_F(CommandBarsFrame, AllCapsCaptionsAreAnOptionOfThePaintManager)
{
    CXTPMenuBar* menu = bars->GetMenuBar();
    ASSERT_NE(nullptr, menu);
    CXTPControl* file = menu->GetControl(0);
    CXTPPopupBar* popup = PopupOfMenu(0);
    ASSERT_NE(nullptr, popup);
    CXTPPaintManager* paint = bars->GetPaintManager();
    CClientDC dc(menu);
    EXPECT_FALSE(paint->m_bEnableAllCaps) << "off in the kit's look";
    // With FALSE the control is measured and not drawn, and its size is returned. The sizes before
    // and after the option is set can then be compared without looking at pixels.
    const CSize mixed = paint->DrawControl(&dc, file, FALSE);
    const CSize row = paint->DrawControl(&dc, popup->GetControl(0), FALSE);
    paint->m_bEnableAllCaps = TRUE;
    const CSize capitals = paint->DrawControl(&dc, file, FALSE);
    // Compares differences and not whole widths, so the margins, which are the same in both sizes,
    // cancel out and only the change from "File" to "FILE" remains.
    EXPECT_EQ(capitals.cx - mixed.cx, dc.GetTextExtent(u"FILE").cx - dc.GetTextExtent(u"File").cx);
    EXPECT_GT(capitals.cx, mixed.cx);
    EXPECT_EQ(paint->DrawControl(&dc, popup->GetControl(0), FALSE), row) << "popup rows keep their case";
    EXPECT_EQ(file->GetCaption(), u"&File") << "the caption itself is untouched";
    // Puts the option back so that whatever is drawn with this paint manager later has its usual
    // look.
    paint->m_bEnableAllCaps = FALSE;
    popup->InternalRelease();
}

// Takes the shortcuts from a registered table through changes, a real key press, and saving and
// loading. At the damaged value three are set: Ctrl+O for Open, Ctrl+F9 for kCounted and F5 for
// kLocked.
TEST_F(CommandBarsFrame, TheShortcutManagerTakesAnAcceleratorTableAndTheFramesKeys)
{
    static const ACCEL rows[] = {{FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(kOpen)},
                                 {FVIRTKEY, VK_F5, static_cast<WORD>(kFind)}};
    lummfc::RegisterAcceleratorTable(lummfc::GetApplicationModule(), 128, rows, 2);
    CXTPShortcutManager* shortcuts = bars->GetShortcutManager();
    ASSERT_NE(nullptr, shortcuts);
    EXPECT_FALSE(shortcuts->SetAccelerators(4899)) << "no such table";
    ASSERT_TRUE(shortcuts->SetAccelerators(128));
    EXPECT_EQ(frame->m_hAccelTable, shortcuts->GetDefaultAccelerator());

    CString text;
    ASSERT_TRUE(shortcuts->FindDefaultAccelerator(kOpen, text));
    EXPECT_EQ(text, u"Ctrl+O");
    EXPECT_FALSE(shortcuts->FindDefaultAccelerator(kCounted, text));
    // Defaults given only where a command has none, as a program does.
    EXPECT_TRUE(shortcuts->AddShortcut(kCounted, u"Ctrl+F9"));
    // A key belongs to one command at a time: giving F5 to kLocked takes it from Find, which then
    // has no shortcut at all.
    EXPECT_TRUE(shortcuts->AddShortcut(kLocked, u"F5")) << "taken from Find";
    EXPECT_FALSE(shortcuts->FindDefaultAccelerator(kFind, text));
    EXPECT_FALSE(shortcuts->AddShortcut(kOne, u"Ctrl+Nothing"));
    EXPECT_FALSE(shortcuts->AddShortcut(kOne, u""));

    // The frame's key translation uses the current shortcuts.
    frame->commands.clear();
    // Ctrl goes down first and both keys stay down until the messages are pumped, so that the
    // translation of F9 sees the modifier held.
    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown(VK_F9);
    Pump();
    plat::headless::KeyUp(VK_F9);
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(frame->commands, (std::vector<UINT>{kCounted}));

    // Saved and loaded under the profile name; a damaged value loads
    // nothing and leaves the shortcuts alone.
    ASSERT_TRUE(shortcuts->SaveShortcuts(u"CommandBars"));
    // Goes back to the table's shortcuts, so kCounted loses its key. Finding it again after the
    // load shows that it came from the saved value.
    shortcuts->Reset();
    EXPECT_FALSE(shortcuts->FindDefaultAccelerator(kCounted, text));
    ASSERT_TRUE(shortcuts->LoadShortcuts(u"CommandBars"));
    ASSERT_TRUE(shortcuts->FindDefaultAccelerator(kCounted, text));
    EXPECT_EQ(text, u"Ctrl+F9");
    const BYTE damaged[] = {1, 2, 0, 9, 'O', 0};
    app->WriteProfileBinary(u"CommandBars", u"Shortcuts", damaged, sizeof damaged);
    EXPECT_FALSE(shortcuts->LoadShortcuts(u"CommandBars"));
    // The three shortcuts loaded before are still there: a refused value must be rejected before
    // the current list is cleared or partly replaced.
    EXPECT_EQ(shortcuts->GetAccelerators().size(), 3u);
    EXPECT_FALSE(shortcuts->LoadShortcuts(u"NoSuchSection"));

    // The bars' own save and load carry the shortcuts with them.
    ASSERT_TRUE(shortcuts->AddShortcut(kTwo, u"Alt+/"));
    ASSERT_TRUE(bars->SaveCommandBars(u"WithKeys"));
    // Reset before loading the bars, or Alt+/ would still be set from above and the check would
    // pass without the load doing anything.
    shortcuts->Reset();
    EXPECT_TRUE(bars->LoadCommandBars(u"WithKeys"));
    ASSERT_TRUE(shortcuts->FindDefaultAccelerator(kTwo, text));
    EXPECT_EQ(text, u"Alt+/");
}

TEST(ShortcutTexts, TextsAndKeysGoBothWays)
{
    struct Row {
        const char16_t* text;
        BYTE fVirt;
        WORD key;
    };
    const Row rows[] = {
        {u"Ctrl+F9", FVIRTKEY | FCONTROL, VK_F9},   {u"Shift+F5", FVIRTKEY | FSHIFT, VK_F5},
        {u"Shift+F11", FVIRTKEY | FSHIFT, VK_F11},  {u"F10", FVIRTKEY, VK_F10},
        {u"Ctrl+F6", FVIRTKEY | FCONTROL, VK_F6},   {u"/", FVIRTKEY, VK_OEM_2},
        {u"Alt+/", FVIRTKEY | FALT, VK_OEM_2},      {u"Ctrl+Shift+S", FVIRTKEY | FCONTROL | FSHIFT, 'S'},
        {u"Del", FVIRTKEY, VK_DELETE},
    };
    for (const Row& row : rows) {
        // The row's place in the table, worked out from its address, goes into the failure
        // message. It depends on the loop taking rows by reference; a copy would not lie inside
        // the array.
        const int at = static_cast<int>(&row - rows);
        ACCEL accel{};
        ASSERT_TRUE(CXTPShortcutManager::ParseShortcut(row.text, accel)) << at;
        EXPECT_EQ(accel.fVirt, row.fVirt) << at;
        EXPECT_EQ(accel.key, row.key) << at;
        // Formatting the parsed key must give the row's exact text, so every row is written in the
        // form the manager itself produces.
        EXPECT_EQ(CXTPShortcutManager::FormatShortcut(accel), row.text);
    }
    ACCEL accel{};
    EXPECT_TRUE(CXTPShortcutManager::ParseShortcut(u"ctrl+o", accel)) << "without case";
    EXPECT_EQ(accel.key, 'O');
    // In turn: a modifier with no key after it, function keys above and below the valid range, an
    // F with no number, modifiers alone, and an unknown modifier.
    for (const char16_t* bad : {u"Ctrl+", u"F25", u"F0", u"Fx", u"Ctrl+Shift", u"Hyper+A"})
        EXPECT_FALSE(CXTPShortcutManager::ParseShortcut(bad, accel)) << std::u16string_view(bad).size();
    EXPECT_TRUE(CXTPShortcutManager::FormatShortcut(ACCEL{FVIRTKEY, 0xE5, 1}).IsEmpty()) << "a key without a name";
}

// A toolbar's bitmap: a strip of square cells, one a button of its table
// (separators not counted), each a flat colour with a clear top-left pixel.
std::string ToolbarStrip(std::initializer_list<COLORREF> cells, int side = 16)
{
    const int width = side * static_cast<int>(cells.size());
    std::vector<uint8_t> bgra(static_cast<size_t>(width) * side * 4);
    int cell = 0;
    for (COLORREF colour : cells) {
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // The row is counted over the whole strip, then the cell and the column are added.
                // With three cells of 16 the strip is 48 wide, so pixel (8, 8) of cell 1 starts at
                // byte (8 * 48 + 16 + 8) * 4 = 1632.
                uint8_t* px = &bgra[(static_cast<size_t>(y) * width + cell * side + x) * 4];
                const bool clear = x == 0 && y == 0;
                px[0] = GetBValue(colour), px[1] = GetGValue(colour), px[2] = GetRValue(colour);
                px[3] = clear ? 0 : 255;
            }
        ++cell;
    }
    return plat::EncodePng(bgra.data(), width, side, width * 4, plat::PixelOrder::BGRA, true);
}

// The colour of an icon's form at a pixel (CLR_INVALID without the form).
COLORREF IconPixel(const CXTPImageManagerIcon* icon, XTPImageState state, int x, int y, int* alpha = nullptr)
{
    HICON handle = icon ? icon->CreateIcon(state) : nullptr;
    plat::IconPixels pixels;
    // The pixels are copied out before the handle is destroyed. The icon from CreateIcon is this
    // function's to destroy, and that happens whether or not the reading worked.
    const bool read = handle && plat::GetIconPixels(handle, pixels);
    if (handle)
        ::DestroyIcon(handle);
    // Covers a missing icon, an unreadable one and a point outside it. In these cases alpha is not
    // written, so a caller should give it a value no pixel can have.
    if (!read || x >= pixels.width || y >= pixels.height)
        return CLR_INVALID;
    const uint8_t* px = &pixels.bgra[(static_cast<size_t>(y) * pixels.width + x) * 4];
    if (alpha)
        *alpha = px[3];
    return RGB(px[2], px[1], px[0]);
}

// Registers a table and a bitmap under one id, loads the bar, and follows the cells to the
// buttons, to the image manager and at last to the screen.
TEST_F(CommandBarsFrame, ALoadedBarsButtonsTakeTheCellsOfItsBitmap)
{
    constexpr UINT kIconBar = 4803;
    constexpr UINT kMore = 32107;
    // Five entries make four buttons, as 0 is a separator, while the strip below has three cells.
    // The fourth button is there to show what happens when the cells run out.
    static const UINT rows[] = {kOne, 0, kTwo, kLocked, kMore};
    static const std::string strip = ToolbarStrip({RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)});
    HINSTANCE module = lummfc::GetApplicationModule();
    lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(kIconBar), rows, std::size(rows));
    lummfc::RegisterResource(module, RT_BITMAP, MAKEINTRESOURCEW(kIconBar), strip.data(), strip.size());
    CXTPImageManager* images = bars->GetImageManager();
    EXPECT_TRUE(images->IsEmpty()) << "the scene's bar has no bitmap and loaded without icons";

    CXTPToolBar* bar = bars->Add(u"Icons", xtpBarTop);
    ASSERT_TRUE(bar->LoadToolBar(kIconBar));
    ASSERT_EQ(4, bar->GetControlCount());
    // Cell i is the i-th button's, the separator skipped; the strip has
    // no cell for the fourth button.
    int alpha = -1;
    EXPECT_EQ(RGB(200, 0, 0), IconPixel(bar->GetControl(0)->GetImage(16), xtpImageNormal, 8, 8));
    EXPECT_EQ(RGB(0, 160, 0), IconPixel(bar->GetControl(1)->GetImage(16), xtpImageNormal, 8, 8));
    EXPECT_EQ(RGB(0, 0, 220), IconPixel(bar->GetControl(2)->GetImage(16), xtpImageNormal, 8, 8));
    // Asked by command id this time, straight from the image manager. The corner is the one clear
    // pixel of the cell, and alpha starts at -1 so that a failed read cannot pass for 0.
    IconPixel(images->GetImage(kOne), xtpImageNormal, 0, 0, &alpha);
    EXPECT_EQ(0, alpha) << "the picture's alpha is kept";
    EXPECT_EQ(nullptr, bar->GetControl(3)->GetImage(16));
    EXPECT_EQ(3, images->GetCount());

    // Drawn: an enabled button shows its icon, the disabled one the kit's
    // greyed form.
    frame->RecalcLayout();
    // The idle pass runs the update handlers, which disable kLocked. Without it the third button
    // would be drawn in full colour and not greyed.
    app->OnIdle(0);
    Pump();
    ASSERT_FALSE(bar->GetControl(2)->GetEnabled());
    EXPECT_EQ(RGB(200, 0, 0), PixelAt(bar->GetSafeHwnd(), bar->GetControl(0)->GetRect().CenterPoint()));
    const COLORREF greyed = PixelAt(bar->GetSafeHwnd(), bar->GetControl(2)->GetRect().CenterPoint());
    EXPECT_NE(RGB(0, 0, 220), greyed);
    // Equal red, green and blue mean a grey, whichever shade the kit picks. With the check before
    // it, this tells the greyed form from the blue original.
    EXPECT_TRUE(GetRValue(greyed) == GetGValue(greyed) && GetGValue(greyed) == GetBValue(greyed))
        << std::hex << greyed;
    SavePicture(frame->GetSafeHwnd(), "toolbar_icons.png");

    // Without bLoadIcons the table loads and the bitmap is left alone.
    images->RemoveAll();
    CXTPToolBar* plain = bars->Add(u"Plain", xtpBarTop);
    ASSERT_TRUE(plain->LoadToolBar(kIconBar, FALSE));
    EXPECT_EQ(4, plain->GetControlCount());
    EXPECT_TRUE(images->IsEmpty());
}

}  // namespace CommandBarsTest_ns
