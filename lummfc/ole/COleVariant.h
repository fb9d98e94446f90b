// COleVariant: an automation VARIANT that owns what it holds (its text,
// array or interface reference) and frees it when it goes, over the
// platform's automation values (platform/com/OleAuto.h).
//
// Conversions are answered, never thrown: ChangeType answers FALSE and
// leaves the value as it was when the types do not convert.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/com/OleAuto.h"

class COleVariant : public VARIANT {
public:
    COleVariant();
    COleVariant(const VARIANT& source);
    COleVariant(const COleVariant& source);
    COleVariant(COleVariant&& source) noexcept;
    // A text as VT_BSTR (null gives an empty text).
    COleVariant(const char16_t* text);
    COleVariant(const CString& text);
    // VT_UI1.
    COleVariant(BYTE value);
    // VT_I2, or VT_BOOL when `type` says so.
    COleVariant(short value, VARTYPE type = VT_I2);
    // VT_I4, or VT_BOOL or VT_ERROR when `type` says so.
    COleVariant(LONG value, VARTYPE type = VT_I4);
    COleVariant(int64_t value);
    COleVariant(uint64_t value);
    COleVariant(float value);
    // VT_R8, or VT_DATE when `type` says so.
    COleVariant(double value, VARTYPE type = VT_R8);
    COleVariant(CY value);
    ~COleVariant();

    COleVariant& operator=(const VARIANT& source);
    COleVariant& operator=(const COleVariant& source);
    COleVariant& operator=(COleVariant&& source) noexcept;
    COleVariant& operator=(const char16_t* text);
    COleVariant& operator=(const CString& text) { return *this = text.GetString(); }
    COleVariant& operator=(BYTE value);
    COleVariant& operator=(short value);
    COleVariant& operator=(LONG value);
    COleVariant& operator=(float value);
    COleVariant& operator=(double value);

    // Same type and value (texts by their units, interfaces by identity).
    bool operator==(const VARIANT& other) const;
    bool operator==(const COleVariant& other) const { return *this == static_cast<const VARIANT&>(other); }

    operator VARIANT*() { return this; }
    operator const VARIANT*() const { return this; }

    void Clear();
    // Converts to `type`, from `source` when given (else from itself).
    BOOL ChangeType(VARTYPE type, const VARIANT* source = nullptr);
    // Takes over `source` (which is left VT_EMPTY) without copying.
    void Attach(VARIANT& source);
    // Hands the value over; this is left VT_EMPTY.
    VARIANT Detach();
    void SetString(const char16_t* text, VARTYPE type = VT_BSTR);

    // The value as text ("" when it does not convert).
    CString ToString() const;
};
