// The deploy wizard's choosing page (CDlgDeployFiles.h).
#include "lumide/build/ui/CDlgDeployFiles.h"

#include "lumide/build/core/BuildHost.h"
#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/ui/DialogParts.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumjson/TiJsonObject.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinControls.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace lumide::build {
namespace {

constexpr DWORD kHidden = WS_TABSTOP;
constexpr DWORD kChoosingPageStyle = DWORD(WS_CHILD) | DWORD(DS_CONTROL) | DWORD(DS_SETFONT);
constexpr DWORD kCheckList = kHidden | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;
constexpr DWORD kListStyles = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
constexpr int kThemeImage = 49;
constexpr int kModuleColumnMargin = 70;
constexpr int kMarkerColumnWidth = 18;

DialogTemplate FilesTable()
{
    DialogTemplate t;
    t.style = kChoosingPageStyle;
    t.cx = 330;
    t.cy = 190;
    t.items = {
        {u"ComboBox", kDeployApplicationCombo, u"", 7, 7, 316, 120, kHidden | CBS_DROPDOWNLIST | WS_VSCROLL},
        {WC_LISTVIEWW, kDeployThemeList, u"", 7, 25, 316, 160, kCheckList},
        {WC_TREEVIEWW, kDeployFileTree, u"", 7, 7, 316, 178,
         kHidden | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
        {u"Button", kDeployFramework, u" Deploy Framework Modules", 7, 7, 316, 10, kHidden | BS_AUTOCHECKBOX},
        {WC_LISTVIEWW, kDeployModuleList, u"", 7, 22, 316, 163, kCheckList},
    };
    return t;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ",") + part;
    return out;
}

void AddColumn(CListCtrl& list, int index, const char16_t* caption, int width)
{
    list.InsertColumn(index, caption, LVCFMT_LEFT, width);
}

}  // namespace

bool SaveChangesOnce::Take(const std::string& path)
{
    if (!m_host.IsUnsaved(path))
        return true;
    if (m_answer == 0)
        m_answer = m_host.MessageBox(BoxKind::YesNoCancelQuestion, "Confirm", "Save changes?");
    if (m_answer == kBoxCancel)
        return false;
    if (m_answer == kBoxYes)
        return m_host.SaveDocument(path) || !m_leaveOutUnsaved;
    return true;
}

void ShowModuleJson(BuildHost& host, const std::string& componentFolder, const std::string& module)
{
    const std::string path = (std::filesystem::path(componentFolder) / module).lexically_normal().string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        host.MessageBox(BoxKind::Error, "Error", "JSON File is not exist.\n\"" + path + "\"");
        return;
    }
    const CTiJsonObject json(path.c_str());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!json.IsLoaded() || in.bad()) {
        host.MessageBox(BoxKind::Error, "Error", "Fail to read file.\n\"" + path + "\"");
        return;
    }
    host.ShowJson(std::filesystem::path(path).filename().string(), text.str());
}

}  // namespace lumide::build

using namespace lumide::build;

LUM_BEGIN_MESSAGE_MAP(CDlgDeployFiles, CDlgWizardPage)
    LUM_ON_CONTROL(CBN_SELCHANGE, kDeployApplicationCombo, OnApplicationChosen)
    LUM_ON_NOTIFY(NM_DBLCLK, kDeployModuleList, OnModulesDoubleClicked)
LUM_END_MESSAGE_MAP()

CDlgDeployFiles::CDlgDeployFiles(BuildHost& host, DeployKind kind)
    : CDlgWizardPage(kDeployFilesDialog), m_host(host), m_kind(kind)
{
    static const bool registered = [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kDeployFilesDialog, FilesTable());
        return true;
    }();
    (void)registered;
}

BOOL CDlgDeployFiles::OnInitDialog()
{
    CDlgWizardPage::OnInitDialog();
    m_themes.SubclassDlgItem(kDeployThemeList, this);
    m_files.SubclassDlgItem(kDeployFileTree, this);
    m_modules.SubclassDlgItem(kDeployModuleList, this);
    switch (m_kind) {
    case DeployKind::Themes:
        FillThemes();
        break;
    case DeployKind::Files:
        FillFiles();
        break;
    case DeployKind::Modules:
        FillModules();
        break;
    case DeployKind::Application:
        break;
    }
    return TRUE;
}

