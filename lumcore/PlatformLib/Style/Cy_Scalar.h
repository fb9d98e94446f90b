// Numbers with a unit: Cy_Scalar (one number), Cy_Scalar2 (two, each with
// its unit: a size, an offset or a point) and Cy_Scalar2List (an ordered
// list of Cy_Scalar2). The unit is kept as written and not interpreted.
//
// A number slot is a variant in one of four states: not set (EMPTY, the
// default), null (a text without a number), an integer or a real. A null
// number is not the default state, yet prints as nothing. None of these
// values has an owner; a value that holds them does the notifying.
// Every member that writes a value moves the style value era after the
// write (Cy_PropertyValue_Interface.h); the readers stay neutral.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Scalar : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Scalar)
public:
    explicit Cy_Scalar(Cy_VisualObject* owner = nullptr);
    ~Cy_Scalar() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    // The number as a real variant (not-a-number when not set); 1.
    int ConvToValue(Cy_Variant& out) const override;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override { return m_value.GetTag() == CY_VT_EMPTY ? 1 : 0; }
    // A number and a unit after it: 0; -1 for an empty text or one without
    // a digit (null) and for a text starting with "#" or "," (not set).
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The number directly followed by its unit; nothing when not set or null.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(const Cy_Variant& value, const Cy_XString& unit);
    virtual void Init(const Cy_Variant& value);
    virtual void Init(int value, const Cy_XString& unit);
    virtual void Init(int value);

    const Cy_Variant& GetValue() const { return m_value; }
    const Cy_XString& GetUnit() const { return m_unit; }

private:
    // SetDefault's work without the note, for members that go on writing.
    void ResetFields();

    Cy_Variant m_value;
    Cy_XString m_unit;
};

class Cy_Scalar2 : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Scalar2)
public:
    explicit Cy_Scalar2(Cy_VisualObject* owner = nullptr);
    ~Cy_Scalar2() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override
    {
        return m_first.GetTag() == CY_VT_EMPTY && m_second.GetTag() == CY_VT_EMPTY ? 1 : 0;
    }
    // Two numbers (always real) with their units from the first two parts;
    // 0 always.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(const Cy_Variant& first, const Cy_XString& firstUnit, const Cy_Variant& second,
                      const Cy_XString& secondUnit);
    virtual void Init(const Cy_Variant& first, const Cy_XString& firstUnit);
    virtual void Init(const Cy_Variant& first, const Cy_Variant& second);
    virtual void Init(const Cy_Variant& first);
    // The whole text as the first number, an integer; 0.
    virtual int32_t Load1(const Cy_XString& text, const Cy_XString& separator);
    // Load when the text contains the separator text, else -1 and unchanged.
    virtual int32_t Load2(const Cy_XString& text, const Cy_XString& separator);
    virtual int32_t Save1(Cy_XString& out, const Cy_XString& separator) const;
    virtual int32_t Save2(Cy_XString& out, const Cy_XString& separator) const;
    // Both numbers, "0" for a missing one.
    virtual int32_t SaveAll(Cy_XString& out, const Cy_XString& separator) const;

    const Cy_Variant& GetFirst() const { return m_first; }
    const Cy_Variant& GetSecond() const { return m_second; }
    const Cy_XString& GetFirstUnit() const { return m_firstUnit; }
    const Cy_XString& GetSecondUnit() const { return m_secondUnit; }

private:
    void ResetFields();

    Cy_Variant m_first;
    Cy_Variant m_second;
    Cy_XString m_firstUnit;
    Cy_XString m_secondUnit;
};

class Cy_Scalar2List : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Scalar2List)
public:
    explicit Cy_Scalar2List(Cy_VisualObject* owner = nullptr);
    ~Cy_Scalar2List() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    // Items are written joined by ",", so that is the separator to read
    // them back with.
    void GetDilimiterStr(const Cy_XString& name, Cy_XString& out) const override;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // One item per part (each read with the separator " "); -1 when the
    // text splits into nothing.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(const Cy_Variant& first, const Cy_XString& firstUnit, const Cy_Variant& second,
                      const Cy_XString& secondUnit);
    virtual void Init(const Cy_Variant& first, const Cy_XString& firstUnit);
    virtual void Init(const Cy_Variant& first, const Cy_Variant& second);
    virtual void Init(const Cy_Variant& first);
    // Appends that very item, shared.
    virtual void Init(Cy_Scalar2* item);
    // Shares the given array.
    virtual void Init(const Cy_ObjectArray& items);

    int GetCount() const { return m_items.GetCount(); }
    Cy_Scalar2* GetAt(int index) const;
    Cy_Scalar2* GetHeadScalar2() const;
    Cy_Scalar2* GetTailScalar2() const;

private:
    Cy_Scalar2* Append();

    Cy_ObjectArray m_items;
};
