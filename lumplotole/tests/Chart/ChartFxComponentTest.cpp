// The ChartFX component's own behaviour on a form, over the tests' chart
// control: its ProgID from construction, "progid", "visible" and
// "codebase" as the chart sets them, the codebase split that keeps "./"
// relative, "isInstalled", "install" and "reload", "setHandler", and the
// debug text of its deactivation.
#include "tests/Support/ChartScene.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "platform/com/UrlMon.h"
#include "platform/debug/DebugOutput.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace chart_test;

namespace {

constexpr const char* kChartElement = R"(<ChartFX id="chart" left="10" top="10" width="120" height="80"/>)";
constexpr const char* kChartClassId = "{A7000101-1111-2222-3333-444455556666}";
constexpr LONG kHideVerb = -3;

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

std::string TextOf(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}

int32_t ErrorCode(const Cy_Variant& result)
{
    auto* info = CyObjectAs<Cy_ErrorInfo>(result.Deref().GetObjectRaw());
    return info ? info->code : 0;
}

size_t HideCount(const ax_test::AxSiteControl* control)
{
    size_t count = 0;
    for (LONG done : control->verbsDone)
        count += done == kHideVerb ? 1 : 0;
    return count;
}

// A form that keeps the errors it is told to report.
class RecordingForm : public Cy_FormBase {
public:
    struct Report {
        int fire;
        int32_t code;
        std::string file;
        int line;
        std::vector<std::string> args;
    };
    using Cy_FormBase::OnSystemError;
    int IsValidBase() const override { return valid; }
    void OnSystemError(int fire, int32_t code, const char* file, int line,
                       std::initializer_list<Cy_FmtArg> args) override
    {
        Report report {fire, code, file ? file : "", line, {}};
        for (const Cy_FmtArg& arg : args)
            report.args.push_back(arg.s);
        reports.push_back(report);
    }
    int valid = 1;
    std::vector<Report> reports;
};

class ChartFxComponent : public ChartScene {
protected:
    void TearDown() override
    {
        Cy_DesignMode::Clear();
        ChartScene::TearDown();
    }

    // Every binding asked for, by its address, until TearDown (bound).
    void RecordBindings()
    {
        plat::SetTestBindingHook([this](REFCLSID, const std::u16string& codeBase) {
            bound.push_back(Cy_XString(codeBase.c_str()).GetString());
        });
    }

    void SetInstalledVersion(const std::u16string& version)
    {
        const std::u16string path =
            u"SOFTWARE\\Microsoft\\Code Store Database\\Distribution Units\\{A7000101-1111-2222-3333-444455556666}"
            u"\\InstalledVersion";
        ASSERT_TRUE(Store().SetSystemText(plat::HKEY_LOCAL_MACHINE, path.c_str(), nullptr, version));
    }
};

}  // namespace

// The class information is read at construction, before any definition.
TEST_F(ChartFxComponent, ANewChartHasItsProgIdAndItsClassBeforeItsDefinitionIsRead)
{
    Cy_ObjectPtrT<Cy_ChartFX> installed(new Cy_ChartFX);
    Cy_Variant progId;
    EXPECT_EQ(installed->GetProperty(Cy_XString("progid"), progId), 0);
    EXPECT_EQ(TextOf(progId), "ChartFX.ClientServer");
    EXPECT_EQ(installed->m_bClassLoaded, 1);
    EXPECT_TRUE(installed->m_AxClass->HasTypeInfo());
    EXPECT_EQ(installed->m_bCreated, 0);

    WithoutChartControl();
    Cy_ObjectPtrT<Cy_ChartFX> missing(new Cy_ChartFX);
    EXPECT_EQ(TextOf(Cy_Variant(missing->m_strProgId)), "ChartFX.ClientServer");
    EXPECT_EQ(missing->m_bClassLoaded, 0);
    EXPECT_EQ(missing->GetObjPropMapCount(), 45);
}

