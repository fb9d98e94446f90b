// The theme operations of the project pane: adding, removing, renaming and
// choosing an application's theme, keeping every application's "Themes"
// folder, the bold mark of its current theme and the engines in step. A
// theme is referenced by its service URL when it lies directly in a service
// folder, else by the theme manager's name for it; the default theme
// ("default.jtheme" in the theme folder) can be neither removed nor
// renamed.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/controls/designobjects/FileEntryObjects.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/DesignGlobalTools.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/ports/ThemeManager.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumide/base/IdeState.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lummfc/dialog/CFileDialog.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace lumide::project {

namespace {

// Serves both as the file name looked for in the theme folder and as the reference written to
// "themeid" when an application loses its current theme.
constexpr const char* kDefaultTheme = "default.jtheme";
constexpr int kAreaApplication = 11;
constexpr int kActionAttribute = 3;
constexpr int kThemeImage = 49;
constexpr int kWorkFolderImage = 88;
constexpr const char* kSameNameFolderText =
    "Fail to insert theme, same name of folder is already exist. Theme name should be different with folder name : "
    "\"%s\"";

// Uses the overload with an error code, so a path that cannot be examined counts as no folder and
// nothing is thrown. The code is not looked at further.
bool FolderExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// Trailing separators are cut off because the callers append "/" and a name themselves:
// "/ide/themes//" becomes "/ide/themes". An empty result means there is no theme folder, which the
// callers test before comparing with it.
std::string ThemeFolder()
{
    Cy_XString folder;
    ExpandThemeFolder(folder, 0);
    std::string text = folder.GetString();
    while (!text.empty() && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    return text;
}

// Compares the whole path and ignores case, so a file of the same name in another folder is not
// the default theme. Without a theme folder no path is.
bool IsDefaultTheme(const char* path)
{
    const std::string folder = ThemeFolder();
    return !folder.empty() && CompareStrNoCase(path, (folder + "/" + kDefaultTheme).c_str()) == 0;
}

// Empty for a null application or one without a file, so the callers can pass the result of a
// failed cast.
std::string AdlPathOf(const CTiADLItem* application)
{
    return application && application->GetFile() ? application->GetFile()->GetFileFullPath().GetString() : "";
}

// Looks at the direct children of the folder only and returns the first theme item whose label
// matches; items of other types are passed over. A null folder gives null. Adding and loading
// ignore case, while removing, renaming and changing images need the exact label.
HTREEITEM FindThemeByText(const CQDFilterTreeModel& tree, HTREEITEM folder, const char* text, bool ignoreCase)
{
    for (HTREEITEM child = folder ? tree.GetChildItem(folder) : nullptr; child; child = tree.GetNextSiblingItem(child)) {
        const Cy_XString label = tree.GetItemText(child);
        if (tree.GetItemType(child) == kItemTheme &&
            (ignoreCase ? CompareStrNoCase(label, text) : std::string(label.GetString()).compare(text)) == 0)
            return child;
    }
    return nullptr;
}

} // namespace

// The folder an extracted theme would have beside its file: "/work/blue.jtheme" gives
// "/work/blue". The name ends at its first dot, so "/work/blue.v2.jtheme" gives "/work/blue" too.
// Whether that folder exists is left to the caller.
std::string CBarProjectModel::GetThemeWorkFolder(const char* path) const
{
    const std::string text = path ? path : "";
    const std::string themes = ThemeFolder();
    // Themes of the theme folder have no work folder. The empty result makes FolderExists answer
    // false, so AddThemeFile takes them as not extracted.
    if (!themes.empty() && text.find(themes) != std::string::npos)
        return std::string();
    const size_t slash = text.find_last_of("/\\");
    const std::string name = text.substr(slash == std::string::npos ? 0 : slash + 1);
    if (slash == std::string::npos)
        return std::string();
    return text.substr(0, slash) + "/" + name.substr(0, name.find('.'));
}

// Tries the service URL first, then the theme manager's name, and the file title only when there
// is no manager. The manager gets the application's file path along with the theme's, so the
// reference has to be asked for per application and not reused from one for the next.
Cy_XString CBarProjectModel::ThemeReference(HTREEITEM application, const char* themePath) const
{
    Cy_XString reference;
    if (MakeServiceUrl(themePath, &reference))
        return reference;
    auto* adl = dynamic_cast<CTiADLItem*>(m_tree.GetItemData(application));
    if (m_themes)
        return Cy_XString(m_themes->GetThemeName(AdlPathOf(adl).c_str(), themePath).c_str());
    return GetFileTitleFromPath(themePath, 1);
}

// Collects the applications directly below the project item, and none without a project. The
// callers walk this list and not the tree, so adding or deleting theme items meanwhile does not
// disturb their loop.
std::vector<HTREEITEM> CBarProjectModel::ApplicationItems() const
{
    std::vector<HTREEITEM> out;
    HTREEITEM project = m_projectItem ? m_projectItem->GetTreeItem() : nullptr;
    for (HTREEITEM child = project ? m_tree.GetChildItem(project) : nullptr; child; child = m_tree.GetNextSiblingItem(child))
        if (m_tree.GetItemType(child) == kItemApplication)
            out.push_back(child);
    return out;
}

// Registers the file with the theme manager first and then gives every application an item for it.
// A file already listed or refused by the manager is reported and returns 0 before the tree is
// touched. Without a manager both checks are skipped and only the tree is filled.
int CBarProjectModel::AddThemeFile(const char* path, bool select)
{
    if (!path || !*path)
        return 0;
    Cy_XString line;
    if (m_themes && m_themes->IsListed(path)) {
        line.Format("%s is already exist : \"%s\"", "Theme file", path);
        AddOutputLine(0, 16631, line);
        return 0;
    }
    if (m_themes && !m_themes->AddTheme(path)) {
        line.Format("Fail to insert file : \"%s\" Different root drive", path);
        AddOutputLine(0, 16639, line);
        return 0;
    }
    for (HTREEITEM application : ApplicationItems()) {
        HTREEITEM folder = FindOrAddChildFolder(application, kItemThemeFolder, "Themes", nullptr);
        if (!folder)
            break;
        const Cy_XString reference = ThemeReference(application, path);
        // The item may be there already, perhaps in another case; a second one for the same
        // reference is not added.
        if (FindThemeByText(m_tree, folder, reference, true))
            continue;
        HTREEITEM item = m_tree.InsertItem(reference, kItemTheme, nullptr, 0, folder, TVI_LAST);
        auto* theme = item ? dynamic_cast<CTiThemeItem*>(m_tree.GetItemData(item)) : nullptr;
        if (!theme)
            continue;
        Cy_ObjectPtr object(new CQdThemeFileObject);
        theme->SetObject(object.Get(), kItemTheme);
        theme->SetThemeFile(path);
        // The existence of the work folder is what marks a theme as extracted: for
        // "/work/blue.jtheme" it is the directory "/work/blue". The item's flag, the manager's
        // flag and the image are all set from this one answer so that they agree.
        const bool extracted = FolderExists(GetThemeWorkFolder(path));
        theme->SetExtern(extracted ? 1 : 0);
        if (m_themes)
            m_themes->SetExtracted(path, extracted);
        if (extracted)
            m_tree.SetItemImage(item, kWorkFolderImage, kWorkFolderImage);
        // The theme has an item under each application; only the one under the active application
        // may take the selection.
        if (select && m_activeAdlItem && m_activeAdlItem->GetTreeItem() == application)
            m_tree.SelectItem(item);
    }
    if (m_frame)
        m_frame->RefreshLaunchToolbar();
    return 1;
}

int CBarProjectModel::OnInsertTheme()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                       u"Theme Files (*.jtheme)|*.jtheme|All Files (*.*)|*.*||");
    // With multiple selection the dialog returns all chosen names in this one buffer, hence its
    // size. GetNextPathName still reads from it in the loop below, so it must live until the loop
    // ends. Its length is given in characters, not bytes.
    std::vector<char16_t> buffer(20000, 0);
    dialog.m_ofn.lpstrFile = buffer.data();
    dialog.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
    // The dialog structure keeps only pointers to the title and the start folder, so both strings
    // are named locals that outlive DoModal; temporaries would leave the pointers dangling.
    const CString title(u"Select Theme File(s) to Add");
    dialog.m_ofn.lpstrTitle = title;
    const CString start(ThemeFolder());
    dialog.m_ofn.lpstrInitialDir = start;
    if (dialog.DoModal() != IDOK)
        return 0;
    // Each file is judged by itself: a missing one, or one with a folder of its name beside it, is
    // reported and the loop goes on. Only files AddThemeFile accepted are counted, so three chosen
    // files with one missing can give 2.
    int added = 0;
    for (POSITION position = dialog.GetStartPosition(); position;) {
        const std::string path = dialog.GetNextPathName(position).ToUtf8();
        Cy_XString line;
        std::error_code error;
        // The folder test below puts this title in place of the file name at the end of the path.
        // With the title "blue", "/work/blue.jtheme" is refused when a folder "/work/blue" exists.
        const std::string title = GetFileTitleFromPath(path.c_str(), 0).GetString();
        if (!std::filesystem::exists(path, error)) {
            line.Format("%s is not exist : \"%s\"", "This file", path.c_str());
            AddOutputLine(0, 16633, line);
        } else if (!title.empty() && FolderExists(path.substr(0, path.size() - GetFileTitleFromPath(path.c_str(), 1).GetLength()) + title)) {
            line.Format(kSameNameFolderText, path.c_str());
            AddOutputLine(0, 0, line);
        } else {
            added += AddThemeFile(path.c_str(), false);
        }
    }
    return added;
}

