// The debug trace of frames.
#include "Tyrse/Protocol/Cy_PushTrace.h"

void TracePushSend(const Cy_Buffer& frame) {}

void TracePushRecv(const Cy_Buffer& frame) {}

void TracePushLastByteFail() {}
