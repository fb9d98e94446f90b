// Hunts for crashes, sanitizer faults, leaks and runaway output in a
// cell's display text: the input's lines are a display type, a mask, a
// value, a mask character, an empty-date rule and a locale; they go into
// one cell of a grid made once, whose display text is then taken twice
// (the second must equal the first: the display cell is reused).
#include "lumsheet/Core/Cy_Grid.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kTypes[] = {"none", "normal", "text", "number", "exponent", "date", "currency",
                              "checkbox", "combo", "image", "button", "bar", "tree", "decoratetext"};
const char* const kNullTypes[] = {"default", "none", "nulltext", "nullmask"};
const char* const kLocales[] = {"", "de_DE", "ko_KR", "en_US", "fr_FR", "ja_JP"};

struct Fixture {
    Fixture()
    {
        grid->Init();
        cell = new Cy_Cell(grid.Get());
    }
    Cy_ObjectPtrT<Cy_Grid> grid{new Cy_Grid};
    Cy_ObjectPtrT<Cy_Cell> cell;
};

void Set(Cy_Cell& cell, const char* name, const std::string& value)
{
    (void)cell.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value.c_str(), int(value.size()))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture* fixture = new Fixture;
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size && lines.size() <= 6; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else
            lines.back() += char(data[i]);
    }
    lines.resize(6);
    const auto pick = [](const std::string& line, size_t count) { return line.empty() ? 0 : size_t(uint8_t(line[0])) % count; };
    Cy_Cell& cell = *fixture->cell;
    cell.SetDefault();
    Set(cell, "displaytype", kTypes[pick(lines[0], std::size(kTypes))]);
    Set(cell, "mask", lines[1]);
    Set(cell, "text", lines[2]);
    Set(cell, "maskchar", lines[3]);
    Set(cell, "calendardisplaynulltype", kNullTypes[pick(lines[4], std::size(kNullTypes))]);
    Set(cell, "locale", kLocales[pick(lines[5], std::size(kLocales))]);
    (void)cell.ParseMaskInfo();
    const Cy_XString first = fixture->grid->GetCellDispText(&cell, 0, 0, 0, 1);
    const Cy_XString second = fixture->grid->GetCellDispText(&cell, 0, 0, 0, 1);
    const std::string a = first.GetString() ? first.GetString() : "", b = second.GetString() ? second.GetString() : "";
    if (a != b) {
        std::fprintf(stderr, "display text changed between two calls: \"%s\" then \"%s\"\n", a.c_str(), b.c_str());
        std::abort();
    }
    return 0;
}
