// Setting the entries of a placeholder table.
#include "lumemit/units/PlaceholderTable.h"

namespace lumemit {

void AddPlaceholder(PlaceholderTable& table, const char* key, const Cy_XString& text)
{
    // Only running out of memory fails here; the template then keeps the
    // placeholder unfilled, which the writer's result shows.
    if (Cy_NamedStrArrayObject* pairs = table.pairs.Create())
        (void)pairs->SetAt(key, text.GetString(), text.GetLength());
}

}  // namespace lumemit
