// Style system throughput. Parsing: a 1 MB generated sheet read by the
// sheet parser, beside the token scanner alone walking the same text (the
// floor: every token classified, every value measured). Resolution: 30
// properties in 3 states resolved for each of 10,000 components matched
// against 2,000 theme rules, beside the same 900,000 names looked up in one
// unordered_map per component. Compare the times of each pair.
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSTokenScanner.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Builds two synthetic style sheets from seeded generators and times four loops over them with
// Google Benchmark. The parse and scan benchmarks share one sheet text, made on first use. The two
// resolve benchmarks share a fixture holding the matched components and, at the same index, a hash
// map of what each component resolved. That preparation runs before the timed loops, so the
// figures cover parsing, scanning or lookup and not text generation or matching. Owner is set as
// the sheets' parent before either one is parsed.
const char kButton[] = "Button";
const char kEdit[] = "Edit";
const char kStatic[] = "Static";
// Each name is a named array so that it has one address: Owner returns that address as the type
// code and Comp returns the same pointer as its type name. Writing the literals out again
// elsewhere could give equal text at a different address.
const char* const kTypes[] = {kButton, kEdit, kStatic};

constexpr int kProps = 30;
constexpr int kComponents = 10000;
constexpr int kRules = 2000;
const int kStates[3] = {0, 12, 16};

std::vector<std::string> PropNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < kProps; ++i)
        names.push_back("prop" + std::to_string(i));
    return names;
}

class Owner : public Cy_Object, public Cy_CSSTypeResolver {
public:
    int IsInstanceOf(const char* name) const override
    {
        // A null name skips strcmp and goes to the base class.
        return name && std::strcmp(name, "FormBase") == 0 ? 1 : Cy_Object::IsInstanceOf(name);
    }
    uintptr_t FindClassTypeCode(const char* name) const override
    {
        for (const char* type : kTypes)
            if (std::strcmp(type, name) == 0)
                return reinterpret_cast<uintptr_t>(type);
        // Reached for names outside kTypes, such as the "Form" that MakeSheet puts in some
        // selectors.
        return 3;
    }
};

class Comp : public Cy_Component {
public:
    explicit Comp(const char* type) : m_type(type) {}
    const char* GetTypeName() const override { return m_type; }
    // Every "prop" name is a colour property.
    _MAP_OBJPROP_INFO* FindObjPropInfo(const char* name) const override
    {
        // One row, built on the first call, serves all components, and names without the "prop"
        // prefix get null. The name itself must not be null, since strncmp reads it.
        static _MAP_OBJPROP_INFO row = [] {
            _MAP_OBJPROP_INFO colorRow{};
            colorRow.info.typeName = "Color";
            return colorRow;
        }();
        return std::strncmp(name, "prop", 4) == 0 ? &row : nullptr;
    }

private:
    const char* m_type;
};

std::string MakeSheet(size_t bytes)
{
    // The fixed seed repeats the same sheet from run to run, so timings stay comparable.
    std::mt19937 rng(7);
    const std::vector<std::string> names = PropNames();
    std::string text;
    for (int rule = 0; text.size() < bytes; ++rule) {
        // The selector shape follows rule % 4: rule 5 gives "Static.cN:focused", rule 6 gives
        // "Button.cN, Form > #nM", and remainders 0 and 3 stay plain. Size is tested before each
        // rule, so the text ends on a whole rule and may run slightly past the requested bytes.
        text += std::string(kTypes[rule % 3]) + ".c" + std::to_string(rng() % 50);
        if (rule % 4 == 1)
            text += ":focused";
        else if (rule % 4 == 2)
            text += ", Form > #n" + std::to_string(rng() % 100);
        text += " {\n";
        // Names are drawn with repetition, so a rule may set one property twice. Values run from
        // 100000 to 999999, which keeps six digits after the "#".
        for (int d = 0; d < 6; ++d)
            text += "  " + names[rng() % kProps] + ": #" + std::to_string(100000 + rng() % 900000) + ";\n";
        text += "}\n/* rule " + std::to_string(rule) + " */\n";
    }
    return text;
}

const std::string& Sheet1MB()
{
    static const std::string text = MakeSheet(1 << 20);
    return text;
}

