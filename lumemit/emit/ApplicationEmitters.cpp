// Application and preload statements.
#include "lumemit/emit/ApplicationEmitters.h"

#include "lumemit/emit/EmitConcat.h"

#include <string>

namespace lumemit {

namespace {

using P = std::string_view;
using emitdetail::Of;

bool IsNullWord(EmitText text) { return Of(text) == "null"; }

}  // namespace

Cy_XString ScriptAddService(const ServiceEntry& s)
{
    const bool bareCodePage = IsNullWord(s.codePage);
    return EmitConcat({"this._addService(\"", Of(s.typeDefinitionUrl), "\", \"", Of(s.prefixId), "\", \"",
                       Of(s.type), "\", \"", Of(s.url), "\", \"", Of(s.cacheLevel), "\", ",
                       bareCodePage ? "null" : "\"", bareCodePage ? P() : Of(s.codePage), bareCodePage ? "" : "\"",
                       ", \"", Of(s.language), "\", \"", Of(s.version), "\", \"", Of(s.communicationVersion),
                       "\");\n"});
}

Cy_XString ScriptAddVariable(EmitText id, EmitText value, EmitText cookieFlag)
{
    const Cy_XString valueText = IsNullWord(value) ? Cy_XString("null") : QuotedText(value);
    const Cy_XString cookieText = IsNullWord(cookieFlag) ? Cy_XString("false") : QuotedText(cookieFlag);
    return EmitConcat({"this._addVariable(\"", Of(id), "\", ", Of(valueText), ", ", Of(cookieText), ");\n"});
}

Cy_XString ScriptAddImage(EmitText id, EmitText url)
{
    return EmitConcat({"this._addImage(\"", Of(id), "\", \"", Of(url), "\");\n"});
}

Cy_XString ScriptLoadCss(EmitText file) { return EmitConcat({"this.loadCss(\"", Of(file), "\");\n"}); }

Cy_XString ScriptScreenInfo(EmitText entries)
{
    return EmitConcat({"var screeninfo = [\n", Of(entries), "];\n", "this._loadScreenInfo(screeninfo);\n"});
}

Cy_XString ScreenInfoEntry(EmitText fields) { return EmitConcat({"\t\t{", Of(fields), "}"}); }

Cy_XString ScriptCreateMainFrame(EmitText id, EmitText arguments)
{
    return EmitConcat({"var mainframe = this.createMainFrame(\"", Of(id), "\", ", Of(arguments), ", this);\n"});
}

Cy_XString ScriptMainFrameBodyHook()
{
    return Cy_XString("mainframe.on_createBodyFrame = this.mainframe_createBodyFrame;\n");
}

Cy_XString ScriptCreateWidget(EmitText id, EmitText arguments)
{
    return EmitConcat({"widget = this.createWidget(\"", Of(id), "\", ", Of(arguments), ", this);\n"});
}

Cy_XString ScriptCreateTray(EmitText id) { return EmitConcat({"tray = this.createTray(\"", Of(id), "\", this);\n"}); }

Cy_XString ScriptSetBodyFrame(EmitText variable) { return EmitConcat({"this.frame = ", Of(variable), ";\n"}); }

Cy_XString ScriptReleaseVariable(EmitText variable) { return EmitConcat({Of(variable), " = null;\n"}); }

Cy_XString ScriptLoadTheme(EmitText themeId, EmitText hiThemeId)
{
    if (EmitEmpty(hiThemeId))
        return EmitConcat({"this.loadTheme(\"", Of(themeId), "\");"});
    return EmitConcat({"this.loadTheme(\"", Of(themeId), "\", \"", Of(hiThemeId), "\");"});
}

Cy_XString ScriptAddPreload(EmitText kind, EmitText url)
{
    return EmitConcat({"this._addPreloadList(\"", Of(kind), "\", \"", Of(url), "\");\n"});
}

Cy_XString ScriptAddDataPreload(EmitText url, EmitText id, EmitText arguments)
{
    const bool withArguments = !EmitEmpty(arguments);
    return EmitConcat({"this._addPreloadList(\"data\", \"", Of(url), "\", \"", Of(id), "\"",
                       withArguments ? ", \"" : "", Of(arguments), withArguments ? "\"" : "", ");\n"});
}

Cy_XString ScriptPreloadFunction(EmitText list)
{
    if (EmitEmpty(list))
        return Cy_XString("");
    // Four blanks before the list and after every line feed but a final
    // one. The list's statements each end in a line feed; one that does not
    // keeps its last bytes rather than losing them to the cut.
    std::string indented = "    ";
    const P text = Of(list);
    for (size_t i = 0; i < text.size(); ++i) {
        indented += text[i];
        if (text[i] == '\n' && i + 1 < text.size())
            indented += "    ";
    }
    return EmitConcat({"this.loadPreloadList = function()\n{\n", indented, "};"});
}

Cy_XString ScriptPreloadCall(EmitText list)
{
    return EmitEmpty(list) ? Cy_XString("") : Cy_XString("this.loadPreloadList();");
}

}  // namespace lumemit
