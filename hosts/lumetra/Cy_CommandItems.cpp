// The program's arguments as items, relative paths taken from the current
// folder (Cy_CommandItems.h).
#include "Cy_CommandItems.h"

#include "lumengine/platform/Cy_ParsedCmd.h"
#include "platform/file/File.h"


#include <stdexcept>

namespace lumrt {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string PercentDecoded(const std::string& text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const int first = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int second = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (first < 0 || second < 0)
            throw std::invalid_argument("a \"%\" not followed by two hexadecimal digits in \"" + text + "\"");
        const int byte = first * 16 + second;
        // A file name holds no NUL: the escape would cut the path short.
        if (byte == 0)
            throw std::invalid_argument("an escaped NUL (%00) in \"" + text + "\"");
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

std::string FromCurrentFolder(const std::string& value)
{
    static const std::string kFile = "file://";
    const bool fileUrl = value.compare(0, kFile.size(), kFile) == 0;
    const std::string path = fileUrl ? PercentDecoded(value.substr(kFile.size())) : value;
    // An address of its own ("http://...") or of one of the application's
    // services ("Base::Form0.jfdl") is no file of this folder.
    if (!fileUrl && (value.find("://") != std::string::npos || value.find("::") != std::string::npos))
        return value;
    if (path.compare(0, 10, "localhost/") == 0)
        return kFile + path;
    const std::string joined = plat::FromCurrentFolder(path);
    return fileUrl ? kFile + joined : joined;
}

std::vector<Cy_XString> CommandItems(const std::vector<std::string>& arguments)
{
    std::vector<Cy_XString> items;
    for (const std::string& argument : arguments) {
        const bool path = !items.empty() && Cy_ParsedCmd::TakesPath(items.back());
        Cy_XString item;
        item.SetUtf8((path ? FromCurrentFolder(argument) : argument).c_str());
        items.push_back(item);
    }
    return items;
}

}  // namespace lumrt
