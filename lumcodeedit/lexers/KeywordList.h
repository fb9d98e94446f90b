// A set of words a lexer looks names up in (keywords, known tags,
// properties). Set from one text of words split by blanks, tabs and line
// ends, as the owner sends it; a look-up costs one hash and one compare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace codeedit {

class KeywordList {
public:
    void Set(std::string_view words);
    bool Empty() const { return count_ == 0; }
    bool Contains(std::string_view word) const;
    // ASCII letters compared without case (the CSS lists).
    bool ContainsNoCase(std::string_view word) const;

private:
    static uint32_t Hash(std::string_view word, bool foldCase);
    bool Find(std::string_view word, bool foldCase) const;

    std::vector<std::string> words_;
    std::vector<int32_t> slots_;      // index into words_ + 1, 0 empty
    std::vector<int32_t> foldSlots_;  // the same, hashed without case
    int32_t count_ = 0;
};

} // namespace codeedit
