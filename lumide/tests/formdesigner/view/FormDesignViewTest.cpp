// The form view on the design-time engine, headless: its child windows
// after set-up, the zoom controls, titles and the tree text, the modified
// test and the panes' messages, the shown layout, activation and keys, the
// composite component id, closing and opening with the version warnings.
// The frame's end is recorded; the canvas host and the editors are real.
#include "tests/formdesigner/view/FormViewScene.h"

#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "platform/window/WinScroll.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>

#include <memory>

using namespace form_design_view_test;

// Adds nothing of its own. The names the tests use without declaring them, such as item, host,
// views, asked and layoutRecords, come from the fixture or the scene's namespace.
class FormDesignView : public FormViewFixture {};

TEST_F(FormDesignView, SetUpMakesTheChildWindows)
{
    CFormDesignView* view = MakeView();
    ASSERT_NE(view, nullptr);
    // The bit is read before and after the call, so the second check proves that SetUpChildWindows
    // sets it and that it was not there from the start.
    EXPECT_EQ(view->GetStatus() & kStatusSetUp, 0u) << "not set up before";
    view->SetUpChildWindows();
    EXPECT_EQ(view->GetStatus() & kStatusSetUp, kStatusSetUp);

    struct Row {
        CWnd* window;
        // A negative id means that the control id is not checked. The layout bar's 0 is not
        // negative, so it is compared.
        int id;
        const char16_t* text;
        // The two zoom controls and the layout bar are children of the tab strip, not of the view,
        // so positions relative to their parent are measured in the strip. The script editor
        // stands in the script panel, which is the window that the third page shows.
        HWND parent;
    };
    CQdZoomTabCtrl& tabs = view->GetPageTabs();
    // The table below takes the panel's window handle while it is being built, so a null panel has
    // to stop the test here and not in the loop's own null check.
    ASSERT_NE(view->GetScriptPanel(), nullptr);
    const Row rows[] = {
        {&view->SourceEditor(), kSourceEditorId, u"Source", view->GetSafeHwnd()},
        {&view->ScriptEditor(), kScriptEditorId, u"Script", view->GetScriptPanel()->GetSafeHwnd()},
        {&tabs, kPageTabsId, nullptr, view->GetSafeHwnd()},
        {view->GetZoomButton(), kZoomButtonId, u"100%", tabs.GetSafeHwnd()},
        {&view->GetZoomScrollBar(), kZoomBarId, nullptr, tabs.GetSafeHwnd()},
        {&view->GetLayoutBar(), 0, nullptr, tabs.GetSafeHwnd()},
        {view->GetCanvasHost(), -1, nullptr, view->GetSafeHwnd()},
        {view->GetScriptPanel(), -1, nullptr, view->GetSafeHwnd()},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.window, nullptr);
        ASSERT_TRUE(row.window->GetSafeHwnd()) << row.id;
        if (row.id >= 0)
            EXPECT_EQ(row.window->GetDlgCtrlID(), row.id);
        if (row.text) {
            // The window's own name: an editor answers WM_GETTEXT with its
            // document.
            char16_t name[32] = {};
            ::DefWindowProcW(row.window->GetSafeHwnd(), WM_GETTEXT, 32, reinterpret_cast<LPARAM>(name));
            EXPECT_EQ(std::u16string(name), std::u16string(row.text)) << row.id;
        }
        EXPECT_EQ(::GetParent(row.window->GetSafeHwnd()), row.parent) << row.id;
    }

    // The pages in order, Design selected and shown.
    ASSERT_EQ(tabs.GetItemCount(), 3);
    const char16_t* captions[] = {u"Design", u"Source", u"Script"};
    CWnd* pages[] = {view->GetCanvasHost(), &view->SourceEditor(), view->GetScriptPanel()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs.GetViewCaption(i), CString(captions[i]));
        EXPECT_EQ(tabs.GetView(i), pages[i]);
    }
    EXPECT_EQ(tabs.GetCurSel(), kDesignPage);
    EXPECT_EQ(view->GetCurrentPage(), kDesignPage);
    EXPECT_TRUE(view->GetCanvasHost()->IsWindowVisible());
    EXPECT_FALSE(view->SourceEditor().IsWindowVisible());
    EXPECT_TRUE(tabs.IsWindowVisible());
    EXPECT_NE(::GetWindowLongPtrW(tabs.GetSafeHwnd(), GWL_STYLE) & TCS_BOTTOM, 0);
    EXPECT_EQ(view->SourceEditor().GetLexer(), 5);
    EXPECT_EQ(view->ScriptEditor().GetLexer(), 3);
    // 65001 is the Windows code page number for UTF-8.
    EXPECT_EQ(view->SourceEditor().GetCodePage(), 65001u);

    // The zoom bar: 1..240 at 120.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(view->GetZoomScrollBar().GetScrollInfo(&info, SIF_ALL));
    EXPECT_EQ(info.nMin, 1);
    EXPECT_EQ(info.nMax, 240);
    EXPECT_EQ(info.nPos, 120);
    // A scroll bar's last reachable position is nMax - max(nPage - 1, 0). With a page of 0 that is
    // 240 itself, the position used for 400 %; a page of 11 would stop the bar at 230.
    EXPECT_EQ(info.nPage, 0u);

    EXPECT_EQ(view->IsLayoutBarShown(), 0);
    EXPECT_EQ(view->GetLayoutCaptionStyle(), 1);
    EXPECT_TRUE(view->AreZoomControlsReady());

    // The button's five colours and the bar's background.
    auto* theme = dynamic_cast<CQdZoomButtonTheme*>(view->GetZoomButton()->GetTheme());
    ASSERT_NE(theme, nullptr);
    // The colours are read after the refresh, so the check covers what the theme holds once it has
    // updated itself for this button.
    theme->RefreshMetrics(view->GetZoomButton());
    const COLORREF colours[] = {theme->m_crBackNormal, theme->m_crBackHilite, theme->m_crBackPushed,
                                theme->m_crBorderHilite, theme->m_crBorderPushed};
    const COLORREF expected[] = {RGB(57, 57, 60), RGB(35, 31, 32), RGB(60, 70, 72), RGB(255, 126, 0),
                                 RGB(251, 176, 63)};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(colours[i], expected[i]) << i;
    auto* bar = static_cast<CTiSliderPaintManager*>(view->GetZoomScrollBar().GetScrollBarPaintManager());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetBackgroundColor(), RGB(57, 57, 60));
    // The view has entered itself in the list of open views exactly once.
    EXPECT_EQ(CFormDesignView::OpenViews().size(), 1u);
}

