// Cy_PushDualObject: the transport over two connections, a control channel
// for authentication, control requests and keep-alives, and a data channel
// the receive thread reads.
//
// Today it holds its channels and answers the script calls with 0 and
// nothing done; connecting, the receive thread and the registrations are
// the sessions' part, still to come.
#pragma once

#include "Tyrse/Channel/Cy_PushControlChannel.h"
#include "Tyrse/Channel/Cy_PushDataChannel.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

class Cy_PushDualObject final : public Cy_PushTransport {
public:
    explicit Cy_PushDualObject(Cy_PushOwner* owner) : Cy_PushTransport(owner) {}

    Cy_PushRequester* GetRequester() override { return &m_control; }
    Cy_PushReceiver* GetReceiver() override { return &m_data; }
    void OnStatus(int32_t, Cy_XString) override {}
    int32_t Reconnect(int32_t) override { return -1; }
    int32_t Connect(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t DisConnect(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t Suspend(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t Resume(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t GetCurrentIP(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t GetCurrentPort(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    int32_t SetKeepTimeout(const Cy_Variant&) override { return 0; }
    int32_t GetKeepTimeout(Cy_Variant&) override { return 0; }
    void Reset() override
    {
        m_data.Close();
        m_control.Close();
    }
    int32_t SendData(Cy_XString) override { return 0; }
    int32_t RequestMessage(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    bool IsControlOpen() override { return m_control.IsOpen(); }
    bool IsConnected() override { return m_control.IsOpen() && m_data.IsOpen(); }
    const char* GetSourceName() const override { return "Cy_PushDualObject"; }

    Cy_PushControlChannel& GetControlChannel() { return m_control; }
    Cy_PushDataChannel& GetDataChannel() { return m_data; }

private:
    Cy_PushControlChannel m_control;
    Cy_PushDataChannel m_data;
};
