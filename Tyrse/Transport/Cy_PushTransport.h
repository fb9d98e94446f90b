// Cy_PushTransport: everything of one push client that touches the
// connection to its server (connect and authenticate, the receive thread,
// registering message keys, keep-alive, reconnect, the good-bye), behind
// one interface with two answers: Cy_PushSingleObject over one connection
// and Cy_PushDualObject over a control and a data connection. The push
// client object owns exactly one and forwards nine script methods to it
// unchanged.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "Tyrse/Binding/Cy_CommandControl.h"

#include <atomic>
#include <cstdint>

class Cy_IP;
class Cy_PushOwner;
class Cy_PushReceiver;
class Cy_PushRequester;

class Cy_PushTransport {
public:
    explicit Cy_PushTransport(Cy_PushOwner* owner) : m_owner(owner) {}
    virtual ~Cy_PushTransport() = default;
    Cy_PushTransport(const Cy_PushTransport&) = delete;
    Cy_PushTransport& operator=(const Cy_PushTransport&) = delete;

    virtual Cy_PushRequester* GetRequester() = 0;
    virtual Cy_PushReceiver* GetReceiver() = 0;
    virtual void OnStatus(int32_t code, Cy_XString text) = 0;
    // 0 when reconnected, else an error code.
    virtual int32_t Reconnect(int32_t fromThread) = 0;

    // Script calls: arguments, count, result; 0 or an engine error code.
    virtual int32_t Connect(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;
    virtual int32_t DisConnect(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;
    // The registrations (Cy_PushCommands.cpp), the same on both transports.
    virtual int32_t Command(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t Suspend(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;
    virtual int32_t Resume(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;
    virtual int32_t GetCurrentIP(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;
    virtual int32_t GetCurrentPort(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;
    virtual int32_t MappingDatasetGrid(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t SetKeepTimeout(const Cy_Variant& value) = 0;
    virtual int32_t GetKeepTimeout(Cy_Variant& out) = 0;
    // 0, or -1 for a form or dataset argument that is none; never touch
    // the result.
    virtual int32_t AddCommand(const Cy_Variant* args, int argc, Cy_Variant& result);
    virtual int32_t RemoveCommand(const Cy_Variant* args, int argc, Cy_Variant& result);
    // Stops the timers, closes the connections, drops the command controls
    // and the owner's server keys, clears the tried marks.
    virtual void Reset() = 0;
    virtual int32_t SendData(Cy_XString payload) = 0;
    virtual int32_t RequestMessage(const Cy_Variant* args, int argc, Cy_Variant& result) = 0;

    // The channel control requests go out on is open (the registrations
    // send only then); every channel of the transport is open.
    virtual bool IsControlOpen() = 0;
    virtual bool IsConnected() = 0;
    // The source name of the transport's reports.
    virtual const char* GetSourceName() const = 0;

    Cy_PushOwner* GetOwner() const { return m_owner; }
    // Set while the transport itself ends the connection.
    bool IsClosing() const { return m_closing.load(); }
    void SetClosing(bool closing) { m_closing.store(closing); }
    Cy_CommandControlArrayObject* GetCommandList() const { return m_commands.Get(); }
    void SetCommandList(Cy_CommandControlArrayObject* list) { m_commands = list; }
    Cy_IP* GetAddressInUse() const { return m_address.load(); }
    void SetAddressInUse(Cy_IP* address) { m_address.store(address); }

protected:
    Cy_PushOwner* const m_owner;
    std::atomic<bool> m_closing{false};
    Cy_CommandControlArrayObjectPtr m_commands;
    std::atomic<Cy_IP*> m_address{nullptr};
};
