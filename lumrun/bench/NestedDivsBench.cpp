// The nested Divs bench: an application whose form holds 100 Divs, each in
// the one before, opened as lumrun opens it (the host face, headless
// windows, until the start has loaded and painted), beside the same form
// with its 100 Divs side by side. Both open in the same run, interleaved;
// each open is checked to have built every Div before its time counts. The
// table gives the min and median milliseconds and the medians' ratio.
//
//   lumrun_divs_bench [rounds]   (20 by default)
#include "Cy_BenchKit.h"

#include "lumcore/PlatformLib/Host/Cy_Host.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kDivs = 100;
constexpr int kSettleLimitMs = 60000;

// A Div at the form's top-left corner, as wide and high as the one that
// holds it: nothing overflows, so neither form grows scroll bars.
std::string DivOpen(int index)
{
    return "<Div id=\"d" + std::to_string(index) + "\" left=\"0\" top=\"0\" width=\"100\" height=\"100\"><Layout>";
}

// The application definition of a form of kDivs Divs, nested or side by
// side, written into folder; its path.
std::string WriteApplication(const std::filesystem::path& folder, const char* name, bool nested)
{
    std::string body;
    for (int i = 0; i < kDivs; ++i)
        body += DivOpen(i) + (nested ? "" : "</Layout></Div>");
    for (int i = 0; nested && i < kDivs; ++i)
        body += "</Layout></Div>";
    std::ofstream(folder / (std::string(name) + ".jfdl"))
        << "<FDL version=\"2.0\"><Form id=\"f\"><Layout width=\"240\" height=\"120\">" << body
        << "</Layout></Form></FDL>";
    std::ofstream(folder / (std::string(name) + ".jadl"))
        << "<ADL version=\"1.0\"><TypeDefinition url=\"td.xml\"/><Application id=\"app\"><Layout>"
           "<MainFrame id=\"mainframe\" left=\"0\" top=\"0\" width=\"240\" height=\"120\" showtitlebar=\"false\" "
           "showstatusbar=\"false\"><ChildFrame id=\"work\" formurl=\"Base::"
        << name << ".jfdl\"/></MainFrame></Layout></Application></ADL>";
    return (folder / (std::string(name) + ".jadl")).string();
}

void WriteTypeDefinition(const std::filesystem::path& folder)
{
    std::ofstream(folder / "td.xml") << "<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"./\"/>"
                                        "</Services><Components>"
                                        "<Component id=\"MainFrame\" type=\"BIN\" classname=\"MainFrame\" module=\"lumwidgets\"/>"
                                        "<Component id=\"ChildFrame\" type=\"BIN\" classname=\"ChildFrame\" module=\"lumwidgets\"/>"
                                        "<Component id=\"Form\" type=\"BIN\" classname=\"Form\" module=\"lumwidgets\"/>"
                                        "<Component id=\"Div\" type=\"BIN\" classname=\"Div\" module=\"lumwidgets\"/>"
                                        "</Components></TypeDefinition>";
}

// The path of the last Div, which reads as its name: through every Div that
// holds it when nested.
std::string LastDivPath(bool nested)
{
    std::string path = "work.form";
    for (int i = nested ? 0 : kDivs - 1; i < kDivs; ++i)
        path += ".d" + std::to_string(i);
    return path;
}

// Milliseconds from Open until the start has loaded and painted, checked to
// have built the last Div; the application is closed after.
double OpenOnce(const std::string& definition, bool nested)
{
    lumhost::Application application;
    double ms = 0;
    ms = cy_bench::Millis([&] {
        if (lumhost::Error error = application.Open(definition)) {
            std::fprintf(stderr, "%s\n", error.text.c_str());
            cy_bench::Fail("the application opens");
        }
        if (!application.WaitUntilSettled(kSettleLimitMs))
            cy_bench::Fail("the start settles");
    });
    std::string id;
    std::string last = "d";
    last += std::to_string(kDivs - 1);
    if (application.FirstError() || !application.Read(LastDivPath(nested), id) || id != last) {
        std::fprintf(stderr, "%s read \"%s\"\n", LastDivPath(nested).c_str(), id.c_str());
        cy_bench::Fail(nested ? "the nested form holds every Div" : "the side by side form holds every Div");
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lumrun-divs-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    WriteTypeDefinition(folder);
    const std::string nested = WriteApplication(folder, "nested", true);
    const std::string sideBySide = WriteApplication(folder, "side", false);

    lumhost::EngineOptions options;
    options.dataFolder = (folder / "data").string();
    if (lumhost::Error error = lumhost::StartEngine(options)) {
        std::fprintf(stderr, "%s\n", error.text.c_str());
        cy_bench::Fail("the engine starts");
    }
    // Once each before timing: the modules load, the caches fill.
    (void)OpenOnce(nested, true);
    (void)OpenOnce(sideBySide, false);
    cy_bench::Samples nestedMs, sideMs;
    for (int round = 0; round < rounds; ++round) {
        nestedMs.values.push_back(OpenOnce(nested, true));
        sideMs.values.push_back(OpenOnce(sideBySide, false));
    }
    lumhost::StopEngine();
    std::filesystem::remove_all(folder);

    std::printf("\n%d Divs, opened headless until loaded and painted; %d rounds, interleaved\n", kDivs, rounds);
    std::printf("  %-28s %10s %10s %12s\n", "form", "min ms", "median ms", "x side");
    std::printf("  %-28s %10.2f %10.2f %12.2f\n", "side by side", sideMs.Min(), sideMs.Median(), 1.0);
    std::printf("  %-28s %10.2f %10.2f %12.2f\n", "nested", nestedMs.Min(), nestedMs.Median(),
                nestedMs.Median() / sideMs.Median());
    return 0;
}
