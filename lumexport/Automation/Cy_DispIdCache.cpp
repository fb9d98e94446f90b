// The process-wide dispatch-id tables and the one GetIDsOfNames road.
#include "lumexport/Automation/Cy_DispIdCache.h"

#include "lumbase/text/Cy_CodePage.h"

#include "platform/com/OleAuto.h"

#include <cstring>
#include <string>

namespace {

char FoldAscii(char ch)
{
    return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
}

// The first character exactly, the rest without ASCII case, over at most
// a kept name's bytes; an empty name equals an empty name.
bool SameName(const char* kept, const char* name)
{
    if (kept[0] != name[0])
        return false;
    if (!kept[0])
        return true;
    for (int i = 1; i < Cy_DispIdCache::kNameSize; ++i) {
        if (FoldAscii(kept[i]) != FoldAscii(name[i]))
            return false;
        if (!kept[i])
            return true;
    }
    return true;
}

// A name of kNameSize bytes or more could not be told from another with
// the same leading characters once cut: such names are never kept.
bool Fits(const char* name)
{
    return std::strlen(name) < size_t(Cy_DispIdCache::kNameSize);
}

}  // namespace

Cy_DispIdCache& Cy_DispIdCache::Shared()
{
    static Cy_DispIdCache cache;
    return cache;
}

int Cy_DispIdCache::InterfaceIndexLocked(const char* interfaceName)
{
    for (int i = 0; i < m_interfaceCount; ++i) {
        if (SameName(m_interfaces[i], interfaceName))
            return i;
    }
    if (m_interfaceCount == kInterfaceSlots || !Fits(interfaceName))
        return -1;
    std::strcpy(m_interfaces[m_interfaceCount], interfaceName);
    return m_interfaceCount++;
}

Cy_DispIdEntry* Cy_DispIdCache::FindEntry(const char* interfaceName, const char* memberName)
{
    if (!interfaceName || !memberName)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int index = InterfaceIndexLocked(interfaceName);
    // Members of an interface without a slot would share index -1 with
    // every other such interface, and ids differ between objects: they
    // are not kept.
    if (index < 0)
        return nullptr;
    for (int i = 0; i < m_memberCount; ++i) {
        Cy_DispIdEntry& entry = m_members[i];
        if (entry.interfaceIndex == index && SameName(entry.memberName, memberName))
            return &entry;
    }
    if (m_memberCount == kMemberEntries || !Fits(memberName))
        return nullptr;
    Cy_DispIdEntry& entry = m_members[m_memberCount++];
    entry.interfaceIndex = index;
    std::strcpy(entry.memberName, memberName);
    entry.dispId.store(0, std::memory_order_relaxed);
    return &entry;
}

int32_t Cy_DispIdCache::Resolve(IDispatch* object, Cy_DispIdEntry* entry, const char* memberName, int32_t& id)
{
    if (entry) {
        id = entry->dispId.load(std::memory_order_acquire);
        if (id != 0)
            return S_OK;
    }
    const char* names[] = {memberName};
    const int32_t hr = FetchIds(object, names, 1, &id);
    // Two threads may both fetch a new entry's id; they store the same.
    if (SUCCEEDED(hr) && entry)
        entry->dispId.store(id, std::memory_order_release);
    return hr;
}

int32_t Cy_DispIdCache::ResolveSlot(IDispatch* object, Cy_DispIdSlot& slot, const char* interfaceName,
                                    const char* memberName, int32_t& id)
{
    Cy_DispIdEntry* entry = slot.entry.load(std::memory_order_acquire);
    if (!entry) {
        entry = FindEntry(interfaceName, memberName);
        if (!entry)
            return E_FAIL;
        slot.entry.store(entry, std::memory_order_release);
    }
    return Resolve(object, entry, memberName, id);
}

int32_t Cy_DispIdCache::FetchIds(IDispatch* object, const char* const* names, int count, int32_t* ids)
{
    constexpr int kMaxNames = 4;
    if (!object || !names || !ids || count < 1 || count > kMaxNames)
        return E_INVALIDARG;
    BSTR texts[kMaxNames] = {};
    HRESULT hr = S_OK;
    for (int i = 0; i < count && SUCCEEDED(hr); ++i) {
        const std::u16string wide = CyToU16String(names[i], -1);
        texts[i] = SysAllocStringLen(wide.data(), UINT(wide.size()));
        if (!texts[i])
            hr = E_OUTOFMEMORY;
    }
    if (SUCCEEDED(hr)) {
        hr = object->GetIDsOfNames(IID_NULL, texts, UINT(count), LOCALE_USER_DEFAULT, ids);
    }
    for (BSTR text : texts)
        SysFreeString(text);
    return hr;
}

int Cy_DispIdCache::InterfaceCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_interfaceCount;
}

int Cy_DispIdCache::MemberCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_memberCount;
}
