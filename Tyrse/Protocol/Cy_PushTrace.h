// The debug trace of frames, to the debugger output.
#pragma once

#include "lumbase/text/Cy_Buffer.h"

// After a control request went out.
void TracePushSend(const Cy_Buffer& frame);
// After the data receiver cut a frame (frame: the digits and the rest).
void TracePushRecv(const Cy_Buffer& frame);
// A receiver's frame whose last byte was not the terminator.
void TracePushLastByteFail();
