// Hunts for crashes, hangs and unstable texts in the design surface's three
// texts from project files: a component's transformation (read by the
// engine, then into the transform overlay's fields and printed), a
// graphic path's data (read by the engine, into trackers and printed) and
// the guide-line texts the host keeps per form. The first byte chooses
// the text, the rest is the text. A printed text read and printed again
// must come out the same: what the surface writes once stays.
#include "lumcore/PlatformLib/Style/Cy_PathData.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/Cy_PIDPathText.h"
#include "lumdesignkit/designsurface/Cy_PIDTransformText.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace DesignTextsFuzz {

Cy_XString TransformRound(const Cy_XString& text)
{
    const Cy_ObjectPtrT<Cy_Transformation> transformation(new Cy_Transformation);
    (void)transformation->Load(text, Cy_XString(" "));
    Cy_TransformValues values;
    ParseTransformation(*transformation, values);
    return GetTransformText(values);
}

Cy_XString PathRound(const Cy_XString& text)
{
    const Cy_ObjectPtrT<Cy_PathData> data(new Cy_PathData);
    (void)data->Load(text, Cy_XString(" "));
    Cy_GraphicPathTrackerList trackers;
    (void)LoadPathTrackers(data.Get(), nullptr, trackers);
    return PrintPathText(trackers);
}

Cy_XString GuideRound(const Cy_XString& text)
{
    const Cy_ObjectPtrT<Cy_RulerLayout> ruler(new Cy_RulerLayout);
    (void)ruler->AddSeparatorsFromText(text, 0, Cy_PIDFormBase::kMaxGuideLinesPerText);
    if (ruler->GetSeparatorCount(0) > Cy_PIDFormBase::kMaxGuideLinesPerText)
        std::abort();
    return ruler->GetSeparatorText(0);
}

}  // namespace DesignTextsFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace DesignTextsFuzz;
    if (size == 0)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Cy_XString text(body.c_str());
    Cy_XString (*round)(const Cy_XString&) = data[0] % 3 == 0 ? TransformRound : data[0] % 3 == 1 ? PathRound
                                                                                                   : GuideRound;
    const Cy_XString once = round(text);
    const Cy_XString twice = round(once);
    const std::string first = once.GetString() ? once.GetString() : "";
    const std::string second = twice.GetString() ? twice.GetString() : "";
    if (first != second) {
        std::fprintf(stderr, "printed \"%s\"\nthen    \"%s\"\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}
