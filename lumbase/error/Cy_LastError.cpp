// Per-thread last managed error.
#include "lumbase/error/Cy_LastError.h"

#include "platform/error/LastError.h"

std::atomic<int32_t> g_cyLastManagedErrorsHeld{0};

namespace {

struct LastManagedError {
    int32_t code = 0;
    Cy_Variant value;

    // A thread that ends with a record set no longer holds one.
    ~LastManagedError()
    {
        if (code != 0)
            g_cyLastManagedErrorsHeld.fetch_sub(1, std::memory_order_relaxed);
    }
};

LastManagedError& ThisThread()
{
    thread_local LastManagedError record;
    return record;
}

}  // namespace

void CySetLastManagedError(int32_t code, const Cy_Variant& value)
{
    LastManagedError& record = ThisThread();
    // Every script run starts by clearing the record: a record that is
    // already clear (its value goes with its code) is left as it is.
    if (code == 0 && record.code == 0)
        return;
    if ((code == 0) != (record.code == 0))
        g_cyLastManagedErrorsHeld.fetch_add(code == 0 ? -1 : 1, std::memory_order_relaxed);
    record.code = code;
    if (code == 0)
        record.value = Cy_Variant();
    else
        record.value.SetValue(value);
}

int32_t CyLastManagedError()
{
    return ThisThread().code;
}

Cy_Variant CyLastManagedErrorValue()
{
    const LastManagedError& record = ThisThread();
    return record.code ? record.value : Cy_Variant::_CyNullVariant;
}

Cy_XString CySysErrorStr(int code)
{
    std::string text = plat::ErrorText(uint32_t(code));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty() || text.rfind("Unknown error", 0) == 0)
        return Cy_XString("Unknown error.");
    return Cy_XString(text.data(), int(text.size()));
}
