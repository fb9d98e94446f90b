// Cy_MENumLogic: the number mask engine. It keeps a number as a value text
// (optional minus sign, digits, the locale's decimal separator, no group
// separators) and as a display text formatted by the mask: minimum integer
// and decimal digits padded with zeros, decimals cut to the mask when
// editing ends, group separators where the mask has a ",". The editing
// operations (typed digits, signs and separator, pastes, deletions and the
// mask-limit queries) live in Cy_MENumLogicEdit.cpp.
//
// The separators come from the named locale's conventions, read from the
// locale table; the engine never switches a locale. Every character of the
// display text is a single byte (digits, signs, separators), so character
// indices and byte offsets coincide; a separator outside ASCII is shown as
// its ASCII look-alike (see SeparatorStandIn in the source).
#pragma once

#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include <cstdint>
#include <string>

class Cy_MENumLogic : public Cy_MaskEditLogic {
    CY_DECLARE_TYPE()

public:
    // Sign keys a mask allows.
    enum SignMode : int32_t { kMinusOnly = 0, kPlusOnly = 1, kNoSign = 2, kBothSigns = 3 };
    // Option "limitbymask": which part of the number the mask limits.
    enum LimitMode : int32_t { kLimitNone = 0, kLimitInteger = 1, kLimitDecimal = 2, kLimitBoth = 3 };

    Cy_MENumLogic() = default;
    Cy_MENumLogic(const Cy_MENumLogic&) = default;
    Cy_MENumLogic& operator=(const Cy_MENumLogic&) = default;
    ~Cy_MENumLogic() override = default;

    const char* GetTypeName() const override;
    void FromObject(const Cy_Object* other) override;

    int32_t InputChar(int32_t ch) override;
    int32_t InputString(Cy_XString text) override;
    int32_t DeleteChar(int32_t backspace, Cy_XString* removed) override;
    int32_t DeleteSel(Cy_XString* removed) override;
    // value uses "." as its decimal point.
    void SetValue(Cy_XString value, int32_t editing) override;
    Cy_XString GetSelValue() const override;
    Cy_MaskEditLogic* Clone() const override;
    int32_t IsFilled() override;
    int32_t IsLimitReached(const Cy_XString& text) override;
    int32_t IsEmptyValue() override;
    int32_t IsNullValue() override;
    int32_t Reformat() override;
    // Options "displaycomma", "mask", "limitbymask" and "locale" (any case).
    void SetPropW(const Cy_XString& name, const Cy_Variant& value) override;
    Cy_Variant GetPropW(const Cy_XString& name) const override;
    // The value text with "." as its decimal point.
    Cy_XString GetValue() override;

    // The text functions the operations are made of.
    Cy_XString CleanNumber(const Cy_XString& text) const;
    Cy_XString NormalizeValue(const Cy_XString& text, int trim) const;
    // Adjusts the selection when a trailing separator is dropped.
    Cy_XString FormatNumber(const Cy_XString& number, int editing);

    // Integer digits grouped from the right by a grouping string read the C
    // lconv way: each byte the size of the next group, the terminating zero
    // repeats the last size, 127 or a negative size puts the remaining
    // digits in one group. No separator or an empty grouping leaves the
    // digits as they are.
    static std::string GroupDigits(const std::string& digits, char separator, const char* grouping);

    int32_t IntegerPositions() const { return m_intPositions; }
    int32_t MinIntegerDigits() const { return m_minIntDigits; }
    int32_t DecimalPositions() const { return m_decPositions; }
    int32_t MinDecimalDigits() const { return m_minDecDigits; }
    int32_t SignModeOf() const { return m_signMode; }
    int32_t DisplayComma() const { return m_displayComma; }
    char DecimalSeparator() const { return m_decSep; }
    char GroupSeparator() const { return m_groupSep; }

private:
    // A text with a caret, the working state of the editing operations.
    struct Edit {
        std::string text;
        int32_t caret;
    };
    struct SplitParts {
        int sign;  // 1 "+", -1 "-", 0 none
        std::string integer;
        std::string decimals;
        bool hasSeparator;
    };

    void ParseMask(const Cy_XString& mask);
    void RefreshSeparators();

    int32_t FindSeparator(const std::string& text) const;
    // Characters before the decimal separator (all without one).
    int32_t IntegerLength(const std::string& text) const
    {
        const int32_t at = FindSeparator(text);
        return at >= 0 ? at : int32_t(text.size());
    }
    bool IsGroupSeparator(char ch) const { return m_groupSep != 0 && ch == m_groupSep; }
    SplitParts SplitNumber(const std::string& text) const;
    std::string Clean(const std::string& text) const;
    std::string Normalize(const std::string& text, bool trim) const;
    std::string Format(const std::string& number, bool editing);
    std::string GroupByLocale(const std::string& digits) const;

    // Cy_MENumLogicEdit.cpp
    bool LimitsDigits() const;
    bool LimitReached(const std::string& text) const;
    Edit DeleteRange(const std::string& text, int32_t start, int32_t end, Cy_XString* removed);
    int32_t MapCaret(const std::string& before, const std::string& after, int32_t caret,
                     bool separatorRemoved) const;
    Edit InsertDigit(Edit edit, char digit);
    bool InsertDigitRun(Edit& edit, const std::string& pasted, size_t from, size_t to);
    Edit InsertNumberText(Edit edit, const std::string& pasted);
    int32_t InputSeparator();
    int32_t InputSign(char sign);
    // Takes an edited text: display, value and a collapsed selection.
    void Commit(const std::string& text, int32_t caret);

    int32_t m_displayComma = 0;
    Cy_XString m_mask;
    int32_t m_minIntDigits = 0;
    int32_t m_intPositions = 0;
    int32_t m_decPositions = -1;  // -1: no mask, decimals unrestricted
    int32_t m_minDecDigits = 0;
    int32_t m_limitMode = kLimitNone;
    int32_t m_signMode = kBothSigns;
    Cy_XString m_locale;  // empty: the environment's default
    char m_decSep = '.';
    char m_groupSep = ',';  // 0 where the locale groups nothing
};
