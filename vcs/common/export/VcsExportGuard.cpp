// The export guard's out-of-line parts and the library's module handle
// (VcsExportGuard.h).
#include "vcs/common/export/VcsExportGuard.h"

#include "platform/debug/DebugOutput.h"

#include <string>

namespace lumvcs {

namespace {

// Any distinct address names a module; this one is the library's own
// because the code is linked into each adaptor with hidden visibility.
char g_moduleAnchor;

}  // namespace

HINSTANCE AdaptorModule()
{
    return reinterpret_cast<HINSTANCE>(&g_moduleAnchor);
}

void NoteExportFailure(const char* exportName, const char* what) noexcept
{
    try {
        std::string line = "lumvcs: ";
        line += exportName ? exportName : "?";
        line += " failed: ";
        line += what ? what : "unknown exception";
        line += '\n';
        plat::OutputDebugStringA(line.c_str());
    } catch (...) {
        // Out of memory for the note itself: the export still answers.
    }
}

AdaptorModuleLife::AdaptorModuleLife(void (*registerResources)(HINSTANCE module))
{
    if (registerResources)
        registerResources(AdaptorModule());
    lummfc::AddLibraryResourceModule(AdaptorModule());
}

AdaptorModuleLife::~AdaptorModuleLife()
{
    lummfc::RemoveModuleResources(AdaptorModule());
}

}  // namespace lumvcs
