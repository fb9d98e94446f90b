// The program's arguments as items, relative paths taken from the current
// folder (Cy_CommandItems.h).
#include "Cy_CommandItems.h"

#include "lumengine/platform/Cy_ParsedCmd.h"
#include "platform/file/File.h"


namespace lumrt {

std::string FromCurrentFolder(const std::string& value)
{
    static const std::string kFile = "file://";
    const bool fileUrl = value.compare(0, kFile.size(), kFile) == 0;
    const std::string path = fileUrl ? value.substr(kFile.size()) : value;
    if (!fileUrl && value.find("://") != std::string::npos)
        return value;
    if (path.compare(0, 10, "localhost/") == 0)
        return value;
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
