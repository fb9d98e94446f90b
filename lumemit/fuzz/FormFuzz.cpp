// Hunts crashes, leaks and broken output in the form serialiser over any
// form document, against a design-mode engine global holding the
// standard components' classes (made once). An input holding "\n----\n"
// is layout components before it and invisible objects after it, put into
// a form with a bind list; any other input is the whole form document.
// Afterwards the global holds no base form, and every statement slot (the
// attributes inside their guard too) is one statement per line.
#include "lumemit/serialize/form/FormSerializer.h"

#include "lumemit/engine/EngineStart.h"
#include "WidgetsEngine.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "SerializerRows.h"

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
    return "<FDL version=\"2.0\"><Form id=\"f\" left=\"0\" top=\"0\" width=\"10\" height=\"10\"><Layout>" +
           std::string(input.substr(0, split)) + "</Layout><Objects>" + std::string(input.substr(split + 6)) +
           "</Objects><Bind><BindItem id=\"b\" compid=\"c\"/></Bind></Form></FDL>";
}

std::string Std(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }

void Require(bool law)
{
    if (!law)
        std::abort();
}

// The attribute text with its guard's opening and closing lines left out.
std::string GuardBody(const std::string& attributes)
{
    const std::string opening = "if (Form == this.constructor) {\n";
    Require(attributes.rfind(opening, 0) == 0);
    std::string body = attributes.substr(opening.size());
    const size_t closing = body.find("\n}\n");
    Require(closing != std::string::npos);
    return body.erase(closing + 1, 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GenerationContext& context = WidgetsEngineContext();
    const std::string document = FormDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    FormSource source;
    if (!source.LoadXml(Cy_XString(document.data(), int(document.size())), Cy_XString("/tmp/fuzz/Form1.jfdl")))
        return 0;
    CSerializeForm form(&source, context);
    if (!form.Serialize())
        return 0;
    Require(EngineGlobal(context)->GetBaseFormCount() == 0);
    for (const Cy_XString* slot : {&form.ObjectInitText(), &form.UiInitText(), &form.EventText(), &form.CssText(),
                                   &form.PreloadText(), &form.BindItemText()})
        Require(IsOneStatementPerLine(Std(*slot)));
    Require(IsOneStatementPerLine(GuardBody(Std(form.AttributeText()))));
    return 0;
}
