// Cy_TCPClientSocketObject: the access rules of open, reading, the chunked
// sending, closing and the error path, the relay through which the
// socket's threads reach the UI thread, and the member tables.
//
// Threads and messages. The socket's connect thread and the process's
// service thread never touch this object: their callbacks go to a relay,
// a small counted object that this socket owns and that knows the
// platform window by its handle. The relay posts
//   3851 when the connection is made            -> onconnect
//   3856 when bytes are waiting (one at a time)  -> ondataarrived
//   3855 with the code when the socket fails     -> the error path
// and the UI thread's own work posts 3852/3853 (a chunk to send, more
// following or the last) and 3854 (close). All of them go through one
// queue, so the script hears them in the order they happened. A message
// that arrives after this object went finds the relay without a target
// and does nothing.
#include "lumwidgets/Net/Cy_TCPClientSocketObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/Common/Cy_LocalFileAccess.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"
#include "lumwidgets/Net/Cy_SocketCloseEventInfo.h"
#include "lumwidgets/Net/Cy_SocketConnectEventInfo.h"
#include "lumwidgets/Net/Cy_SocketErrorEventInfo.h"
#include "lumwidgets/Net/Cy_SocketReceiveEventInfo.h"
#include "lumwidgets/Net/Cy_SocketSendEventInfo.h"

#include <atomic>
#include <string>

CY_IMPLEMENT_WIDGET_CLASS(Cy_TCPClientSocketObject, Cy_EventSinkObject, 0, 0)

namespace {

constexpr int32_t kConnectionReset = 10054;
constexpr uint32_t kUtf8 = 65001;

bool HasHandlers(const Cy_EventObject* event)
{
    return event && event->GetHandlerCount() > 0;
}

// A host name or dotted address and nothing else: the access rules read
// the address as a URL, so "/", "@", "#" and the like could make them
// judge another host than the one connected to.
bool IsPlainHost(const Cy_XString& host)
{
    const char* text = host.GetString();
    if (!text || !*text || host.GetLength() > 253)
        return false;
    for (const char* at = text; *at; ++at) {
        const char c = *at;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
            return false;
    }
    return true;
}

}  // namespace

// What the socket's threads report to (see the top).
class Cy_SocketRelay : public Cy_Object {
public:
    // Written and read on the UI thread only.
    Cy_TCPClientSocketObject* target = nullptr;
    std::atomic<HWND> window{nullptr};
    std::atomic<bool> isOpen{false};
    // Set while an ondataarrived notice is on its way or unheard, so the
    // service thread's passes do not flood the queue.
    std::atomic<bool> dataNotice{false};

    int32_t Post(int32_t code, const Cy_Variant* extra, int count)
    {
        const HWND handle = window.load();
        if (!handle)
            return -1;
        Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(count + 1);
        if (!args)
            return -1;
        args[0].SetObject(this, 0);
        for (int i = 0; i < count; ++i)
            args[i + 1] = extra[i];
        if (Cy_Window::PostHandleMessage(handle, UINT(code), count + 1, args, &Cy_Canvas::ClearPostMessageArgs) != 0) {
            Cy_Canvas::ClearPostMessageArgs(count + 1, args);
            return -1;
        }
        return 0;
    }

    // The posted message reaches the socket, when it still lives.
    int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        Cy_TCPClientSocketObject* socket = target;
        if (!socket || socket->GetRefCount() <= 0)
            return 0;
        const Cy_ObjectPtr hold(socket);
        return socket->TranslateObjectMessage(id, args, argc, result);
    }

    // The socket's callbacks, on its connect and service threads.
    static void Connected(Cy_Object* owner)
    {
        auto* relay = static_cast<Cy_SocketRelay*>(owner);
        relay->isOpen = true;
        (void)relay->Post(Cy_TCPClientSocketObject::kMsgConnected, nullptr, 0);
    }
    static void DataArrived(Cy_Object* owner, int32_t waiting)
    {
        auto* relay = static_cast<Cy_SocketRelay*>(owner);
        if (waiting <= 0 || relay->dataNotice.exchange(true))
            return;
        const Cy_Variant count(waiting);
        if (relay->Post(Cy_TCPClientSocketObject::kMsgDataArrived, &count, 1) != 0)
            relay->dataNotice = false;
    }
    static void Failed(Cy_Object* owner, int32_t code)
    {
        const Cy_Variant value(code);
        (void)static_cast<Cy_SocketRelay*>(owner)->Post(Cy_TCPClientSocketObject::kMsgError, &value, 1);
    }
};

