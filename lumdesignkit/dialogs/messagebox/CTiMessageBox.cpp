// CTiMessageBox and CTiListMessageBox (CTiMessageBox.h): the button sets,
// the answers, and the layout that sizes the box to its message.
#include "lumdesignkit/dialogs/messagebox/CTiMessageBox.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <array>

namespace CTiMessageBoxLayout {

constexpr COLORREF kPanel = RGB(206, 206, 206);
constexpr COLORREF kListPanel = RGB(225, 225, 225);

// Captions of the button sets, third, second and first (right-most).
struct ButtonSet {
    int count;
    const char16_t* third;
    const char16_t* second;
    const char16_t* first;
};
constexpr std::array<ButtonSet, 7> kButtonSets{{
    {1, nullptr, nullptr, u"OK"},
    {2, nullptr, u"OK", u"Cancel"},
    {3, u"&Abort", u"&Retry", u"&Ignore"},
    {3, u"&Yes", u"&No", u"Cancel"},
    {2, nullptr, u"&Yes", u"&No"},
    {2, nullptr, u"&Retry", u"Cancel"},
    {3, u"Cancel", u"&Try Again", u"&Continue"},
}};

struct AnswerCode {
    const char16_t* caption;
    int code;
};
constexpr std::array<AnswerCode, 9> kAnswers{{
    {u"OK", IDOK},
    {u"Cancel", IDCANCEL},
    {u"&Abort", IDABORT},
    {u"&Retry", IDRETRY},
    {u"&Ignore", IDIGNORE},
    {u"&Yes", IDYES},
    {u"&No", IDNO},
    {u"&Try Again", IDTRYAGAIN},
    {u"&Continue", IDCONTINUE},
}};

// Widening of the window for 0 to 3 buttons.
constexpr std::array<int, 4> kButtonWidening{1, 1, 77, 153};

// Image of the icon strip for each icon kind (style & 0xF0), -1 for none.
int IconImage(UINT kind)
{
    switch (kind) {
    case MB_ICONERROR: return 2;
    case MB_ICONQUESTION: return 3;
    case MB_ICONWARNING: return 1;
    case MB_ICONINFORMATION: return 0;
    default: return -1;
    }
}

}  // namespace CTiMessageBoxLayout

using namespace CTiMessageBoxLayout;

// ---- CTiMessageBox ----

LUM_IMPLEMENT_DYNCREATE(CTiMessageBox, CXTPResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CTiMessageBox, CXTPResizeDialog)
    LUM_ON_BN_CLICKED(IDC_TI_MSGBOX_BTN1, OnBnClickedBtn1)
    LUM_ON_BN_CLICKED(IDC_TI_MSGBOX_BTN2, OnBnClickedBtn2)
    LUM_ON_BN_CLICKED(IDC_TI_MSGBOX_BTN3, OnBnClickedBtn3)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_CTLCOLOR()
    LUM_ON_WM_GETMINMAXINFO()
LUM_END_MESSAGE_MAP()

CTiMessageBox::CTiMessageBox(UINT nType) : CTiMessageBox(CString(), CString(), nType) {}

CTiMessageBox::CTiMessageBox(const CString& text, const CString& caption, UINT nType)
    : CXTPResizeDialog(IDD_TI_MESSAGEBOX), m_strText(text), m_strCaption(caption)
{
    lumdesignkit::RegisterTiDialogs();
    MakeIcon(m_imgIcons, IDB_TI_MSGBOX_ICONS, static_cast<COLORREF>(-1), 32, 32);
    m_brBack.CreateSolidBrush(kPanel);
    CheckType(nType);
}

CTiMessageBox::~CTiMessageBox()
{
    if (m_hIcon)
        DestroyIcon(m_hIcon);
}

void CTiMessageBox::CheckType(UINT nType)
{
    m_nButtonSet = nType & MB_TYPEMASK;
    m_nIconKind = nType & MB_ICONMASK;
    const int image = IconImage(m_nIconKind);
    if (m_hIcon)
        DestroyIcon(m_hIcon);
    m_hIcon = image >= 0 && m_imgIcons.GetSafeHandle() ? m_imgIcons.ExtractIcon(image) : nullptr;
}

void CTiMessageBox::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TI_MSGBOX_TEXT, m_stcText);
    DDX_Control(pDX, IDC_TI_MSGBOX_ICON, m_stcIcon);
    DDX_Control(pDX, IDC_TI_MSGBOX_BTN1, m_btn1);
    DDX_Control(pDX, IDC_TI_MSGBOX_BTN2, m_btn2);
    DDX_Control(pDX, IDC_TI_MSGBOX_BTN3, m_btn3);
}

