// Cy_TextInputProps: the input properties the text components share (IME
// use and mode, input mode, input filter, input type, length unit, maximum
// length, binding update) as one value the Edit, the TextArea and the
// combo's edit part keep, with the conversions their property rows make
// over the shared keyword tables (Cy_EditKeywords.h) and the flag word the
// grid sets three of them with.
//
// The components only store these values; their edit context reads them
// through the owner (Cy_EditOwner::GetEditProp) whenever it filters or
// measures text, so a change is seen at the next input.
#pragma once

#include "lumwidgets/TextEdit/Cy_EditOwner.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Canvas;

// What a keyword-set setter answers for a text naming no keyword.
constexpr int32_t CY_E_UNKNOWN_KEYWORD = 0x5000003;

struct Cy_TextInputProps {
    int32_t useIme = 0;
    int32_t inputMode = 0;
    int32_t imeMode = 0;
    uint32_t inputFilter = 0;
    uint32_t inputType = 0;
    int32_t lengthUnit = 0;
    int32_t maxLength = 0;
    int32_t updateBindingValue = 0;

    // The grid's flag word: the low four bits the input mode, the bits of
    // 0x0FF0 the input filter, those of 0xF000 the input type.
    void SetInputFlag(uint32_t flags);

    // 1 with out set for the properties held here, 0 for any other.
    int Answer(Cy_EditProp which, Cy_Variant& out) const;

    // A keyword property's value from its text; an unknown name is 0.
    static int32_t KeywordValue(const Cy_EnumInfo& table, const Cy_Variant& text);
    static Cy_Variant KeywordName(const Cy_EnumInfo& table, int32_t value);

    // A keyword set from its comma-separated text: 0 with bits set, or
    // CY_E_UNKNOWN_KEYWORD with bits untouched when a part names no
    // keyword of the table.
    static int32_t LoadKeywordSet(const Cy_EnumInfo& table, const Cy_Variant& text, uint32_t& bits);
    // The names of the table's entries in bits, comma-separated in bit
    // order; the table's first name (its empty set) for 0.
    static Cy_XString KeywordSetText(const Cy_EnumInfo& table, uint32_t bits);

    // The length of text in a length unit ("utf16", "utf8", "ascii").
    static int32_t LengthInUnit(const Cy_XString& text, int32_t unit);

    // An edit context's IME request, passed to the input controller of the
    // owner's canvas.
    static void PassImeRequest(Cy_Canvas* canvas, Cy_EditImeRequest request);
    // A new IME state for the canvas; a read-only input holds the IME off.
    static void ChangeImeContext(Cy_Canvas* canvas, int readOnly, int32_t useIme, int32_t imeMode);
};
