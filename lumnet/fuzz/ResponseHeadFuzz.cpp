// Fuzzes the reading of a response head from the connection: lines taken
// one at a time up to the empty line under the head limit, the status
// line, the fields into the header lists and the cookie store, and the
// body set-up from Content-Length and Transfer-Encoding. Hunts for crashes,
// reads past the data, undefined behaviour and leaks, and aborts when a law
// breaks:
//   - a parsed head lies within what was received and ends with LF;
//   - no header name or value the engine keeps holds CR, LF or NUL.
#include "FuzzLaws_p.h"
#include "HttpFuzzPeer_p.h"

#include "lumnet/Cy_CookieManager.h"

#include <cstddef>
#include <cstdint>

using lumfuzz::Check;
using lumfuzz::Clean;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > lumfuzz::kMaxInput)
        return 0;
    Cy_CookieManager cookies;
    Cy_ObjectPtrT<lumfuzz::FedHttp> http(new lumfuzz::FedHttp);
    if (!http || !http->Feed(data, size))
        return 0;
    http->SetCookieManager(&cookies);
    const lumfuzz::FedHttp::HeadResult read = http->ReadResponseHead(1);
    if (read != lumfuzz::FedHttp::HeadResult::Done)
        return 0;
    const int32_t received = http->Contents().GetContentsLength();
    const int32_t length = http->ParseHeader("http://fuzz.example/a/b");
    if (length < 0)
        return 0;
    Check(length <= received);
    Check(http->Contents().GetContents().GetAt(length - 1) == '\n');
    for (const char* name : {"Content-Length", "Transfer-Encoding", "Set-Cookie", "Connection", "Location"})
        Check(Clean(http->GetHeaderValue(name)));
    (void)http->GetRecvContentsLength();
    (void)cookies.LoadCookie("http://fuzz.example/a/c");
    http->Contents().CutContents(length);
    http->BeginBody();
    return 0;
}
