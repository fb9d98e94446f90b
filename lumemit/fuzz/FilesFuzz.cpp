// Hunts crashes, leaks and broken output in the whole-file serialisers of
// the type definition, the global variables and the style sheet. The
// first byte picks the road, the rest is the input:
//   0: a module description of any JSON through ReadModuleScripts and the
//      type-definition serialiser (the path list, in brackets, is JSON
//      when the names are plain text; each tag line is one tag pair);
//   1: the update groups of any XML, plain and archive form (wrapped in
//      braces, the description is JSON when the values are plain text);
//   2: the global-variables serialiser over any XML (one statement per
//      line in every text);
//   3: the style serialiser over entries cut from the bytes, values as
//      the sheet holds them, through the style-value converters (one
//      statement per line: no field text escapes its string).
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/serialize/files/GlobalVariablesSerializer.h"
#include "lumemit/serialize/files/StyleSerializer.h"
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"
#include "lumemit/serialize/sources/ComponentSource.h"
#include "lumemit/style/ConvertStyleValue.h"
#include "lumemit/style/StyleMap.h"
#include "lumemit/text/TextEncoders.h"

#include "lumjson/TiJsonObject.h"

#include "SerializerRows.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace lumemit;

std::string Std(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }

void Require(bool law)
{
    if (!law)
        std::abort();
}

// A folder of this process's own, with the library layout the module
// reader expects.
// (Removed at exit from a buffer that outlives every destructor.)
char g_folder[] = "/tmp/lumemit-files-fuzz-XXXXXX";

const std::string& Folder()
{
    static const std::string folder = [] {
        Require(mkdtemp(g_folder) != nullptr);
        std::filesystem::create_directories(std::string(g_folder) + "/component");
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(g_folder, error);
        });
        return std::string(g_folder);
    }();
    return folder;
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr);
    Require(std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() || bytes.empty());
    std::fclose(file);
}

bool ParsesAsJson(const std::string& text)
{
    const std::string path = Folder() + "/check.json";
    WriteFile(path, text);
    return CTiJsonObject(path.c_str()).IsLoaded();
}

// No control byte that a JSON string may not hold raw and the writers do
// not escape.
bool IsPlain(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\b' && c != '\f')
            return false;
    return true;
}

void Modules(const std::string& json)
{
    WriteFile(Folder() + "/component/m.json", json);
    MutableOptions().libraryFolder = Cy_XString(Folder().c_str());
    TypeDefinitionSource source;
    Require(source.LoadXml(Cy_XString("<T><Modules><M url=\"m.json\"/><M url=\"n.json\"/></Modules></T>"),
                           Cy_XString("td.xml"), Cy_XString("td.xml")) == 1);
    CSerializeTypeDefinition serializer(&source);
    Require(serializer.Serialize() == 1);
    const std::string paths = Std(serializer.ComponentPathList());
    if (IsPlain(paths))
        Require(ParsesAsJson("[" + paths + "]"));
    // Every tag line keeps its own two tags and its two attributes.
    const std::string tags = Std(serializer.ScriptTagList());
    size_t angles = 0, quotes = 0;
    for (char c : tags) {
        angles += c == '<';
        quotes += c == '"';
        if (c == '\n') {
            Require(angles == 2 && quotes == 4);
            angles = quotes = 0;
        }
    }
    Require(angles == 0 && quotes == 0);
}

void Update(const std::string& xml)
{
    ComponentSource source;
    if (!source.LoadXml(Cy_XString(xml.data(), int(xml.size()))))
        return;
    for (const bool archive : {false, true}) {
        Cy_XString text;
        if (!WriteUpdateGroup(source.Element(), text, archive))
            continue;
        if (IsPlain(xml))
            Require(ParsesAsJson("{" + Std(text) + "}"));
    }
}

void GlobalVariables(const std::string& xml)
{
    GlobalVariablesSource source;
    if (!source.LoadXml(Cy_XString(xml.data(), int(xml.size())), Cy_XString("g.xml")))
        return;
    CSerializeGlobalVariables serializer(&source, nullptr);
    Require(serializer.Serialize() == 1);
    for (const Cy_XString* text : {&serializer.DatasetText(), &serializer.VariableText(), &serializer.ImageText(),
                                   &serializer.PreloadText(), &serializer.EventText()})
        Require(IsOneStatementPerLine(Std(*text)));
}

// Entries of five fields cut at 0x01: property, value, type key, selector,
// pseudo classes (cut at 0x02).
void Style(const std::string& bytes)
{
    static const bool mapped = [] {
        g_StyleMap.push_back({Cy_XString("color"), Cy_XString("Color"), 0});
        return true;
    }();
    (void)mapped;
    std::vector<std::string> fields(1);
    for (char c : bytes) {
        if (c == '\x01')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    StyleSource source;
    for (size_t i = 0; i < fields.size(); i += 5) {
        auto field = [&](size_t k) { return i + k < fields.size() ? fields[i + k] : std::string(); };
        StyleEntry entry;
        entry.propertyName = Cy_XString(field(0).data(), int(field(0).size()));
        entry.value = Cy_XString(field(1).data(), int(field(1).size()));
        entry.typeKey = Cy_XString(field(2).data(), int(field(2).size()));
        StyleSelectorEntry selector{Cy_XString(field(3).data(), int(field(3).size())), {}};
        size_t start = 0;
        const std::string pseudo = field(4);
        for (size_t end = 0; end <= pseudo.size(); ++end)
            if (end == pseudo.size() || pseudo[end] == '\x02') {
                selector.pseudoClasses.emplace_back(pseudo.data() + start, int(end - start));
                start = end + 1;
            }
        if (!selector.selector.IsEmpty())
            entry.selectors.push_back(selector);
        source.entries.push_back(entry);
    }
    // The style value types with a converter, chosen by the type's length.
    const StyleValueConverter converter = [](const Cy_XString& type, const Cy_XString& value) {
        static const char* const converted[] = {"accessibility", "background", "border", "bordertype", "line", "value"};
        return ConvertStyleValue(Cy_XString(converted[type.GetLength() % 6]), value);
    };
    CSerializeStyle serializer(&source, converter);
    Require(serializer.Serialize() == 1);
    Require(IsOneStatementPerLine(Std(serializer.Output())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        Modules(input);
        break;
    case 1:
        Update(input);
        break;
    case 2:
        GlobalVariables(input);
        break;
    default:
        Style(input);
        break;
    }
    return 0;
}
