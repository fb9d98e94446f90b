// Receive items of received frames: the keyed body's check and cut.
#include "Tyrse/Queue/Cy_PushRecvItem.h"

PushRecvItemPtr MakeFrameItem(PushFrameRecordPtr record)
{
    return nullptr;
}