TEST_F(FormDesignView, ZoomDisplayFollowsThePercentage)
{
    CFormDesignView* view = MakeView();
    ASSERT_NE(view, nullptr);
    view->SetUpChildWindows();
    // The rows fit two straight pieces that meet at 100 %. Below it a percent is worth 1.5
    // positions from 20 % up: 75 gives 55 * 1.5 = 82.5, kept as 82. Above it a percent is worth
    // 0.4: 150 gives 120 + 50 * 0.4 = 140 and 400 gives 120 + 300 * 0.4 = 240. So 100 % sits in
    // the middle of the bar.
    const struct {
        int percent;
        int position;
        const char16_t* text;
    } rows[] = {{20, 0, u"20%"},      {75, 82, u"75%"},     {100, 120, u"100%"},
                {150, 140, u"150%"},  {300, 200, u"300%"},  {400, 240, u"400%"}};
    for (const auto& row : rows) {
        view->SetZoomDisplay(row.percent);
        // The bar's range starts at 1: 20 % sits at its first position.
        EXPECT_EQ(view->GetZoomScrollBar().GetScrollPos(), std::max(row.position, 1)) << row.percent;
        // The conversion itself still gives 0 for 20 %; the lower limit of 1 comes from the bar
        // and not from this function.
        EXPECT_EQ(ZoomBarPosition(row.percent), row.position);
        CString text;
        view->GetZoomButton()->GetWindowText(text);
        EXPECT_EQ(text, CString(row.text));
    }
    // The canvas's own zoom steps reach the display through the port.
    static_cast<FormCtrlView*>(view)->ShowZoom(150);
    EXPECT_EQ(view->GetZoomScrollBar().GetScrollPos(), 140);
}

TEST_F(FormDesignView, ZoomControlsByWidthAndPage)
{
    // The bar needs more room than the button: at 500 both are shown, at 300 the button alone and
    // at 200 neither. The last two rows have the width for both and still hide them, because the
    // zoom belongs to the Design page.
    const struct {
        int width;
        int page;
        int barWidth;   // 0: hidden
        int buttonWidth;
        // When the bar is hidden and the button is not, the button moves into the bar's place at
        // the right edge and leaves no gap there.
        bool buttonAtRightEdge;
    } rows[] = {
        {500, kDesignPage, 150, 80, false}, {300, kDesignPage, 0, 80, true}, {200, kDesignPage, 0, 0, false},
        {500, kSourcePage, 0, 0, false},    {500, kScriptPage, 0, 0, false},
    };
    for (const auto& row : rows) {
        CFormDesignView* view = MakeView(row.width, 400);
        ASSERT_NE(view, nullptr);
        view->SetUpChildWindows();
        view->ShowPage(row.page);
        CWnd& tabs = view->GetPageTabs();
        CRect client;
        tabs.GetClientRect(&client);
        // The rectangles below are worked out from the strip's client area, so the strip has to be
        // as wide as the view for the row's width to mean anything.
        ASSERT_EQ(client.Width(), row.width);
        CWnd* bar = &view->GetZoomScrollBar();
        CWnd* button = view->GetZoomButton();
        EXPECT_EQ(bar->IsWindowVisible() != FALSE, row.barWidth > 0) << row.width << " " << row.page;
        EXPECT_EQ(button->IsWindowVisible() != FALSE, row.buttonWidth > 0) << row.width << " " << row.page;
        CRect barRect, buttonRect;
        bar->GetWindowRect(&barRect);
        // GetWindowRect answers in screen coordinates, and the expected rectangles are in those of
        // the strip, the parent of both controls.
        tabs.ScreenToClient(&barRect);
        button->GetWindowRect(&buttonRect);
        tabs.ScreenToClient(&buttonRect);
        // Five pixels stay free at the right. For a width of 500 this is 495, so the bar runs from
        // 345 to 495 and the button from 265 to 345. For 300 it is 295, and the button alone runs
        // from 215 to 295.
        const int right = client.right - 5;
        if (row.barWidth) {
            EXPECT_EQ(barRect, CRect(right - 150, client.bottom - 19, right, client.bottom - 2));
            EXPECT_EQ(buttonRect, CRect(right - 230, client.bottom - 19, right - 150, client.bottom - 2));
        } else if (row.buttonAtRightEdge) {
            EXPECT_EQ(buttonRect, CRect(right - 80, client.bottom - 19, right, client.bottom - 2));
        }
        // The row's view goes before the next one is made. The pop takes the last entry of the
        // list, so it relies on no other view having been added since MakeView.
        view->DestroyWindow();
        views.pop_back();
    }
}

