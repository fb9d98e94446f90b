// BindingSite: what dataset binding on the design canvas needs of the
// frame: the inner-binding dialog, the bind item editor, the animation
// trigger dialog, the dataset contents editor, the property pane's rows
// and pseudo state, the project's global datasets and the project
// explorer's tree. The assembly implements it and hands it to every form
// view it makes, which passes it to its canvas; a view or canvas made
// without one gets the answers below (a cancelled dialog, a missing row,
// no globals, no tree).
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <utility>
#include <vector>

class Cy_Object;
struct _xmlNode;

namespace lumide::project {
class CQDTreeModel;
}
namespace lumide::formbindings {
struct BindItemEditorRequest;
}

namespace lumide {

class BindingSite {
public:
    // A named list in order: the name and the object it stands for.
    using NamedObjects = std::vector<std::pair<Cy_XString, Cy_Object*>>;

    virtual ~BindingSite() = default;
    // The inner-binding dialog for the component and the dataset: true on
    // OK, with the (property, value) pairs it chose, in order.
    virtual bool AskInnerBinding(Cy_Object* /*component*/, Cy_Object* /*dataset*/,
                                 std::vector<std::pair<Cy_XString, Cy_XString>>& /*pairs*/)
    {
        return false;
    }
    // The bind item editor: the `Bind` element's copy before the edit on
    // OK, null when cancelled.
    virtual _xmlNode* RunBindItemEditor(const formbindings::BindItemEditorRequest& /*request*/) { return nullptr; }
    // The trigger an animation dropped onto a component starts on; false
    // when cancelled.
    virtual bool AskAnimationTrigger(Cy_Object* /*component*/, Cy_Object* /*animation*/, Cy_XString& /*trigger*/)
    {
        return false;
    }
    // The property pane: a row's type code (0 without the row) and its
    // column list refilled from the dataset.
    virtual int PropertyRowType(const char* /*name*/) { return 0; }
    virtual void SetColumnList(const char* /*name*/, Cy_Object* /*dataset*/) {}
    // The project's global datasets (the design-time engine global of the
    // default screen), in order.
    virtual NamedObjects GlobalDatasets() { return {}; }
    // The property pane's current pseudo state as text; empty: normal.
    virtual Cy_XString CurrentPseudo() { return Cy_XString(); }
    // The project explorer's tree, which reads its own drag records; null
    // while no project is open.
    virtual const project::CQDTreeModel* ProjectTree() { return nullptr; }
    // The dataset contents editor over a component's element and its
    // `Dataset` child (null when none): true on OK with the edited
    // content's root (alive until the next call).
    virtual bool EditDatasetContents(Cy_Object* /*component*/, _xmlNode* /*element*/, _xmlNode* /*dataset*/,
                                     _xmlNode*& /*result*/)
    {
        return false;
    }
};

}  // namespace lumide
