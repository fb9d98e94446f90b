// The themes of an application in the project tree: the folder "Themes"
// (48) under every application item with one theme item (49) for each
// theme package the theme manager lists for it, the current theme (the
// application's "themeid", "default.jtheme" when empty) in bold.
//
// A themeid that names no readable theme is replaced by the first theme
// there is ("default.jtheme" first), in memory only: the change is an
// undoable edit of the application file, which the user saves or not; the
// file's lock is taken, nothing is written here.
#include "lumide/project/model/paths/CBarProjectModel.h"

#include "lumide/controls/designobjects/FileEntryObjects.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/ports/ThemeManager.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace lumide::project {

namespace {

constexpr int kWorkFolderImage = 88;
// The same number GetUndoAreaOfItemType gives for item type 21, and the one GetUndoAreaElementName
// answers with "Application". The undo entry below is filed under it.
constexpr int kAreaApplication = 11;
constexpr int kActionAttribute = 3;
constexpr const char* kDefaultTheme = "default.jtheme";

// An empty path counts as missing. The error_code form of exists is used so that a path the system
// refuses to examine gives false instead of throwing out of the tree load.
bool PathExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// An empty string stands both for a null theme and for one without a file, so callers test a
// single case with IsEmpty.
Cy_XString ThemePathOf(const CTiThemeItem* theme)
{
    return theme && theme->GetFile() ? theme->GetFile()->GetFileFullPath() : Cy_XString();
}

// The flag is passed as state and as mask, so the item's other state bits stay as they are.
void MakeBold(CQDFilterTreeModel& tree, HTREEITEM item)
{
    tree.SetItemState(item, TVIS_BOLD, TVIS_BOLD);
}

} // namespace

// Appends one theme item and gives it its object and file. Both LoadApplicationThemes and
// AddThemeItem go through here, so listed and added themes are registered and marked alike. The
// text is what the tree shows, the path is what the item works with, and the two may differ.
HTREEITEM CBarProjectModel::InsertThemeItem(HTREEITEM folder, const char* text, const char* themePath)
{
    HTREEITEM item = m_tree.InsertItem(text, kItemTheme, nullptr, 0, folder, TVI_LAST);
    // When the tree holds no CTiThemeItem for the new item, the plain item is returned without
    // object, file or registration.
    auto* theme = item ? dynamic_cast<CTiThemeItem*>(m_tree.GetItemData(item)) : nullptr;
    if (!theme)
        return item;
    Cy_ObjectPtr object(new CQdThemeFileObject);
    theme->SetObject(object.Get(), kItemTheme);
    theme->SetThemeFile(themePath);
    if (m_themes) {
        m_themes->RegisterTheme(themePath);
        if (m_themes->IsRecentTheme(themePath)) {
            // A recent theme whose work folder exists on disk gets the extern flag 1 and image 88.
            // With the folder gone the flag is 0 and the image stays as inserted. For a theme that
            // is not recent neither is touched.
            const bool extracted = PathExists(m_themes->GetThemeWorkFolder(themePath));
            theme->SetExtern(extracted ? 1 : 0);
            if (extracted)
                m_tree.SetItemImage(item, kWorkFolderImage, kWorkFolderImage);
        }
    }
    return item;
}

// Turns a theme reference into a path, checks it and adds its item. Null means that nothing was
// added. The application needs a file, because relative references and the theme manager's pairs
// are based on its path.
HTREEITEM CBarProjectModel::AddThemeItem(CTiADLItem* application, const char* reference)
{
    if (!application || !application->GetFile() || !reference || !*reference || !application->GetTreeItem())
        return nullptr;
    const Cy_XString adlPath = application->GetFile()->GetFileFullPath();
    const std::string text = reference;
    Cy_XString path;
    // The double colon must be tested before the single one, since a service URL contains both.
    // "theme::blue.jtheme" is resolved as a service URL, "C:\themes\blue.jtheme" is taken as it
    // stands, and "blue.jtheme" is made absolute against the application file.
    if (text.find("::") != std::string::npos) {
        if (!ResolveServiceUrl(reference, &path, adlPath))
            return nullptr;
    } else if (text.find(':') != std::string::npos) {
        path = reference;
    } else {
        path = reference;
        CTiFile::GetAbsolutePath(path, adlPath);
    }
    // This check and the next come before the folder is made, so a refused reference does not
    // leave an empty "Themes" folder behind.
    if (!PathExists(path.GetString()))
        return nullptr;
    // A duplicate is refused in two ways: by the theme's file title, or by this application
    // already being paired with the path. Without a theme manager neither check is made.
    if (m_themes && (m_themes->HasThemeName(GetFileTitleFromPath(path, 1)) || m_themes->HasPair(adlPath, path)))
        return nullptr;
    HTREEITEM folder = FindOrAddChildFolder(application->GetTreeItem(), kItemThemeFolder, "Themes", nullptr);
    HTREEITEM item = InsertThemeItem(folder, reference, path);
    if (m_themes)
        m_themes->AddPair(adlPath, path);
    return item;
}

