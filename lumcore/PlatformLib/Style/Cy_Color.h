// Cy_Color: the colour style value. One 32-bit colour and a kind word that
// remembers how it was written, so that Save prints it back the same way:
//
//   -9          not set (the colour bytes may still hold a colour that is
//               drawn, see SetDefaultColor); prints nothing
//   -1          RGBA digits or a number; prints "#rrggbbaa"
//   -2          the gradation marker; prints "@gradation"
//   1..255      a colour name, entry index + 1 in g_Enum_NamedColor
//   256..511    a system colour name, entry index + 256 in g_Enum_SystemColor
//
// Names print by colour, not by the stored index: the first entry with the
// same colour wins ("cyan" prints "aqua"). Name lookups are exact.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_ColorTexts.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include <cstdint>

// The colour names, "transparent" (0) first, then the web colour keywords
// as 0xFFRRGGBB.
extern const Cy_StyleEnumInfo g_Enum_NamedColor;
// The 25 system colour names with their colours in the default scheme,
// Windows colour values (red in the low byte). Filled once when the library
// loads and only read afterwards.
extern const Cy_StyleEnumInfo g_Enum_SystemColor;
// The user colour names a script may set on a colour object ("user1",
// "user2"), both opaque black.
extern const Cy_StyleEnumInfo g_Enum_UserColor;

// The exported colour readers, for the engine and other libraries alike.
// Both answer -1 (all bits set) for a null or empty text and for one that
// names no colour; a system colour is 0x80000000 plus its Windows index.
extern "C" {
// A Windows colour reference (red in the low byte): "#" with up to six hex
// digits (missing ones read 0, anything after the sixth is ignored), a
// decimal number, or a name of the 165-row table (system colours, then the
// web colour names as this engine has always spelled them: "cornflower"
// and "fuchia").
int32_t GetColorValue(const char* text);
// An ARGB value: "#rrggbb" (alpha 0xFF) or "#rrggbbaa" of exactly that
// length, a decimal number, or a name: "transparent" (0), the web colour
// names in their standard spelling, the system colours up to INFOTEXT.
int32_t GetColorValueARGB(const char* text);
}
// GetRGBColorValue, which writes "#rrggbbff", is in Cy_ColorTexts.h.

class Cy_Color : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Color)
public:
    enum : int16_t { KindDefault = -9, KindRGBA = -1, KindGradation = -2, KindSystemBase = 256 };

    explicit Cy_Color(Cy_VisualObject* owner = nullptr);
    ~Cy_Color() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    void Init() override;
    void SetDefault() override;
    int ChkDefault() const override { return m_kind == KindDefault ? 1 : 0; }
    // 0, or -1 (value default) for an empty text or one of no colour form.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(const Cy_XString& text);
    virtual void Init(const Cy_Colorref& color);
    // A Windows colour value with red in the low byte and alpha on top.
    virtual void Init(uint32_t value);

    // The colour of Init (value) but still counted as default.
    int SetDefaultColor(uint32_t value);
    int SetRGBAColor(uint32_t value);
    // Each takes its one form of text: 1 when the text is of that form, else
    // 0 with the value unchanged.
    int SetGradationColor(const Cy_XString& text);
    int SetRGBAColor(const Cy_XString& text);
    int SetNamedColor(const Cy_XString& text);
    int SetSystemColor(const Cy_XString& text);
    int GetGradationColor(Cy_XString& out) const;
    int GetRGBAColor(Cy_XString& out) const;
    // 0, output unchanged, when no name has this colour.
    int GetNamedColor(Cy_XString& out) const;
    int GetSystemColor(Cy_XString& out) const;

    const Cy_Colorref& GetColorref() const { return m_color; }
    int16_t GetKind() const { return m_kind; }

private:
    // Every change of the colour or its kind comes through here and moves
    // the era of the values' contents, so that answers kept about a colour
    // (the colour a paint drew, set or unset) are known to be current.
    void Assign(const Cy_Colorref& color, int16_t kind);

    Cy_Colorref m_color;
    int16_t m_kind = KindDefault;
};
