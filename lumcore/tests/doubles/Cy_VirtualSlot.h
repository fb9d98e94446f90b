// Reads which slot of its class's virtual table a member function occupies,
// so tests can hold a class's operations to their fixed order.
//
// On the Itanium C++ ABI a pointer to a virtual member function holds
// 1 + the byte offset of the function's slot in the virtual table, and a
// pointer to a non-virtual one holds the function's address (even).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The slot index of a virtual member function, -1 for a non-virtual one.
template <class MemberFunction>
std::ptrdiff_t CyVirtualSlot(MemberFunction member)
{
    struct Raw {
        uintptr_t ptr;
        ptrdiff_t adj;
    };
    static_assert(sizeof(MemberFunction) == sizeof(Raw), "not an Itanium member function pointer");
    Raw raw{};
    std::memcpy(&raw, &member, sizeof raw);
    if ((raw.ptr & 1) == 0)
        return -1;
    return static_cast<std::ptrdiff_t>((raw.ptr - 1) / sizeof(void*));
}
