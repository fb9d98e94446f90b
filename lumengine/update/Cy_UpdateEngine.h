// The engine update decision: whether the description names a newer
// engine than the one whose uninstall entry the machine holds, and the
// command line its setup would be given.
//
// The setup program is never fetched nor started: a runtime that ran a
// program named by a downloaded bootstrap would run whatever the server
// (or anyone between) chose. When an update is due the decision is traced
// once at level 3 and the result is -1, so that the start-up goes on with
// the component update.
#pragma once

#include "lumengine/update/Cy_UpdateHost.h"

namespace lumrt {

class Cy_UpdateEngine {
public:
    Cy_UpdateEngine() = default;
    virtual ~Cy_UpdateEngine() = default;

    // The decision's parts, for the trace and the tests.
    struct Decision {
        Cy_XString url;            // the engine URL resolved against -S
        Cy_XString setupFile;      // the text after its last "/"
        Cy_XString installed;      // "DisplayVersion" of the uninstall entry
        Cy_XString parameters;     // what the setup would be given
        bool updateAvailable = false;
    };

    // Always -1 (the setup is never started); decision, when given, tells
    // how far the checks went.
    int Update(const Cy_XString& engineVersion, const Cy_XString& engineUrl, const Cy_XString& setupKey,
               const Cy_UpdateHost& host, Decision* decision = nullptr);

    // The setup's parameters for a start-up record.
    static Cy_XString MakeSetupParameters(const Cy_ParsedCmd& command);
    // "DisplayVersion" under the machine's uninstall key of setupKey; empty
    // when the key or the value is missing.
    static Cy_XString InstalledVersion(const Cy_XString& setupKey);
};

}  // namespace lumrt
