// The cost of a form: building N components from a parsed definition,
// reloading the same definition into the form, and tearing the form down,
// beside a floor that does the least any such build must do with the same
// text.
//
// The definition: N components of one class, each with 20 attributes that
// reach the component through its property map (or its variables), a
// dataset of 1,000 rows of four columns in the Objects element, and 100 bind
// items from the first 100 components' "value" to the dataset's columns.
//
//   floor  libxml2's xmlReadMemory of the text, then one plain script
//          object per component element given the element's 20 attributes
//          through SetProperty; document and objects freed
//   ours   the text parsed into a document and the form built from it
//          (objects, components, bind items), the dataset's rows read from
//          its element with the dataset's events off, the children
//          completed (OnCreated) and the first row made current, which
//          pushes it through the bind items; then
//          the same document reloaded into the form, rows and completion
//          again; then the form destroyed and released
//
// The two run interleaved, round by round, on the same text. Before any
// time counts, a first round of each is checked: N components and 100 bind
// items built (again after the reload), 1,000 rows, the bound components
// showing the current row, the attributes arrived; every floor object
// holding its 20 values. Printed per N: min and median milliseconds and
// microseconds per component of each phase, the ratio to the floor, and
// the heap each holds per component once built (glibc's mallinfo2, bytes
// in use after minus before: the document, the dataset and every object
// the build made); then the 10,000/1,000 time ratio of each phase, whose
// goal is at most 11 (linear growth with some room for caches), by min and
// by median, and each beside the floor's own ratio from the same run.
//
// On a heap of 100 MB glibc's free spends much of the teardown merging its
// fast bins (malloc_consolidate), which grows faster than N; running with
// GLIBC_TUNABLES=glibc.malloc.mxfast=0 shows the figures without it.
//
// Counted in instructions (callgrind, one timed round of each size), every
// phase grows linearly: a round of 10,000 runs 8.2 times the instructions
// of a round of 1,000 (the dataset is the same in both), and no function of
// the form's own grows faster than N. The misses of an 8 MB last cache
// level grow 17 times (0.9 to 15.7 million) as the heap outgrows it: 4.9
// million in the fast-bin merging, which large frees set off (most of them
// inside libxml2's document free, which the floor pays as well), 1.9
// million in the components' OnDestroy walk and 0.7 million in their frees
// after it. The wall-clock ratios above 10 come from there.
//
// Allocations are counted as well: the bench replaces malloc, calloc,
// realloc and free with forwarders to glibc's own that count the calls
// (not in sanitizer builds, which bring their own allocator). The counts
// come from the untimed checked round and are printed per component for
// each phase: calls to malloc, calloc and realloc in the build and the
// reload, and calls to free in the teardown.
//
//   lumcore_form_bench [rounds for 1,000 (100)] [rounds for 10,000 (10)]
#include "BenchTiming_p.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumdata/Cy_Dataset.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// --- counting the allocator's calls --------------------------------------------------------

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define LUM_BENCH_NO_COUNTING 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LUM_BENCH_NO_COUNTING 1
#endif

using lum_bench::Now;
using lum_bench::Samples;
using lum_bench::Time;

