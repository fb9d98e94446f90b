// The trace log: where an application's messages are written line by line
// for whoever looks after it. Each file lives in the engine's folder below
// the user's application-data folder, named after the application; a line
// carries its local time to the millisecond.
//
// The functions keep no state apart from the default file name, made on
// first use and kept for the life of the process.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include "platform/clock/Clock.h"

#include <cstdint>

// How a trace file is opened, as an application's "tracemode" names it.
enum CY_TRACEMODE : int32_t {
    CY_TRACEMODE_NONE = 0,
    CY_TRACEMODE_NEW = 1,
    CY_TRACEMODE_APPEND = 2,
};

// "new" 1, "append" 2 (any case); every other text, the empty one
// included, 0.
CY_TRACEMODE GetTraceMode(const Cy_XString& text);

// The trace file of an application name: the name without backslash,
// slash, full stop, blank, colon, apostrophe and double quote, as
// lumetra\lumetra\14\lumetra_<name>.log below the application-data
// folder. The second argument is not looked at. Returns 0.
int32_t MakeTraceLogFile(const Cy_XString& name, const void* unused, Cy_XString& path);
// lumetra\lumetra\14\lumetra.log below the application-data folder, made
// on the first call.
Cy_XString GetTraceFileName();
// Deletes the file when it exists; an empty path means GetTraceFileName.
// Returns 0.
int32_t DeleteTraceFile(Cy_XString path);

// Appends "YYYY/MM/DD hh:mm:ss:mmm message" and CR LF; 0, or -1 when the
// file cannot be opened (a missing folder is not made).
int32_t WriteTraceLog(const Cy_XString& path, const Cy_XString& message);
// Appends "<source><level> hh:mm:ss:mmm message" and CR LF: source 1 is
// "S" (system), any other "U"; level 0-3 is "F", "E", "W", "I", any other
// "D". 0, or -1 when the file cannot be opened.
int32_t WriteTraceLog(const Cy_XString& path, int32_t source, int32_t level, const Cy_XString& message);

// The local time the lines carry. Tests put a fixed clock in; null
// restores the system's.
using Cy_TraceClock = plat::SystemTime (*)();
void CySetTraceClock(Cy_TraceClock clock);
