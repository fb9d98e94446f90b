// The theme archive dialog (CDlgMakeHybThemeArchive.h).
#include "lumide/archive/CDlgMakeHybThemeArchive.h"

#include "lumide/archive/model/ThemeArchive.h"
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

#include <strings.h>

namespace lumide::archive {
namespace {

// Lays out and runs a dialog that turns the checked themes of the active application into
// archives. OnInitDialog attaches the list and the two path combos, fills them, and finishes by
// refreshing the make button. From then on the controls themselves hold the state: CanMake and
// OnOK both read the check boxes and path texts afresh, so there is no second copy to keep in
// step. The browse and drop-down handlers each work on one of the two combos.
constexpr int kThemeImage = 49;
constexpr int kThemeColumnWidth = 240;

// Positions are in dialog units. The list covers x 7 to 232, the combos 240 to 440 and their
// browse buttons 443 to 460, which leaves a margin of 7 at the right of the 467 width. Moving one
// column means moving the others, and the resize anchors in OnInitDialog assume this split into
// two halves.
DialogTemplate ThemeArchiveTable()
{
    DialogTemplate t;
    t.caption = u"Make Theme Archive";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT;
    t.cx = 467;
    t.cy = 270;
    t.items = {
        {WC_LISTVIEWW, kThemeArchiveList, u"", 7, 7, 225, 230,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS},
        {u"Static", 2139, u"Target Path :", 240, 7, 200, 9, WS_VISIBLE},
        {u"ComboBox", kArchiveTargetCombo, u"", 240, 18, 200, 120, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL},
        {u"Button", kArchiveTargetBrowse, u"...", 443, 18, 17, 13, WS_VISIBLE | WS_TABSTOP},
        {u"Static", 2123, u"Output Path :", 240, 40, 200, 9, WS_VISIBLE},
        {u"ComboBox", kArchiveOutputCombo, u"", 240, 51, 200, 120, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | WS_VSCROLL},
        {u"Button", kArchiveOutputBrowse, u"...", 443, 51, 17, 13, WS_VISIBLE | WS_TABSTOP},
        {u"Static", kArchiveSeparator, u"", 0, 243, 467, 1, WS_VISIBLE},
        {u"Button", IDOK, u"OK", 352, 250, 54, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", IDCANCEL, u"Cancel", 409, 250, 54, 14, WS_VISIBLE | WS_TABSTOP},
    };
    return t;
}

}  // namespace
}  // namespace lumide::archive

using namespace lumide::archive;

LUM_BEGIN_MESSAGE_MAP(CDlgMakeHybThemeArchive, CArchiveDialog)
    LUM_ON_BN_CLICKED(kArchiveTargetBrowse, OnChooseTarget)
    LUM_ON_BN_CLICKED(kArchiveOutputBrowse, OnChooseOutput)
    LUM_ON_CONTROL(CBN_DROPDOWN, kArchiveTargetCombo, OnTargetDropDown)
    LUM_ON_CONTROL(CBN_DROPDOWN, kArchiveOutputCombo, OnOutputDropDown)
LUM_END_MESSAGE_MAP()

CDlgMakeHybThemeArchive::CDlgMakeHybThemeArchive(ArchiveDialogHost& host, CWnd* pParent)
    : CArchiveDialog(kThemeArchiveDialog, ThemeArchiveTable, host, pParent)
{
}

CDlgMakeHybThemeArchive::~CDlgMakeHybThemeArchive() = default;

BOOL CDlgMakeHybThemeArchive::OnInitDialog()
{
    CArchiveDialog::OnInitDialog();
    m_themes.SubclassDlgItem(kThemeArchiveList, this);
    m_target.SubclassDlgItem(kArchiveTargetCombo, this);
    m_output.SubclassDlgItem(kArchiveOutputCombo, this);

    m_themes.InsertColumn(0, u"Theme", LVCFMT_LEFT, kThemeColumnWidth);
    m_themes.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    m_themes.InitControl(TRUE);
    m_themes.SetUseCheckAllButton();
    lumide::build::BuildHost& build = m_host.Build();
    const std::string active = build.ActiveApplicationPath();
    // Themes are taken from the application whose path equals the active one. When none matches,
    // the list stays empty and CanMake answers false.
    for (const lumide::build::ProjectApplication& application : build.ProjectApplications()) {
        if (application.path != active)
            continue;
        // The application's first used theme is the one to check; with no used theme the name
        // falls back to default.jtheme.
        const std::string own = application.usedThemes.empty() ? "default.jtheme" : application.usedThemes.front();
        int row = 0;
        for (const lumide::build::ThemeFolderChild& theme : application.themes) {
            m_themes.InsertItem(LVIF_TEXT | LVIF_IMAGE, row, CString::FromUtf8(theme.text).GetString(), 0, 0,
                                kThemeImage, 0);
            // The match ignores case, so a used theme Dark.jtheme checks a row reading
            // dark.jtheme. If no row matches, nothing is checked and the user has to pick one.
            const bool chosen = strcasecmp(theme.text.c_str(), own.c_str()) == 0;
            m_themes.SetCheck(row, chosen ? TRUE : FALSE);
            if (chosen)
                m_themes.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ++row;
        }
        break;
    }
    m_themes.RefreshState();

    const std::string target = DefaultTargetPath(build);
    m_target.SetWindowText(CString::FromUtf8(target));
    FillOutputCombo(m_output, m_host);
    // The points are the shares of the dialog's growth that the top left and bottom right corners
    // follow. Widening by 100 makes the list 50 wider, moves the combos 50 to the right and widens
    // them by 50, and shifts the browse buttons by the full 100.
    SetResize(kThemeArchiveList, CXTPResizePoint(0, 0), CXTPResizePoint(0.5, 1));
    for (int id : {2139, kArchiveTargetCombo, 2123, kArchiveOutputCombo})
        SetResize(id, CXTPResizePoint(0.5, 0), CXTPResizePoint(1, 0));
    for (int id : {kArchiveTargetBrowse, kArchiveOutputBrowse})
        SetResize(id, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    SetResize(kArchiveSeparator, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    lumide::controls::FillArchiveTargetPathCombo(&m_target, CString::FromUtf8(target), CString(),
                                                 m_host.History(false, false));
    // Set again after the combo is filled, so the field ends up showing the default target
    // whatever the filling did to its text.
    m_target.SetWindowText(CString::FromUtf8(target));
    UpdateMakeButton();
    return TRUE;
}

// The window test comes first because the texts and rows mean nothing until OnInitDialog has
// attached the controls. One checked row is enough, so the scan stops at the first.
bool CDlgMakeHybThemeArchive::CanMake()
{
    if (m_target.GetSafeHwnd() == nullptr || DialogItemText(*this, kArchiveTargetCombo).empty() || DialogItemText(*this, kArchiveOutputCombo).empty())
        return false;
    for (int row = 0; row < m_themes.GetItemCount(); ++row)
        if (m_themes.GetCheck(row))
            return true;
    return false;
}

void CDlgMakeHybThemeArchive::OnOK()
{
    // Tested again here, so an OK that arrives with a path or a check missing leaves the dialog
    // open.
    if (!CanMake())
        return;
    std::vector<std::string> rows;
    // The text of column 0 is the theme name put there by OnInitDialog, so it serves as the key
    // passed on to MakeThemeArchives.
    for (int row = 0; row < m_themes.GetItemCount(); ++row)
        if (m_themes.GetCheck(row))
            rows.push_back(m_themes.GetItemText(row, 0).ToUtf8());
    BuildHostReporter reporter(m_host.Build());
    MakeThemeArchives(DialogItemText(*this, kArchiveTargetCombo), DialogItemText(*this, kArchiveOutputCombo), rows, reporter);
    // The histories are taken from the combos, so this has to come before the dialog is closed.
    SaveComboHistories(&m_target, m_output, m_host);
    EndDialog(IDOK);
}

void CDlgMakeHybThemeArchive::OnChooseTarget()
{
    lumide::build::ChooseFolderInto(*this, kArchiveTargetCombo, "Choose a Compiled Folder");
}

void CDlgMakeHybThemeArchive::OnChooseOutput()
{
    lumide::build::ChooseFolderInto(*this, kArchiveOutputCombo, "Choose a Output Folder");
}

// CBN_DROPDOWN arrives just before the list opens, so the combo is updated in time for what the
// user is about to see.
void CDlgMakeHybThemeArchive::OnTargetDropDown()
{
    PushComboText(m_target, lumide::controls::kArchiveTargetFillLimit);
}

void CDlgMakeHybThemeArchive::OnOutputDropDown()
{
    PushComboText(m_output, lumide::controls::kArchiveOutputFillLimit);
}
