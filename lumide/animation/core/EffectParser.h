// A whole effect text: its items, in text order, split at "|" and joined
// with " | ". A bad item never rejects the text: it stays in the list as a
// kind-4 record that composes back to its source text.
//
// Values are written back without quotes, so a value holding a delimiter
// (" ", "|", "[", "]", ":") composes into a text that reads back as
// something else. CheckRoundTrip finds such a record before its text is
// written anywhere.
#pragma once

#include "lumide/animation/core/EffectItem.h"

#include "lumbase/text/Cy_XString.h"

#include <memory>
#include <vector>

class CQdEffectParser {
public:
    CQdEffectParser();
    virtual ~CQdEffectParser();
    CQdEffectParser(const CQdEffectParser&) = delete;
    CQdEffectParser& operator=(const CQdEffectParser&) = delete;

    // Appends one record per item text; the number of records held.
    int Parse(const Cy_XString& text);
    // The composed items joined by " | ", leaving out empty ones.
    void Compose(Cy_XString& out) const;
    // Appends a copy of the record (as a plain record): its index, or -1.
    int AddItem(const CQdEffectItem* item);
    // Deletes the records, last first: how many there were.
    int RemoveAll();

    // The index of the first record whose composed text does not read back
    // as itself (more than one item, another kind, or a record that
    // composes to another text); -1 when every record reads back. Records
    // that compose to nothing are not asked.
    int CheckRoundTrip() const;
    // The same check of one record.
    static bool ReadsBackAsItself(const CQdEffectItem& item);

    int GetCount() const { return int(m_items.size()); }
    CQdEffectItem* GetAt(int index) const;

private:
    std::vector<std::unique_ptr<CQdEffectItem>> m_items;
};
