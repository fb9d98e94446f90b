// The deploy wizard and its pages (CDlgDeployWizard.h).
#include "lumide/build/ui/CDlgDeployWizard.h"

#include "lumide/build/core/BuildHost.h"
#include "lumide/build/core/CQDGenerateManager.h"
#include "lumide/build/ui/DialogParts.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <filesystem>
#include <system_error>

namespace lumide::build {
namespace {

constexpr DWORD kShown = WS_VISIBLE;
constexpr DWORD kCheck = kShown | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr DWORD kPageStyle = DWORD(WS_CHILD) | DWORD(DS_CONTROL) | DWORD(DS_SETFONT);
constexpr UINT_PTR kRefreshTimer = 1;
// The option notes drawn in orange.
constexpr int kFirstNote = 6015;
constexpr int kLastNote = 6019;

CDlgDeployWizard* g_current = nullptr;

DialogTemplate WizardTable()
{
    DialogTemplate t;
    t.caption = u"Deploy";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 330;
    t.cy = 222;
    t.items = {
        {u"Static", kDeployPagePlace, u"", 0, 0, 330, 190, 0},
        {u"Static", kDeployLine, u"", 7, 193, 316, 1, kShown | SS_ETCHEDHORZ},
        {u"Button", kDeployPrevious, u"< Previous", 156, 201, 54, 14, kShown | WS_TABSTOP},
        {u"Button", kDeployNext, u"Next >", 213, 201, 54, 14, kShown | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", kDeployCancel, u"Cancel", 270, 201, 54, 14, kShown | WS_TABSTOP},
    };
    return t;
}

DialogTemplate InfoTable()
{
    DialogTemplate t;
    t.style = kPageStyle;
    t.cx = 330;
    t.cy = 190;
    t.items = {
        {u"Static", 2123, u"Output Path :", 7, 10, 50, 10, kShown},
        {u"Edit", kDeployFolderEdit, u"", 60, 8, 240, 14, kShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {u"Button", kDeployFolderButton, u"...", 302, 8, 20, 14, kShown | WS_TABSTOP},
        {u"Static", kDeployOptionsCaption, u"Options", 7, 32, 120, 10, kShown},
        {u"Button", kDeployMerge, u"Merge JSON file", 14, 46, 250, 10, kCheck},
        {u"Static", 6015, u" - Create one js file with the contents of the JSON file.", 24, 58, 290, 10, kShown},
        {u"Button", kDeployCompress, u"Compress JS file", 14, 74, 250, 10, kCheck},
        {u"Static", 6016, u" - Remove white space.", 24, 86, 290, 10, kShown},
        {u"Static", 6017, u" - Remove comment.", 24, 96, 290, 10, kShown},
        {u"Button", kDeployShrink, u"Shrink JS file", 14, 112, 250, 10, kCheck},
        {u"Static", 6018, u" - Change the name of the variable meaninglessly.", 24, 124, 290, 10, kShown},
        {u"Button", kDeployIgnoreEval, u"Ignore eval function of JS file (Not recommend)", 14, 140, 250, 10, kCheck},
        {u"Static", 6019, u" - Shrink JS file, regardless of eval function.", 24, 152, 290, 10, kShown},
    };
    return t;
}

DialogTemplate ResultTable()
{
    DialogTemplate t;
    t.style = kPageStyle;
    t.cx = 330;
    t.cy = 190;
    t.items = {
        {WC_LISTVIEWW, kDeployResultList, u"", 7, 7, 316, 178,
         kShown | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS},
    };
    return t;
}

bool OptionOn(BuildHost& host, const char* key, bool byDefault)
{
    return OptionIsTrue(host.ProjectOption(key), byDefault);
}

}  // namespace

void RegisterDeployDialogs()
{
    static const bool registered = [] {
        HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kDeployWizardDialog, WizardTable());
        lummfc::RegisterDialogTemplate(module, kDeployInfoDialog, InfoTable());
        lummfc::RegisterDialogTemplate(module, kDeployResultDialog, ResultTable());
        return true;
    }();
    (void)registered;
}

}  // namespace lumide::build

using namespace lumide::build;

// ---- the info page ----

LUM_BEGIN_MESSAGE_MAP(CDlgDeployInfoPage, CDlgWizardPage)
    LUM_ON_BN_CLICKED(kDeployFolderButton, OnChooseFolder)
    LUM_ON_BN_CLICKED(kDeployCompress, OnCompressClicked)
    LUM_ON_BN_CLICKED(kDeployShrink, OnShrinkClicked)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgDeployInfoPage::CDlgDeployInfoPage(BuildHost& host, DeployKind kind)
    : CDlgWizardPage(kDeployInfoDialog), m_host(host), m_kind(kind)
{
}

bool CDlgDeployInfoPage::CompressorInstalled() const
{
    std::error_code error;
    return std::filesystem::is_regular_file(m_host.InstallFolder() + "/lumminify", error);
}

bool CDlgDeployInfoPage::Checked(int id) const
{
    return GetDlgItem(id) != nullptr && IsDlgButtonChecked(id) == BST_CHECKED;
}

BOOL CDlgDeployInfoPage::OnInitDialog()
{
    CDlgWizardPage::OnInitDialog();
    SetDlgItemText(kDeployFolderEdit, CString::FromUtf8(m_host.ProjectOption("deploypath")));
    CheckDlgButton(kDeployMerge, OptionOn(m_host, "deploymerge", true) ? BST_CHECKED : BST_UNCHECKED);
    const bool compressor = CompressorInstalled();
    const struct {
        int id;
        const char* key;
        bool byDefault;
    } options[] = {{kDeployCompress, "deploycompress", true},
                   {kDeployShrink, "deployshrink", true},
                   {kDeployIgnoreEval, "deployevalignore", false}};
    for (const auto& option : options)
        CheckDlgButton(option.id, compressor && OptionOn(m_host, option.key, option.byDefault) ? BST_CHECKED
                                                                                                : BST_UNCHECKED);
    // Themes are written without merging; the stored option stays as it is.
    if (m_kind == DeployKind::Themes)
        if (CWnd* merge = GetDlgItem(kDeployMerge))
            merge->EnableWindow(FALSE);
    HWND edit = ::GetDlgItem(m_hWnd, kDeployFolderEdit);
    HWND button = ::GetDlgItem(m_hWnd, kDeployFolderButton);
    if (edit != nullptr && button != nullptr)
        AlignExpandButton(m_hWnd, edit, button);
    ApplyOptionStates();
    return TRUE;
}

void CDlgDeployInfoPage::ApplyOptionStates()
{
    const bool compress = Checked(kDeployCompress);
    if (CWnd* shrink = GetDlgItem(kDeployShrink))
        shrink->EnableWindow(compress);
    if (CWnd* ignore = GetDlgItem(kDeployIgnoreEval))
        ignore->EnableWindow(compress && Checked(kDeployShrink));
}

void CDlgDeployInfoPage::RefuseWithoutCompressor(int id)
{
    if (!Checked(id) || CompressorInstalled())
        return;
    m_host.MessageBox(BoxKind::Error, "Error", "Cannot run 'lumminify'");
    CheckDlgButton(id, BST_UNCHECKED);
}

void CDlgDeployInfoPage::OnCompressClicked()
{
    RefuseWithoutCompressor(kDeployCompress);
    ApplyOptionStates();
}

void CDlgDeployInfoPage::OnShrinkClicked()
{
    RefuseWithoutCompressor(kDeployShrink);
    ApplyOptionStates();
}

void CDlgDeployInfoPage::OnChooseFolder()
{
    ChooseFolderInto(*this, kDeployFolderEdit, "Select Folder\nDeploy folder");
}

void CDlgDeployInfoPage::OnShowPage()
{
    CDlgWizardPage::OnShowPage();
    SelectAllIn(*this, kDeployFolderEdit);
}

BOOL CDlgDeployInfoPage::CanGoNext()
{
    if (GetNextPage() == nullptr)
        return FALSE;
    CString text;
    GetDlgItemText(kDeployFolderEdit, text);
    std::error_code error;
    return !text.IsEmpty() && std::filesystem::is_directory(text.ToUtf8(), error) ? TRUE : FALSE;
}

void CDlgDeployInfoPage::FillRequest(DeployRequest& request)
{
    CString text;
    GetDlgItemText(kDeployFolderEdit, text);
    request.folder = text.ToUtf8();
    request.merge = Checked(kDeployMerge);
    // Kind 1 shows merging off but stores the project's choice again.
    if (m_kind == DeployKind::Themes)
        request.merge = OptionOn(m_host, "deploymerge", true);
    request.compress = Checked(kDeployCompress);
    request.shrink = Checked(kDeployShrink);
    request.ignoreEval = Checked(kDeployIgnoreEval);
}

HBRUSH CDlgDeployInfoPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CDlgWizardPage::OnCtlColor(pDC, pWnd, nCtlColor);
    const int id = pWnd != nullptr ? pWnd->GetDlgCtrlID() : 0;
    if (id >= kFirstNote && id <= kLastNote)
        pDC->SetTextColor(kDeployNoteColour);
    return brush;
}