void CDlgDeployFiles::OnShowPage()
{
    CDlgWizardPage::OnShowPage();
    CWnd* focus = m_kind == DeployKind::Themes ? static_cast<CWnd*>(&m_themes)
                  : m_kind == DeployKind::Files ? static_cast<CWnd*>(&m_files)
                                                : static_cast<CWnd*>(&m_modules);
    if (focus->GetSafeHwnd() != nullptr)
        focus->SetFocus();
}

// ---- themes ----

int CDlgDeployFiles::ChosenApplication() const
{
    HWND combo = ::GetDlgItem(m_hWnd, kDeployApplicationCombo);
    return combo != nullptr ? int(::SendMessageW(combo, CB_GETCURSEL, 0, 0)) : -1;
}

void CDlgDeployFiles::FillThemes()
{
    HWND combo = ::GetDlgItem(m_hWnd, kDeployApplicationCombo);
    if (combo == nullptr)
        return;
    ::ShowWindow(combo, SW_SHOW);
    m_themes.ShowWindow(SW_SHOW);
    RECT client{};
    m_themes.GetClientRect(&client);
    AddColumn(m_themes, 0, u"Theme ID", int(client.right - client.left));
    m_themes.SetExtendedStyle(kListStyles);
    m_themes.InitControl(TRUE);
    m_themes.SetUseCheckAllButton();
    m_applications = m_host.ProjectApplications();
    const std::string active = m_host.ActiveApplicationPath();
    int chosen = m_applications.empty() ? -1 : 0;
    for (size_t i = 0; i < m_applications.size(); ++i) {
        const CString name = CString::FromUtf8(StemOf(m_applications[i].path));
        ::SendMessageW(combo, CB_ADDSTRING, 0, LPARAM(name.GetString()));
        if (EqualsNoCase(m_applications[i].path, active))
            chosen = int(i);
    }
    ::SendMessageW(combo, CB_SETCURSEL, WPARAM(chosen), 0);
    if (!m_applications.empty())
        OnApplicationChosen();
}

void CDlgDeployFiles::OnApplicationChosen()
{
    const int chosen = ChosenApplication();
    m_themes.DeleteAllItems();
    m_themeRows.clear();
    if (chosen < 0 || size_t(chosen) >= m_applications.size())
        return;
    const ProjectApplication& application = m_applications[size_t(chosen)];
    int row = 0;
    for (const ThemeFolderChild& theme : application.themes) {
        m_themes.InsertItem(LVIF_TEXT | LVIF_IMAGE, row, CString::FromUtf8(theme.text).GetString(), 0, 0, kThemeImage,
                            0);
        bool used = false;
        for (const std::string& id : application.usedThemes)
            used = used || id == theme.text;
        m_themes.SetCheck(row, used ? TRUE : FALSE);
        m_themeRows.push_back(theme.path);
        ++row;
    }
    m_themes.RefreshState();
}

// ---- files ----

