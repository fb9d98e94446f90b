// The file-list dialogs' rules (HarvestFileList.h).
#include "dialogs/HarvestFileList.h"

#include "core/CHarvestProc.h"

namespace lumvcsharvest {

// Filters the offered paths in one pass, testing IsOwnPath first so that GetItemStatus is asked
// only about paths inside the project.
std::vector<std::string> HarvestFileList::Listed(CHarvestProc& proc, Kind kind, const std::vector<std::string>& offered)
{
    std::vector<std::string> listed;
    for (const std::string& path : offered) {
        if (!proc.IsOwnPath(path))
            continue;
        bool take = true;
        // Check-out takes a path whatever its status, so the status query is skipped for it.
        if (kind != Kind::CheckOut) {
            const int code = proc.GetItemStatus(path);
            switch (kind) {
            case Kind::CheckIn: take = code == StatusCheckedOut; break;
            case Kind::Remove: take = code == StatusCheckedOut || code == StatusCheckedIn; break;
            // Add is the one kind that gets here.
            default: take = code == StatusNotControlled; break;
            }
        }
        if (take)
            listed.push_back(path);
    }
    return listed;
}

}  // namespace lumvcsharvest
