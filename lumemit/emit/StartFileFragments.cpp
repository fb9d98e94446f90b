// Start-file and update fragments.
#include "lumemit/emit/StartFileFragments.h"

#include "lumemit/emit/EmitConcat.h"
#include "lumemit/text/TextEncoders.h"

#include <string>

namespace lumemit {

namespace {

using P = std::string_view;
using emitdetail::Of;

// `"<name>" : {` then the update url and each non-empty further value
// (all escaped) as `,\n<key indent>"<key>" : "<value>"`; valueCount says
// how many of the six further values the level writes.
Cy_XString UpdateBlockAt(int nameIndent, EmitText name, const UpdateValues& values, int valueCount)
{
    struct Key {
        const char* key;
        const Cy_XString* value;
    };
    const Key further[] = {{"engineurl", &values.engineUrl},         {"enginesetupkey", &values.engineSetupKey},
                           {"engineversion", &values.engineVersion}, {"timeout", &values.timeout},
                           {"retry", &values.retry},                 {"autoupdate", &values.autoUpdate}};
    const std::string keyIndent(size_t(nameIndent + 4), ' ');
    std::string text(size_t(nameIndent), ' ');
    text += '"';
    text += Of(name);
    text += "\" : {\n";
    text += keyIndent;
    text += "\"updateurl\" : \"";
    text += Of(EscapeScriptString(values.updateUrl));
    text += '"';
    for (int i = 0; i < valueCount; ++i) {
        const Cy_XString escaped = EscapeScriptString(*further[i].value);
        if (EmitEmpty(escaped))
            continue;
        text += ",\n";
        text += keyIndent;
        text += '"';
        text += further[i].key;
        text += "\" : \"";
        text += Of(escaped);
        text += '"';
    }
    return Cy_XString(text.data(), int(text.size()));
}

}  // namespace

Cy_XString QuotedScriptFile(EmitText name) { return EmitConcat({"\"", Of(name), ".js\""}); }

Cy_XString ComponentScriptTag(EmitText file)
{
    return EmitConcat(
        {"\t<script type=\"text/javascript\" src=\"", kComponentScriptFolder, Of(file), "\"></script>"});
}

Cy_XString ComponentScriptUrl(EmitText file) { return EmitConcat({"\"", kComponentScriptFolder, Of(file), "\""}); }

Cy_XString ComponentClassEntry(EmitText id, EmitText className, EmitText type)
{
    return EmitConcat({"{\"id\":\"", Of(id), "\", \"classname\":\"", Of(className), "\", \"type\":\"", Of(type),
                       "\"},\n"});
}

Cy_XString UpdateBlock(EmitText name, const UpdateValues& values) { return UpdateBlockAt(0, name, values, 6); }

Cy_XString UpdateBlockLevel2(EmitText name, const UpdateValues& values) { return UpdateBlockAt(4, name, values, 3); }

Cy_XString UpdateBlockLevel3(EmitText name, const UpdateValues& values) { return UpdateBlockAt(8, name, values, 3); }

Cy_XString UpdateFileEntry(EmitText type, EmitText file, EmitText targetPath, EmitText version, EmitText failPass)
{
    const Cy_XString f = EscapeScriptString(file);
    const Cy_XString t = EscapeScriptString(targetPath);
    const Cy_XString v = EscapeScriptString(version);
    const Cy_XString p = EscapeScriptString(failPass);
    return EmitConcat({"{\"type\" : \"", Of(type), "\", \"file\" : \"", Of(f), "\", \"targetpath\" : \"", Of(t),
                       "\", \"version\" : \"", Of(v), "\", \"failpass\" : \"", Of(p), "\"}"});
}

}  // namespace lumemit
