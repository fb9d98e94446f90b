// Dataset binding joined to the main frame: the property pane's rows
// (their type codes and column lists) and pseudo state, the default
// screen's global datasets and the project explorer's tree, read from the
// frame at each ask, and the animation trigger question over the frame.
// The inner-binding dialog, the bind item editor and the contents editor
// of a component's inner dataset run over the frame (ContentsAssembly.h).
#pragma once

#include "lumide/core/BindingSite.h"

namespace lumide {

class FrameBinding : public BindingSite {
public:
    int PropertyRowType(const char* name) override;
    void SetColumnList(const char* name, Cy_Object* dataset) override;
    NamedObjects GlobalDatasets() override;
    Cy_XString CurrentPseudo() override;
    const project::CQDTreeModel* ProjectTree() override;
    bool AskAnimationTrigger(Cy_Object* component, Cy_Object* animation, Cy_XString& trigger) override;
    bool AskInnerBinding(Cy_Object* component, Cy_Object* dataset,
                         std::vector<std::pair<Cy_XString, Cy_XString>>& pairs) override;
    _xmlNode* RunBindItemEditor(const formbindings::BindItemEditorRequest& request) override;
    bool EditDatasetContents(Cy_Object* component, _xmlNode* element, _xmlNode* dataset, _xmlNode*& result) override;
};

}  // namespace lumide