// The same ProgID in other letters changes nothing. A new one is made at
// once in design mode; on an initialised component at run time only its
// class is loaded, and the control waits for the next creation.
TEST_F(ChartFxComponent, ANewProgIdCreatesInDesignModeOnly)
{
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    ChartFxTestControl* control = ChartControlOf(chart);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(chart->set_progid(Text("chartfx.clientserver")), 0);
    EXPECT_EQ(ChartControlOf(chart), control);
    EXPECT_EQ(ax_test::AxTestControl::Alive(), 1 + 20);
    EXPECT_STREQ(chart->m_strProgId.GetString(), "ChartFX.ClientServer");

    EXPECT_EQ(chart->set_progid(Text("AxTest.Windowless")), 0);
    EXPECT_EQ(chart->m_bCreated, 0);
    EXPECT_EQ(chart->m_bClassLoaded, 1);
    EXPECT_STREQ(chart->m_strProgId.GetString(), "AxTest.Windowless");
}

TEST_F(ChartFxComponent, SetHandlerLeavesMinusOneAsTheActiveXClassDoes)
{
    Build(kChartElement, "function f() {}");
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    Cy_Variant result;
    EXPECT_EQ(Method(chart, "setHandler", {Text("ChartClick"), Text("f")}, result), 0);
    EXPECT_EQ(result.Deref().ToInt32(), -1);
}

// Unlike the ActiveX component, "visible" reaches the control in design
// mode itself, not only through the component's canvas: a second "false",
// which changes nothing of the component, hides the chart's control again
// and leaves the ActiveX component's alone.
TEST_F(ChartFxComponent, VisibleReachesTheControlInDesignMode)
{
    Cy_DesignMode::Set(1);
    Build(std::string(kChartElement) +
          R"(<ActiveX id="ax" left="140" top="10" width="80" height="80" progid="AxTest.Windowless"/>)");
    Cy_ChartFX* chart = Chart("chart");
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(ax, nullptr);
    ASSERT_NE(ChartControlOf(chart), nullptr);
    ASSERT_NE(ControlOf(ax), nullptr);
    for (Cy_Component* component : {static_cast<Cy_Component*>(chart), static_cast<Cy_Component*>(ax)}) {
        EXPECT_EQ(component->SetProperty(Cy_XString("visible"), Cy_Variant(false)), 0);
        EXPECT_EQ(component->visible, 0);
    }
    const size_t chartHides = HideCount(ChartControlOf(chart));
    const size_t axHides = HideCount(ControlOf(ax));
    EXPECT_GE(chartHides, 1u);
    for (Cy_Component* component : {static_cast<Cy_Component*>(chart), static_cast<Cy_Component*>(ax)})
        EXPECT_EQ(component->SetProperty(Cy_XString("visible"), Cy_Variant(false)), 0);
    EXPECT_EQ(HideCount(ChartControlOf(chart)), chartHides + 1);
    EXPECT_EQ(HideCount(ControlOf(ax)), axHides);
}

TEST_F(ChartFxComponent, TheCodebaseSplitKeepsTheAddressAsWritten)
{
    struct Row {
        const char* codebase;
        int32_t answer;
        const char* address;
        const char* version;
    };
    const Row rows[] = {
        {"chart.cab#version=6,2,0,0", 0, "chart.cab", "6,2,0,0"},
        {"./lib/Chart.CAB#Version=6,2,0,0", 0, "./lib/Chart.CAB", "6,2,0,0"},
        {"http://host/c.cab#VERSION=6,2,A,0", 0, "http://host/c.cab", "6,2,a,0"},
        {"http://host/c.cab", 0, "http://host/c.cab", ""},
        {"c.cab#6,2", 0, "c.cab", "#6,2"},
        {"c.cab#v=1=2", 0, "c.cab", "1=2"},
        {"a.cab/b.cab#v=3", 0, "a.cab", "3"},
        {"", -1, "", ""},
        {"http://host/chart.zip#version=1", -1, "", ""},
    };
    for (const Row& row : rows) {
        Cy_XString address, version;
        EXPECT_EQ(Cy_ChartFX::SplitChartCodebase(Cy_XString(row.codebase), address, version), row.answer)
            << row.codebase;
        if (row.answer == 0) {
            EXPECT_STREQ(address.GetString(), row.address) << row.codebase;
            EXPECT_STREQ(version.GetString(), row.version) << row.codebase;
        }
    }
}

