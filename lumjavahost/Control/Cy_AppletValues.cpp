// The conversions between script and Java values (Cy_AppletValues.h).
#include "lumjavahost/Control/Cy_AppletValues.h"

#include "lumbase/value/Cy_Variant.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Primitive {
    const char* name;
    char descriptor;
};

constexpr Primitive kPrimitives[] = {
    {"boolean", 'Z'}, {"byte", 'B'}, {"char", 'C'}, {"short", 'S'}, {"int", 'I'},
    {"long", 'J'},    {"float", 'F'}, {"double", 'D'}, {"void", 'V'},
};

// The text after a prefix, with every "." made "/".
Cy_XString Slashed(const Cy_XString& text, int from)
{
    Cy_XString rest = text.Mid(from);
    rest.Replace(u'.', u'/');
    return rest;
}

// Appends one code point as standard UTF-8.
void AppendUtf8(std::string& out, uint32_t code)
{
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

// One UTF-16 unit as the three bytes modified UTF-8 writes for it.
void AppendUnit(std::string& out, uint32_t unit)
{
    if (unit == 0) {
        out.push_back(char(0xC0));
        out.push_back(char(0x80));
        return;
    }
    if (unit < 0x80) {
        out.push_back(char(unit));
        return;
    }
    if (unit < 0x800) {
        AppendUtf8(out, unit);
        return;
    }
    out.push_back(char(0xE0 | (unit >> 12)));
    out.push_back(char(0x80 | ((unit >> 6) & 0x3F)));
    out.push_back(char(0x80 | (unit & 0x3F)));
}

}  // namespace

void CyAppletToJniType(Cy_XString& typeName)
{
    for (const Primitive& primitive : kPrimitives) {
        if (typeName == primitive.name) {
            const char descriptor[2] = {primitive.descriptor, 0};
            typeName = descriptor;
            return;
        }
    }
    if (typeName.Find("class [") == 0) {
        typeName = Slashed(typeName, 6);
        return;
    }
    int from = typeName.Find("class ") == 0 ? 6 : typeName.Find("interface ") == 0 ? 10 : -1;
    if (from < 0)
        return;
    Cy_XString descriptor("L");
    descriptor += Slashed(typeName, from);
    descriptor += ";";
    typeName = descriptor;
}

Cy_AppletJavaKind CyAppletParamKind(const Cy_XString& typeName)
{
    for (const Primitive& primitive : kPrimitives) {
        if (typeName.CompareNoCase(primitive.name) == 0)
            return static_cast<Cy_AppletJavaKind>(primitive.descriptor);
    }
    if (typeName.CompareNoCase("class java.lang.String") == 0)
        return Cy_AppletJavaKind::String;
    return Cy_AppletJavaKind::Object;
}

Cy_AppletJavaKind CyAppletReturnKind(const Cy_XString& descriptor)
{
    if (descriptor.GetLength() == 1) {
        const char letter = descriptor.GetString()[0] & ~0x20;
        for (const Primitive& primitive : kPrimitives) {
            if (primitive.descriptor == letter)
                return static_cast<Cy_AppletJavaKind>(letter);
        }
    }
    if (descriptor.CompareNoCase("Ljava/lang/String;") == 0)
        return Cy_AppletJavaKind::String;
    return Cy_AppletJavaKind::Object;
}

jchar CyAppletCharOf(const Cy_XString& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.GetString());
    const int length = text.GetLength();
    if (length == 1)
        return static_cast<jchar>(static_cast<int16_t>(static_cast<int8_t>(bytes[0])));
    const unsigned b0 = length > 0 ? bytes[0] : 0;
    const unsigned b1 = length > 1 ? bytes[1] : 0;
    const unsigned b2 = length > 2 ? bytes[2] : 0;
    return static_cast<jchar>(((b0 & 0x0F) << 12) + ((b1 & 0x3F) << 6) + (b2 & 0x3F));
}

jlong CyAppletLongOf(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is the first double past the range.
    if (value >= 9223372036854775808.0)
        return INT64_MAX;
    if (value <= -9223372036854775808.0)
        return INT64_MIN;
    return static_cast<jlong>(value);
}

