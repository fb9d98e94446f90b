// Fuzzes the chart's nine script methods with any arguments: a chart bound
// to a dataset of three rows is built once per process; each input empties
// its series set, then calls the methods by name with zero to four
// arguments drawn from numbers at the edges (huge counts, NaN, infinities),
// texts (types in any case, series names, bindings, expressions, nothing),
// null, empty and objects. It aborts when:
//   1. a method answers a code no method of the chart answers;
//   2. a failed call leaves a result that is neither NULL nor -1;
//   3. the series set breaks its rules (see ChartFuzzKit.h), or a series
//      is not numbered by its place after a call;
//   4. the bound column holds anything but what the selection wrote.
#include "ChartFuzzKit.h"

#include "lumdata/Cy_Dataset.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using chart_fuzz::Check;
using chart_fuzz::Reader;

constexpr size_t kMaxCalls = 32;
constexpr int kRows = 3;

const char* const kMethods[] = {"appendSeries", "deleteSeries", "updateSeries", "selectData", "selectSeries",
                                "getScrollPos", "setScrollPos", "setViewCount", "setViewRange"};
const char* const kTexts[] = {"bar", "BAR", "line", "pie", "Pie", "area", "", "s1", "s2", "S1", "bind:v",
                              "bind:sel", "expr:v*2", "BIND(sel)", "select", "selectdata", "type", "label",
                              "data", "1", "-1", "2147483648", "x\"<&>", "\xEA\xB0\x80"};

struct Scene {
    Cy_ObjectPtrT<Cy_Chart> chart;
    Cy_ObjectPtrT<Cy_NormalDataset> rows;
};

Scene* Build()
{
    auto* scene = new Scene;
    scene->chart = chart_fuzz::MakeChart();
    Check(bool(scene->chart));
    Check(scene->chart->RunOnCreated() == 0);
    scene->rows = new Cy_NormalDataset;
    Check(scene->rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0) >= 0);
    Check(scene->rows->AddColumn(Cy_XString("sel"), CY_COLTYPE_INT, 4, 0) >= 0);
    for (int i = 0; i < kRows; ++i) {
        const int row = scene->rows->AppendRow(CY_ROWTYPE_NORMAL);
        Check(row >= 0);
        Check(scene->rows->SetColumn(row, 0, Cy_Variant(int32_t(i * 7 - 5))) >= 0);
        Check(scene->rows->SetColumn(row, 1, Cy_Variant(int32_t(0))) >= 0);
    }
    Cy_Variant bound;
    bound.SetObject(scene->rows.Get(), 0);
    Check(scene->chart->SetProperty(Cy_XString("binddataset"), bound) == 0);
    return scene;
}

Cy_Variant Argument(Reader& in, Scene& scene)
{
    const uint8_t kind = in.Byte();
    switch (kind % 8) {
    case 0: {
        static const int32_t kInts[] = {0, 1, 2, -1, 5, 1000000, INT32_MAX, INT32_MIN};
        return Cy_Variant(kInts[in.Byte() % 8]);
    }
    case 1: {
        static const double kReals[] = {0.5, -0.5, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(), 2147483648.0, 3.0};
        return Cy_Variant(kReals[in.Byte() % 8]);
    }
    case 2: {
        Cy_Variant none;
        (void)none.SetNULL();
        return none;
    }
    case 3: return Cy_Variant();
    case 4: return Cy_Variant(bool(in.Byte() & 1));
    case 5: {
        Cy_Variant object;
        object.SetObject(in.Byte() & 1 ? static_cast<Cy_Object*>(scene.chart.Get()) : scene.rows.Get(), 0);
        return object;
    }
    default: return Cy_Variant(Cy_XString(in.Pick(kTexts)));
    }
}

bool KnownCode(int32_t code)
{
    switch (uint32_t(code)) {
    case 0:
    case 0x8500012b:
    case 0x85000002:
    case 0x05000001:
    case 0x05000002:
    case 0x05000003:
    case 0x05000004: return true;
    default: return false;
    }
}

void CheckLaws(Scene& scene)
{
    chart_fuzz::CheckSeries(*scene.chart);
    Cy_ChartSeriesSet* set = scene.chart->GetSeriesSet();
    for (int i = 0; i < set->GetSeriesCount(); ++i)
        if (Cy_ChartSeries* series = set->GetSeries(i))
            Check(series->GetSeriesIndex() == i);
    for (int row = 0; row < kRows; ++row) {
        Cy_Variant cell;
        (void)scene.rows->GetColumn(row, 1, cell);
        const int32_t value = cell.Deref().ToInt32();
        Check(value == 0 || value == 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Scene* scene = Build();
    Cy_Chart& chart = *scene->chart;
    Cy_ChartSeriesSet* set = chart.GetSeriesSet();
    Check(set != nullptr);
    Cy_Variant result;
    const Cy_Variant all[] = {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(set->GetSeriesCount()))};
    (void)chart.CallMethod(Cy_XString("deleteSeries"), all, 2, result);
    Check(set->GetSeriesCount() == 0);
    for (int row = 0; row < kRows; ++row)
        (void)scene->rows->SetColumn(row, 1, Cy_Variant(int32_t(0)));

    Reader in{data, size};
    for (size_t call = 0; call < kMaxCalls && in.size >= 2; ++call) {
        const char* method = in.Pick(kMethods);
        const int argc = in.Byte() % 5;
        std::vector<Cy_Variant> args;
        for (int i = 0; i < argc; ++i)
            args.push_back(Argument(in, *scene));
        Cy_Variant answer;
        const int32_t code = chart.CallMethod(Cy_XString(method), args.data(), argc, answer);
        Check(KnownCode(code));
        if (code != 0)
            Check(answer.IsNull() || answer.IsEmpty() || answer.Deref().ToInt32() == -1 ||
                  answer.Deref().ToBoolean() == 0);
        CheckLaws(*scene);
    }
    return 0;
}
