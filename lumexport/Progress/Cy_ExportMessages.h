// The four message texts of an export (exportmessagealert, ...ready,
// ...process, ...complete): the export object shows them, and its
// progress component sizes itself to the widest of them.
#pragma once

#include "lumbase/text/Cy_XString.h"

struct Cy_ExportMessages {
    Cy_XString alert;
    Cy_XString ready;
    // A printf format taking three integers (the item number and two
    // counts by exporteventtype).
    Cy_XString process;
    Cy_XString complete;
};