Cy_TCPClientSocketObject::Cy_TCPClientSocketObject() : m_name("undefined"), m_relay(new Cy_SocketRelay())
{
    if (!m_relay)
        return;
    m_relay->target = this;
    m_socket.SetConnectedCallProc(m_relay.Get(), &Cy_SocketRelay::Connected);
    m_socket.SetDataArrivedCallProc(m_relay.Get(), &Cy_SocketRelay::DataArrived);
    m_socket.SetSocketErrorCallProc(m_relay.Get(), &Cy_SocketRelay::Failed);
}

Cy_TCPClientSocketObject::~Cy_TCPClientSocketObject()
{
    // The connect thread calls back under the socket's lock, so clearing
    // the callbacks waits for a call it is in. The service thread calls
    // back under its registry lock only: it may have read the relay before
    // the callbacks were cleared and still be posting through it. Closing
    // leaves the registry, which waits for that call; only then may the
    // relay go, and the socket's own destructor would close too late.
    m_socket.SetConnectedCallProc(nullptr, nullptr);
    m_socket.SetDataArrivedCallProc(nullptr, nullptr);
    m_socket.SetSocketErrorCallProc(nullptr, nullptr);
    (void)m_socket.Close();
    if (m_relay)
        m_relay->target = nullptr;
}

int32_t Cy_TCPClientSocketObject::TranslateErrno(int32_t code)
{
    static const int32_t table[][2] = {
        {10004, 1},  {10009, 2},  {10013, 3},  {10022, 5},  {10024, 6},  {10035, 7},  {10036, 8},
        {10037, 9},  {10038, 10}, {10039, 11}, {10040, 12}, {10047, 19}, {10049, 21}, {10050, 22},
        {10051, 23}, {10052, 24}, {10053, 25}, {10054, 26}, {10055, 27}, {10056, 28}, {10057, 29},
        {10058, 30}, {10060, 32}, {10061, 33}, {10064, 36}, {10065, 37},
    };
    if (code == 0)
        return 0;
    for (const auto& row : table)
        if (row[0] == code)
            return row[1];
    return 99;
}

Cy_PlatformGlobal* Cy_TCPClientSocketObject::FindPlatformGlobal() const
{
    return cy_local_file::FindPlatformGlobal(m_parent, m_runBase);
}

int32_t Cy_TCPClientSocketObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    SetParentObject(parent);
    return Cy_Object::OnCreate(parent, node, args, argc);
}

void Cy_TCPClientSocketObject::OnDestroy()
{
    m_parent = nullptr;
}

int32_t Cy_TCPClientSocketObject::Post(int32_t code, const Cy_Variant* args, int argc)
{
    if (!m_relay)
        return -1;
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(FindPlatformGlobal());
    if (const HWND handle = windows ? windows->GetPlatformWndHandle() : nullptr)
        m_relay->window = handle;
    return m_relay->Post(code, args, argc);
}

// --- open ------------------------------------------------------------------------------

bool Cy_TCPClientSocketObject::MayConnect(Cy_PlatformGlobal* global, const Cy_XString& host, int32_t port) const
{
    const std::string shown = std::string(host.GetString()) + ":" + std::to_string(port);
    // The application's rules read addresses as URLs; a socket's has no
    // scheme of its own.
    const Cy_XString asUrl(("tcp://" + shown).c_str());
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (urls && urls->CheckValidDomain(asUrl))
        return true;
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(global);
    Cy_PlatformWndHost* application = windows ? windows->GetPlatformWndHost() : nullptr;
    // Nobody to ask and no rule that allows it: refused.
    if (!application || !application->HasApplicationObject() || !application->CanAccessNonPrivate(1))
        return false;
    if (urls && urls->IsTrustDomain(asUrl))
        return true;
    return application->CallUserConfirm(Cy_XString(shown.c_str()), 1) != 0;
}

