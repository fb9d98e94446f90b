// What an export of a large grid costs, beside openpyxl writing the same
// cells: a form holding a grid of 20 columns (a head row of titles, texts
// in the even columns and integers shown as numbers in the odd ones) bound
// to 10,000 records, and an "ExcelExportObject" made through the class
// registry with the form as its parent.
//
//   html       exporttype HANCEL, "save", "overwrite", "noactive": the grid
//              written as the spreadsheet HTML file in pieces of 640 KiB
//   xlsx       exporttype EXCEL, "save", "noactive": the grid pasted in
//              pieces into a new workbook of the spreadsheet server, saved
//              as .xlsx and closed (the road's fixed pauses of 100 ms
//              before each piece and each readiness poll included)
//   openpyxl   openpyxl's write-only workbook (its fast road) writing the
//              same cells to .xlsx, in a child /usr/bin/python3
//              (bench/openpyxl_side.py), timed from inside it
//
// The xlsx side's count of pieces comes from the server's model in an
// untimed run first (the bench links the server; the class registry's load
// finds this same copy), and with it the share of the road's fixed pauses.
//
// The three sides alternate, round by round. After the first round every
// file is read back and checked cell by cell (the HTML with lxml, both
// workbooks with openpyxl) before anything is printed. Printed are the min
// and median milliseconds per side and its peak memory: the largest rise
// of the resident size (VmHWM, started afresh before each run) over the
// size before the run (after handing freed memory back), in KiB.
//
// Beside the wall time, the median CPU time of the process over each
// in-process run: on a busy machine it moves less, and on the xlsx side
// it leaves out the fixed pauses, in which the process sleeps.
//
//   lumexport_export_bench [rounds]      (5 by default)
#include "Cy_BenchKit.h"
#include "lumexport/Export/Cy_ExportObjectAsync.h"
#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheetserver/SheetServer.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

constexpr int kRows = 10000;
constexpr int kColumns = 20;
constexpr int32_t kGridItem = 0x100;
constexpr int32_t kExcel = 0x100;
constexpr int32_t kHancel = 0x400;
constexpr const char* kPython = "/usr/bin/python3";

// --- memory ---------------------------------------------------------------

long StatusKib(const char* field)
{
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size(), key) == 0)
            return std::atol(line.c_str() + key.size());
    return 0;
}

