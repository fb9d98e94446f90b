// Geographic readings of the device objects, as groups of numbers:
// Cy_Location (latitude and longitude, which scripts may set), Cy_Location1
// (the same pair, read-only for scripts) and Cy_Coords (a full position
// fix: latitude, longitude, altitude, heading, speed, accuracy and
// altitude accuracy, read-only). A text sets the numbers only when it has
// exactly as many parts as the value has numbers. None of them notifies.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_Component;
class Cy_Decimal;

// What the three share: N numbers in field order and the component they
// were made for (kept, not used). Not a value type of its own.
class Cy_ScalarGroup : public Cy_PropertyValue_Interface {
public:
    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    using Cy_PropertyValue_Interface::Init;
    void SetDefault() override;
    int ChkDefault() const override;
    // Exactly N parts load part i into number i: 0. Fewer: -1. More: 0 with
    // nothing loaded. A text of blanks gives the default state and 0.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The N numbers joined by the separator, a number without text as "0".
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    void OnDestroy() override;
    // Nothing: the numbers stay as they are.
    virtual void Init(const Cy_Decimal&, const Cy_Decimal&, const Cy_Decimal&, const Cy_Decimal&,
                      const Cy_Decimal&, const Cy_Decimal&, const Cy_Decimal&)
    {
    }
    virtual void Init(Cy_VisualObject* owner);

    int GetCount() const { return m_count; }
    Cy_Scalar* GetNumber(int i) const { return i >= 0 && i < m_count ? m_numbers[i].Get() : nullptr; }
    Cy_Component* GetOwner() const { return m_owner; }

protected:
    static constexpr int kMaxNumbers = 7;
    Cy_ScalarGroup(int count, Cy_VisualObject* owner);
    // The number as a real (not-a-number when not set); 0.
    int32_t StoreNumber(int i, Cy_Variant& out) const;
    int32_t LoadNumber(int i, const Cy_Variant& value);

private:
    void TakeOwner(Cy_VisualObject* owner);
    // SetDefault's work without the era's move: Load moves it once, after
    // its whole change.
    void ResetNumbers();

    int m_count;
    Cy_ObjectPtrT<Cy_Scalar> m_numbers[kMaxNumbers];
    Cy_Component* m_owner = nullptr;
};

class Cy_Location : public Cy_ScalarGroup {
    CY_DECLARE_STYLE_VALUE(Cy_Location)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Location(Cy_VisualObject* owner = nullptr) : Cy_ScalarGroup(2, owner) {}
    ~Cy_Location() override;
};

class Cy_Location1 : public Cy_ScalarGroup {
    CY_DECLARE_STYLE_VALUE(Cy_Location1)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Location1(Cy_VisualObject* owner = nullptr) : Cy_ScalarGroup(2, owner) {}
    ~Cy_Location1() override;
};

class Cy_Coords : public Cy_ScalarGroup {
    CY_DECLARE_STYLE_VALUE(Cy_Coords)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Coords(Cy_VisualObject* owner = nullptr) : Cy_ScalarGroup(7, owner) {}
    ~Cy_Coords() override;
};
