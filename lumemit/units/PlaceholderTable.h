// The record a generation unit hands to the template writer: the number of
// the template to fill and its placeholder texts, a name-to-text table made
// on the first entry. Setting a placeholder again replaces its text; the
// entries keep the order in which they were first set.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

namespace lumemit {

struct PlaceholderTable {
    explicit PlaceholderTable(int templateNumber) : kind(templateNumber) {}

    int kind;
    Cy_NamedStrArray pairs;

    // Null until the first placeholder is set.
    const Cy_NamedStrArrayObject* Pairs() const { return pairs.Get(); }
};

// Sets key ("#{NAME}") to text, making the table on first use.
void AddPlaceholder(PlaceholderTable& table, const char* key, const Cy_XString& text);

}  // namespace lumemit
