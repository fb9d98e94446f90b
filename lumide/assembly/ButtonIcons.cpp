// The views' button icons (ButtonIcons.h).
#include "lumide/assembly/ButtonIcons.h"

#include "lumide/images/CQDImageListArray.h"

#include <map>
#include <utility>

namespace lumide {

// Extracts an icon on the first request for its (list, image) pair and gives the same handle
// afterwards, so callers share it and must not destroy it.
HICON SharedListIcon(int list, int image)
{
    static std::map<std::pair<int, int>, HICON> made;
    if (image < 0)
        return nullptr;
    const auto key = std::make_pair(list, image);
    if (auto found = made.find(key); found != made.end())
        return found->second;
    CQDImageListArray* lists = GetImageListArray();
    CImageList* images = lists != nullptr ? lists->GetImageList(list) : nullptr;
    HICON icon = images != nullptr ? images->ExtractIcon(image) : nullptr;
    // A null is kept too: a pair that failed once answers null without another look at the lists.
    made[key] = icon;
    return icon;
}

}  // namespace lumide