namespace {

// Relaxed loads and stores rather than locked increments: the figures come
// from the main thread, and the timed rounds should not pay for a lock on
// every call.
struct CallCounts {
    std::atomic<uint64_t> allocations{0};
    std::atomic<uint64_t> frees{0};
};
CallCounts g_calls;

inline void Count(std::atomic<uint64_t>& counter)
{
    counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

}  // namespace

#ifndef LUM_BENCH_NO_COUNTING
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

void* malloc(size_t size) noexcept
{
    Count(g_calls.allocations);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    Count(g_calls.allocations);
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept
{
    Count(g_calls.allocations);
    return __libc_realloc(block, size);
}

void free(void* block) noexcept
{
    if (block)
        Count(g_calls.frees);
    __libc_free(block);
}
}
constexpr bool kCounting = true;
#else
constexpr bool kCounting = false;
#endif

namespace {

constexpr int kAttributes = 20;
constexpr int kBindItems = 100;
constexpr int kRows = 1000;
constexpr int kColumns = 4;
constexpr char kUrl[] = "http://host/app/bench.xfdl";
const char* const kColumnIds[kColumns] = {"name", "code", "city", "amount"};
const char* const kColumnTypes[kColumns] = {"STRING", "INT", "STRING", "BIGDECIMAL"};

// The 20 attributes of component i, "id" first: property-map rows of every
// component, and names no row knows ("taborder" on the base class, "text",
// "value"), which become the component's variables.
std::vector<std::pair<std::string, std::string>> Attributes(int i)
{
    const std::string n = std::to_string(i);
    return {
        {"id", "f" + n},
        {"left", std::to_string(10 + (i % 40) * 24)},
        {"top", std::to_string(10 + (i / 40) * 22)},
        {"width", "120"},
        {"height", "20"},
        {"cssclass", i % 2 ? "odd" : "even"},
        {"enable", i % 7 ? "true" : "false"},
        {"visible", "true"},
        {"enableevent", "true"},
        {"tooltiptext", "field " + n},
        {"tooltiptype", "default"},
        {"transparenthittest", "false"},
        {"usebitmapcache", "false"},
        {"positionstep", "0"},
        {"opacity", "100"},
        {"cursor", "auto"},
        {"color", "#20" + std::to_string(100 + i % 900) + "0"},
        {"taborder", n},
        {"text", "label " + n},
        {"value", "v" + n},
    };
}

std::string Cell(int row, int col)
{
    switch (col) {
    case 0:
        return "name " + std::to_string(row);
    case 1:
        return std::to_string(row * 7);
    case 2:
        return "city" + std::to_string(row % 97);
    default:
        return std::to_string(row) + ".25";
    }
}

std::string Definition(int components)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"2.0\">\n<Form id=\"bench\">\n";
    text += "<Objects>\n<Dataset id=\"ds\">\n<ColumnInfo>\n";
    for (int c = 0; c < kColumns; ++c)
        text += std::string("<Column id=\"") + kColumnIds[c] + "\" type=\"" + kColumnTypes[c] + "\" size=\"32\"/>\n";
    text += "</ColumnInfo>\n<Rows>\n";
    for (int r = 0; r < kRows; ++r) {
        text += "<Row>";
        for (int c = 0; c < kColumns; ++c)
            text += std::string("<Col id=\"") + kColumnIds[c] + "\">" + Cell(r, c) + "</Col>";
        text += "</Row>\n";
    }
    text += "</Rows>\n</Dataset>\n</Objects>\n<Layout>\n";
    for (int i = 0; i < components; ++i) {
        text += "<BenchField";
        for (const auto& [name, value] : Attributes(i))
            text += " " + name + "=\"" + value + "\"";
        text += "/>\n";
    }
    text += "</Layout>\n<Bind>\n";
    for (int b = 0; b < kBindItems; ++b)
        text += "<BindItem id=\"b" + std::to_string(b) + "\" compid=\"f" + std::to_string(b) +
                "\" propid=\"value\" datasetid=\"ds\" columnid=\"" + kColumnIds[b % kColumns] + "\"/>\n";
    text += "</Bind>\n</Form>\n</FDL>\n";
    return text;
}

// --- the engine side --------------------------------------------------------------------

// A component built through the base class's own creation (attributes
// through the property map); "value" is its bindable property, read from
// the bound column when the form says so.
class BenchField : public Cy_Component {
public:
    Cy_Variant GetBindableProperties() override { return Cy_Variant(Cy_XString("value")); }
    int NotifyBindColumn(Cy_XString propid, Cy_Object* source, int row, int col, int) override
    {
        if (propid != "value" || !source || row < 0)
            return 0;
        Cy_Variant cell;
        (void)static_cast<Cy_Dataset*>(source)->GetColumn(row, col, cell, -1);
        shown = cell.ToString();
        return 0;
    }
    Cy_XString shown;
};

class BenchGlobal : public Cy_PlatformGlobal {
public:
    void FireSystemError(int, int level, const Cy_XString& text) override
    {
        std::fprintf(stderr, "system error %d: %s\n", level, text.GetString() ? text.GetString() : "");
        ++errors;
    }
    int errors = 0;
};

struct Engine {
    Engine()
    {
        if (global->InitClassRegistry() != 0)
            Fail("class registry");
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        if (classes.AddClassObject("BenchField", fieldClass.Get()) != 1 ||
            classes.AddClassObject("Dataset", datasetClass.Get()) != 1)
            Fail("class registration");
    }
    ~Engine() { global->Close(); }

    [[noreturn]] static void Fail(const char* what)
    {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::exit(1);
    }

    Cy_ObjectPtrT<BenchGlobal> global = new BenchGlobal();
    Cy_ObjectPtrT<Cy_TestLoadClass<BenchField>> fieldClass = new Cy_TestLoadClass<BenchField>("BenchField");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_NormalDataset>> datasetClass =
        new Cy_TestLoadClass<Cy_NormalDataset>("Dataset");
};

// One form's life in the three timed phases.
class FormRun {
public:
    FormRun(Engine& engine, const std::string& text) : m_engine(engine), m_text(text) {}

