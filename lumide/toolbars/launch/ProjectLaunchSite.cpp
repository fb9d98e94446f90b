// The launch toolbar's view of the open project.
#include "lumide/toolbars/launch/ProjectLaunchSite.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/themes/CQDThemeManager.h"

#include <libxml/tree.h>

namespace {

// Answers the launch toolbar's questions by reading the project model afresh on each call; it
// keeps no copy, so the answers follow the model's current tree and active application. An
// application is identified by its tree handle cast to DWORD_PTR, in the list and for the active
// one alike, so the two can be compared. The theme id and the screens both come from the
// "Application" element of the active document, while the theme list goes by that document's file
// path.
constexpr int kApplicationItem = 21;

CString Text(const std::string& utf8)
{
    return CString(utf8.c_str());
}

} // namespace

bool ProjectLaunchSite::IsProjectOpen()
{
    return m_model.GetProjectItem() != nullptr;
}

std::vector<CQDLaunchToolbarSite::Application> ProjectLaunchSite::GetApplications()
{
    std::vector<Application> out;
    const auto& tree = m_model.GetTree();
    const HTREEITEM root = tree.GetRootItem();
    // Only direct children of the root are tried, so an application item nested deeper is not
    // listed. With no root the loop does not run and the list is empty.
    for (HTREEITEM child = root ? tree.GetChildItem(root) : nullptr; child; child = tree.GetNextSiblingItem(child)) {
        if (tree.GetItemType(child) == kApplicationItem)
            out.push_back({CString(tree.GetItemText(child).GetString()), reinterpret_cast<DWORD_PTR>(child)});
    }
    return out;
}

DWORD_PTR ProjectLaunchSite::GetActiveApplication()
{
    CTiADLItem* active = m_model.GetActiveAdlItem();
    // 0 means none and cannot match a listed application, whose handle is non-null.
    return active ? reinterpret_cast<DWORD_PTR>(active->GetTreeItem()) : 0;
}

_xmlNode* ProjectLaunchSite::ActiveApplicationElement() const
{
    CTiADLItem* active = m_model.GetActiveAdlItem();
    Cy_XmlDoc* document = active ? active->GetDocument() : nullptr;
    // Every link may be missing, and the first null ends the chain. The node belongs to the
    // document's tree, so callers must not free it or keep it beyond the document.
    _xmlNode* root = document && document->GetDocument() ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
    return root ? lumide::project::FirstChildNamed(root, "Application") : nullptr;
}

std::string ProjectLaunchSite::ActiveApplicationPath() const
{
    CTiADLItem* active = m_model.GetActiveAdlItem();
    return active && active->GetFile() ? std::string(active->GetFile()->GetFileFullPath().GetString()) : std::string();
}

CString ProjectLaunchSite::GetActiveThemeId()
{
    _xmlNode* application = ActiveApplicationElement();
    return application ? Text(lumide::project::AttributeOf(application, "themeid")) : CString();
}

std::vector<CQDLaunchToolbarSite::Theme> ProjectLaunchSite::GetThemes()
{
    std::vector<Theme> out;
    lumide::themes::CQDThemeManager::EntryList entries;
    if (m_themes)
        m_themes->GetThemeList(ActiveApplicationPath(), entries);
    for (const auto& [name, path] : entries)
        out.push_back({Text(name), path});
    return out;
}

CString ProjectLaunchSite::MakeServiceUrl(const std::string& file)
{
    Cy_XString url;
    return m_model.MakeServiceUrl(file.c_str(), &url) ? CString(url.GetString()) : CString();
}

std::optional<std::vector<CString>> ProjectLaunchSite::GetScreens()
{
    _xmlNode* application = ActiveApplicationElement();
    _xmlNode* screenInfo = application ? lumide::project::FirstChildNamed(application, "ScreenInfo") : nullptr;
    // No "ScreenInfo" gives no value, while one without screens gives an empty list; the caller
    // can tell the two apart.
    if (!screenInfo)
        return std::nullopt;
    std::vector<CString> names;
    for (_xmlNode* child = screenInfo->children; child; child = child->next) {
        // libxml2 also keeps white space and comments among the children, hence the type test
        // before the name.
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, BAD_CAST "Screen") == 0)
            names.push_back(Text(lumide::project::AttributeOf(child, "name")));
    }
    return names;
}