// ---- the result page ----

CDlgDeployExcute::CDlgDeployExcute() : CDlgWizardPage(kDeployResultDialog) {}

BOOL CDlgDeployExcute::OnInitDialog()
{
    CDlgWizardPage::OnInitDialog();
    HWND list = ::GetDlgItem(m_hWnd, kDeployResultList);
    RECT client{};
    GetClientRect(&client);
    char16_t caption[] = u"File Path";
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = int(client.right - client.left) - 50;
    column.pszText = reinterpret_cast<LPWSTR>(caption);
    ::SendMessageW(list, LVM_INSERTCOLUMNW, 0, LPARAM(&column));
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                   LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_INFOTIP);
    return TRUE;
}

void CDlgDeployExcute::ShowLines(const std::vector<std::string>& lines)
{
    HWND list = ::GetDlgItem(m_hWnd, kDeployResultList);
    if (list == nullptr)
        return;
    for (; m_shown < lines.size(); ++m_shown) {
        std::u16string text = CString::FromUtf8(lines[m_shown]).str();
        while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r'))
            text.pop_back();
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = int(m_shown);
        item.pszText = reinterpret_cast<LPWSTR>(text.data());
        ::SendMessageW(list, LVM_INSERTITEMW, 0, LPARAM(&item));
    }
    if (m_shown > 0)
        ::SendMessageW(list, LVM_ENSUREVISIBLE, WPARAM(m_shown - 1), FALSE);
}

