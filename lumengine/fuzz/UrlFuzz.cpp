// Hunts for crashes, hangs and wrong folds in URL normalising and
// resolving: a folded URL keeps its prefix and holds no "\" and no "." or
// ".." segment after it; resolving against a base never fails loudly.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "fuzz/FuzzText_p.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    const fuzz::TwoParts parts = fuzz::Split(data, size);
    const Cy_XString base = fuzz::Utf8Text(parts.first);
    const Cy_XString url = fuzz::Utf8Text(parts.second);
    const std::u16string folded = fuzz::Units(Cy_SystemUtil::GetAbsUrl(url));
    if (!folded.empty()) {
        const std::u16string text = fuzz::Units(url);
        const size_t mark = text.find(u"://");
        if (mark == std::u16string::npos || folded.compare(0, mark + 3, text, 0, mark + 3) != 0)
            std::abort();
        const std::u16string rest = folded.substr(mark + 3);
        if (rest.find(u'\\') != std::u16string::npos)
            std::abort();
        const std::u16string framed = u"/" + rest + u"/";
        if (framed.find(u"/./") != std::u16string::npos || framed.find(u"/../") != std::u16string::npos)
            std::abort();
    }
    (void)Cy_SystemUtil::TransURL(base, url);
    Cy_XString resolved = url;
    if (Cy_SystemUtil::TransAbsUrl(base, resolved) == 0 && !(resolved == url))
        std::abort();
    (void)Cy_SystemUtil::IsFullUrl(url);
    (void)Cy_SystemUtil::GetUrlScheme(url);
    (void)Cy_SystemUtil::GetUrlHost(url);
    return 0;
}
