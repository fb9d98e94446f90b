// ItemRefresher: the project tree's items read again from their files and
// services (a form, a service's files, a business service's models), after
// the save question for what would be lost. It reaches the tree, the
// loaders and the views through the model, which hands RefreshItem and the
// service reloads on to it (see CBarProjectModel.h).
#pragma once

#include "lumide/project/model/ports/ModelPart.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <string>
#include <vector>

class CTiFileItem;

namespace lumide::project {

class CBarProjectModel;

class ItemRefresher : private ModelPart {
public:
    using ModelPart::ModelPart;

    // ---- RefreshItems.cpp ----
    std::vector<std::string> ChildFiles(HTREEITEM item, bool modifiedOnly) const;
    void RefreshItem(HTREEITEM item);
    void RefreshService(HTREEITEM item);
    // A model item (3): its datasets fetched again from the service, the
    // layout copied into the model list's row.
    void RefreshBusinessModel(HTREEITEM item);
    void RefreshFileItem(HTREEITEM item, int type);
    void RebindServiceItems();
    void RefreshForm(HTREEITEM item);
    // A service's children gone after the save question (their views
    // closed), the progress shown; false when the user cancelled.
    bool ClearServiceItems(HTREEITEM item);
    int ReloadFormService(HTREEITEM item);
    int ReloadFileService(HTREEITEM item);
    int ReloadScriptService(HTREEITEM item);
    int ReloadServiceFiles(HTREEITEM item, int (CBarProjectModel::*load)(HTREEITEM, int));
    int ConfirmReload(HTREEITEM item);
    int ConfirmReload(CTiFileItem* file, const Cy_XString& stamp);

};

} // namespace lumide::project