// ---- the wizard ----

LUM_BEGIN_MESSAGE_MAP(CDlgDeployWizard, CQDResizeDialog)
    LUM_ON_BN_CLICKED(kDeployNext, OnNext)
    LUM_ON_BN_CLICKED(kDeployPrevious, OnPrevious)
    LUM_ON_BN_CLICKED(kDeployCancel, OnCancelButton)
    LUM_ON_WM_TIMER()
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgDeployWizard::CDlgDeployWizard(BuildHost& host, CQDGenerateManager& generator, DeployKind kind, CWnd* pParent)
    : CQDResizeDialog(kDeployWizardDialog, pParent, 0), m_host(host), m_generator(generator), m_kind(kind),
      m_info(host, kind), m_files(host, kind)
{
    RegisterDeployDialogs();
    m_previous = g_current;
    g_current = this;
}

CDlgDeployWizard::~CDlgDeployWizard()
{
    g_current = m_previous;
}

CDlgDeployWizard* CDlgDeployWizard::Current()
{
    return g_current;
}

BOOL CDlgDeployWizard::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    HWND cancel = ::GetDlgItem(m_hWnd, kDeployCancel);
    HWND next = ::GetDlgItem(m_hWnd, kDeployNext);
    HWND previous = ::GetDlgItem(m_hWnd, kDeployPrevious);
    if (cancel != nullptr && next != nullptr && previous != nullptr)
        AlignButton(m_hWnd, {cancel, next, previous}, 1);
    RECT place{};
    if (HWND placeholder = ::GetDlgItem(m_hWnd, kDeployPagePlace)) {
        ::GetWindowRect(placeholder, &place);
        ScreenToClient(&place);
    }
    const std::string application = m_host.ActiveApplicationPath();
    const std::string stem = std::filesystem::path(application).stem().string();
    switch (m_kind) {
    case DeployKind::Application:
        SetWindowText(CString::FromUtf8("Deploy Application - " + stem));
        if (previous != nullptr)
            ::ShowWindow(previous, SW_HIDE);
        break;
    case DeployKind::Themes:
        SetWindowText(u"Deploy Themes");
        break;
    case DeployKind::Files:
        SetWindowText(u"Deploy Files");
        break;
    case DeployKind::Modules:
        SetWindowText(u"Deploy Modules");
        break;
    }
    const bool choosing = m_kind != DeployKind::Application;
    const struct {
        CDlgWizardPage* page;
        UINT dialog;
    } pages[] = {{&m_info, kDeployInfoDialog}, {&m_files, kDeployFilesDialog}, {&m_result, kDeployResultDialog}};
    for (const auto& [page, dialog] : pages) {
        if (page == &m_files && !choosing)
            continue;
        page->Create(dialog, this);
        page->MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
        page->ShowWindow(page == &m_info ? SW_SHOW : SW_HIDE);
    }
    if (choosing) {
        m_info.SetPages(nullptr, &m_files);
        m_files.SetPages(&m_info, &m_result);
    } else {
        m_info.SetPages(nullptr, &m_result);
    }
    m_current = &m_info;
    if (HWND line = ::GetDlgItem(m_hWnd, kDeployLine))
        ResizeStaticLine(m_hWnd, line, previous);
    UpdateButtons();
    SetTimer(kRefreshTimer, 50);
    return TRUE;
}

