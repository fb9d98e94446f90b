// Hunts for crashes, sanitizer faults, leaks and hangs in the grid's 98
// script methods: each input makes a small random grid in a window (format,
// rows and settings read from its first bytes), then calls methods by name
// with random argument counts and kinds: integers (zero, the band codes,
// the no-position code, huge and negative ones, any 32 bits), texts (band
// names, keywords, property names, any text), null, empty, booleans,
// doubles (NaN among them) and objects (the grid, its dataset, a cell, a
// foreign dataset). After every call it aborts when a law of the scene
// breaks (the rows shown, the current row and the editor's row;
// GridFuzzScene.h), when a method answered the too-few-arguments code to a
// call with as many arguments as the longest form of any method takes
// (seven), or when a refusal (too few arguments, a position out of range,
// no such band) changed the format, the current cell, the selection, the
// rows shown or the editor.
#include "../../lumwidgets/fuzz/FuzzSceneFlags.h"
#include "GridFuzzFormats.h"
#include "GridFuzzScene.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using grid_fuzz::Bytes;
using grid_fuzz::Check;

constexpr int kMethods = 98;
constexpr int kMaxCalls = 24;
constexpr int kMaxArgs = 8;
constexpr int32_t kTooFew = int32_t(0x8500012b);
constexpr int32_t kOutOfRange = 0x5000002, kNoBand = 0x5000003;

const int32_t kInts[] = {0, 1, 2, 3, -1, -2, -3, -9, 4, 5, 99, 100000, INT32_MAX, INT32_MIN, 1 << 24, 65535};
const char* const kTexts[] = {"body", "head", "summ", "summary", "", "col", "row", "allband", "none", "true", "false",
                              "text", "size", "displaytype", "edittype", "a", "b", "a,b", "\"a\",b", "0", "-1", "1.5",
                              "bind:b", "colmerge", "rowmerge", "default", "left", "right", "suppress", "band", "0.0",
                              "a.b.c", "body,head", "limitmax"};

Cy_Variant Argument(Bytes& in, grid_fuzz::Scene& scene, Cy_ObjectPtrT<Cy_NormalDataset>& foreign)
{
    switch (in.Pick(12)) {
    case 0:
    case 1:
    case 2:
        return Cy_Variant(kInts[in.Pick(int(std::size(kInts)))]);
    case 3:
        return Cy_Variant(in.Int32());
    case 4:
    case 5:
        return Cy_Variant(Cy_XString(kTexts[in.Pick(int(std::size(kTexts)))]));
    case 6:
        return Cy_Variant(Cy_XString(in.Text(40).c_str()));
    case 7:
        return in.Pick(2) ? Cy_Variant(Cy_Variant::_CyNullVariant) : Cy_Variant();
    case 8:
        return Cy_Variant(in.Pick(2) != 0);
    case 9: {
        static const double kDoubles[] = {0.5, -0.5, 1e300, -1e300, NAN, INFINITY, 2147483648.0, 3.0};
        return Cy_Variant(kDoubles[in.Pick(int(std::size(kDoubles)))]);
    }
    default: {
        Cy_Variant object;
        switch (in.Pick(4)) {
        case 0:
            object.SetObject(&scene.grid(), 0);
            break;
        case 1:
            object.SetObject(&scene.dataset(), 0);
            break;
        case 2:
            if (Cy_CellBand* body = scene.grid().GetBodyBand(); body && body->Get(0))
                object.SetObject(body->Get(0), 0);
            break;
        default:
            if (!foreign)
                foreign = new Cy_NormalDataset;
            object.SetObject(foreign.Get(), 0);
        }
        return object;
    }
    }
}
// What a refused call must leave as it was.
std::string State(const Cy_Grid& grid)
{
    Cy_XString format;
    (void)grid.SaveFormatCurrent(format);
    const Cy_Grid::Current& c = grid.m_current;
    std::string state = grid_fuzz::Str(format);
    for (int32_t value : {c.m_nRow, c.m_nCell, c.m_nPivot, c.m_nSubRow, grid.m_nRowCount, grid.m_nSelectCount,
                          int32_t(grid.m_areas.size()), grid.m_cellEdit.IsEditing()})
        state += "|" + std::to_string(value);
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    grid_fuzz::Scene& scene = grid_fuzz::Scene::Get();
    const grid_fuzz::PaintAtEnd paint;
    Bytes in(data, size);
    const std::string formats = grid_fuzz::RandomFormats(in);
    scene.Reset(formats, grid_fuzz::RandomRows(in, 8));
    grid_fuzz::RandomSettings(in, scene.grid());
    grid_fuzz::Pump();
    Cy_ObjectPtrT<Cy_NormalDataset> foreign;
    for (int call = 0; call < kMaxCalls && in.More(); ++call) {
        const _MAP_OBJMETHOD_INFO* row = scene.grid().GetObjMethodInfo(in.Pick(kMethods));
        Check(row != nullptr);
        std::vector<Cy_Variant> args(size_t(in.Pick(kMaxArgs + 1)));
        for (Cy_Variant& arg : args)
            arg = Argument(in, scene, foreign);
        Cy_Variant result;
        const std::string before = State(scene.grid());
        const int32_t code = scene.Call(row->item.name, args, result);
        Check(code != kTooFew || args.size() < 7);
        if (code == kTooFew || code == kOutOfRange || code == kNoBand)
            Check(State(scene.grid()) == before);
        grid_fuzz::Pump();
        scene.CheckLaws();
    }
    return 0;
}
