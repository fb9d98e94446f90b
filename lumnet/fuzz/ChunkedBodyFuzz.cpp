// Fuzzes the reading of a chunked body from the connection: chunk-size
// lines read strictly under the chunk limit, the data of each chunk, the
// line end after it and the trailer after the last chunk, by Read or by
// ReadStep (the first input byte chooses). Hunts for crashes, reads past
// the data, undefined behaviour, leaks and endless loops, and aborts when
// a law breaks:
//   - every call gives 1, 0 or -2, and nothing is read after 0 or -2;
//   - the body never holds more bytes than the input carried.
#include "FuzzLaws_p.h"
#include "HttpFuzzPeer_p.h"

#include <cstddef>
#include <cstdint>

using lumfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > lumfuzz::kMaxInput)
        return 0;
    const bool stepwise = data[0] & 1;
    Cy_ObjectPtrT<lumfuzz::FedHttp> http(new lumfuzz::FedHttp);
    if (!http || !http->Feed(data + 1, size - 1))
        return 0;
    http->AddHeader("Transfer-Encoding", "chunked", 0);
    http->BeginBody();
    int32_t rc = 1;
    // Each call that gives 1 consumes at least one input byte.
    for (size_t calls = 0; rc == 1; ++calls) {
        Check(calls <= size);
        rc = stepwise ? http->ReadStep(1) : http->Read(1);
        Check(rc == 1 || rc == 0 || rc == -2);
        Check(size_t(http->Contents().GetContentsLength()) < size);
    }
    Check(http->Read(1) == (rc == 0 ? 0 : -2));
    return 0;
}
