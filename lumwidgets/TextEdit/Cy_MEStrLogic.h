// Cy_MEStrLogic: the string mask engine, for text fields with a
// character-class mask such as a telephone or identity number. Every
// position of the mask is either a literal, shown as written, or an input
// position that takes one character of its class:
//
//   #  digits                      9  letters and digits
//   *  letters                     @  any character below 0x80
//   A  letters, shown upper case   a  letters, shown lower case
//   Z  letters and digits, letters upper case
//   z  letters and digits, letters lower case
//
// Apostrophes quote literals, a backslash makes the next character a
// literal, and positions between "{" and "}" show their characters hidden.
//
// Input positions hold single bytes: a character of more than one byte is
// refused when typed or pasted and fits no position when read from a value,
// so the display text stays valid UTF-8. Literals may be any character.
// Positions and selection ends count characters of the display text, one a
// position.
#pragma once

#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"

#include <cstdint>
#include <string>
#include <vector>

class Cy_MEStrLogic : public Cy_MaskEditLogic {
    CY_DECLARE_TYPE()

public:
    // Option "trimtype": which ends of the value lose their white space.
    enum TrimFlags : int32_t { kTrimLeft = 1, kTrimRight = 2 };

    Cy_MEStrLogic() = default;
    Cy_MEStrLogic(const Cy_MEStrLogic&) = default;
    Cy_MEStrLogic& operator=(const Cy_MEStrLogic&) = default;
    ~Cy_MEStrLogic() override = default;

    const char* GetTypeName() const override;
    void FromObject(const Cy_Object* other) override;

    int32_t InputChar(int32_t ch) override;
    int32_t InputString(Cy_XString text) override;
    int32_t DeleteChar(int32_t backspace, Cy_XString* removed) override;
    int32_t DeleteSel(Cy_XString* removed) override;
    // The editing flag is not used.
    void SetValue(Cy_XString value, int32_t editing) override;
    Cy_XString GetSelValue() const override;
    Cy_MaskEditLogic* Clone() const override;
    int32_t IsFilled() override;
    int32_t IsLimitReached(const Cy_XString& text) override;
    int32_t IsEmptyValue() override;
    int32_t IsNullValue() override;
    // Options "mask", "maskchar", "clipmode" and "trimtype" (any case).
    void SetPropW(const Cy_XString& name, const Cy_Variant& value) override;
    Cy_Variant GetPropW(const Cy_XString& name) const override;
    // Reads the mask. The value text stays; the positions are filled from
    // it again and the display rebuilt.
    virtual void SetMask(Cy_XString& mask);

    int32_t PositionCount() const { return int32_t(m_classes.size()); }
    int32_t InputPositionCount() const;

private:
    static constexpr char kEmptySlot = char(0x80);
    static constexpr char kHiddenChar = '*';

    bool IsInput(int32_t at) const { return m_classes[size_t(at)] != 0; }
    bool IsEmptySlot(char slot) const { return slot == kEmptySlot || slot == 0; }
    int32_t NextSlot(int32_t at) const;
    int32_t FirstEmptySlot() const;
    int32_t PlaceChar(std::string& slots, int32_t ch, int32_t at) const;
    int32_t ClearRange(std::string& slots, int32_t from, int32_t to, std::string* removed) const;
    // The position a typed or pasted character goes to: the first input
    // position at or after a collapsed selection, else the start of the
    // selection cleared in slots.
    int32_t InputTarget(std::string& slots) const;
    void FillFromValue();
    void Rebuild();  // display and value from the slots
    void RebuildDisplay();
    void AppendLiteral(std::string& out, int32_t at) const;

    std::string m_slots;    // a byte a position: entered byte, 0x80 empty, or the literal's first byte
    std::string m_classes;  // the class character, 0 for a literal
    std::string m_hidden;   // 1 for positions written between braces
    Cy_XString m_literal;   // the mask as written, a character a position
    std::vector<int32_t> m_literalAt;  // where each position's character starts in m_literal, and its end
    Cy_XString m_maskChar{"_"};  // one character, shown for an empty input position
    char m_blank = 0;            // the byte that counts as empty ("clipmode"); 0 none
    int32_t m_trimType = 0;
};