// Goes by the path alone, since the theme has an item under every application and all of them must
// go. The manager removes the theme first; if it refuses, the failure is reported and the tree and
// the applications stay as they are.
void CBarProjectModel::RemoveThemeFile(HTREEITEM item, const char* path)
{
    if (!path || !*path)
        return;
    if (IsDefaultTheme(path)) {
        Cy_XString text;
        text.Format("Cannot delete file.\n\"%s\"", path);
        MsgBox(CString(text.GetString()), u"Error", MB_OK | MB_ICONSTOP);
        return;
    }
    if (m_themes && !m_themes->RemoveTheme(path)) {
        Cy_XString line;
        line.Format("Fail to delete file : \"%s\"", path);
        AddOutputLine(0, 16545, line);
        return;
    }
    (void)item;
    for (HTREEITEM application : ApplicationItems()) {
        auto* adl = dynamic_cast<CTiADLItem*>(m_tree.GetItemData(application));
        const std::string themeid = adl ? AttributeOf(adl->GetNode(), "themeid") : "";
        const Cy_XString reference = ThemeReference(application, path);
        HTREEITEM folder = FindOrAddChildFolder(application, kItemThemeFolder, "Themes", nullptr);
        if (HTREEITEM theme = FindThemeByText(m_tree, folder, reference, false))
            m_tree.DeleteItem(theme);
        // An application that used the removed theme falls back to the default one. SetAdlTheme
        // writes the attribute, the undo record and the marks, and does nothing for an application
        // that cannot be edited.
        if (CompareStrNoCase(themeid.c_str(), reference) == 0)
            SetAdlTheme(application, kDefaultTheme);
    }
}

