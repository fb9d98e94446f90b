// The export library's version export. The file carries its version as a
// note among its constant data, as every module the engine installs does,
// and GetModuleVersion reads that note back from the library's own file
// (Cy_SystemUtil::LoadModuleVersion), so the answer is what the file on
// disk says.
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <cstdint>

namespace {

[[gnu::used]] constexpr char kVersionNote[] = "lumetra-file-version:2015,3,5,1";

}  // namespace

// The file version as four comma-separated numbers ("2015,3,5,1"), and 0;
// on a failure (0x80070002 for a file without its note) the text stays as
// it was.
extern "C" __attribute__((visibility("default"))) int32_t GetModuleVersion(Cy_XString& version)
{
    return Cy_SystemUtil::LoadModuleVersion(reinterpret_cast<const void*>(&GetModuleVersion), version);
}