int32_t Cy_TCPClientSocketObject::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_E_MORE_ARGUMENTS;
    result.SetBoolean(0);
    Cy_PlatformGlobal* global = FindPlatformGlobal();
    const Cy_XString host = args[0].Deref().ToString();
    if (!global || !IsPlainHost(host) || !m_relay)
        return 0;
    const int32_t port = args[1].Deref().ToInt32();
    if (port < 1 || port > 65535 || !MayConnect(global, host, port))
        return 0;
    if (Cy_AppWindowHost* windows = Cy_AppWindowHostOf(global))
        m_relay->window = windows->GetPlatformWndHandle();
    m_pending.Set(nullptr, 0);
    (void)Cy_Socket::InitSocketEnv();
    const int32_t timeout = argc >= 3 ? args[2].Deref().ToInt32() : kDefaultTimeout;
    if (m_socket.Connect(host.GetString(), port, 1, timeout) != 0)
        return 0;
    m_relay->isOpen = false;
    m_relay->dataNotice = false;
    m_address = host;
    m_port = port;
    result.SetBoolean(1);
    return 0;
}

int32_t Cy_TCPClientSocketObject::method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return argc >= 2 ? method_open(args, argc, result) : 0;
}

// --- reading -----------------------------------------------------------------------------

void Cy_TCPClientSocketObject::Receive(bool line, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int32_t asked = args[0].Deref().ToInt32();
    const int32_t size = asked < 0 ? 0 : asked > kMaxReadSize ? kMaxReadSize : asked;
    const int32_t timeout = argc >= 2 ? args[1].Deref().ToInt32() : 0;
    Cy_Buffer bytes;
    int32_t read = 0;
    if (line)
        read = size == 0 ? 0 : m_socket.RecvLine(bytes, size, timeout);
    else
        read = m_socket.RecvData(bytes, size, timeout);
    // The next bytes to arrive are news again.
    if (m_relay)
        m_relay->dataNotice = false;
    if (read < 0) {
        (void)Post(kMsgError, nullptr, 0);
        result.SetBoolean(0);
        return;
    }
    if (read == 0 && size > 0) {
        result.SetBoolean(0);
        return;
    }
    result.SetBinary(bytes.GetData(), read);
}

int32_t Cy_TCPClientSocketObject::method_read(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Receive(false, args, argc, result);
    return 0;
}

int32_t Cy_TCPClientSocketObject::method_readLine(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Receive(true, args, argc, result);
    return 0;
}

// --- writing -----------------------------------------------------------------------------
// Chunks are cut from the front of the one pending buffer and their
// messages are handled in order, so bytes leave in the order they were
// written, also when writes overlap.

bool Cy_TCPClientSocketObject::PostNextChunk()
{
    const int pending = m_pending.GetLength();
    const int32_t limit = m_socket.SendBufSize();
    const int size = limit > 0 && pending > limit ? limit : pending;
    Cy_Variant chunk;
    chunk.SetBinary(m_pending.GetData(), size);
    (void)m_pending.Delete(0, size);
    return Post(m_pending.IsEmpty() ? kMsgSendLast : kMsgSendMore, &chunk, 1) == 0;
}

int32_t Cy_TCPClientSocketObject::method_write(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    uint32_t codePage = kUtf8;
    if (argc >= 2) {
        const Cy_XString charset = args[1].Deref().ToString();
        codePage = cy_findcodepage(charset.GetString() ? charset.GetString() : "");
    }
    const Cy_Variant& value = args[0].Deref();
    bool appended = false;
    if (value.GetTag() == CY_VT_BLOB) {
        const Cy_Buffer bytes = value.GetBlobRaw();
        appended = m_pending.Append(bytes.GetData(), bytes.GetLength());
    } else if (auto* buffer = CyObjectAs<Cy_BufferedObject>(value.ToObject())) {
        appended = m_pending.Append(buffer->GetBuffer().GetData(), buffer->GetBuffer().GetLength());
    } else {
        appended = m_pending.AppendStr(value.ToString(), codePage);
    }
    result.SetBoolean(appended && PostNextChunk());
    return 0;
}

