// The window-message event info: its type identity, the record pointer and
// the thread's kept infos that dispatches lend (see the header).
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

#include <new>

CY_IMPLEMENT_TYPE(Cy_WinMsgEventInfo, Cy_EventInfo, "WinMsgEventInfo")

Cy_WinMsgEventInfo::Cy_WinMsgEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : m_messageArgument(record)
{
    m_words[0] = m_words[1] = 0;
}

Cy_WinMsgEventInfo::~Cy_WinMsgEventInfo()
{
    m_messageArgument = nullptr;
    m_words[0] = m_words[1] = 0;
}

const char* Cy_WinMsgEventInfo::GetTypeName() const { return _TypeName(); }

namespace {

// The infos a thread keeps between dispatches, each holding one count. The
// list itself has no end of its own, so that it stays readable while the
// thread ends; its end guard, made with the first kept info, lets the infos
// go and closes the list to later dispatches.
struct KeptInfos {
    Cy_WinMsgEventInfo* items[Cy_WinMsgEventInfoLease::kMaxKept];
    int count;
    bool armed;
    bool closed;
};

constinit thread_local KeptInfos t_kept{};

struct KeptInfosEnd {
    ~KeptInfosEnd()
    {
        KeptInfos& kept = t_kept;
        kept.closed = true;
        while (kept.count > 0)
            kept.items[--kept.count]->Release();
    }
};

void ArmKeptInfosEnd(KeptInfos& kept)
{
    static thread_local KeptInfosEnd end;
    (void)end;
    kept.armed = true;
}

}  // namespace

Cy_WinMsgEventInfoLease::Cy_WinMsgEventInfoLease(CY_WINDOW_MESSAGE_ARGUMENT* record) noexcept : m_info(nullptr)
{
    KeptInfos& kept = t_kept;
    if (kept.count > 0) {
        m_info = kept.items[--kept.count];
    } else {
        m_info = new Cy_WinMsgEventInfo();
        if (!m_info)
            return;
        m_info->TakeFirstCount();
    }
    m_info->SetMessageArgument(record);
}

Cy_WinMsgEventInfoLease::~Cy_WinMsgEventInfoLease()
{
    if (!m_info)
        return;
    m_info->SetMessageArgument(nullptr);
    if (m_info->GetRefCount() != 1) {
        m_info->Release();  // rule 3: the holder's now
        return;
    }
    // Rule 4: the same storage, built afresh, the count back at the one the
    // list holds. Letting go of what the info held may dispatch messages of
    // its own (a sender's last reference), so the list is read only after.
    m_info->~Cy_WinMsgEventInfo();
    Cy_WinMsgEventInfo* fresh = new (m_info) Cy_WinMsgEventInfo();
    fresh->TakeFirstCount();
    KeptInfos& kept = t_kept;
    if (kept.closed || kept.count >= kMaxKept) {
        fresh->Release();
        return;
    }
    if (!kept.armed)
        ArmKeptInfosEnd(kept);
    kept.items[kept.count++] = fresh;
}

int Cy_WinMsgEventInfoLease::KeptCount()
{
    return t_kept.count;
}
