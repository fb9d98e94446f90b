// Hunts for crashes, undefined behaviour and broken title rules when a
// document view's title is made from any path text (bytes that need not
// be UTF-8): the first byte chooses the modified state and whether the
// item type has a name, the rest is the path. Every title is the path's
// last part (a dot after a name without one), a decorated title has at
// least two characters, and a modified one ends with " *".
#include "lumide/views/base/ViewRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool modified = (data[0] & 1) != 0;
    const bool typed = (data[0] & 2) != 0;
    const CString path = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    const CString title = lumide::views::MakeFileTitle(path);
    if (path.IsEmpty() != title.IsEmpty() || title.Find(u'/') >= 0)
        std::abort();
    if (!path.IsEmpty()) {
        const CString name = path.Mid(path.ReverseFind(u'/') + 1);
        if (title != name && title != name + u".")
            std::abort();
    }
    const CString shown = lumide::views::DecorateTitle(
        lumide::views::AddItemTypeName(title, typed ? CString(u"MainFrame") : CString()), modified);
    if (shown.GetLength() < 2 || (modified && shown.Right(2) != CString(u" *")))
        std::abort();
    if (typed && shown.Find(u" [MainFrame]") < 0)
        std::abort();
    return 0;
}
