// Cy_PushObject: its class object, construction, creation from a form
// definition, the choice of transport, destruction and the receive items
// the UI thread is handed.
//
// Destroying the object stops what runs on other threads in this order,
// each step with a time limit (a thread is never killed):
//   1. no further receive item is sent to the UI thread, and one that
//      arrives there is freed unprocessed;
//   2. the hand-offs the receive queue's worker already waits on are given
//      back from the UI thread's queue, answering "not handled" (the worker
//      would otherwise wait on the very thread that waits for it);
//   3. the transport is marked closing and ended (Cy_PushTransport.h):
//      every wait on its sockets is cancelled, its connections close, no
//      reconnect or reader starts again, and its re-registration thread
//      has returned; then it is reset;
//   4. the control queue's worker and the receive thread are waited for
//      (their waits were cancelled with the transport's);
//   5. the receive queue's worker is stopped, handing back once more what
//      it posted in the meantime;
//   6. the timer window and the lists are released.
// When the object goes while the UI thread is processing one of its items
// (a callback closing the form), the worker waits for that item to
// return: step 5 then only tells it to stop, and it ends afterwards. The
// message holds the object, so it outlives the send.
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/error/Cy_DebugMsg.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"
#include "Tyrse/Transport/Cy_PushDualObject.h"
#include "Tyrse/Transport/Cy_PushSingleObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <chrono>

Cy_EnumInfo g_Enum_ChannelType(2, "dual", 2, 0, "single", 1, 0);

namespace {

// The enumeration value reads its entries through a style keyword table: a
// view of the exported table, so both always hold the same two entries.
const Cy_StyleEnumInfo& ChannelTypeKeywords()
{
    static const Cy_StyleEnumInfo keywords(g_Enum_ChannelType);
    return keywords;
}

constexpr char kDefaultChannelType[] = "dual";
// The keep-alive info's type: a keep-alive exchange.
constexpr int32_t kKeepAliveType = 3;

bool HasHandlers(const Cy_EventObject* event)
{
    return event && event->GetHandlerCount() > 0;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_PushObject, Cy_EventSinkObject, 0)

Cy_PushObject::Cy_PushObject()
    : m_channelType(std::make_unique<Cy_Enum>(nullptr, &ChannelTypeKeywords())),
      m_recvQueue(std::make_unique<Cy_RecvQueueManager>(this)),
      m_controlQueue(std::make_unique<Cy_ControlQueueManager>())
{
    m_channelType->Init(&ChannelTypeKeywords(), Cy_XString(kDefaultChannelType));
    // One worker each: items reach the UI thread one at a time, in order,
    // and control requests go out one at a time, in filing order.
    (void)m_recvQueue->StartQueueHandler(1);
    (void)m_controlQueue->StartQueueHandler(1);
}

Cy_PushObject::~Cy_PushObject()
{
    // Released without OnDestroy: the threads still stop before the fields
    // they use go, and the transport, whose channels call back into this
    // object, goes first. No hand-off can be pending (each holds the
    // object), and the parent may be gone: nothing is given back.
    StopThreads(false);
    m_transport.reset();
}

void Cy_PushObject::StopThreads(bool giveBackHandOffs)
{
    m_destroying.store(true);
    if (giveBackHandOffs)
        CancelPendingHandOffs();
    if (m_transport) {
        m_transport->SetClosing(true);
        m_transport->End();
        m_transport->Reset();
    }
    (void)m_controlQueue->StopQueueHandler(kControlQueueStopMs);
    if (m_recvThread.HasThread())
        (void)m_recvThread.StopThread(kRecvThreadStopMs);
    StopRecvQueue(giveBackHandOffs);
}

void Cy_PushObject::CancelPendingHandOffs()
{
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(GetPlatformGlobal());
    Cy_Window* window = windows ? windows->GetEngineWindow() : nullptr;
    // Only the window's own thread may take records out of its queue; from
    // any other, the worker's send is answered by that thread as usual.
    if (window && window->GetWindowHandle() &&
        GetWindowThreadProcessId(window->GetWindowHandle(), nullptr) == GetCurrentThreadId())
        (void)window->CancelSentRecords(this);
}

void Cy_PushObject::StopRecvQueue(bool giveBackHandOffs)
{
    if (m_itemDepth > 0) {
        // The worker waits on this thread's item: it can only end later.
        (void)m_recvQueue->StopQueueHandler(0);
        return;
    }
    // A worker that had begun its send as the first hand-offs were given
    // back posts once more: each slice gives back what it finds.
    constexpr int32_t kSliceMs = 20;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kRecvQueueStopMs);
    do {
        if (giveBackHandOffs)
            CancelPendingHandOffs();
        (void)m_recvQueue->StopQueueHandler(kSliceMs);
    } while (m_recvQueue->GetLiveThreadCount() > 0 && std::chrono::steady_clock::now() < deadline);
}

std::unique_ptr<Cy_PushTransport> Cy_PushObject::MakeTransport(const Cy_XString& channelType)
{
    if (!channelType.IsEmpty() && channelType.CompareNoCase("single") == 0)
        return std::make_unique<Cy_PushSingleObject>(this);
    return std::make_unique<Cy_PushDualObject>(this);
}