// Takes the old path from the item's file and builds the new one in the same folder:
// "/work/blue.jtheme" renamed to "red" becomes "/work/red.jtheme". The manager must exist and
// accept the rename before any item changes; then the items, open views and "themeid" attributes
// of all applications follow.
int CBarProjectModel::RenameTheme(HTREEITEM item, const char* oldReference, const char* newName)
{
    auto* theme = item ? dynamic_cast<CTiThemeItem*>(m_tree.GetItemData(item)) : nullptr;
    if (!m_projectItem || !theme || !theme->GetFile() || !newName || !*newName || !oldReference)
        return 0;
    const std::string oldPath = theme->GetFile()->GetFileFullPath().GetString();
    const size_t slash = oldPath.find_last_of("/\\");
    const std::string newPath = oldPath.substr(0, slash == std::string::npos ? 0 : slash) + "/" + newName + ".jtheme";
    // The new name is the user's: a plain name, the file stays in its
    // folder (the theme folder lies outside the project).
    if (IsDefaultTheme(oldPath.c_str()) || !CheckNewName((std::string(newName) + ".jtheme").c_str()))
        return 0;
    HTREEITEM owner = m_tree.GetParentItem(item, kItemApplication);
    auto* ownerAdl = owner ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(owner)) : nullptr;
    if (!m_themes || !m_themes->RenameTheme(AdlPathOf(ownerAdl).c_str(), oldPath.c_str(), newPath.c_str()))
        return 0;
    // A service URL reads the same for every application, so the old reference can be used as it
    // is. Any other reference is worked out per application.
    const bool serviceUrl = std::string(oldReference).find("::") != std::string::npos;
    for (HTREEITEM application : ApplicationItems()) {
        auto* adl = dynamic_cast<CTiADLItem*>(m_tree.GetItemData(application));
        const Cy_XString old = serviceUrl ? Cy_XString(oldReference) : ThemeReference(application, oldPath.c_str());
        HTREEITEM folder = FindOrAddChildFolder(application, kItemThemeFolder, "Themes", nullptr);
        HTREEITEM found = FindThemeByText(m_tree, folder, old, false);
        // Second try with the reference the caller gave, made only when it differs from the
        // computed one by more than case.
        if (!found && CompareStrNoCase(old, oldReference) != 0)
            found = FindThemeByText(m_tree, folder, oldReference, false);
        if (!found)
            continue;
        const Cy_XString reference = ThemeReference(application, newPath.c_str());
        m_tree.SetItemText(found, reference);
        if (auto* entry = dynamic_cast<CTiThemeItem*>(m_tree.GetItemData(found))) {
            entry->SetName(reference);
            entry->SetThemeFile(newPath.c_str());
        }
        if (m_frame)
            m_frame->SetViewDocumentPath(oldPath.c_str(), newPath.c_str());
        // Only an application whose current theme was the renamed one has its attribute changed;
        // the others just get the new label.
        if (adl && CompareStrNoCase(AttributeOf(adl->GetNode(), "themeid").c_str(), old) == 0) {
            SetAttributeText(adl->GetNode(), "themeid", reference);
            // A result of zero or less counts as a failed save. It is reported, and the
            // applications after this one are not visited.
            if (CQDFileLockManager::GetInstance()->UpdateLock(adl, 0) <= 0) {
                ReportSaveFailure(Cy_XString(AdlPathOf(adl).c_str()), CQDFileLockManager::GetInstance()->LastSaveError());
                break;
            }
        }
    }
    if (m_frame)
        m_frame->RefreshLaunchToolbar();
    return 1;
}

