// Cy_PushObject: the script class "Tyrse", a non-visual object a form
// declares among its invisible objects. It holds the connection settings as
// script properties, owns exactly one transport (single or dual channel,
// chosen by "channeltype"), the receive queue, the receive thread, the
// message layouts, the address list and the server keys, keeps the
// variables scripts add at run time, and fires "onerror" and
// "onkeepalive". Its nine script methods are the transport's.
//
// The class is split by area: Cy_PushObject.cpp (life cycle, type identity,
// class object), Cy_PushObjectProperties.cpp (the property rows and their
// accessors), Cy_PushObjectVariables.cpp (variables, method calls by name,
// enumeration), Cy_PushObjectOwner.cpp (the operations the transports and
// queues call back into), Cy_PushObjectLayouts.cpp ("layouturl").
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Owner/Cy_IP.h"
#include "Tyrse/Owner/Cy_PushOwner.h"
#include "Tyrse/Queue/Cy_RecvQueueManager.h"
#include "Tyrse/Queue/Cy_ServerKey.h"
#include "Tyrse/Transport/Cy_PushTransport.h"
#include "platform/sync/CriticalSection.h"

#include <cstdint>
#include <memory>
#include <mutex>

class Cy_Enum;
class Cy_EnumInfo;
class Cy_PlatformGlobal;

// The channel types: "dual" 2, "single" 1.
extern Cy_EnumInfo g_Enum_ChannelType;

