// Hunts crashes, leaks and registrations left behind in the form script
// pre-compile over any form document with any script text, against a
// design-mode engine global holding the standard components' classes
// (made once). An input holding "\n----\n" is layout components before it
// and a script after it, put into a form; any other input is the whole
// form document. Afterwards the global holds no base form, and the text
// ends with a line feed whenever the converter ran.
#include "lumemit/serialize/compile/PreCompileFormScript.h"

#include "lumemit/engine/EngineStart.h"
#include "WidgetsEngine.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace lumemit;

std::string FormDocument(std::string_view input)
{
    const size_t split = input.find("\n----\n");
    if (split == std::string_view::npos)
        return std::string(input);
    std::string script(input.substr(split + 6));
    for (size_t at = script.find("]]>"); at != std::string::npos; at = script.find("]]>", at + 1))
        script.replace(at, 3, "]] >");
    return "<FDL version=\"2.0\"><Form id=\"f\"><Layout>" + std::string(input.substr(0, split)) +
           "</Layout><Script><![CDATA[" + script + "]]></Script></Form></FDL>";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GenerationContext& context = WidgetsEngineContext();
    const std::string document = FormDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    FormSource source;
    if (!source.LoadXml(Cy_XString(document.data(), int(document.size())), Cy_XString("/tmp/fuzz/Form1.jfdl")))
        return 0;
    Cy_XString compiled;
    PreCompileFormScript(context, source, compiled);
    if (EngineGlobal(context)->GetBaseFormCount() != 0)
        std::abort();
    if (!compiled.IsEmpty() && compiled.GetString()[compiled.GetLength() - 1] != '\n')
        std::abort();
    return 0;
}
