// The run template dialog (CDlgMakeRunHtml.h).
#include "lumide/archive/CDlgMakeRunHtml.h"

#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "lumide/archive/model/RunPage.h"
#include "lumide/build/ui/DialogParts.h"
#include "lumide/controls/util/ArchiveHistory.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <filesystem>
#include <strings.h>

namespace lumide::archive {
namespace {

// Lays out the run template dialog and carries its choices into the archive request. OnInitDialog
// fills the application list and m_paths side by side, and OnOK turns the checked row back into a
// path through that shared index. CanMake is the test for a complete form, and OnOK repeats it
// before building. m_defaultUrl links the two focus handlers with OnCtlColor: it decides whether
// the URL text is a grey placeholder or the user's own entry.
constexpr int kApplicationImage = 21;
constexpr int kApplicationColumnWidth = 240;
constexpr COLORREF kDefaultUrlColour = RGB(200, 200, 200);

// The constructor hands this function to the base class, which gets the layout from it. The bare
// ids 2137, 2123 and 2323 are labels that OnInitDialog names again in its SetResize calls, so a
// number changed here must be changed there too.
DialogTemplate RunTemplateTable()
{
    DialogTemplate t;
    t.caption = u"Make Run Template";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT;
    t.cx = 467;
    t.cy = 270;
    t.items = {
        {WC_LISTVIEWW, kRunApplicationList, u"", 7, 7, 225, 230,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS},
        {u"Static", 2137, u"Project URL :", 240, 7, 200, 9, WS_VISIBLE},
        {u"Edit", kRunProjectUrl, u"", 240, 18, 220, 13, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {u"Button", kRunMerge, u"Merge JSON File", 240, 40, 200, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {u"Static", 2323, u" - Create one js file with the contents of the JSON file.\n - Apply to ADL's Modules.", 240,
         53, 220, 20, WS_VISIBLE},
        {u"Static", 2123, u"Output Path :", 240, 80, 200, 9, WS_VISIBLE},
        {u"ComboBox", kArchiveOutputCombo, u"", 240, 91, 200, 120, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL},
        {u"Button", kArchiveOutputBrowse, u"...", 443, 91, 17, 13, WS_VISIBLE | WS_TABSTOP},
        {u"Static", kArchiveSeparator, u"", 0, 243, 467, 1, WS_VISIBLE},
        {u"Button", IDOK, u"OK", 352, 250, 54, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", IDCANCEL, u"Cancel", 409, 250, 54, 14, WS_VISIBLE | WS_TABSTOP},
    };
    return t;
}

}  // namespace
}  // namespace lumide::archive

using namespace lumide::archive;

LUM_BEGIN_MESSAGE_MAP(CDlgMakeRunHtml, CArchiveDialog)
    LUM_ON_BN_CLICKED(kArchiveOutputBrowse, OnChooseOutput)
    LUM_ON_CONTROL(CBN_DROPDOWN, kArchiveOutputCombo, OnOutputDropDown)
    LUM_ON_CONTROL(EN_SETFOCUS, kRunProjectUrl, OnUrlFocus)
    LUM_ON_CONTROL(EN_KILLFOCUS, kRunProjectUrl, OnUrlFocusLost)
    LUM_ON_MESSAGE(WM_CHECKLIST_CHANGED, OnCheckChanged)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgMakeRunHtml::CDlgMakeRunHtml(ArchiveDialogHost& host, CWnd* pParent)
    : CArchiveDialog(kRunTemplateDialog, RunTemplateTable, host, pParent)
{
}

CDlgMakeRunHtml::~CDlgMakeRunHtml() = default;

// The controls are attached first, then filled, then given their resize rules, because each later
// step works on what an earlier one set up.
BOOL CDlgMakeRunHtml::OnInitDialog()
{
    CArchiveDialog::OnInitDialog();
    m_applications.SubclassDlgItem(kRunApplicationList, this);
    m_output.SubclassDlgItem(kArchiveOutputCombo, this);
    m_applications.InsertColumn(0, u"ADL", LVCFMT_LEFT, kApplicationColumnWidth);
    m_applications.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    m_applications.InitControl(FALSE);

    lumide::build::BuildHost& build = m_host.Build();
    const std::string active = build.ActiveApplicationPath();
    for (const lumide::build::ProjectApplication& application : build.ProjectApplications()) {
        // The row number is the size of m_paths before this path is added, so row n always belongs
        // to m_paths[n]. OnOK relies on that; sorting the list or removing a row would make it
        // pick the wrong application.
        const int row = int(m_paths.size());
        // Only the stem is shown: "apps/shop.json" appears as "shop". Files of the same stem in
        // different folders look alike here and differ only in m_paths.
        const std::string name = std::filesystem::path(application.path).stem().string();
        m_applications.InsertItem(LVIF_TEXT | LVIF_IMAGE, row, CString::FromUtf8(name).GetString(), 0, 0,
                                  kApplicationImage, 0);
        // The active application starts out checked. If no path equals it, no row is checked and
        // CanMake stays false until the user ticks one.
        const bool chosen = application.path == active;
        m_applications.SetCheck(row, chosen ? TRUE : FALSE);
        if (chosen)
            m_applications.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_paths.push_back(application.path);
    }
    SetDlgItemText(kRunProjectUrl, CString::FromUtf8(kDefaultProjectUrl));
    m_defaultUrl = true;
    FillOutputCombo(m_output, m_host);

    // The points are fractions of the dialog's growth for the top left and bottom right corners.
    // When the dialog gets 100 wider, the list grows by 50, the URL and output fields move by 50
    // and widen by 50, the merge box only moves by 50, and the browse button moves by 100.
    SetResize(kRunApplicationList, CXTPResizePoint(0, 0), CXTPResizePoint(0.5, 1));
    for (int id : {2137, kRunProjectUrl, 2123, kArchiveOutputCombo})
        SetResize(id, CXTPResizePoint(0.5, 0), CXTPResizePoint(1, 0));
    for (int id : {kRunMerge, 2323})
        SetResize(id, CXTPResizePoint(0.5, 0), CXTPResizePoint(0.5, 0));
    SetResize(kArchiveOutputBrowse, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    SetResize(kArchiveSeparator, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));

    const bool merge = lumide::build::OptionIsTrue(build.ProjectOption("deploymerge"), true);
    CheckDlgButton(kRunMerge, merge ? BST_CHECKED : BST_UNCHECKED);
    // Comes last, when the rows, the URL and the output folder that CanMake reads have been filled
    // in.
    UpdateMakeButton();
    return TRUE;
}

// The window test comes first: OnInitDialog attaches the list before the output combo, so once the
// combo has a window the list can be read as well. The default URL counts as a filled field.
bool CDlgMakeRunHtml::CanMake()
{
    if (m_output.GetSafeHwnd() == nullptr || DialogItemText(*this, kRunProjectUrl).empty() ||
        DialogItemText(*this, kArchiveOutputCombo).empty())
        return false;
    for (int row = 0; row < m_applications.GetItemCount(); ++row)
        if (m_applications.GetCheck(row))
            return true;
    return false;
}

// Ticking row 2 while row 0 is checked leaves only row 2. An untick skips the loop, so clearing
// the other rows cannot set off another round of clearing; it may leave no row checked.
LRESULT CDlgMakeRunHtml::OnCheckChanged(WPARAM ticked, LPARAM row)
{
    // One application at most: a tick clears the others.
    if (ticked)
        for (int other = 0; other < m_applications.GetItemCount(); ++other)
            if (other != int(row))
                m_applications.SetCheck(other, FALSE);
    UpdateMakeButton();
    return 0;
}

// Clears the placeholder the first time the field gets the focus. Once the flag is down, later
// visits leave the text alone, even if the user typed the default address again.
void CDlgMakeRunHtml::OnUrlFocus()
{
    if (!m_defaultUrl)
        return;
    m_defaultUrl = false;
    if (strcasecmp(DialogItemText(*this, kRunProjectUrl).c_str(), kDefaultProjectUrl) == 0)
        SetDlgItemText(kRunProjectUrl, CString());
}

// Only an empty field goes back to the default. Text and flag change together, so that the next
// focus clears the placeholder again and OnCtlColor paints it grey.
void CDlgMakeRunHtml::OnUrlFocusLost()
{
    if (!DialogItemText(*this, kRunProjectUrl).empty())
        return;
    SetDlgItemText(kRunProjectUrl, CString::FromUtf8(kDefaultProjectUrl));
    m_defaultUrl = true;
}

void CDlgMakeRunHtml::OnOK()
{
    // An incomplete form ends here without a message, and the dialog stays open.
    if (!CanMake())
        return;
    std::string application;
    for (int row = 0; row < m_applications.GetItemCount() && application.empty(); ++row)
        if (m_applications.GetCheck(row))
            application = m_paths[size_t(row)];
    lumide::build::BuildHost& build = m_host.Build();
    RunTemplateRequest request;
    request.installFolder = build.InstallFolder();
    request.application = application;
    request.output = DialogItemText(*this, kArchiveOutputCombo);
    request.projectUrl = DialogItemText(*this, kRunProjectUrl);
    request.merge = IsDlgButtonChecked(kRunMerge) == BST_CHECKED;
    request.modules = build.ModuleList();
    request.componentFolder = WithSlash(build.ProjectLibraryPath()) + "component";
    // The lambda holds references to application and request, so it may run only while this
    // method's locals exist. It reads the output and merge values at the time of the call.
    request.generateStartFiles = [&] { return m_host.GenerateStartFiles(application, request.output, request.merge); };
    BuildHostReporter reporter(build);
    // An empty result means no archive was made. The merge option and the folder history are then
    // left unsaved, and the user can change the input and try again.
    if (MakeRunTemplate(request, reporter).empty())
        return;
    build.SetProjectOption("deploymerge", request.merge ? "true" : "false");
    SaveComboHistories(nullptr, m_output, m_host);
    EndDialog(IDOK);
}

void CDlgMakeRunHtml::OnChooseOutput()
{
    lumide::build::ChooseFolderInto(*this, kArchiveOutputCombo, "Choose a Output Folder");
}

void CDlgMakeRunHtml::OnOutputDropDown()
{
    PushComboText(m_output, lumide::controls::kArchiveOutputFillLimit);
}

// The base class runs first and supplies the brush; the text colour is set afterwards, so the base
// call cannot replace it. Other controls keep what the base gave them.
HBRUSH CDlgMakeRunHtml::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CArchiveDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == kRunProjectUrl && pDC != nullptr)
        pDC->SetTextColor(m_defaultUrl ? kDefaultUrlColour : RGB(0, 0, 0));
    return brush;
}
