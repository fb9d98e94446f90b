// Cy_Font: the font value. A face (possibly a comma-separated list of
// faces), a size and blank-separated style words (bold, italic, strikeout,
// underline, antialias), kept as texts for printing and scripts and as a
// ready Cy_VGFontInfo for text drawing.
//
// Two notations read: style words first, then the size, then the face
// ("bold 12 Verdana"), or face, size and style words joined by commas
// ("Verdana,10,bold"). A text whose first word is neither a style word nor
// a number is taken in the comma notation.
//
// Every member that changes the value moves the style value era after the
// change.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGFontInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

// "normal" 0, "bold" 1, "italic" 2, "strikeout" 4, "underline" 8.
extern const Cy_StyleEnumInfo g_Enum_FontStyle;
// "mono" 0, "antialias" 16.
extern const Cy_StyleEnumInfo g_Enum_FontRender;

class Cy_Font : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Font)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Font(Cy_Object* owner = nullptr);
    ~Cy_Font() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override;
    // Either notation; never rejects a text (unreadable parts stay unset).
    // Rebuilds the font info. 0.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // "[style words ]size face", "9" and "arial" standing in for a missing
    // size or face.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    Cy_Object* GetPropertyParent() const override;
    // The comma notation: face, size, style words. 0.
    virtual int32_t Load1(const Cy_XString& text, const Cy_XString& separator);
    virtual void Init(const Cy_XString& text);
    virtual int32_t SubPropertyRedraw(int kind);

    // The font info from the face, size and style words.
    void MakeFontInfo();

    Cy_Text* GetFace() const { return m_face; }
    Cy_Scalar* GetFontSize() const { return m_size; }
    Cy_Text* GetType() const { return m_type; }
    uint16_t GetStyleBits() const { return m_styleBits; }
    uint16_t GetRenderBits() const { return m_renderBits; }
    const Cy_VGFontInfo& GetFontInfo() const { return m_fontInfo; }
    Cy_Object* GetOwner() const { return m_owner; }

protected:
    void OnDestroy() override;

private:
    int32_t SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value);

    Cy_ObjectPtrT<Cy_Text> m_face;
    Cy_ObjectPtrT<Cy_Scalar> m_size;
    Cy_ObjectPtrT<Cy_Text> m_type;
    uint16_t m_styleBits = 0;
    uint16_t m_renderBits = 0;
    Cy_VGFontInfo m_fontInfo;
    Cy_Object* m_owner;
};
