// Cy_DispIdCache: the process-wide store of dispatch ids the spreadsheet
// driver asks for by name, so that one member name costs one
// GetIDsOfNames per process, on whichever driver and application asks.
//
// It keeps two tables, filled on demand and never emptied:
//   - interface names: 16 slots of the driver's own labels for the object
//     a member is asked of ("Application", "Range", ...);
//   - members: 256 entries of {interface index, member name, id}, the id
//     0 until it was fetched.
// Names compare as the driver spells them: the first character exactly,
// the rest without ASCII case. A member of an interface that found no
// slot, a name too long to keep, or a member arriving when the table is
// full gets no entry: its id is fetched on each call.
//
// The tables are guarded by a lock: two applications may export on two
// threads. An entry never moves once appended, so a call site may keep a
// pointer to it (Cy_DispIdSlot); its names never change after it is
// published, and its id is an atomic written once it was fetched. No
// lock is held while the automation object is asked.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

class IDispatch;

struct Cy_DispIdEntry {
    int32_t interfaceIndex = -1;
    char memberName[64] = {};
    std::atomic<int32_t> dispId {0};
};

// A call site's own pointer to its member's entry, set on first use so
// that later calls skip the table search.
struct Cy_DispIdSlot {
    std::atomic<Cy_DispIdEntry*> entry {nullptr};
};

class Cy_DispIdCache {
public:
    static constexpr int kInterfaceSlots = 16;
    static constexpr int kMemberEntries = 256;
    // Bytes of a kept name, its terminating zero included.
    static constexpr int kNameSize = 64;

    Cy_DispIdCache() = default;
    Cy_DispIdCache(const Cy_DispIdCache&) = delete;
    Cy_DispIdCache& operator=(const Cy_DispIdCache&) = delete;

    // The one every driver shares; it lives as long as the library.
    static Cy_DispIdCache& Shared();

    // The entry of the member, appended when new; null when it gets none
    // (see above).
    Cy_DispIdEntry* FindEntry(const char* interfaceName, const char* memberName);
    // The id of the member on the object: the entry's once fetched, else
    // one GetIDsOfNames whose answer the entry keeps; a null entry
    // fetches every time. The failing HRESULT otherwise.
    int32_t Resolve(IDispatch* object, Cy_DispIdEntry* entry, const char* memberName, int32_t& id);
    // For a call site: fills the slot on first use (E_FAIL when the member
    // gets no entry), then resolves as above.
    int32_t ResolveSlot(IDispatch* object, Cy_DispIdSlot& slot, const char* interfaceName, const char* memberName,
                        int32_t& id);

    // One GetIDsOfNames of count names on the object (locale 1024, the
    // null interface id), bypassing the tables.
    static int32_t FetchIds(IDispatch* object, const char* const* names, int count, int32_t* ids);

    int InterfaceCount() const;
    int MemberCount() const;

private:
    // Under the lock: the interface's index, appended when new; -1 when
    // every slot is used or the name is too long to keep.
    int InterfaceIndexLocked(const char* interfaceName);

    mutable std::mutex m_mutex;
    char m_interfaces[kInterfaceSlots][kNameSize] = {};
    int m_interfaceCount = 0;
    Cy_DispIdEntry m_members[kMemberEntries];
    int m_memberCount = 0;
};
