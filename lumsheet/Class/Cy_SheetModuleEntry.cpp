// The grid library's entry and its version export. The file carries its
// version as a note among its constant data, as every module the engine
// installs does, and GetModuleVersion reads that note back from the
// library's own file through Cy_SystemUtil::LoadResourceVersion, so the
// answer is what the file on disk says.
//
// The entry runs while the library loads and only notes the library's own
// file; the class objects are the load-time work's (Cy_SheetLoadTime.cpp).
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <dlfcn.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// The file version; the product version is 14.0.0.143.
[[gnu::used]] constexpr char kVersionNote[] = "lumetra-file-version:2015,3,5,1";

std::string& ModuleFile()
{
    static std::string file;
    return file;
}

// Failures read as the engine's system errors, the error number with
// 0x80070000 set: 2 "file not found" (a file without its note), 126 "module
// not found", 8 "not enough memory".
constexpr int32_t kNoVersion = int32_t(0x80070000u | 2u);
constexpr int32_t kModuleNotFound = int32_t(0x80070000u | 126u);
constexpr int32_t kOutOfMemory = int32_t(0x80070000u | 8u);

[[gnu::constructor]] void OnLibraryAttach()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&OnLibraryAttach), &info) || !info.dli_fname)
        return;
    try {
        std::error_code ec;
        const std::filesystem::path file = std::filesystem::absolute(info.dli_fname, ec);
        if (!ec)
            ModuleFile() = file.string();
    } catch (...) {
        ModuleFile().clear();
    }
}

}  // namespace

// The file version as four comma-separated numbers ("2015,3,5,1"), and 0;
// on a failure the text stays as it was.
extern "C" __attribute__((visibility("default"))) int32_t GetModuleVersion(Cy_XString& version)
{
    try {
        const std::filesystem::path file(ModuleFile());
        if (file.empty())
            return kModuleNotFound;
        const Cy_XString found = Cy_SystemUtil::LoadResourceVersion(
            Cy_XString(file.filename().string().c_str()), Cy_XString(file.parent_path().string().c_str()));
        if (found.IsEmpty())
            return kNoVersion;
        version = found;
        return 0;
    } catch (...) {
        return kOutOfMemory;
    }
}
