// The URL members of Cy_QJLauncherUtil: how a launcher turns what a page
// gives (a relative path, a rooted path, a drive path, a URL) into one
// absolute URL. Pure text work; the launch and the downloads build on it.
#include "Cy_QJLauncherUtil.h"
#include "Cy_QJText_p.h"

#include <vector>

namespace {

bool IsSeparator(char c)
{
    return c == '/' || c == '\\';
}

using cy_qj::Trim;

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

std::string Cy_QJLauncherUtil::ToFileUrl(const std::string& text)
{
    if (Contains(text, "://"))
        return Trim(text);
    std::string url = "file://" + text;
    for (char& c : url)
        if (c == '\\')
            c = '/';
    return Trim(url);
}

bool Cy_QJLauncherUtil::IsAbsolutePath(const std::string& text)
{
    if (text.empty())
        return false;
    if (IsSeparator(text[0]))
        return true;
    for (size_t i = 1; i + 1 < text.size(); ++i)
        if (text[i] == ':' && IsSeparator(text[i + 1]))
            return true;
    return false;
}

std::string Cy_QJLauncherUtil::MakeAbsoluteUrl(const std::string& base, const std::string& text) const
{
    std::string result = text;
    if (IsAbsolutePath(text)) {
        (void)ResolveRootedUrl(base, result);
        return result;
    }
    const size_t separator = base.find_last_of("/\\");
    const std::string folder =
        separator == std::string::npos || separator == 0 ? std::string() : base.substr(0, separator + 1);
    result = folder + text;
    if (IsAbsolutePath(result))
        (void)ResolveRootedUrl(base, result);
    return result;
}

bool Cy_QJLauncherUtil::ResolveRootedUrl(const std::string& base, std::string& text) const
{
    std::string rooted = text;
    if (IsAbsolutePath(rooted) && !Contains(rooted, "://")) {
        if (!IsSeparator(rooted[0])) {
            rooted = "file://" + rooted;
        } else if (!Contains(base, "://") || Contains(base, "file://")) {
            // No drive letters here: the Windows folder is empty, so a rooted
            // path on a file page is a path from the root, file:///...
            rooted = "file://" + m_windows.substr(0, 2) + "/" + rooted.substr(1);
        } else if (Contains(base, "http://") || Contains(base, "https://")) {
            const size_t marker = base.find("://");
            std::string scheme = marker > 0 ? base.substr(0, marker) : std::string();
            if (scheme.find_first_of("/:?{}()[]") != std::string::npos)
                scheme.clear();
            const size_t hostStart = marker + 3;
            const size_t hostEnd = base.find('/', hostStart);
            std::string prefix = scheme + "://" +
                                 base.substr(hostStart, hostEnd == std::string::npos ? std::string::npos
                                                                                     : hostEnd - hostStart);
            if (!prefix.empty() && prefix.back() == '/')
                prefix.pop_back();
            rooted = prefix + rooted;
        }
    }
    const std::string normal = NormalizeUrl(rooted);
    if (normal.empty())
        return false;
    text = normal;
    return true;
}

std::string Cy_QJLauncherUtil::NormalizeUrl(const std::string& url)
{
    const size_t marker = url.find("://");
    if (marker == std::string::npos || marker + 3 == url.size())
        return std::string();
    const std::string prefix = url.substr(0, marker + 3);

    // Segments split at each separator; an empty one between two is kept,
    // the empty rest after a trailing separator is not.
    std::vector<std::string> stack;
    size_t start = marker + 3;
    while (start < url.size()) {
        size_t end = start;
        while (end < url.size() && !IsSeparator(url[end]))
            ++end;
        const std::string segment = url.substr(start, end - start);
        if (segment == "..") {
            if (stack.empty())
                return std::string();
            stack.pop_back();
        } else if (segment != ".") {
            stack.push_back(segment);
        }
        start = end + 1;
        if (end + 1 == url.size())
            break;
    }
    if (stack.empty())
        return std::string();
    std::string result = prefix;
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i > 0)
            result += '/';
        result += stack[i];
    }
    return result;
}