// Accepts an item of the application, finds the application above it and changes its "themeid".
// Nothing happens when the application has no node, cannot be edited or already has this theme.
void CBarProjectModel::SetAdlTheme(HTREEITEM item, const char* reference)
{
    HTREEITEM application = item ? m_tree.GetParentItem(item, kItemApplication) : nullptr;
    auto* adl = application ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(application)) : nullptr;
    if (!adl || !adl->GetNode() || !reference || !m_tree.GetItemData(item))
        return;
    if (!IsItemEditable(application))
        return;
    // Read before the attribute is overwritten: it decides whether anything changes and is the old
    // value in the undo record.
    const Cy_XString old(AttributeOf(adl->GetNode(), "themeid").c_str());
    if (CompareStrNoCase(old, reference) == 0)
        return;
    // The application's attribute is written directly with its undo
    // record; the engine object follows when the engines are rebuilt.
    if (CTiUndoItem* undo = adl->GetUndoItem())
        undo->Add(static_cast<__qd_act_area>(kAreaApplication), static_cast<__qd_action_basic>(kActionAttribute),
                  Cy_XString(AttributeOf(adl->GetNode(), "id").c_str()), Cy_XString("themeid"), old,
                  Cy_XString(reference), 0);
    SetAttributeText(adl->GetNode(), "themeid", reference);
    adl->OnUndoPoint();
    CQDFileLockManager::GetInstance()->Lock(Cy_XString(AdlPathOf(adl).c_str()), kLockOpLock);
    // Comes last because MarkActiveTheme reads "themeid" back from the node; called earlier it
    // would mark the previous theme.
    MarkActiveTheme(application);
}