void BM_ParseSheet1MB(benchmark::State& state)
{
    const std::string& text = Sheet1MB();
    Cy_ObjectPtr owner(new Owner);
    for (auto _ : state) {
        // A new object per iteration keeps rules from piling up across parses; its construction
        // and destruction are therefore timed too.
        Cy_CSSObject css;
        css.SetParentObject(owner);
        benchmark::DoNotOptimize(css.ParseStyleSheet(text.c_str()));
        benchmark::DoNotOptimize(css.GetRuleCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseSheet1MB)->Unit(benchmark::kMillisecond);

void BM_TokenScanOnly1MB(benchmark::State& state)
{
    const std::string& text = Sheet1MB();
    for (auto _ : state) {
        Cy_CSSTokenScanner scan;
        scan.text = text.c_str();
        scan.length = int(text.size());
        int tokens = 0;
        bool inBlock = false;
        for (;;) {
            int length = 0;
            bool blank = false;
            const int kind = scan.NextToken(length, blank);
            // The scanner leaves position to its caller: the loop stops on -1 or a negative
            // length, and otherwise steps over the token itself.
            if (kind == -1 || length < 0)
                break;
            scan.position += length;
            ++tokens;
            // Tracking braces separates the two uses of a colon. In "Edit.c3:focused" it is
            // outside a block and scanning goes on token by token; in "prop4: #123456;" it
            // introduces a value.
            if (kind == CY_CSSTOKEN_LBRACE || kind == CY_CSSTOKEN_RBRACE)
                inBlock = kind == CY_CSSTOKEN_LBRACE;
            // NextValue starts just after the colon because position has already moved, and it
            // overwrites length. If it reports another kind, position stays put and NextToken
            // carries on from there. Values are not added to tokens.
            if (inBlock && kind == CY_CSSTOKEN_COLON && scan.NextValue(length) == CY_CSSTOKEN_VALUE)
                scan.position += length;
        }
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_TokenScanOnly1MB)->Unit(benchmark::kMillisecond);

// 10,000 components of three types, each with two of 50 classes, matched
// once against 2,000 theme rules.
struct ResolveSetup {
    ResolveSetup()
    {
        std::mt19937 rng(11);
        const std::vector<std::string> names = PropNames();
        std::string text;
        for (int rule = 0; rule < kRules; ++rule) {
            // Every fifth rule has no class and selects by type alone. States fall on remainder 1
            // of 3, which is also the index of "Edit", so Button and Static rules carry none: rule
            // 7 is "Edit.cN:focused", rule 4 is "Edit.cN:hover", rule 10 is "Edit:hover".
            text += std::string(kTypes[rule % 3]);
            if (rule % 5 != 0)
                text += ".c" + std::to_string(rng() % 50);
            if (rule % 3 == 1)
                text += rule % 2 ? ":focused" : ":hover";
            text += "{";
            for (int d = 0; d < 3; ++d)
                text += names[rng() % kProps] + ":#" + std::to_string(100000 + rng() % 900000) + ";";
            text += "}\n";
        }
        theme.SetParentObject(owner);
        (void)theme.ParseStyleSheet(text.c_str());
        for (int i = 0; i < kComponents; ++i) {
            Cy_ObjectPtrT<Comp> comp(new Comp(kTypes[i % 3]));
            // The two classes are drawn independently and may be equal.
            comp->SetCssClass(("c" + std::to_string(rng() % 50) + ",c" + std::to_string(rng() % 50)).c_str());
            (void)theme.InitComponents(comp, "");
            components.push_back(comp);
            // The floor: the same names in a hash map of the component.
            auto& map = maps.emplace_back();
            for (const std::string& name : names)
                for (int state : kStates) {
                    // Declared inside the loop so that no result carries over from the previous
                    // name or state.
                    Cy_ObjectPtr value;
                    (void)comp->GetCurrentStyleObject()->GetStyleValue(name.c_str(), value, state);
                    // An entry is made even when the pointer is null, giving each map 30 x 3 = 90
                    // keys such as "prop4:12". The raw pointer is later tested for null and not
                    // dereferenced.
                    map[name + ":" + std::to_string(state)] = value.Get();
                }
        }
    }
    // Declared before theme, so it already exists when the constructor body hands it over as
    // parent.
    Cy_ObjectPtr owner{new Owner};
    Cy_CSSObject theme;
    std::vector<Cy_ObjectPtrT<Comp>> components;
    std::vector<std::unordered_map<std::string, Cy_Object*>> maps;
};

ResolveSetup& Setup()
{
    // Built once by whichever resolve benchmark runs first, and not deleted, so no teardown of
    // 10,000 components runs at exit.
    static ResolveSetup* setup = new ResolveSetup;
    return *setup;
}

void BM_Resolve30x3For10000(benchmark::State& state)
{
    ResolveSetup& setup = Setup();
    const std::vector<std::string> names = PropNames();
    // Hashing the names ahead keeps it out of the timed loop, which passes hash and name together.
    std::vector<uint32_t> hashes;
    for (const std::string& name : names)
        hashes.push_back(CyHashName(name.c_str()));
    for (auto _ : state) {
        int found = 0;
        for (const auto& comp : setup.components) {
            const Cy_CurrentStyleObject* current = comp->GetCurrentStyleObject();
            for (int p = 0; p < kProps; ++p)
                for (int s : kStates) {
                    Cy_ObjectPtr value;
                    // A return of 0 counts as a hit.
                    found += current->GetStyleValue(hashes[size_t(p)], names[size_t(p)].c_str(), value, s) == 0;
                }
        }
        benchmark::DoNotOptimize(found);
    }
    // The cast comes first so the product is computed in 64 bits: at 900,000 items an iteration, a
    // 32-bit int would overflow after 2,386 iterations.
    state.SetItemsProcessed(int64_t(state.iterations()) * kComponents * kProps * 3);
}
BENCHMARK(BM_Resolve30x3For10000)->Unit(benchmark::kMillisecond);

void BM_UnorderedMap30x3For10000(benchmark::State& state)
{
    ResolveSetup& setup = Setup();
    // Keys are joined beforehand so that string building is not timed. Their "name:state" form
    // must match the one ResolveSetup stores, or the finds would miss.
    std::vector<std::string> keys;
    for (const std::string& name : PropNames())
        for (int s : kStates)
            keys.push_back(name + ":" + std::to_string(s));
    for (auto _ : state) {
        int found = 0;
        for (const auto& map : setup.maps)
            for (const std::string& key : keys) {
                auto it = map.find(key);
                // The key is present for each pair, so the null test is what tells a resolved
                // value from an empty one.
                found += it != map.end() && it->second;
            }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kComponents * kProps * 3);
}
BENCHMARK(BM_UnorderedMap30x3For10000)->Unit(benchmark::kMillisecond);

}  // namespace
