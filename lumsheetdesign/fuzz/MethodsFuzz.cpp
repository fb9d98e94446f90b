// Hunts for crashes, sanitizer faults and leaks in the design grid's 38
// script methods: each input picks one of the fixture formats (or a random
// small one read from its first bytes), loads it, lends one cell-info
// record, then calls methods through their rows with 0 to 7 random
// arguments: integers (the band codes, small indexes, the record's handle,
// huge and negative ones, any 32 bits), texts (band names, ids, any text),
// null and doubles. After every call the real contents must parse again
// and load back.
#include "../../lumwidgets/fuzz/FuzzSceneFlags.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint32_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int Pick(int n) { return static_cast<int>(Byte() % static_cast<uint32_t>(n)); }
    int32_t Int32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | Byte();
        return static_cast<int32_t>(v);
    }
    bool More() const { return m_at < m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

const char* const kTexts[] = {"head", "body", "summ", "summary", "left", "right", "foot", "", "default",
                              "format_copy", "f1", "f2", "HEAD", "<Format/>", "<Format id=\"x\"><Band id=\"body\"/></Format>"};
const int32_t kInts[] = {0, 1, 2, 3, -1, -2, -4, -8, 5, 10, INT32_MAX, INT32_MIN, 1 << 20};

// A small format: up to 4 columns, head and summary one row or none, up to
// 4 body rows, a cell a place with now and then a span.
std::string SmallFormat(Input& in)
{
    const int cols = 1 + in.Pick(4), bodyRows = in.Pick(5);
    const bool head = in.Pick(2), summ = in.Pick(2);
    std::string out = "<Formats><Format id=\"r\"><Columns>";
    for (int c = 0; c < cols; ++c)
        out += "<Col size=\"40\"/>";
    out += "</Columns><Rows>";
    if (head)
        out += "<Row band=\"head\" size=\"20\"/>";
    for (int r = 0; r < bodyRows; ++r)
        out += "<Row size=\"20\"/>";
    if (summ)
        out += "<Row band=\"summ\" size=\"20\"/>";
    out += "</Rows>";
    const auto band = [&](const char* id, int rows) {
        out += std::string("<Band id=\"") + id + "\">";
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const int span = c + 1 < cols && in.Pick(4) == 0 ? 2 : 1;
                out += "<Cell row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\" colspan=\"" +
                       std::to_string(span) + "\" text=\"t\"/>";
                c += span - 1;
            }
        out += "</Band>";
    };
    band("head", head ? 1 : 0);
    band("body", bodyRows);
    band("summary", summ ? 1 : 0);
    return out + "</Format></Formats>";
}

Cy_Variant Argument(Input& in, int32_t handle)
{
    switch (in.Pick(7)) {
    case 0:
    case 1:
        return Cy_Variant(kInts[in.Pick(static_cast<int>(std::size(kInts)))]);
    case 2:
        return Cy_Variant(in.Int32());
    case 3:
        return Cy_Variant(handle);
    case 4:
        return Cy_Variant(Cy_XString(kTexts[in.Pick(static_cast<int>(std::size(kTexts)))]));
    case 5:
        return Cy_Variant(Cy_Variant::_CyNullVariant);
    default:
        return Cy_Variant(static_cast<double>(in.Int32()) / 7.0);
    }
}

// A text that does not parse leaves the parser's last error on the thread
// (kept for GetLastErrorMsg until the next parse): an input ending with it
// would hold more blocks than it began with, and the fuzzer would run it
// again under the leak check to find nothing.
struct ParseErrorForgottenAtEnd {
    ParseErrorForgottenAtEnd() = default;
    ParseErrorForgottenAtEnd(const ParseErrorForgottenAtEnd&) = delete;
    ParseErrorForgottenAtEnd& operator=(const ParseErrorForgottenAtEnd&) = delete;
    ~ParseErrorForgottenAtEnd() { Cy_XmlDoc::CleanupThreadState(); }
};

// The grid the checks load into, made once for the process: a load
// replaces whatever the text before left, and making a grid costs more
// than most loads (and most inputs).
Cy_DesignGrid& CheckGrid()
{
    static Cy_DesignGrid* const grid = [] {
        auto* made = new Cy_DesignGrid;
        made->AddRef();
        return made;
    }();
    return *grid;
}

// Loads the grid's real contents into `again`. A text the call left as it
// was has passed already.
void CheckParses(Cy_DesignGrid& grid, Cy_DesignGrid& again, Cy_XString& checked)
{
    const Cy_XString text = grid.getRealContents();
    if (text == checked)
        return;
    if (again.LoadDesignContents(text, Cy_XString()) != 0) {
        std::fprintf(stderr, "the real contents do not load back:\n%s\n", text.GetString());
        std::abort();
    }
    checked = text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A run reaches thousands of coverage features; weighing them after
    // every run (the entropic schedule) cost a third of the time.
    lum_fuzz_scene::AddFuzzFlags(argc, argv, {"-entropic=0"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const ParseErrorForgottenAtEnd forgotten;
    Input in(data, size);
    // A seed of the corpus (a fixture) loads as it stands; anything else
    // makes a small format of its bytes.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool document = text.rfind("<Formats>", 0) == 0;
    Cy_ObjectPtrT<Cy_DesignGrid> grid(new Cy_DesignGrid);
    if (grid->LoadDesignContents(Cy_XString(document ? text.c_str() : SmallFormat(in).c_str()), Cy_XString()) != 0) {
        grid->OnDestroy();
        return 0;
    }
    if (document)
        in = Input(data + size / 2, size - size / 2);
    Cy_DesignCellInfo record;
    record.Init(grid.Get());
    const int32_t handle = grid->RegisterCellInfo(&record);
    Cy_DesignGrid& again = CheckGrid();
    Cy_XString checked;
    for (int call = 0; call < 16 && in.More(); ++call) {
        const _MAP_OBJMETHOD_INFO* row = grid->GetObjMethodInfo(in.Pick(38));
        std::vector<Cy_Variant> args;
        for (int n = in.Pick(8); n > 0; --n)
            args.push_back(Argument(in, handle));
        Cy_Variant result;
        (void)grid->CallMethod(Cy_XString(row->item.name), args.data(), static_cast<int>(args.size()), result);
        CheckParses(*grid, again, checked);
    }
    (void)grid->UnregisterCellInfo(handle);
    record.Destroy();
    // Back to no contents, as the next input finds it.
    if (!checked.IsEmpty())
        (void)again.LoadDesignContents(Cy_XString(), Cy_XString());
    grid->OnDestroy();
    return 0;
}
