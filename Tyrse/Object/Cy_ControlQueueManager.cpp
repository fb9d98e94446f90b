// The control-request queue and its worker.
#include "Tyrse/Object/Cy_ControlQueueManager.h"

#include "lumbase/text/Cy_Buffer.h"
#include "Tyrse/Channel/Cy_PushChannel.h"
#include "Tyrse/Owner/Cy_PushOwner.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

#include <chrono>
#include <thread>

CY_IMPLEMENT_TYPE(Cy_ControlReqObject, Cy_RequestObject, "ControlReqObject")

namespace {

constexpr int32_t kStatusSucceeded = 0;
constexpr int32_t kStatusReconnected = 100;
constexpr int32_t kStatusLost = -100;

// A reply without command whose length says "nothing after the field".
bool IsEmptyReply(const PushFrameRecord& reply)
{
    return reply.length <= 1 && reply.command.IsEmpty();
}

// The first two bytes of the reply body are "OK", in any letter case.
bool IsAccepted(const PushFrameRecord& reply)
{
    if (reply.body.GetLength() < 2)
        return false;
    const unsigned char* bytes = reply.body.GetData();
    return (bytes[0] == 'O' || bytes[0] == 'o') && (bytes[1] == 'K' || bytes[1] == 'k');
}

// The seconds a reply may take: the request's, or the default for one that
// would mean "no limit".
int32_t ReplySeconds(const Cy_ControlReqObject& request)
{
    return request.replySeconds > 0 ? request.replySeconds : Cy_ControlQueueManager::kDefaultReplySeconds;
}

}  // namespace

Cy_ControlQueueManager::Cy_ControlQueueManager() = default;

Cy_ControlQueueManager::~Cy_ControlQueueManager()
{
    StopQueueHandler(-1);
}

int32_t Cy_ControlQueueManager::ProcessRequestHandler(Cy_QueueContext* context)
{
    const Cy_ControlReqObjectPtr request = CurrentRequestOf(context);
    if (request)
        ExecuteControlRequest(*request);
    return 0;
}

int32_t Cy_ControlQueueManager::GetNextRequestId()
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_idCounter;
}

int32_t Cy_ControlQueueManager::QueueControlRequest(Cy_ControlReqObject* request)
{
    if (!request)
        return 0;
    if (!request->GetMainResponse())
        request->SetMainResponse(Cy_ResponseObjectPtr(new Cy_ResponseObject).Get());
    AddQueueHandler(0);
    bool filed = false;
    {
        // The id, the counter and the filing under one hold of the lock:
        // ids stay unique and in list order whichever threads queue.
        Cy_CriticalSectionLock lock(&m_lock);
        Cy_XString name;
        name.Format("r%08d", m_idCounter);
        if (++m_idCounter > kLastRequestId)
            m_idCounter = 0;
        request->SetName(name);
        // An id still pending is not filed again. Ids are given in filing
        // order and requests leave from the front, so the waiting ones hold
        // the last ids given in a row: the new one can meet one of them only
        // once all 10 001 are waiting, and only then is the list searched.
        if (GetQueuedCount() > kLastRequestId)
            filed = AddQueuedRequestUnique(name, request) >= 0;
        else
            filed = AddPendingLocked(name, request);
    }
    if (filed)
        WakeHandler();
    return 0;
}

void Cy_ControlQueueManager::ExecuteControlRequest(Cy_ControlReqObject& request)
{
    Cy_PushTransport* transport = request.transport;
    if (!transport)
        return;
    Cy_PushRequester* requester = transport->GetRequester();
    if (!requester)
        return;
    Cy_Buffer frame;
    if (BuildFilterFrame(frame, request.messageType, request.keys, request.kind) != 0)
        return;
    PushFrameRecord reply;
    const int32_t result = requester->Request(frame, reply, request.kind, ReplySeconds(request));
    if (result == 0) {
        HandleReply(*transport, reply);
        return;
    }
    const bool failed = result == PUSH_IO_FAILED || result == PUSH_REFUSED || result == PUSH_NO_TERMINATOR;
    if (failed && !transport->IsClosing())
        HandleFailure(*transport, *requester);
}

void Cy_ControlQueueManager::HandleReply(Cy_PushTransport& transport, const PushFrameRecord& reply)
{
    bool accepted = IsAccepted(reply);
    if (IsEmptyReply(reply)) {
        if (Cy_PushOwner* owner = transport.GetOwner())
            (void)owner->QueueTimerStart();
        accepted = true;
    }
    if (accepted)
        transport.OnStatus(kStatusSucceeded, Cy_XString("Succ"));
}

void Cy_ControlQueueManager::HandleFailure(Cy_PushTransport& transport, Cy_PushRequester& requester)
{
    if (transport.Reconnect(0) == 0) {
        transport.OnStatus(kStatusReconnected, Cy_XString("Connect Try OK"));
        return;
    }
    Cy_PushOwner* owner = transport.GetOwner();
    const int32_t socketError = requester.GetSocket().GetLastError();
    transport.OnStatus(kStatusLost, owner ? owner->GetSysErrorText(socketError) : Cy_XString());
}

bool Cy_ControlQueueManager::Drain(int32_t timeoutMs)
{
    {
        Cy_CriticalSectionLock lock(&m_lock);
        while (GetQueuedCount() > 0)
            RemoveQueuedAt(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (GetBusyCount() > 0) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