// The peak resident size starts afresh (Linux 4.0 and later).
void ClearPeak()
{
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// --- the child interpreter --------------------------------------------------

// Runs the system Python on the bench's script; its stdout, or Fail.
std::string RunPython(const std::vector<std::string>& args)
{
    std::vector<std::string> argv = {kPython, LUM_EXPORT_BENCH_SCRIPT};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& arg : argv)
        raw.push_back(arg.data());
    raw.push_back(nullptr);
    char name[] = "/tmp/lumexportbenchXXXXXX";
    const int out = mkstemp(name);
    if (out < 0)
        Fail("a temporary file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    pid_t pid = -1;
    int status = -1;
    const bool ran = posix_spawn(&pid, kPython, &actions, nullptr, raw.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out);
    std::ifstream in(name);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(name);
    if (!ran) {
        std::fprintf(stderr, "%s %s: %s\n", kPython, args.empty() ? "" : args[0].c_str(), text.c_str());
        Fail("the Python side (openpyxl and lxml in /usr/bin/python3)");
    }
    return text;
}

// --- the scene --------------------------------------------------------------

std::string Definition()
{
    std::string columns, head, body;
    for (int c = 0; c < kColumns; ++c) {
        const std::string col = std::to_string(c);
        columns += "<Column size=\"80\"/>";
        head += "<Cell col=\"" + col + "\" text=\"c" + col + "\"/>";
        body += "<Cell col=\"" + col + "\" text=\"bind:c" + col + "\"" +
                (c % 2 ? " displaytype=\"number\"" : "") + "/>";
    }
    return "<FDL version=\"2.0\"><Form id=\"main\"><Layout>"
           "<Grid id=\"grid\" left=\"0\" top=\"0\" width=\"800\" height=\"400\"><Formats><Format id=\"default\">"
           "<Columns>" + columns + "</Columns><Rows><Row size=\"24\" band=\"head\"/><Row size=\"20\"/></Rows>"
           "<Band id=\"head\">" + head + "</Band><Band id=\"body\">" + body + "</Band>"
           "</Format></Formats></Grid></Layout></Form></FDL>";
}

// "c<column>", "r<row>c<column>": the titles and texts openpyxl_side.py
// writes and checks.
Cy_XString Title(int column)
{
    char text[16];
    std::snprintf(text, sizeof text, "c%d", column);
    return Cy_XString(text);
}
Cy_XString CellText(int row, int column)
{
    char text[32];
    std::snprintf(text, sizeof text, "r%dc%d", row, column);
    return Cy_XString(text);
}

Cy_ObjectPtrT<Cy_NormalDataset> Records()
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    rows->SetName("rows");
    for (int c = 0; c < kColumns; ++c)
        if (rows->AddColumn(Title(c), c % 2 ? CY_COLTYPE_INT : CY_COLTYPE_STRING, 16, 0) < 0)
            Fail("the dataset's columns");
    for (int r = 0; r < kRows; ++r) {
        const int row = rows->AppendRow(0);
        for (int c = 0; c < kColumns; ++c) {
            const Cy_Variant value = c % 2 ? Cy_Variant(int32_t(r * 100 + c)) : Cy_Variant(CellText(r, c));
            if (rows->SetColumn(row, c, value) != 0)
                Fail("a record", r);
        }
    }
    return rows;
}

