// The frame writers and the cutting of received frames.
#include "Tyrse/Protocol/Cy_PushFrame.h"

#include "lumbase/text/Cy_XStrArray.h"

int32_t MakeFrame(Cy_Buffer& out, const PushFrameRecord& record)
{
    return -1;
}

int32_t BuildFilterFrame(Cy_Buffer& out, const Cy_XString& type, const Cy_XString& keys, int32_t kind)
{
    return -1;
}

int32_t BuildServerKeyFrame(Cy_Buffer& out, const Cy_XString& type, const Cy_XStrArrayBase* keys)
{
    return -1;
}

int32_t BuildAuthFrame(Cy_Buffer& out, const Cy_XString& user, const Cy_XString& credential)
{
    return -1;
}

int32_t BuildSessionFrame(Cy_Buffer& out, const Cy_XString& session)
{
    return -1;
}

int32_t BuildDataRequestFrame(Cy_Buffer& out, const Cy_XString& payload)
{
    return -1;
}

int32_t BuildByeFrame(Cy_Buffer& out, int32_t final)
{
    return -1;
}

int32_t SplitPushKeys(const Cy_XString& text, Cy_XStrArrayBase& keys)
{
    return 0;
}

int32_t ParsePushLength(const uint8_t* digits)
{
    return 0;
}

int32_t ParseFrame(const uint8_t* bytes, size_t count, PushFrameRecord& record)
{
    return 0;
}
