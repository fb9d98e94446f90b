// Views made by a template: a form view is its dialog table as a child of
// the frame, filled by its data exchange when the frame first shows; a
// scrolling view's bars follow its document and window sizes, its scroll
// codes move it within them, and OnPrepareDC moves the viewport by the
// position. A dialog bar docks its table's width and hands its controls'
// commands on to the frame's routing.
#include "tests/frame/FrameScene.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/docview/CFormView.h"
#include "lummfc/docview/CScrollView.h"
#include "lummfc/frame/CDialogBar.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/print/MemoryPrintDevice.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

namespace FormAndScrollViewTest_ns {

using namespace frame_scene;

constexpr UINT kFormTable = 5002;
constexpr int kNameEdit = 3007;
constexpr int kLonelyButton = 3008;

// 100 x 60 dialog units: 150 x 98 pixels in 8-point "MS Shell Dlg".
void RegisterForm()
{
    DialogTemplate form;
    form.style = static_cast<DWORD>(WS_CHILD) | DS_CONTROL;
    form.cx = 100;
    form.cy = 60;
    form.items = {
        {u"Edit", kNameEdit, u"", 5, 5, 90, 12, WS_TABSTOP | ES_AUTOHSCROLL | WS_BORDER, 0},
        {u"Button", static_cast<int>(kAppOnlyCommand), u"&Insert", 5, 22, 50, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
        {u"Button", kLonelyButton, u"&Lonely", 5, 40, 50, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    };
    lummfc::RegisterDialogTemplate(nullptr, kFormTable, form);
}

class SceneForm : public CFormView {
    LUM_DECLARE_DYNCREATE(SceneForm)
public:
    SceneForm() : CFormView(kFormTable) {}
    CString name = u"first";

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kNameEdit, name); }
};
LUM_IMPLEMENT_DYNCREATE(SceneForm, CFormView)

class SceneScroll : public CScrollView {
    LUM_DECLARE_DYNCREATE(SceneScroll)
public:
    void OnInitialUpdate() override { SetScrollSizes(MM_TEXT, CSize(2000, 1500)); }
    // One page, a red square at the document's origin.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(1);
        return DoPreparePrinting(pInfo);
    }
    void OnDraw(CDC* pDC) override { pDC->FillSolidRect(0, 0, 10, 10, RGB(255, 0, 0)); }
};
LUM_IMPLEMENT_DYNCREATE(SceneScroll, CScrollView)

const char16_t* const kStrings = u"\nForm\nForm\nForms (*.frm)\n.frm\nForm.Document\nForm";

class ViewsOfTemplates : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        RegisterForm();
    }
    CView* OpenWith(CRuntimeClass* viewClass, const char16_t* path)
    {
        auto* templ = new CMultiDocTemplate(140, LUM_RUNTIME_CLASS(SceneDoc), LUM_RUNTIME_CLASS(SceneChild),
                                            viewClass);
        templ->m_strDocStrings = kStrings;
        app->AddDocTemplate(templ);
        CDocument* doc = templ->OpenDocumentFile(path);
        if (!doc)
            return nullptr;
        POSITION pos = doc->GetFirstViewPosition();
        return doc->GetNextView(pos);
    }
};

TEST_F(ViewsOfTemplates, AFormViewIsItsTableFilledByItsDataExchange)
{
    auto* form = static_cast<SceneForm*>(OpenWith(LUM_RUNTIME_CLASS(SceneForm), u"/p/a.frm"));
    ASSERT_NE(nullptr, form);
    EXPECT_EQ(static_cast<CView*>(form), main->MDIGetActive()->GetActiveView());
    EXPECT_EQ(static_cast<int>(AFX_IDW_PANE_FIRST), form->GetDlgCtrlID());
    HWND edit = GetDlgItem(form->GetSafeHwnd(), kNameEdit);
    ASSERT_NE(nullptr, edit);
    char16_t text[32] = {};
    GetWindowTextW(edit, text, 32);
    EXPECT_EQ(std::u16string(u"first"), text) << "OnInitialUpdate filled the controls";
    SetWindowTextW(edit, u"second");
    EXPECT_TRUE(form->UpdateData(TRUE));
    EXPECT_EQ(CString(u"second"), form->name);
    EXPECT_EQ(CSize(150, 98), form->GetTotalSize()) << "the table's size, in pixels";
}

