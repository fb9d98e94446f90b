// The project item as the theme manager reaches it.
#include "lumide/themes/ProjectThemeAccess.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumide/project/model/paths/CBarProjectModel.h"

#include <libxml/tree.h>

namespace lumide::themes {

std::string ProjectThemeAccess::ProjectFilePath()
{
    CTiProjectItem* item = m_model.GetProjectItem();
    return item && item->GetFile() ? std::string(item->GetFile()->GetFileFullPath().GetString()) : std::string();
}

_xmlNode* ProjectThemeAccess::ProjectElement()
{
    // The item may be null while no project is open, and each step falls through to null in that
    // case. The element returned belongs to the document, so callers must not free it.
    CTiProjectItem* item = m_model.GetProjectItem();
    Cy_XmlDoc* document = item ? item->GetDocument() : nullptr;
    return document && document->GetDocument() ? xmlDocGetRootElement(document->GetDocument()) : nullptr;
}

bool ProjectThemeAccess::SaveProject()
{
    CTiProjectItem* item = m_model.GetProjectItem();
    return item && item->Save(1) == 1;
}

// The manager keeps a pointer to m_access, so m_access has to be declared before m_manager: it is
// then built first and destroyed last.
PaneThemeManager::PaneThemeManager(project::CBarProjectModel& model, std::string themeFolder)
    : m_model(model), m_access(model), m_manager(std::make_unique<CQDThemeManager>(std::move(themeFolder), &m_access))
{
    m_model.SetThemeManager(m_manager.get());
}

PaneThemeManager::~PaneThemeManager()
{
    // The destructor body runs before the members are destroyed, so the model drops its pointer
    // while the manager still exists.
    m_model.SetThemeManager(nullptr);
}

}  // namespace lumide::themes
