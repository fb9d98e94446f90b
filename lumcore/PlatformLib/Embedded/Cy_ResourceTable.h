// A library's table of compiled-in resources and its lookup: each entry a
// type name, an id, a language and the bytes. The bytes are arrays made at
// build time from data files (EmbedFile.cmake), each ending in a zero byte
// the entry's span leaves out, so a text resource can also be handed on
// as a C string. The platform library serves only its own resources; a
// component library that carries some keeps a table of this kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <strings.h>

struct Cy_ResourceEntry {
    const char* type;
    int32_t id;
    int32_t language;
    std::span<const uint8_t> bytes;
};

// The bytes of an embedded array without its closing zero.
template <size_t N>
constexpr std::span<const uint8_t> CyResourceBytes(const uint8_t (&array)[N])
{
    return std::span<const uint8_t>(array, N - 1);
}

// The bytes of the entry of that type (compared without regard to case)
// and id in the language, falling back to the neutral variant (0) when the
// language has none; empty when the table holds no such resource.
inline std::span<const uint8_t> CyFindResourceIn(std::span<const Cy_ResourceEntry> table, const char* type,
                                                 int32_t id, int32_t language)
{
    if (!type)
        return {};
    auto find = [&](int32_t wanted) -> const Cy_ResourceEntry* {
        for (const Cy_ResourceEntry& entry : table)
            if (entry.id == id && entry.language == wanted && strcasecmp(entry.type, type) == 0)
                return &entry;
        return nullptr;
    };
    const Cy_ResourceEntry* entry = find(language);
    if (!entry && language != 0)
        entry = find(0);
    return entry ? entry->bytes : std::span<const uint8_t>();
}
