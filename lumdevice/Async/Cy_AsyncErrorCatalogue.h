// The two error catalogues of the asynchronous objects (database and file)
// and the lookup their error routines share: a code the catalogue lacks,
// or whose text is empty, reports the calling thread's last system error
// and its message instead, or code 0 with an empty text when there is none.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <span>

struct Cy_AsyncErrorRow {
    int32_t code;
    const char* text;
};

// The database catalogue, ten rows in this order.
std::span<const Cy_AsyncErrorRow> CyAsyncLiteDBErrors();
// The file catalogue, five rows in this order.
std::span<const Cy_AsyncErrorRow> CyAsyncVFileErrors();

struct Cy_AsyncError {
    int32_t code = 0;
    Cy_XString text;
};

// What an error routine reports for code: the first row of rows with that
// code and a non-empty text, else the thread's last system error (errno
// style number and message), else 0 and "". Run it on the thread whose
// failure it reports.
Cy_AsyncError CyAsyncLookupError(std::span<const Cy_AsyncErrorRow> rows, int32_t code);
