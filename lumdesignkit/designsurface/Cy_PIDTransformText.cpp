// The transform overlay's text form and its reading of a transformation.
#include "lumdesignkit/designsurface/Cy_PIDTransformText.h"

#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace transformtext {

// "%f" of the value (six decimals, any length).
std::string Fixed(double value)
{
    // snprintf returns the length it needed, without the terminator. Ordinary values fit; 1e300
    // needs 308 characters and goes through the second, exactly sized pass.
    char small[64];
    const int n = std::snprintf(small, sizeof small, "%f", value);
    if (n >= 0 && n < int(sizeof small))
        return small;
    std::string big(size_t(n) + 1, '\0');
    (void)std::snprintf(big.data(), big.size(), "%f", value);
    // Drops the byte that was reserved for the terminator.
    big.resize(size_t(n));
    return big;
}

// Compares the printed forms, not the numbers: 0.0000001 prints as "0.000000" and counts as 0. A
// tiny negative value prints with a minus sign, hence the extra test.
bool PrintsAs(double value, double as)
{
    const std::string text = Fixed(value);
    return text == Fixed(as) || (as == 0 && text == "-0.000000");
}

void AppendPair(std::string& out, const char* name, double a, double b)
{
    out += "[";
    out += name;
    out += " " + Fixed(a) + "," + Fixed(b) + "]";
}

bool IsNumber(const Cy_Variant& value)
{
    // An explicit 0 is not empty, so it counts as a value and overwrites the field.
    return value.GetTag() != CY_VT_EMPTY;
}

// A part that holds a finite number: a text such as "nan" leaves the
// field as it is, since the text form could not hold it.
bool ReadReal(const Cy_Variant& value, double& out)
{
    if (!IsNumber(value))
        return false;
    const double read = value.ToDouble();
    if (!std::isfinite(read))
        return false;
    // Written after both checks, so a refused value leaves the caller's field untouched.
    out = read;
    return true;
}

}  // namespace transformtext

Cy_XString GetTransformText(const Cy_TransformValues& v)
{
    using namespace transformtext;
    // The space after the origin stays even when no group follows, as in "50,20 ".
    std::string out = std::to_string(v.originX) + "," + std::to_string(v.originY) + " ";
    if (!PrintsAs(v.rotate, 0))
        out += "[rotate " + Fixed(v.rotate) + "]";
    // One differing half brings out the whole pair: skewX 10 with skewY 0 gives "[skew
    // 10.000000,0.000000]". Scale works the same way against 1.
    if (!PrintsAs(v.skewX, 0) || !PrintsAs(v.skewY, 0))
        AppendPair(out, "skew", v.skewX, v.skewY);
    if (!PrintsAs(v.scaleX, 1) || !PrintsAs(v.scaleY, 1))
        AppendPair(out, "scale", v.scaleX, v.scaleY);
    // Vertical comes first, so both flags together print "[flip vertical,horizontal]".
    if (v.flipVertical || v.flipHorizontal) {
        out += "[flip ";
        if (v.flipVertical)
            out += "vertical";
        if (v.flipVertical && v.flipHorizontal)
            out += ",";
        if (v.flipHorizontal)
            out += "horizontal";
        out += "]";
    }
    if (v.translateX || v.translateY)
        out += "[translate " + std::to_string(v.translateX) + "," + std::to_string(v.translateY) + "]";
    return Cy_XString(out.c_str());
}

void ParseTransformation(const Cy_Transformation& t, Cy_TransformValues& v)
{
    using transformtext::IsNumber;
    // Each half of a pair is tested by itself: an origin with just its second part filled changes
    // originY and keeps originX.
    if (const Cy_Scalar2* origin = t.GetOrigin()) {
        if (IsNumber(origin->GetFirst()))
            v.originX = origin->GetFirst().ToInt32();
        if (IsNumber(origin->GetSecond()))
            v.originY = origin->GetSecond().ToInt32();
    }
    using transformtext::ReadReal;
    if (const Cy_Scalar* rotate = t.GetRotate())
        (void)ReadReal(rotate->GetValue(), v.rotate);
    if (const Cy_Scalar2* skew = t.GetSkew()) {
        (void)ReadReal(skew->GetFirst(), v.skewX);
        (void)ReadReal(skew->GetSecond(), v.skewY);
    }
    if (const Cy_Scalar2* scale = t.GetScale()) {
        (void)ReadReal(scale->GetFirst(), v.scaleX);
        (void)ReadReal(scale->GetSecond(), v.scaleY);
    }
    if (const Cy_Scalar2* translate = t.GetTranslate()) {
        if (IsNumber(translate->GetFirst()))
            v.translateX = translate->GetFirst().ToInt32();
        if (IsNumber(translate->GetSecond()))
            v.translateY = translate->GetSecond().ToInt32();
    }
    // An enum that reports its default leaves both flip fields alone; otherwise both are
    // overwritten, so a value of 1 also clears flipVertical.
    if (const Cy_Enum* flip = t.GetFlip(); flip && !flip->ChkDefault()) {
        const int value = flip->GetCurValue();
        // Bit 1 is horizontal and bit 16 vertical; 17 sets both.
        v.flipHorizontal = value & 1 ? 1 : 0;
        v.flipVertical = value & 16 ? 1 : 0;
    }
}
