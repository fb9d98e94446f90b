// The serialiser bench: the engine started once as the generator starts
// it, then the files of one road read, parsed and serialised, timed on
// the monotonic clock:
//   form FILE     one form through the form serialiser;
//   app FOLDER    the application definition (its main frame opening
//                 every form), the type definition, the global variables
//                 and the 200 forms of FOLDER/forms through their
//                 serialisers.
// --no-precompile takes each form's Script out of its text before the
// parse, so the pre-compile has nothing to convert. Prints the
// milliseconds, the peak resident set and the bytes of script written
// (the check that both runs did the same work).
//
//   serialize_bench APP_FOLDER form|app PATH [--no-precompile]
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/engine/EngineStart.h"
#include "lumemit/serialize/app/ApplicationSerializer.h"
#include "lumemit/serialize/files/GlobalVariablesSerializer.h"
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"
#include "lumemit/serialize/form/FormSerializer.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using namespace lumemit;

// Sheets are the style-sheet unit's bench: none is generated here.
class NoStyleSheets : public StyleSheetUnit {
public:
    int Load(const Cy_XString&) override { return 1; }
    int Generate() override { return 1; }
};

std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The text without its Script elements.
std::string WithoutScript(std::string text)
{
    for (size_t at = text.find("<Script"); at != std::string::npos; at = text.find("<Script", at)) {
        const size_t end = text.find("</Script>", at);
        if (end == std::string::npos)
            break;
        text.erase(at, end + 9 - at);
    }
    return text;
}

size_t Length(const Cy_XString& text) { return size_t(text.GetLength()); }

size_t SerializeForm(GenerationContext& context, const std::string& path, bool preCompile)
{
    std::string text = ReadBytes(path);
    if (!preCompile)
        text = WithoutScript(std::move(text));
    FormSource source;
    if (!source.LoadXml(Cy_XString(text.data(), int(text.size())), Cy_XString(path.c_str())))
        return 0;
    NoStyleSheets sheets;
    CSerializeForm form(&source, context, &sheets);
    (void)form.Serialize();
    return Length(form.AttributeText()) + Length(form.EventText()) + Length(form.ObjectInitText()) +
           Length(form.UiInitText()) + Length(form.CompiledScript()) + Length(form.LayoutFunctionsText()) +
           Length(form.BindItemText()) + Length(form.PreloadText());
}

size_t SerializeApplication(GenerationContext& context, const std::string& folder, bool preCompile)
{
    // The type definition as the run reads it, for the frames' services.
    (void)context.typeDefinition.Load(Cy_XString((folder + "/td.xml").c_str()));
    ApplicationSource definition;
    (void)definition.Load(Cy_XString((folder + "/start.jadl").c_str()));
    NoStyleSheets sheets;
    CSerializeApplication application(&definition, context, &sheets);
    (void)application.Serialize();
    TypeDefinitionSource typeDefinition;
    (void)typeDefinition.Load(Cy_XString((folder + "/td.xml").c_str()), Cy_XString("td.xml"));
    CSerializeTypeDefinition types(&typeDefinition);
    (void)types.Serialize();
    GlobalVariablesSource globals;
    (void)globals.Load(Cy_XString((folder + "/globals.xml").c_str()));
    CSerializeGlobalVariables variables(&globals, EngineGlobal(context));
    (void)variables.Serialize();
    size_t written = Length(application.InitText()) + Length(application.MainFrameText()) +
                     Length(application.FrameTreeText()) + Length(application.PreloadList()) +
                     Length(types.ServiceText()) + Length(types.RegisterClassText()) + Length(variables.DatasetText());
    std::vector<std::string> forms;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/forms"))
        forms.push_back(entry.path().string());
    std::sort(forms.begin(), forms.end());
    for (const std::string& form : forms)
        written += SerializeForm(context, form, preCompile);
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: serialize_bench APP_FOLDER form|app PATH [--no-precompile]\n");
        return 2;
    }
    const std::string folder = argv[1], road = argv[2], path = argv[3];
    const bool preCompile = !(argc > 4 && std::strcmp(argv[4], "--no-precompile") == 0);
    GenerationContext context;
    // The application object belongs to the start-up, as in a run.
    if (!context.application.Load(Cy_XString((folder + "/start.jadl").c_str())) || !StartEngine(context) ||
        !CreateApplicationObject(context)) {
        std::fprintf(stderr, "serialize_bench: the engine did not start over %s\n", folder.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const size_t written = road == "app" ? SerializeApplication(context, path, preCompile)
                                         : SerializeForm(context, path, preCompile);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    StopEngine(context);
    Cy_PlatformApp::ClearDesignMode();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("ms %.3f rss_kb %ld written %zu\n", ms, usage.ru_maxrss, written);
    return written ? 0 : 1;
}
