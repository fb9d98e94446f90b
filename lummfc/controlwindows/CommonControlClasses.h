// The window classes of the header, list view, tree view, tab and tooltip
// controls ("SysHeader32", "SysListView32", "SysTreeView32",
// "SysTabControl32", "tooltips_class32"), registered once a process so
// that anyone (the dialog manager, CreateWindowExW) makes them by name.
#pragma once

namespace lummfc {

// Registers the five classes; true when all exist afterwards. Calling it
// again does nothing.
bool RegisterCommonControlClasses();

} // namespace lummfc
