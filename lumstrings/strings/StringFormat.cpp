// The typed formatter behind CString::Format (rules in FormatArg.h).
//
// A placeholder is %[flags][width][.precision][length]conversion with the
// flags "-+ 0#", '*' for a width or precision taken from the arguments, and
// the length modifiers hh, h, l, ll, L, I, I32, I64, j, z, t and w. Numbers
// are written by the C library from a placeholder rebuilt here from the
// parsed, bounded parts, never from the caller's text; texts are padded and
// cut here, counting UTF-16 units.
#include "lumstrings/strings/FormatArg.h"

#include "lumstrings/strings/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace lummfc {

namespace {

// A width or precision past this is cut to it: enough for any real layout,
// small enough that a hostile format cannot ask for gigabytes.
constexpr int kMaxField = 4096;

// Read only by IntegerBits: Char keeps 8 bits of an integer, Short 16, Default 32 and Long64 all
// 64. Floating, text and single-unit conversions ignore it.
enum class FieldSize { Default, Char, Short, Long64 };

// A precision of -1 means not given, which differs from 0: "%.0s" prints none of the text, "%s"
// all of it. A width of 0 or less adds no padding.
struct Placeholder {
    std::string flags;
    int width = -1;
    int precision = -1;
    FieldSize size = FieldSize::Default;
    char16_t conversion = 0;
    // Also true after a negative '*' width, for which Parse adds the '-' itself.
    bool leftAlign() const { return flags.find('-') != std::string::npos; }
};

// Makes one pass over the format: Run copies plain units and hands each '%' to Parse, which fills
// a Placeholder, then Emit picks the writer for its conversion. m_at and m_next only move forward,
// so '*' fields and values take their arguments in the order the format names them.
class Formatter {
public:
    Formatter(std::u16string& out, std::u16string_view format, const FormatArg* args, size_t count)
        : m_out(out), m_format(format), m_args(args), m_count(count)
    {
    }

    void Run()
    {
        while (m_at < m_format.size()) {
            char16_t c = m_format[m_at++];
            // A '%' that is the last unit has nothing to parse and is copied, so "100%" prints as
            // it stands.
            if (c != u'%' || m_at >= m_format.size()) {
                m_out += c;
                continue;
            }
            size_t start = m_at - 1;
            Placeholder placeholder;
            if (!Parse(placeholder)) {
                // Parse has already moved past the unit it refused, so the copy runs from the '%'
                // through that unit: "%5y" prints as "%5y". An argument taken by a '*' on the way
                // stays used up.
                m_out.append(m_format.substr(start, m_at - start));
                continue;
            }
            Emit(placeholder);
        }
    }

private:
    // Null once the arguments have run out; the writers then print nothing and a '*' field counts
    // as not given.
    const FormatArg* Next() { return m_next < m_count ? &m_args[m_next++] : nullptr; }

    int FieldFromArgs(bool& negative)
    {
        const FormatArg* arg = Next();
        negative = false;
        if (!arg)
            return -1;
        // A text or pointer counts as 0. An unsigned value is masked to 31 bits so it cannot come
        // out negative, and a double is clamped first because casting one outside the range of
        // int64_t is undefined.
        int64_t value = arg->kind == FormatArg::Kind::Signed     ? arg->i
                        : arg->kind == FormatArg::Kind::Unsigned ? static_cast<int64_t>(arg->u & 0x7FFFFFFF)
                        : arg->kind == FormatArg::Kind::Floating ? static_cast<int64_t>(std::clamp(arg->d, -1e9, 1e9))
                                                                 : 0;
        negative = value < 0;
        return static_cast<int>(std::min<int64_t>(negative ? -value : value, kMaxField));
    }

    int Digits()
    {
        int value = 0;
        while (m_at < m_format.size() && m_format[m_at] >= u'0' && m_format[m_at] <= u'9') {
            // Cutting at each step keeps the sum at or below 4096 * 10 + 9, far from int overflow,
            // while the remaining digits are still consumed: "99999" gives 4096. No digits give 0.
            value = std::min(value * 10 + (m_format[m_at] - u'0'), kMaxField);
            ++m_at;
        }
        return value;
    }

    bool Accept(std::u16string_view text)
    {
        // Near the end substr returns fewer units, which then compare unequal, so a modifier cut
        // short by the end of the format is not accepted.
        if (m_format.substr(m_at, text.size()) != text)
            return false;
        m_at += text.size();
        return true;
    }

