// The dual transport's data connection: it authenticates with the control
// connection's reply text as its second credential, and the receive thread
// reads the server's frames from it.
#pragma once

#include "Tyrse/Channel/Cy_PushChannel.h"

class Cy_PushDataChannel : public Cy_PushChannel, public Cy_PushReceiver {
public:
    int32_t Connect(const char* host, int32_t port, int32_t attempts, int32_t timeout) override;
    int32_t Authenticate(int32_t timeout);

    Cy_Socket& GetSocket() override { return m_socket; }
    Cy_PushChannel& GetChannel() override { return *this; }
    int32_t Read(PushFrameRecord& record, int32_t timeout) override;
};
