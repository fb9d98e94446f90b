// The design canvas host without and with a form: construction and its
// docked pane, the keys and the wheel, cursors, sizes and scroll ranges,
// the design options, destruction and the mini toolbar.
#include "tests/formdesigner/canvas/FormCtrlScene.h"

#include "tests/controls/ControlScenes.h"
#include "lumdesignkit/tests/TiRecordingWindow.h"

#include "lumide/formdesigner/canvas/CXTPDockingPaneOffice2013Theme_Form.h"
#include "lumide/formdesigner/canvas/CreateDragCursor.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/gdi/CImageList.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMDIFrameWnd.h"
#include "lumuikit/commandbars/CXTPMiniToolBar.h"
#include "lumuikit/docking/XTPDockingPaneDefines.h"
#include "platform/window/Headless.h"
#include "platform/window/Icon.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <vector>

namespace FormCtrlHostTest {

// Serves both directions: SIF_ALL before a read, SIF_POS before a write. With SIF_POS the range
// and the page stay as they are, so a test can move the position alone.
SCROLLINFO Info(UINT mask)
{
    SCROLLINFO info{};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = mask;
    return info;
}

// Holds just the window, the message and the key. Control is not part of a key message, so a test
// that needs it held must inject it apart from this.
MSG KeyMessage(HWND window, UINT key)
{
    MSG msg{};
    msg.hwnd = window;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    return msg;
}

// A 16 x 16 icon of one opaque colour.
HICON SolidIcon(uint8_t b, uint8_t g, uint8_t r)
{
    // 16 * 16 pixels of four bytes are 1024 bytes, in the order blue, green, red, alpha, which is
    // also the order of the parameters. SolidIcon(0, 0, 255) is therefore red.
    std::vector<uint8_t> bgra(16 * 16 * 4);
    for (size_t i = 0; i < bgra.size(); i += 4) {
        bgra[i] = b;
        bgra[i + 1] = g;
        bgra[i + 2] = r;
        bgra[i + 3] = 255;
    }
    // The icon belongs to the caller, who destroys it once an image list has taken it.
    return plat::CreateIconFromPixels(16, 16, bgra.data());
}

}  // namespace FormCtrlHostTest

using namespace FormCtrlHostTest;

// Adds no state of its own; the canvas, the view, the item and the frame's sites that the tests
// use are inherited.
class FormCtrlHost : public FormCtrlFixture {};

TEST_F(FormCtrlHost, ConstructionPaneAndTheme)
{
    MakeCanvas(false);
    EXPECT_EQ(canvas->GetPositionUnits(), (std::array<int32_t, 6>{0, 1, 0, 1, 0, 1}));
    EXPECT_NE(canvas->GetPendingUndo(), nullptr);

    // Enter and Escape never close the canvas.
    canvas->SendMessage(WM_COMMAND, IDOK);
    canvas->SendMessage(WM_COMMAND, IDCANCEL);
    // The window itself is asked, since the two commands' results would not tell whether it
    // survived.
    EXPECT_TRUE(IsWindow(canvas->GetSafeHwnd()));

    CXTPDockingPaneManager& panes = canvas->GetPaneManager();
    CXTPDockingPane* pane = panes.FindPane(QDFORMCTRL_INVISIBLEPANE);
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(panes.IsPaneClosed(pane));
    CBarInvisibleObject* list = canvas->GetInvisiblePane();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->GetSafeHwnd());
    // The list keeps its way back to the canvas here; the test of the frame's panes below goes
    // through this same owner.
    EXPECT_EQ(list->Owner(), canvas.get());

    // The cast proves which paint manager is installed; with another one the colours below would
    // not be there to read.
    auto* theme = dynamic_cast<CXTPDockingPaneOffice2013Theme_Form*>(panes.GetPaintManager());
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->m_clrCaptionBorder, RGB(157, 159, 162));
    EXPECT_EQ(theme->m_clrCaptionText, RGB(0, 0, 0));
    EXPECT_EQ(theme->m_clrCaptionFill, RGB(225, 225, 225));
    const XTPDockingPaneTabColorSet& tabs = theme->GetPanelTabColors();
    EXPECT_EQ(tabs.clrSelected, RGB(60, 70, 72));
    EXPECT_EQ(tabs.clrNormal, RGB(57, 57, 60));
    EXPECT_EQ(tabs.clrBorder, RGB(157, 152, 162));
    EXPECT_EQ(tabs.clrText, RGB(255, 255, 255));
    EXPECT_EQ(tabs.clrGround, RGB(225, 225, 225));
    EXPECT_EQ(theme->GetPanelTabLayout(), 1);
    EXPECT_EQ(panes.GetDockingContextStickerStyle(), 1);
    EXPECT_TRUE(panes.IsThemedFloatingFrames());
    EXPECT_TRUE(panes.IsSplitterTracker());
    EXPECT_TRUE(panes.GetShowContentsWhileDragging());
    EXPECT_TRUE(panes.IsAlphaDockingContext());

    // The docking notifications: 1 attaches, 4 answers 1, others 0.
    EXPECT_EQ(canvas->SendMessage(XTPWM_DOCKINGPANE_NOTIFY, XTP_DPN_ACTION, 0), 1);
    // An unhandled notification must answer 0. For the show notification the pane travels in
    // LPARAM, and the canvas answers by attaching its list as that pane's child.
    EXPECT_EQ(canvas->SendMessage(XTPWM_DOCKINGPANE_NOTIFY, XTP_DPN_CLOSEPANE, 0), 0);
    EXPECT_EQ(canvas->SendMessage(XTPWM_DOCKINGPANE_NOTIFY, XTP_DPN_SHOWWINDOW, reinterpret_cast<LPARAM>(pane)), 1);
    EXPECT_EQ(pane->GetChild(), list);

    // Closed, then shown again by WM_COMMAND 3913.
    panes.ClosePane(QDFORMCTRL_INVISIBLEPANE);
    // Without this check the reopening below would also pass if the pane had never closed.
    ASSERT_TRUE(panes.IsPaneClosed(QDFORMCTRL_INVISIBLEPANE));
    canvas->SendMessage(WM_COMMAND, QDFORMCTRL_INVISIBLEPANE);
    EXPECT_FALSE(panes.IsPaneClosed(QDFORMCTRL_INVISIBLEPANE));
    // The command does more than reopen the pane: it also makes it the active one.
    EXPECT_EQ(panes.GetActivePane(), panes.FindPane(QDFORMCTRL_INVISIBLEPANE));
}

