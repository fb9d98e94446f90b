// Fuzzes the URL members over arbitrary text (the first line is the page's
// address, the rest the text a page gives), hunting for crashes, undefined
// behaviour, leaks and results out of proportion to the input. It aborts
// when a law breaks:
//   - a normalised URL keeps the text up to its "://", holds no "\" after
//     it, no "." or ".." segment, and is no longer than the URL;
//   - a file URL made of a text without "://" is absolute, and none is
//     more than seven bytes longer than its text;
//   - a resolved text is no longer than the page's folder, the text and
//     the page's scheme and host and the separators a rooted path may gain.
#include "lumlauncherbase/Cy_QJLauncherUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

void CheckNormalised(const std::string& url)
{
    const std::string normal = Cy_QJLauncherUtil::NormalizeUrl(url);
    if (normal.empty())
        return;
    const size_t marker = url.find("://");
    Check(marker != std::string::npos && normal.compare(0, marker + 3, url, 0, marker + 3) == 0);
    Check(normal.size() <= url.size());
    const std::string rest = normal.substr(marker + 3);
    Check(rest.find('\\') == std::string::npos);
    const std::string padded = "/" + rest + "/";
    Check(padded.find("/./") == std::string::npos && padded.find("/../") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t line = input.find('\n');
    const std::string base = line == std::string::npos ? std::string() : input.substr(0, line);
    const std::string text = line == std::string::npos ? input : input.substr(line + 1);

    static const Cy_QJLauncherUtil util;
    CheckNormalised(text);
    CheckNormalised(base);
    const std::string file = Cy_QJLauncherUtil::ToFileUrl(text);
    Check(file.size() <= text.size() + 7);
    if (text.find("://") == std::string::npos)
        Check(Cy_QJLauncherUtil::IsAbsolutePath(file));
    const std::string resolved = util.MakeAbsoluteUrl(base, text);
    Check(resolved.size() <= 2 * base.size() + text.size() + 16);
    CheckNormalised(resolved);
    std::string rooted = text;
    if (!util.ResolveRootedUrl(base, rooted))
        Check(rooted == text);
    return 0;
}