TEST_F(ViewsOfTemplates, AScrollViewScrollsWithinItsDocument)
{
    auto* view = static_cast<SceneScroll*>(OpenWith(LUM_RUNTIME_CLASS(SceneScroll), u"/p/b.frm"));
    ASSERT_NE(nullptr, view);
    CRect client;
    view->GetClientRect(&client);
    // The child frame takes three quarters of the MDI client; the view the
    // frame's inside its caption and border.
    const int border = GetSystemMetrics(SM_CXFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    ASSERT_EQ(CSize(600 - 2 * border, 450 - 2 * border - caption), client.Size());
    view->ScrollToPosition(CPoint(5000, 100));
    EXPECT_EQ(CPoint(2000 - client.Width(), 100), view->GetScrollPosition()) << "kept inside 2000 x 1500";
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(3, 0), 0);  // a page down
    EXPECT_EQ(100 + client.Height(), view->GetScrollPosition().y);
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(7, 0), 0);  // to the bottom
    EXPECT_EQ(1500 - client.Height(), view->GetScrollPosition().y);
    view->SendMessage(WM_HSCROLL, MAKEWPARAM(6, 0), 0);  // to the left
    EXPECT_EQ(0, view->GetScrollPosition().x);

    CClientDC dc(view->GetSafeHwnd());
    view->OnPrepareDC(&dc);
    EXPECT_EQ(CPoint(0, client.Height() - 1500), dc.GetViewportOrg());

    // Printed, the page starts at the document's origin, wherever the
    // window is scrolled.
    LumMemoryPrintDevice device(CSize(40, 30));
    CPrintInfo info;
    info.m_bDirect = TRUE;
    EXPECT_EQ(1, LumRunPrintJob(*view, device, info, "b.frm", nullptr).pagesPrinted);
    const auto jobs = plat::headless::PrintJobsDone();
    ASSERT_EQ(1u, jobs.size());
    ASSERT_EQ(1u, jobs[0].pages.size());
    const auto& page = jobs[0].pages[0];
    const uint8_t* centre = &page.bgra[static_cast<size_t>(5 * page.width + 5) * 4];
    EXPECT_EQ(255, centre[2]);
    EXPECT_EQ(0, centre[1]);

    // A taller window needs less scrolling: the position follows.
    EXPECT_EQ(1500 - client.Height(), view->GetScrollPosition().y) << "printing moved nothing";
    view->MoveWindow(0, 0, 600, 1400);
    EXPECT_EQ(100, view->GetScrollPosition().y);
}

TEST_F(ViewsOfTemplates, ADialogBarDocksItsWidthAndRoutesItsButtons)
{
    CDialogBar bar;
    ASSERT_TRUE(bar.Create(main, kFormTable, WS_VISIBLE | CBRS_LEFT, AFX_IDW_DIALOGBAR));
    CRect client;
    ::GetWindowRect(main->m_hWndMDIClient, &client);
    main->ScreenToClient(&client);
    EXPECT_EQ(150, client.left) << "the table's width";

    app->OnIdle(0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(bar.GetSafeHwnd(), static_cast<int>(kAppOnlyCommand))));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(bar.GetSafeHwnd(), kLonelyButton))) << "nobody handles it";

    SendMessageW(GetDlgItem(bar.GetSafeHwnd(), static_cast<int>(kAppOnlyCommand)), BM_CLICK, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"app"}, Log()) << "through the frame to the application";
    main->DestroyWindow();
}

}  // namespace FormAndScrollViewTest_ns
