// The engine update: when the description names a newer engine than the
// one whose uninstall entry the machine holds, the engine's setup program
// is fetched and started with the runtime's own options folded into its
// command line, and the runtime quits.
//
// The setup is a program this machine will run, named by a downloaded
// bootstrap: it is fetched beside the signed update list and started only
// when that list names it with the SHA-256 of the bytes fetched, after it
// was saved 0700 into the user's private temporary folder
// (plat::StartSignedSetup). A start-up option holding a quote, which could
// not come through the setup's command line whole, starts nothing.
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
        Cy_XString parameters;     // the setup's command line
        bool updateAvailable = false;
    };

    // 0 when the setup was started; -1 otherwise. decision, when given,
    // tells how far the checks went.
    int Update(const Cy_XString& engineVersion, const Cy_XString& engineUrl, const Cy_XString& setupKey,
               const Cy_UpdateHost& host, Decision* decision = nullptr);

    // The setup's command line for a start-up record; whole is cleared
    // when a value holds a quote.
    static Cy_XString MakeSetupParameters(const Cy_ParsedCmd& command, bool* whole = nullptr);
    // "DisplayVersion" under the uninstall key of setupKey, the user's
    // entry first (where this system's installer writes it), then the
    // machine's; empty when neither has one.
    static Cy_XString InstalledVersion(const Cy_XString& setupKey);
};

}  // namespace lumrt
