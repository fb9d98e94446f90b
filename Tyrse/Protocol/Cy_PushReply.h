// Classifying the server's replies: what a reply to "AUTH", "SESS", "REQD"
// or a control request means, and the reply text it carries (the body after
// "OK"/"NG" and the skipped byte, up to the first zero byte).
#pragma once

#include "Tyrse/Protocol/Cy_PushFrame.h"

#include <cstdint>

enum class Cy_PushReplyFor {
    Auth,     // 0 for "AUTH" "OK"; -3 other "AUTH"; -2 "HEAD" "NG"; -1 else
    Session,  // 11 / -11; -1 for another command
    Data,     // 12 / -12; -1 for another command
    Control,  // -2 for "HEAD" "NG", 0 for any other reply
};

// The reply text of a reply body; empty for a body shorter than four bytes.
Cy_XString PushReplyText(const Cy_Buffer& body);
// The result of a reply as the table above gives it; text receives the
// reply text when the reply's command is the request's own ("AUTH",
// "SESS", "REQD", accepted or refused) and is left alone otherwise.
int32_t CheckPushReply(Cy_PushReplyFor what, const PushFrameRecord& reply, Cy_XString& text);
// The same over the raw reply (length field, command, body; no terminator);
// bytes that do not parse read as a reply without a command.
int32_t CheckPushReply(Cy_PushReplyFor what, const uint8_t* bytes, size_t count, Cy_XString& text);
