// The generic accessors of the grid's plain properties: numbers, booleans,
// texts and keywords, each followed by what a change of it asks for
// (Cy_Grid::ApplyEffect). Only the grid's own sources include this; the
// member rows name the instances.
#pragma once

#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_CellSize.h"

#include "lumcore/PlatformLib/Style/Cy_Enum.h"

namespace cy_grid_accessors {

// A null pointer becomes an empty text, so callers may pass the result of a lookup straight in.
inline Cy_Variant TextValue(const char* text)
{
    Cy_Variant value;
    value.Set(Cy_XString(text ? text : ""));
    return value;
}

}  // namespace cy_grid_accessors

template <auto Field, const Cy_StyleEnumInfo& Table, int32_t Fallback, int Effect>
int32_t Cy_Grid::GetKeyword(Cy_Variant& out) const
{
    out = cy_grid_accessors::TextValue(Table.ConvToName(this->*Field));
    return 0;
}

// An unknown word is not refused: the field takes Fallback, the effect still runs and the answer
// is 0. SetKeywordObject below refuses such a word instead.
template <auto Field, const Cy_StyleEnumInfo& Table, int32_t Fallback, int Effect>
int32_t Cy_Grid::SetKeyword(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    this->*Field = Table.ConvToValue(text.GetString() ? text.GetString() : "", Fallback);
    ApplyEffect(Effect);
    return 0;
}

// A keyword object that was never created reads as an empty text, not as an error.
template <auto Field, int Effect>
int32_t Cy_Grid::GetKeywordObject(Cy_Variant& out) const
{
    const Cy_Enum* keyword = (this->*Field).Get();
    out = cy_grid_accessors::TextValue(keyword ? keyword->GetCurName().GetString() : "");
    return 0;
}

template <auto Field, int Effect>
int32_t Cy_Grid::SetKeywordObject(const Cy_Variant& value)
{
    Cy_Enum* keyword = (this->*Field).Get();
    const Cy_XString text = value.Deref().ToString();
    // Tested before anything is written, so a refused word leaves the old keyword in place and
    // asks for no effect.
    if (!keyword || !keyword->GetTable() || keyword->GetTable()->Find(text) < 0)
        return CY_GRID_E_BADVALUE;
    (void)keyword->SetEnum(text);
    ApplyEffect(Effect);
    return 0;
}

template <auto Field, int Effect>
int32_t Cy_Grid::GetBool(Cy_Variant& out) const
{
    out = Cy_Variant(this->*Field != 0);
    return 0;
}

template <auto Field, int Effect>
int32_t Cy_Grid::SetBool(const Cy_Variant& value)
{
    // Stored as exactly 1 or 0, whatever the given value was; GetBool reads any nonzero field as
    // true.
    this->*Field = value.Deref().ToBoolean() ? 1 : 0;
    ApplyEffect(Effect);
    return 0;
}

template <auto Field, int Effect>
int32_t Cy_Grid::GetInt(Cy_Variant& out) const
{
    out = Cy_Variant(static_cast<int32_t>(this->*Field));
    return 0;
}

// The number is stored without a range check or a comparison with the old one, so setting the same
// value again still applies the effect.
template <auto Field, int Effect>
int32_t Cy_Grid::SetInt(const Cy_Variant& value)
{
    this->*Field = value.Deref().ToInt32();
    // Runs after the store, so whatever the effect recomputes reads the new value.
    ApplyEffect(Effect);
    return 0;
}

template <auto Field, int Effect>
int32_t Cy_Grid::GetText(Cy_Variant& out) const
{
    out = cy_grid_accessors::TextValue((this->*Field).GetString());
    return 0;
}

template <auto Field, int Effect>
int32_t Cy_Grid::SetText(const Cy_Variant& value)
{
    // An empty or null value clears the text without going through ToString.
    this->*Field = value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
    ApplyEffect(Effect);
    return 0;
}

// Hands out the held object itself, not a text of it; an empty holder passes a null pointer to
// SetObject.
template <auto Field>
int32_t Cy_Grid::GetObjectOf(Cy_Variant& out) const
{
    out.SetObject((this->*Field).Get(), 0);
    return 0;
}
