// Resources as code, and the module their lookups start from.
//
// A library or the application registers its resources (string tables,
// menus, accelerator tables, pictures, dialog tables) under its module
// handle: any distinct address names a module, as on Windows an instance
// handle does. Every framework lookup asks the current resource module
// first (AfxGetResourceHandle, the application's until AfxSetResourceHandle
// changes it) and then the application's, so a library that sets itself
// current while it builds its dialogs finds its own resources before the
// application's.
//
// Registered rows are kept by reference: they are a library's static
// tables and live as long as the process.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>

// Win32's resource types.
#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_ACCELERATOR MAKEINTRESOURCEW(9)
#define RT_RCDATA MAKEINTRESOURCEW(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)
#define RT_HTML MAKEINTRESOURCEW(23)

struct HRSRC__;
using HRSRC = HRSRC__*;

// The current resource module.
HINSTANCE AfxGetResourceHandle();
// A null module sets the application's back.
void AfxSetResourceHandle(HINSTANCE module);
// The module holding resource `name` of `type`: the current module when it
// has one, else the application's when it has one, else the first joined
// library's that has one; else the current module
// (the caller's load then fails there, as it would on Windows).
HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type);

// The resource calls, on the registered resources. A resource's bytes are
// read-only; FreeResource has nothing to do.
HRSRC FindResourceW(HINSTANCE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HINSTANCE module, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);
DWORD SizeofResource(HINSTANCE module, HRSRC resource);
BOOL FreeResource(HGLOBAL loaded);

namespace lummfc {

// The application's module, where every lookup ends. Until the application
// names its own, a handle of the framework's stands in.
HINSTANCE GetApplicationModule();
void SetApplicationModule(HINSTANCE module);

// Registers (or replaces) a resource: `data` of `size` bytes, or a table
// of rows whose size counts rows, as its kind's register call says.
// Names and types are MAKEINTRESOURCEW ids or texts (compared without case).
void RegisterResource(HINSTANCE module, LPCWSTR type, LPCWSTR name, const void* data, size_t size);

struct ResourceBlock {
    const void* data;
    size_t size;
};
// A library's module joins the end of the lookup (once; a null module is
// ignored); Remove takes it out again.
void AddLibraryResourceModule(HINSTANCE module);
void RemoveLibraryResourceModule(HINSTANCE module);
// A plug-in's last step as it unloads: every resource and string
// registered under the module is forgotten and the module leaves the
// lookup, so nothing reaches its tables once they are unmapped. A current
// resource module of that handle is set back to the application's.
void RemoveModuleResources(HINSTANCE module);

// The resource in that module only, or null.
const ResourceBlock* FindResourceBlock(HINSTANCE module, LPCWSTR type, LPCWSTR name);
// In the current module, then the application's, then the joined
// libraries' in the order they joined; `found` (if given) gets the module
// it came from.
const ResourceBlock* FindResourceBlockInModules(LPCWSTR type, LPCWSTR name, HINSTANCE* found = nullptr);

}  // namespace lummfc