BOOL CTiMessageBox::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    m_stcText.SetWindowText(m_strText);
    m_stcIcon.m_hIcon = m_hIcon;
    m_stcIcon.m_clrBack = PanelColor();
    // The panel lies under the text it frames.
    m_stcIcon.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetButtons();
    ResizeToMessage();
    if (CWnd* list = GetDlgItem(IDC_TI_MSGBOX_LIST))
        list->ShowWindow(SW_HIDE);
    InitResize();
    return TRUE;
}

void CTiMessageBox::SetButtons()
{
    if (m_nButtonSet >= kButtonSets.size())
        return;
    const ButtonSet& set = kButtonSets[m_nButtonSet];
    m_nButtonCount = set.count;
    const std::array<std::pair<CButton*, const char16_t*>, 3> buttons{
        {{&m_btn1, set.first}, {&m_btn2, set.second}, {&m_btn3, set.third}}};
    for (const auto& [button, caption] : buttons) {
        if (!caption)
            continue;
        button->SetWindowText(caption);
        button->ShowWindow(SW_SHOW);
    }
    // The right-most button starts with the focus, as the system's box does.
    m_btn1.SetFocus();
    SetDefID(IDC_TI_MSGBOX_BTN1);
}

void CTiMessageBox::CheckReturn(const CString& caption)
{
    for (const AnswerCode& answer : kAnswers)
        if (caption.CompareNoCase(answer.caption) == 0) {
            m_nReturn = answer.code;
            return;
        }
}

void CTiMessageBox::Answer(CButton& button)
{
    CString caption;
    button.GetWindowText(caption);
    CheckReturn(caption);
    EndDialog(IDOK);
}

void CTiMessageBox::OnBnClickedBtn1() { Answer(m_btn1); }
void CTiMessageBox::OnBnClickedBtn2() { Answer(m_btn2); }
void CTiMessageBox::OnBnClickedBtn3() { Answer(m_btn3); }

void CTiMessageBox::OnOK()
{
    // Enter presses the button that has the focus (the dialog manager sends
    // its own command then); the template has no IDOK of its own.
    CWnd* focus = GetFocus();
    for (CButton* button : {&m_btn1, &m_btn2, &m_btn3})
        if (focus == button && button->IsWindowVisible()) {
            Answer(*button);
            return;
        }
}

void CTiMessageBox::OnCancel()
{
    switch (m_nButtonSet) {
    case MB_OK:
    case MB_ABORTRETRYIGNORE: m_nReturn = IDOK; break;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
    case MB_CANCELTRYCONTINUE: m_nReturn = IDCANCEL; break;
    default: return;  // Yes/No and the unknown sets have no way out but a button
    }
    EndDialog(IDCANCEL);
}

BOOL CTiMessageBox::AllControlsExist() const
{
    return m_stcIcon.GetSafeHwnd() && m_stcText.GetSafeHwnd() && m_btn1.GetSafeHwnd() && m_btn2.GetSafeHwnd() &&
           m_btn3.GetSafeHwnd();
}

void CTiMessageBox::InitResize()
{
    if (!AllControlsExist())
        return;
    for (UINT id : {IDC_TI_MSGBOX_BTN1, IDC_TI_MSGBOX_BTN2, IDC_TI_MSGBOX_BTN3})
        SetResize(id, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_MSGBOX_TEXT, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_MSGBOX_ICON, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
}

void CTiMessageBox::ResizeToMessage()
{
    CRect window;
    GetWindowRect(&window);
    window.right += kButtonWidening[std::min(m_nButtonCount, 3)];

    // The message as drawn: lines break at line breaks only.
    CRect text(0, 0, 0, 0);
    {
        CClientDC dc(&m_stcText);
        CFont* previous = dc.SelectObject(m_stcText.GetFont());
        dc.DrawText(m_strText, &text, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
        dc.SelectObject(previous);
    }
    const int tw = text.Width();
    const int th = text.Height();
    const int available = window.Width() - (m_nIconKind ? 87 : 40);
    if (available < tw + 10)
        window.right += tw + 10 - available;

    const int lines = m_bList ? 310 : 119;
    if (m_nIconKind && th < 32) {
        window.bottom = window.top + (m_bList ? 342 : 151);
        m_nTextOffset = (32 - th) / 2;
    } else {
        window.bottom = window.top + th + lines;
    }
    MoveWindow(&window);
}

void CTiMessageBox::ResizeMessageBox()
{
    if (!AllControlsExist())
        return;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    PlaceButtons(w, h);
    const int textLeft = m_nIconKind ? 67 : 20;
    m_stcIcon.MoveWindow(CRect(10, 10, w - 10, h - 43));
    m_stcText.MoveWindow(CRect(textLeft, 28 + m_nTextOffset, w - 20, h - 61));
}

int CTiMessageBox::PlaceButtons(int w, int h)
{
    const int top = h - kButtonBottom;
    m_btn1.MoveWindow(w - kButtonRight, top, kButtonWidth, kButtonHeight);
    if (m_nButtonCount >= 2)
        m_btn2.MoveWindow(w - kButtonRight - kButtonStep, top, kButtonWidth, kButtonHeight);
    if (m_nButtonCount >= 3)
        m_btn3.MoveWindow(w - kButtonRight - 2 * kButtonStep, top, kButtonWidth, kButtonHeight);
    return top;
}

void CTiMessageBox::OnSize(UINT nType, int cx, int cy)
{
    CXTPResizeDialog::OnSize(nType, cx, cy);
    ResizeMessageBox();
}

HBRUSH CTiMessageBox::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd && pWnd->GetSafeHwnd() == m_stcText.GetSafeHwnd()) {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkColor(PanelColor());
        return static_cast<HBRUSH>(m_brBack.GetSafeHandle());
    }
    return CXTPResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CTiMessageBox::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CXTPResizeDialog::OnGetMinMaxInfo(lpMMI);
}

