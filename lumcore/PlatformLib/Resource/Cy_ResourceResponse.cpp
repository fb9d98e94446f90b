// The resource response base: its fields, its completion event and the
// attach step the families share.
#include "lumcore/PlatformLib/Resource/Cy_ResourceResponse.h"

#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"

// Keeps one requester's item, URL and platform global under a field lock and lets a thread wait
// for the load to finish. Each of the five end callbacks sets the same completion event, so
// WaitCompleted tells that an end came but not whether it was a success. AttachTyped stores an
// item of the right type and, when that item has already loaded or failed, runs the matching
// callback itself.
CY_IMPLEMENT_TYPE(Cy_ResourceResponse, Cy_ResponseObject, "ResourceResponse")

namespace {
constexpr uint32_t kWaitForever = 0xFFFFFFFFu;
constexpr uint32_t kWaitObject0 = 0;
}  // namespace

Cy_ResourceResponse::Cy_ResourceResponse()
{
    m_completion.Create(nullptr);
}

Cy_ResourceResponse::~Cy_ResourceResponse() = default;

const char* Cy_ResourceResponse::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_ResourceResponse::OnEndResponse(Cy_ResponseItem*)
{
    SetCompleted();
    return 0;
}

int32_t Cy_ResourceResponse::OnTerminate()
{
    SetCompleted();
    return 0;
}

int32_t Cy_ResourceResponse::OnCancel()
{
    SetCompleted();
    return 0;
}

int32_t Cy_ResourceResponse::OnError(Cy_ResponseItem*)
{
    SetCompleted();
    return 0;
}

int32_t Cy_ResourceResponse::OnTimeout()
{
    SetCompleted();
    return 0;
}

void Cy_ResourceResponse::SetCompleted()
{
    m_completion.Set();
}

bool Cy_ResourceResponse::WaitCompleted(int32_t ms)
{
    // A negative ms becomes the unlimited wait; other values reach at most 0x7FFFFFFF as uint32_t,
    // so none is taken for it.
    return m_completion.Wait(ms < 0 ? kWaitForever : uint32_t(ms)) == kWaitObject0;
}

Cy_ResourceItem2* Cy_ResourceResponse::GetItem() const
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    return static_cast<Cy_ResourceItem2*>(m_item.Get());
}

int32_t Cy_ResourceResponse::AttachTyped(Cy_ResourceItem2* item, const char* typeName)
{
    if (!item || !item->IsInstanceOf(typeName))
        return -1;
    {
        Cy_CriticalSectionLock lock(&m_fieldLock);
        m_item = item;
    }
    // The callback runs after the field lock is released and gets a null argument, so overrides
    // read the item with GetItem. A new or loading item tells nothing here.
    const int32_t status = item->GetStatus();
    if (status == CY_RESPONSE_END)
        OnEndResponse(nullptr);
    else if (status == CY_RESPONSE_ERROR)
        OnError(nullptr);
    return 0;
}

void Cy_ResourceResponse::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    m_global = global;
}

Cy_PlatformGlobal* Cy_ResourceResponse::GetPlatformGlobal() const
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    return m_global.Get();
}

Cy_XString Cy_ResourceResponse::GetUrl() const
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    return m_url;
}

void Cy_ResourceResponse::SetUrl(const Cy_XString& url)
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    m_url = url;
}