    void Build()
    {
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(m_text.c_str(), int(m_text.size())))
            Engine::Fail("definition does not parse");
        m_formClass = new Cy_ClassObject();
        m_formClass->SetOwningManager(&m_engine.global->GetClassObjectManager());
        m_form = new Cy_FormBase();
        m_form->SetPlatformGlobal(m_engine.global.Get());
        m_form->SetClassObjectBase(m_formClass.Get());
        m_form->SetUrl(Cy_XString(kUrl));
        if (m_form->LoadUrl(m_doc.Get(), nullptr, 0) != 0)
            Engine::Fail("form build");
        Complete();
    }

    void Reload()
    {
        if (m_form->ReloadDefinition(Cy_XString(kUrl), m_doc.Get()) != 0)
            Engine::Fail("form reload");
        Complete();
    }

    void TearDown()
    {
        m_form->Destroy();
        m_form = nullptr;
        m_formClass = nullptr;
        m_doc = nullptr;
    }

    // What a build must have made; cheap enough for every round.
    void CheckCounts(int components) const
    {
        if (m_form->GetComponentObjectCount() != components)
            Engine::Fail("component count");
        if (m_form->GetBindItemObjectCount() != kBindItems)
            Engine::Fail("bind item count");
        if (Dataset()->GetRowCount() != kRows)
            Engine::Fail("dataset rows");
        if (m_engine.global->errors != 0)
            Engine::Fail("errors reported");
    }

    // What the components hold after a build or reload.
    void CheckValues(int components) const
    {
        CheckCounts(components);
        for (int i = 0; i < components; ++i) {
            const std::string id = "f" + std::to_string(i);
            auto* field = dynamic_cast<BenchField*>(m_form->GetComponentObject(Cy_XString(id.c_str())));
            if (!field)
                Engine::Fail("component missing");
            Cy_Variant tooltip;
            if (field->GetProperty(Cy_XString("tooltiptext"), tooltip) != 0 ||
                tooltip.Deref().ToString() != Cy_XString(("field " + std::to_string(i)).c_str()))
                Engine::Fail("tooltiptext attribute");
            Cy_Variant text;
            if (field->GetVariable(Cy_XString("text"), text, 0) != 0 ||
                text.Deref().ToString() != Cy_XString(("label " + std::to_string(i)).c_str()))
                Engine::Fail("text attribute");
            const Cy_XString expected(i < kBindItems ? Cell(0, i % kColumns).c_str() : "");
            if (field->shown != expected)
                Engine::Fail("bound value of the current row");
        }
    }

private:
    Cy_NormalDataset* Dataset() const
    {
        auto* dataset = dynamic_cast<Cy_NormalDataset*>(m_form->GetDatasetObject(Cy_XString("ds")));
        if (!dataset)
            Engine::Fail("dataset missing");
        return dataset;
    }

    // The form's Objects road creates the dataset from its attributes; its
    // rows are read from the same element, as the application's datasets
    // are, with the dataset's events off: each appended row would move the
    // current row and push it through all 100 bind items (rows x items
    // notifications), where a load as the form's creation does it happens
    // before any item listens. Then the children complete and the first
    // row becomes current, which the bind items carry into the components.
    void Complete()
    {
        xmlNode* root = m_doc->GetRootNode();
        xmlNode* element = root;
        for (const char* name : {"Form", "Objects", "Dataset"}) {
            xmlNode* child = element ? element->children : nullptr;
            while (child && !(child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), name) == 0))
                child = child->next;
            element = child;
        }
        if (!element)
            Engine::Fail("dataset element");
        const Cy_XmlNode node(element);
        Cy_NormalDataset* dataset = Dataset();
        dataset->EnableEvent(0);
        (void)dataset->LoadDOM(&node, 0);
        dataset->EnableEvent(1);
        (void)m_form->RunOnCreated();
        (void)dataset->SetRowPosition(0, 0);
    }

    Engine& m_engine;
    const std::string& m_text;
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass;
    Cy_ObjectPtrT<Cy_FormBase> m_form;
};

// --- the floor --------------------------------------------------------------------------

// Parses the text and gives one plain object per component element its
// attributes; the objects are returned for checking, the document freed
// with them by the caller.
struct FloorResult {
    xmlDocPtr doc = nullptr;
    std::vector<Cy_ObjectPtrT<Cy_JObjectObject>> objects;
    ~FloorResult()
    {
        objects.clear();
        if (doc)
            xmlFreeDoc(doc);
    }
};

