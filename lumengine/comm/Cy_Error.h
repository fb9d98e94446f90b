// The runtime's message table and trace level names. The engine ships no
// message texts: the framework scripts hand them over at start-up
// (SetMsg), and the engine asks for them by id when it reports a failure.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

namespace lumrt {

class LUMRT_API Cy_Error {
public:
    // Stores text under id (exact, case-sensitive), replacing an older
    // text of the same id in place; 0.
    static int SetMsg(const Cy_XString& id, const Cy_XString& text);
    // The text of id with "%0", "%1", ... replaced by the count texts that
    // follow (null-terminated UTF-16); "[id] ErrorMsg is not found" when
    // the id has no text or the result is empty.
    static Cy_XString GetMsg(const Cy_XString& id, int count, ...);
    // The level of a trace level name: "fatal" 0, "error" 1, "warn" 2,
    // "info" 3, "debug" 4; any other name 4.
    static int GetLogLevel(const Cy_XString& name);
    // Forgets every message (a host that restarts its framework).
    static void ClearMessages();
};

}  // namespace lumrt
