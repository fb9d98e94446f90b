// The tests talk to peers on 127.0.0.1 and choose every proxy themselves:
// proxy variables and a proxy settings file of the machine that runs them
// must not reroute their requests, so both are cleared before any test runs.
#include <cstdlib>
#include <initializer_list>

namespace {

const bool kIsolated = [] {
    for (const char* name : {"http_proxy", "https_proxy", "no_proxy", "all_proxy", "HTTPS_PROXY", "NO_PROXY",
                             "ALL_PROXY"})
        unsetenv(name);
    setenv("XDG_CONFIG_HOME", "/nonexistent/lumnet-tests", 1);
    return true;
}();

}  // namespace
