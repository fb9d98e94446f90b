// The "Export Project" dialog (CDlgExportProject.h).
#include "lumide/build/ui/CDlgExportProject.h"

#include "lumide/build/core/BuildHost.h"
#include "lumide/build/ui/DialogParts.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <filesystem>

namespace lumide::build {
namespace {

constexpr DWORD kExportShown = WS_VISIBLE;
constexpr int kBoldWeight = 700;

DialogTemplate ExportTable()
{
    DialogTemplate t;
    t.caption = u"Export Project";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT;
    t.cx = 400;
    t.cy = 260;
    t.items = {
        {u"Static", kExportSourceLabel, u"Source Project :", 7, 9, 62, 10, kExportShown},
        {u"Edit", kExportSourceEdit, u"", 71, 7, 293, 14, kExportShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {u"Button", kExportSourceButton, u"...", 366, 7, 20, 14, kExportShown | WS_TABSTOP},
        {WC_TREEVIEWW, kExportTree, u"", 7, 28, 193, 204,
         kExportShown | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
        {u"Button", kExportGroup, u"Export Information", 203, 24, 190, 208, kExportShown | BS_GROUPBOX},
        {u"Static", kExportNameLabel, u"Export Name :", 210, 42, 56, 10, kExportShown},
        {u"Edit", kExportNameEdit, u"", 268, 40, 118, 14, kExportShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {u"Button", IDOK, u"Export", 282, 240, 54, 14, kExportShown | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", IDCANCEL, u"Close", 339, 240, 54, 14, kExportShown | WS_TABSTOP},
    };
    return t;
}

}  // namespace

}  // namespace lumide::build

using namespace lumide::build;

// ---- the tree ----

LUM_BEGIN_MESSAGE_MAP(CExportTreeCtrl, CTiTreeCtrlBase)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_KEYDOWN()
LUM_END_MESSAGE_MAP()

HTREEITEM CExportTreeCtrl::TickBoxAt(CPoint point)
{
    UINT flags = 0;
    HTREEITEM item = HitTest(point, &flags);
    return item != nullptr && (flags & TVHT_ONITEMSTATEICON) ? item : nullptr;
}

void CExportTreeCtrl::OnLButtonDown(UINT, CPoint point)
{
    HTREEITEM item = TickBoxAt(point);
    if (item == nullptr) {
        Default();
        return;
    }
    SelectItem(item);
    if (onTick)
        onTick(item);
}

void CExportTreeCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    if (TickBoxAt(point) == nullptr)
        Default();
}

void CExportTreeCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    HTREEITEM selected = GetSelectedItem();
    if (nChar == VK_SPACE && selected != nullptr) {
        if (onTick)
            onTick(selected);
        return;
    }
    Default();
}

// ---- the dialog ----

LUM_BEGIN_MESSAGE_MAP(CDlgExportProject, CQDResizeDialog)
    LUM_ON_BN_CLICKED(kExportSourceButton, OnChooseSource)
LUM_END_MESSAGE_MAP()

CDlgExportProject::CDlgExportProject(BuildHost& host, CWnd* pParent)
    : CQDResizeDialog(kExportProjectDialog, pParent, 0), m_host(host), m_model(host)
{
    static const bool registered = [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kExportProjectDialog, ExportTable());
        return true;
    }();
    (void)registered;
}

BOOL CDlgExportProject::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    HWND close = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (ok != nullptr && close != nullptr)
        AlignButton(m_hWnd, {close, ok}, 1);
    m_tree.SubclassDlgItem(kExportTree, this);
    m_tree.InitControl();
    m_tree.onTick = [this](HTREEITEM item) { Tick(item); };
    m_name.AttachEdit(::GetDlgItem(m_hWnd, kExportNameEdit));
    const std::string project = m_host.ProjectFilePath();
    if (!project.empty()) {
        SetDlgItemText(kExportSourceEdit, CString::FromUtf8(project));
        Rebuild(project);
    }
    SetResize(kExportSourceLabel, CXTPResizePoint(0, 0), CXTPResizePoint(0, 0));
    SetResize(kExportSourceEdit, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kExportSourceButton, CXTPResizePoint(1, 0), CXTPResizePoint(1, 0));
    SetResize(kExportTree, CXTPResizePoint(0, 0), CXTPResizePoint(0.5f, 1));
    SetResize(kExportGroup, CXTPResizePoint(0.5f, 0), CXTPResizePoint(1, 1));
    SetResize(kExportNameLabel, CXTPResizePoint(0.5f, 0), CXTPResizePoint(0.5f, 0));
    SetResize(kExportNameEdit, CXTPResizePoint(0.5f, 0), CXTPResizePoint(1, 0));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    HWND edit = ::GetDlgItem(m_hWnd, kExportSourceEdit);
    HWND button = ::GetDlgItem(m_hWnd, kExportSourceButton);
    if (edit != nullptr && button != nullptr)
        AlignExpandButton(m_hWnd, edit, button);
    if (CWnd* group = GetDlgItem(kExportGroup)) {
        LOGFONTW font{};
        if (CFont* own = group->GetFont(); own != nullptr && own->GetLogFont(&font)) {
            font.lfWeight = kBoldWeight;
            if (m_bold.CreateFontIndirect(&font))
                group->SetFont(&m_bold);
        }
    }
    SelectAllIn(*this, kExportNameEdit);
    return FALSE;  // the focus is in the export name
}

