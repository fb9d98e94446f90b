// What a load is for. The load manager is asked for a load of one of these
// kinds and hands the same number on with the transfer, so that the
// communication manager picks the method, the body's content type, the
// body's ceiling and the progress events by it; the HTTP client is told it
// too (a download writes its body into a file).
#pragma once

#include <cstdint>

enum : int32_t {
    CY_LOAD_IMAGE = 1,
    CY_LOAD_HELP_PACKAGE = 2,
    CY_LOAD_FORM = 3,
    CY_LOAD_XML = 4,
    CY_LOAD_BUFFER = 5,
    CY_LOAD_DATA = 8,
    CY_LOAD_UPLOAD = 9,
    CY_LOAD_DOWNLOAD = 16,
    CY_LOAD_SCRIPT = 17,
};
