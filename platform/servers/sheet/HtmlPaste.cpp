// Pasting the clipboard's HTML table into a sheet.
#include "Objects_p.h"

namespace plat::sheet {

bool PasteClipboardHtml(Worksheet&, int32_t, int32_t, std::u16string& reason)
{
    reason = u"This server cannot paste HTML yet";
    return false;
}

}  // namespace plat::sheet
