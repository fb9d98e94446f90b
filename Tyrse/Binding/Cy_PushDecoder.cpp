// Decoding received messages into datasets.
#include "Tyrse/Binding/Cy_PushDecoder.h"

#include "Tyrse/Queue/Cy_PushRecvItem.h"

void DecodeMessage(Cy_PushDecodeHost& host, PushRecvItem& item) {}
