// The load request as the communication side sees it: the settings a
// communication worker builds the HTTP request from, the validators and
// status it writes back, and the received blocks it hands over. The load
// manager's request derives from it and adds the rest of a load.
#pragma once

#include "lumengine/comm/Cy_RequestObject.h"
#include "lumv8base/io/Cy_Buffer.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace lumrt {

class Cy_CommRequestObject;
class Cy_CookieManager;

// The low byte of a load's type: what is loaded.
constexpr int32_t kLoadKindUpload = 6;
constexpr int32_t kLoadKindDownload = 7;
// The high byte: how the data travels.
constexpr int32_t kLoadFormatBinary = 2;
constexpr int32_t kLoadFormatMultipart = 3;

class Cy_CommLoadRequest : public Cy_RequestObject {
public:
    ~Cy_CommLoadRequest() override;

    int CanCancelWith(Cy_RequestObject* other) override
    {
        (void)other;
        return 1;
    }
    // One worker at a time delivers a load's responses, in order.
    int IsExclusiveResponse() override { return 1; }

    int32_t Kind() const { return m_type & 0xFF; }
    int32_t Format() const { return (m_type >> 8) & 0xFF; }
    bool IsCancelled() const { return GetState() == kRequestCancelled; }

    // A block received, for the load manager to deliver.
    virtual void AddPendingItem(Cy_ResponseItem* item);
    std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> TakePendingItems();
    // The cookies of the answer (name=value pairs joined by "; "); the load
    // manager's request gives them to its resource item.
    virtual void SetResponseCookies(const Cy_XString& cookies) { m_responseCookies = cookies; }

    // The exchange that serves the load, set while a worker runs it.
    void SetCommRequest(Cy_CommRequestObject* request);
    // Cancels the exchange serving the load and breaks off its transfer.
    void CancelComm();
    // True while a communication worker runs the load's exchange.
    bool InExchange();

    uint16_t m_type = 0;
    Cy_Buffer m_body;
    int32_t m_compress = 0;
    Cy_XString m_baseUrl;
    Cy_XString m_etag;
    Cy_XString m_lastModified;
    std::vector<std::pair<Cy_XString, Cy_XString>> m_headers;
    int32_t m_connectTimeout = 30;
    int32_t m_keepAlive = 0;
    int32_t m_trace = 1;
    Cy_XString m_responseCookies;
    // What the platform global gives every request: its cookie store and
    // the application's start URL, whose cookies the request carries (left
    // empty, so none go, for a URL outside the application's domain).
    Cy_CookieManager* m_cookieManager = nullptr;
    Cy_XString m_startUrl;

protected:
    plat::CriticalSection m_pendingLock;
    std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> m_pending;
    Cy_CommRequestObject* m_commRequest = nullptr;
};

}  // namespace lumrt