// The invisible-object pane reaches the frame's query and dataset panes
// through the shell site the canvas was made with; a shell without those
// panes answers none.
TEST_F(FormCtrlHost, TheInvisibleObjectPaneReachesTheFramesPanesThroughTheShell)
{
    // Two windows of their own, so that an answer with the wrong pane's handle would show.
    TiRecordingWindow datasetPane{2035};
    TiRecordingWindow queryPane{2035};
    std::vector<std::pair<int, int>> refreshes;
    frameSites.datasetPane = [&] { return datasetPane.Handle(); };
    frameSites.queryPane = [&] { return queryPane.Handle(); };
    frameSites.refreshDatasetPane = [&](int show, int clear) { refreshes.emplace_back(show, clear); };
    MakeCanvas();
    CBarInvisibleObject* list = canvas->GetInvisiblePane();
    ASSERT_NE(list, nullptr);
    InvisibleObjectOwner* owner = list->Owner();
    // The cast turns the canvas pointer into its owner base before comparing, as the two addresses
    // need not be equal as plain numbers.
    ASSERT_EQ(owner, static_cast<InvisibleObjectOwner*>(canvas.get()));
    EXPECT_EQ(owner->GetDatasetPane(), datasetPane.Handle());
    EXPECT_EQ(owner->GetQueryPane(), queryPane.Handle());
    // A normal dataset's item deleted: the dataset pane refreshes (0, 1).
    ASSERT_EQ(list->List().GetItemCount(), 1);
    // Each row carries its object's pointer as item data; that pointer is also what the removal
    // message expects in WPARAM.
    auto* dataset = reinterpret_cast<Cy_Object*>(list->List().GetItemData(0));
    ASSERT_NE(dataset, nullptr);
    list->SendMessage(QDINV_MSG_REMOVED, reinterpret_cast<WPARAM>(dataset));
    EXPECT_EQ(list->List().GetItemCount(), 0);
    // Exactly one refresh: show is 0 and clear is 1. A second call would add another pair and fail
    // here.
    EXPECT_EQ(refreshes, (std::vector<std::pair<int, int>>{{0, 1}}));

    // The sites are asked again at each call, not remembered from construction, so emptying them
    // now changes the same owner's answers to null.
    frameSites.datasetPane = nullptr;
    frameSites.queryPane = nullptr;
    EXPECT_EQ(owner->GetDatasetPane(), nullptr);
    EXPECT_EQ(owner->GetQueryPane(), nullptr);
}

TEST_F(FormCtrlHost, BackgroundIsTheCanvasGrey)
{
    MakeCanvas(false);
    plat::headless::Image image;
    {
        // The inner block ends the device context's life before the window's picture is read. The
        // result 1 says that the canvas erased the background itself.
        CClientDC dc(canvas.get());
        EXPECT_EQ(canvas->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc())), 1);
    }
    ASSERT_TRUE(plat::headless::GetWindowImage(canvas->GetSafeHwnd(), &image));
    // A pixel right of the pane and above the form's place.
    const size_t at = (size_t(5) * size_t(image.width) + size_t(image.width - 3)) * 4;
    // The pixel is in row 5, third from the right. With a width of 700 its offset is (5 * 700 +
    // 697) * 4 = 16788, and offset + 2 is the last byte read.
    ASSERT_LT(at + 2, image.bgra.size());
    EXPECT_EQ(image.bgra[at], 225);
    EXPECT_EQ(image.bgra[at + 1], 225);
    EXPECT_EQ(image.bgra[at + 2], 225);
}

