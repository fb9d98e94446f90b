// Reading scene commands, drawing them through the path, rectangle and
// gradient renderers, and the PNG encoding of the result (through the
// platform's encoder).
#include "tools/Cy_Scene.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGGradientColorSource.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "platform/image/PngWrite.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace {

// Turns scene text into pixels and pixels into a PNG. Cy_DrawScene splits the text into lines and
// words and hands each command to one SceneReader, which keeps the current colour, the outline and
// the raster target between lines. Each command checks its words before it draws, and a returned
// reason stops the reading at that line. The surface command must come first, because it allocates
// the pixels that the other commands draw into. Cy_EncodeScenePNG then works from the finished
// Cy_Scene alone.
constexpr int32_t kMaxSide = 16384;
// Coordinates beyond this many pixels are refused rather than clamped: no
// scene of a sensible size needs them.
constexpr double kMaxCoordinate = 1 << 20;

// Takes the whole word or nothing, and leaves out untouched on failure. strtod itself accepts
// "nan" and "inf", so isfinite has to turn them away; "1e300" is finite and falls to the
// coordinate limit.
bool ParseNumber(const std::string& word, double& out)
{
    if (word.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
        return false;
    out = v;
    return true;
}

// Tests the value, not the spelling: "4.0" and "1e3" pass, "2.5" does not. The limit in
// ParseNumber keeps the cast within int32_t.
bool ParseInteger(const std::string& word, int32_t& out)
{
    double v;
    if (!ParseNumber(word, v) || v != std::floor(v))
        return false;
    out = int32_t(v);
    return true;
}

// Six digits get full alpha, so ff0000 becomes FFFF0000; eight keep the alpha they name. The digit
// check is needed because strtoul would also take a sign or a 0x prefix and stop quietly at a bad
// character.
bool ParseColour(const std::string& word, uint32_t& out)
{
    if (word.size() != 6 && word.size() != 8)
        return false;
    if (!std::all_of(word.begin(), word.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    const uint32_t v = uint32_t(std::strtoul(word.c_str(), nullptr, 16));
    out = word.size() == 6 ? (0xFF000000u | v) : v;
    return true;
}

class SceneReader {
public:
    SceneReader(Cy_Scene& scene) : scene_(scene) {}

    // An empty answer is success; otherwise the reason the line is refused.
    std::string Command(const std::vector<std::string>& w);

private:
    std::string Surface(const std::vector<std::string>& w);
    std::string Gradient(const std::vector<std::string>& w);
    bool Numbers(const std::vector<std::string>& w, size_t first, size_t count, double* out) const;

    // Held by reference, so the scene must outlive the reader.
    Cy_Scene& scene_;
    Cy_VGRasterizer context_;
    Cy_VGPathRenderer path_;
    uint32_t colour_ = 0xFF000000u;
    // Set by move and line, cleared by fillpath; a close alone does not count as an outline.
    bool pathOpen_ = false;
};

// The word count must match exactly, so extra words are refused too. On failure out may be partly
// filled.
bool SceneReader::Numbers(const std::vector<std::string>& w, size_t first, size_t count, double* out) const
{
    if (w.size() != first + count)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (!ParseNumber(w[first + i], out[i]))
            return false;
    return true;
}

std::string SceneReader::Surface(const std::vector<std::string>& w)
{
    // A non-empty pixel vector is the mark that the surface exists; Command tests the same thing
    // for the other commands.
    if (!scene_.pixels.empty())
        return "the surface is already set";
    int32_t width, height;
    uint32_t background = 0xFFFFFFFFu;
    if (w.size() < 3 || w.size() > 4 || !ParseInteger(w[1], width) || !ParseInteger(w[2], height) ||
        (w.size() == 4 && !ParseColour(w[3], background)))
        return "expected: surface W H [colour]";
    // The largest surface is 16384 * 16384 words of 4 bytes, 1 GiB.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return "surface sides must lie between 1 and 16384";
    scene_.width = width;
    scene_.height = height;
    // Allocates before AttachTarget takes the address. The vector must not be resized while the
    // reader draws, and refusing a second surface ensures that. Alpha is forced to full whatever
    // the colour word says.
    scene_.pixels.assign(size_t(width) * size_t(height), background | 0xFF000000u);
    context_.AttachTarget(scene_.pixels.data(), width, height, false);
    path_.clipBox = Cy_VGRect{0, 0, width, height};
    path_.fillRule = Cy_VGPathRenderer::kNonZero;
    path_.Reset();
    return {};
}

std::string SceneReader::Gradient(const std::vector<std::string>& w)
{
    // The position in this table is the kind number passed to Init, so the order matters.
    static const char* const kKinds[] = {"vertical", "horizontal", "diagonal", "radial"};
    if (w.size() != 12)
        return "expected: gradient KIND X1 Y1 X2 Y2 C1 C2 L T R B";
    const auto kind = std::find(std::begin(kKinds), std::end(kKinds), w[1]);
    if (kind == std::end(kKinds))
        return "unknown gradient kind '" + w[1] + "'";
    int32_t v[8];
    uint32_t first, last;
    for (int i = 0; i < 4; ++i)
        if (!ParseInteger(w[2 + size_t(i)], v[i]))
            return "gradient points must be whole numbers";
    if (!ParseColour(w[6], first) || !ParseColour(w[7], last))
        return "gradient colours must be RRGGBB or AARRGGBB";
    // The two colours sit between the points and the rectangle, so v[4] to v[7] come from w[8] to
    // w[11].
    for (int i = 4; i < 8; ++i)
        if (!ParseInteger(w[4 + size_t(i)], v[i]))
            return "gradient rectangle must be whole numbers";
    Cy_VGGradientColorSource source;
    if (!source.Init(Cy_VGTransform(), int32_t(kind - std::begin(kKinds)), v[0], v[1], v[2], v[3], first, last,
                     nullptr, 0))
        return "the gradient has no extent";
    Cy_VGRectRenderer rect;
    rect.SetRect(v[4], v[5], v[6], v[7]);
    context_.FillBandsWithSource(&rect, &source);
    return {};
}

// Needs at least one word in w; Cy_DrawScene skips blank lines before calling.
std::string SceneReader::Command(const std::vector<std::string>& w)
{
    const std::string& name = w[0];
    if (name == "surface")
        return Surface(w);
    if (scene_.pixels.empty())
        return "the surface must come first";
    double n[4];
    if (name == "fill") {
        if (w.size() != 2 || !ParseColour(w[1], colour_))
            return "expected: fill RRGGBB or AARRGGBB";
    } else if (name == "rect") {
        int32_t r[4];
        if (w.size() != 5 || !ParseInteger(w[1], r[0]) || !ParseInteger(w[2], r[1]) || !ParseInteger(w[3], r[2]) ||
            !ParseInteger(w[4], r[3]))
            return "expected: rect L T R B (whole numbers)";
        Cy_VGRectRenderer rect;
        rect.SetRect(r[0], r[1], r[2], r[3]);
        context_.FillBandsWithColor(&rect, colour_);
    } else if (name == "move" || name == "line") {
        if (!Numbers(w, 1, 2, n))
            return "expected: " + name + " X Y";
        path_.AddVertex(n[0], n[1], name == "move" ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
        pathOpen_ = true;
    } else if (name == "close") {
        if (w.size() != 1)
            return "expected: close";
        path_.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
    } else if (name == "fillpath") {
        if (w.size() > 2 || (w.size() == 2 && w[1] != "nonzero" && w[1] != "evenodd"))
            return "expected: fillpath [nonzero|evenodd]";
        if (!pathOpen_)
            return "no path to fill";
        // Set on every fillpath, so an evenodd does not carry over to the next outline.
        path_.fillRule = w.size() == 2 && w[1] == "evenodd" ? Cy_VGPathRenderer::kEvenOdd : Cy_VGPathRenderer::kNonZero;
        context_.FillBandsWithColor(&path_, colour_);
        pathOpen_ = false;
    } else if (name == "ellipse") {
        if (!Numbers(w, 1, 4, n) || n[2] <= 0 || n[3] <= 0)
            return "expected: ellipse CX CY RX RY (radii above 0)";
        // The ellipse is built in the same path_ as the outline, so unfilled vertices would be
        // drawn along with it.
        if (pathOpen_)
            return "fill the open path first";
        // About one vertex per pixel of circumference keeps the chords
        // within a small fraction of a pixel of the curve.
        const int steps = std::clamp(int(4 * (n[2] + n[3])), 16, 4096);
        // Radii 3 and 3 give 4 * 6 = 24 steps. The last angle stops one step short of the full
        // turn, and the closing command below joins it to the start.
        for (int i = 0; i < steps; ++i) {
            const double a = i * (2 * M_PI / steps);
            path_.AddVertex(n[0] + n[2] * std::cos(a), n[1] + n[3] * std::sin(a),
                            i == 0 ? uint32_t(Cy_VGPathRenderer::kMoveTo) : 2u);
        }
        path_.AddVertex(0, 0, Cy_VGPathRenderer::kEndPolyClose);
        // An earlier fillpath may have left evenodd behind.
        path_.fillRule = Cy_VGPathRenderer::kNonZero;
        context_.FillBandsWithColor(&path_, colour_);
    } else if (name == "gradient") {
        return Gradient(w);
    } else {
        return "unknown command '" + name + "'";
    }
    return {};
}

}  // namespace

bool Cy_DrawScene(std::string_view text, Cy_Scene& scene, std::string& error)
{
    SceneReader reader(scene);
    std::istringstream lines{std::string(text)};
    std::string line;
    // Counts blank and comment lines too, so the number matches the text as an editor shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        // Only a '#' that starts the first word makes a comment; after a command it is read as
        // another argument. Splitting on whitespace also drops the carriage return of CRLF lines.
        if (w.empty() || w[0][0] == '#')
            continue;
        const std::string reason = reader.Command(w);
        if (!reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    // Reached when the text held nothing but blank and comment lines, so there is no line number
    // to report.
    if (scene.pixels.empty()) {
        error = "the scene has no surface";
        return false;
    }
    return true;
}

std::string Cy_EncodeScenePNG(const Cy_Scene& scene)
{
    // The fields of Cy_Scene are public, so the size is compared with the sides before the encoder
    // is told how many rows to read.
    if (scene.pixels.empty() || scene.pixels.size() != size_t(scene.width) * size_t(scene.height))
        return {};
    // 0xAARRGGBB words lie in memory as B, G, R, A bytes.
    return plat::EncodePng(scene.pixels.data(), scene.width, scene.height, scene.width * 4, plat::PixelOrder::BGRA,
                           false);
}
