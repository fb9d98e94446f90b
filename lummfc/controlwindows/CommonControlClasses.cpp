// Registration of the header, list view, tree view, tab and tooltip
// window classes.
#include "lummfc/controlwindows/CommonControlClasses.h"

#include "controlwindows/Header_p.h"
#include "controlwindows/ListView_p.h"
#include "controlwindows/TabControl_p.h"
#include "controlwindows/ToolTip_p.h"
#include "controlwindows/TreeView_p.h"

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
