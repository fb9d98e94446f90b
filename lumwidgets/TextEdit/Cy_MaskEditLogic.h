// Cy_MaskEditLogic: the common face of the mask engines, the small objects
// that own the text of a masked edit field and decide, key by key, what the
// field accepts. Cy_MENumLogic edits numbers under a number mask,
// Cy_MEStrLogic text under a character-class mask; the edit context, its
// undo records and the grid and chart libraries drive them through this
// interface.
//
// Callers try an edit on a copy: they Clone the engine, apply the key or
// paste to the clone and keep it (releasing the old engine) when the
// operation reports a change, else release the clone.
//
// Selection ends are character indices into the display text; the start may
// lie after the end.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <string>

class Cy_MaskEditLogic : public Cy_Object {
    CY_DECLARE_TYPE()

public:
    Cy_MaskEditLogic() = default;
    Cy_MaskEditLogic(const Cy_MaskEditLogic&) = default;
    Cy_MaskEditLogic& operator=(const Cy_MaskEditLogic&) = default;
    ~Cy_MaskEditLogic() override = default;

    const char* GetTypeName() const override;
    void FromObject(const Cy_Object* other) override;

    // A typed character at the selection: 1 consumed, 0 rejected.
    virtual int32_t InputChar(int32_t ch) = 0;
    // Pasted text at the selection: 1 changed, 0 nothing changed.
    virtual int32_t InputString(Cy_XString text) = 0;
    // Backspace (non-zero) or the delete key (zero); the removed characters
    // go to *removed when given.
    virtual int32_t DeleteChar(int32_t backspace, Cy_XString* removed) = 0;
    virtual int32_t DeleteSel(Cy_XString* removed) = 0;
    // Sets the value and rebuilds the display text.
    virtual void SetValue(Cy_XString value, int32_t editing) = 0;
    // The selected characters, cleaned for the clipboard.
    virtual Cy_XString GetSelValue() const = 0;
    // A full copy (texts, selection, options), owned by the caller.
    virtual Cy_MaskEditLogic* Clone() const = 0;
    // 1 when the mask is completely filled (auto-skip asks).
    virtual int32_t IsFilled() = 0;
    // 1 when one more digit at the selection would exceed the mask.
    virtual int32_t IsLimitReached(const Cy_XString& text) = 0;
    virtual int32_t IsEmptyValue() = 0;
    virtual int32_t IsNullValue() = 0;
    // Turns the editing text into the display text when editing ends;
    // 1 when the text changed.
    virtual int32_t Reformat();
    virtual void SetPropW(const Cy_XString& name, const Cy_Variant& value) = 0;
    virtual Cy_Variant GetPropW(const Cy_XString& name) const = 0;
    virtual Cy_XString GetValue();

    const Cy_XString& GetText() const { return m_text; }
    // Each end is clamped on its own: a negative end, or one past the
    // display text, becomes the text's length.
    void SetSel(int32_t start, int32_t end);
    void GetSel(int32_t& start, int32_t& end) const
    {
        start = m_selStart;
        end = m_selEnd;
    }

protected:
    // The engines edit working copies as std::string.
    static std::string ToStd(const Cy_XString& text)
    {
        return std::string(text.GetString(), size_t(text.GetLength()));
    }
    static Cy_XString FromStd(const std::string& text) { return Cy_XString(text.data(), int(text.size())); }

    // The display text's length in characters, the unit of the selection.
    int32_t TextLength() const;
    // Both ends put back into [0, TextLength()].
    void ClampSel();

    Cy_XString m_value;  // the value in the engine's canonical form
    Cy_XString m_text;   // the text shown and edited
    int32_t m_selStart = 0;
    int32_t m_selEnd = 0;
};
