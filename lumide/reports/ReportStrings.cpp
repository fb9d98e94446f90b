// The rows of ReportStrings.h.
#include "lumide/reports/ReportStrings.h"

#include "lumide/reports/ReportReceiver.h"
#include "lummfc/resource/StringTable.h"

namespace lumide {

// Adds two message texts to the application's string table; calls after the first do nothing.
void RegisterReportStrings()
{
    static const STRINGTABLEROW rows[] = {
        {kIdsGeneratePathEmpty, u"Generate Path is empty! Please set up in Options Menu."},
        {kIdsFailToOpenFile, u"Fail to open file : \"%s\""},
    };
    // The literal 2 is the length of rows, so a row added above needs it raised.
    static const bool registered = (lummfc::RegisterStringTable(nullptr, rows, 2), true);
    (void)registered;
}

}  // namespace lumide
