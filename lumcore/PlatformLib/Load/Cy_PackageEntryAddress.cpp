// The addresses of a package's entries.
#include "lumcore/PlatformLib/Load/Cy_PackageEntryAddress.h"

#include "lumcore/PlatformLib/Util/Cy_UrlHlp.h"

#include <string>
#include <string_view>

namespace {

std::string_view View(const Cy_XString& text)
{
    return text.GetString() ? std::string_view(text.GetString(), size_t(text.GetLength())) : std::string_view();
}

Cy_XString Make(std::string_view text)
{
    return Cy_XString(text.data(), int(text.size()));
}

}  // namespace

Cy_XString CyPackageEntryPath(const Cy_XString& url)
{
    const std::string_view text = View(url);
    const size_t mark = text.find("://");
    if (mark == std::string_view::npos)
        return Cy_XString();
    std::string path = "/";
    path += text.substr(mark + 3);
    return Make(path);
}

int CyPackageBesideUrl(const Cy_XString& packageUrl, const Cy_XString& entryPath, Cy_XString& out)
{
    std::string_view package = View(packageUrl);
    const size_t mark = package.find(".jtheme");
    if (mark != std::string_view::npos && mark > 0)
        package = package.substr(0, mark);
    std::string joined(package);
    joined += View(entryPath);
    Cy_XString address = Make(joined);
    if (!Cy_UrlHlp::TransAbsUrl(packageUrl, address))
        return 0;
    out = address;
    return 1;
}
