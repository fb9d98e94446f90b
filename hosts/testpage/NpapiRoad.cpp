// The road of NPAPI plug-ins: not in this build yet.
#include "BrowserRoad.h"

namespace lumrt::lumpage {

std::unique_ptr<BrowserRoad> MakeNpapiRoad(const RoadContext&)
{
    return nullptr;
}

}  // namespace lumrt::lumpage
