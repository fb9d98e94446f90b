// Module names to file names, loading from the module folder only, symbol
// lookup, and the error numbers of each failure.
#include "platform/module/Module.h"

#include "platform/error/LastError.h"

#include <cstdint>
#include <dlfcn.h>
#include <string>

#include <gtest/gtest.h>

using namespace plat;

TEST(Module, FileNameFromModuleName)
{
    struct Row {
        const char* name;
        const char* file;  // "" when refused
    };
    const Row rows[] = {
        {"CyReport.dll", "libCyReport.so"},
        {"CyReport.DLL", "libCyReport.so"},  // only the extension ignores case
        {"cyreport.Dll", "libcyreport.so"},
        {"CyReport", "libCyReport.so"},
        {"cy.report.dll", "libcy.report.so"},
        {"CyReport.ocx", "libCyReport.ocx.so"},  // other extensions are part of the name
        {"dll", "libdll.so"},
        {".dll", ""},
        {"", ""},
        {nullptr, ""},
        {"../CyReport.dll", ""},
        {"..", ""},
        {"plugins/CyReport.dll", ""},
        {"C:\\bin\\CyReport.dll", ""},
        {"/usr/lib/libc.so.6", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name ? row.name : "(null)");
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(ModuleFileName(row.name), row.file);
        EXPECT_EQ(GetLastError(), *row.file ? ERROR_SUCCESS : ERROR_INVALID_NAME);
    }
}

TEST(Module, LoadsFromTheModuleFolderAndFindsSymbols)
{
    for (const char* name : {"lumplattestmod.dll", "lumplattestmod.DLL", "lumplattestmod"}) {
        SCOPED_TRACE(name);
        ModuleHandle module = LoadModule(name);
        ASSERT_NE(module, nullptr) << GetLastError();
        auto twice = reinterpret_cast<uint32_t (*)(uint32_t)>(GetProcAddress(module, "LumPlatTestModTwice"));
        ASSERT_NE(twice, nullptr);
        EXPECT_EQ(twice(21), 42u);
        auto* version = static_cast<uint32_t*>(GetProcAddress(module, "LumPlatTestModVersion"));
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(*version, 7u);

        EXPECT_EQ(GetProcAddress(module, "LumPlatTestModMissing"), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);
        EXPECT_TRUE(FreeModule(module));
    }
}

TEST(Module, LoadsWithItsOwnScopeFirst)
{
    ModuleHandle module = LoadModuleOwnScope("lumplattestmod");
    ASSERT_NE(module, nullptr) << GetLastError();
    auto twice = reinterpret_cast<uint32_t (*)(uint32_t)>(GetProcAddress(module, "LumPlatTestModTwice"));
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice(4), 8u);
    EXPECT_TRUE(FreeModule(module));
    EXPECT_EQ(LoadModuleOwnScope("lumplattestmod-missing"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST(Module, FailuresReportTheirNumbers)
{
    struct Row {
        const char* name;
        uint32_t error;
    };
    const Row rows[] = {
        {"LumPlatTestMod.dll", ERROR_MOD_NOT_FOUND},  // file names are case-sensitive
        {"lumplatnosuchmod.dll", ERROR_MOD_NOT_FOUND},
        // The desktop compositor's library is not one of ours: callers that
        // probe for it must find it missing and take their own road.
        {"dwmapi.dll", ERROR_MOD_NOT_FOUND},
        {"../lib/lumplattestmod.dll", ERROR_INVALID_NAME},
        {"", ERROR_INVALID_NAME},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(LoadModule(row.name), nullptr);
        EXPECT_EQ(GetLastError(), row.error);
    }
    EXPECT_EQ(GetProcAddress(nullptr, "LumPlatTestModTwice"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Module, FolderIsThisLibrarysUnlessReplaced)
{
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&LoadModule), &info), 0);
    std::string library = info.dli_fname;
    std::string folder = ModuleFolder();
    EXPECT_EQ(library.substr(0, library.rfind('/')), folder);

    SetModuleFolder("/nonexistent/modules/");
    EXPECT_EQ(ModuleFolder(), "/nonexistent/modules");
    EXPECT_EQ(LoadModule("lumplattestmod.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);

    SetModuleFolder(nullptr);
    EXPECT_EQ(ModuleFolder(), folder);
    ModuleHandle module = LoadModule("lumplattestmod.dll");
    ASSERT_NE(module, nullptr);
    FreeModule(module);
}
