// Resolution and checking of the paths device objects open.
#include "lumengine/device/Cy_DeviceAccess.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace lumrt {
namespace {

// "." and ".." folded out of an absolute "/" path, without the file system.
std::string FoldDots(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 1;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += "/" + part;
    return out.empty() ? "/" : out;
}

}  // namespace

int CyResolveDevicePath(const Cy_XString& path, Cy_XString& out)
{
    out.Empty();
    std::string text = path.ToUtf8String();
    for (char& c : text)
        if (c == '\\')
            c = '/';
    if (text.empty() || text[0] != '/')
        return -1;
    text = FoldDots(text);
    // The longest part that exists is resolved by the file system (links
    // followed); the rest, not there yet, is appended as it is.
    std::string head = text;
    std::string tail;
    char resolved[PATH_MAX];
    while (true) {
        if (realpath(head.c_str(), resolved)) {
            std::string full = resolved;
            if (!tail.empty())
                full = (full == "/" ? "" : full) + tail;
            out.SetUtf8(full.c_str(), static_cast<int32_t>(full.size()));
            return 0;
        }
        const size_t cut = head.rfind('/');
        if (cut == std::string::npos || head == "/")
            return -1;
        tail = head.substr(cut) + tail;
        head = cut == 0 ? "/" : head.substr(0, cut);
    }
}

int CyCheckDevicePath(Cy_DeviceAccessHost* host, const Cy_XString& path, Cy_XString& out)
{
    out.Empty();
    if (!host)
        return -1;
    Cy_XString expanded;
    if (host->ConvertRealPath(path, expanded) != 0)
        return -1;
    Cy_XString resolved;
    if (CyResolveDevicePath(expanded, resolved) != 0)
        return -1;
    if (host->CheckFileAccess(resolved) != 0)
        return -1;
    out = resolved;
    return 0;
}

}  // namespace lumrt
