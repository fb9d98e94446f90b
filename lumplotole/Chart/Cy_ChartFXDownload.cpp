// The ChartFX component's codebase split and the script methods over its
// download list: "getclassobjfromurl", "isInstalled" and "install", what
// the host core's "reload" does for the chart, and the chart's own report
// of a failed "createObject" (the method itself is the host core's).
//
// As for the ActiveX component, nothing is ever fetched: a download is a
// binding (Cy_AxHost::BindAndWait) that answers classes registered in this
// process and fails every other. The chart differs in three ways:
//   - its split keeps a "./" address as written, so the binding and the
//     form's denied pairs see the address the form gave;
//   - "isInstalled" only asks whether the class can be described (no
//     version check), and "install" keeps the class information it has;
//   - "reload" runs whether or not the component is initialised.
#include "lumplotole/Chart/Cy_ChartFX.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <cctype>
#include <string>
#include <string_view>

namespace {

constexpr int32_t kErrorNoCodebase = static_cast<int32_t>(0x87000049u);
constexpr int32_t kErrorNoClassId = static_cast<int32_t>(0x8700004Au);
constexpr int32_t kErrorInstalled = static_cast<int32_t>(0x8700004Bu);
// Where a failed "createObject" is reported from.
constexpr const char* kErrorSource = ".\\Cy_ChartFX";
constexpr int kCreateObjectLine = 4166;

Cy_FormBase* BaseFormOf(Cy_Component& component)
{
    return CyObjectAs<Cy_FormBase>(component.GetBaseForm());
}

}  // namespace

int32_t Cy_ChartFX::SplitChartCodebase(const Cy_XString& codebase, Cy_XString& address, Cy_XString& version)
{
    const std::string_view text(codebase.GetString(), size_t(codebase.GetLength()));
    if (text.empty())
        return -1;
    std::string lower(text);
    for (char& ch : lower)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    const size_t at = lower.find(".cab");
    if (at == std::string::npos)
        return -1;
    const size_t end = at + 4;
    std::string_view rest = std::string_view(lower).substr(end);
    if (const size_t equals = rest.find('='); equals != std::string_view::npos)
        rest.remove_prefix(equals + 1);
    address = Cy_XString(text.data(), int(end));
    version = Cy_XString(rest.data(), int(rest.size()));
    return 0;
}

int32_t Cy_ChartFX::DownloadChartClass()
{
    Cy_XString address, version;
    if (SplitChartCodebase(m_strCodebase, address, version) < 0 || m_strProgId.IsEmpty())
        return -1;
    return DownloadClassFrom(address, version);
}

int32_t Cy_ChartFX::method_getclassobjfromurl(const Cy_Variant*, int, Cy_Variant&)
{
    (void)DownloadChartClass();
    return 0;
}

int32_t Cy_ChartFX::method_isInstalled(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (m_strCodebase.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoCodebase, nullptr, 0);
    if (m_strProgId.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoClassId, nullptr, 0);
    result.Set(int32_t(ProbeClassInfo(m_strProgId) == 0 ? 1 : 0));
    return 0;
}

int32_t Cy_ChartFX::method_install(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(0));
    if (m_strCodebase.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoCodebase, nullptr, 0);
    if (m_strProgId.IsEmpty())
        return CyReturnErrorInfoArgs(result, kErrorNoClassId, nullptr, 0);
    Cy_Variant installed;
    (void)method_isInstalled(nullptr, 0, installed);
    if (installed.Deref().ToBoolean())
        return CyReturnErrorInfoArgs(result, kErrorInstalled, nullptr, 0);
    Cy_XString address, version;
    if (SplitChartCodebase(m_strCodebase, address, version) < 0)
        return 0;
    if (Cy_FormBase* form = BaseFormOf(*this))
        AnnounceDownload(*form);
    (void)BindAndWait(address, version, true);
    // Not through "reload": a post still queued keeps its reference.
    result.Set(int32_t(ReloadChart() == 0 ? 1 : 0));
    return 0;
}

// The control created, and then every other chart waiting for it; when
// creation fails, all of them leave the list.
int32_t Cy_ChartFX::ReloadChart()
{
    if (LoadAxClass() < 0)
        return -1;
    (void)CreateAxObject();
    if (!m_bCreated) {
        (void)RemoveAllFromDownloadList();
        return -1;
    }
    (void)RemoveFromDownloadList();
    ReloadAllDownloadList(m_strCodebase, m_strProgId);
    return 0;
}

// The chart's own report of a class "createObject" could not make: its
// base form hears it, nobody else.
void Cy_ChartFX::ReportCreateObjectFailure(const Cy_XString& name, const Cy_XString& call, const Cy_XString& code)
{
    if (Cy_FormBase* form = BaseFormOf(*this))
        form->OnSystemError(1, kCreateObjectFailed, kErrorSource, kCreateObjectLine, {name, call, code});
}
