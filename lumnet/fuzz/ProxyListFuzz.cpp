// Fuzzes the proxy server list, bypass list and script answer readers,
// hunting for crashes, reads outside the text, undefined behaviour and leaks,
// and aborting when a law breaks:
//   - a proxy found has a non-empty host without blanks or control bytes
//     and a port in 1..65535;
//   - a list or answer that names no proxy leaves the host empty;
//   - a bypass list is never empty and holds no empty entry.
// The first byte picks the scheme ("http" when even, "https" when odd); the
// rest is read as all three texts.
#include "FuzzLaws_p.h"
#include "lumnet/Cy_ProxySettings.h"

#include <cstddef>
#include <cstdint>

using lumfuzz::Check;

namespace {

void CheckProxy(int result, const Cy_XString& host, int port)
{
    Check(result == 0 || result == 1);
    if (result == 1) {
        Check(host.GetLength() > 0 && port >= 1 && port <= 65535);
        for (int i = 0; i < host.GetLength(); ++i)
            Check(static_cast<unsigned char>(host.GetString()[i]) > 0x20);
    }
    else
        Check(host.GetLength() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const Cy_XString scheme((data[0] & 1) ? "https" : "http");
    const Cy_XString text(reinterpret_cast<const char*>(data) + 1, int(size - 1));

    Cy_XString host;
    int port = 0;
    CheckProxy(Cy_ProxySettings::ParseServerList(text, scheme, host, port), host, port);
    CheckProxy(Cy_ProxySettings::ParsePacAnswer(text, host, port), host, port);

    const std::vector<Cy_XString> bypass = Cy_ProxySettings::SplitBypassList(text);
    Check(!bypass.empty());
    for (const Cy_XString& entry : bypass)
        Check(entry.GetLength() > 0);
    const int bypassed = Cy_ProxySettings::IsBypassed(bypass, text);
    Check(bypassed == 0 || bypassed == 1);
    return 0;
}
