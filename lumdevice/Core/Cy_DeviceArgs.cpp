// The shared argument checks of the device requests.
#include "lumdevice/Core/Cy_DeviceArgs.h"

#include <cstddef>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

namespace cy_device_args {

bool IntIn(const Cy_Variant* args, int argc, int index, int32_t low, int32_t high, int32_t& out)
{
    if (!args || index < 0 || index >= argc)
        return false;
    const Cy_Variant& value = args[index].Deref();
    if (value.GetTag() != CY_VT_INT32)
        return false;
    const int32_t number = value.GetInt32Raw();
    if (number < low || number > high)
        return false;
    out = number;
    return true;
}

bool Word(const Cy_Variant* args, int argc, int index, Cy_XString& word)
{
    if (!args || index < 0 || index >= argc)
        return false;
    const Cy_Variant& value = args[index].Deref();
    if (value.GetTag() != CY_VT_STRING)
        return false;
    const Cy_XString text = value.GetStringRaw();
    const char* chars = text.GetString();
    size_t begin = 0;
    size_t end = chars ? size_t(text.GetLength()) : 0;
    while (begin < end && IsBlank(chars[begin]))
        ++begin;
    while (end > begin && IsBlank(chars[end - 1]))
        --end;
    if (begin == end)
        return false;
    for (size_t i = begin; i < end; ++i)
        if (IsBlank(chars[i]))
            return false;
    word = Cy_XString(chars + begin, int(end - begin));
    return true;
}

}  // namespace cy_device_args