int32_t Cy_TCPClientSocketObject::msg_send(const Cy_Variant* args, int argc, Cy_Variant&)
{
    const Cy_Buffer chunk = argc >= 1 ? args[0].Deref().GetBlobRaw() : Cy_Buffer();
    if (m_socket.SendPacket(chunk) != 0) {
        m_pending.Set(nullptr, 0);
        ErrorPath(m_socket.GetLastError());
        return 0;
    }
    if (HasHandlers(onsend.Get())) {
        Cy_ObjectPtrT<Cy_SocketSendEventInfo> info(new Cy_SocketSendEventInfo());
        if (info) {
            info->bytessent = chunk.GetLength();
            info->bytesremain = m_pending.GetLength();
            (void)onsend->FireEvent(this, info.Get(), 0);
        }
    }
    if (!m_pending.IsEmpty())
        (void)PostNextChunk();
    return 0;
}

// --- closing and errors --------------------------------------------------------------------

int32_t Cy_TCPClientSocketObject::method_close(const Cy_Variant*, int, Cy_Variant& result)
{
    if (Post(kMsgClose, nullptr, 0) != 0)
        CloseConnection(0, Cy_XString());
    result.SetBoolean(1);
    return 0;
}

void Cy_TCPClientSocketObject::CloseConnection(int32_t errnum, const Cy_XString& errmsg)
{
    if (m_socket.Close() == 0)
        m_pending.Set(nullptr, 0);
    Cy_Socket::CleanUpSocketEnv();
    if (!HasHandlers(onclose.Get()))
        return;
    Cy_ObjectPtrT<Cy_SocketCloseEventInfo> info(new Cy_SocketCloseEventInfo());
    if (!info)
        return;
    info->errnum = errnum;
    info->errmsg = errmsg;
    (void)onclose->FireEvent(this, info.Get(), 0);
}

int32_t Cy_TCPClientSocketObject::msg_close(const Cy_Variant* args, int argc, Cy_Variant&)
{
    CloseConnection(argc >= 1 ? args[0].Deref().ToInt32() : 0, argc >= 2 ? args[1].Deref().ToString() : Cy_XString());
    return 0;
}

void Cy_TCPClientSocketObject::FireError(int32_t code)
{
    if (!HasHandlers(onerror.Get()))
        return;
    Cy_ObjectPtrT<Cy_SocketErrorEventInfo> info(new Cy_SocketErrorEventInfo());
    if (!info)
        return;
    info->errnum = TranslateErrno(code);
    if (info->errnum != 0)
        info->errmsg = CySysErrorStr(code);
    (void)onerror->FireEvent(this, info.Get(), 0);
}

void Cy_TCPClientSocketObject::ErrorPath(int32_t code)
{
    if (code == 0)
        return;
    if (code != kConnectionReset) {
        FireError(code);
        return;
    }
    // A reset (also how a peer's close is seen) ends in onclose.
    const Cy_Variant close[] = {Cy_Variant(TranslateErrno(code)), Cy_Variant(CySysErrorStr(code))};
    if (Post(kMsgClose, close, 2) != 0)
        CloseConnection(close[0].ToInt32(), close[1].ToString());
}

int32_t Cy_TCPClientSocketObject::msg_error(const Cy_Variant* args, int argc, Cy_Variant&)
{
    ErrorPath(argc >= 1 ? args[0].Deref().ToInt32() : m_socket.GetLastError());
    return 0;
}

int32_t Cy_TCPClientSocketObject::msg_connected(const Cy_Variant*, int, Cy_Variant&)
{
    if (!HasHandlers(onconnect.Get()))
        return 0;
    Cy_ObjectPtrT<Cy_SocketConnectEventInfo> info(new Cy_SocketConnectEventInfo());
    if (info)
        (void)onconnect->FireEvent(this, info.Get(), 0);
    return 0;
}

int32_t Cy_TCPClientSocketObject::msg_dataArrived(const Cy_Variant* args, int argc, Cy_Variant&)
{
    const int32_t waiting = argc >= 1 ? args[0].Deref().ToInt32() : 0;
    // Unheard, the notice stays raised until a read or a new listener, so
    // waiting bytes nobody listens for cost no further messages.
    if (waiting <= 0 || !HasHandlers(ondataarrived.Get()))
        return 0;
    if (m_relay)
        m_relay->dataNotice = false;
    Cy_ObjectPtrT<Cy_SocketReceiveEventInfo> info(new Cy_SocketReceiveEventInfo());
    if (!info)
        return 0;
    info->bytesread = waiting;
    (void)ondataarrived->FireEvent(this, info.Get(), 0);
    return 0;
}

