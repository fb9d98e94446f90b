// Hunts for crashes, hangs, leaks and invented bytes on the load road
// after the HTTP client: a response body cut into blocks is delivered as
// the load workers deliver it (progress jobs, then the end) to a text or a
// dataset item, through decoding, format detection and the cutting at
// record ends. What reaches the script is never longer than the body for
// plain (undeclared-compression) input.
//
// Input: byte 0 picks the kind (even: dataset, odd: text), byte 1 the
// block size (1-256), the rest is the body.
#include "lumengine/comm/Cy_LoadManager.h"
#include "lumengine/comm/Cy_ResourceManager.h"
#include "lumv8base/io/Cy_Compress.h"

#include <cstdlib>

namespace {

using namespace lumrt;

class QuietHost : public Cy_LoadHost {
public:
    int PostLoadMessage(uint32_t, int32_t, Cy_ResourceItem*) override { return 0; }
    bool HasPlatformWindow() const override { return true; }
    bool ReportToBootstrap(const Cy_XString&, const Cy_Buffer&, bool) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int32_t kind = (data[0] & 1) ? kResourceText : kResourceDataset;
    const size_t block = size_t(data[1]) + 1;
    const uint8_t* body = data + 2;
    const size_t length = size - 2;

    QuietHost host;
    Cy_ResourceManager manager;
    Cy_ObjectPtrT<Cy_ResourceItem> item;
    if (manager.MakeItem(Cy_XString(u"http://h/fuzz"), item) != 0)
        return 0;
    item->SetKindAndGlobal(kind, &host);
    Cy_ObjectPtrT<Cy_LoadRequestObject> request(new Cy_LoadRequestObject);
    request->m_host = &host;
    request->m_resourceItem = item;
    request->m_resourceManager = &manager;
    request->m_async = 1;
    request->m_type = uint16_t(kind);
    request->SetName(Cy_XString(u"http://h/fuzz"));
    request->SetState(kRequestStarted);
    for (size_t at = 0; at < length; at += block) {
        const size_t n = length - at < block ? length - at : block;
        request->AddPendingItem(new Cy_LoadResponseItem(Cy_Buffer(body + at, int32_t(n))));
        (void)GetLoadManager().ProcessResponse(request.Get(), kRequestReceiving);
    }
    (void)GetLoadManager().ProcessResponse(request.Get(), kRequestCompleted);

    auto* base = static_cast<Cy_BaseResourceItem*>(item.Get());
    int64_t delivered = 0;
    Cy_XString fragment;
    while (base->TakeFragment(fragment))
        delivered += fragment.ToUtf8String().size();
    delivered += base->m_text.ToUtf8String().size();
    // Text conversion may widen invalid UTF-8 into replacement characters
    // (three bytes for one); beyond that nothing is invented.
    if (Cy_Compress::GetCompHeadSize(body, int32_t(length)) == 0 && delivered > int64_t(length) * 3)
        std::abort();
    item->m_request.Reset();
    return 0;
}