TEST_F(FormCtrlHost, ZoomKeysAndControlWheel)
{
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    ASSERT_NE(form, nullptr);
    struct Row {
        int from;
        UINT key;
        int to;
    };
    // A step is 10 and the zoom stays within 20 to 400. A step that would leave the range is
    // refused, not shortened: 395 would become 405 and stays 395, while 390 reaches 400 exactly.
    const Row rows[] = {{390, VK_OEM_PLUS, 400}, {395, VK_ADD, 395}, {400, VK_ADD, 400},
                        {30, VK_OEM_MINUS, 20},  {20, VK_SUBTRACT, 20}, {100, VK_ADD, 110}};
    // The key messages below carry no modifier, so Control must really be down, and pumped
    // through, before the first of them.
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    FormObjectScene::Pump();
    for (const Row& row : rows) {
        // Puts the form at the row's starting zoom, whatever the row before left.
        form->DoZoom(row.from, 0, -1, 1);
        MSG msg = KeyMessage(canvas->GetSafeHwnd(), row.key);
        // The key counts as consumed even where the zoom is refused, so it does not travel on as
        // an ordinary key.
        EXPECT_TRUE(canvas->PreTranslateMessage(&msg)) << row.from << " the key is consumed";
        EXPECT_EQ(form->GetZoom(), row.to) << row.from;
    }
    (void)plat::headless::KeyUp(VK_CONTROL);
    FormObjectScene::Pump();
    // Six keys were pressed but three changed the zoom. The view hears of those three; neither the
    // refused steps nor the direct DoZoom calls are reported to it.
    EXPECT_EQ(view.zooms, (std::vector<int>{400, 20, 110}));

    // The wheel with Control steps the same way.
    for (const Row& row : rows) {
        form->DoZoom(row.from, 0, -1, 1);
        // The table is used again: a plus key becomes a notch up (120), a minus key a notch down
        // (-120). Control has been released by now, so it is MK_CONTROL in the message that makes
        // this a zoom.
        const bool up = row.key == VK_ADD || row.key == VK_OEM_PLUS;
        canvas->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, up ? 120 : -120), MAKELPARAM(10, 10));
        EXPECT_EQ(form->GetZoom(), row.to) << row.from << " wheel";
    }
}

TEST_F(FormCtrlHost, F2AndTheInPlaceEditorPassTheAccelerators)
{
    MakeCanvas();
    // F5 is the counterpart to F2: it shows that the table is in use, so that silence after F2
    // means something.
    ACCEL keys[] = {{FVIRTKEY, VK_F2, 40001}, {FVIRTKEY, VK_F5, 40002}};
    HACCEL accel = CreateAcceleratorTableW(keys, 2);
    std::vector<UINT> commands;
    frameSites.accelerators = [accel] { return accel; };
    // Code 0 is an executed command; routing with other codes, such as update queries, is let
    // through uncounted. TRUE reports the command as handled.
    frameSites.routeCommand = [&](UINT id, int code, void*, AFX_CMDHANDLERINFO*) {
        if (code == 0 && id >= 40001)
            commands.push_back(id);
        return TRUE;
    };
    MSG f2 = KeyMessage(canvas->GetSafeHwnd(), VK_F2);
    (void)canvas->PreTranslateMessage(&f2);
    EXPECT_TRUE(commands.empty()) << "F2 goes to the form, not the accelerator";
    MSG f5 = KeyMessage(canvas->GetSafeHwnd(), VK_F5);
    EXPECT_TRUE(canvas->PreTranslateMessage(&f5));
    // The list still holds just F5's command, so the earlier F2 has not arrived late either.
    EXPECT_EQ(commands, (std::vector<UINT>{40002}));
    DestroyAcceleratorTable(accel);
}

