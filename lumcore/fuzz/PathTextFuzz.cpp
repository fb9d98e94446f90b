// Fuzzes the path text of graphic path data over the bytes as given,
// hunting for crashes, hangs, leaks and undefined behaviour in the reader,
// the writer and the flattening into painter paths. It aborts when a law
// breaks:
//   - a load answers 0 or -1, and -1 leaves the path empty;
//   - what the writer writes reads back with 0, and writing that again gives
//     the same text (the text is a fixed point after one round);
//   - SetValue of the same text gives the same segments as Load;
//   - every painter path has points, is marked open or closed, and has
//     bounds that hold (0, 0).
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicPathData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void CheckPainterPaths(const Cy_GraphicPathData* data)
{
    const Cy_ObjectArray paths = GetPainterPath(data);
    for (int i = 0; i < paths.GetCount(); ++i) {
        const auto* path = static_cast<const Cy_PainterPath*>(paths.GetAt(i));
        if (!path || path->GetCount() <= 0)
            std::abort();
        if (path->GetKind() != Cy_PainterPath::kOpen && path->GetKind() != Cy_PainterPath::kClosed)
            std::abort();
        const Cy_Rect& b = path->GetBounds();
        if (b.left > 0 || b.top > 0 || b.right < 0 || b.bottom < 0)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 14))
        return 0;
    const Cy_XString text(reinterpret_cast<const char*>(data), int(size));

    Cy_GraphicPathDataPtr path(new Cy_GraphicPathData);
    const int32_t result = path->Load(text, Cy_XString());
    if (result != 0 && result != -1)
        std::abort();
    if (result == -1 && path->Count() != 0)
        std::abort();

    Cy_XString written;
    if (path->Save(written, Cy_XString()) != 0)
        std::abort();

    Cy_GraphicPathDataPtr again(new Cy_GraphicPathData);
    if (again->Load(written, Cy_XString()) != 0)
        std::abort();
    if (again->GetValue().Compare(written.GetString()) != 0)
        std::abort();

    Cy_GraphicPathDataPtr set(new Cy_GraphicPathData);
    set->SetValue(text);
    if (set->Count() != path->Count() || set->GetValue().Compare(written.GetString()) != 0)
        std::abort();

    CheckPainterPaths(path.Get());
    CheckPainterPaths(again.Get());
    return 0;
}
