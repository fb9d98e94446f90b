// Cy_ColorTexts: how the graphic values read the colour texts of the style
// system (colour and system colour names, "#rrggbbaa" digits, the user
// colour names). The name tables belong to the style's colour value in the
// Style area, above this one; that area registers its reader once when the
// library loads (Style/Cy_Color.cpp) and the values here ask through Find.
// Writing a colour needs no names, so GetRGBColorValue lives here whole.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"

#include <atomic>
#include <cstdint>

class Cy_ColorTexts {
public:
    // The colour a script's colour text names, as Cy_ColorObject::SetColorText
    // takes it; false, out unchanged, for a text of no colour form.
    virtual bool ReadScriptColor(const Cy_XString& text, Cy_Colorref& out) const = 0;
    // The ARGB value of a text, as GetColorValueARGB reads it.
    virtual int32_t ReadColorARGB(const char* text) const = 0;

    static void Register(const Cy_ColorTexts* reader) noexcept { s_reader.store(reader, std::memory_order_release); }
    // The registered reader; null before the style area registered it.
    static const Cy_ColorTexts* Find() noexcept { return s_reader.load(std::memory_order_acquire); }

protected:
    ~Cy_ColorTexts() = default;

private:
    static inline std::atomic<const Cy_ColorTexts*> s_reader{nullptr};
};

// "#rrggbbff" of a colour reference (red in the low byte): the alpha is
// never written.
Cy_XString GetRGBColorValue(uint32_t colorref);
