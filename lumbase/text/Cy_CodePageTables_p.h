// The name tables behind the code-page lookups (private to the library).
#pragma once

#include <cstdint>

namespace lum {

struct CodePageNameRow {
    const char* name;
    uint32_t codePage;
};

struct LocaleNameRow {
    uint32_t lcid;
    const char* name;
};

extern const CodePageNameRow kCodePageNames[];
extern const int kCodePageNameCount;
extern const CodePageNameRow kCharsetNames[];
extern const int kCharsetNameCount;
extern const LocaleNameRow kLocaleNames[];
extern const int kLocaleNameCount;

}  // namespace lum