// A newer version than the installed one asks the platform window for the
// download, which binds the address as the form wrote it; the same
// version asks nothing, though the control is not registered.
TEST_F(ChartFxComponent, ANewerCodebaseDownloadsFromTheRelativeAddress)
{
    WithoutChartControl();
    RecordBindings();
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);

    EXPECT_EQ(chart->set_codebase(Text("./chart.cab")), -1);
    Cy_Variant stored;
    EXPECT_EQ(chart->GetProperty(Cy_XString("codebase"), stored), 0);
    EXPECT_EQ(TextOf(stored), "./chart.cab");
    EXPECT_TRUE(bound.empty());

    SetInstalledVersion(u"6,2,0,0");
    EXPECT_EQ(chart->set_codebase(Text("./chart.cab#version=6,2,0,0")), 0);
    EXPECT_TRUE(bound.empty());

    plat::headless::ScriptWhenBlocked([] { plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE); });
    EXPECT_EQ(chart->set_codebase(Text("./chart.cab#version=6,3,0,0")), 0);
    EXPECT_EQ(bound, (std::vector<std::string> {"./chart.cab"}));
    EXPECT_TRUE(form->IsDeniedAX(Cy_XString("ChartFX.ClientServer"), Cy_XString("./chart.cab")));
    // The end of the binding ran "reload": without the control the chart
    // left its download list.
    EXPECT_EQ(Cy_ChartFX::m_arDownload.GetSize(), 0);
    EXPECT_EQ(chart->m_nStopBindingHolds, 0);
    EXPECT_EQ(chart->m_bCreated, 0);
}

// "isInstalled" asks whether the class can be described, without a version
// check; "install" refuses an installed control and downloads nothing for
// a codebase that does not split.
TEST_F(ChartFxComponent, IsInstalledAndInstallAnswerTheirCodes)
{
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    struct Row {
        const char* progId;
        const char* codebase;
        int32_t answer;
        int installed;  // -1: an error object with the code answered
    };
    const Row rows[] = {
        {"", "", int32_t(0x87000049u), -1},
        {"ChartFX.ClientServer", "", int32_t(0x87000049u), -1},
        {"", "chart.cab#version=6,2,0,0", int32_t(0x8700004Au), -1},
        {"ChartFX.ClientServer", "chart.cab#version=6,2,0,0", 0, 1},
        {"ChartFX.ClientServer", "chart.cab#version=99,0,0,0", 0, 1},
        {"ChartFX.ClientServer", "no cabinet here", 0, 1},
        {kChartClassId, "chart.cab#version=6,2,0,0", 0, 1},
        {"ChartFX.Missing", "chart.cab#version=6,2,0,0", 0, 0},
    };
    for (const Row& row : rows) {
        chart->m_strProgId = Cy_XString(row.progId);
        chart->m_strCodebase = Cy_XString(row.codebase);
        Cy_Variant result;
        EXPECT_EQ(Method(chart, "isInstalled", {Cy_Variant(true)}, result), row.answer) << row.codebase;
        if (row.installed < 0)
            EXPECT_EQ(ErrorCode(result), row.answer) << row.progId << " " << row.codebase;
        else
            EXPECT_EQ(result.Deref().ToInt32(), row.installed) << row.progId << " " << row.codebase;
    }

    RecordBindings();
    chart->m_strProgId = Cy_XString("ChartFX.ClientServer");
    chart->m_strCodebase = Cy_XString("chart.cab#version=6,2,0,0");
    Cy_Variant result;
    EXPECT_EQ(Method(chart, "install", {}, result), int32_t(0x8700004Bu));
    EXPECT_EQ(ErrorCode(result), int32_t(0x8700004Bu));
    chart->m_strProgId = Cy_XString("ChartFX.Missing");
    chart->m_strCodebase = Cy_XString("chart.zip");
    EXPECT_EQ(Method(chart, "install", {}, result), 0);
    EXPECT_EQ(result.Deref().ToInt32(), 0);
    EXPECT_TRUE(bound.empty());
}

// The control registered later: "reload" creates it whether or not the
// component was initialised, and the chart leaves its download list.
TEST_F(ChartFxComponent, ReloadCreatesTheControlOnceItIsThere)
{
    WithoutChartControl();
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    Cy_Variant result;
    (void)chart->AddToDownloadList();
    EXPECT_EQ(Method(chart, "reload", {}, result), -1);
    EXPECT_EQ(Cy_ChartFX::m_arDownload.GetSize(), 0);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetSize(), 0);

    ChartFxTestControl::Register();
    (void)chart->AddToDownloadList();
    EXPECT_EQ(Method(chart, "reload", {}, result), 0);
    EXPECT_EQ(chart->m_bCreated, 1);
    EXPECT_NE(ChartControlOf(chart), nullptr);
    EXPECT_EQ(Cy_ChartFX::m_arDownload.GetSize(), 0);
}

