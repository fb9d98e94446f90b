// Loading plug-in modules by name (the role of LoadLibrary, GetProcAddress
// and FreeLibrary).
//
// Callers name modules as Windows does ("CyReport.dll"). Modules load only
// from the module folder (by default the folder holding this library), so a
// name is a file name, never a path. The name's case is kept: Linux file
// names are case-sensitive, and a module is found only when the name matches
// its file ("CyReport.dll" finds libCyReport.so, not libcyreport.so). Only
// the ".dll" extension is matched without regard to case.
#pragma once

#include <string>

namespace plat {

struct ModuleTag;
using ModuleHandle = ModuleTag*;

// The file name a module name maps to: "name.dll" (any case of ".dll") and
// "name" both give "libname.so". An empty string (last error
// ERROR_INVALID_NAME) for a name that is empty, holds '/', '\' or "..", or
// is only an extension.
std::string ModuleFileName(const char* dllName);

// The folder modules load from, without a trailing slash.
std::string ModuleFolder();
// Replaces the folder; null or empty restores the folder of this library.
void SetModuleFolder(const char* path);

// Loads a module from the module folder. Null with last error
// ERROR_INVALID_NAME for a name ModuleFileName refuses, or
// ERROR_MOD_NOT_FOUND when the file is missing or cannot be loaded (for a
// file that is there, the loader's reason goes to the debug output). Each
// load must be matched by a FreeModule.
ModuleHandle LoadModule(const char* dllName);
// As LoadModule, for a plug-in that brings a large set of outside
// libraries the program does not link (the GTK window back end): the
// module and the libraries it brings look their symbols up among
// themselves first (RTLD_DEEPBIND), so loading them does not search every
// library of the program for each symbol. The module must share no state
// with the program through symbols both define. Under the address and
// thread sanitizers it loads as LoadModule does.
ModuleHandle LoadModuleOwnScope(const char* dllName);

// An exported function or variable. Null with ERROR_PROC_NOT_FOUND when
// the module does not export it, ERROR_INVALID_HANDLE for a null module.
void* GetProcAddress(ModuleHandle module, const char* symbol);

bool FreeModule(ModuleHandle module);

}  // namespace plat
