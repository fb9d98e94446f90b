// The data files of ScreenDataFiles.h.
#include "lumide/wizards/core/screen/ScreenDataFiles.h"

#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/resources/ModelResources.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace lumide::wizards {

namespace {

// Finds, reads and writes the data files of the screen templates. The two path functions build
// their paths below the IDE's data folder. OpenScreenDataFile writes the default when the file is
// absent, reads the bytes through ReadBounded and hands them to ParseScreenDataFile, which keeps a
// document only when it has a root and passes DepthWithin. SaveScreenDataFile goes the other way,
// from document to text to file.
std::string InDataFolder(const char* name)
{
    const Cy_XString& folder = IdeState::Get().dataFolder;
    // The empty result carries through: opening and saving both answer 0 for an empty path.
    if (folder.IsEmpty())
        return {};
    return std::string(folder.GetString()) + "/" + name;
}

// Whether no element lies more than limit levels below root.
bool DepthWithin(_xmlNode* root, int limit)
{
    // An explicit stack instead of recursion, so a deep tree cannot exhaust the call stack. The
    // root counts as level 1: with limit 2 its children pass and a grandchild, at 3, fails.
    std::vector<std::pair<_xmlNode*, int>> pending{{root, 1}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > limit)
            return false;
        for (_xmlNode* child = Cy_XmlNode(node).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
            pending.push_back({child, depth + 1});
    }
    return true;
}

bool ReadBounded(const std::string& path, std::string& bytes)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > static_cast<uintmax_t>(kScreenDataFileLimit))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The file may have changed since its size was taken: what was read counts.
    bytes.resize(static_cast<size_t>(in.gcount()));
    // A short read sets only the end and fail bits, so it still counts as success with the bytes
    // that arrived.
    return !in.bad();
}

}  // namespace

std::string OsDeviceCataloguePath()
{
    return InDataFolder(kOsDeviceFileName);
}

std::string UserTemplatePath()
{
    return InDataFolder("UserTemplate/lumetra_usertemplate.xml");
}

int OpenScreenDataFile(const std::string& path, uint16_t resource, Cy_XmlDoc& document)
{
    // Freed first, so no failure below leaves an earlier document in place.
    document.FreeDoc();
    if (path.empty())
        return 0;
    std::error_code error;
    if (!std::filesystem::exists(path, error) &&
        !EnsureResourceFile(path.c_str(), resource, nullptr, 0, kTiResourceHtml))
        return 0;
    std::string bytes;
    return ReadBounded(path, bytes) && ParseScreenDataFile(bytes.data(), bytes.size(), document);
}

int ParseScreenDataFile(const char* bytes, size_t size, Cy_XmlDoc& document)
{
    document.FreeDoc();
    if (!bytes || size == 0 || size > static_cast<size_t>(kScreenDataFileLimit))
        return 0;
    if (!document.LoadXML(bytes, static_cast<int>(size)) || !document.GetRootNode() ||
        !DepthWithin(document.GetRootNode(), kMaxFdlDepth)) {
        // A tree that parsed but nests too deep is dropped here too, so 0 means no document.
        document.FreeDoc();
        return 0;
    }
    return 1;
}

int SaveScreenDataFile(const std::string& path, Cy_XmlDoc& document)
{
    Cy_XString text;
    if (path.empty() || !SaveDOM(&document, text))
        return 0;
    return CTiFile::ReplaceFile(path.c_str(), text) == 0 ? 1 : 0;
}

}  // namespace lumide::wizards
