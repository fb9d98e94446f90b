// The road of each browser kind.
#include "BrowserRoad.h"

namespace lumrt::lumpage {

std::unique_ptr<BrowserRoad> MakeRoad(const std::string& kind, const RoadContext& context)
{
    if (kind == "npapi")
        return MakeNpapiRoad(context);
    if (kind == "activex")
        return MakeActiveXRoad(context);
    return nullptr;
}

}  // namespace lumrt::lumpage