void CDlgDeployFiles::FillFiles()
{
    m_files.ShowWindow(SW_SHOW);
    m_files.InitControl();
    HTREEITEM root = m_files.InsertItem(CString::FromUtf8(StemOf(m_host.ProjectFilePath())).GetString());
    m_files.SetItemState(root, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
    m_fileItems.push_back({root, {std::string(), false}});
    AddFileNodes(root, m_host.ProjectTree());
    m_files.Expand(root, TVE_EXPAND);
}

void CDlgDeployFiles::AddFileNodes(HTREEITEM parent, const std::vector<ProjectTreeNode>& nodes)
{
    const bool top = parent == m_fileItems.front().first;
    for (const ProjectTreeNode& node : nodes) {
        std::string text;
        bool application = false;
        const std::vector<ProjectTreeNode>* children = nullptr;
        if (top && node.type == 21) {
            text = StemOf(node.path) + ".jadl";
            application = true;
        } else if ((top && node.type == 2) || (!top && node.type == 53)) {
            text = node.text;
            children = &node.children;
        } else if (!top && !node.path.empty()) {
            text = std::filesystem::path(node.path).filename().string();
        } else {
            continue;
        }
        HTREEITEM item = m_files.InsertItem(CString::FromUtf8(text).GetString(), parent);
        m_files.SetItemState(item, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
        if (application && node.active)
            m_files.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
        m_fileItems.push_back({item, {children != nullptr ? std::string() : node.path, application}});
        if (children != nullptr) {
            AddFileNodes(item, *children);
            m_files.Expand(item, TVE_EXPAND);
        }
    }
}

void CDlgDeployFiles::CollectFiles(HTREEITEM item, SaveChangesOnce& question, std::vector<std::string>& applications,
                                   std::vector<std::string>& files)
{
    for (HTREEITEM child = m_files.GetChildItem(item); child != nullptr; child = m_files.GetNextSiblingItem(child)) {
        if (m_files.GetCheckState(child) == 1)
            continue;
        const std::pair<std::string, bool>* entry = nullptr;
        for (const auto& [known, what] : m_fileItems)
            if (known == child)
                entry = &what;
        if (entry == nullptr || entry->first.empty()) {
            CollectFiles(child, question, applications, files);
            continue;
        }
        if (question.Take(entry->first))
            (entry->second ? applications : files).push_back(entry->first);
    }
}

// ---- modules ----

void CDlgDeployFiles::FillModules()
{
    if (CWnd* framework = GetDlgItem(kDeployFramework))
        framework->ShowWindow(SW_SHOW);
    m_modules.ShowWindow(SW_SHOW);
    RECT page{};
    GetClientRect(&page);
    AddColumn(m_modules, 0, u"Module Name", int(page.right - page.left) - kModuleColumnMargin);
    AddColumn(m_modules, 1, u"", kMarkerColumnWidth);
    m_modules.SetExtendedStyle(kListStyles | LVS_EX_SUBITEMIMAGES);
    if (MakeIcon(m_moduleImages, kDeployModuleImages, COLORREF(-1), 16, 16))
        m_modules.SetImageList(&m_moduleImages, LVSIL_SMALL);
    m_modules.InitControl(TRUE);
    m_modules.SetUseCheckAllButton();
    int row = 0;
    for (const std::string& module : m_host.ModuleList()) {
        const bool json = EqualsNoCase(ExtensionOf(module), "json");
        m_modules.InsertItem(LVIF_TEXT | LVIF_IMAGE, row, CString::FromUtf8(module).GetString(), 0, 0, json ? 1 : 0, 0);
        if (json)
            m_modules.SetItem(row, 1, LVIF_IMAGE, nullptr, 2, 0, 0, 0);
        m_modules.SetCheck(row, TRUE);
        ++row;
    }
    m_modules.RefreshState();
}

void CDlgDeployFiles::OnModulesDoubleClicked(NMHDR* header, LRESULT* result)
{
    const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(header);
    OnModuleDoubleClick(activate->iItem, activate->iSubItem);
    *result = 0;
}

void CDlgDeployFiles::OnModuleDoubleClick(int, int column)
{
    if (column != 1)
        return;
    const int row = m_modules.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return;
    const std::string module = m_modules.GetItemText(row, 0).ToUtf8();
    if (EqualsNoCase(ExtensionOf(module), "json"))
        ShowModuleJson(m_host, m_host.ProjectLibraryPath() + "component/", module);
}

// ---- the selection ----

void CDlgDeployFiles::FillRequest(DeployRequest& request)
{
    switch (m_kind) {
    case DeployKind::Themes: {
        SaveChangesOnce question(m_host, true);
        std::vector<std::string> themes;
        for (int row = 0; row < m_themes.GetItemCount(); ++row)
            if (m_themes.GetCheck(row) && question.Take(m_themeRows[size_t(row)]))
                themes.push_back(m_themes.GetItemText(row, 0).ToUtf8());
        request.themes = Joined(themes);
        const int chosen = ChosenApplication();
        if (chosen >= 0 && size_t(chosen) < m_applications.size())
            request.applications = m_applications[size_t(chosen)].path;
        break;
    }
    case DeployKind::Files: {
        SaveChangesOnce question(m_host, false);
        std::vector<std::string> applications, files;
        if (!m_fileItems.empty())
            CollectFiles(m_fileItems.front().first, question, applications, files);
        request.applications = Joined(applications);
        request.files = Joined(files);
        break;
    }
    case DeployKind::Modules: {
        std::vector<std::string> modules;
        for (int row = 0; row < m_modules.GetItemCount(); ++row)
            if (m_modules.GetCheck(row))
                modules.push_back(m_modules.GetItemText(row, 0).ToUtf8());
        request.modules = Joined(modules);
        request.framework = IsDlgButtonChecked(kDeployFramework) == BST_CHECKED;
        break;
    }
    case DeployKind::Application:
        break;
    }
}
