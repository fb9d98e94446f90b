// A growable list of runtime texts, and the splitter that fills it.
//
// Parse is the one text splitter of the runtime: dotted expressions,
// comma-separated face lists and command lines all go through it, each
// with its own switches (separator set, escape unit, quotes, brackets).
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

class LUMV8BASE_API Cy_XStrArray {
public:
    Cy_XStrArray() = default;
    ~Cy_XStrArray();
    Cy_XStrArray(const Cy_XStrArray&) = delete;
    Cy_XStrArray& operator=(const Cy_XStrArray&) = delete;

    int32_t GetSize() const { return m_count; }
    // The text at index; the empty text outside the list.
    const Cy_XString& GetAt(int32_t index) const;
    // Appends a copy (sharing its block); the new index, or -1 when memory
    // is exhausted.
    int32_t Add(const Cy_XString& text);
    void RemoveAll();

    // Empties the list and splits length units of text (-1: up to its
    // zero) at any unit of separators:
    // - escape (0: none) inside quotes keeps the next unit, translated
    //   (r, n, t to CR, LF, tab), and is itself kept unless strip is set;
    //   outside quotes the escape unit is dropped;
    // - quotes: a double or single quote opens a quoted run in which
    //   separators are plain text; strip drops the quotes themselves;
    // - brackets: (), [] and {} enclose plain text too (no nesting);
    // - collapse 1: a run of separators counts as one; otherwise each
    //   separator ends a token and, unless noLeadingSeparator is set,
    //   starts the next one; a CR is dropped when the separators hold a LF.
    // Empty tokens between separators are kept. Returns the new count.
    int32_t Parse(const char16_t* text, int32_t length, const char16_t* separators, char16_t escape,
                  int collapse, int quotes, int strip, int noLeadingSeparator, int brackets);

private:
    Cy_XString* m_items = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
};

}  // namespace lumrt
