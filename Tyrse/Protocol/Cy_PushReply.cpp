// The reply checks.
#include "Tyrse/Protocol/Cy_PushReply.h"

Cy_XString PushReplyText(const Cy_Buffer& body)
{
    return Cy_XString();
}

int32_t CheckPushReply(Cy_PushReplyFor what, const PushFrameRecord& reply, Cy_XString& text)
{
    return -1;
}

int32_t CheckPushReply(Cy_PushReplyFor what, const uint8_t* bytes, size_t count, Cy_XString& text)
{
    return -1;
}
