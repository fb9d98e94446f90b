// The project run (ProjectRun.h): the start-up a run makes, then the type
// definition, the global variables, the application and the forms it
// reaches through their serialisers, each text kept by its file's name.
#include "lumemit/tests/serialize/tools/ProjectRun.h"

#include "lumemit/engine/EngineStart.h"
#include "lumemit/serialize/SerializeText.h"
#include "lumemit/serialize/app/ApplicationSerializer.h"
#include "lumemit/serialize/files/GlobalVariablesSerializer.h"
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"
#include "lumemit/serialize/form/FormSerializer.h"
#include "lumemit/serialize/files/StyleSerializer.h"
#include "lumemit/serialize/sources/DefinitionSources.h"
#include "lumemit/style/ConvertStyleValue.h"
#include "lumemit/style/StyleMap.h"
#include "lumemit/units/CObjectStyle.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>

namespace ProjectRun {

using namespace lumemit;

namespace {

std::string Stem(const Cy_XString& path) { return std::filesystem::path(StdText(path)).stem().string(); }

// A sheet the application or a form names: read into its style table by
// the style-sheet unit, then through the style serialiser with the unit's
// value converter; its text is the "<sheet>.USER_CSS.js" slot.
class SheetSlots : public StyleSheetUnit {
public:
    SheetSlots(GenerationContext& context, SlotTexts& slots) : m_context(context), m_slots(slots) {}
    int Load(const Cy_XString& path) override
    {
        m_sheet = std::make_unique<CObjectStyle>(m_context);
        m_path = path;
        return m_sheet->Load(path);
    }
    int Generate() override
    {
        if (!m_sheet)
            return 0;
        CSerializeStyle serializer(&m_sheet->Table(), &ConvertStyleValue);
        (void)serializer.Serialize();
        m_slots[Stem(m_path) + ".USER_CSS.js"] = StdText(serializer.Output());
        return 1;
    }

private:
    GenerationContext& m_context;
    SlotTexts& m_slots;
    std::unique_ptr<CObjectStyle> m_sheet;
    Cy_XString m_path;
};

void SerializeTypeDefinition(GenerationContext& context, SlotTexts& slots)
{
    const Cy_XString url(ChildElementNamed(context.application.Root(), "TypeDefinition").GetAttrStr("url"));
    TypeDefinitionSource source;
    if (!source.Load(context.application.typeDefinitionPath, url))
        return;
    CSerializeTypeDefinition serializer(&source);
    (void)serializer.Serialize();
    slots["td.TYPEDEF_DEFAULTPATH.txt"] = StdText(serializer.ComponentBasePath());
    slots["td.TYPEDEFINITION_SERVICE.js"] = StdText(serializer.ServiceText());
    slots["td.TYPEDEFINITION_COMPONENT.js"] = StdText(serializer.RegisterClassText());
    slots["td.TYPEDEFINITION_RESOURCE.json"] = StdText(serializer.UpdateDescription());
    slots["td.COMPONENTS.html"] = StdText(serializer.ScriptTagList());
    slots["td.COMPONENTS.json"] = StdText(serializer.ComponentPathList());
}

void SerializeGlobalVariables(GenerationContext& context, SlotTexts& slots)
{
    GlobalVariablesSource source;
    if (!source.Load(context.application.globalVariablesPath))
        return;
    CSerializeGlobalVariables serializer(&source, EngineGlobal(context));
    (void)serializer.Serialize();
    slots["globals.GLOBALVARIABLES_DATASET.js"] = StdText(serializer.DatasetText());
    slots["globals.GLOBALVARIABLES_VARIABLE.js"] = StdText(serializer.VariableText());
    slots["globals.GLOBALVARIABLES_IMAGE.js"] = StdText(serializer.ImageText());
    slots["globals.GLOBALVARIABLES_ETC.js"] = StdText(serializer.OtherText());
    slots["globals.preload.js"] = StdText(serializer.PreloadText());
}

// The quoted strings of the text that the pattern's first group catches.
std::vector<std::string> Caught(const std::string& text, const std::regex& pattern)
{
    std::vector<std::string> caught;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        caught.push_back((*it)[1].str());
    return caught;
}

// The application's slots; the paths of the forms its frames open.
int SerializeApplicationSlots(GenerationContext& context, SlotTexts& slots, std::deque<std::string>& forms,
                              std::string& error)
{
    ApplicationSource source;
    if (!source.Load(context.application.path)) {
        error = "the application definition cannot be read: " + StdText(context.application.path);
        return 0;
    }
    SheetSlots sheets(context, slots);
    CSerializeApplication application(&source, context, &sheets);
    (void)application.Serialize();
    const std::string name = Stem(context.application.path);
    const std::pair<const char*, const Cy_XString*> texts[] = {
        {"init", &application.InitText()},           {"css", &application.CssText()},
        {"script", &application.CompiledScript()},   {"screeninfo", &application.ScreenInfoText()},
        {"event", &application.EventText()},         {"mainframe", &application.MainFrameText()},
        {"widget", &application.WidgetText()},       {"tray", &application.TrayText()},
        {"theme", &application.ThemeText()},         {"frametree", &application.FrameTreeText()}};
    for (const auto& [slot, text] : texts)
        slots[name + "." + slot + ".js"] = StdText(*text);
    const std::pair<const char*, const Cy_XString*> values[] = {
        {"preload", &application.PreloadList()},      {"engineurl", &application.EngineUrl()},
        {"engineversion", &application.EngineVersion()}, {"enginesetupkey", &application.EngineSetupKey()},
        {"title", &application.MainFrameTitle()},     {"html", &source.HtmlTagAttributes()}};
    for (const auto& [slot, text] : values)
        slots[name + "." + slot + ".txt"] = StdText(*text);
    // The preload entries name the frames' forms against the application's
    // folder, with ".js" behind.
    static const std::regex entry(R"re("((?:[^"\\]|\\.)*)\.js")re");
    const std::filesystem::path folder = std::filesystem::path(StdText(context.application.path)).parent_path();
    for (const std::string& relative : Caught(StdText(application.PreloadList()), entry))
        forms.push_back((folder / relative).lexically_normal().string());
    return 1;
}

// One form's slots; the forms it opens (its "fdl" preload lines) join the
// queue.
int SerializeFormSlots(GenerationContext& context, const std::string& path, SlotTexts& slots,
                       std::deque<std::string>& forms, std::string& error)
{
    FormSource source;
    if (!source.Load(XText(path))) {
        error = "a form cannot be read: " + path;
        return 0;
    }
    SheetSlots sheets(context, slots);
    CSerializeForm form(&source, context, &sheets);
    (void)form.Serialize();
    const std::string name = Stem(XText(path));
    const std::pair<const char*, const Cy_XString*> texts[] = {
        {"attributes", &form.AttributeText()},   {"events", &form.EventText()},
        {"objects", &form.ObjectInitText()},     {"ui", &form.UiInitText()},
        {"css", &form.CssText()},                {"preload", &form.PreloadText()},
        {"script", &form.CompiledScript()},      {"layouts", &form.LayoutFunctionsText()},
        {"binditems", &form.BindItemText()}};
    for (const auto& [slot, text] : texts)
        slots[name + "." + slot + ".js"] = StdText(*text);
    static const std::regex opened(R"re(_addPreloadList\("fdl", "((?:[^"\\]|\\.)*)"\))re");
    for (const std::string& url : Caught(StdText(form.PreloadText()), opened)) {
        const Cy_XString resolved = ResolveServiceFolder(XText(url), Cy_XString(), context.Scope());
        if (!resolved.IsEmpty())
            forms.push_back(std::filesystem::path(StdText(resolved)).lexically_normal().string());
    }
    return 1;
}

}  // namespace

int StartProject(GenerationContext& context, const std::string& applicationPath, std::string& error)
{
    const std::string absolute = std::filesystem::absolute(applicationPath).lexically_normal().string();
    if (!context.application.Load(XText(absolute))) {
        error = "the application definition cannot be read: " + absolute;
        return 0;
    }
    if (!context.typeDefinition.Load(context.application.typeDefinitionPath) ||
        !context.globalVariables.Load(context.application.globalVariablesPath)) {
        error = "the type definition or the global variables cannot be read";
        return 0;
    }
    if (!StartEngine(context) || !CreateApplicationObject(context)) {
        error = "the engine did not start over " + absolute;
        return 0;
    }
    if (!BuildStyleMap(EngineGlobal(context))) {
        error = "the engine lists no component class for the style map";
        return 0;
    }
    return 1;
}

int SerializeProject(GenerationContext& context, SlotTexts& slots, std::string& error)
{
    SerializeTypeDefinition(context, slots);
    SerializeGlobalVariables(context, slots);
    std::deque<std::string> forms;
    if (!SerializeApplicationSlots(context, slots, forms, error))
        return 0;
    std::set<std::string> done;
    for (; !forms.empty(); forms.pop_front()) {
        if (!done.insert(forms.front()).second)
            continue;
        if (!SerializeFormSlots(context, forms.front(), slots, forms, error))
            return 0;
    }
    return 1;
}

int WriteSlots(const SlotTexts& slots, const std::string& folder, std::string& error)
{
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    for (const auto& [name, text] : slots) {
        const std::string path = (std::filesystem::path(folder) / name).string();
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(text.data(), std::streamsize(text.size()));
        if (!file.flush()) {
            error = "cannot write " + path;
            return 0;
        }
    }
    return 1;
}

}  // namespace ProjectRun
