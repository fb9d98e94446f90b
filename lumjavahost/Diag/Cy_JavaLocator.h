// Where the Java runtime is: the answers the runtime installer's registry
// values would give ("CurrentVersion", "JavaHome", "RuntimeLib"), taken
// from the first of
//   1. a LocalMachine key "Software\JavaSoft\Java Runtime Environment" of
//      the registry store, with a sub-key named by its current version;
//   2. the JDK that JAVA_HOME names;
//   3. the system's default JDK, /usr/lib/jvm/default-java.
// For 2 and 3 the version is JAVA_VERSION of the JDK's "release" file and
// the runtime library lib/server/libjvm.so under it. JAVA_HOME that names
// no JDK means no runtime: the default is then not tried, since the user
// asked for that one.
#pragma once

#include "lumbase/text/Cy_XString.h"

class Cy_JavaLocator {
public:
    // The current Java version: 1 with the text, 0 (text empty) when no
    // runtime is found.
    static int GetCurrentVersion(Cy_XString& version);
    static Cy_XString CurrentVersion();

    // The home folder and runtime library of a version: 1 found, 0 when
    // the runtime of that version is not there. A value the registry key
    // lacks is the empty text, as a missing registry value would be.
    static int Locate(const Cy_XString& version, Cy_XString& home, Cy_XString& runtimeLibrary);

    // The AWT bridge library of a home folder.
    static Cy_XString BridgePath(const Cy_XString& home);

    // The registry key the runtime is registered under, for the tests.
    static constexpr const char* kRegistryKey = "Software\\JavaSoft\\Java Runtime Environment";
};
