// The library's version export. The file carries its version as a note
// among its constant data, as every module the engine installs does, and
// GetModuleVersion reads that note back from the library's own file
// (Cy_SystemUtil::LoadModuleVersion), so the answer is what the file on disk
// says and the update reads the same text. The class objects and tables are
// the load-time work's (Cy_LoadTimeInit.cpp).
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <cstdint>

namespace {

// The file version; the product version is 14.0.0.143.
[[gnu::used]] constexpr char kVersionNote[] = "lumetra-file-version:2015,3,5,1";

}  // namespace

// The file version as four comma-separated numbers ("2015,3,5,1"); 0. A
// file without a note leaves the text alone and answers 0, as a module
// without version information does; an unknown own file answers the
// module-not-found error, memory running out the out-of-memory one.
extern "C" __attribute__((visibility("default"))) int32_t GetModuleVersion(Cy_XString& version)
{
    constexpr int32_t kNoVersion = int32_t(0x80070000u | 2u);
    const int32_t result =
        Cy_SystemUtil::LoadModuleVersion(reinterpret_cast<const void*>(&GetModuleVersion), version);
    return result == kNoVersion ? 0 : result;
}
