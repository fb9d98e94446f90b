// Hunts for crashes and reads out of range in the repository browser's
// reading of a folder's records, over any text: every listed name is one
// local name without ".qd" after its first character, and the local
// folder of any repository path stays below "Working Dir".
#include "browser/BrowserModel.h"
#include "clients/HarvestQueries.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void CheckName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos ||
        name.find(".qd", 1) != std::string::npos)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> records;
    lumvcsharvest::ReadRecords(text, records);
    const lumvcsharvest::BrowserFolderRecords read = lumvcsharvest::BrowserModel::ReadFolder(records, "u");
    if (read.folders.size() + read.files.size() + read.refused.size() > records.size())
        std::abort();
    for (const auto& folder : read.folders)
        CheckName(folder.name);
    for (const auto& file : read.files) {
        CheckName(file.name);
        if (file.icon < 0 || file.icon > 3)
            std::abort();
    }
    // A repository path from the text: its local folder is "Working Dir"
    // or below it.
    const std::string path(text.substr(0, std::min<size_t>(size, 64)));
    const std::string local = lumvcsharvest::BrowserModel::LocalPathOf(path, "/w", "Repo");
    if (!local.empty() && local != "/w") {
        if (local.rfind("/w/", 0) != 0)
            std::abort();
        size_t from = 3;
        while (from <= local.size()) {
            const size_t next = std::min(local.find('/', from), local.size());
            const std::string name = local.substr(from, next - from);
            if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos)
                std::abort();
            from = next + 1;
        }
    }
    return 0;
}