// The form with its grid bound to the records in a headless window, and
// the export object, its parent the form.
class Scene {
public:
    Scene()
    {
        plat::headless::Reset();
        for (const char* name : {"lumwidgets", "lumsheet", "lumexport"}) {
            m_libraries.push_back(plat::LoadModule(name));
            if (!m_libraries.back())
                Fail(name);
        }
        if (m_global->InitClassRegistry() != 0)
            Fail("the class registry");
        for (plat::ModuleHandle library : m_libraries)
            if (m_global->RegisterModuleClasses(library) != 0)
                Fail("the libraries' classes");
        m_formClass->SetOwningManager(&m_global->GetClassObjectManager());
        m_form->SetPlatformGlobal(m_global.Get());
        m_form->SetClassObjectBase(m_formClass.Get());
        m_form->SetUrl(Cy_XString("http://host/app/bench.xfdl"));
        const std::string definition = Definition();
        m_doc = new Cy_XmlDoc();
        if (!m_doc->LoadXML(definition.c_str(), int(definition.size())) || m_form->LoadUrl(m_doc.Get(), nullptr, 0) != 0)
            Fail("form build");
        const Cy_Rect all(0, 0, 800, 400);
        if (m_form->CreateCanvas(nullptr, nullptr, nullptr, all, 0, m_form->GetCanvasCreateFlag()) != 0)
            Fail("form canvas");
        grid = dynamic_cast<Cy_Grid*>(m_form->GetComponentObject(Cy_XString("grid")));
        if (!grid || !grid->CreateComponentCanvas(grid, m_form->GetComponentCanvas(), m_form.Get()))
            Fail("the grid");
        (void)m_form->RunOnCreated();
        m_form->Cy_Component::MovePosition(all);
        m_window = new Cy_Window();
        m_window->AttachCanvas(m_form->GetComponentCanvas(), 0);
        if (m_window->Create(WS_VISIBLE | WS_POPUP, 0, 0, 800, 400, nullptr) != 1)
            Fail("window");
        m_records = Records();
        Cy_Variant bind;
        bind.SetObject(m_records.Get(), 0);
        if (grid->set_binddataset(bind) != 0)
            Fail("the binding");
        m_window->UpdateWindow();
        Pump();

        Cy_Object* made = m_global->CreateClassInstance("ExcelExportObject");
        exporter = dynamic_cast<Cy_ExportObjectAsync*>(made);
        if (!exporter)
            Fail("an ExcelExportObject from the class registry");
        m_exporter = exporter;
        if (exporter->OnCreate(m_form.Get(), nullptr, nullptr, 0) != 0)
            Fail("the export object's creation");
    }
    ~Scene()
    {
        if (exporter)
            exporter->OnDestroy();
        m_exporter = nullptr;
        (void)grid->set_binddataset(Cy_Variant());
        m_window->Destroy();
        Pump();
        m_window->DetachCanvas();
        (void)grid->DestroyComponentCanvas(grid);
        (void)m_form->DestroyComponentCanvas(m_form.Get());
        m_form->Destroy();
        m_form = nullptr;
        m_global->Close();
        plat::headless::Reset();
        for (plat::ModuleHandle library : m_libraries)
            plat::FreeModule(library);
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    // Sets the export up for one road and names its file; the grid is its
    // one item. The script surface's rows, as a script reaches them.
    void Prepare(int32_t type, const std::string& path, const char* activeMode = "noactive")
    {
        Set("exporttype", Cy_Variant(type));
        Set("exportfilename", Text(path));
        Set("exportsavemode", Text("save"));
        Set("exportopenmode", Text(type == kHancel ? "overwrite" : "noopen"));
        Set("exportactivemode", Text(activeMode));
        Cy_Variant result;
        if (exporter->CallMethod(Cy_XString("clear"), nullptr, 0, result) != 0)
            Fail("clear()");
        Cy_Variant source;
        source.SetObject(grid, 0);
        const Cy_Variant args[] = {Cy_Variant(kGridItem), source, Text("Export!A1")};
        if (exporter->CallMethod(Cy_XString("addExportItem"), args, 3, result) != 0 || result.Deref().ToInt32() != 0)
            Fail("the grid as the export item");
    }
    // exportData(): the records exported.
    int32_t Export()
    {
        Cy_Variant result;
        if (exporter->CallMethod(Cy_XString("exportData"), nullptr, 0, result) != 0)
            Fail("exportData");
        return result.Deref().ToInt32();
    }

    Cy_Grid* grid = nullptr;
    Cy_ExportObjectAsync* exporter = nullptr;

private:
    static Cy_Variant Text(const std::string& text) { return Cy_Variant(Cy_XString(text.c_str())); }
    void Set(const char* name, const Cy_Variant& value)
    {
        if (exporter->SetProperty(Cy_XString(name), value) != 0)
            Fail(name);
    }

    std::vector<plat::ModuleHandle> m_libraries;
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> m_form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    Cy_ObjectPtrT<Cy_Window> m_window;
    Cy_ObjectPtrT<Cy_NormalDataset> m_records;
    Cy_ObjectPtrT<Cy_Object> m_exporter;
};

// --- one side ---------------------------------------------------------------

struct Side {
    explicit Side(const char* label) : name(label) {}
    const char* name;
    Samples millis;
    Samples cpuMillis;  // in-process sides only
    long peakKib = 0;
    std::string file;
    int32_t pieces = 0;  // pasted pieces of the last run (xlsx)
    void Add(double ms, long kib)
    {
        millis.values.push_back(ms);
        peakKib = std::max(peakKib, kib);
    }
};

double ProcessCpuMillis()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

// One export through the scene: its milliseconds, CPU milliseconds and
// peak rise in KiB.
void RunExport(Scene& scene, Side& side, int32_t type)
{
    scene.Prepare(type, side.file);
    // What earlier runs freed goes back to the system first, so that the
    // rise counts what this run needs, not pages the allocator kept.
    (void)malloc_trim(0);
    ClearPeak();
    const long before = StatusKib("VmRSS");
    int32_t exported = 0;
    const double cpuBefore = ProcessCpuMillis();
    const double ms = Millis([&] { exported = scene.Export(); });
    side.cpuMillis.values.push_back(ProcessCpuMillis() - cpuBefore);
    const long peak = StatusKib("VmHWM") - before;
    if (exported != kRows)
        Fail(side.name, exported);
    if (!fs::exists(side.file))
        Fail("the exported file");
    side.Add(ms, std::max(0L, peak));
}

// The pieces one export pastes, counted in an untimed run that leaves the
// application open ("active") so that its model can be read.
int32_t CountPieces(Scene& scene, const std::string& file)
{
    scene.Prepare(kExcel, file, "active");
    if (scene.Export() != kRows)
        Fail("the counting run");
    const std::shared_ptr<plat::sheet::ApplicationState> application = plat::sheet::LastApplicationState();
    if (!application)
        Fail("the application's model");
    return application->htmlPastes;
}

void RunOpenpyxl(Side& side)
{
    const std::string line = RunPython({"write", std::to_string(kRows), std::to_string(kColumns), side.file});
    double seconds = 0;
    long kib = 0;
    if (std::sscanf(line.c_str(), "%lf %ld", &seconds, &kib) != 2)
        Fail("openpyxl's figures");
    side.Add(seconds * 1000, kib);
}

void Check(const char* how, const Side& side)
{
    const std::string answer = RunPython({how, std::to_string(kRows), std::to_string(kColumns), side.file});
    if (answer.compare(0, 2, "ok") != 0) {
        std::fprintf(stderr, "%s: %s", side.name, answer.c_str());
        Fail("the file read back");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    char pattern[] = "/tmp/lumexportbench.XXXXXX";
    if (!mkdtemp(pattern))
        Fail("a scratch folder");
    const fs::path folder = pattern;
    // The export writes only where the user's own files are.
    setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);

    Side html("html"), xlsx("xlsx"), python("openpyxl");
    html.file = (folder / "bench.cell").string();
    xlsx.file = (folder / "bench.xlsx").string();
    python.file = (folder / "openpyxl.xlsx").string();
    {
        Scene scene;
        xlsx.pieces = CountPieces(scene, xlsx.file);
        for (int round = 0; round < rounds; ++round) {
            RunExport(scene, html, kHancel);
            RunExport(scene, xlsx, kExcel);
            RunOpenpyxl(python);
            if (round == 0) {
                Check("checkhtml", html);
                Check("check", xlsx);
                Check("check", python);
            }
        }
    }
    std::printf("%d x %d cells and a head row, %d rounds (every file read back and checked)\n", kRows, kColumns,
                rounds);
    std::printf("  %-9s %10s %10s %10s %12s\n", "side", "min ms", "median ms", "peak KiB", "file KiB");
    for (const Side* side : {&html, &xlsx, &python})
        std::printf("  %-9s %10.1f %10.1f %10ld %12ld\n", side->name, side->millis.Min(), side->millis.Median(),
                    side->peakKib, long(fs::file_size(side->file) / 1024));
    std::printf("  CPU ms (median): html %.1f, xlsx %.1f\n", html.cpuMillis.Median(), xlsx.cpuMillis.Median());
    std::printf("  html / openpyxl median: %.2f, xlsx / openpyxl median: %.2f\n",
                html.millis.Median() / python.millis.Median(), xlsx.millis.Median() / python.millis.Median());
    // The road's fixed pauses: 100 ms before the workbook is used and at the
    // end, 100 ms after emptying the clipboard and 100 ms before each paste.
    const double pauses = 200.0 + 200.0 * xlsx.pieces;
    std::printf("  xlsx: %d pieces pasted, %.0f ms of them fixed pauses; without them %.1f ms (median)\n",
                xlsx.pieces, pauses, xlsx.millis.Median() - pauses);
    fs::remove_all(folder);
    return 0;
}
