// printf-style formatting of the runtime's texts.
//
// The conventions are the wide ones the runtime's format strings are
// written for: %s takes a UTF-16 text, %S (and %hs) a UTF-8 one, %c a
// UTF-16 unit. Numbers are formatted by the C library from a narrow copy
// of their own conversion; texts are padded here. %n is never honoured (a
// format must not write through an argument), and an unknown conversion
// is copied as written.
#include "lumv8base/text/Cy_XString.h"

#include <cstdio>
#include <cstring>

namespace lumrt {

namespace {

// A growing output of UTF-16 units; fails for good once memory runs out
// or the text passes the block limit.
class FormatOutput {
public:
    explicit FormatOutput(Cy_XString& text) : m_text(text) {}

    void Put(const char16_t* s, int32_t n)
    {
        if (m_failed || n <= 0)
            return;
        if (m_text.ConcatInPlace(s, n) != 0)
            m_failed = true;
    }
    void PutNarrow(const char* s, int32_t n)
    {
        char16_t units[64];
        while (n > 0) {
            const int32_t step = n < 64 ? n : 64;
            for (int32_t i = 0; i < step; ++i)
                units[i] = static_cast<unsigned char>(s[i]);
            Put(units, step);
            s += step;
            n -= step;
        }
    }
    void Pad(int32_t n)
    {
        static const char16_t blanks[] = u"                ";
        while (n > 0) {
            const int32_t step = n < 16 ? n : 16;
            Put(blanks, step);
            n -= step;
        }
    }
    bool Failed() const { return m_failed; }

private:
    Cy_XString& m_text;
    bool m_failed = false;
};

struct Directive {
    char flags[8] = {};
    int flagCount = 0;
    int width = -1;
    int precision = -1;
    bool left = false;
    char length[3] = {};  // "h", "hh", "l", "ll", "L", "j", "z", "t"
};

void PutText(FormatOutput& out, const Directive& directive, const char16_t* s, int32_t n)
{
    if (directive.precision >= 0 && n > directive.precision)
        n = directive.precision;
    const int32_t pad = directive.width > n ? directive.width - n : 0;
    if (!directive.left)
        out.Pad(pad);
    out.Put(s, n);
    if (directive.left)
        out.Pad(pad);
}

// The narrow conversion "%<flags><width>.<precision><length><conv>" for
// the C library.
void NarrowDirective(const Directive& directive, const char* length, char conversion, char* out, size_t size)
{
    char width[16] = "";
    char precision[16] = "";
    if (directive.width >= 0)
        std::snprintf(width, sizeof width, "%d", directive.width);
    if (directive.precision >= 0)
        std::snprintf(precision, sizeof precision, ".%d", directive.precision);
    std::snprintf(out, size, "%%%s%s%s%s%c", directive.flags, width, precision, length, conversion);
}

template <typename Value>
void PutNumber(FormatOutput& out, const Directive& directive, const char* length, char conversion, Value value)
{
    char format[64];
    NarrowDirective(directive, length, conversion, format, sizeof format);
    char small[128];
    const int n = std::snprintf(small, sizeof small, format, value);
    if (n < 0)
        return;
    if (n < static_cast<int>(sizeof small)) {
        out.PutNarrow(small, n);
        return;
    }
    // A wide field or a long fraction: its own buffer, sized by the first
    // pass.
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, value);
    out.PutNarrow(big.data(), n);
}

// Reads a conversion's flags, width, precision and length at p (just past
// '%'); returns the position of the conversion character.
const char16_t* ReadDirective(const char16_t* p, Directive& directive, va_list& args)
{
    while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0') {
        if (*p == u'-')
            directive.left = true;
        if (directive.flagCount < 7 && !std::strchr(directive.flags, static_cast<char>(*p)))
            directive.flags[directive.flagCount++] = static_cast<char>(*p);
        ++p;
    }
    auto number = [&](int& target) {
        if (*p == u'*') {
            target = va_arg(args, int);
            ++p;
            return;
        }
        if (*p < u'0' || *p > u'9')
            return;
        int64_t n = 0;
        while (*p >= u'0' && *p <= u'9') {
            n = n * 10 + (*p - u'0');
            if (n > 1000000)
                n = 1000000;  // a field past a million units is a mistake, not a layout
            ++p;
        }
        target = static_cast<int>(n);
    };
    number(directive.width);
    if (directive.width < -1) {
        // A negative width from '*' means left alignment.
        directive.left = true;
        directive.width = -directive.width;
        if (directive.flagCount < 7 && !std::strchr(directive.flags, '-'))
            directive.flags[directive.flagCount++] = '-';
    }
    if (*p == u'.') {
        ++p;
        directive.precision = 0;
        number(directive.precision);
        if (directive.precision < 0)
            directive.precision = -1;
    }
    int n = 0;
    while (n < 2 && (*p == u'h' || *p == u'l' || *p == u'L' || *p == u'j' || *p == u'z' || *p == u't'))
        directive.length[n++] = static_cast<char>(*p++);
    // I64 is the old compilers' spelling of ll.
    if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
        std::strcpy(directive.length, "ll");
        p += 3;
    }
    return p;
}