TEST_F(FormCtrlHost, WheelScrollsByTheRawDeltaWithinTheRange)
{
    MakeCanvas();
    const HWND form = canvas->GetDesignForm()->GetWindowHandle();
    SCROLLINFO info = Info(SIF_ALL);
    ASSERT_TRUE(::GetScrollInfo(form, SB_VERT, &info));
    ASSERT_EQ(info.nMax, 12800);
    // The page depends on the window's size, so the last row of the table is worked out from it
    // instead of being fixed.
    const int page = int(info.nPage);
    CRect window;
    canvas->GetWindowRect(&window);
    // A wheel message carries screen coordinates, hence the window's own corner plus 300.
    const LPARAM inside = MAKELPARAM(window.left + 300, window.top + 300);
    struct Row {
        int from;
        short delta;
        int to;
    };
    // The new position is the old one minus the delta, kept between 0 and 12800 - page. 60 - 120
    // gives -60 and stops at 0. With a page of 500 the last row starts at 12250, would reach 12370
    // and stops at 12300.
    const Row rows[] = {{0, -120, 120}, {240, 120, 120}, {60, 120, 0}, {12800 - page - 50, -120, 12800 - page}};
    for (const Row& row : rows) {
        // Just the position is set; a wider mask would overwrite the range and page with the zeros
        // of the fresh structure.
        SCROLLINFO set = Info(SIF_POS);
        set.nPos = row.from;
        (void)::SetScrollInfo(form, SB_VERT, &set, TRUE);
        canvas->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, row.delta), inside);
        ASSERT_TRUE(::GetScrollInfo(form, SB_VERT, &info));
        EXPECT_EQ(info.nPos, row.to) << row.from << " " << row.delta;
        // The form keeps its own offset beside the bar's, 1 being the vertical axis. If the two
        // parted, the form would be drawn somewhere other than the bar shows.
        EXPECT_EQ(canvas->GetDesignForm()->GetScrollPos(1), row.to);
    }
}

