// The program's arguments as items, relative paths taken from the current
// folder (Cy_CommandItems.h).
#include "Cy_CommandItems.h"

#include "lumengine/platform/Cy_ParsedCmd.h"

#include <filesystem>

namespace lumrt {

std::string FromCurrentFolder(const std::string& value)
{
    static const std::string kFile = "file://";
    const bool fileUrl = value.compare(0, kFile.size(), kFile) == 0;
    const std::string path = fileUrl ? value.substr(kFile.size()) : value;
    if (!fileUrl && value.find("://") != std::string::npos)
        return value;
    if (path.empty() || path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':') ||
        path.compare(0, 10, "localhost/") == 0)
        return value;
    std::error_code failed;
    const std::filesystem::path current = std::filesystem::current_path(failed);
    if (failed)
        return value;
    std::string joined = (current / path).lexically_normal().string();
    if ((path.back() == '/' || path.back() == '\\') && joined.back() != '/')
        joined += '/';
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
