// Cy_Contactname: the parts of a person's name in a contact record (display
// name, family name, given name, middle name, prefix and suffix), each a
// text part that scripts read and, except the display name, write. The
// value reads and prints all parts as one text, in the order prefix,
// family name, middle name, given name, suffix, display name.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_Contactname : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Contactname)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The text parts in the order the value text lists them.
    enum Part { Prefix, FamilyName, MiddleName, GivenName, Suffix, DisplayName, PartCount };

    // The visual object is kept only when it is a component.
    explicit Cy_Contactname(Cy_VisualObject* owner = nullptr);
    ~Cy_Contactname() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    using Cy_PropertyValue_Interface::Init;
    void SetDefault() override;
    int ChkDefault() const override;
    // Up to six words fill the parts in text order; seven or more fill
    // nothing. 0; -1 when the text splits into nothing.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // All six parts, an empty one as '' so the positions read back.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    void OnDestroy() override;
    virtual void Init(Cy_VisualObject* owner);

    Cy_Text* GetPart(Part part) const { return m_parts[part].Get(); }

    int32_t get_displayname(Cy_Variant& out) const;
    int32_t get_familyname(Cy_Variant& out) const;
    int32_t set_familyname(const Cy_Variant& value);
    int32_t get_givenname(Cy_Variant& out) const;
    int32_t set_givenname(const Cy_Variant& value);
    int32_t get_middlename(Cy_Variant& out) const;
    int32_t set_middlename(const Cy_Variant& value);
    int32_t get_prefix(Cy_Variant& out) const;
    int32_t set_prefix(const Cy_Variant& value);
    int32_t get_suffix(Cy_Variant& out) const;
    int32_t set_suffix(const Cy_Variant& value);

private:
    void TakeComponent(Cy_VisualObject* owner);
    // SetDefault's work without the era's move: Load moves it once, after
    // its whole change.
    void ResetParts();
    int32_t StorePart(Part part, Cy_Variant& out) const;
    int32_t LoadPart(Part part, const Cy_Variant& value);

    Cy_ObjectPtrT<Cy_Text> m_parts[PartCount];
    Cy_Object* m_component = nullptr;
};
