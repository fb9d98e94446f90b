// The load response: every event becomes a status of the target and, for
// the ends of a load, one call of the target's load operations; then the
// completion event releases a caller that waits for the load.
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"


CY_IMPLEMENT_TYPE(Cy_LoadResponse2, Cy_ResponseObject, "LoadResponse2")
CY_IMPLEMENT_TYPE(Cy_LoadResponseItem, Cy_ResponseItem, "LoadResponseItem")

namespace {
constexpr uint32_t kWaitForever = 0xFFFFFFFFu;
constexpr uint32_t kWaitObject0 = 0;

Cy_LoadResponseItem* AsLoadItem(Cy_ResponseItem* item)
{
    return dynamic_cast<Cy_LoadResponseItem*>(item);
}
}  // namespace

Cy_LoadResponse2::Cy_LoadResponse2()
{
    m_completion.Create(nullptr);
}

Cy_LoadResponse2::~Cy_LoadResponse2() = default;

Cy_LoadTarget* Cy_LoadResponse2::Target() const
{
    return dynamic_cast<Cy_LoadTarget*>(m_target.Get());
}

void Cy_LoadResponse2::SetTargetStatus(int32_t status) const
{
    if (Cy_LoadTarget* target = Target())
        target->SetLoadStatus(status);
}

Cy_PlatformGlobal* Cy_LoadResponse2::GetPlatformGlobal() const
{
    return m_global.Get();
}

int32_t Cy_LoadResponse2::Attach(Cy_Object* target, Cy_ResourceManager2* manager, Cy_PlatformGlobal* global)
{
    m_target = target;
    m_manager = manager;
    m_global = global;
    return 0;
}

int32_t Cy_LoadResponse2::OnStartResponse()
{
    SetTargetStatus(CY_RESPONSE_START);
    return 0;
}

int32_t Cy_LoadResponse2::OnProcess(Cy_ResponseItem* item)
{
    SetTargetStatus(CY_RESPONSE_PROCESS);
    Cy_LoadResponseItem* load = AsLoadItem(item);
    Cy_LoadTarget* target = Target();
    if (load && target) {
        target->SetLoadAsync(load->m_async);
        m_nextQueued.store(load->m_nextQueued != 0);
        const int32_t result = target->OnLoadProgress(this, load->m_body);
        m_nextQueued.store(false);
        return result;
    }
    return 0;
}

int32_t Cy_LoadResponse2::OnEndResponse(Cy_ResponseItem* item)
{
    int32_t result = 0;
    Cy_LoadResponseItem* load = AsLoadItem(item);
    Cy_LoadTarget* target = Target();
    if (load && target) {
        target->SetLoadAsync(load->m_async);
        result = target->OnLoadEnded(m_manager, this, load->m_body);
    }
    m_completion.Set();
    return result;
}

int32_t Cy_LoadResponse2::OnTerminate()
{
    SetTargetStatus(CY_RESPONSE_TERMINATE);
    if (Cy_LoadTarget* target = Target())
        target->OnLoadFailed(this, CY_RESPONSE_TERMINATE);
    m_completion.Set();
    return 0;
}

int32_t Cy_LoadResponse2::OnCancel()
{
    SetTargetStatus(CY_RESPONSE_CANCEL);
    if (Cy_LoadTarget* target = Target())
        target->OnLoadFailed(this, CY_RESPONSE_CANCEL);
    m_completion.Set();
    return 0;
}

int32_t Cy_LoadResponse2::OnError(Cy_ResponseItem* item)
{
    if (Cy_LoadTarget* target = Target())
        target->FailLoad(m_manager, this, item);
    m_completion.Set();
    return 0;
}

int32_t Cy_LoadResponse2::OnTimeout()
{
    SetTargetStatus(CY_RESPONSE_TIMEOUT);
    if (Cy_LoadTarget* target = Target())
        target->OnLoadFailed(this, CY_RESPONSE_TIMEOUT);
    m_completion.Set();
    return 0;
}

int32_t Cy_LoadResponse2::GetBuffer(Cy_Buffer& out)
{
    out = Cy_Buffer();
    const int32_t count = GetItemCount();
    for (int32_t k = 0; k < count; ++k) {
        Cy_ResponseItemPtr item = GetItem(k);
        auto* load = AsLoadItem(item.Get());
        if (!load || load->m_body.IsEmpty())
            continue;
        // A body delivered in one piece is shared, not copied.
        if (out.IsEmpty())
            out = load->m_body;
        else if (!out.Append(load->m_body.GetData(), load->m_body.GetLength()))
            return -1;
    }
    return 0;
}

bool Cy_LoadResponse2::WaitCompletion(int32_t timeoutMs)
{
    return m_completion.Wait(timeoutMs < 0 ? kWaitForever : uint32_t(timeoutMs)) == kWaitObject0;
}

Cy_XString Cy_LoadResponse2::GetContentEncoding() const
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    return m_contentEncoding;
}

void Cy_LoadResponse2::SetContentEncoding(const Cy_XString& encoding)
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    m_contentEncoding = encoding;
}
