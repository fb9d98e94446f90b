// Hunts for crashes and hangs in selector reading and segment edits: the
// input is read as selectors from the start, then every segment is read
// back, replaced by itself and removed.
#include "lumdesignmodel/css/cssSelector.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CString text(std::u16string(data, data + size));
    int pos = 0, result = CSS_SEL_SEPARATOR;
    while (result == CSS_SEL_SEPARATOR && pos < text.GetLength()) {
        cssSelector item;
        int start = pos;
        result = item.ParseSelector(pos, text);
        if (pos < start)
            __builtin_trap();
        for (int i = 0; i < item.GetCount(); ++i) {
            selector record = item.Get(i);
            item.Set(i, record);
        }
        item.Add(item.Get(0));
        item.Insert(1, item.Get(item.GetCount() - 1));
        while (item.GetCount() > 0 && item.Remove(item.GetCount() - 1))
            ;
        item.ToString(0);
    }
    return 0;
}
