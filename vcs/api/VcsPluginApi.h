// The source-control plug-in interface: the one family of plain C exports
// through which the IDE finds, binds and drives an adaptor library, the
// way each export is bound, and how a module name maps to its library
// file. The IDE's source-control manager and every adaptor include this
// header; nothing else crosses between them.
//
// The IDE and its adaptors are built in one tree by one compiler and share
// the framework's library, so strings and string arrays pass as objects: a
// CString by value is the callee's own copy, a CString* or CStringArray*
// belongs to the caller, and menus, command bars, command-UI objects and
// device contexts are used only during the call. Results are int, nonzero
// meaning done or yes. Command ids run from 39001 to 39020.
#pragma once

#include "lummfc/controls/CMenu.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/object/CCmdUI.h"
#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "platform/module/Module.h"

#include <cstddef>
#include <string>
#include <string_view>

// The family, one row an export: X(name, result, parameters, binding).
// Rows stand in the order in which the IDE looks them up when it binds an
// adaptor; the exports it looks up only when it needs them follow.
#define LUMVCS_EXPORTS(X)                                                                                   \
    X(IsQdSCMAdaptor, int, (CString * toolName), Discovery)                                                \
    X(CreateAdaptor, void*, (CString toolName), Required)                                                  \
    X(SetProjectInfo, int, (CString installFolder, CString projectName, CString projectFolder), Required)  \
    X(GetOptions, int, (CStringArray * names, CStringArray * kinds), Required)                             \
    X(SetOption, int, (CString name, CString value), Required)                                             \
    X(AttachMenu, int, (CMenu * menu), Required)                                                           \
    X(AttachToolbar, int, (CXTPToolBar * bar), Required)                                                   \
    X(UpdateCommandUI, int, (CCmdUI * ui, int status, int statusKnown, int removable, int renamable),      \
      Required)                                                                                            \
    X(UpdateServiceCommandUI, int, (CCmdUI * ui, CString serviceUrl), Optional)                            \
    X(UpdateProjectCommandUI, int, (CCmdUI * ui, int status, int statusKnown, int removable, int renamable), \
      Optional)                                                                                            \
    X(IsProjectOnlyRunCommand, int, (), Optional)                                                          \
    X(IsNeedAddProject, int, (UINT id), Optional)                                                          \
    X(Execute, int, (UINT id, CStringArray * paths), Required)                                             \
    X(ProjectOpen, int, (), Required)                                                                      \
    X(ProjectClose, int, (), OneOfClose)                                                                   \
    X(ProjectCloseWithList, int, (CStringArray * paths), OneOfClose)                                       \
    X(FileOpen, int, (CString path), Required)                                                             \
    X(FileClose, int, (CString path), Required)                                                            \
    X(FileEdit, int, (CString path, int status), Required)                                                 \
    X(FileNew, int, (CString path), Required)                                                              \
    X(FileDelete, int, (CString path), Required)                                                           \
    X(FileRename, int, (CString oldPath, CString newPath), Required)                                       \
    X(IsUnderSourceControl, int, (CString path), Required)                                                 \
    X(RefreshStatus, int, (CString path, int* status, int bulk), Required)                                 \
    X(IsNeedRefreshCommand, int, (UINT id), Required)                                                      \
    X(IsNeedReloadCommand, int, (UINT id), Required)                                                       \
    X(DrawStatusIcon, int, (int status, CDC * dc, int left, int top, int right, int bottom), Required)     \
    X(RefreshServiceStatus, int, (CString serviceUrl), Optional)                                           \
    X(DeleteAdaptor, void, (void* adaptor), AtUse)                                                         \
    X(RefreshStatusAll, int, (), AtUse)                                                                    \
    X(IsRemoveCommand, int, (UINT id), AtUse)                                                              \
    X(IsRenameCommand, int, (UINT id), AtUse)                                                              \
    X(IsServiceCommand, int, (UINT id), AtUse)                                                             \
    X(IsNeedSaveCommand, int, (UINT id), AtUse)                                                            \
    X(IsCheckOutCommand, int, (UINT id), NeverAsked)

// The function types, PFN_<export>.
extern "C" {
#define LUMVCS_EXPORT_TYPE(name, result, params, binding) typedef result(*PFN_##name) params;
LUMVCS_EXPORTS(LUMVCS_EXPORT_TYPE)
#undef LUMVCS_EXPORT_TYPE
}

namespace lumvcs {

// How the IDE binds an export.
enum class Binding {
    Discovery,   // looked up and called while the IDE lists the adaptors
    Required,    // looked up at binding; binding fails without it
    Optional,    // looked up at binding; used when present
    OneOfClose,  // ProjectClose or ProjectCloseWithList: binding needs one
    AtUse,       // looked up by name each time it is needed, skipped when absent
    NeverAsked,  // exported by an adaptor, never looked up by the IDE
};

struct ExportRow {
    const char* name;
    Binding binding;
};

inline constexpr ExportRow kExports[] = {
#define LUMVCS_EXPORT_ROW(name, result, params, binding) {#name, Binding::binding},
    LUMVCS_EXPORTS(LUMVCS_EXPORT_ROW)
#undef LUMVCS_EXPORT_ROW
};
inline constexpr size_t kExportCount = sizeof kExports / sizeof kExports[0];

// The first and last command ids of the adaptors' commands.
inline constexpr UINT kFirstCommandId = 39001;
inline constexpr UINT kLastCommandId = 39020;

// Adaptor libraries are the modules whose name starts with this prefix,
// compared without regard to case: module "lumvcssvn.dll" is the file
// liblumvcssvn.so in the module folder (plat::ModuleFolder()).
inline constexpr std::string_view kAdaptorLibraryPrefix = "lumvcs";

// Whether a file name of the module folder is an adaptor library: "lib",
// then the prefix in any case, then at least one more character, then
// ".so".
inline bool IsAdaptorLibraryFile(std::string_view file)
{
    constexpr std::string_view lib = "lib";
    constexpr std::string_view so = ".so";
    if (file.size() <= lib.size() + kAdaptorLibraryPrefix.size() + so.size() || !file.starts_with(lib) ||
        !file.ends_with(so))
        return false;
    for (size_t i = 0; i < kAdaptorLibraryPrefix.size(); ++i) {
        char c = file[lib.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != kAdaptorLibraryPrefix[i])
            return false;
    }
    return file.find('/') == std::string_view::npos;
}

// The module name of an adaptor library file ("liblumvcssvn.so" gives
// "lumvcssvn.dll"), which plat::LoadModule takes back to the same file;
// empty for a file that is not one.
inline std::string AdaptorModuleName(std::string_view file)
{
    if (!IsAdaptorLibraryFile(file))
        return std::string();
    return std::string(file.substr(3, file.size() - 6)) + ".dll";
}

// The file a module name stands for (plat::ModuleFileName's rule).
inline std::string AdaptorLibraryFile(const char* moduleName)
{
    return plat::ModuleFileName(moduleName);
}

}  // namespace lumvcs