// --- properties ------------------------------------------------------------------------------

int32_t Cy_TCPClientSocketObject::get_name(Cy_Variant& out) const
{
    out.Set(m_name);
    return 0;
}

int32_t Cy_TCPClientSocketObject::set_name(const Cy_Variant& value)
{
    m_name = value.Deref().ToString();
    return 0;
}

int32_t Cy_TCPClientSocketObject::get_isopen(Cy_Variant& out) const
{
    out.SetBoolean(m_relay && m_relay->isOpen.load());
    return 0;
}

int32_t Cy_TCPClientSocketObject::get_address(Cy_Variant& out) const
{
    out.Set(m_address);
    return 0;
}

int32_t Cy_TCPClientSocketObject::get_port(Cy_Variant& out) const
{
    out.Set(m_port);
    return 0;
}

int32_t Cy_TCPClientSocketObject::get_errno(Cy_Variant& out) const
{
    out.Set(TranslateErrno(m_socket.GetLastError()));
    return 0;
}

int32_t Cy_TCPClientSocketObject::get_errmsg(Cy_Variant& out) const
{
    const int32_t code = m_socket.GetLastError();
    out.Set(code == 0 ? Cy_XString() : CySysErrorStr(code));
    return 0;
}

int32_t Cy_TCPClientSocketObject::get_ondataarrived(Cy_Variant& out)
{
    if (!ondataarrived) {
        ondataarrived = new Cy_EventObject();
        if (ondataarrived)
            ondataarrived->SetName("ondataarrived");
    }
    // A script that reads the event may be about to listen: the next pass
    // of the service thread tells of waiting bytes again.
    if (m_relay)
        m_relay->dataNotice = false;
    out.SetObject(ondataarrived.Get(), 0);
    return 0;
}

// --- user variables ---------------------------------------------------------------------
// Looked up after the object's own members and children, and enumerated
// after the properties and before the children.

int Cy_TCPClientSocketObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                              CY_OBJECT_RELATION relation) const
{
    return m_variables.FindByName(Cy_EventSinkObject::GetObjectByName(name, holder, info, relation), name, holder);
}

int32_t Cy_TCPClientSocketObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    if (m_variables.Get(name, out, flags) == 0)
        return 0;
    return Cy_EventSinkObject::GetVariable(name, out, flags);
}

int32_t Cy_TCPClientSocketObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (m_variables.Assign(name, value) == 0)
        return 0;
    return Cy_EventSinkObject::SetVariable(name, value);
}

int32_t Cy_TCPClientSocketObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    return m_variables.Add(name, value, flags);
}

int32_t Cy_TCPClientSocketObject::DelVariable(const Cy_XString& name)
{
    return m_variables.Delete(name);
}

int Cy_TCPClientSocketObject::GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const
{
    return m_variables.NextEnumerable(*this, index, name, visibleOnly);
}

// --- member tables ---------------------------------------------------------------------------

