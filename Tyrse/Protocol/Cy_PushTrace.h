// The debug trace of frames, to the debugger output. Frames are shown as
// text up to their first zero byte.
#pragma once

#include "Tyrse/Protocol/Cy_PushFrame.h"

#include "lumbase/text/Cy_Buffer.h"

#include <cstdint>

// After a control request went out (frame: the bytes sent).
void TracePushSend(const Cy_Buffer& frame);
// After the data receiver cut a frame: its six digits as they came, then
// command and body.
void TracePushRecv(const uint8_t* digits, const PushFrameRecord& record);
// A receiver's frame whose last byte was not the terminator.
void TracePushLastByteFail();
