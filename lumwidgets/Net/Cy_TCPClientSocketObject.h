// Cy_TCPClientSocketObject: the script class "TCPClientSocket", a TCP
// client connection a script opens to an address and port (under the
// application's access rules), writes text or bytes to, reads bytes or
// lines from and closes, with the events onconnect, onsend, ondataarrived,
// onclose and onerror. The connection is the base library's asynchronous
// socket, which connects on a thread of its own and is watched by the
// process's socket service thread.
//
// Every event reaches the script on the UI thread: what the connect and
// service threads report is posted to the application's platform window
// (one queue, so in the order it happened) and fired there. Writes are cut
// into chunks of the socket's send-buffer size, one posted message each,
// so a long write never holds the message loop for more than one chunk.
#pragma once

#include "lumbase/net/Cy_Socket.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumwidgets/Common/Cy_UserVariables.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_PlatformGlobal;
class Cy_SocketRelay;

class Cy_TCPClientSocketObject : public Cy_EventSinkObject {
    CY_DECLARE_WIDGET_CLASS(Cy_TCPClientSocketObject, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The engine messages of the class, posted with the socket as their
    // target and handled on the UI thread.
    enum : int32_t {
        kMsgConnected = 3851,
        kMsgSendMore = 3852,
        kMsgSendLast = 3853,
        kMsgClose = 3854,
        kMsgError = 3855,
        kMsgDataArrived = 3856,
    };
    // The wait for a connection when open names none, in seconds.
    static constexpr int32_t kDefaultTimeout = 10000;
    // The most one read or readLine takes: the buffer for it is made before
    // the bytes arrive, so a script's size is not trusted beyond this.
    static constexpr int32_t kMaxReadSize = 4 << 20;

    Cy_TCPClientSocketObject();
    ~Cy_TCPClientSocketObject() override;

    // The script's errno of a Windows Sockets error code: 0 for 0, the
    // table's number for a listed code, 99 for any other.
    static int32_t TranslateErrno(int32_t code);
    // The system's send-buffer size of the connection (0 without one): the
    // size of the chunks a write is sent in.
    int32_t SendBufferSize() { return m_socket.SendBufSize(); }

    // Object operations.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_Object::AddVariable;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;
    Cy_Object* GetParentObject() const override { return m_parent; }
    void SetParentObject(const Cy_Object* parent) override { m_parent = const_cast<Cy_Object*>(parent); }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
    Cy_Object* GetDerivedObject() const override { return m_derived; }
    void SetDerivedObject(const Cy_Object* derived) override { m_derived = const_cast<Cy_Object*>(derived); }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;
    _MAP_OBJMESSAGE_INFO* FindObjMessageInfo(int32_t id) const override;
    int32_t MessageProc(int32_t, const Cy_Variant*, int, Cy_Variant&) override { return 0; }

    // Script accessors.
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_isopen(Cy_Variant& out) const;
    int32_t get_address(Cy_Variant& out) const;
    int32_t get_port(Cy_Variant& out) const;
    int32_t get_errno(Cy_Variant& out) const;
    int32_t get_errmsg(Cy_Variant& out) const;
    int32_t get_ondataarrived(Cy_Variant& out);

    int32_t method_constructor(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_open(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_read(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_readLine(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_write(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The handlers of the class's messages (UI thread).
    int32_t msg_connected(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t msg_send(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t msg_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t msg_dataArrived(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    template <class>
    friend struct Cy_ScriptTable;

    Cy_PlatformGlobal* FindPlatformGlobal() const;
    // Whether the application lets the script reach host:port, asking the
    // user when its rules say so.
    bool MayConnect(Cy_PlatformGlobal* global, const Cy_XString& host, int32_t port) const;
    // Posts a message of this socket to the platform window: 0, or -1 when
    // there is none to post to.
    int32_t Post(int32_t code, const Cy_Variant* args, int argc);
    // Cuts the next chunk from the front of the pending bytes and posts it.
    bool PostNextChunk();
    void Receive(bool line, const Cy_Variant* args, int argc, Cy_Variant& result);
    void CloseConnection(int32_t errnum, const Cy_XString& errmsg);
    void ErrorPath(int32_t code);
    void FireError(int32_t code);

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_XString m_name;
    Cy_ObjectPtrT<Cy_EventObject> onconnect;
    Cy_ObjectPtrT<Cy_EventObject> onsend;
    Cy_ObjectPtrT<Cy_EventObject> ondataarrived;
    Cy_ObjectPtrT<Cy_EventObject> onclose;
    Cy_ObjectPtrT<Cy_EventObject> onerror;
    Cy_AsyncSocket m_socket;
    // What the socket's threads report to; it outlives this object in the
    // messages already posted.
    Cy_ObjectPtrT<Cy_SocketRelay> m_relay;
    Cy_Object* m_parent = nullptr;
    Cy_Object* m_runBase = nullptr;
    Cy_Object* m_derived = nullptr;
    Cy_XString m_address;
    int32_t m_port = -1;
    Cy_Buffer m_pending;
    Cy_UserVariables m_variables;
};