TEST_F(FormCtrlHost, SizesAndScrollRanges)
{
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    const HWND window = form->GetWindowHandle();
    canvas->SetScrollRanges(12800, 12800);
    const Cy_Rect base = form->GetBaseRect();
    SCROLLINFO h = Info(SIF_ALL), v = Info(SIF_ALL);
    ASSERT_TRUE(::GetScrollInfo(window, SB_HORZ, &h));
    ASSERT_TRUE(::GetScrollInfo(window, SB_VERT, &v));
    EXPECT_EQ(h.nMax, 12800);
    EXPECT_EQ(v.nMax, 12800);
    // The pages come from the base rectangle, 30 more across and 30 less down: a base of 600 x 400
    // gives pages of 630 and 370.
    EXPECT_EQ(int(h.nPage), base.right + 30 - base.left);
    EXPECT_EQ(int(v.nPage), base.bottom - 30 - base.top);
    EXPECT_EQ(h.nPos, 0);
    EXPECT_EQ(v.nPos, 0);

    // Scrolled to the end, then sized: the positions come back inside.
    for (int bar : {SB_HORZ, SB_VERT}) {
        // 12790 is within the range, but added to a client more than 10 wide or high it runs past
        // 12800, so the sizing below has something to correct.
        SCROLLINFO set = Info(SIF_POS);
        set.nPos = 12790;
        (void)::SetScrollInfo(window, bar, &set, TRUE);
    }
    // The position arguments are ignored because of SWP_NOMOVE; this only sizes the canvas, which
    // makes it lay out again.
    canvas->SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
    RECT client{};
    ::GetClientRect(window, &client);
    ASSERT_TRUE(::GetScrollInfo(window, SB_HORZ, &h));
    ASSERT_TRUE(::GetScrollInfo(window, SB_VERT, &v));
    // The last visible pixel, position plus client size, may not pass the end of the range.
    EXPECT_LE(h.nPos + client.right, 12800);
    EXPECT_LE(v.nPos + client.bottom, 12800);
    EXPECT_GE(h.nPos, 0);
    EXPECT_EQ(form->GetScrollPos(0), h.nPos);
    EXPECT_EQ(form->GetScrollPos(1), v.nPos);

    // The form window and its bars fill what the docked pane leaves.
    CRect canvasClient;
    canvas->GetClientRect(&canvasClient);
    CRect formRect;
    CWnd::FromHandle(window)->GetWindowRect(&formRect);
    // GetWindowRect answers in screen coordinates; the comparison with the canvas's client area
    // needs them converted.
    canvas->ScreenToClient(&formRect);
    EXPECT_EQ(formRect.left, 0);
    EXPECT_EQ(formRect.top, 0);
    EXPECT_EQ(formRect.right, canvasClient.right - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_LT(formRect.bottom, canvasClient.bottom) << "the pane is docked below";
}

TEST_F(FormCtrlHost, TheFormWindowFillsWhatThePaneLeavesFromTheLoadOn)
{
    MakeCanvas();
    CRect client;
    canvas->GetClientRect(&client);
    CRect rest;
    // With reposQuery nothing is moved: the call only works out the rectangle that the docked bars
    // leave over and puts it in rest.
    canvas->RepositionBars(0, 0xFFFF, 0xE900, reposQuery, &rest, &client);
    ASSERT_LT(rest.bottom, client.bottom) << "the pane is docked below";
    // The form window, its vertical bar at its right and its horizontal bar
    // below it.
    auto placeOf = [&](HWND window) {
        CRect rect;
        CWnd::FromHandle(window)->GetWindowRect(&rect);
        canvas->ScreenToClient(&rect);
        return rect;
    };
    const CRect formRect = placeOf(canvas->GetDesignForm()->GetWindowHandle());
    const CRect vertical = placeOf(canvas->FormScrollBar(SB_VERT).GetSafeHwnd());
    const CRect horizontal = placeOf(canvas->FormScrollBar(SB_HORZ).GetSafeHwnd());
    // With rest (0, 0, 700, 400) and bars 17 thick the form is (0, 0, 683, 383), the vertical bar
    // (683, 0, 700, 383) and the horizontal one (0, 383, 683, 400). The small corner square
    // belongs to none of them. No sizing comes before this, so the load alone must have placed
    // them.
    EXPECT_EQ(formRect, CRect(rest.left, rest.top, rest.right - GetSystemMetrics(SM_CXVSCROLL),
                              rest.bottom - GetSystemMetrics(SM_CYHSCROLL)));
    EXPECT_EQ(vertical, CRect(formRect.right, formRect.top, rest.right, formRect.bottom));
    EXPECT_EQ(horizontal, CRect(formRect.left, formRect.bottom, formRect.right, rest.bottom));
}

// The form window's bars are shown by the canvas's two bar controls: their
// numbers are the form window's, and a click on a control, its thumb
// dragged, the wheel and the surface's own scrolling move the form and the
// control alike.
TEST_F(FormCtrlHost, TheScrollBarsShowAndScrollTheForm)
{
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    const HWND window = form->GetWindowHandle();
    // These controls are windows apart from the form window's own scroll numbers, so the two sets
    // can drift unless the canvas copies each change across.
    CScrollBar& vertical = canvas->FormScrollBar(SB_VERT);
    CScrollBar& horizontal = canvas->FormScrollBar(SB_HORZ);
    ASSERT_TRUE(vertical.IsWindowVisible());
    ASSERT_TRUE(horizontal.IsWindowVisible());
    // Compares the three places that hold a position: the visible control, the form window's
    // scroll numbers and the form's own offset. The comparison bar == SB_VERT gives the form's
    // axis, 1 for vertical and 0 for horizontal.
    auto expectInStep = [&](int bar, int position, const char* step) {
        SCROLLINFO shown = Info(SIF_ALL), own = Info(SIF_ALL);
        ASSERT_TRUE(canvas->FormScrollBar(bar).GetScrollInfo(&shown, SIF_ALL)) << step;
        ASSERT_TRUE(::GetScrollInfo(window, bar, &own)) << step;
        EXPECT_EQ(shown.nMax, own.nMax) << step;
        EXPECT_EQ(shown.nPage, own.nPage) << step;
        EXPECT_EQ(own.nPos, position) << step;
        EXPECT_EQ(shown.nPos, position) << step;
        EXPECT_EQ(form->GetScrollPos(bar == SB_VERT), position) << step;
    };
    expectInStep(SB_VERT, 0, "loaded");
    expectInStep(SB_HORZ, 0, "loaded");
    SCROLLINFO v = Info(SIF_ALL);
    ASSERT_TRUE(::GetScrollInfo(window, SB_VERT, &v));
    ASSERT_EQ(v.nMax, 12800);

    // A click on the track below the thumb: a page down.
    canvas->ShowWindow(SW_SHOW);
    canvas->UpdateWindow();
    CRect bar;
    vertical.GetWindowRect(&bar);
    // Makes sure the point 30 above the bar's lower end hits the control; otherwise the click
    // would land on another window and the failure below would mislead.
    ASSERT_EQ(::WindowFromPoint(CPoint(bar.CenterPoint().x, bar.bottom - 30)), vertical.GetSafeHwnd());
    plat::headless::Click(bar.CenterPoint().x, bar.bottom - 30);
    FormObjectScene::Pump();
    // From 0 a page down lands on the page size itself.
    expectInStep(SB_VERT, int(v.nPage), "page down");

    // The thumb dragged to 500 and let go there.
    canvas->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 500), reinterpret_cast<LPARAM>(vertical.GetSafeHwnd()));
    // During the drag just the form is checked; the control and the window's numbers are compared
    // after the thumb is let go. The thumb's place travels in the high word of WPARAM, the
    // control's handle in LPARAM.
    EXPECT_EQ(form->GetScrollPos(1), 500) << "the form follows the thumb";
    canvas->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 500), reinterpret_cast<LPARAM>(vertical.GetSafeHwnd()));
    expectInStep(SB_VERT, 500, "thumb");

    // A line right on the horizontal bar.
    canvas->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(horizontal.GetSafeHwnd()));
    // SB_LINEDOWN has the same value as SB_LINERIGHT, and one line is a single pixel of scrolling:
    // 0 becomes 1.
    expectInStep(SB_HORZ, 1, "line right");

    // The wheel, one notch down.
    CRect whole;
    canvas->GetWindowRect(&whole);
    canvas->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(whole.left + 100, whole.top + 100));
    // The wheel goes on from the thumb's place: 500 + 120 = 620.
    expectInStep(SB_VERT, 620, "wheel");

    // The surface scrolled itself (as it does while a drag passes the edge).
    form->SetScrollPos(1, 300, 1);
    // The canvas learns of the form's own scrolling by this message, after which the bars must
    // read 300 as well.
    canvas->SendMessage(QDFORM_MSG_SCROLLCHANGED, 0, 0);
    expectInStep(SB_VERT, 300, "the surface's own");

    // Scrolled by 100 down and 40 right, the form is drawn moved up and
    // left, and the bars' thumbs show where.
    canvas->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 100), reinterpret_cast<LPARAM>(vertical.GetSafeHwnd()));
    canvas->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), reinterpret_cast<LPARAM>(horizontal.GetSafeHwnd()));
    canvas->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    FormObjectScene::Pump();
    // The form window and its bars, above the docked pane.
    plat::headless::Image composed;
    ASSERT_TRUE(plat::headless::GetComposedImage(canvas->GetSafeHwnd(), &composed));
    CRect below;
    horizontal.GetWindowRect(&below);
    canvas->ScreenToClient(&below);
    // Guards the cut below: a height greater than the picture's would make it grow with empty rows
    // instead of losing some.
    ASSERT_LE(below.bottom, composed.height);
    composed.height = below.bottom;
    // Rows are stored from the top down, so dropping the tail of the buffer removes the docked
    // pane and leaves the rest in place.
    composed.bgra.resize(size_t(composed.width) * composed.height * 4);
    controlscenes::ExpectReference(composed, "canvas/canvas-scrolled");
}

