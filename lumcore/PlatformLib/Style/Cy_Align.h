// Alignment values: a horizontal and a vertical code taken from keyword
// tables, read from texts such as "right middle", exposed to scripts as
// halign and valign, and combined by OR into the one alignment code drawing
// code uses (horizontal 0 left, 4 centre, 8 right, 16 justify or left of
// the text, 24 right of the text; vertical 0 top, 1 middle, 2 bottom, 16
// and 18 above and below the text). -1 is not set.
//
// Cy_Align is the general text alignment; Cy_EditAlign adds "justify".
// Cy_ImageTextAlign places an image beside a text and Cy_IconTextAlign an
// icon; their getters report the effective code (centre and middle when
// not set).
//
// Every member that changes a code moves the style values' era after its
// last write, also when a script's word is rejected (the code is then
// unset).
#pragma once

#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include <cstdint>

class Cy_Align : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Align)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Align(Cy_Object* owner = nullptr);
    ~Cy_Align() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // One or two words, in either order; a word in neither table leaves its
    // part unset. -1, value default, for more than two words.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(int horizontal, int vertical);
    virtual void Init(const Cy_XString& text);
    virtual int32_t SubPropertyRedraw(int kind);
    virtual void SetRedrawFlag(int kind);

    int GetValue(int hDefault, int vDefault) const;
    int GetHAlign(int hDefault) const { return m_h != -1 ? m_h : hDefault; }
    int GetVAlign(int vDefault) const { return m_v != -1 ? m_v : vDefault; }

    int32_t get_halign(Cy_Variant& out) const;
    int32_t set_halign(const Cy_Variant& value);
    int32_t get_valign(Cy_Variant& out) const;
    int32_t set_valign(const Cy_Variant& value);

protected:
    int32_t LoadWith(const Cy_XString& text, const Cy_XString& separator, const Cy_StyleEnumInfo& hTable,
                     const Cy_StyleEnumInfo& vTable);
    void SaveWith(Cy_XString& out, const Cy_XString& separator, const Cy_StyleEnumInfo& hTable,
                  const Cy_StyleEnumInfo& vTable) const;
    // A script sets one part: 0 after notifying with kind, or the
    // rejected-text code (the part then unset).
    int32_t SetCode(int16_t& code, const Cy_StyleEnumInfo& table, const Cy_Variant& value, int kind);

    int16_t m_h = -1;
    int16_t m_v = -1;
    Cy_Object* m_owner;
    int m_redrawKind = 1;
};

class Cy_EditAlign : public Cy_Align {
    CY_DECLARE_STYLE_VALUE(Cy_EditAlign)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_EditAlign(Cy_Object* owner = nullptr);
    ~Cy_EditAlign() override;

    using Cy_Align::Load;
    using Cy_Align::Save;
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;

    // As Cy_Align's, but a code no entry has leaves the variant alone.
    int32_t get_halign(Cy_Variant& out) const;
    int32_t set_halign(const Cy_Variant& value);
    int32_t get_valign(Cy_Variant& out) const;
    int32_t set_valign(const Cy_Variant& value);
};

class Cy_ImageTextAlign : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_ImageTextAlign)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_ImageTextAlign(Cy_Object* owner = nullptr);
    ~Cy_ImageTextAlign() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Horizontal word first, vertical second; always split at blanks.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // Always joined by a blank.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    virtual void Init(int horizontal, int vertical);
    virtual void Init(const Cy_XString& text);
    virtual int32_t SubPropertyRedraw(int kind);

    int GetValue(int hDefault, int vDefault) const;
    int GetHAlign(int hDefault) const { return m_h != -1 ? m_h : hDefault; }
    int GetVAlign(int vDefault) const { return m_v != -1 ? m_v : vDefault; }

    int32_t get_halign(Cy_Variant& out) const;
    int32_t set_halign(const Cy_Variant& value);
    int32_t get_valign(Cy_Variant& out) const;
    int32_t set_valign(const Cy_Variant& value);

protected:
    int16_t m_h = -1;
    int16_t m_v = -1;
    Cy_Object* m_owner;
};

class Cy_IconTextAlign : public Cy_ImageTextAlign {
    CY_DECLARE_STYLE_VALUE(Cy_IconTextAlign)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_IconTextAlign(Cy_Object* owner = nullptr);
    ~Cy_IconTextAlign() override;
};
