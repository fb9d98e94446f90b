// Cy_HttpTransferSink: what one transfer of an HTTP object reports to. The
// application's transfer service holds it until the transfer's end has
// been told; the object it tells may go first, and then it tells nobody.
#pragma once

#include "lumcore/PlatformLib/AppServices/Cy_AppTransfers.h"
#include "lumwidgets/Net/Cy_HttpObject.h"

#include <utility>

// One transfer's listener: the service tells it on the UI thread, and it
// tells the object while the object lives.
class Cy_HttpTransferSink : public Cy_TransferListener {
public:
    Cy_HttpTransferSink(Cy_HttpObject* owner, bool isDownload, bool isAsync, Cy_XString transferUrl)
        : target(owner), download(isDownload), async(isAsync), url(std::move(transferUrl))
    {
    }
    void OnTransferProgress(int64_t bytes, int64_t total) override
    {
        if (target)
            target->OnTransferProgress(*this, bytes, total);
    }
    void OnTransferEnd(const Cy_TransferEnd& end) override
    {
        if (target)
            target->OnTransferEnd(*this, end);
    }

    Cy_HttpObject* target;  // cleared when the object goes
    const bool download;
    const bool async;
    const Cy_XString url;
    int32_t step = 0;  // a download's next status
};