void Floor(const std::string& text, FloorResult& out)
{
    out.doc = xmlReadMemory(text.c_str(), int(text.size()), kUrl, nullptr, XML_PARSE_NONET);
    if (!out.doc)
        Engine::Fail("floor parse");
    xmlNode* form = xmlDocGetRootElement(out.doc)->children;
    while (form && !(form->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(form->name), "Form") == 0))
        form = form->next;
    xmlNode* layout = form ? form->children : nullptr;
    while (layout &&
           !(layout->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(layout->name), "Layout") == 0))
        layout = layout->next;
    if (!layout)
        Engine::Fail("floor layout");
    for (xmlNode* element = layout->children; element; element = element->next) {
        if (element->type != XML_ELEMENT_NODE)
            continue;
        Cy_ObjectPtrT<Cy_JObjectObject> object(new Cy_JObjectObject());
        for (xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
            const xmlNode* value = attribute->children;
            const char* content = value && value->content ? reinterpret_cast<const char*>(value->content) : "";
            (void)object->SetProperty(Cy_XString(reinterpret_cast<const char*>(attribute->name)),
                                      Cy_Variant(Cy_XString(content)));
        }
        out.objects.push_back(std::move(object));
    }
}

void CheckFloor(const FloorResult& result, int components)
{
    if (int(result.objects.size()) != components)
        Engine::Fail("floor object count");
    for (int i = 0; i < components; ++i)
        for (const auto& [name, value] : Attributes(i)) {
            Cy_Variant held;
            if (result.objects[size_t(i)]->GetProperty(Cy_XString(name.c_str()), held) != 0 ||
                held.Deref().ToString() != Cy_XString(value.c_str()))
                Engine::Fail("floor object value");
        }
}

// --- measuring --------------------------------------------------------------------------

size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

size_t HeldSince(size_t before)
{
    const size_t now = HeapInUse();
    return now > before ? now - before : 0;
}

struct Figures {
    int components = 0;
    std::string text;
    Samples floor, build, reload, teardown, ours;
    size_t floorHeap = 0, oursHeap = 0;
    // Allocator calls of the checked round: allocations of the floor, the
    // build and the reload, frees of the floor's release and the teardown.
    uint64_t floorAllocations = 0, floorFrees = 0;
    uint64_t buildAllocations = 0, reloadAllocations = 0, teardownFrees = 0;
};

struct CallMark {
    uint64_t allocations = g_calls.allocations.load(std::memory_order_relaxed);
    uint64_t frees = g_calls.frees.load(std::memory_order_relaxed);
    uint64_t Allocations() const { return g_calls.allocations.load(std::memory_order_relaxed) - allocations; }
    uint64_t Frees() const { return g_calls.frees.load(std::memory_order_relaxed) - frees; }
};

// The definition of N components and its figures; the round that checks
// what a build makes runs here, untimed, before any time counts.
Figures Checked(Engine& engine, int components)
{
    Figures figures;
    figures.components = components;
    figures.text = Definition(components);
    const std::string& text = figures.text;

    auto floor = std::make_unique<FloorResult>();
    const CallMark floorMark;
    Floor(text, *floor);
    figures.floorAllocations = floorMark.Allocations();
    CheckFloor(*floor, components);
    const CallMark floorFreeMark;
    floor.reset();
    figures.floorFrees = floorFreeMark.Frees();
    FormRun run(engine, text);
    const CallMark buildMark;
    run.Build();
    figures.buildAllocations = buildMark.Allocations();
    run.CheckValues(components);
    const CallMark reloadMark;
    run.Reload();
    figures.reloadAllocations = reloadMark.Allocations();
    run.CheckValues(components);
    const CallMark teardownMark;
    run.TearDown();
    figures.teardownFrees = teardownMark.Frees();
    return figures;
}

