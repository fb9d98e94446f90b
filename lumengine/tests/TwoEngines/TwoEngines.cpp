// Both engines in one process: a program linked against the native engine
// (liblumcore.so, which draws through liblumpaint.so) and the runtime's
// engine library (liblumengine.so, the shared library itself, so that its
// hidden visibility is what is seen).
// The two repeat many class names (Cy_Gradient, Cy_RawImage, Cy_Colorref,
// ...); the runtime's live in namespace lumrt and only the few it exports
// are visible outside its library. Each engine draws a gradient of its
// own, and the dynamic linker is asked where each engine's names resolve.
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Gradient.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumengine/graphics/source/Cy_Gradient.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 40;

// The file that defines the symbol as the dynamic linker finds it from the
// program; empty when nothing does.
std::string FileDefining(const char* symbol)
{
    void* address = dlsym(RTLD_DEFAULT, symbol);
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname)
        return "";
    return info.dli_fname;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The names a shared library's full symbol table defines, hidden ones
// included (empty when the file has no such table, e.g. when stripped).
std::vector<std::string> AllDefinedSymbols(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> found;
    if (bytes.size() < sizeof(Elf64_Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0)
        return found;
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.e_shoff + uint64_t(header.e_shnum) * sizeof(Elf64_Shdr) > bytes.size())
        return found;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    std::memcpy(sections.data(), bytes.data() + header.e_shoff, sections.size() * sizeof(Elf64_Shdr));
    for (const Elf64_Shdr& table : sections) {
        if (table.sh_type != SHT_SYMTAB || table.sh_link >= sections.size())
            continue;
        const Elf64_Shdr& names = sections[table.sh_link];
        if (table.sh_offset + table.sh_size > bytes.size() || names.sh_offset + names.sh_size > bytes.size())
            continue;
        for (uint64_t at = 0; at + sizeof(Elf64_Sym) <= table.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, bytes.data() + table.sh_offset + at, sizeof symbol);
            if (symbol.st_shndx != SHN_UNDEF && symbol.st_name < names.sh_size)
                found.emplace_back(bytes.data() + names.sh_offset + symbol.st_name);
        }
    }
    return found;
}

// The runtime's library as this program loaded it.
std::string EnginePath()
{
    void* address = dlsym(RTLD_DEFAULT, "_ZN5lumrt11Cy_Gradient6AddPegEdNS_11Cy_ColorrefE");
    Dl_info info{};
    return address && dladdr(address, &info) && info.dli_fname ? info.dli_fname : "";
}

