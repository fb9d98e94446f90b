// Cy_PushSingleObject: the transport over one connection, a
// Cy_PushSingleChannel whose receive thread reads every frame and routes
// the replies to the control request waiting for them. With "sess" set a
// reconnect goes back to the same server and resumes the session ("SESS")
// instead of authenticating again.
#pragma once

#include "Tyrse/Channel/Cy_PushSingleChannel.h"
#include "Tyrse/Transport/Cy_PushTransport.h"

class Cy_PushSingleObject final : public Cy_PushTransport {
public:
    explicit Cy_PushSingleObject(Cy_PushOwner* owner) : Cy_PushTransport(owner) { BindEnd(m_channel); }
    ~Cy_PushSingleObject() override { End(); }

    Cy_PushRequester* GetRequester() override { return &m_channel; }
    Cy_PushReceiver* GetReceiver() override { return &m_channel; }
    void OnStatus(int32_t code, Cy_XString text) override;
    int32_t Reconnect(int32_t fromThread) override;
    int32_t Connect(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t DisConnect(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    void Reset() override;
    void CloseConnections() override { CloseChannel(); }
    int32_t SendData(Cy_XString payload) override;
    int32_t RequestMessage(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    bool IsControlOpen() override { return m_channel.IsOpen(); }
    bool IsConnected() override { return m_channel.IsOpen(); }
    const char* GetSourceName() const override { return "Cy_PushSingleObject"; }

    Cy_PushSingleChannel& GetChannel() { return m_channel; }

protected:
    void ShutdownForReconnect() override { m_channel.Shutdown(); }
    void CloseForReconnect() override { CloseChannel(); }
    void ApplyKeepTimeout(int32_t seconds) override;

private:
    void CloseChannel();
    // One reconnect attempt on the address in use: true when it succeeded.
    bool ReconnectAttempt(bool sess, int32_t& result);

    Cy_PushSingleChannel m_channel;
};