HTREEITEM CDlgExportProject::ItemOf(int index) const
{
    return index >= 0 && size_t(index) < m_items.size() ? m_items[size_t(index)] : nullptr;
}

void CDlgExportProject::Rebuild(const std::string& projectFile)
{
    BeginWaitCursor();
    m_tree.DeleteAllItems();
    m_items.clear();
    m_model.Build(projectFile);
    const std::vector<ExportItem>& items = m_model.Items();
    m_items.assign(items.size(), nullptr);
    // Parents come before their children in the model's order.
    for (size_t i = 0; i < items.size(); ++i) {
        HTREEITEM parent = items[i].parent >= 0 ? m_items[size_t(items[i].parent)] : TVI_ROOT;
        m_items[i] = m_tree.InsertItem(CString::FromUtf8(items[i].label).GetString(), parent);
        m_tree.SetItemData(m_items[i], DWORD_PTR(i));
    }
    ShowStates();
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].children.empty())
            m_tree.Expand(m_items[i], TVE_EXPAND);
    EndWaitCursor();
}

void CDlgExportProject::ShowStates()
{
    const std::vector<ExportItem>& items = m_model.Items();
    for (size_t i = 0; i < items.size() && i < m_items.size(); ++i) {
        m_tree.SetItemState(m_items[i], INDEXTOSTATEIMAGEMASK(items[i].ticked ? 2 : 1), TVIS_STATEIMAGEMASK);
        m_tree.SetItemState(m_items[i], items[i].bold ? UINT(TVIS_BOLD) : 0u, TVIS_BOLD);
    }
}

void CDlgExportProject::Tick(HTREEITEM item)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] == item) {
            m_model.Toggle(int(i));
            ShowStates();
            return;
        }
    }
}

void CDlgExportProject::OnChooseSource()
{
    CString current;
    GetDlgItemText(kExportSourceEdit, current);
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, u"Project Files (*.jprj)|*.jprj||",
                        this);
    const CString title(u"Select a Project File to Export");
    chooser.m_ofn.lpstrTitle = title;
    const CString start = current.IsEmpty() ? CString(u".") : current;
    chooser.m_ofn.lpstrInitialDir = start;
    if (chooser.DoModal() != IDOK)
        return;
    const std::string chosen = chooser.GetPathName().ToUtf8();
    SetDlgItemText(kExportSourceEdit, CString::FromUtf8(chosen));
    Rebuild(chosen);
    SetDlgItemText(kExportNameEdit, CString::FromUtf8(std::filesystem::path(chosen).stem().string()));
}

void CDlgExportProject::OnOK()
{
    CString name;
    GetDlgItemText(kExportNameEdit, name);
    if (name.IsEmpty()) {
        if (CWnd* source = GetDlgItem(kExportSourceEdit))
            source->SetFocus();
        return;
    }
    BeginWaitCursor();
    const int written = m_model.Export(name.ToUtf8());
    EndWaitCursor();
    if (written == 1)
        EndDialog(IDOK);
}
