// The installed string lookup and CString::LoadString over it.
#include "lumstrings/strings/StringLookup.h"

#include "lumstrings/strings/CString.h"

#include <atomic>

namespace {

// Set once as the framework loads, read from any thread afterwards.
std::atomic<const lummfc::StringLookup*> g_lookup{nullptr};

}  // namespace

namespace lummfc {

void SetStringLookup(const StringLookup* lookup)
{
    g_lookup.store(lookup, std::memory_order_release);
}

const StringLookup* GetStringLookup()
{
    return g_lookup.load(std::memory_order_acquire);
}

}  // namespace lummfc

BOOL CString::LoadString(HINSTANCE module, UINT id)
{
    const lummfc::StringLookup* lookup = lummfc::GetStringLookup();
    const char16_t* text = lookup ? lookup->Find(module, id) : nullptr;
    if (!text)
        return FALSE;
    *this = text;
    return TRUE;
}

BOOL CString::LoadString(UINT id)
{
    const lummfc::StringLookup* lookup = lummfc::GetStringLookup();
    const char16_t* text = lookup ? lookup->Find(id) : nullptr;
    if (!text)
        return FALSE;
    *this = text;
    return TRUE;
}