// Brings the bold mark in line with the "themeid" attribute, and for the active application also
// the design tools and the main frame. For any other application it stops after the marks, as the
// engines show only the active one.
void CBarProjectModel::MarkActiveTheme(HTREEITEM application)
{
    auto* adl = application ? dynamic_cast<CTiADLItem*>(m_tree.GetItemData(application)) : nullptr;
    if (!adl)
        return;
    const std::string themeid = AttributeOf(adl->GetNode(), "themeid");
    HTREEITEM folder = FindOrAddChildFolder(application, kItemThemeFolder, "Themes", nullptr);
    // Every child gets its state set, so the mark of the previous theme is cleared in the same
    // pass. The mask limits the change to the bold bit, which leaves selection and expansion
    // alone. The comparison is exact, including case.
    for (HTREEITEM child = folder ? m_tree.GetChildItem(folder) : nullptr; child; child = m_tree.GetNextSiblingItem(child))
        m_tree.SetItemState(child, themeid == m_tree.GetItemText(child).GetString() ? UINT(TVIS_BOLD) : 0u, TVIS_BOLD);
    if (adl != m_activeAdlItem)
        return;
    if (m_designTools)
        m_designTools->SetupForApplication(AdlPathOf(adl).c_str());
    if (m_frame) {
        m_frame->RefreshLaunchToolbar();
        m_frame->ApplyApplicationTheme();
    }
}

// Changes the image under every application that lists the theme and skips those where no label
// matches exactly. The result is always 0.
int CBarProjectModel::SetThemeItemImages(const char* path, bool extracted)
{
    const int image = extracted ? kWorkFolderImage : kThemeImage;
    for (HTREEITEM application : ApplicationItems()) {
        HTREEITEM folder = FindOrAddChildFolder(application, kItemThemeFolder, "Themes", nullptr);
        if (HTREEITEM theme = FindThemeByText(m_tree, folder, ThemeReference(application, path), false))
            m_tree.SetItemImage(theme, image, image);
    }
    return 0;
}

// Turns the active application's "themeid" into a file path and hands it to the theme manager. The
// path comes from the matching theme item when it has a file, else from the theme folder. Without
// an active application or a manager nothing is loaded.
void CBarProjectModel::LoadActiveTheme()
{
    if (!m_activeAdlItem || !m_activeAdlItem->GetTreeItem() || !m_themes)
        return;
    std::string reference = AttributeOf(m_activeAdlItem->GetNode(), "themeid");
    if (reference.empty())
        reference = kDefaultTheme;
    HTREEITEM folder = FindOrAddChildFolder(m_activeAdlItem->GetTreeItem(), kItemThemeFolder, "Themes", nullptr);
    HTREEITEM item = FindThemeByText(m_tree, folder, reference.c_str(), true);
    auto* theme = item ? dynamic_cast<CTiThemeItem*>(m_tree.GetItemData(item)) : nullptr;
    std::string path = theme && theme->GetFile() ? theme->GetFile()->GetFileFullPath().GetString() : "";
    // Reported only when the theme is listed but has no file. A reference without any item goes on
    // quietly to the theme folder.
    if (item && path.empty()) {
        Cy_XString line;
        line.Format("Fail to load '%s' : '%s'", reference.c_str(),
                    GetFileTitleFromPath(AdlPathOf(m_activeAdlItem).c_str(), 1).GetString());
        AddOutputLine(0, 0, line);
    }
    // With the theme folder "/ide/themes", the reference "blue.jtheme" is loaded from
    // "/ide/themes/blue.jtheme". An empty "themeid" has become the default theme by now, so there
    // is always a name to append.
    if (path.empty())
        path = ThemeFolder() + "/" + reference;
    m_themes->LoadTheme(path.c_str());
}

} // namespace lumide::project