TEST_F(FormCtrlHost, CursorOfTheToolbox)
{
    CImageList first, second;
    ASSERT_TRUE(first.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0));
    ASSERT_TRUE(second.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0));
    // The first list gets red at index 0 and green at index 1. Add copies the pixels, so the icon
    // can be destroyed straight after.
    for (HICON icon : {SolidIcon(0, 0, 255), SolidIcon(0, 255, 0)}) {
        first.Add(icon);
        DestroyIcon(icon);
    }
    HICON blue = SolidIcon(255, 0, 0);
    second.Add(blue);
    DestroyIcon(blue);
    // Answers for two list numbers, 0 and 18, and null for the others, so the search for an image
    // has to get past lists that are absent.
    frameSites.imageList = [&](int index) { return index == 0 ? &first : index == 18 ? &second : nullptr; };
    frameSites.imageIndexOfCommand = [](int command) { return command - 21001; };
    MakeCanvas();
    const HWND form = canvas->GetDesignForm()->GetWindowHandle();

    // The pointer keeps the form's cursor.
    HCURSOR before = GetCursor();
    // No toolbox command is set yet. The message still counts as handled, so default processing
    // does not replace the cursor.
    EXPECT_EQ(canvas->SendMessage(WM_SETCURSOR, WPARAM(form), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
    EXPECT_EQ(GetCursor(), before);

    struct Row {
        int command;
        uint8_t b, g, r;
    };
    // 21002 is the first list's second icon; 21003 lies past the first
    // list and takes the second list's first.
    const Row rows[] = {{21002, 0, 255, 0}, {21003, 255, 0, 0}};
    for (const Row& row : rows) {
        // The command is read when the cursor message arrives, so changing it here is enough for
        // the next message.
        view.command = row.command;
        EXPECT_EQ(canvas->SendMessage(WM_SETCURSOR, WPARAM(form), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
        plat::IconPixels shown;
        ASSERT_TRUE(plat::GetCursorPixels(GetCursor(), shown)) << row.command;
        // The cursor is a cross with the icon at its lower right: the 16 pixel icon starts at 20
        // and ends at 35, which makes 36 in each direction. The hot spot is where the arms meet.
        EXPECT_EQ(shown.width, 36);
        EXPECT_EQ(shown.height, 36);
        EXPECT_EQ(shown.hotX, 17);
        EXPECT_EQ(shown.hotY, 17);
        auto pixel = [&](int x, int y) { return &shown.bgra[(size_t(y) * 36 + size_t(x)) * 4]; };
        // Both arms run from 9 to 26 through row and column 17, opaque, the upright one checked
        // for black too.
        for (int i = 9; i <= 26; ++i) {
            EXPECT_EQ(pixel(17, i)[3], 255);
            EXPECT_EQ(pixel(17, i)[0] + pixel(17, i)[1] + pixel(17, i)[2], 0);
            EXPECT_EQ(pixel(i, 17)[3], 255);
        }
        // One pixel past an arm's end is already transparent, so the arms are no longer than the
        // loop checked.
        EXPECT_EQ(pixel(17, 8)[3], 0);
        EXPECT_EQ(pixel(27, 17)[3], 0);
        // The icon's first and last pixels carry its colour between them, which fixes both its
        // place and its size; (19, 19) just outside it stays clear.
        EXPECT_EQ(pixel(20, 20)[0], row.b);
        EXPECT_EQ(pixel(35, 35)[1], row.g);
        EXPECT_EQ(pixel(35, 35)[2], row.r);
        EXPECT_EQ(pixel(19, 19)[3], 0);
    }
    // A negative index gives no image.
    frameSites.imageIndexOfCommand = [](int) { return -1; };
    // The changed site takes effect at once, and the cursor is asked for directly, without a
    // message.
    view.command = 21005;
    EXPECT_EQ(canvas->GetInsertCursor(), nullptr);
}

TEST_F(FormCtrlHost, DragCursorOverNoIcon)
{
    HCURSOR cursor = lumide::formdesigner::CreateDragCursor(nullptr);
    plat::IconPixels shown;
    ASSERT_TRUE(plat::GetCursorPixels(cursor, shown));
    // The left end of the cross's horizontal arm, x 9 and y 17: alpha is byte (17 * 36 + 9) * 4 +
    // 3 = 2487. The next check is at (25, 25), where an icon would lie, and finds nothing drawn.
    EXPECT_EQ(shown.bgra[(size_t(17) * 36 + 9) * 4 + 3], 255);
    EXPECT_EQ(shown.bgra[(size_t(25) * 36 + 25) * 4 + 3], 0);
    // The cursor is the caller's to destroy.
    EXPECT_TRUE(DestroyCursor(cursor));
}

TEST_F(FormCtrlHost, DesignOptionsReachTheForm)
{
    SetDesignOptions({8, 1, 0, 1, 1, 1, 1, 1, 1, 1024});
    MakeCanvas();
    CQDPIDFormBase* form = canvas->GetDesignForm();
    // The first option feeds two settings, the distance of a key move and the grid's unit in both
    // directions.
    EXPECT_EQ(form->GetKeyMoveAmount(), 8);
    EXPECT_EQ(form->GetGridUnit(), Cy_Size(8, 8));
    EXPECT_EQ(form->IsShowGrid(), 1);
    EXPECT_EQ(form->IsGridMagnetic(), 0);
    EXPECT_EQ(form->IsMagnetic(), 1);
    EXPECT_EQ(form->IsShowRuler(), 1);
    EXPECT_EQ(form->IsShowRulerGuideLine(), 1);
    EXPECT_EQ(form->IsShowRulerMousePos(), 1);
    EXPECT_EQ(form->IsShowStepEdit(), 1);
    EXPECT_EQ(form->IsShowStepBorder(), 1);

    // Each flag is turned round against the first set, so one that was not applied again would
    // show. The 5 must arrive as 1: a nonzero option counts as on.
    SetDesignOptions({12, 0, 5, 0, 0, 0, 0, 0, 0, 1024});
    // The form works with values copied into it, not with the live options, so the old distance
    // holds until they are applied.
    EXPECT_EQ(form->GetKeyMoveAmount(), 8) << "only on ApplyDesignOptions";
    canvas->ApplyDesignOptions();
    EXPECT_EQ(form->GetKeyMoveAmount(), 12);
    EXPECT_EQ(form->GetGridUnit(), Cy_Size(12, 12));
    EXPECT_EQ(form->IsShowGrid(), 0);
    EXPECT_EQ(form->IsGridMagnetic(), 1);
    EXPECT_EQ(form->IsMagnetic(), 0);
    EXPECT_EQ(form->IsShowRuler(), 0);
    EXPECT_EQ(form->IsShowRulerGuideLine(), 0);
    EXPECT_EQ(form->IsShowRulerMousePos(), 0);
    EXPECT_EQ(form->IsShowStepEdit(), 0);
    EXPECT_EQ(form->IsShowStepBorder(), 0);
}

TEST_F(FormCtrlHost, DestructionStoresLayoutAndGuideLines)
{
    std::vector<int> cleared;
    // Notes the pane's number when its text is emptied, whether by a null or an empty string;
    // other status texts are ignored.
    frameSites.setStatusText = [&](int pane, const Cy_XString& text) {
        if (!text.GetString() || !*text.GetString())
            cleared.push_back(pane);
    };
    CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
    ASSERT_NE(options, nullptr);
    // The project's path comes first, since opening the environment depends on it; the layout and
    // guide lines are then stored there.
    options->SetProjectPath(Cy_XString(Path("p/p.jprj").c_str()));
    ASSERT_EQ(options->OpenProjectEnvironment(), 1);

    // No layout stored: none applied.
    MakeCanvas();
    EXPECT_FALSE(canvas->GetPaneManager().IsPaneClosed(QDFORMCTRL_INVISIBLEPANE));
    (void)canvas->GetDesignForm()->SetGuideLine(Cy_XString("40 80"), 1);
    // The pane pinned away, then the view closed: the layout is kept.
    canvas->GetPaneManager().ToggleAutoHide(QDFORMCTRL_INVISIBLEPANE);
    // The layout has to differ from the default before the view closes, or its return in the next
    // canvas would prove nothing.
    ASSERT_TRUE(canvas->GetPaneManager().IsPaneHidden(QDFORMCTRL_INVISIBLEPANE));
    // The storing happens while the window is destroyed, so this must come before the options are
    // read back.
    canvas->DestroyWindow();
    canvas.reset();
    // Each of the three status panes is emptied once, in this order.
    EXPECT_EQ(cleared, (std::vector<int>{2, 3, 4}));
    // The form's item outlives its canvas and still supplies the path under which the guide lines
    // were stored.
    const Cy_XString path = item->get_filepath();
    Cy_XString line;
    ASSERT_TRUE(options->GetGuideline(Cy_XString("Base"), path, true, &line));
    EXPECT_STREQ(line.GetString(), "40 80");
    line = Cy_XString();
    // Passes when the lookup fails as well as when it yields an empty text, since no guide line
    // was set in this direction.
    EXPECT_FALSE(options->GetGuideline(Cy_XString("Base"), path, false, &line) && line.GetString() && *line.GetString())
        << "an empty text leaves no attribute";

    // The stored layout is applied to the next canvas.
    MakeCanvas();
    EXPECT_TRUE(canvas->GetPaneManager().IsPaneHidden(QDFORMCTRL_INVISIBLEPANE));
    // Closed through the shell, then the view closed: the stored layout
    // stays as it was.
    canvas->CloseInvisiblePane();
    canvas->DestroyWindow();
    canvas.reset();
    MakeCanvas();
    // Pinned away and not closed: a stored closed state would have left the next canvas without
    // its pane.
    EXPECT_TRUE(canvas->GetPaneManager().IsPaneHidden(QDFORMCTRL_INVISIBLEPANE));
    EXPECT_FALSE(canvas->GetPaneManager().IsPaneClosed(QDFORMCTRL_INVISIBLEPANE));
    // The site refers to this test's local vector, and the last canvas is still alive; destroying
    // it later would write into a vector that is gone.
    frameSites.setStatusText = nullptr;
}

TEST_F(FormCtrlHost, MiniToolbarAndItsFormatButton)
{
    MakeCanvas();
    EXPECT_EQ(canvas->ShowMiniToolbar(10, 10, nullptr, 1), 0) << "no main frame's bars";

    // Made with new and not deleted here: like other MFC frames it deletes itself when its window
    // is destroyed.
    auto* main = new CXTPMDIFrameWnd();
    ASSERT_TRUE(main->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
    ASSERT_TRUE(main->InitCommandBars());
    CXTPCommandBars* bars = main->GetCommandBars();
    frameSites.commandBars = [bars] { return bars; };
    EXPECT_EQ(canvas->ShowMiniToolbar(10, 10, nullptr, 1), 0) << "no bar 498";

    CXTPMiniToolBar* mini = CXTPMiniToolBar::CreateMiniToolBar(u"Design MiniBar", bars, 498);
    mini->GetControls()->Add(xtpControlButton, 25001);
    // The canvas finds the bar by its number among the context menus, so creating it is not enough
    // until it is added here.
    bars->GetContextMenus()->Add(mini);
    // The flags cover adding the button, asking again while it is there, removing it, asking for
    // removal when it is gone, and adding it anew.
    for (int flag : {1, 1, 0, 0, 1}) {
        // Showing the toolbar blocks until it is dismissed. The Escape must be arranged before
        // each call, or the call would not return.
        plat::headless::ScriptWhenBlocked([] { (void)plat::headless::KeyDown(VK_ESCAPE); });
        EXPECT_EQ(canvas->ShowMiniToolbar(300, 300, nullptr, flag), 1);
        EXPECT_EQ(mini->GetControls()->FindControl(QDFORMCTRL_FORMATBUTTON) != nullptr, flag != 0) << flag;
        int count = 0;
        for (int i = 0; i < mini->GetControlCount(); ++i)
            count += mini->GetControl(i)->GetID() == QDFORMCTRL_FORMATBUTTON;
        // The flag doubles as the expected count: 1 means one button even after a repeated
        // request, 0 means none.
        EXPECT_EQ(count, flag) << "added once, at the end";
    }
    // The site hands out a pointer to the frame's bars, so it is emptied before the frame goes.
    frameSites.commandBars = nullptr;
    main->DestroyWindow();
}
