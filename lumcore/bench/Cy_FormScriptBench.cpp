// The script bench's twelve programs (lumbase/bench/Cy_ScriptBenchPrograms.h)
// run as a form's script, beside the same programs on the script bench's
// host, in one run.
//
//   form   a form of a platform global, loaded from a definition with a
//          button, an edit and a dataset, runs the program as it runs the
//          script of its definition: compiled, its declarations registered
//          on the form, its class code and then its global code run with
//          the form as owner and `this`. Names the program does not declare
//          (Math, String, parseInt) reach the script language's global
//          object through the form's lookup and the platform global's.
//   host   the script bench's host owner (the script tests' host).
//
// Each program runs at the top level and inside a function. Both roads must
// give the same checksum before any timing; then they take turns, one run
// each per round, and the table shows the minimum and median processor
// time per run and form / host.
//   --rounds=N          rounds (default 5)
//   --only=NAME[,NAME]  these programs only
//   --instructions      the same table in instructions, each road counted
//                       under callgrind (valgrind on the path)
//   --count=ROAD:PROGRAM:PLACE  one run counted (what --instructions runs)
#include "Cy_BenchMeasures.h"
#include "Cy_ScriptBenchPrograms.h"
#include "Cy_ScriptTestHost.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// One road with one program compiled: each Run is one whole run.
class Road {
public:
    virtual ~Road() = default;
    // An empty text when compiled; else why not.
    virtual std::string Prepare(const std::string& text) = 0;
    // One run and its result as text; false with the reason in text.
    virtual bool Run(std::string& text) = 0;
};

