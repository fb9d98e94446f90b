// Registration of the header, list view, tree view, tab and tooltip
// window classes.
#include "lummfc/controls/CommonControlClasses.h"

#include "controls/TreeView_p.h"

namespace lummfc {

bool RegisterCommonControlClasses()
{
    bool all = controls::RegisterTreeViewClass();
    return all;
}

} // namespace lummfc
