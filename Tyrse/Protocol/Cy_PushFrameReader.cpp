// Reading one frame from a socket.
#include "Tyrse/Protocol/Cy_PushFrameReader.h"

#include "lumbase/net/Cy_Socket.h"

Cy_PushReadVariant PushAuthReplyRead(int32_t timeout)
{
    return {timeout, 1, timeout, PUSH_IO_FAILED, true, false, false};
}

Cy_PushReadVariant PushControlReplyRead(int32_t timeout)
{
    return {timeout, 5, timeout, PUSH_IO_FAILED, false, false, false};
}

Cy_PushReadVariant PushDataReceiverRead(int32_t timeout)
{
    return {0, 5, timeout, PUSH_LOST, true, false, true};
}

Cy_PushReadVariant PushSingleReceiverRead(int32_t timeout)
{
    return {0, 5, timeout, PUSH_LOST, true, true, true};
}

int32_t ReadFrame(Cy_Socket& socket, const Cy_PushReadVariant& variant, PushFrameRecord& record,
                  Cy_XString* errorText)
{
    return variant.failure;
}

int32_t ReadDataRequestReply(Cy_Socket& socket, int32_t timeout, Cy_Buffer& raw, Cy_XString* errorText)
{
    return PUSH_IO_FAILED;
}

Cy_XString PushSocketErrorText(int32_t error)
{
    return Cy_XString();
}
