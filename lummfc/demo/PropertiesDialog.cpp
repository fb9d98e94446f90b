// The Properties dialog's table and behaviour.
#include "lummfc/demo/PropertiesDialog.h"

#include "lummfc/demo/DemoIds.h"
#include "lummfc/app/CWinThread.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

namespace demo {

namespace {

// Edits a copy of a document's properties in a modal dialog with two pages. OnInitDialog fills the
// lists and sets the ranges, then the base class calls DoDataExchange to put the values into the
// controls; OK runs the same exchange the other way with its checks, and the caller reads
// m_properties afterwards. The pages are not windows of their own but two sets of control ids that
// ShowPage shows and hides. The Summary page is worked out once from the text and is never read
// back.
constexpr UINT kShownMessage = WM_APP + 1;

// The General page's controls, and the Summary page's.
constexpr int kGeneralPage[] = {IDC_PROP_NAME_LABEL, IDC_PROP_NAME, IDC_PROP_SIZE_LABEL, IDC_PROP_SIZE,
                                IDC_PROP_SIZE_SPIN, IDC_PROP_BOLD, IDC_PROP_ALIGN_GROUP, IDC_PROP_ALIGN_LEFT,
                                IDC_PROP_ALIGN_CENTER, IDC_PROP_ALIGN_RIGHT, IDC_PROP_COLOUR_LABEL, IDC_PROP_COLOUR,
                                IDC_PROP_CATEGORY_LABEL, IDC_PROP_CATEGORY, IDC_PROP_PRIORITY_LABEL,
                                IDC_PROP_PRIORITY, IDC_PROP_PRIORITY_BAR};
// The tab strip, Reset, OK and Cancel are in neither list and so stay visible on both pages. A new
// control that belongs to one page has to be added to that page's list.
constexpr int kSummaryPage[] = {IDC_PROP_SUMMARY, IDC_PROP_SECTIONS};

// The order of the rows matters as well as their places. A label stands right before its control,
// so that its access key leads there, and the spin follows the size edit because UDS_AUTOBUDDY
// takes the control before it. WS_GROUP on the Left button opens the radio group and on the colour
// label ends it. The Summary controls share the General page's area and start visible until
// ShowPage(0) hides them.
DialogTemplate PropertiesTable()
{
    constexpr DWORD kTab = WS_TABSTOP | WS_VISIBLE;
    // The spin keeps its own place beside its edit (no UDS_ALIGNRIGHT):
    // a display paints overlapping siblings in the order they paint.
    DialogTemplate t;
    t.caption = u"Properties";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER;
    t.cx = 260;
    t.cy = 198;
    // The tab strip only: the pages' controls lie below it, beside rather
    // than over it, as nothing here is drawn over a sibling.
    t.items = {
        {WC_TABCONTROLW, IDC_PROP_TABS, u"", 7, 7, 246, 14, kTab},
        {WC_STATICW, IDC_PROP_NAME_LABEL, u"&Name:", 14, 28, 40, 8, WS_VISIBLE},
        {WC_EDITW, IDC_PROP_NAME, u"", 60, 26, 120, 12, kTab | WS_BORDER | ES_AUTOHSCROLL},
        {WC_STATICW, IDC_PROP_SIZE_LABEL, u"&Size:", 14, 46, 40, 8, WS_VISIBLE},
        {WC_EDITW, IDC_PROP_SIZE, u"", 60, 44, 30, 12, kTab | WS_BORDER | ES_NUMBER},
        {u"msctls_updown32", IDC_PROP_SIZE_SPIN, u"", 90, 44, 10, 12,
         WS_VISIBLE | UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
        {WC_BUTTONW, IDC_PROP_BOLD, u"&Bold", 120, 44, 50, 12, kTab | BS_AUTOCHECKBOX},
        {WC_BUTTONW, IDC_PROP_ALIGN_LEFT, u"&Left", 22, 74, 60, 10, kTab | WS_GROUP | BS_AUTORADIOBUTTON},
        {WC_BUTTONW, IDC_PROP_ALIGN_CENTER, u"&Centre", 22, 86, 60, 10, WS_VISIBLE | BS_AUTORADIOBUTTON},
        {WC_BUTTONW, IDC_PROP_ALIGN_RIGHT, u"&Right", 22, 98, 60, 10, WS_VISIBLE | BS_AUTORADIOBUTTON},
        // After its buttons, so that it lies below them.
        {WC_BUTTONW, IDC_PROP_ALIGN_GROUP, u"Alignment", 14, 62, 110, 52, WS_VISIBLE | BS_GROUPBOX},
        {WC_STATICW, IDC_PROP_COLOUR_LABEL, u"C&olour:", 132, 62, 40, 8, WS_VISIBLE | WS_GROUP},
        {WC_COMBOBOXW, IDC_PROP_COLOUR, u"", 176, 60, 70, 60, kTab | CBS_DROPDOWNLIST | WS_VSCROLL},
        {WC_STATICW, IDC_PROP_CATEGORY_LABEL, u"C&ategory:", 132, 80, 40, 8, WS_VISIBLE},
        {WC_LISTBOXW, IDC_PROP_CATEGORY, u"", 176, 78, 70, 36, kTab | WS_BORDER | LBS_NOTIFY | WS_VSCROLL},
        {WC_STATICW, IDC_PROP_PRIORITY_LABEL, u"&Priority:", 14, 124, 40, 8, WS_VISIBLE},
        {u"msctls_trackbar32", IDC_PROP_PRIORITY, u"", 60, 120, 120, 16, kTab | TBS_HORZ | TBS_AUTOTICKS},
        {u"msctls_progress32", IDC_PROP_PRIORITY_BAR, u"", 186, 123, 60, 10, WS_VISIBLE | WS_BORDER},
        {WC_LISTVIEWW, IDC_PROP_SUMMARY, u"", 14, 26, 112, 136, kTab | WS_BORDER | LVS_REPORT},
        {WC_TREEVIEWW, IDC_PROP_SECTIONS, u"", 132, 26, 114, 136,
         kTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
        {WC_BUTTONW, IDC_PROP_RESET, u"&Reset", 7, 177, 50, 14, kTab},
        {WC_BUTTONW, IDOK, u"OK", 147, 177, 50, 14, kTab | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 203, 177, 50, 14, kTab},
    };
    return t;
}

}  // namespace

// Has to run before the dialog is first opened: the constructor passes only the id, by which the
// layout is then found.
void RegisterPropertiesDialog()
{
    lummfc::RegisterDialogTemplate(nullptr, IDD_PROPERTIES, PropertiesTable());
}

// A hook shared by all instances and null by default; when set, it gets the handle of each dialog
// that comes up, from OnShown.
void (*PropertiesDialog::s_reportControls)(HWND dialog) = nullptr;

LUM_BEGIN_MESSAGE_MAP(PropertiesDialog, CDialog)
    LUM_ON_WM_HSCROLL()
    LUM_ON_NOTIFY(TCN_SELCHANGE, IDC_PROP_TABS, OnTabChange)
    LUM_ON_COMMAND(IDC_PROP_RESET, OnReset)
    LUM_ON_MESSAGE(kShownMessage, OnShown)
LUM_END_MESSAGE_MAP()

PropertiesDialog::PropertiesDialog(const DocumentProperties& properties, const CString& text, CWnd* pParent)
    : CDialog(IDD_PROPERTIES, pParent), m_properties(properties), m_text(text)
{
}

// Looks the control up on each call, so it is of use only while the dialog's window exists. The
// message is sent, not posted, which lets callers pass pointers to local structures.
LRESULT PropertiesDialog::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}

BOOL PropertiesDialog::OnInitDialog()
{
    for (const char16_t* page : {u"General", u"Summary"}) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPWSTR>(page);
        // The current count as index appends the tab: 0 for General, then 1 for Summary, the page
        // numbers ShowPage takes.
        Send(IDC_PROP_TABS, TCM_INSERTITEMW, Send(IDC_PROP_TABS, TCM_GETITEMCOUNT), reinterpret_cast<LPARAM>(&item));
    }
    // Entries go in by array order because the properties store the index; a sorting style on
    // either list would break that match.
    for (const char16_t* colour : kColourNames)
        Send(IDC_PROP_COLOUR, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour));
    for (const char16_t* category : kCategoryNames)
        Send(IDC_PROP_CATEGORY, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(category));
    // The same limits as the check in DoDataExchange; change both together.
    Send(IDC_PROP_SIZE_SPIN, UDM_SETRANGE32, 8, 36);
    // The slider and the bar share one range, so FollowSlider can copy the position unscaled.
    Send(IDC_PROP_PRIORITY, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    Send(IDC_PROP_PRIORITY_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 10));
    FillSummary();
    ShowPage(0);
    // Comes after the filling, since its data exchange selects list entries and sets the slider,
    // which need the entries and the range in place.
    CDialog::OnInitDialog();
    // Posted, so that OnShown runs only after this method has returned and the dialog's message
    // loop is running.
    PostMessage(kShownMessage);
    return TRUE;
}

