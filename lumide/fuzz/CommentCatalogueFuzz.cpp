// Hunts for crashes, hangs and leaks when the comment catalogue comes from
// outside: the bytes are loaded and every kind of lookup asked of them.
#include "lumide/comments/CQDCommentManager.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CQDCommentManager manager;
    if (manager.LoadText(reinterpret_cast<const char*>(data), size) == 1) {
        Cy_XString text;
        for (int kind = 0; kind < 3; ++kind)
            (void)manager.FindItemComment(kind, "Button", "font.size", text);
    }
    return 0;
}
