// Cy_PushObject: the script class "Tyrse", a non-visual object a form
// declares among its invisible objects. It holds the connection settings as
// script properties, owns exactly one transport (single or dual channel,
// chosen by "channeltype"), the receive queue, the receive thread, the
// message layouts, the address list and the server keys, keeps the
// variables scripts add at run time, and fires "onerror" and
// "onkeepalive". Its nine script methods are the transport's.
//
// The class is split by area: Cy_PushObject.cpp (life cycle, type identity,
// class object, the transport, receive items on the UI thread),
// Cy_PushObjectProperties.cpp (the property and method rows and the
// accessors with work of their own), Cy_PushObjectVariables.cpp (variables,
// method calls by name, enumeration), Cy_PushObjectOwner.cpp (the
// operations the transports and queues call back into),
// Cy_PushObjectLayouts.cpp ("layouturl").
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "Tyrse/Binding/Cy_BindDatasetGrid.h"
#include "Tyrse/Binding/Cy_PushDecoder.h"
#include "Tyrse/Layout/Cy_LayOut.h"
#include "Tyrse/Object/Cy_ControlQueueManager.h"
#include "Tyrse/Object/Cy_TimerControl.h"
#include "Tyrse/Owner/Cy_IP.h"
#include "Tyrse/Owner/Cy_PushOwner.h"
#include "Tyrse/Queue/Cy_RecvQueueManager.h"
#include "Tyrse/Queue/Cy_ServerKey.h"
#include "Tyrse/Transport/Cy_PushTransport.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class Cy_Enum;
class Cy_EnumInfo;
class Cy_PlatformGlobal;

// The channel types: "dual" 2, "single" 1.
extern Cy_EnumInfo g_Enum_ChannelType;

