// Cy_PacRunner: asks a proxy auto-configuration script for the proxy of one
// URL without running the script in this process.
//
// The script runs in the helper program lumpac (installed beside the
// library), started afresh for each question with an argument vector and no
// inherited descriptors but a socket to this process. The helper bounds its
// own CPU time and address space before it reads the script; this side
// bounds the wall-clock time (the helper is killed when it runs over), the
// size of what it sends and what it answers. Any failure - a missing helper,
// a script that does not compile, throws, loops or grows without end, an
// answer that is not a text or is too long - gives no answer.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>

struct Cy_PacLimits {
    int wallMilliseconds = 5000;
    int cpuSeconds = 2;
    int memoryMiB = 256;
};

class Cy_PacRunner {
public:
    // Largest script and answer handed across, in bytes.
    static constexpr int kMaxScript = 1 << 20;
    static constexpr int kMaxAnswer = 4096;

    // The helper program; by default "lumpac" in the folder of this library.
    // An empty path restores the default.
    static void SetHelperPath(const std::string& path);
    static std::string HelperPath();

    // Runs FindProxyForURL(url, host) of script. 1 with answer set, or 0
    // with answer empty and the thread's last error set: ERROR_TIMEOUT when
    // the helper ran out of wall-clock time, ERROR_FILE_NOT_FOUND when it
    // could not be started, ERROR_INVALID_PARAMETER for input over the
    // bounds, ERROR_NOT_SUPPORTED for a script that gave no answer.
    static int Run(const Cy_XString& script, const Cy_XString& url, const Cy_XString& host, Cy_XString& answer,
                   const Cy_PacLimits& limits = Cy_PacLimits());
};