// ---- CTiListMessageBox ----

LUM_IMPLEMENT_DYNCREATE(CTiListMessageBox, CTiMessageBox)

LUM_BEGIN_MESSAGE_MAP(CTiListMessageBox, CTiMessageBox)
    LUM_ON_WM_GETMINMAXINFO()
LUM_END_MESSAGE_MAP()

CTiListMessageBox::CTiListMessageBox(UINT nType) : CTiMessageBox(nType) { MakeListBrush(); }

CTiListMessageBox::CTiListMessageBox(const CString& text, const CString& caption, UINT nType)
    : CTiMessageBox(text, caption, nType)
{
    MakeListBrush();
}

CTiListMessageBox::~CTiListMessageBox() = default;

void CTiListMessageBox::MakeListBrush()
{
    m_bList = TRUE;
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(kListPanel);
}

void CTiListMessageBox::SetList(const Cy_XStrArray& list)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const Cy_XString& item = list.GetAt(i);
        if (item.GetLength() > 0)
            (void)m_list.Add(item);
    }
}

void CTiListMessageBox::DoDataExchange(CDataExchange* pDX)
{
    CTiMessageBox::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TI_MSGBOX_LIST, m_lstItems);
}

BOOL CTiListMessageBox::OnInitDialog()
{
    CTiMessageBox::OnInitDialog();
    m_lstItems.ShowWindow(SW_SHOW);
    InitList();
    m_stcIcon.m_clrBack = kListPanel;
    SetIcon(nullptr, FALSE);
    ResizeMessageBox();
    return TRUE;
}

void CTiListMessageBox::InitList()
{
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const Cy_XString& item = m_list.GetAt(i);
        Cy_WString wide(item.GetString(), item.GetLength());
        m_lstItems.InsertItem(m_lstItems.GetItemCount(), CString(wide.GetString(), wide.GetLength()).GetString());
    }
    m_list = Cy_XStrArray();
}

void CTiListMessageBox::InitResize()
{
    if (!AllControlsExist() || !m_lstItems.GetSafeHwnd())
        return;
    for (UINT id : {IDC_TI_MSGBOX_BTN1, IDC_TI_MSGBOX_BTN2, IDC_TI_MSGBOX_BTN3})
        SetResize(id, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_MSGBOX_TEXT, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_MSGBOX_ICON, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_MSGBOX_LIST, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
}

void CTiListMessageBox::ResizeMessageBox()
{
    if (!AllControlsExist() || !m_lstItems.GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    const int top = PlaceButtons(w, h);
    m_stcIcon.MoveWindow(10, 10, w - 20, 70);
    m_stcText.MoveWindow(CRect(m_nIconKind ? 67 : 20, 28 + m_nTextOffset, w - 20, 62));
    m_lstItems.MoveWindow(CRect(10, 90, w - 10, top - 10));
    for (CButton* button : {&m_btn1, &m_btn2, &m_btn3})
        button->Invalidate();
}

void CTiListMessageBox::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CTiMessageBox::OnGetMinMaxInfo(lpMMI);
    lpMMI->ptMinTrackSize.x = kMinWidth;
    lpMMI->ptMinTrackSize.y = kMinHeight;
}