TEST_F(FormDesignView, TitleAndTreeText)
{
    // The form item in a tree, as the project pane makes it.
    Cy_ObjectPtrT<CTiFDLItem> treeItem(new CTiFDLItem(nullptr, nullptr, reinterpret_cast<HTREEITEM>(7), "a", 38,
                                                      nullptr, 0u));
    // The file has to be on disk before the item opens it. Its form carries the title Orders,
    // which the expected texts below contain.
    std::filesystem::create_directories(Path("Base"));
    std::ofstream(Path("Base/a.jfdl"), std::ios::binary) << FormWith("FDL", "1.5");
    ASSERT_TRUE(treeItem->Open(Cy_XString(Path("Base/a.jfdl").c_str()), 127));
    item = treeItem;
    // Opening looks the form item up through the host, so the host has to hand out the new item
    // before OpenView runs.
    host.fileItem = item.Get();
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);

    // The two options work apart from each other: showtabtitle decides whether the view's title
    // carries the form's title, showtreetitle whether the tree text does. The second row shows it,
    // with "a.jfdl *" beside "a * - Orders". The mark also stands in different places: at the very
    // end of the view's title, but straight after the name in the tree.
    const struct {
        bool tabTitle;
        bool treeTitle;
        bool modified;
        const char* title;
        const char* tree;
    } rows[] = {
        {true, true, true, "a.jfdl - Orders *", "a * - Orders"},
        {false, true, true, "a.jfdl *", "a * - Orders"},
        {true, false, false, "a.jfdl - Orders", "a"},
        {false, false, false, "a.jfdl", "a"},
    };
    for (const auto& row : rows) {
        GetOptionItems().projectExplorer.showtabtitle = row.tabTitle;
        GetOptionItems().projectExplorer.showtreetitle = row.treeTitle;
        // The save point comes first and wipes the change of the row before; the text typed after
        // it then makes this row modified. In the other order no row would be modified.
        view->SourceEditor().SetSavePoint();
        if (row.modified)
            view->SourceEditor().ReplaceSel(u" ");
        CString title;
        view->GetTitle(title, TRUE);
        EXPECT_EQ(title.ToUtf8(), row.title);
        // Emptied just before the call, so that the text found below was sent by UpdateTitle and
        // not by the edit above.
        treeTexts.clear();
        view->UpdateTitle();
        ASSERT_FALSE(treeTexts.empty());
        EXPECT_EQ(treeTexts.back(), row.tree);
    }
    // Closed without saving: the mark goes from the tree.
    GetOptionItems().projectExplorer.showtreetitle = 1;
    view->SourceEditor().ReplaceSel(u" ");
    treeTexts.clear();
    EXPECT_EQ(view->Close(), 1);
    ASSERT_FALSE(treeTexts.empty());
    EXPECT_EQ(treeTexts.back(), "a - Orders");
}

TEST_F(FormDesignView, ModifiedAndThePanesMessages)
{
    auto* view = MakeView<AnsweringView>();
    ASSERT_NE(view, nullptr);
    CTiUndoItemList* undo = view->GetDesignUndoList();
    // The undo list already holds a change here, so the answer below comes from the missing set-up
    // and not from an empty list.
    undo->AddUndoItem(new CTiUndoItem(), 1);
    EXPECT_FALSE(view->IsModified()) << "nothing counts before set-up";
    ASSERT_EQ(view->OpenItem(kTreeItem), 1);
    undo->Clear();
    (void)undo->SetSavePoint();

    enum Change { kNone, kDesign, kSource, kScript, kSubLayout };
    const struct {
        Change change;
        bool modified;
    } rows[] = {{kNone, false}, {kDesign, true}, {kSource, true}, {kScript, true}, {kSubLayout, true}};
    for (const auto& row : rows) {
        // Everything that can count as a change is put back first: the design undo list, both
        // editors and the sub layout edit. Without this a change left by an earlier row would
        // answer for the next one, and a source that IsModified ignores would go unnoticed.
        undo->Clear();
        (void)undo->SetSavePoint();
        view->SourceEditor().SetSavePoint();
        view->ScriptEditor().SetSavePoint();
        view->EndSubLayoutEdit();
        switch (row.change) {
        case kNone: break;
        case kDesign: undo->AddUndoItem(new CTiUndoItem(), 1); break;
        case kSource: view->SourceEditor().ReplaceSel(u"x"); break;
        case kScript: view->ScriptEditor().ReplaceSel(u"x"); break;
        case kSubLayout:
            view->BeginSubLayoutEdit(item->GetNode(), true, Cy_XString("default"));
            // A sub layout edit has an undo list of its own. The design list stays at its save
            // point, so this row passes only if IsModified looks at both lists.
            view->GetSubEditUndoList()->AddUndoItem(new CTiUndoItem(), 1);
            break;
        }
        EXPECT_EQ(view->IsModified() != FALSE, row.modified) << row.change;
        // The same answer has to come through the window message, which reports it as 1 or 0.
        EXPECT_EQ(view->SendMessage(kMsgIsModified, 0, 0), row.modified ? 1 : 0) << row.change;
    }
    view->EndSubLayoutEdit();

    // The property pane's three messages reach the canvas host unchanged.
    for (UINT message : {kMsgPropertyChanged, kMsgIsIdUsed, kMsgIsLayoutNameUsed}) {
        // The recording canvas answers with a number made from the message and wParam: for a
        // message whose last two digits are 12 it is 1000 + 12 + 7 = 1019. A match shows that the
        // canvas answered and that the view handed its result back as it was.
        view->canvas->heard.clear();
        EXPECT_EQ(view->SendMessage(message, 7, 0x1234), LRESULT(1000 + message % 100 + 7)) << message;
        ASSERT_EQ(view->canvas->heard.size(), 1u);
        EXPECT_EQ(view->canvas->heard[0].message, message);
        EXPECT_EQ(view->canvas->heard[0].wParam, WPARAM(7));
        EXPECT_EQ(view->canvas->heard[0].lParam, LPARAM(0x1234));
    }
}