class Cy_PushObject : public Cy_EventSinkObject, public Cy_PushOwner, public Cy_PushDecodeHost {
    CY_DECLARE_CLASS_OBJECT(Cy_PushObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The engine message that carries a receive request to the UI thread.
    static constexpr int32_t kMsgRecvItem = 3861;
    // How long destroying the object waits for the receive thread, whose
    // reads end once the connections are closed.
    static constexpr int32_t kRecvThreadStopMs = 5000;
    // How long it waits for the receive queue's worker.
    static constexpr int32_t kRecvQueueStopMs = 5000;
    // How long it waits for the control queue's worker, whose exchange ends
    // once the connections are closed.
    static constexpr int32_t kControlQueueStopMs = 5000;
    // Variable attributes (the low byte of AddVariable's flags).
    enum : int { kVariableHidden = 1, kVariableFixed = 2 };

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
    Cy_Object* GetRunBaseObject() const override { return m_runBase; }
    void SetRunBaseObject(Cy_Object* base) override { m_runBase = base; }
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
    Cy_IPPtr PickNextAddress() override;
    void ClearTriedMarks() override;
    Cy_XString GetConnectedHost() const override;
    int32_t GetConnectedPort() const override;
    int32_t QueueKeyRestored(Cy_Object* value) override;
    Cy_ServerKeyArrayObject& GetServerKeys() override;
    void DropServerKeys() override;
    std::unique_lock<std::mutex> LockServerKeys() override;
    Cy_ServerKeyArrayObjectPtr CopyServerKeys() override;
    Cy_Object& GetOwnerObject() override { return *this; }
    Cy_Thread& GetRecvThread() override { return m_recvThread; }
    int32_t PostItem(PushRecvItemPtr item) override;
    void ReplaceTimerWindow(Cy_PushTransport* transport) override;
    void StopTimers() override;
    void AddDatasetGridBinding(Cy_Object* dataset, Cy_Component* grid) override;

    // --- what the decoding needs (Cy_PushDecodeHost) ----------------------------
    Cy_Object& GetHostObject() override { return *this; }
    bool IsDebugTrace() const override { return m_debug; }
    plat::CriticalSection& GetDatasetLock() override { return m_datasetLock; }
    void FireServerError(int32_t code) override;
    Cy_BindDatasetGridArrayObject* GetBindings() const override { return m_bindings.Get(); }
    Cy_CommandControlArrayObject* GetCommandControls() const override;
    void SendData(const Cy_XString& payload) override;
    Cy_XString& LastMessageKey() override { return m_lastMessageKey; }
    Cy_PushDecodeState* GetDecodeState() override { return &m_decodeState; }
    void FireDecodeError(int32_t code, const Cy_XString& text) override { FireError(code, text); }

    // --- for the parts of the library and its tests -----------------------------
    Cy_PushTransport* GetTransport() const { return m_transport.get(); }
    Cy_IPArrayObject* GetAddressList() const { return m_addresses.Get(); }
    Cy_RecvQueueManager& GetRecvQueue() { return *m_recvQueue; }
    Cy_ControlQueueManager& GetControlQueue() { return *m_controlQueue; }
    Cy_TimerControl* GetTimerWindow() const { return m_timerWindow.Get(); }
    // Replaces the transport as a new channel type does: refused (-1,
    // nothing changed) while a connection is open, the receive thread runs
    // or the control worker cannot be brought to rest; otherwise the
    // waiting control requests are dropped, the timers and their window go
    // and transport takes the old one's place. 0.
    int32_t ReplaceTransport(std::unique_ptr<Cy_PushTransport> transport);
    // The event objects, null until a script first reads them.
    Cy_EventObject* GetErrorEvent() const { return onerror.Get(); }
    Cy_EventObject* GetKeepAliveEvent() const { return onkeepalive.Get(); }
    // Reads the layout document text into the layout list: 0 or -1.
    int32_t LoadLayoutXml(const char* text, size_t length);

    // The attribute byte a variable was added with, and whether any of
    // bits 8-15 was set then; 0 and false for none.
    int GetVariableAttributes(const Cy_XString& name) const;
    bool HasVariableHighAttributes(const Cy_XString& name) const;

    // --- script accessors with work of their own (the rest are rows over
    // the fields, Cy_PushObjectProperties.cpp) --------------------------------------
    int32_t set_name(const Cy_Variant& value);
    int32_t set_iplist(const Cy_Variant& value);
    // A setting's row writes it under the settings lock: the worker
    // threads read the settings as one value (GetSettings).
    template <auto Member>
    int32_t set_setting(const Cy_Variant& value);
    int32_t get_layouturl(Cy_Variant& out) const;
    int32_t set_layouturl(const Cy_Variant& value);
    int32_t get_channeltype(Cy_Variant& out) const;
    int32_t set_channeltype(const Cy_Variant& value);
    int32_t get_errorcode(Cy_Variant& out) const;
    int32_t get_errormsg(Cy_Variant& out) const;
    int32_t get_parent(Cy_Variant& out) const;
    int32_t get_commandlist(Cy_Variant& out) const;

    // A script method carried out by the transport: the call passes on
    // unchanged (0 and nothing done while there is none).
    template <int32_t (Cy_PushTransport::*Operation)(const Cy_Variant*, int, Cy_Variant&)>
    int32_t ForwardToTransport(const Cy_Variant* args, int argc, Cy_Variant& result)
    {
        return m_transport ? (m_transport.get()->*Operation)(args, argc, result) : 0;
    }

private:
    // The platform global of an owner: a form's, the application's, or a
    // platform global itself; null for anything else.
    static Cy_PlatformGlobal* PlatformGlobalOf(const Cy_Object* owner);
    // A new transport for a channel-type text: single for "single" in any
    // letter case, dual for anything else.
    std::unique_ptr<Cy_PushTransport> MakeTransport(const Cy_XString& channelType);
    // Stops the receive thread and the queues' workers, closing the
    // connections first and, when asked, giving back the hand-offs waiting
    // on the UI thread; nothing reaches the UI thread afterwards.
    void StopThreads(bool giveBackHandOffs);
    // The receive item the UI thread was handed, by kind.
    void ProcessRecvItem(PushRecvItemPtr item);
    // Gives back the receive hand-offs the queue's worker is waiting on
    // (they answer "not handled"): UI thread only, as its window's queue is.
    void CancelPendingHandOffs();
    // Stops the receive queue's worker, giving back (when asked) the
    // hand-offs it posts meanwhile; bounded by kRecvQueueStopMs.
    void StopRecvQueue(bool giveBackHandOffs);
    // On the receive queue's worker, after a send during which the object
    // was destroyed: hands the worker's hold of it to the UI thread, so that
    // the object never ends on the worker (which would wait for itself).
    void HandHoldToUiThread(Cy_Window& window);
    // The timers of the keep-alive cycle (Cy_PushObjectSession.cpp).
    void StartTimers();
    void RestartQuietTimer();
    void DestroyTimerWindow();
    void DestroyTimerWindowLocked();
    // Fires onerror with a code and text, when it has a handler.
    void FireError(int32_t code, const Cy_XString& text);
    // The connection is lost: reset the transport, then onerror.
    void HandleLostConnection();
    // Fires onerror with the last error, when it has a handler.
    void FireLostConnection();
    void FireKeepAlive();
    // The variable of a name, or null.
    Cy_Variable* FindVariable(const Cy_XString& name) const;

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_PlatformGlobalRef m_platformGlobal;  // counted, from OnCreate
    Cy_XString m_name;
    // Guards the settings below that GetSettings hands the worker threads;
    // only the UI thread writes them.
    mutable std::mutex m_settingsLock;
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
    // Read by the queue workers, filled on the UI thread.
    std::atomic<Cy_PlatformGlobal*> m_cachedGlobal{nullptr};
    Cy_Object* m_parent = nullptr;
    Cy_Object* m_runBase = nullptr;
    // The last error: written from the worker threads, read on the UI thread.
    mutable std::mutex m_lastErrorLock;
    int32_t m_lastErrorCode = 0;
    Cy_XString m_lastErrorText;
    Cy_XString m_fallbackHost;
    int32_t m_fallbackPort = 0;
    Cy_Thread m_recvThread;
    // Set once the object is being destroyed.
    std::atomic<bool> m_destroying{false};
    std::unique_ptr<Cy_RecvQueueManager> m_recvQueue;
    Cy_LayOutArrayObjectPtr m_layouts;
    // The address list and its tried marks: replaced and cleared on the UI
    // thread, drawn from by a reconnecting worker.
    std::mutex m_addressLock;
    Cy_IPArrayObjectPtr m_addresses;
    std::unique_ptr<Cy_PushTransport> m_transport;
    int32_t m_timer2Period = 60;
    // Written on the UI thread; copied by the workers under the lock.
    std::mutex m_serverKeyLock;
    Cy_ServerKeyArrayObjectPtr m_serverKeys;
    plat::CriticalSection m_datasetLock;
    Cy_ObjectPtrT<Cy_VariableArrayObject> m_variables;
    // The attributes of the variables added with any; keyed by name.
    struct VariableMark {
        uint8_t attributes = 0;
        bool high = false;
    };
    std::unordered_map<std::string, VariableMark> m_variableMarks;
    Cy_XString m_lastMessageKey;
    Cy_PushDecodeState m_decodeState;
    std::unique_ptr<Cy_ControlQueueManager> m_controlQueue;
    // Guards which timer window there is; see Cy_PushObjectSession.cpp.
    mutable std::recursive_mutex m_timerWindowLock;
    Cy_ObjectPtrT<Cy_TimerControl> m_timerWindow;
    // Set while the UI thread processes a receive item: the queue's worker
    // then waits on this very thread and cannot end before it returns.
    int32_t m_itemDepth = 0;
    Cy_BindDatasetGridArrayObjectPtr m_bindings;
};
