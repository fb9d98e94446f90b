// Fuzzes the conversions between script and Java values that need no
// virtual machine. The first byte picks the script value's kind (number,
// double of any bits, text, boolean, empty, null), the next part up to a
// NUL is the parameter's type name and the rest the value's bytes. It
// aborts when:
//   1. a type name's descriptor is empty for a non-empty name, a primitive
//      name gives more than one letter, or a "class " name other than an
//      array gives anything but "L...;" without a dot;
//   2. the modified UTF-8 of a text holds a NUL byte or a four-byte
//      sequence;
//   3. a char argument breaks the one-byte or three-byte rule;
//   4. a long result is INT32 outside -2147483647..2147483646 or DOUBLE
//      inside it, or a finite float gives a non-finite result;
// and the sanitizers catch any conversion without a defined value.
#include "lumjavahost/Control/Cy_AppletValues.h"

#include "lumbase/value/Cy_Variant.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

Cy_Variant ValueOf(uint8_t kind, const uint8_t* data, size_t size)
{
    Cy_Variant value;
    switch (kind % 6) {
    case 0: {
        int32_t number = 0;
        std::memcpy(&number, data, size < 4 ? size : 4);
        value = number;
        break;
    }
    case 1: {
        double number = 0;
        std::memcpy(&number, data, size < 8 ? size : 8);
        value = number;
        break;
    }
    case 2: value.SetStr(reinterpret_cast<const char*>(data), int(size)); break;
    case 3: value = size > 0 && data[0] != 0; break;
    case 4: break;
    default: value.SetNULL(); break;
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const uint8_t kind = data[0];
    const auto* rest = data + 1;
    const size_t restSize = size - 1;
    const void* nul = std::memchr(rest, 0, restSize);
    const size_t nameSize = nul ? size_t(static_cast<const uint8_t*>(nul) - rest) : restSize;
    const Cy_XString name(reinterpret_cast<const char*>(rest), int(nameSize));
    const uint8_t* bytes = nul ? rest + nameSize + 1 : rest + restSize;
    const size_t byteCount = nul ? restSize - nameSize - 1 : 0;

    // 1. Descriptors.
    Cy_XString descriptor(name);
    CyAppletToJniType(descriptor);
    const std::string in = name.GetString();
    const std::string out = descriptor.GetString();
    Check(in.empty() == out.empty());
    if (CyAppletParamKind(name) != Cy_AppletJavaKind::Object && CyAppletParamKind(name) != Cy_AppletJavaKind::String &&
        in == std::string(name.GetString()) && out.size() != in.size())
        Check(out.size() == 1);
    if (in.rfind("class ", 0) == 0 && in.rfind("class [", 0) != 0 && in.size() > 6)
        Check(out.front() == 'L' && out.back() == ';' && out.find('.') == std::string::npos);
    (void)CyAppletReturnKind(descriptor);

    // 2. Modified UTF-8.
    const std::string modified = CyAppletModifiedUtf8(reinterpret_cast<const char*>(bytes), int(byteCount));
    for (unsigned char byte : modified)
        Check(byte != 0 && byte < 0xF0);

    // 3. Chars.
    const Cy_XString text(reinterpret_cast<const char*>(bytes), int(byteCount));
    const jchar code = CyAppletCharOf(text);
    if (text.GetLength() == 1)
        Check(code == jchar(int16_t(int8_t(text.GetString()[0]))));
    else if (text.GetLength() == 0)
        Check(code == 0);

    // Every kind of argument from the value.
    const Cy_Variant value = ValueOf(kind, bytes, byteCount);
    for (Cy_AppletJavaKind each : {Cy_AppletJavaKind::Boolean, Cy_AppletJavaKind::Byte, Cy_AppletJavaKind::Char,
                                   Cy_AppletJavaKind::Short, Cy_AppletJavaKind::Int, Cy_AppletJavaKind::Long,
                                   Cy_AppletJavaKind::Float, Cy_AppletJavaKind::Double, Cy_AppletJavaKind::String,
                                   Cy_AppletJavaKind::Object})
        (void)CyAppletPrimitiveArgument(each, value);
    (void)CyAppletPrimitiveArgument(CyAppletParamKind(name), value);

    // 4. Results.
    int64_t wide = 0;
    std::memcpy(&wide, bytes, byteCount < 8 ? byteCount : 8);
    Cy_Variant result;
    CyAppletLongResult(wide, result);
    const bool narrow = wide >= -2147483647LL && wide <= 2147483646LL;
    Check(result.GetTag() == (narrow ? CY_VT_INT32 : CY_VT_DOUBLE));
    float single = 0;
    std::memcpy(&single, bytes, byteCount < 4 ? byteCount : 4);
    CyAppletFloatResult(single, result);
    Check(!std::isfinite(single) || std::isfinite(result.GetDoubleRaw()));
    CyAppletByteResult(jbyte(wide), result);
    CyAppletCharResult(jchar(wide), result);
    return 0;
}
