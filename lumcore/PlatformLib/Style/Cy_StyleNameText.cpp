// The kept texts of style property names.
#include "lumcore/PlatformLib/Style/Cy_StyleNameText.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// Keyed by views of the kept texts themselves, which live as long as the
// table and are never written to.
using NameTexts = std::unordered_map<std::string_view, Cy_XString>;

// The names are nearly always the same few literals, asked for over and
// over: a slot per recent address answers those after a comparison of the
// text, without hashing it. A slot only points at a kept text, and an
// address that now holds another name fails the comparison.
constexpr size_t kRecentSlots = 64;

struct Recent {
    const char* name = nullptr;
    const Cy_XString* text = nullptr;
};

struct PerThread {
    NameTexts texts;
    Recent recent[kRecentSlots];
};

PerThread& Mine()
{
    thread_local PerThread mine;
    return mine;
}

Recent& SlotOf(PerThread& mine, const char* name)
{
    return mine.recent[(reinterpret_cast<uintptr_t>(name) >> 3) % kRecentSlots];
}

}  // namespace

Cy_XString CyStyleNameText(const char* name)
{
    if (!name)
        return Cy_XString();
    PerThread& mine = Mine();
    Recent& slot = SlotOf(mine, name);
    if (slot.name == name && std::strcmp(slot.text->GetString(), name) == 0)
        return *slot.text;
    NameTexts& texts = mine.texts;
    if (const auto found = texts.find(std::string_view(name)); found != texts.end()) {
        slot = {name, &found->second};
        return found->second;
    }
    Cy_XString text(name);
    if (texts.size() >= size_t(kStyleNameTexts))
        return text;
    try {
        const std::string_view key(text.GetString(), size_t(text.GetLength()));
        const auto kept = texts.emplace(key, text).first;
        slot = {name, &kept->second};
    } catch (const std::bad_alloc&) {
        // Kept or not, the text is the same.
    }
    return text;
}