int32_t Cy_PushObject::set_channeltype(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    // The transport follows the text as written, not the entry it selected;
    // the new one starts with nothing of the old (no command-control list).
    // While connected the old one is still in use: refused, the property
    // as it was.
    if (ReplaceTransport(MakeTransport(text)) != 0)
        return -1;
    (void)m_channelType->Load(text);
    if (m_channelType->GetCurValue() == -1)
        m_channelType->Init(&ChannelTypeKeywords(), Cy_XString(kDefaultChannelType));
    return 0;
}

int32_t Cy_PushObject::ReplaceTransport(std::unique_ptr<Cy_PushTransport> transport)
{
    if (m_transport) {
        // The receive thread, a queued control request and the timer
        // window each hold the old transport: none may outlive it.
        if (m_transport->IsConnected() || m_transport->IsControlOpen() || m_recvThread.IsRunning())
            return -1;
        if (!m_controlQueue->Drain())
            return -1;
        if (m_transport->IsConnected() || m_recvThread.IsRunning())
            return -1;
        StopTimers();
        DestroyTimerWindow();
    }
    m_transport = std::move(transport);
    return 0;
}

int32_t Cy_PushObject::get_channeltype(Cy_Variant& out) const
{
    out.Set(m_channelType->GetCurName());
    return 0;
}

Cy_PlatformGlobal* Cy_PushObject::PlatformGlobalOf(const Cy_Object* owner)
{
    if (!owner)
        return nullptr;
    if (owner->IsInstanceOf(Cy_FormBase::_TypeCode()))
        return const_cast<Cy_FormBase*>(static_cast<const Cy_FormBase*>(owner))->GetPlatformGlobal();
    // An application object's run base is the platform global it belongs to.
    if (owner->IsInstanceOf("Application"))
        return Cy_PlatformGlobalCast::FromObject(owner->GetRunBaseObject());
    return Cy_PlatformGlobalCast::FromObject(const_cast<Cy_Object*>(owner));
}

int32_t Cy_PushObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int)
{
    SetParentObject(parent);
    if (parent)
        m_platformGlobal = PlatformGlobalOf(parent);
    if (!m_transport) {
        m_transport = std::make_unique<Cy_PushDualObject>(this);
        m_transport->SetCommandList(new Cy_CommandControlArrayObject);
    }
    // A channeltype written in the definition replaces the transport above.
    return node ? LoadObject(parent, *node) : 0;
}

void Cy_PushObject::OnDestroy()
{
    StopThreads(true);
    DestroyTimerWindow();
    {
        const std::lock_guard<std::mutex> hold(m_addressLock);
        m_addresses = nullptr;
    }
    m_serverKeys = nullptr;
    if (m_transport) {
        Cy_CommandControlArrayObject* commands = m_transport->GetCommandList();
        if (commands && commands->GetCount() > 0)
            m_transport->SetCommandList(nullptr);
    }
    m_layouts = nullptr;
    m_platformGlobal.Release();
    m_cachedGlobal.store(nullptr);
}

// --- receive items on the UI thread --------------------------------------------------

int32_t Cy_PushObject::MessageProc(int32_t code, const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (code != kMsgRecvItem || !args || argc < 1)
        return 0;
    Cy_Object* object = args[0].Deref().ToObject();
    if (!object || !object->IsInstanceOf(Cy_RecvReqObject::_TypeCode()))
        return 0;
    PushRecvItemPtr item = static_cast<Cy_RecvReqObject*>(object)->TakeItem();
    if (!m_destroying.load()) {
        // Counted, not flagged: a callback may run another item's loop.
        ++m_itemDepth;
        ProcessRecvItem(std::move(item));
        --m_itemDepth;
    }
    return 0;
}

void Cy_PushObject::ProcessRecvItem(PushRecvItemPtr item)
{
    if (!item)
        return;
    switch (item->kind) {
    case PUSH_ITEM_LOST:
        HandleLostConnection();
        break;
    case PUSH_ITEM_GOODBYE:
        if (m_transport)
            m_transport->Reset();
        break;
    case PUSH_ITEM_KEEPALIVE:
        FireKeepAlive();
        break;
    case PUSH_ITEM_TIMER_START:
        StartTimers();
        break;
    case PUSH_ITEM_KEY_RESTORED:
        if (item->value && item->value->IsInstanceOf(Cy_ServerKey::_TypeCode()))
            NotifyRecovery(GetCommandControls(), *static_cast<const Cy_ServerKey*>(item->value.Get()));
        break;
    case PUSH_ITEM_DATA:
    case PUSH_ITEM_KEYED:
        // A frame from the server: the quiet timer starts over, so it only
        // fires when the server says nothing for its whole period.
        RestartQuietTimer();
        DecodeMessage(*this, *item);
        break;
    default:
        break;
    }
}

void Cy_PushObject::HandleLostConnection()
{
    if (m_transport)
        m_transport->Reset();
    CyDebugMsg("------> Clear List Object \n");
    FireLostConnection();
}

void Cy_PushObject::FireLostConnection()
{
    int32_t code = 0;
    Cy_XString text;
    GetLastError(code, text);
    FireError(code, text);
}

void Cy_PushObject::FireKeepAlive()
{
    if (!HasHandlers(onkeepalive.Get()))
        return;
    Cy_ObjectPtrT<Cy_KeepAliveEventInfo> info(new Cy_KeepAliveEventInfo);
    if (!info)
        return;
    info->type = kKeepAliveType;
    (void)onkeepalive->FireEvent(this, info.Get(), 0);
}
