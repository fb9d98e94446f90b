// PropertyEditor: a property pane row's edit written into the owning
// file's element with its undo record, and the follow-ups of the object's
// kind. It holds the property pane and its neighbours it asks (not owned)
// and reaches the tree, the engines and the views through the model,
// which hands OnPropertyChanged on to it (see CBarProjectModel.h).
#pragma once

#include "lumide/project/model/ports/ModelPart.h"

#include <string>

class CTiObject;
class CTiPropGridItem;

namespace lumide::project {

class PropertyEditHost;

class PropertyEditor : private ModelPart {
public:
    using ModelPart::ModelPart;

    void SetPropertyEditHost(PropertyEditHost* host) { m_editHost = host; }

    // ---- PropertyEdits.cpp ----
    int OnPropertyChanged(CTiObject* object, CTiPropGridItem* row);
    // The tree, the engines and the views after a property edit of the
    // object's kind.
    void FollowPropertyEdit(CTiObject* object, const std::string& name, const std::string& oldValue,
                            const std::string& value);

private:
    PropertyEditHost* m_editHost = nullptr;
};

} // namespace lumide::project