void PutInteger(FormatOutput& out, const Directive& directive, char conversion, va_list& args)
{
    const bool isSigned = conversion == 'd' || conversion == 'i';
    const std::string_view length(directive.length);
    if (length == "ll" || length == "j") {
        if (isSigned)
            PutNumber(out, directive, "ll", conversion, va_arg(args, long long));
        else
            PutNumber(out, directive, "ll", conversion, va_arg(args, unsigned long long));
    } else if (length == "l" || length == "z" || length == "t") {
        // 32-bit long is the convention of the runtime's formats.
        if (isSigned)
            PutNumber(out, directive, "", conversion, static_cast<int32_t>(va_arg(args, long)));
        else
            PutNumber(out, directive, "", conversion, static_cast<uint32_t>(va_arg(args, unsigned long)));
    } else if (length == "h") {
        const int v = va_arg(args, int);
        PutNumber(out, directive, "", conversion, isSigned ? static_cast<int>(static_cast<short>(v))
                                                      : static_cast<int>(static_cast<unsigned short>(v)));
    } else if (length == "hh") {
        const int v = va_arg(args, int);
        PutNumber(out, directive, "", conversion, isSigned ? static_cast<int>(static_cast<signed char>(v))
                                                      : static_cast<int>(static_cast<unsigned char>(v)));
    } else if (isSigned) {
        PutNumber(out, directive, "", conversion, va_arg(args, int));
    } else {
        PutNumber(out, directive, "", conversion, va_arg(args, unsigned int));
    }
}

void PutConversion(FormatOutput& out, Directive& directive, char16_t conversion, va_list& args)
{
    const std::string_view length(directive.length);
    switch (conversion) {
    case u'd': case u'i': case u'u': case u'x': case u'X': case u'o':
        PutInteger(out, directive, static_cast<char>(conversion), args);
        return;
    case u'f': case u'F': case u'e': case u'E': case u'g': case u'G': case u'a': case u'A':
        if (length == "L")
            PutNumber(out, directive, "L", static_cast<char>(conversion), va_arg(args, long double));
        else
            PutNumber(out, directive, "", static_cast<char>(conversion), va_arg(args, double));
        return;
    case u'p':
        directive.flagCount = 0;
        std::memset(directive.flags, 0, sizeof directive.flags);
        PutNumber(out, directive, "", 'p', va_arg(args, void*));
        return;
    case u'c': case u'C': {
        const int v = va_arg(args, int);
        const char16_t unit = (conversion == u'C' || length == "h") ? static_cast<unsigned char>(v)
                                                                    : static_cast<char16_t>(v);
        directive.precision = -1;
        PutText(out, directive, &unit, 1);
        return;
    }
    case u's': case u'S':
        if (conversion == u'S' || length == "h") {
            const char* s = va_arg(args, const char*);
            Cy_XString wide;
            if (wide.SetUtf8(s ? s : "(null)") == 0)
                PutText(out, directive, wide.GetString(), wide.GetLength());
        } else {
            const char16_t* s = va_arg(args, const char16_t*);
            if (!s)
                s = u"(null)";
            PutText(out, directive, s, Cy_XStrHeap::TextLength(s));
        }
        return;
    case u'n':
        (void)va_arg(args, void*);
        return;
    default:
        return;
    }
}

}  // namespace

int Cy_XString::Format(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = FormatV(format, args);
    va_end(args);
    return result;
}

int Cy_XString::FormatV(const char16_t* format, va_list args)
{
    Cy_XString text;
    FormatOutput out(text);
    va_list walk;
    va_copy(walk, args);
    for (const char16_t* p = format ? format : u""; *p;) {
        const char16_t* run = p;
        while (*p && *p != u'%')
            ++p;
        out.Put(run, static_cast<int32_t>(p - run));
        if (!*p)
            break;
        const char16_t* start = p++;
        if (*p == u'%') {
            out.Put(p++, 1);
            continue;
        }
        Directive directive;
        p = ReadDirective(p, directive, walk);
        const char16_t conversion = *p;
        if (!conversion || conversion > 0x7F || !std::strchr("diuxXofFeEgGaApcCsSn", static_cast<char>(conversion))) {
            // Not a conversion: the text stands as written.
            out.Put(start, static_cast<int32_t>(p - start));
            continue;
        }
        ++p;
        PutConversion(out, directive, conversion, walk);
    }
    va_end(walk);
    if (out.Failed())
        return -1;
    *this = std::move(text);
    return GetLength();
}

}  // namespace lumrt