void CDlgDeployWizard::UpdateButtons()
{
    const bool finished = IsFinished();
    const bool onResult = m_current == &m_result;
    if (CWnd* next = GetDlgItem(kDeployNext)) {
        const bool toResult = m_current != nullptr && m_current->GetNextPage() == &m_result;
        next->SetWindowText(onResult ? u"Finish" : toResult ? u"Deploy" : u"Next >");
        next->EnableWindow(finished || (!onResult && m_current != nullptr && m_current->CanGoNext()));
    }
    if (CWnd* previous = GetDlgItem(kDeployPrevious))
        previous->EnableWindow(!IsRunning() && !finished && m_current != nullptr && m_current->CanGoBack());
    if (CWnd* cancel = GetDlgItem(kDeployCancel))
        cancel->EnableWindow(!finished);
}

BOOL CDlgDeployWizard::PreTranslateMessage(MSG* pMsg)
{
    UpdateButtons();
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgDeployWizard::OnTimer(UINT_PTR id)
{
    if (id != kRefreshTimer)
        return;
    if (m_run)
        m_result.ShowLines(m_run->ResultLines());
    UpdateButtons();
}

void CDlgDeployWizard::OnOK() {}

void CDlgDeployWizard::OnNext()
{
    if (IsFinished()) {
        EndDialog(IDOK);
        return;
    }
    if (m_current == nullptr || m_inRun)
        return;
    CDlgWizardPage* page = m_current->GoNext();
    if (page == nullptr)
        return;
    m_current = page;
    UpdateButtons();
    if (page == &m_result)
        StartRun();
}

void CDlgDeployWizard::OnPrevious()
{
    if (m_current == nullptr || m_inRun)
        return;
    if (CDlgWizardPage* page = m_current->GoBack()) {
        m_current = page;
        UpdateButtons();
    }
}

void CDlgDeployWizard::StartRun()
{
    DeployRequest request;
    request.kind = m_kind;
    m_info.FillRequest(request);
    if (m_kind == DeployKind::Application)
        request.applications = m_host.ActiveApplicationPath();
    else
        m_files.FillRequest(request);
    m_run = std::make_unique<DeployRun>(m_host, m_generator, request);
    // The run's waits dispatch messages: Cancel may come from inside them
    // and only cancels the run; the wizard closes once they returned.
    m_inRun = true;
    m_run->Run();
    m_inRun = false;
    m_result.ShowLines(m_run->ResultLines());
    UpdateButtons();
    if (m_closeAfterRun)
        EndDialog(IDCANCEL);
}

void CDlgDeployWizard::OnProcessMessage(const std::string& text, int code)
{
    if (m_run)
        m_run->OnProcessMessage(text, code);
}

void CDlgDeployWizard::OnCancelButton()
{
    OnCancel();
}

void CDlgDeployWizard::OnCancel()
{
    if (IsFinished())
        return;
    if (IsRunning())
        m_run->Cancel();
    if (m_inRun) {
        m_closeAfterRun = true;
        return;
    }
    EndDialog(IDCANCEL);
}

HBRUSH CDlgDeployWizard::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == kDeployLine)
        pDC->SetTextColor(kDeployLineColour);
    return brush;
}
