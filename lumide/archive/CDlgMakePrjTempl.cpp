// The project template dialog (CDlgMakePrjTempl.h).
#include "lumide/archive/CDlgMakePrjTempl.h"

#include "lumide/archive/model/ArchivePaths.h"
#include "lumide/build/core/CQdProjectFileCollector.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace lumide::archive {
namespace {

// Runs a dialog in which the user picks an application, adds files from the service folders and
// has a project template made from them. OnInitDialog fills the application list, derives the
// required files from the checked application, then builds the folder tree. Selecting a folder
// fills the file list, and each check goes through m_choice, which outlives the rows shown and
// decides which folders are bold. A change of application recomputes the required files first,
// then redraws the files and the marks. OnOK gathers all this into one request and closes when a
// package comes back.
constexpr DWORD kCheckList = WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                             LBS_NOTIFY;

// The lists are owner drawn for their check boxes, and LBS_HASSTRINGS keeps the item texts
// readable through GetText, which the file handlers need. LBS_SORT must stay out: application rows
// are matched to m_applicationPaths by index. The select-all box has no WS_VISIBLE because
// OnFolderSelected shows it once there is a folder to act on.
DialogTemplate ProjectTemplateTable()
{
    DialogTemplate t;
    t.caption = u"Make Project Template";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_SETFONT;
    t.cx = 379;
    t.cy = 252;
    t.items = {
        {u"Static", 1153, u"Project Template Name :", 7, 7, 200, 9, WS_VISIBLE},
        {u"Edit", kTemplateName, u"", 7, 18, 365, 13, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {u"Static", 1757, u"Select ADL to include :", 7, 38, 200, 9, WS_VISIBLE},
        {u"ListBox", kTemplateApplications, u"", 7, 49, 365, 44, kCheckList},
        {u"Static", 1758, u"Select a Service Group and Files to include :", 7, 100, 250, 9, WS_VISIBLE},
        {WC_TREEVIEWW, kTemplateFolders, u"", 7, 111, 180, 110,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
        {u"ListBox", kTemplateFiles, u"", 192, 111, 180, 98, kCheckList},
        {u"Button", kTemplateSelectAll, u"Select/Deselect All Files   ", 192, 211, 180, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
        {u"Static", 1760, u"", 0, 226, 379, 1, 0},
        {u"Button", IDOK, u"Make", 264, 232, 54, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", IDCANCEL, u"Cancel", 321, 232, 54, 14, WS_VISIBLE | WS_TABSTOP},
    };
    return t;
}

// The subfolders of a folder, by name.
std::vector<std::string> SubfoldersOf(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error code overloads do not throw, so a missing or unreadable folder gives an empty
    // list. Links to folders are left out, which keeps the recursion in AddSubfolders from running
    // round a link that points back up the tree.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error) && !it->is_symlink(error))
            names.push_back(it->path().filename().string());
    // Directory iteration has no defined order, hence the sort. It compares bytes, so Zeta comes
    // before alpha.
    std::sort(names.begin(), names.end());
    return names;
}

// The names of the regular files directly in a folder, sorted by bytes. Unlike folders, a link
// that leads to a regular file is listed.
std::vector<std::string> FilesOf(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace
}  // namespace lumide::archive

using namespace lumide::archive;

LUM_BEGIN_MESSAGE_MAP(CDlgMakePrjTempl, CQDResizeDialog)
    LUM_ON_CONTROL(CLBN_CHKCHANGE, kTemplateApplications, OnApplicationChecked)
    LUM_ON_CONTROL(CLBN_CHKCHANGE, kTemplateFiles, OnFileChecked)
    LUM_ON_BN_CLICKED(kTemplateSelectAll, OnSelectAll)
    LUM_ON_NOTIFY(TVN_SELCHANGED, kTemplateFolders, OnFolderSelected)
LUM_END_MESSAGE_MAP()

CDlgMakePrjTempl::CDlgMakePrjTempl(ArchiveDialogHost& host, CWnd* pParent)
    : CQDResizeDialog(kProjectTemplateDialog, pParent, 0), m_host(host)
{
    // The static initializer runs once per process, so the first dialog constructed registers the
    // template and later ones reuse it.
    static const bool registered = [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kProjectTemplateDialog, ProjectTemplateTable());
        return true;
    }();
    (void)registered;
}

CDlgMakePrjTempl::~CDlgMakePrjTempl() = default;

BOOL CDlgMakePrjTempl::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    // The three captions are bold; the name field drops what a file name
    // cannot hold as it is typed.
    const int captionIds[] = {1153, 1757, 1758};
    for (size_t i = 0; i < std::size(captionIds); ++i)
        if (m_captions[i].SubclassDlgItem(captionIds[i], this))
            m_captions[i].SetCaptionFontWeight(700);
    m_name.SubclassDlgItem(kTemplateName, this);
    m_applications.SubclassDlgItem(kTemplateApplications, this);
    m_applications.Initialize();
    m_applications.SetCheckStyle(BS_AUTOCHECKBOX);
    m_folders.SubclassDlgItem(kTemplateFolders, this);
    m_files.SubclassDlgItem(kTemplateFiles, this);
    m_files.Initialize();
    // Growing the dialog by 100 by 60 widens the tree by 50 and heightens it by 60; the file list
    // moves 50 right and grows by the same amounts, while the select-all box under it moves down
    // 60.
    SetResize(kTemplateName, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kTemplateApplications, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(kTemplateFolders, CXTPResizePoint(0, 0), CXTPResizePoint(0.5, 1));
    SetResize(kTemplateFiles, CXTPResizePoint(0.5, 0), CXTPResizePoint(1, 1));
    SetResize(kTemplateSelectAll, CXTPResizePoint(0.5, 1), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));

    lumide::build::BuildHost& build = m_host.Build();
    const std::string project = build.ProjectFilePath();
    // Without an open project there is nothing to make a template from, so the dialog ends as
    // cancelled before the lists are filled.
    if (project.empty()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    const std::string active = build.ActiveApplicationPath();
    for (const lumide::build::ProjectApplication& application : build.ProjectApplications()) {
        // The row shows just the file name; the full path goes into m_applicationPaths at the same
        // index. Both must be filled in the same order, as CollectRequired and OnOK look paths up
        // by row.
        const int row = m_applications.AddString(CString::FromUtf8(FileNameOf(application.path)));
        m_applications.SetCheck(row, application.path == active ? 1 : 0);
        m_applicationPaths.push_back(application.path);
    }
    // Needs the application checks set above, and must come before RefreshMarks so that the bold
    // folders reflect the required files.
    CollectRequired();

    const TemplateRequest base = m_host.TemplateProject();
    _xmlNode* typedefRoot = base.typedefDoc ? xmlDocGetRootElement(base.typedefDoc) : nullptr;
    for (const auto& [prefix, folder] : ServiceFolderList(typedefRoot, base.typedefPath)) {
        // The prefix is both the text of the root item and the key FolderOf uses to get back to
        // the folder on disk. The folder has to end in a slash, since names are appended to it
        // directly.
        m_prefixFolders[prefix] = folder;
        HTREEITEM item = m_folders.InsertItem(CString::FromUtf8(prefix).GetString());
        AddSubfolders(item, folder);
        m_folders.Expand(item, TVE_EXPAND);
    }
    // The suggested name is the project file's name without its last extension:
    // /work/shop.main.xml gives shop.main. It is selected below, so typing replaces it.
    SetDlgItemText(kTemplateName, CString::FromUtf8(std::filesystem::path(project).stem().string()));
    RefreshMarks(m_folders.GetRootItem());
    if (CWnd* name = GetDlgItem(kTemplateName)) {
        name->SetFocus();
        name->SendMessage(EM_SETSEL, 0, -1);
    }
    // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move the
    // focus to the first control.
    return FALSE;
}

// Adds the whole tree below a folder, depth first. An item is expanded after its children are in,
// because a tree item without children has nothing to expand.
void CDlgMakePrjTempl::AddSubfolders(HTREEITEM parent, const std::string& folder)
{
    for (const std::string& name : SubfoldersOf(folder)) {
        HTREEITEM item = m_folders.InsertItem(CString::FromUtf8(name).GetString(), parent);
        AddSubfolders(item, folder + name + "/");
        m_folders.Expand(item, TVE_EXPAND);
    }
}

// Rebuilds a disk path from the item texts, walking up to the root and then reading the texts
// backwards. With the prefix app mapped to /p/res/, the item icons under img under app collects
// icons, img, app and gives /p/res/img/icons/. The result is empty for a null item or an unknown
// prefix, and callers take that as no folder.
std::string CDlgMakePrjTempl::FolderOf(HTREEITEM item)
{
    if (item == nullptr)
        return {};
    std::vector<std::string> texts;
    for (HTREEITEM at = item; at != nullptr; at = m_folders.GetParentItem(at))
        texts.push_back(m_folders.GetItemText(at).ToUtf8());
    const auto root = m_prefixFolders.find(texts.back());
    if (root == m_prefixFolders.end())
        return {};
    std::string folder = root->second;
    for (auto text = texts.rbegin() + 1; text != texts.rend(); ++text)
        folder += *text + "/";
    return folder;
}

// Rebuilds the required files from the checked rows and replaces the former set as a whole, so
// files needed by an application no longer checked do not linger. With no row checked the set is
// empty.
void CDlgMakePrjTempl::CollectRequired()
{
    std::vector<std::string> required;
    for (size_t row = 0; row < m_applicationPaths.size(); ++row)
        if (m_applications.GetCheck(int(row)) == 1) {
            lumide::build::CQdProjectFileCollector collector;
            collector.Collect(m_applicationPaths[row], required);
        }
    m_choice.SetRequired(std::move(required));
}

void CDlgMakePrjTempl::FillFiles()
{
    const std::string folder = FolderOf(m_folders.GetSelectedItem());
    if (folder.empty())
        return;
    // The rows are a view of m_choice: checks made earlier in this folder come back from there
    // when the user returns to it. Required files are disabled so that they cannot be unchecked by
    // a click.
    m_files.ResetContent();
    for (const std::string& name : FilesOf(folder)) {
        const int row = m_files.AddString(CString::FromUtf8(name));
        m_files.SetCheck(row, m_choice.IsChecked(folder + name) ? 1 : 0);
        m_files.Enable(row, m_choice.IsRequired(folder + name) ? FALSE : TRUE);
    }
}

// Walks the given item, its following siblings and everything below them, so passing the root item
// covers the whole tree. The state mask is TVIS_BOLD alone, which leaves expansion and selection
// untouched while setting or clearing the mark.
void CDlgMakePrjTempl::RefreshMarks(HTREEITEM first)
{
    const std::vector<std::string> listed = m_choice.Listed();
    for (HTREEITEM item = first; item != nullptr; item = m_folders.GetNextSiblingItem(item)) {
        const bool holds = FolderHoldsListed(FolderOf(item), listed);
        m_folders.SetItemState(item, holds ? UINT(TVIS_BOLD) : 0u, TVIS_BOLD);
        RefreshMarks(m_folders.GetChildItem(item));
    }
}

void CDlgMakePrjTempl::OnApplicationChecked()
{
    // The caret is on the row just clicked. Checking it clears the others, so at most one
    // application stays checked: with row 0 checked, a click on row 2 leaves row 2 alone.
    // Unchecking the last one is allowed and disables the make button below.
    const int caret = m_applications.GetCaretIndex();
    if (caret >= 0 && m_applications.GetCheck(caret) == 1)
        for (int row = 0; row < m_applications.GetCount(); ++row)
            if (row != caret)
                m_applications.SetCheck(row, 0);
    // Has to follow the clearing above, or the previous application's files would still count as
    // required. The file list and the marks read the new set, so they come after.
    CollectRequired();
    if (m_files.GetCount() > 0)
        FillFiles();
    RefreshMarks(m_folders.GetRootItem());
    bool any = false;
    for (int row = 0; row < m_applications.GetCount(); ++row)
        any = any || m_applications.GetCheck(row) == 1;
    if (CWnd* make = GetDlgItem(IDOK))
        make->EnableWindow(any ? TRUE : FALSE);
}

void CDlgMakePrjTempl::OnFileChecked()
{
    const std::string folder = FolderOf(m_folders.GetSelectedItem());
    const int row = m_files.GetCaretIndex();
    if (folder.empty() || row < 0)
        return;
    CString name;
    m_files.GetText(row, name);
    const bool checked = m_choice.SetChecked(folder + name.ToUtf8(), m_files.GetCheck(row) == 1);
    // The row takes the state SetChecked returns rather than the one clicked, which keeps the list
    // in agreement with m_choice.
    m_files.SetCheck(row, checked ? 1 : 0);
    RefreshMarks(m_folders.GetRootItem());
}

// Applies the box to the files listed for the selected folder; its subfolders are not touched. An
// auto check box has already flipped when the click is reported, so its state is the one wanted.
// The tree is marked once after the loop, not for each file.
void CDlgMakePrjTempl::OnSelectAll()
{
    const std::string folder = FolderOf(m_folders.GetSelectedItem());
    const bool all = IsDlgButtonChecked(kTemplateSelectAll) == BST_CHECKED;
    for (int row = 0; !folder.empty() && row < m_files.GetCount(); ++row) {
        CString name;
        m_files.GetText(row, name);
        m_files.SetCheck(row, m_choice.SetChecked(folder + name.ToUtf8(), all) ? 1 : 0);
    }
    RefreshMarks(m_folders.GetRootItem());
}

void CDlgMakePrjTempl::OnFolderSelected(NMHDR*, LRESULT* result)
{
    if (CWnd* box = GetDlgItem(kTemplateSelectAll)) {
        box->ShowWindow(SW_SHOW);
        // The box described the folder selected before, so it starts unchecked for the new one.
        // Setting it from code sends no click, so OnSelectAll does not run and existing checks
        // stay as they are.
        CheckDlgButton(kTemplateSelectAll, BST_UNCHECKED);
    }
    FillFiles();
    if (result)
        *result = 0;
}

void CDlgMakePrjTempl::OnOK()
{
    CString name;
    GetDlgItemText(kTemplateName, name);
    // The host's request supplies the project part; the name, applications and files chosen in the
    // dialog are added to it.
    TemplateRequest request = m_host.TemplateProject();
    request.name = name.ToUtf8();
    for (size_t row = 0; row < m_applicationPaths.size(); ++row)
        if (m_applications.GetCheck(int(row)) == 1)
            request.applications.push_back(m_applicationPaths[row]);
    request.required = m_choice.Required();
    request.chosen = m_choice.Chosen();
    BuildHostReporter reporter(m_host.Build());
    m_package = MakeProjectTemplate(request, reporter);
    // An empty package means nothing was made, and the dialog stays open with the choices kept.
    // The focus moves to the name field just when the name is empty or TemplateNameProblem objects
    // to it, as other failures are not cured there.
    if (m_package.empty()) {
        if (request.name.empty() || !TemplateNameProblem(request.name).empty())
            if (CWnd* field = GetDlgItem(kTemplateName))
                field->SetFocus();
        return;
    }
    EndDialog(IDOK);
}
