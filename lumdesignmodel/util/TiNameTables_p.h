// The data tables behind TiNames: reserved script words, character sets and
// languages, each in the order the IDE lists them.
#pragma once

#include <cstdint>

inline constexpr int kTiReservedWordCount = 98;
inline constexpr int kTiCharsetCount = 161;
inline constexpr int kTiLanguageCount = 172;

struct TiCharsetRow {
    const char* name;
    uint32_t codePage;
};

struct TiLanguageRow {
    uint32_t lcid;
    const char* code;  // up to three letters, empty where there is none
    const char* name;
};

extern const char* const kTiReservedWords[kTiReservedWordCount];
extern const TiCharsetRow kTiCharsets[kTiCharsetCount];
// Ends with a row whose identifier is 0.
extern const TiLanguageRow kTiLanguages[kTiLanguageCount + 1];
