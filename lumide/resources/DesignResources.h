// The form designer's program resources: the pictures the design surface
// asks for by number (type RCDATA, PNG bytes: the number strip 19906, the
// tab-order digits 19914-19916, the bind marks 19904, 19905 and 428, the
// resize marker 19907) and the transform overlay's cursors (type CURSOR,
// 363-372: eight rotation cursors, then the horizontal and the vertical
// skew). Files under resources/designdata/<TYPE>/<id>.png are linked in by
// the build (cmake/TiResources.cmake); draw_designer.py draws them.
#pragma once

#include "lumdesignmodel/resources/TiResources.h"
#include "platform/window/WinDef.h"

#include <cstddef>

namespace lumide {

inline constexpr const char* kDesignResourceRcData = "RCDATA";
inline constexpr const char* kDesignResourceCursor = "CURSOR";

// Null when there is none of that type and id.
const TiResource* FindDesignResource(const char* type, int id);

// The program's cursor of that number, made from its picture once for the
// process and shared, as loaded cursors are; null when there is none or its
// picture does not decode. The platform's cursors carry no hot spot: the
// pictures are drawn round their middle, where the pointer is.
HCURSOR LoadDesignCursor(int id);

}  // namespace lumide

// The linked-in table, written by the build (rows as the design kit's).
extern const TiResourceRow kDesignLinkedResources[];
extern const size_t kDesignLinkedResourceCount;
