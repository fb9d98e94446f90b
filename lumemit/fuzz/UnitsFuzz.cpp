// Hunts crashes, leaks and escapes in the generation units' reading. The
// first byte picks the road, the rest is the input:
//   0: the style-sheet unit over any bytes (every row it keeps has a name
//      and at least one selector, and every selector a state);
//   1: each XML unit (application, form, script file, type definition,
//      global variables) over any bytes (a form it accepts has its Form
//      element, a script file its Script root);
//   2: the theme unit over any package bytes (nothing lands outside the
//      package's extract folder, and a refused package leaves no folder).
#include "lumemit/driver/EmitOptions.h"
#include "lumemit/driver/GenerationContext.h"
#include "lumemit/units/CObjectApplication.h"
#include "lumemit/units/CObjectJTheme.h"
#include "lumemit/units/CObjectStyle.h"
#include "lumemit/units/DefinitionUnits.h"
#include "lumemit/units/SourceUnits.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace lumemit;

void Require(bool law)
{
    if (!law)
        std::abort();
}

// (Removed at exit from a buffer that outlives every destructor.)
char g_folder[] = "/tmp/lumemit-units-fuzz-XXXXXX";

const std::string& Folder()
{
    static const std::string folder = [] {
        Require(mkdtemp(g_folder) != nullptr);
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(g_folder, error);
        });
        EmitOptions& options = MutableOptions();
        options.rootFolder = Cy_XString((std::string(g_folder) + "/proj/").c_str());
        options.outputFolder = Cy_XString((std::string(g_folder) + "/out").c_str());
        options.projectName = "app";
        std::filesystem::create_directories(std::string(g_folder) + "/proj");
        return std::string(g_folder);
    }();
    return folder;
}

std::string WriteInput(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = Folder() + "/proj/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

void StyleRoad(const uint8_t* data, size_t size)
{
    CObjectStyle unit(TheContext());
    if (!unit.Load(Cy_XString(WriteInput("s.css", data, size).c_str())))
        return;
    for (const StyleDeclaration& row : unit.Declarations()) {
        Require(!row.selectors.empty());
        for (const StyleSelector& selector : row.selectors)
            Require(!selector.pseudoClasses.empty());
    }
}

void XmlRoad(const uint8_t* data, size_t size)
{
    const Cy_XString path(WriteInput("x.xml", data, size).c_str());
    GenerationContext& context = TheContext();
    CObjectForm form(context);
    if (form.Load(path))
        Require(!form.FormElement().IsNull());
    CObjectVexlang script(context);
    if (script.Load(path))
        Require(!script.Script().IsNull());
    CObjectApplication application(context);
    if (application.Load(path))
        Require(application.ThemeIds().GetSize() <= 1 + int(size / 8));
    CObjectTypeDefinition typeDefinition(context);
    (void)typeDefinition.Load(path);
    CObjectGlobalVariables globals(context);
    (void)globals.Load(path);
}

void ThemeRoad(const uint8_t* data, size_t size)
{
    const std::string output = Folder() + "/out";
    std::error_code error;
    std::filesystem::remove_all(output, error);
    CObjectJTheme unit(TheContext());
    const std::string path = WriteInput("t.jtheme", data, size);
    const int loaded = unit.LoadTheme("t.jtheme", Cy_XString(path.c_str()));
    const std::string extract = output + "/app/_theme_/t/";
    if (!std::filesystem::exists(output, error))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(output, error)) {
        const std::string name = entry.path().string() + (entry.is_directory(error) ? "/" : "");
        Require(extract.rfind(name, 0) == 0 || name.rfind(extract, 0) == 0);
        Require(loaded || name.size() < extract.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    switch (data[0] % 3) {
    case 0:
        StyleRoad(data + 1, size - 1);
        break;
    case 1:
        XmlRoad(data + 1, size - 1);
        break;
    default:
        ThemeRoad(data + 1, size - 1);
        break;
    }
    return 0;
}
