// Hunts crashes, leaks and broken output in the application serialiser
// over any application document, without an engine: the application and
// every frame class take the fixed rows, the tray and widget their own
// class maps. Afterwards every statement text is one statement per line
// (the frame tree's one comment line aside), the theme text one statement,
// and the preload list quoted entries joined by ",\n", never ending with
// ",".
#include "lumemit/serialize/app/ApplicationSerializer.h"

#include "SerializerRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace lumemit;

std::string Std(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }

void Require(bool law)
{
    if (!law)
        std::abort();
}

std::string WithoutComment(std::string text)
{
    const std::string comment = "// TabFramePages : not supported yet\n";
    for (size_t at = text.find(comment); at != std::string::npos; at = text.find(comment))
        text.erase(at, comment.size());
    return text;
}

// The screen list is one statement over a line per screen.
std::string JoinedScreens(std::string text)
{
    for (const std::string joint : {"[\n", "},\n"})
        for (size_t at = text.find(joint); at != std::string::npos; at = text.find(joint, at))
            text.erase(at + joint.size() - 1, 1);
    return text;
}

// Each line one quoted entry behind a blank; the last without its comma.
void CheckPreload(const std::string& preload)
{
    if (preload.empty())
        return;
    Require(preload.back() != ',' && preload.back() != '\n');
    size_t start = 0;
    while (start < preload.size()) {
        size_t end = preload.find('\n', start);
        const bool last = end == std::string::npos;
        const std::string line = preload.substr(start, last ? std::string::npos : end - start);
        Require(line.rfind(" \"", 0) == 0);
        Require(IsOneStatementPerLine(line.substr(1, line.size() - 1 - (last ? 0 : 1)) + ";\n") == 1);
        Require(last || line.back() == ',');
        start = last ? preload.size() : end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ApplicationSource source;
    if (!source.LoadXml(Cy_XString(reinterpret_cast<const char*>(data), int(size)), Cy_XString("/nowhere/app.jadl")))
        return 0;
    GenerationContext context;
    context.application.path = Cy_XString("/nowhere/app.jadl");
    CSerializeApplication app(&source, context);
    app.UseMemberList(FuzzRowsMap());
    app.UseFrameMemberList(FuzzRowsMap());
    Require(app.Serialize() == 1);
    for (const Cy_XString* text : {&app.InitText(), &app.EventText(), &app.CssText(), &app.MainFrameText(),
                                   &app.WidgetText(), &app.TrayText()})
        Require(IsOneStatementPerLine(Std(*text)) == 1);
    Require(IsOneStatementPerLine(JoinedScreens(Std(app.ScreenInfoText()))) == 1);
    Require(IsOneStatementPerLine(WithoutComment(Std(app.FrameTreeText()))) == 1);
    Require(IsOneStatementPerLine(Std(app.ThemeText()) + "\n") == 1);
    CheckPreload(Std(app.PreloadList()));
    return 0;
}
