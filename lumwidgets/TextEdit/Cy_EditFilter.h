// Cy_EditFilter: the gate through which typed, pasted and composed text
// enters an edit: which characters the component's input mode, input filter
// and input type accept, and how a maximum length is kept in the
// component's length unit, both for a whole text and for an insertion at
// the selection. The rules work on texts and settings alone; the edit
// context reads the settings from its component and calls them
// (Cy_EditContextFilter.cpp), so they can be used and tried without one.
//
// Every text is engine text (UTF-8, a UTF-16 unit a sequence, Cy_CodePage.h).
// Two promises hold for every cut made here:
// 1. A cut falls between characters, never inside one: a text that was
//    well formed stays well formed.
// 2. A cut keeps a CR LF pair and a surrogate pair whole: it ends before
//    the CR or the high surrogate rather than between the two.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

// What the character rules read from the component.
struct Cy_EditInputRules {
    // Edit and MaskEdit: a single line, so CR and LF are dropped; other
    // kinds (TextArea) turn a lone LF into CR instead.
    int singleLine = 0;
    uint32_t inputMode = 0;    // Cy_EditFilter::Mode*
    uint32_t inputFilter = 0;  // Cy_EditFilter::Filter* bits, each drops a class
    uint32_t inputType = 0;    // Cy_EditFilter::Type* and Filter* bits, each admits a class
};

// The maximum length and the unit it counts in; a maximum of 0 or below is
// no limit.
struct Cy_EditLengthRule {
    int maxLength = 0;
    uint32_t unit = 0;  // Cy_EditFilter::Unit*
};

// Where an insertion lands, for the length rule: the texts as they are now
// and the selection that the inserted text replaces.
struct Cy_EditInsertPlace {
    Cy_XString valueText;
    Cy_XString displayText;
    // The selection's byte range in the display text, in either order.
    int selectionAnchor = 0;
    int selectionEnd = 0;
    // The selected text a composition in progress replaced (null when no
    // backup is held): the composition is measured without it.
    const Cy_XString* compositionBackup = nullptr;
    int overwrite = 0;  // 1 in overwrite mode
    int caret = 0;      // the caret's byte offset
};

class Cy_EditFilter {
public:
    // Length units (the "lengthunit" keywords).
    static constexpr uint32_t UnitUtf16 = 0, UnitUtf8 = 1, UnitAscii = 2;
    // Input modes (the "inputmode" keywords).
    static constexpr uint32_t ModeNormal = 0, ModeUpper = 1, ModeLower = 2;
    // Character classes: as input filter bits each drops its class, as
    // input type bits each admits it. FilterSymbolAlt has no keyword and
    // drops what FilterSymbol drops; it is an input filter bit only.
    static constexpr uint32_t FilterDot = 0x10, FilterComma = 0x20, FilterSign = 0x40, FilterSymbolAlt = 0x80,
                              FilterSymbol = 0x100, FilterDigit = 0x200, FilterAlpha = 0x400, FilterSpace = 0x800;
    // Input type classes beside the filter classes.
    static constexpr uint32_t TypeNumber = 0x1000, TypeEnglish = 0x2000, TypeHalf = 0x4000, TypeFull = 0x8000;

    // --- characters ---------------------------------------------------------
    // The accepted characters of text, in order. Each UTF-16 unit is judged
    // on its own: the control characters and the kind's line-break rule
    // always apply; with raw 0 the input mode, input filter and input type
    // apply too. What is dropped is simply absent.
    static Cy_XString FilterInput(const Cy_XString& text, int raw, const Cy_EditInputRules& rules);
    // The half-width class of the input type: ASCII, the half-width
    // katakana, Hangul and symbol forms.
    static bool IsHalfWidthChar(char16_t c);

    // --- length -------------------------------------------------------------
    // Cuts a whole text to the maximum. 1.
    static int TruncateToMaxLength(Cy_XString& text, const Cy_EditLengthRule& rule);
    // Cuts text, about to replace the selection, so that the result stays
    // within the maximum. *reached becomes 1 when the resulting length is
    // at or above the maximum (it is left alone otherwise). Returns the
    // room left (maximum minus the resulting length), 1 without a limit;
    // negative when the text held more than the maximum already.
    static int FitInsertToMaxLength(Cy_XString& text, int* reached, const Cy_EditLengthRule& rule,
                                    const Cy_EditInsertPlace& place);

    // The byte length to keep when text is cut to limit bytes: the last
    // character boundary at or before limit, before a CR LF pair that limit
    // would split. -1 for an empty text.
    static int TruncateBytesAt(int limit, const Cy_XString& text);
    // The byte length of the longest prefix whose ascii width, every
    // multi-byte character counted 2, is at most limit. -1 for an empty
    // text.
    static int TruncateAsciiWidthAt(int limit, const Cy_XString& text);

    // --- counting -----------------------------------------------------------
    // The ascii width of bytes bytes of text (bytes < 0: up to the zero
    // byte): 1 a byte below 0x80 and a half-width katakana, 2 every other
    // character. withKatakana 0 counts the katakana 2 as well (the width of
    // a range and of a cut).
    static int AsciiWidth(const char* text, int bytes, int withKatakana = 1);
    // The length of bytes bytes of text in unit: UTF-16 units, bytes or the
    // ascii width.
    static int LengthInUnit(const char* text, int bytes, uint32_t unit);
};
