// Cy_PushObject: its class object, construction, creation from a form
// definition, the choice of transport, destruction and the receive items
// the UI thread is handed.
//
// Destroying the object stops what runs on other threads in this order,
// each step with a time limit (a thread is never killed):
//   1. no further receive item is sent to the UI thread, and one that
//      arrives there is freed unprocessed;
//   2. the transport is marked closing and reset, which closes its
//      connections, so the receive thread's read returns;
//   3. the receive thread is waited for;
//   4. the receive queue's worker is stopped;
//   5. the lists are released.
// A worker caught inside a send in step 4 waits for the UI thread, which
// is the one waiting here: the stop gives up after its time limit, the UI
// thread's next message frees that item, and the worker ends. The message
// holds the object, so it outlives the send.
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
      m_controlQueue(std::make_unique<Cy_ControlQueueManager>(this))
{
    m_channelType->Init(&ChannelTypeKeywords(), Cy_XString(kDefaultChannelType));
    // One worker: items reach the UI thread one at a time, in order.
    (void)m_recvQueue->StartQueueHandler(1);
}

Cy_PushObject::~Cy_PushObject()
{
    // Released without OnDestroy: the threads still stop before the fields
    // they use go, and the transport, whose channels call back into this
    // object, goes first.
    StopThreads();
    m_transport.reset();
}

void Cy_PushObject::StopThreads()
{
    m_destroying.store(true);
    if (m_transport) {
        m_transport->SetClosing(true);
        m_transport->Reset();
    }
    if (m_recvThread.HasThread())
        (void)m_recvThread.StopThread(kRecvThreadStopMs);
    (void)m_recvQueue->StopQueueHandler(kRecvQueueStopMs);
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
    (void)m_channelType->Load(text);
    if (m_channelType->GetCurValue() == -1)
        m_channelType->Init(&ChannelTypeKeywords(), Cy_XString(kDefaultChannelType));
    // The transport follows the text as written, not the entry it selected;
    // the new one starts with nothing of the old (no command-control list).
    m_transport.reset();
    m_transport = MakeTransport(text);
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
    StopThreads();
    m_addresses = nullptr;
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
    if (!m_destroying.load())
        ProcessRecvItem(std::move(item));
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
    case PUSH_ITEM_KEEPALIVE:
        FireKeepAlive();
        break;
    default:
        // Timer starts (4), message data (1, 7) and restored keys (2) belong
        // to a running session's timers and decoding, which this object
        // does not drive yet: the item is freed unprocessed.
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
    if (!HasHandlers(onerror.Get()))
        return;
    Cy_ObjectPtrT<Cy_ErrEventInfo> info(new Cy_ErrEventInfo);
    if (!info)
        return;
    GetLastError(info->errorcode, info->errormsg);
    (void)onerror->FireEvent(this, info.Get(), 0);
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
