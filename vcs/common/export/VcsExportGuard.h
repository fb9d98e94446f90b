// What every adaptor library wraps its exports in.
//
// 1. The family's prototypes, with default visibility: a definition whose
//    arguments or result differ from the interface header's fails to
//    compile, and only these names leave the library (it is built with
//    hidden visibility and a version script naming the family).
// 2. GuardExport: the body of each export runs inside one catch-all, so no
//    exception leaves an adaptor; a failure answers the export's "no"
//    value (0 or null) and writes one line to the debug sink. Inside, the
//    library is the framework's current resource module, so its menus,
//    tool bars, dialogs and strings are found first; the previous module is
//    set back on every way out.
// 3. AdaptorModule: the library's own module handle, under which it
//    registers its resources as it loads (AdaptorModuleLife) and which it
//    takes out of the resource lookup as it unloads.
#pragma once

#include "vcs/api/VcsPluginApi.h"

#include "lummfc/resource/ResourceModule.h"

#include <exception>
#include <utility>

extern "C" {
#define LUMVCS_EXPORT_DECLARATION(name, result, params, binding) __attribute__((visibility("default"))) result name params;
LUMVCS_EXPORTS(LUMVCS_EXPORT_DECLARATION)
#undef LUMVCS_EXPORT_DECLARATION
}

namespace lumvcs {

// This library's module handle (each adaptor links its own copy of this
// code, so each has its own).
HINSTANCE AdaptorModule();

// One debug-sink line naming the export and what went wrong.
void NoteExportFailure(const char* exportName, const char* what) noexcept;

// Makes this library the current resource module for its life.
class AdaptorResourceScope {
public:
    AdaptorResourceScope() : m_previous(AfxGetResourceHandle()) { AfxSetResourceHandle(AdaptorModule()); }
    ~AdaptorResourceScope() { AfxSetResourceHandle(m_previous); }
    AdaptorResourceScope(const AdaptorResourceScope&) = delete;
    AdaptorResourceScope& operator=(const AdaptorResourceScope&) = delete;

private:
    HINSTANCE m_previous;
};

template <typename Result, typename Body>
Result GuardExport(const char* exportName, Result failed, Body&& body) noexcept
{
    try {
        AdaptorResourceScope scope;
        return std::forward<Body>(body)();
    } catch (const std::exception& error) {
        NoteExportFailure(exportName, error.what());
    } catch (...) {
        NoteExportFailure(exportName, nullptr);
    }
    return failed;
}

template <typename Body>
void GuardExportVoid(const char* exportName, Body&& body) noexcept
{
    try {
        AdaptorResourceScope scope;
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        NoteExportFailure(exportName, error.what());
    } catch (...) {
        NoteExportFailure(exportName, nullptr);
    }
}

// A static object of each adaptor library: registers the library's
// resources under AdaptorModule() and joins the resource lookup when the
// library loads; forgets them all when it unloads.
class AdaptorModuleLife {
public:
    explicit AdaptorModuleLife(void (*registerResources)(HINSTANCE module));
    ~AdaptorModuleLife();
    AdaptorModuleLife(const AdaptorModuleLife&) = delete;
    AdaptorModuleLife& operator=(const AdaptorModuleLife&) = delete;
};

}  // namespace lumvcs