class HostRoad : public Road {
public:
    ~HostRoad() override
    {
        // Script values may point back at the host: drop them first.
        if (m_module)
            m_module->ClearLocalVariables();
        m_module.Release();
        m_host.Release();
    }
    std::string Prepare(const std::string& text) override
    {
        m_host = new ScriptTestHost;
        m_module = new Cy_ScriptModule;
        m_module->SetScriptInfo(Cy_XString("bench.vex"), text.c_str(), int(text.size()), 0, 0);
        int32_t code = m_module->ParseScript(m_host.Get());
        if (code == 0)
            code = m_module->RegisterLocalVariables(m_host.Get());
        return code ? "compile failed: " + BenchHexCode(code) : std::string();
    }
    bool Run(std::string& text) override
    {
        Cy_Variant result;
        const int32_t code =
            m_module->ExecuteScript(m_host.Get(), m_host.Get(), nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
        text = code ? "run failed: " + BenchHexCode(code) : std::string(result.ToString().GetString());
        return code == 0;
    }

private:
    Cy_ObjectPtrT<ScriptTestHost> m_host;
    Cy_ObjectPtrT<Cy_ScriptModule> m_module;
};

// The application every form of the bench belongs to: one platform global
// with the test components' classes.
class Application {
public:
    Application()
    {
        m_ready = m_global->InitClassRegistry() == 0;
        Cy_ClassObjectManager& classes = m_global->GetClassObjectManager();
        m_ready = m_ready && classes.AddClassObject("LoadTestButton", m_classes.button.Get()) == 1 &&
                  classes.AddClassObject("LoadTestEdit", m_classes.edit.Get()) == 1 &&
                  classes.AddClassObject("Dataset", m_classes.dataset.Get()) == 1;
        m_classes.form->SetOwningManager(&classes);
        // Made now, outside every form's tracker: it outlives the forms.
        m_ready = m_ready && m_global->GetScriptScope();
    }
    ~Application()
    {
        m_global->Close();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool Ready() const { return m_ready; }
    // The form joins the application as a loaded form does.
    void Attach(Cy_FormBase& form)
    {
        form.SetPlatformGlobal(m_global.Get());
        form.SetClassObjectBase(m_classes.form.Get());
        form.SetUrl(Cy_XString("http://host/app/bench.xfdl"));
    }

private:
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global = new Cy_PlatformGlobal();
    Cy_TestLoadClasses m_classes;
    bool m_ready = false;
};

constexpr char kDefinition[] = R"(<FDL><Form id="bench">
  <Objects><Dataset id="dsOrders"/></Objects>
  <Layout>
    <LoadTestButton id="btnRun" text="Run"/>
    <LoadTestEdit id="edtResult"/>
  </Layout>
</Form></FDL>)";

// Objects the form's scripts make are torn down with the form; the road's
// tracker is the current one only while the road works.
class TrackerScope {
public:
    explicit TrackerScope(Cy_ScriptObjectTracker& tracker) : m_previous(Cy_ScriptObjectTracker::SetCurrent(&tracker))
    {
    }
    ~TrackerScope() { Cy_ScriptObjectTracker::SetCurrent(m_previous); }
    TrackerScope(const TrackerScope&) = delete;
    TrackerScope& operator=(const TrackerScope&) = delete;

private:
    Cy_ScriptObjectTracker* m_previous;
};

class FormRoad : public Road {
public:
    explicit FormRoad(Application& application) : m_application(application) {}
    ~FormRoad() override
    {
        const TrackerScope scope(m_tracker);
        m_module.Release();
        m_form->Destroy();
        m_form.Release();
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        m_tracker.DestroyAll();
    }
    std::string Prepare(const std::string& text) override
    {
        const TrackerScope scope(m_tracker);
        m_application.Attach(*m_form);
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        if (!doc->LoadXML(kDefinition, int(sizeof kDefinition - 1)) || m_form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            return "form load failed";
        // As the form loads the script of its definition.
        m_module = new Cy_ScriptModule();
        m_module->SetScriptInfo(Cy_XString("http://host/app/bench.xfdl"), text.c_str(), int(text.size()), 0, 0);
        if (const int32_t code = m_module->ParseScript(nullptr); code < 0)
            return "compile failed: " + BenchHexCode(code);
        if (const int32_t code = m_module->RegisterLocalVariables(m_form.Get()); code < 0)
            return "declarations failed: " + BenchHexCode(code);
        if (const int32_t code = m_module->ExecuteClassScript(m_form.Get()); code < 0)
            return "class code failed: " + BenchHexCode(code);
        return {};
    }
    bool Run(std::string& text) override
    {
        const TrackerScope scope(m_tracker);
        Cy_Variant result;
        const int32_t code =
            m_module->ExecuteScript(m_form.Get(), m_form.Get(), nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
        text = code ? "run failed: " + BenchHexCode(code) : std::string(result.ToString().GetString());
        return code == 0;
    }

private:
    Application& m_application;
    Cy_ScriptObjectTracker m_tracker;
    Cy_ObjectPtrT<Cy_FormBase> m_form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_ScriptModule> m_module;
};

enum { kForm, kHost, kRoads };
const char* const kRoadNames[] = {"form", "host"};

std::unique_ptr<Road> MakeRoad(int road, Application& application)
{
    if (road == kForm)
        return std::make_unique<FormRoad>(application);
    return std::make_unique<HostRoad>();
}

struct Row {
    std::string name;
    BenchFigures roads[kRoads];
    std::string failure;
};

void PrintTable(const std::vector<Row>& rows, bool instructions)
{
    const char* unit = instructions ? "Minstr" : "ms";
    const double scale = instructions ? 1e-6 : 1e3;
    std::printf("\n%-20s %12s %-6s %12s %-6s %10s\n", "program", "form", unit, "host", unit, "form/host");
    double logSum = 0;
    int logCount = 0;
    for (const Row& row : rows) {
        std::printf("%-20s", row.name.c_str());
        if (!row.failure.empty()) {
            std::printf(" %s\n", row.failure.c_str());
            continue;
        }
        for (const BenchFigures& f : row.roads) {
            if (instructions)
                std::printf(" %19.1f", f.median * scale);
            else
                std::printf(" %9.1f/%-9.1f", f.min * scale, f.median * scale);
        }
        const double ratio = row.roads[kForm].median / row.roads[kHost].median;
        logSum += std::log(ratio);
        ++logCount;
        std::printf(" %10.2f\n", ratio);
    }
    if (logCount)
        std::printf("%-20s %40s %10.2f\n", "geometric mean", "", std::exp(logSum / logCount));
    if (!instructions)
        std::printf("(processor time per run: min/median)\n");
}

bool Selected(const std::string& only, const char* name)
{
    if (only.empty())
        return true;
    // Appended piece by piece: GCC 12 warns falsely about `"," + text`.
    std::string list(",");
    list.append(only).append(",");
    std::string wanted(",");
    wanted.append(name).append(",");
    return list.find(wanted) != std::string::npos;
}

// Both roads prepared and run once: a program they disagree on is not timed.
std::string CheckAnswers(const std::string& text, Application& application,
                         std::unique_ptr<Road> (&roads)[kRoads])
{
    std::string answers[kRoads];
    for (int r = 0; r < kRoads; ++r) {
        roads[r] = MakeRoad(r, application);
        std::string answer = roads[r]->Prepare(text);
        if (!answer.empty() || !roads[r]->Run(answer))
            return std::string(kRoadNames[r]) + ": " + answer;
        answers[r] = answer;
    }
    if (answers[kForm] != answers[kHost])
        return "results differ: form " + answers[kForm] + ", host " + answers[kHost];
    return {};
}

// Every selected program in both places, as a row whose answers were
// checked on both roads: measure(row, program, inFunction, roads) fills in
// the row's figures unless the check failed; the table is printed at the end.
template <class Measure>
int MeasureRows(Application& application, const std::string& only, bool instructions, Measure&& measure)
{
    std::vector<Row> rows;
    for (const ScriptBenchProgram& program : kScriptBenchPrograms) {
        if (!Selected(only, program.name))
            continue;
        for (const bool inFunction : {false, true}) {
            Row row;
            row.name = std::string(program.name) + (inFunction ? " (function)" : " (top)");
            std::unique_ptr<Road> roads[kRoads];
            row.failure = CheckAnswers(ScriptBenchProgramText(program, inFunction), application, roads);
            if (row.failure.empty())
                measure(row, program, inFunction, roads);
            std::fprintf(stderr, "%s done\n", row.name.c_str());
            rows.push_back(row);
        }
    }
    PrintTable(rows, instructions);
    return 0;
}

int RunPrograms(Application& application, int rounds, const std::string& only)
{
    return MeasureRows(application, only, false,
                       [rounds](Row& row, const ScriptBenchProgram&, bool, std::unique_ptr<Road>(&roads)[kRoads]) {
                           std::vector<double> seconds[kRoads];
                           for (int round = 0; round < rounds && row.failure.empty(); ++round) {
                               // The roads take turns, each round starting with the other.
                               for (int turn = 0; turn < kRoads && row.failure.empty(); ++turn) {
                                   const int r = (round + turn) % kRoads;
                                   std::string answer;
                                   const double start = BenchCpuSeconds();
                                   const bool ok = roads[r]->Run(answer);
                                   seconds[r].push_back(BenchCpuSeconds() - start);
                                   if (!ok)
                                       row.failure = std::string(kRoadNames[r]) + ": " + answer;
                               }
                           }
                           for (int r = 0; r < kRoads; ++r)
                               row.roads[r] = BenchSummarise(seconds[r]);
                       });
}

// --count: the program run once uninstrumented (and checked), then once with
// callgrind's instrumentation on.
int CountOne(Application& application, const std::string& request)
{
    const BenchCountRequest parts = BenchParseCountRequest(request);
    if (!parts.ok)
        return 2;
    const bool inFunction = parts.inFunction;
    int road = -1;
    for (int r = 0; r < kRoads; ++r)
        if (parts.runner == kRoadNames[r])
            road = r;
    for (const ScriptBenchProgram& program : kScriptBenchPrograms) {
        if (road < 0 || parts.program != program.name)
            continue;
        std::unique_ptr<Road> runner = MakeRoad(road, application);
        std::string answer = runner->Prepare(ScriptBenchProgramText(program, inFunction));
        if (!answer.empty() || !runner->Run(answer)) {
            std::fprintf(stderr, "%s\n", answer.c_str());
            return 1;
        }
        CALLGRIND_START_INSTRUMENTATION;
        const bool ok = runner->Run(answer);
        CALLGRIND_STOP_INSTRUMENTATION;
        std::printf("%s\n", answer.c_str());
        return ok ? 0 : 1;
    }
    return 2;
}

int RunInstructions(Application& application, const char* self, const std::string& only)
{
    return MeasureRows(application, only, true,
                       [self](Row& row, const ScriptBenchProgram& program, bool inFunction,
                              std::unique_ptr<Road>(&roads)[kRoads]) {
                           // Each road is counted in a process of its own.
                           for (std::unique_ptr<Road>& road : roads)
                               road.reset();
                           for (int r = 0; r < kRoads; ++r) {
                               const std::string request = std::string(kRoadNames[r]) + ":" + program.name + ":" +
                                                           (inFunction ? "function" : "top");
                               double count = 0;
                               if (!BenchCountInstructions(self, request, count)) {
                                   row.failure = "callgrind failed for " + request;
                                   break;
                               }
                               row.roads[r] = {true, count, count};
                           }
                       });
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 5;
    std::string only;
    std::string count;
    bool instructions = false;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind("--count=", 0) == 0)
            count = arg.substr(8);
        else if (arg == "--instructions")
            instructions = true;
        else if (arg.rfind("--rounds=", 0) == 0)
            rounds = std::max(1, std::atoi(arg.c_str() + 9));
        else if (arg.rfind("--only=", 0) == 0)
            only = arg.substr(7);
    }
    Application application;
    if (!application.Ready()) {
        std::fprintf(stderr, "the platform global did not start\n");
        return 1;
    }
    if (!count.empty())
        return CountOne(application, count);
    if (instructions)
        return RunInstructions(application, argv[0], only);
    return RunPrograms(application, rounds, only);
}