// One timed round: the floor, then our build, reload and teardown.
void TimedRound(Engine& engine, Figures& figures)
{
    const std::string& text = figures.text;
    {
        const size_t before = HeapInUse();
        const double start = Now();
        auto floor = std::make_unique<FloorResult>();
        Floor(text, *floor);
        const double built = Now();
        figures.floorHeap = HeldSince(before);
        const double freeStart = Now();
        floor.reset();
        figures.floor.seconds.push_back((built - start) + (Now() - freeStart));
    }
    FormRun run(engine, text);
    const size_t before = HeapInUse();
    const double start = Now();
    run.Build();
    const double built = Now();
    figures.oursHeap = HeldSince(before);
    run.CheckCounts(figures.components);
    const double reloadStart = Now();
    run.Reload();
    const double reloaded = Now();
    run.CheckCounts(figures.components);
    const double teardownStart = Now();
    run.TearDown();
    const double end = Now();
    figures.build.seconds.push_back(built - start);
    figures.reload.seconds.push_back(reloaded - reloadStart);
    figures.teardown.seconds.push_back(end - teardownStart);
    figures.ours.seconds.push_back((built - start) + (reloaded - reloadStart) + (end - teardownStart));
}

void Print(const Figures& f)
{
    const double n = f.components;
    std::printf("\nN = %d components (definition %.2f MB, %zu rounds)\n", f.components, double(f.text.size()) / 1e6,
                f.ours.seconds.size());
    std::printf("  %-22s %10s %10s %12s %12s %9s\n", "phase", "min ms", "median ms", "min us/comp", "med us/comp",
                "x floor");
    const auto row = [&](const char* label, const Samples& s) {
        std::printf("  %-22s %10.2f %10.2f %12.2f %12.2f %9.2f\n", label, s.Min() * 1e3, s.Median() * 1e3,
                    s.Min() * 1e6 / n, s.Median() * 1e6 / n, s.Median() / f.floor.Median());
    };
    row("floor (parse + objects)", f.floor);
    row("build", f.build);
    row("reload", f.reload);
    row("teardown", f.teardown);
    row("ours (all three)", f.ours);
    std::printf("  heap held once built, bytes per component: floor %.0f, ours %.0f (x %.2f)\n",
                double(f.floorHeap) / n, double(f.oursHeap) / n, double(f.oursHeap) / double(f.floorHeap));
    if (kCounting)
        std::printf("  allocator calls per component: floor %.1f allocations, %.1f frees; build %.1f, reload %.1f "
                    "allocations; teardown %.1f frees\n",
                    double(f.floorAllocations) / n, double(f.floorFrees) / n, double(f.buildAllocations) / n,
                    double(f.reloadAllocations) / n, double(f.teardownFrees) / n);
}

}  // namespace

int main(int argc, char** argv)
{
    // A round of 1,000 lasts about a tenth of one of 10,000: ten times the
    // rounds give both sizes about the same time on the clock, and so about
    // the same exposure to whatever else the machine does. The sizes run
    // interleaved for the same reason: a slow spell lands on both.
    // 0 rounds leave a size untimed (its checked round still runs), which
    // keeps a profile of one size apart from the other.
    const int smallRounds = argc > 1 ? std::max(0, std::atoi(argv[1])) : 100;
    const int largeRounds = argc > 2 ? std::max(0, std::atoi(argv[2])) : 10;
    Engine engine;
    Figures small = Checked(engine, 1000);
    Figures large = Checked(engine, 10000);
    const int blocks = std::max(1, largeRounds);
    for (int block = 0; block < blocks; ++block) {
        if (block < largeRounds)
            TimedRound(engine, large);
        for (int round = smallRounds * block / blocks; round < smallRounds * (block + 1) / blocks; ++round)
            TimedRound(engine, small);
    }
    if (small.ours.seconds.empty() || large.ours.seconds.empty())
        return 0;
    Print(small);
    Print(large);

    // The floor's own growth says what the machine and the allocator do with
    // a heap ten times the size; a phase growing faster than the floor has
    // a cost of its own growing with N.
    std::printf("\n10,000 / 1,000 time ratio (goal <= 11), by min and by median, and beside the floor's:\n");
    std::printf("  %-22s %7s %7s %9s %9s\n", "phase", "min", "median", "/ floor", "/ floor");
    const auto scale = [&](const char* label, const Samples& a, const Samples& b) {
        const double byMin = b.Min() / a.Min();
        const double byMedian = b.Median() / a.Median();
        const double floorByMin = large.floor.Min() / small.floor.Min();
        const double floorByMedian = large.floor.Median() / small.floor.Median();
        std::printf("  %-22s %7.2f %7.2f %9.2f %9.2f  %s\n", label, byMin, byMedian, byMin / floorByMin,
                    byMedian / floorByMedian, byMin <= 11 && byMedian <= 11 ? "ok" : "OVER");
    };
    scale("floor", small.floor, large.floor);
    scale("build", small.build, large.build);
    scale("reload", small.reload, large.reload);
    scale("teardown", small.teardown, large.teardown);
    scale("ours (all three)", small.ours, large.ours);
    return 0;
}