    // Reads a placeholder after its '%'; false (the text stays as written)
    // when it ends in no known conversion.
    bool Parse(Placeholder& placeholder)
    {
        for (; m_at < m_format.size(); ++m_at) {
            char16_t c = m_format[m_at];
            if (c != u'-' && c != u'+' && c != u' ' && c != u'0' && c != u'#')
                break;
            // Each flag is kept once, which bounds the rebuilt C format however often the caller
            // repeats one.
            if (placeholder.flags.find(static_cast<char>(c)) == std::string::npos)
                placeholder.flags += static_cast<char>(c);
        }
        if (Accept(u"*")) {
            bool negative;
            placeholder.width = FieldFromArgs(negative);
            // As in C, -8 for a '*' width means width 8, aligned left.
            if (negative && !placeholder.leftAlign())
                placeholder.flags += '-';
        } else {
            placeholder.width = Digits();
        }
        if (Accept(u".")) {
            bool negative = false;
            // A '.' with no digits after it means precision 0. A negative '*' precision is treated
            // as not given, again as in C.
            placeholder.precision = Accept(u"*") ? FieldFromArgs(negative) : Digits();
            if (negative)
                placeholder.precision = -1;
        }
        // Longer modifiers must be tried before their own prefixes: if "h" came before "hh",
        // "%hhd" would stop at the second 'h' and be refused as an unknown conversion. The same
        // holds for "ll" before "l" and for "I64" and "I32" before "I".
        if (Accept(u"hh"))
            placeholder.size = FieldSize::Char;
        else if (Accept(u"h"))
            placeholder.size = FieldSize::Short;
        else if (Accept(u"ll") || Accept(u"I64") || Accept(u"j") || Accept(u"z") || Accept(u"t"))
            placeholder.size = FieldSize::Long64;
        else if (Accept(u"I32") || Accept(u"l") || Accept(u"L") || Accept(u"w"))
            placeholder.size = FieldSize::Default;
        else if (Accept(u"I"))
            placeholder.size = FieldSize::Long64;
        if (m_at >= m_format.size())
            return false;
        placeholder.conversion = m_format[m_at++];
        return std::u16string_view(u"diuoxXcCsSfFeEgGaApn%").find(placeholder.conversion) != std::u16string_view::npos;
    }

    void Emit(const Placeholder& placeholder)
    {
        switch (placeholder.conversion) {
        case u'%':
            m_out += u'%';
            return;
        case u'n':
            Next();
            return;
        case u's':
        case u'S':
            EmitText(placeholder, Next());
            return;
        case u'c':
        case u'C':
            EmitUnit(placeholder, Next());
            return;
        default:
            EmitNumber(placeholder, Next());
        }
    }

    void Pad(const Placeholder& placeholder, std::u16string_view body)
    {
        size_t width = placeholder.width > 0 ? static_cast<size_t>(placeholder.width) : 0;
        // The comparison comes first because the sizes are unsigned: a body wider than the field
        // would wrap to a huge fill. "%5s" of "abc" gets two spaces in front, "%-5s" two behind.
        size_t fill = width > body.size() ? width - body.size() : 0;
        if (!placeholder.leftAlign())
            m_out.append(fill, u' ');
        m_out.append(body);
        if (placeholder.leftAlign())
            m_out.append(fill, u' ');
    }

    void EmitText(const Placeholder& placeholder, const FormatArg* arg)
    {
        if (!arg || (arg->kind != FormatArg::Kind::Text16 && arg->kind != FormatArg::Kind::Text8))
            return;
        // Owns the converted text that the view below points into, so it has to live until Pad has
        // copied it.
        std::u16string decoded;
        std::u16string_view text;
        bool null = arg->kind == FormatArg::Kind::Text16 ? !arg->text16 : !arg->text8;
        if (null)
            text = u"(null)";
        else if (arg->kind == FormatArg::Kind::Text16)
            text = std::u16string_view(arg->text16, arg->length);
        else
            text = decoded = Utf8ToUtf16(std::string_view(arg->text8, arg->length));
        // Cutting comes before padding, so "%5.2s" of "abc" gives three spaces and "ab".
        if (placeholder.precision >= 0 && static_cast<size_t>(placeholder.precision) < text.size())
            text = text.substr(0, placeholder.precision);
        Pad(placeholder, text);
    }

    void EmitUnit(const Placeholder& placeholder, const FormatArg* arg)
    {
        if (!arg || (arg->kind != FormatArg::Kind::Signed && arg->kind != FormatArg::Kind::Unsigned))
            return;
        char16_t unit = static_cast<char16_t>(arg->u);
        Pad(placeholder, std::u16string_view(&unit, 1));
    }

