// An object model keyword table with the style system's view of it, for a
// keyword property that a style sheet can set: the property's row names the
// view (style), scripts and the object model the table itself.
//
// The view is a member, so it is built right after the table it views
// (a view in another file of the same library might be built first and
// see an empty table) and a constant row can name its address. It looks
// names up through the table's own index, so they fold case as the table
// does.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

class Cy_StyledEnumInfo : public Cy_EnumInfo {
public:
    // As Cy_EnumInfo's: count (name, value, extra) triples.
    template <class... Triples>
    explicit Cy_StyledEnumInfo(int count, Triples... triples) : Cy_EnumInfo(count, triples...), style(*this)
    {
        static_assert(sizeof...(Triples) % 3 == 0, "keywords come as (name, value, extra) triples");
    }

    const Cy_StyleEnumInfo style;
};
