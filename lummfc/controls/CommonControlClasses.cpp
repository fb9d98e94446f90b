// Registration of the header, list view, tree view, tab and tooltip
// window classes.
#include "lummfc/controls/CommonControlClasses.h"

#include "controls/Header_p.h"
#include "controls/ListView_p.h"
#include "controls/TabControl_p.h"
#include "controls/ToolTip_p.h"
#include "controls/TreeView_p.h"

namespace lummfc {

bool RegisterCommonControlClasses()
{
    bool all = controls::RegisterTreeViewClass();
    all &= controls::RegisterHeaderClass();
    all &= controls::RegisterListViewClass();
    all &= controls::RegisterTabClass();
    all &= controls::RegisterToolTipClass();
    return all;
}

namespace {

// The classes exist once the library is loaded, as the other controls'.
struct RegisterCommonAtLoad {
    RegisterCommonAtLoad() { RegisterCommonControlClasses(); }
} registerCommonAtLoad;

} // namespace

} // namespace lummfc
