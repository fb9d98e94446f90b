// Keyword look-up by open addressing, with and without case (KeywordList.h).
#include "lumcodeedit/lexers/KeywordList.h"

namespace codeedit {

namespace KeywordListParts {

// Splits a text into words and finds them again through two hash tables, one over the bytes as
// given and one with ASCII letters folded to lower case. Set rebuilds both tables from scratch;
// Contains and ContainsNoCase each pick one through Find, which compares the stored word before it
// answers.
char FoldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool Blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

} // namespace KeywordListParts

// Folding here must match EqualNoCase: words equal without case have to hash alike, or Find would
// start at the wrong slot.
uint32_t KeywordList::Hash(std::string_view word, bool foldCase)
{
    using namespace KeywordListParts;
    uint32_t hash = 2166136261u;
    for (char c : word)
        hash = (hash ^ static_cast<uint8_t>(foldCase ? FoldAscii(c) : c)) * 16777619u;
    return hash;
}

void KeywordList::Set(std::string_view words)
{
    using namespace KeywordListParts;
    words_.clear();
    size_t i = 0;
    while (i < words.size()) {
        while (i < words.size() && Blank(words[i]))
            ++i;
        const size_t start = i;
        while (i < words.size() && !Blank(words[i]))
            ++i;
        if (i > start)
            words_.emplace_back(words.substr(start, i - start));
    }
    count_ = static_cast<int32_t>(words_.size());
    // A power of two lets & (slots - 1) stand for the remainder, and twice the words leaves free
    // slots, without which probing for an absent word would never end. 20 words take 64 slots.
    size_t slots = 16;
    while (slots < words_.size() * 2)
        slots *= 2;
    slots_.assign(slots, 0);
    foldSlots_.assign(slots, 0);
    for (int32_t index = 0; index < count_; ++index) {
        for (bool fold : {false, true}) {
            std::vector<int32_t>& table = fold ? foldSlots_ : slots_;
            size_t slot = Hash(words_[index], fold) & (slots - 1);
            while (table[slot] != 0)
                slot = (slot + 1) & (slots - 1);
            table[slot] = index + 1;
        }
    }
}

bool KeywordList::Find(std::string_view word, bool foldCase) const
{
    using namespace KeywordListParts;
    // Before the first Set the tables have no slots, so the mask would wrap and the loop would
    // read outside them.
    if (count_ == 0)
        return false;
    const std::vector<int32_t>& table = foldCase ? foldSlots_ : slots_;
    const size_t mask = table.size() - 1;
    // Words are never removed singly, so the first empty slot proves the word is absent.
    for (size_t slot = Hash(word, foldCase) & mask; table[slot] != 0; slot = (slot + 1) & mask) {
        const std::string& candidate = words_[table[slot] - 1];
        if (foldCase ? EqualNoCase(candidate, word) : candidate == word)
            return true;
    }
    return false;
}

bool KeywordList::Contains(std::string_view word) const
{
    using namespace KeywordListParts;
    return Find(word, false);
}

bool KeywordList::ContainsNoCase(std::string_view word) const
{
    using namespace KeywordListParts;
    return Find(word, true);
}

} // namespace codeedit
