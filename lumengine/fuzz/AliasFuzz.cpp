// Hunts for crashes, hangs and unbounded growth in folder-alias expansion,
// the path-under test and version comparison: an expansion either fails
// with nothing or stays within its bound, a text without "%" comes back as
// it was, and comparing two versions either way gives opposite answers.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "fuzz/FuzzText_p.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("XDG_DATA_HOME", "/tmp/lumengine-fuzz-alias", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    const fuzz::TwoParts parts = fuzz::Split(data, size);
    const Cy_XString path = fuzz::Utf8Text(parts.first);
    const Cy_XString component = fuzz::Utf8Text(parts.second);
    Cy_XString out;
    const int result = Cy_SystemUtil::ConvertRealPath(path, component, out);
    if (result == -1 ? !out.IsEmpty() : out.GetLength() > Cy_SystemUtil::kMaxExpandedLength + 4096)
        std::abort();
    if (fuzz::Units(path).find(u'%') == std::u16string::npos && !(out == path))
        std::abort();
    (void)Cy_SystemUtil::IsPathUnderOf(path, component);
    (void)Cy_SystemUtil::IsPersonalPath(path);
    if (Cy_SystemUtil::VersionCompare(path, component) != -Cy_SystemUtil::VersionCompare(component, path))
        std::abort();
    return 0;
}
