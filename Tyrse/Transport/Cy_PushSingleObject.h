// Cy_PushSingleObject: the transport over one connection, a
// Cy_PushSingleChannel whose receive thread reads every frame and routes
// the replies to the control request waiting for them.
//
// Today it holds its channel and answers the script calls with 0 and
// nothing done; connecting, the receive thread and the registrations are
// the sessions' part, still to come.
#pragma once

#include "Tyrse/Channel/Cy_PushSingleChannel.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

class Cy_PushSingleObject final : public Cy_PushTransport {
public:
    explicit Cy_PushSingleObject(Cy_PushOwner* owner) : Cy_PushTransport(owner) {}

    Cy_PushRequester* GetRequester() override { return &m_channel; }
    Cy_PushReceiver* GetReceiver() override { return &m_channel; }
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
    void Reset() override { m_channel.Close(); }
    int32_t SendData(Cy_XString) override { return 0; }
    int32_t RequestMessage(const Cy_Variant*, int, Cy_Variant&) override { return 0; }
    bool IsControlOpen() override { return m_channel.IsOpen(); }
    bool IsConnected() override { return m_channel.IsOpen(); }
    const char* GetSourceName() const override { return "Cy_PushSingleObject"; }

    Cy_PushSingleChannel& GetChannel() { return m_channel; }

private:
    Cy_PushSingleChannel m_channel;
};
