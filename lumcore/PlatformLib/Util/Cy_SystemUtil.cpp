// Version texts, the wait-cursor message, window flashing and the device
// kind; the folders and folder aliases are in Cy_SystemUtilPaths.cpp.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "platform/window/WinFlash.h"

#include <cstring>
#include <mutex>
#include <string>
#include <strings.h>
#include <sys/utsname.h>

namespace {

// The version text with "," for "." and without surrounding blanks; sets
// negative for a leading "-" and drops a leading sign.
std::string VersionText(const Cy_XString& text, bool& negative)
{
    std::string out = text.GetString();
    for (char& c : out)
        if (c == '.')
            c = ',';
    const size_t first = out.find_first_not_of(" \t\r\n");
    const size_t last = out.find_last_not_of(" \t\r\n");
    out = first == std::string::npos ? std::string() : out.substr(first, last - first + 1);
    negative = !out.empty() && out[0] == '-';
    if (!out.empty() && (out[0] == '-' || out[0] == '+'))
        out.erase(0, 1);
    return out;
}

}  // namespace

int Cy_SystemUtil::VersionCompare(Cy_XString a, Cy_XString b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? 0 : -1;
    if (b.IsEmpty())
        return 1;
    bool negativeA = false;
    bool negativeB = false;
    const std::string left = VersionText(a, negativeA);
    const std::string right = VersionText(b, negativeB);
    if (negativeA != negativeB)
        return negativeA ? -1 : 1;
    int result = 0;
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        const bool moreLeft = i <= left.size();
        const bool moreRight = j <= right.size();
        if (!moreLeft || !moreRight) {
            result = moreLeft == moreRight ? 0 : (moreLeft ? 1 : -1);
            break;
        }
        size_t endLeft = left.find(',', i);
        size_t endRight = right.find(',', j);
        if (endLeft == std::string::npos)
            endLeft = left.size();
        if (endRight == std::string::npos)
            endRight = right.size();
        const size_t lengthLeft = endLeft - i;
        const size_t lengthRight = endRight - j;
        if (lengthLeft != lengthRight) {
            result = lengthLeft > lengthRight ? 1 : -1;
            break;
        }
        for (size_t k = 0; k < lengthLeft && result == 0; ++k) {
            const signed char x = static_cast<signed char>(left[i + k]);
            const signed char y = static_cast<signed char>(right[j + k]);
            if (x != y)
                result = x > y ? 1 : -1;
        }
        if (result != 0)
            break;
        i = endLeft + 1;
        j = endRight + 1;
    }
    return negativeA ? -result : result;
}

int Cy_SystemUtil::IsIconFile(const Cy_XString& name)
{
    const char* text = name.GetString() ? name.GetString() : "";
    const size_t length = std::strlen(text);
    return length >= 3 && strcasecmp(text + length - 3, "ico") == 0 ? 1 : 0;
}

namespace {

std::mutex& WaitMessageLock()
{
    static std::mutex lock;
    return lock;
}

Cy_XString& WaitMessage()
{
    static Cy_XString text;
    return text;
}

}  // namespace

int Cy_SystemUtil::SetWaitCursorMessage(const Cy_XString& text)
{
    std::lock_guard<std::mutex> lock(WaitMessageLock());
    WaitMessage() = text;
    return 1;
}

Cy_XString Cy_SystemUtil::GetWaitCursorMessage()
{
    std::lock_guard<std::mutex> lock(WaitMessageLock());
    return WaitMessage();
}

int Cy_SystemUtil::IsMobileDevice()
{
    return Cy_ParsedCmd::IsMobileDevice() ? 1 : 0;
}

int Cy_SystemUtil::FlashWindow(HWND hwnd, int mode, int count, int interval)
{
    static constexpr DWORD kFlags[] = {FLASHW_ALL, FLASHW_ALL | FLASHW_TIMER, FLASHW_ALL | FLASHW_TIMERNOFG,
                                       FLASHW_STOP};
    if (mode < 0 || mode > 3)
        return 0;
    const FLASHWINFO info{sizeof(FLASHWINFO), hwnd, kFlags[mode], count > 0 ? UINT(count) : 0u,
                          interval > 0 ? DWORD(interval) : 0u};
    return FlashWindowEx(&info) ? 1 : 0;
}

int32_t Cy_SystemUtil::GetDeviceInfo(Cy_XString& out)
{
    out = "Win64";
    return 0;
}

int32_t Cy_SystemUtil::GetOSInfo(Cy_XString& out)
{
    struct utsname name {};
    if (uname(&name) != 0)
        return -2;
    std::string text = name.sysname;
    if (name.release[0])
        text += std::string(" ") + name.release;
    out = Cy_XString(text.c_str(), int(text.size()));
    return text.empty() ? -2 : 0;
}