namespace {

using Sk = Cy_TCPClientSocketObject;

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO SocketRow(const char* name, int32_t id, int32_t typeCode, const char* defaultText,
                                      const char* help, uint32_t flags)
{
    return CyDescribed(CyPropRow<Getter, Setter>(name, id, flags, help, defaultText),
                       {.level = 0, .typeCode = typeCode});
}

template <class Handler>
_MAP_OBJMESSAGE_INFO MessageRow(int32_t id, const char* name, Handler handler)
{
    _MAP_OBJMESSAGE_INFO row{};
    const _MAP_OBJMETHOD_INFO method = CyMethodRow<nullptr>(name, name);
    row.item = method.item;
    row.messageId = id;
    row.info = method.info;
    row.info.handler.byValue = static_cast<CY_METHOD_HANDLER>(handler);
    return row;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_TCPClientSocketObject> {
    static const _MAP_OBJPROP_INFO properties[11];
    static const _MAP_OBJMETHOD_INFO methods[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Sk>::properties[11] = {
    SocketRow<&Sk::get_name, &Sk::set_name>("name", 100, 1, "0", "name", 0x20),
    CyReadOnly(SocketRow<&Sk::get_isopen>("isopen", 101, 2, "", "isopen", 0x60)),
    CyReadOnly(SocketRow<&Sk::get_address>("address", 102, 1, "", "address", 0x40)),
    CyReadOnly(SocketRow<&Sk::get_port>("port", 103, 0, "", "port", 0x40)),
    CyReadOnly(SocketRow<&Sk::get_errno>("errno", 104, 0, "", "errno", 0x60)),
    CyReadOnly(SocketRow<&Sk::get_errmsg>("errmsg", 105, 1, "", "errmsg", 0x60)),
    SocketRow<CyReadEvent<&Sk::onconnect, "onconnect">>(
        "onconnect", 111, 37, "", "onconnect(obj:Object,e:lumetra.SocketConnectEventInfo)", CY_PROPFLAG_EVENT),
    SocketRow<CyReadEvent<&Sk::onsend, "onsend">>(
        "onsend", 112, 37, "", "onsend(obj:Object,e:lumetra.SocketSendEventInfo)", CY_PROPFLAG_EVENT),
    SocketRow<CyRead<&Sk::get_ondataarrived>>("ondataarrived", 113, 37, "",
                                              "ondataarrived(obj:Object,e:lumetra.SocketReceiveEventInfo)",
                                              CY_PROPFLAG_EVENT),
    SocketRow<CyReadEvent<&Sk::onclose, "onclose">>(
        "onclose", 114, 37, "", "onclose(obj:Object,e:lumetra.SocketCloseEventInfo)", CY_PROPFLAG_EVENT),
    SocketRow<CyReadEvent<&Sk::onerror, "onerror">>(
        "onerror", 115, 37, "", "onerror(obj:Object,e:lumetra.SocketErrorEventInfo)", CY_PROPFLAG_EVENT),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Sk>::methods[6] = {
    CyMethodRow<&Sk::method_constructor>("constructor", "constructor(address, port)", 1001, 2, 0, 0x0),
    CyMethodRow<&Sk::method_open>("open", "open(strAddress, nPort[, timeout])", 1002, 2, 0, 0x0),
    CyMethodRow<&Sk::method_close>("close", "close()", 1003, 0, 0, 0x0),
    CyMethodRow<&Sk::method_read>("read", "read(nSize [, nTimeout])", 1004, 1, 0, 0x0),
    CyMethodRow<&Sk::method_readLine>("readLine", "readLine(nSize[, nTimeout])", 1005, 0, 0, 0x0),
    CyMethodRow<&Sk::method_write>("write", "write(objBbuffer[, strCharSet])", 1006, 1, 0, 0x0),
};

using Cy_TCPClientSocketObjectMapBases = CyMapBases<Cy_Object, Cy_EventSinkObject>;
CY_IMPLEMENT_MEMBER_MAPS(Cy_TCPClientSocketObject, Cy_TCPClientSocketObjectMapBases,
                         Cy_ScriptTable<Cy_TCPClientSocketObject>::properties,
                         Cy_ScriptTable<Cy_TCPClientSocketObject>::methods)

_MAP_OBJMESSAGE_INFO* Cy_TCPClientSocketObject::FindObjMessageInfo(int32_t id) const
{
    static _MAP_OBJMESSAGE_INFO rows[] = {
        MessageRow(kMsgConnected, "onconnect", &Sk::msg_connected),
        MessageRow(kMsgSendMore, "onsend", &Sk::msg_send),
        MessageRow(kMsgSendLast, "onsend", &Sk::msg_send),
        MessageRow(kMsgClose, "onclose", &Sk::msg_close),
        MessageRow(kMsgError, "onerror", &Sk::msg_error),
        MessageRow(kMsgDataArrived, "ondataarrived", &Sk::msg_dataArrived),
    };
    for (_MAP_OBJMESSAGE_INFO& row : rows)
        if (row.messageId == id)
            return &row;
    return nullptr;
}
