// The reply checks: one table per request kind over the reply's command and
// the two marker characters at the start of its body, both compared without
// regard to case.
#include "Tyrse/Protocol/Cy_PushReply.h"

#include <cstring>
#include <strings.h>

namespace {

bool CommandIs(const PushFrameRecord& reply, const char* command)
{
    return reply.command.GetLength() == 4 && strncasecmp(reply.command.GetString(), command, 4) == 0;
}

bool BodyStarts(const PushFrameRecord& reply, const char* marker)
{
    return reply.body.GetLength() >= 2 && strncasecmp(reinterpret_cast<const char*>(reply.body.GetData()), marker, 2) == 0;
}

// The command the request itself answers with: "OK" gives accepted and the
// reply text, anything else refused and the reply text as well.
int32_t CheckOwnCommand(const PushFrameRecord& reply, int32_t accepted, int32_t refused, Cy_XString& text)
{
    text = PushReplyText(reply.body);
    return BodyStarts(reply, "OK") ? accepted : refused;
}

}  // namespace

Cy_XString PushReplyText(const Cy_Buffer& body)
{
    if (body.GetLength() < 4)
        return Cy_XString();
    const char* text = reinterpret_cast<const char*>(body.GetData()) + 3;
    const void* zero = std::memchr(text, 0, size_t(body.GetLength() - 3));
    const int length = zero ? int(static_cast<const char*>(zero) - text) : body.GetLength() - 3;
    return Cy_XString(text, length);
}

int32_t CheckPushReply(Cy_PushReplyFor what, const PushFrameRecord& reply, Cy_XString& text)
{
    const bool refusal = CommandIs(reply, "HEAD") && BodyStarts(reply, "NG");
    switch (what) {
    case Cy_PushReplyFor::Auth:
        if (CommandIs(reply, "AUTH"))
            return CheckOwnCommand(reply, PUSH_OK, PUSH_AUTH_REFUSED, text);
        return refusal ? PUSH_REFUSED : PUSH_LOST;
    case Cy_PushReplyFor::Session:
        if (CommandIs(reply, "SESS"))
            return CheckOwnCommand(reply, PUSH_SESSION_OK, PUSH_SESSION_REFUSED, text);
        return PUSH_LOST;
    case Cy_PushReplyFor::Data:
        if (CommandIs(reply, "REQD"))
            return CheckOwnCommand(reply, PUSH_DATA_OK, PUSH_DATA_REFUSED, text);
        return PUSH_LOST;
    case Cy_PushReplyFor::Control:
        return refusal ? PUSH_REFUSED : PUSH_OK;
    }
    return PUSH_LOST;
}

int32_t CheckPushReply(Cy_PushReplyFor what, const uint8_t* bytes, size_t count, Cy_XString& text)
{
    PushFrameRecord reply;
    ParseFrame(bytes, count, reply);
    return CheckPushReply(what, reply, text);
}