    static int64_t Truncated(double value)
    {
        // Written as a negated range so that NaN, which fails both comparisons, also gives 0. The
        // limits lie just inside the range of int64_t, beyond which the cast is undefined.
        if (!(value > -9.2e18 && value < 9.2e18))
            return 0;
        return static_cast<int64_t>(value);
    }

    // The argument cut to the placeholder's size, as bits.
    static uint64_t IntegerBits(const Placeholder& placeholder, const FormatArg& arg, bool asSigned)
    {
        uint64_t bits = arg.kind == FormatArg::Kind::Floating ? static_cast<uint64_t>(Truncated(arg.d))
                        : arg.kind == FormatArg::Kind::Pointer ? reinterpret_cast<uintptr_t>(arg.pointer)
                                                               : arg.u;
        // The signed forms are extended back to 64 bits because EmitNumber prints with "ll": 200
        // under "%hhd" becomes -56, and -1 under "%u" becomes 4294967295.
        switch (placeholder.size) {
        case FieldSize::Char:
            return asSigned ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(bits))) : bits & 0xFF;
        case FieldSize::Short:
            return asSigned ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int16_t>(bits))) : bits & 0xFFFF;
        case FieldSize::Default:
            return asSigned ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(bits))) : bits & 0xFFFFFFFF;
        case FieldSize::Long64:
            break;
        }
        return bits;
    }

    void EmitNumber(const Placeholder& placeholder, const FormatArg* arg)
    {
        if (!arg || arg->kind == FormatArg::Kind::Text16 || arg->kind == FormatArg::Kind::Text8)
            return;
        // Holds flags, width and precision only; the caller's length modifier is left out because
        // IntegerBits has already applied it. "%+6.2hd" is thus printed through "%+6.2lld".
        std::string c_spec = "%" + placeholder.flags;
        if (placeholder.width > 0)
            c_spec += std::to_string(placeholder.width);
        if (placeholder.precision >= 0)
            c_spec += "." + std::to_string(placeholder.precision);
        char conversion = static_cast<char>(placeholder.conversion);
        std::string text;
        auto print = [&text](const std::string& format, auto value) {
            // The first call only measures. Zero is a valid result, as for "%.0d" of 0, and leaves
            // the text empty just as an error does.
            int needed = std::snprintf(nullptr, 0, format.c_str(), value);
            if (needed <= 0)
                return;
            // One more char makes room for the terminator snprintf writes; the last resize drops
            // it again.
            text.resize(static_cast<size_t>(needed) + 1);
            std::snprintf(text.data(), text.size(), format.c_str(), value);
            text.resize(static_cast<size_t>(needed));
        };
        if (std::string_view("fFeEgGaA").find(conversion) != std::string_view::npos) {
            double value = arg->kind == FormatArg::Kind::Floating   ? arg->d
                           : arg->kind == FormatArg::Kind::Signed   ? static_cast<double>(arg->i)
                           : arg->kind == FormatArg::Kind::Unsigned ? static_cast<double>(arg->u)
                                                                    : 0.0;
            print(c_spec + conversion, value);
        } else if (conversion == 'p') {
            // Sixteen hex digits, padded as a text is.
            Placeholder whole;
            // Keeps all 64 bits whatever modifier the placeholder carried, which is why a fresh
            // Placeholder is used here. The caller's own one still supplies width and alignment to
            // Pad.
            whole.size = FieldSize::Long64;
            print(std::string("%016llX"), static_cast<unsigned long long>(IntegerBits(whole, *arg, false)));
            Pad(placeholder, Utf8ToUtf16(text));
            return;
        } else if (conversion == 'd' || conversion == 'i') {
            print(c_spec + "lld", static_cast<long long>(IntegerBits(placeholder, *arg, true)));
        } else {
            print(c_spec + "ll" + conversion, static_cast<unsigned long long>(IntegerBits(placeholder, *arg, false)));
        }
        for (char c : text)
            m_out += static_cast<char16_t>(static_cast<unsigned char>(c));
    }

    std::u16string& m_out;
    std::u16string_view m_format;
    const FormatArg* m_args;
    size_t m_count;
    // Index of the next unit to read; it never passes the end of m_format, which the substr calls
    // rely on.
    size_t m_at = 0;
    size_t m_next = 0;
};

}  // namespace

// The format and the argument texts must not lie in the storage of `out`: they are read through
// views while `out` grows, and growing may move its buffer.
void FormatInto(std::u16string& out, std::u16string_view format, const FormatArg* args, size_t count)
{
    Formatter(out, format, args, count).Run();
}

}  // namespace lummfc