TEST_F(FormDesignView, EditorsByPage)
{
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Asking for 1 or 2 gives the source or the script editor whatever page is shown. Asking for 0
    // or -1 means the page shown, and for Design that is null, since the canvas has no text
    // editor.
    const struct {
        int shown;
        int asked;
        CLumcodeedit* expected;
    } rows[] = {
        {kDesignPage, 1, &view->SourceEditor()}, {kDesignPage, 2, &view->ScriptEditor()},
        {kDesignPage, 0, nullptr},               {kSourcePage, 0, &view->SourceEditor()},
        {kScriptPage, -1, &view->ScriptEditor()}, {kScriptPage, 1, &view->SourceEditor()},
    };
    for (const auto& row : rows) {
        view->ShowPage(row.shown);
        EXPECT_EQ(view->GetEditor(row.asked), row.expected) << row.shown << " " << row.asked;
    }
    // A page tab picked by the user shows that page's window.
    view->ShowPage(kDesignPage);
    // A tab control sends its parent no TCN_SELCHANGE when code sets the selection, so the
    // notification that a click would cause is built and sent by hand. The selection is set first,
    // because the notification does not carry the new index.
    view->GetPageTabs().SetCurSel(kSourcePage);
    NMHDR header{view->GetPageTabs().GetSafeHwnd(), UINT_PTR(kPageTabsId), UINT(TCN_SELCHANGE)};
    view->SendMessage(WM_NOTIFY, kPageTabsId, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(view->GetCurrentPage(), kSourcePage);
    EXPECT_TRUE(view->SourceEditor().IsWindowVisible());
    EXPECT_FALSE(view->GetCanvasHost()->IsWindowVisible());
}

TEST_F(FormDesignView, ShownLayoutTabPositionAndActivation)
{
    UseForm(FormWith("FDL", "1.5",
                     "    <Layouts>\n      <Layout>\n        <Button id=\"A\" left=\"4\" top=\"3\" width=\"90\" "
                     "height=\"30\"/>\n      </Layout>\n      <Layout name=\"wide\" width=\"900\"/>\n"
                     "    </Layouts>\n"));
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    CDlgLayout& bar = view->GetLayoutBar();
    // Fills the strip from the document's root. The first layout has no name and is the default;
    // the second, "wide", is a named one.
    bar.Fill(view->GetCanvasHost()->GetFormDoc()->GetRootNode());
    ASSERT_EQ(bar.GetLayoutCount(), 2);

    EXPECT_EQ(view->IsLayoutBarShown(), 1) << "two layouts open with the bar";
    view->SetLayoutBarShown(0);
    EXPECT_EQ(view->SelectLayoutTab(1), 0) << "nothing while the bar is not shown";
    EXPECT_FALSE(view->IsNonDefaultLayoutShown());
    view->SetLayoutBarShown(1);
    // This also shows that the pick refused above was not kept for later: once the bar is shown
    // again the strip is still on its first tab.
    EXPECT_FALSE(view->IsNonDefaultLayoutShown()) << "the first tab";
    EXPECT_EQ(view->SelectLayoutTab(1), 1);
    EXPECT_TRUE(view->IsNonDefaultLayoutShown()) << "the second tab";

    // A sub layout edited decides alone.
    _xmlNode* component = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Div"));
    xmlNewChild(component, nullptr, reinterpret_cast<const xmlChar*>("Layout"), nullptr);
    view->BeginSubLayoutEdit(component, true, Cy_XString("default"));
    // The strip is still on its second tab, which alone would give true. The name of the sub
    // layout overrules it in both directions.
    EXPECT_FALSE(view->IsNonDefaultLayoutShown()) << "the sub layout named default";
    view->BeginSubLayoutEdit(component, true, Cy_XString("narrow"));
    EXPECT_TRUE(view->IsNonDefaultLayoutShown());
    // The edit ends before the node is freed, so the view is no longer working on it. The node was
    // never linked into the form's document, so the test has to free it, and xmlFreeNode takes the
    // Layout child with it.
    view->EndSubLayoutEdit();
    xmlFreeNode(component);

    // Activation by the mouse: the layout record, the panes' read-only bit.
    layoutRecords.clear();
    view->GetCanvasHost()->SetReadOnly(1);
    // WM_MOUSEACTIVATE carries the top-level window in wParam, and in lParam the hit-test code
    // below the mouse message. Sending it stands in for a click into an inactive view.
    view->SendMessage(WM_MOUSEACTIVATE, WPARAM(mainFrame->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    ASSERT_EQ(layoutRecords.size(), 1u);
    EXPECT_EQ(layoutRecords[0].first, bar.GetShownLayout());
    // The second half of a record tells whether the layout is the default one. The named tab is
    // still selected, so it is false here.
    EXPECT_FALSE(layoutRecords[0].second);
    for (int pane : paneReadOnly)
        EXPECT_EQ(pane, 1);
    EXPECT_EQ(mainFrame->GetActiveView(), view);

    // Activating the first tab publishes the default layout itself.
    view->SelectLayoutTab(0);
    ASSERT_FALSE(layoutRecords.empty());
    EXPECT_EQ(layoutRecords.back().first, bar.GetDefaultLayout());
    // The record made by the tab change is dropped, so the single record expected below belongs to
    // the activation.
    layoutRecords.clear();
    view->GetCanvasHost()->SetReadOnly(0);
    view->SendMessage(WM_MOUSEACTIVATE, WPARAM(mainFrame->GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    ASSERT_EQ(layoutRecords.size(), 1u);
    EXPECT_EQ(layoutRecords[0].first, bar.GetDefaultLayout());
    // The comparison above would also hold if both sides were null, so the layout is checked to
    // exist.
    EXPECT_NE(layoutRecords[0].first, nullptr);
    EXPECT_TRUE(layoutRecords[0].second);
    for (int pane : paneReadOnly)
        EXPECT_EQ(pane, 0);

    // The layout tabs' position.
    const DWORD both = TCS_BOTTOM | TCS_VERTICAL;
    // TCS_BOTTOM has the same value as TCS_RIGHT, so together with TCS_VERTICAL it puts the tabs
    // at the right. The positions 0 to 3 are therefore top, left, bottom and right, and 5, which
    // is outside them, falls back to bottom. Starting with 3 sets both bits, so the row for 0 has
    // to clear them.
    const struct {
        int position;
        DWORD bits;
    } rows[] = {{3, both}, {0, 0}, {1, TCS_VERTICAL}, {2, TCS_BOTTOM}, {5, TCS_BOTTOM}};
    const HWND tabs = bar.GetTabCtrl().GetSafeHwnd();
    for (const auto& row : rows) {
        GetOptionItems().layoutManager.layoutstyle = row.position;
        // Counted anew for each row, so that one call means exactly one relayout. The last row
        // leaves the style bits as the row before set them, and the bar is laid out again all the
        // same.
        const int relayouts = bar.GetRelayoutCount();
        view->ApplyLayoutTabPosition();
        EXPECT_EQ(DWORD(::GetWindowLongPtrW(tabs, GWL_STYLE)) & both, row.bits) << row.position;
        EXPECT_EQ(bar.GetRelayoutCount(), relayouts + 1) << "the bar is shown";
    }
}

TEST_F(FormDesignView, InsertKeyUpdatesTheInsertModePane)
{
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The editors' caret notifications while opening follow the pane too.
    insertModeWindows.clear();
    MSG key{};
    // The message goes straight into PreTranslateMessage. Its window is the source editor, and
    // that is the window the pane has to be told about.
    key.hwnd = view->SourceEditor().GetSafeHwnd();
    key.message = WM_KEYDOWN;
    key.wParam = VK_INSERT;
    (void)view->PreTranslateMessage(&key);
    ASSERT_EQ(insertModeWindows.size(), 1u);
    EXPECT_EQ(insertModeWindows[0], key.hwnd);
    key.wParam = 'A';
    (void)view->PreTranslateMessage(&key);
    key.wParam = VK_INSERT;
    key.message = WM_KEYUP;
    (void)view->PreTranslateMessage(&key);
    EXPECT_EQ(insertModeWindows.size(), 1u) << "only the Insert key going down";

    // The main frame's lock swallows keys, and only keys.
    std::vector<UINT> offered;
    CFormDesignView::Site().swallowKey = [&](MSG* message) {
        offered.push_back(message->message);
        return true;
    };
    // The message still says WM_KEYUP from the check above, so it is set back to a key going down.
    key.message = WM_KEYDOWN;
    EXPECT_TRUE(view->PreTranslateMessage(&key));
    MSG paint{};
    paint.hwnd = view->GetSafeHwnd();
    paint.message = WM_PAINT;
    // The hook would say true to anything, so false here means that it was not asked about the
    // paint message. The list of offered messages below confirms it.
    EXPECT_FALSE(view->PreTranslateMessage(&paint));
    EXPECT_EQ(offered, (std::vector<UINT>{WM_KEYDOWN}));
}

TEST_F(FormDesignView, CompositeComponentIdMarksTheDesignForm)
{
    // Each entry tests one rule of the search. Plain names the form's module but is not of type
    // Composite, so it is passed over. First fits. Second differs from it in the letter case of
    // the module alone, and does not replace the match already found.
    const std::string typeDefinition =
        "<TypeDefinition><Components>"
        "<Component id=\"Plain\" type=\"JavaScript\" module=\"svc::design.jfdl\"/>"
        "<Component id=\"First\" type=\"Composite\" module=\"svc::design.jfdl\"/>"
        "<Component id=\"Second\" type=\"Composite\" module=\"svc::DESIGN.jfdl\"/>"
        "</Components></TypeDefinition>";
    Cy_XmlDoc types;
    ASSERT_TRUE(types.LoadXML(typeDefinition.c_str(), int(typeDefinition.size())));
    // The folder of the form under test stands in for the service. "svc::design.jfdl" loses its
    // five leading characters and becomes the folder followed by "design.jfdl", which can then be
    // compared with the form's own path.
    const std::string folder = std::filesystem::path(formPath).parent_path().string() + "/";
    frameSites.resolveServiceUrl = [folder](const Cy_XString& url) {
        std::string text = url.GetString();
        if (text.rfind("svc::", 0) == 0)
            text = folder + text.substr(5);
        return Cy_XString(text.c_str());
    };
    CFormDesignView::Site().typeDefinitionRoot = [&] { return types.GetRootNode(); };
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_STREQ(view->GetCompositeComponentId().GetString(), "First");
    EXPECT_STREQ(view->GetDesignForm()->GetCompositeCompFormID().GetString(), "First");

    // Without a type definition the form still opens, and its component id is an empty string, not
    // a null pointer.
    CFormDesignView::Site().typeDefinitionRoot = [] { return static_cast<_xmlNode*>(nullptr); };
    CFormDesignView* other = OpenOther("other");
    ASSERT_NE(other, nullptr);
    EXPECT_STREQ(other->GetCompositeComponentId().GetString(), "");
}

TEST_F(FormDesignView, CloseDiscardsChangesAndHidesTheToolbarWithTheLastView)
{
    CFormDesignView* first = OpenView();
    CFormDesignView* second = OpenOther("second");
    ASSERT_TRUE(first && second);
    // Taken before anything is changed, as the text that closing has to bring back.
    const std::string loaded = DocumentText(*first);
    int rebuilds = 0;
    frameSites.rebuildFormItem = [&](CTiFDLItem*) { ++rebuilds; };
    const CString path = first->GetFilePath();
    // The pane is given the file here, so that the empty list after closing shows a removal and
    // not a list that never held anything.
    datasets.AddFile(Cy_XString(path.GetString(), path.GetLength()));

    // A modified form: the document goes back to its load-time copy.
    Cy_XmlDoc* document = first->GetCanvasHost()->GetFormDoc();
    _xmlNode* form = document->GetRootNode()->children;
    // The root's first child can be a text node holding the white space between the tags, so the
    // loop goes on to the first element, the form.
    while (form && form->type != XML_ELEMENT_NODE)
        form = form->next;
    ASSERT_NE(form, nullptr);
    // Writing the attribute directly goes past the undo list. The item added next is what makes
    // the view count as modified; without it Close would see an unmodified form and leave the
    // width at 999.
    xmlSetProp(form, reinterpret_cast<const xmlChar*>("width"), reinterpret_cast<const xmlChar*>("999"));
    first->GetDesignUndoList()->AddUndoItem(new CTiUndoItem(), 1);
    ASSERT_NE(DocumentText(*first), loaded);
    EXPECT_EQ(first->Close(), 1);
    EXPECT_EQ(DocumentText(*first), loaded);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(datasets.Files().empty()) << "the dataset pane forgot the file";
    EXPECT_TRUE(toolbarShown) << "one form view is still open";

    // An unmodified form keeps its document; the last view hides the bar.
    EXPECT_EQ(second->Close(), 1);
    // The count stays at 1: closing an unmodified form rebuilds nothing.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(toolbarShown);
    EXPECT_TRUE(CFormDesignView::OpenViews().empty());
    // Shown again for a negative state only.
    second->ShowComponentToolbar(0);
    EXPECT_FALSE(toolbarShown);
    second->ShowComponentToolbar(-1);
    EXPECT_TRUE(toolbarShown);
}

TEST_F(FormDesignView, OpeningWarnsOfOldVersions)
{
    // Both texts begin with the closing bracket, because the expected message is put together as
    // "[", the path and then this text.
    const std::u16string k91 = u"] is FDL of the QDStudio 9.1 version.\nNot available on QDStudio 9.1 when you editing.";
    const std::u16string k92 = u"] is FDL of the QDStudio 9.2 version.\nNot available on QDStudio 9.2 when you editing.";
    // A form without a version counts as old as 1.2 and gets the same message, while 1.4 gets the
    // other one. From 1.5 on, as the fourth row shows, nothing is asked. A null message stands for
    // no warning.
    const struct {
        const char* root;
        const char* version;
        const std::u16string* message;
    } rows[] = {
        {"FDL", nullptr, &k91}, {"FDL", "1.2", &k91},    {"FDL", "1.4", &k92},
        {"FDL", "1.5", nullptr}, {"Other", "1.2", nullptr},
    };
    for (const auto& row : rows) {
        const std::string name = std::string(row.root) + " " + (row.version ? row.version : "none");
        UseForm(FormWith(row.root, row.version));
        // Emptied for each row, so that the count below holds this opening's warnings alone.
        asked.clear();
        if (std::strcmp(row.root, "FDL") != 0) {
            // The engine builds forms under an FDL root only: the load
            // fails, and no version is read of another root.
            CFormDesignView* view = MakeView();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->OpenItem(kTreeItem), 0) << name;
            EXPECT_TRUE(asked.empty()) << name;
            continue;
        }
        CFormDesignView* view = OpenView();
        ASSERT_NE(view, nullptr) << name << ": " << outputLines;
        if (!row.message) {
            EXPECT_TRUE(asked.empty()) << name;
            continue;
        }
        ASSERT_EQ(asked.size(), 1u) << name;
        // The form file's full path inside the brackets.
        const std::u16string path = CString(item->get_filepath().GetString()).GetString();
        // The message is compared with the item's own path, so a relative path would match on both
        // sides. This check makes sure that the full path is shown.
        ASSERT_TRUE(std::filesystem::path(CString(path.c_str()).ToUtf8()).is_absolute()) << name;
        EXPECT_EQ(std::u16string(asked[0].text.GetString()), u"[" + path + *row.message) << name;
        EXPECT_EQ(std::u16string(asked[0].caption), u"lumetra razori 14");
        EXPECT_EQ(asked[0].style, UINT(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_NE(view->GetStatus() & kStatusSetUp, 0u) << "the form stays open";
    }
}

TEST_F(FormDesignView, OpeningFillsThePages)
{
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Opening splits the file over two pages: the source page leaves the script element out, and
    // the script page holds the bare script text without its tags.
    const std::string source = view->SourceEditor().GetTextUtf8();
    EXPECT_EQ(source.find("<Script"), std::string::npos) << source;
    EXPECT_NE(source.find("<Button id=\"A\""), std::string::npos) << source;
    EXPECT_EQ(view->ScriptEditor().GetTextUtf8(), "function f() { return 1; }");
    // Filling the editors must not count as the user's typing. A set modify flag would make a form
    // just opened look changed, and an undo step left behind would let the user undo the loading
    // itself.
    for (CLumcodeedit* editor : {&view->SourceEditor(), &view->ScriptEditor()}) {
        EXPECT_FALSE(editor->GetModify());
        EXPECT_FALSE(editor->CanUndo());
    }
    EXPECT_FALSE(view->IsModified());
    EXPECT_TRUE(view->IsDropTarget());
    EXPECT_GT(view->ScriptModule().GetRootNode().GetChildNodeCount(), 0) << "the script's function parsed";
    EXPECT_NE(view->GetStatus() & kStatusSetUp, 0u);
    EXPECT_NE(view->GetDesignForm(), nullptr);
}

TEST_F(FormDesignView, OpeningRefusesWhatIsNoOpenableForm)
{
    // Each case spoils one condition and leaves the other two in order, so the refusal can be
    // traced to it: no form item from the host, no current application, or an upgrade that is not
    // confirmed, which makes the load fail.
    enum Case { kNotAForm, kNoProject, kLoadFails };
    for (Case c : {kNotAForm, kNoProject, kLoadFails}) {
        host.fileItem = c == kNotAForm ? nullptr : item.Get();
        frameSites.currentApplication = [this, c] {
            return c == kNoProject ? nullptr : application.Get();
        };
        frameSites.confirmUpgrade = [c](CTiFDLItem*) { return c == kLoadFails ? 0 : 1; };
        CFormDesignView* view = MakeView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->OpenItem(kTreeItem), 0) << c;
        // A refusal may come before the child windows are made. An editor without a window is not
        // asked for its length and counts as empty.
        EXPECT_EQ(view->SourceEditor().GetSafeHwnd() ? view->SourceEditor().GetLength() : 0, 0) << c;
        EXPECT_EQ(view->ScriptEditor().GetSafeHwnd() ? view->ScriptEditor().GetLength() : 0, 0) << c;
        EXPECT_FALSE(view->IsDropTarget()) << c;
    }
}

TEST_F(FormDesignView, ResizingMovesTheZoomControlsOnceSetUp)
{
    CFormDesignView* view = MakeView(600, 400);
    ASSERT_NE(view, nullptr);
    // Before set-up a resize has nothing to move.
    view->MoveWindow(0, 0, 300, 400);
    EXPECT_FALSE(view->AreZoomControlsReady());
    EXPECT_FALSE(view->GetZoomScrollBar().GetSafeHwnd());
    view->SetUpChildWindows();
    // Set-up goes by the view's size at that moment, 300, and not by the 600 it was made with. At
    // 300 there is room for the button but not for the bar.
    EXPECT_TRUE(view->GetZoomButton()->IsWindowVisible());
    EXPECT_FALSE(view->GetZoomScrollBar().IsWindowVisible());
    // The tab strip follows the view, and the controls the strip.
    view->MoveWindow(0, 0, 640, 400);
    CRect strip;
    view->GetPageTabs().GetWindowRect(&strip);
    EXPECT_EQ(strip.Width(), 640);
    EXPECT_TRUE(view->GetZoomScrollBar().IsWindowVisible());
    CRect bar;
    view->GetZoomScrollBar().GetWindowRect(&bar);
    // The bar is a child of the strip, yet measuring it in the view gives the same right edge,
    // 635, because the strip spans the view's whole width.
    view->ScreenToClient(&bar);
    EXPECT_EQ(bar.right, 640 - 5);
    view->MoveWindow(0, 0, 200, 400);
    EXPECT_FALSE(view->GetZoomScrollBar().IsWindowVisible());
    EXPECT_FALSE(view->GetZoomButton()->IsWindowVisible());
}

TEST_F(FormDesignView, ReloadDesignRefreshesThePanesAndTheLayoutBar)
{
    UseForm(FormWith("FDL", "1.5",
                     "    <Layouts>\n      <Layout/>\n      <Layout name=\"wide\" width=\"900\"/>\n    </Layouts>\n"));
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // The hooks are set after opening, so the list holds the calls of the reload alone.
    std::vector<std::string> calls;
    frameSites.rebuildFormItem = [&](CTiFDLItem*) { calls.push_back("rebuild"); };
    CFormDesignView::Site().refreshFormItem = [&](CTiFDLItem*) { calls.push_back("refresh"); };
    CFormDesignView::Site().clearProperties = [&] { calls.push_back("clear"); };
    CFormDesignView::Site().showFormProperties = [&](CFormDesignView* shown) {
        calls.push_back(shown == view ? "show this" : "show other");
    };
    view->SetLayoutBarShown(1);
    view->ReloadDesign();
    // The order matters as much as the calls: the item is rebuilt before its display is refreshed,
    // and the properties are cleared before the form's are shown, since clearing last would leave
    // the pane empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"rebuild", "refresh", "clear", "show this"}));
    EXPECT_EQ(view->IsReloaded(), 1);
    EXPECT_EQ(view->GetLayoutBar().GetLayoutCount(), 2) << "refilled from the document";
    EXPECT_EQ(view->ReloadForm(1), 1);
}

// A reload while a named layout is shown puts the strip back on Default,
// and with it the view's mode and the layout that edits go to.
TEST_F(FormDesignView, ReloadDesignOnANamedLayoutLeavesTheNamedMode)
{
    UseForm(FormWith("FDL", "1.5",
                     "    <Layouts>\n      <Layout/>\n      <Layout name=\"wide\" width=\"900\"/>\n    </Layouts>\n"));
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    // Held by the site's hook too: the view's end reports once more.
    auto records = std::make_shared<std::vector<std::pair<_xmlNode*, bool>>>();
    CFormDesignView::Site().setLayoutRecord = [records](_xmlNode* layout, bool isDefault) {
        records->emplace_back(layout, isDefault);
    };
    view->SetLayoutBarShown(1);
    // This first reload fills the strip from the document, so that there is a "wide" tab to
    // select. The reload under test is the second one.
    view->ReloadDesign();
    CDlgLayout& strip = view->GetLayoutBar();
    strip.SelectLayoutByName(Cy_XString("wide"));
    // Without the named mode on at this point, finding it off after the reload would prove
    // nothing.
    ASSERT_EQ(view->IsNamedLayoutMode(), 1);
    view->ReloadDesign();
    EXPECT_EQ(strip.GetSelectedIndex(), 0);
    EXPECT_EQ(view->IsNamedLayoutMode(), 0);
    ASSERT_FALSE(records->empty());
    // The strip is asked for its default layout after the reload, so the record is compared with
    // the layout now in use and not with one remembered from before.
    EXPECT_EQ(records->back(), std::make_pair(strip.GetDefaultLayout(), true));
}

TEST_F(FormDesignView, OptionsAndReadOnlyReachTheChildren)
{
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    GetOptionItems().designGeneral.undomax = 77;
    view->ApplyOptions();
    EXPECT_EQ(view->GetDesignUndoList()->GetMaxUndo(), 77);
    // The sub layout edit's list gets the limit too, although no such edit is going on.
    EXPECT_EQ(view->GetSubEditUndoList()->GetMaxUndo(), 77);
    // The options are shared by all that calls GetOptionItems(), so the limit of 77 is not left
    // standing.
    GetOptionItems().designGeneral.undomax = 0;

    // Read-only is set first and then lifted, so the second round shows that the children are
    // released again. SetReadOnly changes the view, and ApplyReadOnly passes the state on to the
    // canvas and both editors.
    for (BOOL readOnly : {TRUE, FALSE}) {
        view->SetReadOnly(readOnly);
        view->ApplyReadOnly();
        EXPECT_EQ(view->GetCanvasHost()->IsReadOnly() != 0, readOnly != FALSE);
        EXPECT_EQ(view->SourceEditor().GetReadOnly(), readOnly);
        EXPECT_EQ(view->ScriptEditor().GetReadOnly(), readOnly);
    }

    // The focus given to the view goes to the editor of the page shown.
    view->ShowPage(kScriptPage);
    view->SetFocus();
    EXPECT_EQ(::GetFocus(), view->ScriptEditor().GetSafeHwnd());
}

TEST_F(FormDesignView, ControlPageGoesThroughThePages)
{
    CFormDesignView* view = OpenView();
    ASSERT_NE(view, nullptr);
    CQdZoomTabCtrl& tabs = view->GetPageTabs();
    // A key message does not say whether Ctrl is held; that is read from the keyboard state. The
    // key therefore goes down first, and the pump lets it be processed before Page Down is
    // offered.
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    wizardharness::Pump();
    MSG next{};
    next.hwnd = tabs.GetSafeHwnd();
    next.message = WM_KEYDOWN;
    next.wParam = VK_NEXT;
    // VK_NEXT is the Page Down key. One step forward leads from Design to Source, and true means
    // that the key is used up and not passed on to the window.
    EXPECT_TRUE(tabs.PreTranslateMessage(&next));
    EXPECT_EQ(view->GetCurrentPage(), kSourcePage);
    EXPECT_EQ(tabs.GetCurSel(), kSourcePage);
    EXPECT_TRUE(view->SourceEditor().IsWindowVisible());

    // A source that does not parse keeps the user on the source page.
    view->SourceEditor().SelectAll();
    view->SourceEditor().ReplaceSel(u"<FDL><Form");
    asked.clear();
    // Ctrl is still down, so the same message asks for the next page. The key is used up again
    // although the page does not change.
    EXPECT_TRUE(tabs.PreTranslateMessage(&next));
    (void)plat::headless::KeyUp(VK_CONTROL);
    wizardharness::Pump();
    EXPECT_EQ(view->GetCurrentPage(), kSourcePage);
    // The strip's selection is checked as well as the page, since a refused change must not leave
    // the Script tab marked above the source editor.
    EXPECT_EQ(tabs.GetCurSel(), kSourcePage);
    EXPECT_TRUE(view->SourceEditor().IsWindowVisible());
    EXPECT_FALSE(view->ScriptEditor().IsWindowVisible());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::u16string(asked[0].caption), u"Error");
}