TEST(TwoEngines, SameNamedClassesResolveInTheirOwnLibrary)
{
    // Exported by both: the native Cy_Gradient from the native engine's
    // painting library, the runtime's from its own library.
    EXPECT_TRUE(EndsWith(FileDefining("_ZN11Cy_Gradient6AddPegEf11Cy_Colorref"), "/liblumpaint.so"));
    EXPECT_TRUE(EndsWith(FileDefining("_ZN5lumrt11Cy_Gradient6AddPegEdNS_11Cy_ColorrefE"), "/liblumengine.so"));
    EXPECT_TRUE(EndsWith(FileDefining("_ZN11Cy_RawImage6CreateEiiij"), "/liblumpaint.so"));
    EXPECT_TRUE(EndsWith(FileDefining("_ZN5lumrt11Cy_RawImage6CreateEiiij"), "/liblumengine.so"));

    // Kept inside the runtime's library: defined there (so the names are
    // right) yet invisible to the program and to the native engine.
    const std::string engine = EnginePath();
    ASSERT_TRUE(EndsWith(engine, "/liblumengine.so")) << engine;
    void* handle = dlopen(engine.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    const std::vector<std::string> defined = AllDefinedSymbols(engine);
    // (The raw image is part of the interface now: the script module
    // builds its images.)
    const char* hidden[] = {
        "_ZN5lumrt24Cy_VGRasterizer_Scanline11PrepareScanEv",
        "_ZN5lumrt15Cy_VGRenderCore15RenderScanlinesERNS_15Cy_VGRasterizerERKNS_11Cy_ColorrefE",
    };
    for (const char* name : hidden) {
        if (!defined.empty())
            EXPECT_NE(std::find(defined.begin(), defined.end(), name), defined.end()) << name << " is not ours";
        EXPECT_EQ(dlsym(handle, name), nullptr) << name;
        EXPECT_EQ(FileDefining(name), "") << name;
    }
    dlclose(handle);
}

// The script module compiles the command classes' constructors and tables
// into itself and binds the other members to this library's: the tables,
// Execute and the family's heap calls are emitted here once and exported.
TEST(TwoEngines, TheCommandFamilyIsExportedOnce)
{
    for (const char* name : {"_ZTVN5lumrt12Cy_SGCommandE", "_ZTVN5lumrt16Cy_SGCMD_SetAreaE",
                             "_ZTVN5lumrt25Cy_SGCMD_RefreshDirtyRectE", "_ZN5lumrt12Cy_SGCommand7ExecuteEv",
                             "_ZN5lumrt12Cy_SGCommandnwEm", "_ZN5lumrt12Cy_SGCommanddlEPvm"}) {
        EXPECT_TRUE(EndsWith(FileDefining(name), "/liblumengine.so")) << name;
    }
}

TEST(TwoEngines, EachEngineDrawsItsOwnGradient)
{
    // The native painter fills a square with a horizontal red-to-blue
    // gradient on its own bitmap.
    Cy_Painter* painter = new Cy_Painter();
    painter->AddRef();
    ASSERT_EQ(painter->GetWindowImageBitmap().Init(kSide, kSide), 1);
    const Cy_Rect all(0, 0, kSide, kSide);
    ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    ::Cy_Gradient native;
    native.SetType(CY_GT_LINEAR);
    native.SetStartPoint(Cy_Point(0, 0));
    native.SetEndPoint(Cy_Point(kSide, 0));
    native.SetStartColor(Cy_Colorref(255, 0, 0));
    native.SetEndColor(Cy_Colorref(0, 0, 255));
    Cy_Brush brush(Cy_Colorref(0, 255, 0));
    brush.SetStyle(CY_BS_GRADIENT);
    brush.SetGradient(&native);
    painter->FillRectangle(brush, Cy_Rect(0, 0, kSide, kSide));
    const std::vector<uint32_t> nativeRow(painter->GetWindowImageBitmap().GetPixels() + 20 * kSide,
                                    painter->GetWindowImageBitmap().GetPixels() + 21 * kSide);
    painter->Release();

    // The runtime's exported gradient, placed on the same square, gives
    // the colours of the same row.
    lumrt::Cy_Gradient runtime;
    runtime.type = lumrt::Cy_Gradient::kLinear;
    runtime.startColour = lumrt::Cy_Colorref{0, 0, 255, 255};
    runtime.endColour = lumrt::Cy_Colorref{255, 0, 0, 255};
    runtime.endXPercent = 100;
    runtime.CalcGradientPosition(lumrt::Cy_Rect{0, 0, kSide, kSide});
    lumrt::Cy_VGGradientColorSource* source = runtime.GetGradientColorSource(lumrt::Cy_VGTransform{});
    ASSERT_NE(source, nullptr);
    lumrt::Cy_VGSourceSpan span;
    ASSERT_TRUE(source->GenerateSpan(20, 21, 0, kSide, span));
    ASSERT_EQ(span.x1 - span.x0, kSide);
    const std::vector<uint32_t> runtimeRow(span.colours, span.colours + kSide);

    // Both run from red to blue, opaque. Each engine's ramp arithmetic is
    // its own (today the rows agree byte for byte), so they are held to
    // within 2 levels, as a gradient is held to its oracle.
    for (const auto* row : {&nativeRow, &runtimeRow}) {
        EXPECT_GT((row->front() >> 16) & 255, 230u);
        EXPECT_LT(row->front() & 255, 25u);
        EXPECT_GT(row->back() & 255, 230u);
        EXPECT_LT((row->back() >> 16) & 255, 25u);
        for (uint32_t pixel : *row)
            EXPECT_EQ(pixel >> 24, 255u);
    }
    for (int x = 0; x < kSide; ++x)
        for (int shift = 0; shift < 24; shift += 8)
            EXPECT_LE(std::abs(int((nativeRow[x] >> shift) & 255) - int((runtimeRow[x] >> shift) & 255)), 2)
                << "column " << x;
}

}  // namespace
