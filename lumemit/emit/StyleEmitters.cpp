// Style value objects and CSS rule registrations.
#include "lumemit/emit/StyleEmitters.h"

#include "lumemit/emit/EmitConcat.h"
#include "lumemit/text/TextEncoders.h"

#include <string>

namespace lumemit {

namespace {

using P = std::string_view;
using emitdetail::Of;

bool IsCssBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

Cy_XString ScriptNewStyleValue(EmitText styleType, EmitText value)
{
    return EmitConcat({"\nobj = new lumetra.Style_", Of(styleType), "(\"", Of(value), "\");\n"});
}

Cy_XString ScriptNewPlainStyleValue(EmitText value) { return ScriptNewStyleValue(Cy_XString("value"), value); }

Cy_XString CssRuleSelector(EmitText selector)
{
    P text = Of(selector);
    while (!text.empty() && IsCssBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsCssBlank(text.back()))
        text.remove_suffix(1);
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '\n' || c == '\r')
            continue;
        result += c == '"' ? '\'' : c;
    }
    return Cy_XString(result.data(), int(result.size()));
}

Cy_XString ScriptAddCss(EmitText selector, EmitText name, EmitText list)
{
    if (Of(selector).find("[name|='") != P::npos)
        return Cy_XString("");
    const Cy_XString escaped = EscapeScriptString(selector);
    return EmitConcat({"this._addCss(\"", Of(escaped), "\", \"", Of(name), "\", obj, [", Of(list), "]);\n"});
}

}  // namespace lumemit
