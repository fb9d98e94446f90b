// Cy_PushDualObject: the transport over two connections to one server, a
// control channel for authentication, control requests and keep-alives,
// and a data channel, authenticated with the control channel's reply
// text, that the receive thread reads. It never resumes a session and
// sends no "DATA" or "REQD".
//
// The control channel has no lock of its own, and the control worker, the
// re-registration after a reconnect and the reconnect itself all use it:
// its requests go through one lock here (the requester the transport
// hands out).
#pragma once

#include "Tyrse/Channel/Cy_PushControlChannel.h"
#include "Tyrse/Channel/Cy_PushDataChannel.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

#include <atomic>
#include <mutex>

class Cy_PushDualObject final : public Cy_PushTransport {
public:
    explicit Cy_PushDualObject(Cy_PushOwner* owner) : Cy_PushTransport(owner), m_requester(*this)
    {
        BindEnd(m_control);
        BindEnd(m_data);
    }
    ~Cy_PushDualObject() override { End(); }

    Cy_PushRequester* GetRequester() override { return &m_requester; }
    Cy_PushReceiver* GetReceiver() override { return &m_data; }
    void OnStatus(int32_t code, Cy_XString text) override;
    int32_t Reconnect(int32_t fromThread) override;
    int32_t Connect(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t DisConnect(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    void Reset() override;
    void CloseConnections() override { CloseBoth(); }
    int32_t SendData(Cy_XString) override { return 0; }
    int32_t RequestMessage(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    bool IsControlOpen() override { return m_control.IsOpen(); }
    bool IsConnected() override { return m_control.IsOpen() && m_data.IsOpen(); }
    const char* GetSourceName() const override { return "Cy_PushDualObject"; }

    int32_t GetClosing() const { return IsClosing() ? 1 : 0; }
    int32_t SetClosing(int32_t value)
    {
        Cy_PushTransport::SetClosing(value != 0);
        return value;
    }
    using Cy_PushTransport::SetClosing;

    Cy_PushControlChannel& GetControlChannel() { return m_control; }
    Cy_PushDataChannel& GetDataChannel() { return m_data; }

protected:
    void ShutdownForReconnect() override
    {
        m_data.Shutdown();
        m_control.Shutdown();
    }
    void CloseForReconnect() override { CloseBoth(); }
    void ApplyKeepTimeout(int32_t seconds) override;

private:
    // The control channel's requester, one request at a time.
    class SerialRequester final : public Cy_PushRequester {
    public:
        explicit SerialRequester(Cy_PushDualObject& transport) : m_transport(transport) {}
        Cy_Socket& GetSocket() override { return m_transport.m_control.GetSocket(); }
        Cy_PushChannel& GetChannel() override { return m_transport.m_control; }
        int32_t Request(const Cy_Buffer& frame, PushFrameRecord& reply, int32_t kind, int32_t timeout) override
        {
            const std::lock_guard<std::mutex> hold(m_transport.m_requestLock);
            const int32_t keepTimeout = m_transport.m_keepTimeout.exchange(0);
            if (keepTimeout > 0)
                m_transport.m_control.SetKeepAliveTimeout(keepTimeout);
            return m_transport.m_control.Request(frame, reply, kind, timeout);
        }

    private:
        Cy_PushDualObject& m_transport;
    };

    // Closes both channels from any thread: the data channel as the
    // receive thread's (CloseReadChannel), the control channel once no
    // request runs on it (a shutdown ends the one in progress). Not while
    // holding the request lock.
    void CloseBoth();
    // The data channel after an accepted control channel: its result.
    int32_t ConnectData(int32_t attempts, int32_t retry, int32_t timeout);
    // The "Connect Fail" report of a data channel that failed.
    void ReportConnectFail();

    Cy_PushControlChannel m_control;
    Cy_PushDataChannel m_data;
    std::mutex m_requestLock;
    // A new keep-alive time-out for the control channel, taken up by the
    // next request (the channel reads it while a request runs); 0 none.
    std::atomic<int32_t> m_keepTimeout{0};
    SerialRequester m_requester;
};