BOOL PropertiesDialog::PreTranslateMessage(MSG* pMsg)
{
    // The dialog's modal loop does not apply the main frame's accelerators, so F12 is passed on as
    // the command itself. The key is used up even when there is no main window.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F12) {
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_COMMAND, ID_DEMO_SNAPSHOT);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void PropertiesDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PROP_NAME, m_properties.name);
    // Each check directly follows the exchange of its own control, as a failed check puts the
    // focus on the control exchanged last. It also ends the exchange by an exception, so the later
    // fields are not read and the dialog stays open.
    DDV_MaxChars(pDX, m_properties.name, 40);
    DDX_Text(pDX, IDC_PROP_SIZE, m_properties.size);
    DDV_MinMaxInt(pDX, m_properties.size, 8, 36);
    DDX_Check(pDX, IDC_PROP_BOLD, m_properties.bold);
    // Named by the first button of the group; the value is the position of the checked one, so
    // Centre gives 1.
    DDX_Radio(pDX, IDC_PROP_ALIGN_LEFT, m_properties.align);
    DDX_CBIndex(pDX, IDC_PROP_COLOUR, m_properties.colour);
    DDX_LBIndex(pDX, IDC_PROP_CATEGORY, m_properties.category);
    // The slider is exchanged by hand. Setting its position from code sends no WM_HSCROLL, hence
    // the explicit FollowSlider when loading.
    if (pDX->m_bSaveAndValidate) {
        m_properties.priority = static_cast<int>(Send(IDC_PROP_PRIORITY, TBM_GETPOS));
    } else {
        Send(IDC_PROP_PRIORITY, TBM_SETPOS, TRUE, m_properties.priority);
        FollowSlider();
    }
}

