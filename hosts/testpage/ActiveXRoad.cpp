// The road of ActiveX controls: not in this build yet.
#include "BrowserRoad.h"

namespace lumrt::lumpage {

std::unique_ptr<BrowserRoad> MakeActiveXRoad(const RoadContext&)
{
    return nullptr;
}

}  // namespace lumrt::lumpage
