// Fuzzes the web browser's cookie writer with shared variables of any
// text: each input is a list of variables, a name and a value apart by a
// NUL byte, the variables apart by a 0x01 byte (names and values may hold
// ";", "=", "%", line ends, any control or non-ASCII byte, or nothing).
// Their cookie texts are written for one host into the process jar. It
// aborts when:
//   1. a variable gives other than one cookie text, or a text holds ";"
//      or a control character;
//   2. decoding a text's name and value does not give the variable's own;
//   3. the jar holds a cookie no variable wrote, or lacks the last one
//      written under a name.
// Memory errors and leaks are the sanitizers' to report.
#include "lumolewidgets/Web/Cy_WebCookieSync.h"

#include "platform/inet/Inet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr size_t kMaxVariables = 32;

void Check(bool law)
{
    if (!law)
        std::abort();
}

// The UTF-16 text of an engine text, as the writer converts it.
std::u16string Utf16(const Cy_XString& text)
{
    const Cy_WString wide(text.GetString(), text.GetLength());
    return std::u16string(wide.GetString() ? wide.GetString() : u"", size_t(wide.GetLength()));
}

int Hex(char16_t unit)
{
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

std::u16string Decode(const std::u16string& text)
{
    std::u16string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            out += text[i];
            continue;
        }
        Check(i + 2 < text.size());
        const int high = Hex(text[i + 1]), low = Hex(text[i + 2]);
        Check(high >= 0 && low >= 0);
        out += char16_t(high * 16 + low);
        i += 2;
    }
    return out;
}

// The ASCII text of a UTF-16 one; false when it holds more than ASCII
// (the jar's own conversion is not restated here).
bool Ascii(const std::u16string& text, std::string& out)
{
    out.clear();
    for (char16_t unit : text) {
        if (unit >= 0x80)
            return false;
        out += char(unit);
    }
    return true;
}

std::vector<Cy_SharedVariable> VariablesOf(const uint8_t* data, size_t size)
{
    std::vector<Cy_SharedVariable> variables;
    std::string name, value;
    bool inValue = false;
    const auto flush = [&] {
        if (!name.empty() && variables.size() < kMaxVariables)
            variables.push_back(
                {Cy_XString(name.c_str(), int(name.size())), Cy_XString(value.c_str(), int(value.size()))});
        name.clear();
        value.clear();
        inValue = false;
    };
    for (size_t i = 0; i < size; ++i) {
        const char c = char(data[i]);
        if (c == '\x01')
            flush();
        else if (c == '\0' && !inValue)
            inValue = true;
        else
            (inValue ? value : name) += c;
    }
    flush();
    return variables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<Cy_SharedVariable> variables = VariablesOf(data, size);
    const std::vector<std::u16string> texts = CyWebCookieTexts(variables);
    Check(texts.size() == variables.size());

    plat::ClearInetCookies();
    // The last ASCII cookie written under each name, and the names written.
    std::map<std::string, std::string> last;
    size_t written = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::u16string& text = texts[i];
        for (char16_t unit : text)
            Check(unit != u';' && unit >= 0x20 && unit != 0x7F);
        const size_t equals = text.find(u'=');
        Check(equals != std::u16string::npos);
        Check(Decode(text.substr(0, equals)) == Utf16(variables[i].name));
        Check(Decode(text.substr(equals + 1)) == Utf16(variables[i].value));
        if (!InternetSetCookieW(u"http://fuzz.test/", nullptr, text.c_str()))
            continue;
        ++written;
        std::string name, value;
        if (!Ascii(text.substr(0, equals), name))
            continue;
        if (Ascii(text.substr(equals + 1), value))
            last[name] = value;
        else
            last.erase(name);
    }
    const std::vector<plat::InetCookie> jar = plat::InetCookiesFor("fuzz.test");
    Check(jar.size() <= written);
    for (const auto& [name, value] : last) {
        bool found = false;
        for (const plat::InetCookie& cookie : jar)
            found = found || (cookie.name == name && cookie.value == value);
        Check(found);
    }
    return 0;
}
