// The process-wide map from a window's handle number (chosen by the
// script API module, non-zero and unique among live windows) to a counted
// reference to the window. Used on the UI thread only: the script API
// module inserts, the window's teardown removes.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_HandleMapT.h"
#include "lumv8base/core/Cy_Object.h"

namespace lumrt {

class Cy_Window;

template <typename T>
using Cy_ObjectHandleMapT = Cy_HandleMapT<Cy_ObjectPtrT<T>>;

class Cy_WindowHandleManager {
public:
    LUMRT_API static Cy_ObjectHandleMapT<Cy_Window> s_WindowHandleMap;

    // Registers window under number and stores the number in it; false
    // when the number is 0 or taken.
    LUMRT_API static bool Insert(int32_t number, Cy_Window* window);
    // The window of number, or null.
    LUMRT_API static Cy_Window* Find(int32_t number);
};

}  // namespace lumrt
