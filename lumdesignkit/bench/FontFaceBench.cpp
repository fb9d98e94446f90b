// Filling a font-face row's list (CTiPropGrid::SetFontFace, which lists
// the installed faces afresh through the kit's enumerator each time) beside
// fontconfig's own listing on a machine with 2,000 faces.
//
// The machine: a folder of 2,000 copies of DejaVu Sans, each renamed to a
// family of its own ("FaceNo 0000" .. "FaceNo 1999", the name table
// patched in place), and a fonts.conf that sees only that folder; the
// font cache is built once before the rounds.
// - ours: SetFontFace on a row of a grid showing an object;
// - fontconfig: what `fc-list : family` does, FcFontList with the family
//   object set, each family taken as a string (its users' road);
// - for reference, the `fc-list : family` process itself.
// Each side is checked after each run (2,000 faces or more, one of ours
// named). Rounds interleave the sides, alternating which goes first;
// medians and their ratio are printed (goal: ours within twice
// fontconfig's time).
#include "Cy_BenchKit.h"

#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include "lumbase/object/Cy_Object.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace font_face_bench {

constexpr int kFaces = 2000;
constexpr int kRounds = 15;
const char kSource[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kFamily = "DejaVu Sans";

std::string ReadAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces every occurrence of `from` by `to` (same length) in the bytes.
void ReplaceAll(std::string& bytes, const std::string& from, const std::string& to)
{
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
}

std::string Utf16Be(const std::string& ascii)
{
    std::string wide;
    for (char c : ascii) {
        wide.push_back('\0');
        wide.push_back(c);
    }
    return wide;
}

std::string FaceName(int index)
{
    char name[16];
    std::snprintf(name, sizeof name, "FaceNo %04d", index);
    return name;
}

// The folder of faces and its fonts.conf; the config's path.
std::string MakeMachine()
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "lum_fontface_bench";
    std::filesystem::create_directories(root / "fonts");
    const std::string source = ReadAll(kSource);
    if (source.empty())
        cy_bench::Fail("DejaVu Sans is not installed");
    for (int i = 0; i < kFaces; ++i) {
        const std::filesystem::path file = root / "fonts" / ("face" + std::to_string(i) + ".ttf");
        if (std::filesystem::exists(file))
            continue;
        std::string bytes = source;
        ReplaceAll(bytes, kFamily, FaceName(i));
        ReplaceAll(bytes, Utf16Be(kFamily), Utf16Be(FaceName(i)));
        std::ofstream(file, std::ios::binary) << bytes;
    }
    const std::filesystem::path config = root / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (root / "fonts").string()
                          << "</dir><cachedir>" << (root / "cache").string() << "</cachedir></fontconfig>\n";
    return config.string();
}

// fontconfig's listing as `fc-list : family` makes it.
std::vector<std::string> FontconfigFamilies()
{
    std::vector<std::string> families;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch && family)
            families.emplace_back(reinterpret_cast<const char*>(family));
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families;
}

int Run()
{
    const std::string config = MakeMachine();
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    // The cache is built here, once, for both sides.
    const double scan = cy_bench::Millis([] { FcInit(); });
    std::printf("font cache for %d faces built in %.0f ms\n", kFaces, scan);

    CTiPropGrid grid;
    Cy_ObjectPtrT<Cy_Object> shown(new Cy_Object);
    grid.m_pObject = shown.Get();
    CTiPropGridItem row(CString(u"face"));
    const std::string fcList = "fc-list : family > /dev/null";

    cy_bench::Samples ours, theirs, command;
    for (int round = 0; round < kRounds; ++round) {
        const auto runOurs = [&] {
            int count = 0;
            ours.values.push_back(cy_bench::Millis([&] { count = grid.SetFontFace(&row); }));
            if (count < kFaces || row.GetConstraints()->FindConstraint(u"FaceNo 1234", TRUE) < 0)
                cy_bench::Fail("ours: the faces listed", count);
        };
        const auto runTheirs = [&] {
            std::vector<std::string> families;
            theirs.values.push_back(cy_bench::Millis([&] { families = FontconfigFamilies(); }));
            if (static_cast<int>(families.size()) < kFaces)
                cy_bench::Fail("fontconfig: the faces listed", static_cast<int>(families.size()));
        };
        if (round % 2 == 0) {
            runOurs();
            runTheirs();
        } else {
            runTheirs();
            runOurs();
        }
        command.values.push_back(cy_bench::Millis([&] {
            if (std::system(fcList.c_str()) != 0)
                cy_bench::Fail("fc-list");
        }));
    }
    grid.m_pObject = nullptr;
    std::printf("SetFontFace (%d faces):        median %.2f ms, min %.2f ms\n", kFaces, ours.Median(), ours.Min());
    std::printf("FcFontList as fc-list calls it: median %.2f ms, min %.2f ms\n", theirs.Median(), theirs.Min());
    std::printf("fc-list : family (process):     median %.2f ms, min %.2f ms\n", command.Median(), command.Min());
    std::printf("ratio ours / FcFontList: %.2f (goal <= 2)\n", ours.Median() / theirs.Median());
    return 0;
}

}  // namespace font_face_bench

int main() { return font_face_bench::Run(); }