class Cy_PushObject : public Cy_EventSinkObject, public Cy_PushOwner {
    CY_DECLARE_CLASS_OBJECT(Cy_PushObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The engine message that carries a receive request to the UI thread.
    static constexpr int32_t kMsgRecvItem = 3861;

    Cy_PushObject();
    ~Cy_PushObject() override;

    // --- object operations --------------------------------------------------
    const char* GetTypeName() const override { return _TypeName(); }
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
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
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    int32_t SetInit(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void OnDestroy() override;
    int32_t OnCreated() override { return 0; }
    int GetNextEnumerable(int index, Cy_XString& name, int skip) const override;
    int32_t MessageProc(int32_t code, const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // --- the owner operations (Cy_PushOwner) -----------------------------------
    Cy_PlatformGlobal* GetPlatformGlobal() override;
    int32_t GetTimeout() const override;
    Cy_PushSettings GetSettings() const override;
    Cy_XString GetSysErrorText(int32_t error) const override;
    int32_t Reconnect(int32_t fromThread) override;
    int32_t OnRecvFrame(PushFrameRecordPtr record) override;
    void NotifyStatus(int32_t code, const Cy_XString& text) override;
    int32_t QueueTimerStart() override;
    int32_t PostRecvItem(Cy_RecvReqObject* request) override;
    int32_t AddControlRequest(const Cy_XString& type, const Cy_XString& keys, int32_t kind) override;
    void WriteSystemLog(const Cy_XString& text) override;
    Cy_LayOutArrayObject* GetLayoutList() const override { return m_layouts.Get(); }
    void SetLastError(int32_t code, const Cy_XString& text) override;
    void GetLastError(int32_t& code, Cy_XString& text) const override;
    Cy_IP* PickNextAddress() override;
    void ClearTriedMarks() override;
    Cy_XString GetConnectedHost() const override;
    int32_t GetConnectedPort() const override;
    int32_t QueueKeyRestored(Cy_Object* value) override;
    Cy_ServerKeyArrayObject& GetServerKeys() override;
    void DropServerKeys() override;

    // --- for the parts of the library and its tests -----------------------------
    Cy_PushTransport* GetTransport() const { return m_transport.get(); }
    Cy_IPArrayObject* GetAddressList() const { return m_addresses.Get(); }
    Cy_RecvQueueManager& GetRecvQueue() { return *m_recvQueue; }
    Cy_Thread& GetRecvThread() { return m_recvThread; }
    // Reads the layout document text into the layout list: 0 or -1.
    int32_t LoadLayoutXml(const char* text, size_t length);

    // --- script accessors ------------------------------------------------------------
    int32_t get_name(Cy_Variant& out) const;
    int32_t set_name(const Cy_Variant& value);
    int32_t get_timeout(Cy_Variant& out) const;
    int32_t set_timeout(const Cy_Variant& value);
    int32_t get_retry(Cy_Variant& out) const;
    int32_t set_retry(const Cy_Variant& value);
    int32_t get_userid(Cy_Variant& out) const;
    int32_t set_userid(const Cy_Variant& value);
    int32_t get_sessionid(Cy_Variant& out) const;
    int32_t set_sessionid(const Cy_Variant& value);
    int32_t get_iplist(Cy_Variant& out) const;
    int32_t set_iplist(const Cy_Variant& value);
    int32_t get_layouturl(Cy_Variant& out) const;
    int32_t set_layouturl(const Cy_Variant& value);
    int32_t get_controlretry(Cy_Variant& out) const;
    int32_t set_controlretry(const Cy_Variant& value);
    int32_t get_keepalivetime(Cy_Variant& out) const;
    int32_t set_keepalivetime(const Cy_Variant& value);
    int32_t get_keeptimeout(Cy_Variant& out) const;
    int32_t set_keeptimeout(const Cy_Variant& value);
    int32_t get_debug(Cy_Variant& out) const;
    int32_t set_debug(const Cy_Variant& value);
    int32_t get_sess(Cy_Variant& out) const;
    int32_t set_sess(const Cy_Variant& value);
    int32_t get_channeltype(Cy_Variant& out) const;
    int32_t set_channeltype(const Cy_Variant& value);
    int32_t get_errorcode(Cy_Variant& out) const;
    int32_t get_errormsg(Cy_Variant& out) const;
    int32_t get_parent(Cy_Variant& out) const;
    int32_t get_commandlist(Cy_Variant& out) const;
    int32_t get_onerror(Cy_Variant& out);
    int32_t get_onkeepalive(Cy_Variant& out);

    int32_t method_connect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_disConnect(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_command(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_suspend(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_resume(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCurrentIP(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCurrentPort(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_mappingdatasetgrid(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_requestMessage(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    // Fires onerror with the last error (the receive item of a lost
    // connection), when it has a handler.
    void FireLostConnection();

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_ObjectPtr m_platformGlobal;  // counted, from OnCreate
    Cy_XString m_name;
    int32_t m_timeout = 30;
    int32_t m_retry = 1;
    Cy_XString m_ipListText;
    Cy_XString m_userId;
    Cy_XString m_sessionId;
    Cy_XString m_layoutUrl;
    int32_t m_controlRetry = 5;
    int32_t m_keepAliveTime = 30;
    int32_t m_keepTimeout = 60;
    bool m_debug = false;
    bool m_sess = false;
    std::unique_ptr<Cy_Enum> m_channelType;
    Cy_ObjectPtrT<Cy_EventObject> onerror;
    Cy_ObjectPtrT<Cy_EventObject> onkeepalive;
    Cy_PlatformGlobal* m_cachedGlobal = nullptr;
    Cy_Object* m_parent = nullptr;
    // The last error: written from the worker threads, read on the UI thread.
    mutable std::mutex m_lastErrorLock;
    int32_t m_lastErrorCode = 0;
    Cy_XString m_lastErrorText;
    Cy_XString m_fallbackHost;
    int32_t m_fallbackPort = 0;
    Cy_Thread m_recvThread;
    std::unique_ptr<Cy_RecvQueueManager> m_recvQueue;
    Cy_LayOutArrayObjectPtr m_layouts;
    Cy_IPArrayObjectPtr m_addresses;
    std::unique_ptr<Cy_PushTransport> m_transport;
    int32_t m_timer2Period = 60;
    Cy_ServerKeyArrayObjectPtr m_serverKeys;
    plat::CriticalSection m_datasetLock;
    Cy_ObjectPtrT<Cy_VariableArrayObject> m_variables;
    Cy_XString m_lastMessageKey;
};
