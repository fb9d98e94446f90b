// Cy_SeparateSize: the "separatesize" text of a frame set and the entry
// list it parses into. It says how the length along which the children of
// an automatic frame set are laid out is divided among them, and it moves
// an entry with a child that is dragged to another place.
//
// Each comma-separated entry is one child's share:
//   "N"        a fixed size of N pixels ("-1" is a share of weight 1)
//   "W*", "*"  a share of weight W (1 when W is missing or not positive)
//   ""         (a missing entry) a share of weight 1
// Fixed sizes are handed out first, in order, while they fit; the first
// fixed one that does not fit takes the whole length, later ones get 0.
// What remains is divided among the shares by weight, truncating.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

class Cy_SeparateSize {
public:
    // Stores the text and replaces the entry list with its entries.
    void SetText(const Cy_XString& text);
    const Cy_XString& GetText() const { return m_text; }
    int GetEntryCount() const;
    // The entry as stored (untrimmed); empty past the end.
    const Cy_XString& GetEntry(int index) const { return m_entries.GetAt(index); }

    // The sizes of count children over length (count below 1 gives none).
    // Sizes may come out negative when the fixed entries exceed the length;
    // the frame sets clamp them when they place children.
    std::vector<int32_t> Calc(int length, int count) const;

    // Moves the entry at from to to, the ones between shifting by one, and
    // rebuilds the text from the entries. 1 when done, 0 when an index is
    // outside the entry list.
    int MoveIndex(int from, int to);

private:
    Cy_XString m_text;
    // Absent until the text is first set.
    Cy_XStrArray m_entries;
};