TEST_F(ChartFxComponent, DeactivationWritesItsDebugText)
{
    Build(kChartElement);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    std::string written;
    const plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { written += text; });
    EXPECT_EQ(chart->OnDeActivate(chart->canvas.Get(), nullptr), 0);
    plat::SetDebugSink(previous);
    EXPECT_EQ(written, "Cy_ChartFX::OnDeActivate()\n");
}

// "createObject" makes a plain automation object; a class that cannot be
// made is reported as the chart's own failure, by its base form only.
TEST_F(ChartFxComponent, CreateObjectReportsItsFailureThroughTheBaseFormOnly)
{
    Cy_ObjectPtrT<Cy_ChartFX> chart(new Cy_ChartFX);
    Cy_ObjectPtrT<RecordingForm> base(new RecordingForm);
    chart->SetName("chart1");
    chart->SetParentObject(base.Get());
    Cy_Variant result;
    EXPECT_EQ(Method(chart.Get(), "createObject", {Text("ChartFX.ClientServer")}, result), 0);
    Cy_Object* made = result.Deref().GetObjectRaw();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsInstanceOf("AxDispatchWrap"));
    EXPECT_TRUE(base->reports.empty());

    result = Cy_Variant(int32_t(42));
    EXPECT_EQ(Method(chart.Get(), "createObject", {Text("No.Such.Class")}, result), -1);
    EXPECT_EQ(result.Deref().ToInt32(), 42);
    ASSERT_EQ(base->reports.size(), 1u);
    const RecordingForm::Report& report = base->reports[0];
    EXPECT_EQ(report.fire, 1);
    EXPECT_EQ(uint32_t(report.code), 0x87000037u);
    EXPECT_EQ(report.file, ".\\Cy_ChartFX");
    EXPECT_EQ(report.line, 4166);
    EXPECT_EQ(report.args, (std::vector<std::string> {"chart1", "CreateObject(\"No.Such.Class\")", "0x80040154"}));

    // Without a base form nobody hears, the run base's form neither.
    base->valid = 0;
    Cy_ObjectPtrT<RecordingForm> runBase(new RecordingForm);
    chart->SetRunBaseObject(runBase.Get());
    EXPECT_EQ(Method(chart.Get(), "createObject", {Text("No.Such.Class")}, result), -1);
    EXPECT_EQ(base->reports.size(), 1u);
    EXPECT_TRUE(runBase->reports.empty());
    chart->SetParentObject(nullptr);
}

// A second chart asking for the same control while the first one's
// download is on joins the chart's download list instead of binding again;
// the end of the binding reloads both, and without the control both leave.
// The ActiveX class's list never sees them.
TEST_F(ChartFxComponent, ChartsWaitingForTheSameControlShareOneDownload)
{
    Cy_DesignMode::Set(1);
    WithoutChartControl();
    RecordBindings();
    Build(R"(<ChartFX id="first" left="10" top="10" width="60" height="40" codebase="./chart.cab#version=6,2,0,0"/>)"
          R"(<ChartFX id="second" left="80" top="10" width="60" height="40" codebase="./CHART.cab#version=6,2,0,0"/>)");
    Cy_ChartFX* first = Chart("first");
    Cy_ChartFX* second = Chart("second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Cy_Variant ignored;
    EXPECT_EQ(Method(first, "getclassobjfromurl", {}, ignored), 0);
    EXPECT_EQ(Method(second, "getclassobjfromurl", {}, ignored), 0);
    EXPECT_EQ(bound, (std::vector<std::string> {"./chart.cab"}));
    EXPECT_EQ(Cy_ChartFX::m_arDownload.GetSize(), 2);
    EXPECT_EQ(Cy_AxComponent::m_arDownload.GetSize(), 0);

    plat::CompleteTestBindings(INET_E_DOWNLOAD_FAILURE);
    Pump();
    EXPECT_EQ(Cy_ChartFX::m_arDownload.GetSize(), 0);
    EXPECT_EQ(first->m_nStopBindingHolds, 0);
    EXPECT_EQ(first->m_bCreated, 0);
    EXPECT_EQ(second->m_bCreated, 0);
}