jvalue CyAppletPrimitiveArgument(Cy_AppletJavaKind kind, const Cy_Variant& value)
{
    jvalue java {};
    switch (kind) {
    case Cy_AppletJavaKind::Boolean: java.z = value.ToBoolean() ? JNI_TRUE : JNI_FALSE; break;
    case Cy_AppletJavaKind::Byte: java.b = static_cast<jbyte>(value.ToInt32() & 0xFF); break;
    case Cy_AppletJavaKind::Char: java.c = CyAppletCharOf(value.ToString()); break;
    case Cy_AppletJavaKind::Short: java.s = static_cast<jshort>(value.ToInt32() & 0xFFFF); break;
    case Cy_AppletJavaKind::Int: java.i = value.ToInt32(); break;
    case Cy_AppletJavaKind::Long: java.j = CyAppletLongOf(value.ToDouble()); break;
    case Cy_AppletJavaKind::Float: {
        const double number = value.ToDouble();
        // Past the float range the narrowing has no defined value.
        java.f = number > FLT_MAX ? INFINITY : number < -FLT_MAX ? -INFINITY : static_cast<jfloat>(number);
        break;
    }
    case Cy_AppletJavaKind::Double: java.d = value.ToDouble(); break;
    default: java.l = nullptr; break;
    }
    return java;
}

void CyAppletLongResult(jlong value, Cy_Variant& result)
{
    if (value >= -2147483647LL && value <= 2147483646LL)
        result = static_cast<int32_t>(value);
    else
        result = static_cast<double>(value);
}

void CyAppletFloatResult(jfloat value, Cy_Variant& result)
{
    // Six significant digits, as the float was meant: 0.1f gives 0.1.
    char text[64];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    result = std::strtod(text, nullptr);
}

void CyAppletByteResult(jbyte value, Cy_Variant& result)
{
    std::string text;
    if (value != 0)
        AppendUtf8(text, static_cast<unsigned char>(value));
    result = Cy_XString(text.c_str(), static_cast<int>(text.size()));
}

void CyAppletCharResult(jchar value, Cy_Variant& result)
{
    const char16_t unit[2] = {static_cast<char16_t>(value), 0};
    result = Cy_XString(unit, 1);
}

Cy_XString CyAppletStringText(JNIEnv* env, jstring text)
{
    if (!env || !text)
        return Cy_XString("");
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length) + 1, 0);
    env->GetStringRegion(text, 0, length, units.data());
    // Pairs of surrogates are one character; a lone one is U+FFFD.
    std::string out;
    for (jsize i = 0; i < length; ++i) {
        uint32_t code = units[size_t(i)];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < length && units[size_t(i) + 1] >= 0xDC00 &&
            units[size_t(i) + 1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (units[size_t(i) + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return Cy_XString(out.c_str(), static_cast<int>(out.size()));
}

std::string CyAppletModifiedUtf8(const char* text, int length)
{
    std::string out;
    if (!text)
        return out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const size_t size = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    size_t at = 0;
    while (at < size) {
        const unsigned lead = bytes[at];
        uint32_t code = 0xFFFD;
        size_t take = 1;
        auto continuation = [&](size_t i) { return at + i < size && (bytes[at + i] & 0xC0) == 0x80; };
        if (lead < 0x80) {
            code = lead;
        } else if (lead >= 0xC2 && lead < 0xE0 && continuation(1)) {
            code = ((lead & 0x1F) << 6) | (bytes[at + 1] & 0x3F);
            take = 2;
        } else if (lead >= 0xE0 && lead < 0xF0 && continuation(1) && continuation(2)) {
            code = ((lead & 0x0F) << 12) | ((bytes[at + 1] & 0x3F) << 6) | (bytes[at + 2] & 0x3F);
            take = 3;
            if (code < 0x800)
                code = 0xFFFD;
        } else if (lead >= 0xF0 && lead < 0xF5 && continuation(1) && continuation(2) && continuation(3)) {
            code = ((lead & 0x07) << 18) | ((bytes[at + 1] & 0x3F) << 12) | ((bytes[at + 2] & 0x3F) << 6) |
                   (bytes[at + 3] & 0x3F);
            take = 4;
            if (code < 0x10000 || code > 0x10FFFF)
                code = 0xFFFD;
        }
        at += take;
        if (code >= 0x10000) {
            code -= 0x10000;
            AppendUnit(out, 0xD800 + (code >> 10));
            AppendUnit(out, 0xDC00 + (code & 0x3FF));
        } else {
            AppendUnit(out, code);
        }
    }
    return out;
}
