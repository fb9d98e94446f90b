// The typed arguments of CString::Format and AppendFormat.
//
// A format call is a variadic template: each argument is captured as a
// FormatArg that knows its family (signed, unsigned, floating, UTF-16
// text, UTF-8 text, pointer), so the formatter never reads an argument
// whose type it guesses from the format text. The rules, stated once:
//   1. Numbers convert among themselves as C does ("%d" of a double is
//      its value truncated toward zero, "%f" of an int its value); the
//      length modifiers cut a value as Windows does ("%d" and "%ld" are
//      32 bits, "%lld" and "%I64d" 64, "%hd" 16).
//   2. A placeholder whose argument is missing, or of the other family (a
//      text for a number, a number for a text), prints nothing and uses up
//      that argument; "%n" writes nothing.
//   3. A type with no capture here (a class, a struct) does not compile.
// Captured texts point into the caller's arguments, which live until the
// call returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CString;

namespace lummfc {

struct FormatArg {
    enum class Kind : uint8_t { Signed, Unsigned, Floating, Text16, Text8, Pointer };
    Kind kind = Kind::Signed;
    union {
        int64_t i = 0;
        uint64_t u;
        double d;
        const char16_t* text16;
        const char* text8;
        const void* pointer;
    };
    size_t length = 0;  // of a text; a null text is "(null)"
};

inline FormatArg FormatText16(const char16_t* text, size_t length)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::Text16;
    arg.text16 = text;
    arg.length = text ? length : 0;
    return arg;
}

inline FormatArg FormatText8(const char* text, size_t length)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::Text8;
    arg.text8 = text;
    arg.length = text ? length : 0;
    return arg;
}

inline FormatArg MakeFormatArg(const char16_t* text)
{
    return FormatText16(text, text ? std::char_traits<char16_t>::length(text) : 0);
}
inline FormatArg MakeFormatArg(char16_t* text) { return MakeFormatArg(static_cast<const char16_t*>(text)); }
inline FormatArg MakeFormatArg(const std::u16string& text) { return FormatText16(text.data(), text.size()); }
inline FormatArg MakeFormatArg(std::u16string_view text) { return FormatText16(text.data(), text.size()); }
inline FormatArg MakeFormatArg(const char* text)
{
    return FormatText8(text, text ? std::char_traits<char>::length(text) : 0);
}
inline FormatArg MakeFormatArg(char* text) { return MakeFormatArg(static_cast<const char*>(text)); }
inline FormatArg MakeFormatArg(const std::string& text) { return FormatText8(text.data(), text.size()); }
inline FormatArg MakeFormatArg(std::string_view text) { return FormatText8(text.data(), text.size()); }
FormatArg MakeFormatArg(const CString& text);

inline FormatArg MakeFormatArg(std::nullptr_t)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::Pointer;
    arg.pointer = nullptr;
    return arg;
}

template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
FormatArg MakeFormatArg(T value)
{
    FormatArg arg;
    if constexpr (std::is_enum_v<T>) {
        return MakeFormatArg(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        arg.kind = FormatArg::Kind::Pointer;
        arg.pointer = value;
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.kind = FormatArg::Kind::Floating;
        arg.d = static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t> ||
                         std::is_same_v<T, wchar_t> || std::is_unsigned_v<T>) {
        arg.kind = FormatArg::Kind::Unsigned;
        arg.u = std::is_same_v<T, char> ? static_cast<unsigned char>(value) : static_cast<uint64_t>(value);
    } else {
        arg.kind = FormatArg::Kind::Signed;
        arg.i = static_cast<int64_t>(value);
    }
    return arg;
}

// Appends `format` filled with `args` to `out` (the rules above).
void FormatInto(std::u16string& out, std::u16string_view format, const FormatArg* args, size_t count);

}  // namespace lummfc
