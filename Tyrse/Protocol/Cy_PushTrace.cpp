// The debug trace of frames: the lines a developer watching the debugger
// output sees for each control request sent, each frame the data receiver
// cuts and each frame that came without its terminator.
#include "Tyrse/Protocol/Cy_PushTrace.h"

#include "lumbase/error/Cy_DebugMsg.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/clock/Clock.h"

#include <cstring>

namespace {

constexpr const char* kStars49 = "*************************************************";
constexpr const char* kStars55 = "*******************************************************";
constexpr const char* kEquals55 = "=======================================================";

// Appends bytes up to the first zero byte; false once one was met, so that
// the pieces of a frame read as one text that ends there.
bool AppendText(Cy_XString& text, const void* bytes, int count)
{
    if (count <= 0)
        return true;
    const void* zero = std::memchr(bytes, 0, size_t(count));
    const int length = zero ? int(static_cast<const char*>(zero) - static_cast<const char*>(bytes)) : count;
    text.Append(static_cast<const char*>(bytes), length);
    return zero == nullptr;
}

}  // namespace

void TracePushSend(const Cy_Buffer& frame)
{
    Cy_XString text;
    AppendText(text, frame.GetData(), frame.GetLength());
    CyDebugMsg("\n%s\nPUSH Control SendData:%s\n%s\n", kStars49, text.GetString(), kEquals55);
}

void TracePushRecv(const uint8_t* digits, const PushFrameRecord& record)
{
    Cy_XString text;
    if (AppendText(text, digits, kPushLengthDigits) &&
        AppendText(text, record.command.GetString(), record.command.GetLength()))
        AppendText(text, record.body.GetData(), record.body.GetLength());
    const double now = double(plat::UnixTimeMs()) / 1000.0;
    CyDebugMsg("\n%s\n Time : %f\nPUSH RecvData:%s\n", kEquals55, now, text.GetString());
}

void TracePushLastByteFail()
{
    CyDebugMsg("\n%s\n\n     Last Byte Fail \n\n%s\n", kStars55, kStars55);
}
