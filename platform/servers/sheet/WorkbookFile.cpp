// Reading and writing workbook files.
#include "Objects_p.h"

namespace plat::sheet {

bool ReadWorkbookFile(const std::u16string&, Workbook&, std::u16string& reason)
{
    reason = u"This server cannot read workbook files yet";
    return false;
}

}  // namespace plat::sheet