// Returns 0 when the item is no application or has no node, and 1 in the other cases, including
// the one where no theme could be made current.
int CBarProjectModel::LoadApplicationThemes(HTREEITEM item)
{
    auto* application = dynamic_cast<CTiADLItem*>(m_tree.GetItemData(item));
    if (!application || !application->GetNode())
        return 0;
    std::string themeid = AttributeOf(application->GetNode(), "themeid");
    if (themeid.empty())
        themeid = kDefaultTheme;
    std::vector<ThemeManager::Theme> themes;
    const std::string adlPath = application->GetFile() ? application->GetFile()->GetFileFullPath().GetString() : "";
    // The full theme list is the substitute when the manager answers false for this application.
    // Without a manager the list stays empty and the themeid is tried as a reference further down.
    if (m_themes && !m_themes->GetApplicationThemes(adlPath.c_str(), themes))
        themes = m_themes->GetAllThemes();
    bool found = false;
    HTREEITEM folder = nullptr;
    for (const ThemeManager::Theme& theme : themes) {
        Cy_XString text;
        // The item text is the service URL where the path has one, otherwise the theme's name. The
        // themeid is compared with this text and not with the path, so the two must be spelled
        // alike apart from case.
        if (!MakeServiceUrl(theme.path.c_str(), &text))
            text = theme.name.c_str();
        // Asked for inside the loop so that an empty theme list makes no folder. Later turns get
        // the folder of the first one back.
        folder = FindOrAddChildFolder(item, kItemThemeFolder, "Themes", nullptr);
        HTREEITEM themeItem = InsertThemeItem(folder, text, theme.path.c_str());
        // The flag keeps a second theme of the same text from becoming bold too.
        if (!found && CompareStrNoCase(text, themeid.c_str()) == 0) {
            MakeBold(m_tree, themeItem);
            found = true;
        }
    }
    if (found)
        return 1;
    // The themeid matched no listed theme, so it is tried as a file reference of its own. This
    // finds a theme that lies beside the application but is not in the manager's list.
    if (HTREEITEM added = AddThemeItem(application, themeid.c_str())) {
        MakeBold(m_tree, added);
        return 1;
    }
    Cy_XString line;
    line.Format("Fail to read file : '%s'", themeid.c_str());
    AddOutputLine(0, 0, line);
    // The folder is looked for by hand here, because FindOrAddChildFolder would create one when no
    // theme was inserted.
    folder = m_tree.GetChildItem(item);
    while (folder && m_tree.GetItemType(folder) != kItemThemeFolder)
        folder = m_tree.GetNextSiblingItem(folder);
    HTREEITEM fallback = FindChildItem(folder, kItemTheme, kDefaultTheme);
    if (!fallback)
        fallback = folder ? m_tree.GetChildItem(folder) : nullptr;
    auto* theme = fallback ? dynamic_cast<CTiThemeItem*>(m_tree.GetItemData(fallback)) : nullptr;
    // With no usable replacement the themeid attribute is left alone, so the application file gets
    // no edit.
    if (!theme || ThemePathOf(theme).IsEmpty())
        return 1;
    MakeBold(m_tree, fallback);
    // The replacement is an edit the user saves or undoes; only the lock
    // is taken.
    const Cy_XString replacement = GetFileTitleFromPath(ThemePathOf(theme), 1);
    // Must be read before the next line overwrites the attribute, since undo puts this value back.
    // It is empty when the attribute was missing, not "default.jtheme".
    const Cy_XString old(AttributeOf(application->GetNode(), "themeid").c_str());
    SetAttributeText(application->GetNode(), "themeid", replacement);
    if (CTiUndoItem* undo = application->GetUndoItem()) {
        // The entry names its target by area, the application's "id" and the attribute name, and
        // carries the old and the new text.
        undo->Add(static_cast<__qd_act_area>(kAreaApplication), static_cast<__qd_action_basic>(kActionAttribute),
                  Cy_XString(AttributeOf(application->GetNode(), "id").c_str()), Cy_XString("themeid"), old,
                  replacement, 0);
        application->OnUndoPoint();
    }
    if (application->GetFile())
        CQDFileLockManager::GetInstance()->Lock(application->GetFile()->GetFileFullPath(), kLockOpLock);
    return 1;
}

// Closes the theme views of the application above the selected item. Returns 2 when the user
// declines the save question and 0 otherwise, also when no application is above the selection.
int CBarProjectModel::CloseThemeViews()
{
    HTREEITEM application = m_tree.GetParentItem(m_tree.GetSelectedItem(), kItemApplication);
    HTREEITEM folder = application ? FindOrAddChildFolder(application, kItemThemeFolder, "Themes", nullptr) : nullptr;
    std::vector<std::string> modified = folder ? ChildFiles(folder, true) : std::vector<std::string>();
    // The question covers the modified themes together and comes before the first view is closed,
    // so a refusal leaves every view open. With nothing modified, or without a frame, it is
    // skipped.
    if (!modified.empty() && m_frame && !m_frame->AskSaveAll(modified))
        return 2;
    for (HTREEITEM child = folder ? m_tree.GetChildItem(folder) : nullptr; child; child = m_tree.GetNextSiblingItem(child))
        if (auto* theme = dynamic_cast<CTiThemeItem*>(m_tree.GetItemData(child)); theme && m_frame)
            m_frame->CloseViews(ThemePathOf(theme));
    return 0;
}

} // namespace lumide::project