// Meant to run once per dialog, as a second call would insert the columns, rows and tree items
// again.
void PropertiesDialog::FillSummary()
{
    static const char16_t* const kColumns[] = {u"Figure", u"Value"};
    for (int i = 0; i < 2; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = i == 0 ? 90 : 70;
        column.pszText = const_cast<LPWSTR>(kColumns[i]);
        column.iSubItem = i;
        Send(IDC_PROP_SUMMARY, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    int lines = 0;
    for (int i = 0; i < m_text.GetLength(); ++i)
        lines += m_text[i] == u'\n' ? 1 : 0;
    // A last line without a newline counts too: "a\nb" and "a\nb\n" both give 2 lines, and an
    // empty text gives 0. The character count includes the newlines, so "a\nb" has 3.
    if (!m_text.IsEmpty() && m_text.Right(1) != u"\n")
        ++lines;
    CString figures[2];
    figures[0].Format(u"%d", lines);
    figures[1].Format(u"%d", m_text.GetLength());
    static const char16_t* const kFigures[] = {u"Lines", u"Characters"};
    for (int row = 0; row < 2; ++row) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<LPWSTR>(kFigures[row]);
        // The row has to exist before its second column can be given text; the same structure then
        // serves for both messages.
        Send(IDC_PROP_SUMMARY, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = const_cast<LPWSTR>(figures[row].GetString());
        Send(IDC_PROP_SUMMARY, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    }
    // Returns the new item's handle, which the calls below use as the parent of the next level.
    auto insert = [this](HTREEITEM parent, const char16_t* text) {
        TVINSERTSTRUCTW insert{};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<LPWSTR>(text);
        return reinterpret_cast<HTREEITEM>(Send(IDC_PROP_SECTIONS, TVM_INSERTITEMW, 0,
                                                reinterpret_cast<LPARAM>(&insert)));
    };
    HTREEITEM root = insert(TVI_ROOT, u"Document");
    HTREEITEM properties = insert(root, u"Properties");
    for (const char16_t* part : {u"Name", u"Letters", u"Category"})
        insert(properties, part);
    insert(root, u"Text");
    // Expanded only now, because an item without children does not expand.
    Send(IDC_PROP_SECTIONS, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
    Send(IDC_PROP_SECTIONS, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(properties));
}

// Page 0 is General and 1 is Summary; any other number hides both sets.
void PropertiesDialog::ShowPage(int page)
{
    for (int id : kGeneralPage)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), page == 0 ? SW_SHOW : SW_HIDE);
    for (int id : kSummaryPage)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), page == 1 ? SW_SHOW : SW_HIDE);
    // Where the other page's controls were is painted again (on a display
    // nothing else repaints it).
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PropertiesDialog::FollowSlider()
{
    Send(IDC_PROP_PRIORITY_BAR, PBM_SETPOS, Send(IDC_PROP_PRIORITY, TBM_GETPOS));
}

void PropertiesDialog::OnHScroll(UINT, UINT, CScrollBar*)
{
    // The position is read from the slider rather than the message, whose position is valid only
    // for some scroll codes.
    FollowSlider();
}

void PropertiesDialog::OnTabChange(NMHDR*, LRESULT* pResult)
{
    // TCN_SELCHANGE comes after the selection has moved, so this is the new tab.
    ShowPage(static_cast<int>(Send(IDC_PROP_TABS, TCM_GETCURSEL)));
    *pResult = 0;
}

// Puts everything but the name back to the defaults, such as size 12 and priority 5.
// UpdateData(FALSE) shows them through DoDataExchange, slider and bar included; the document
// itself changes only on OK.
void PropertiesDialog::OnReset()
{
    const CString name = m_properties.name;
    m_properties = DocumentProperties{};
    m_properties.name = name;
    UpdateData(FALSE);
}

LRESULT PropertiesDialog::OnShown(WPARAM, LPARAM)
{
    if (s_reportControls != nullptr)
        s_reportControls(m_hWnd);
    return 0;
}

}  // namespace demo
