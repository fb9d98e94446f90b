// The system object's rows, the facts it reads and the services it calls,
// with the checks that stand between script arguments and those services.
#include "lumcore/PlatformLib/System/Cy_SystemInfo.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/error/Cy_DebugMsg.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/process/Process.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The script warnings of an argument of the wrong type and of a value out
// of range: the script goes on, with no result.
constexpr int32_t kWrongType = 0x05000001;
constexpr int32_t kOutOfRange = 0x05000002;
constexpr int32_t kTooManyArguments = int32_t(0x85000030u);

// Wrappers of user classes may stand for one another; a chain longer than
// this is taken for a loop.
constexpr int kMaxInstanceHops = 64;

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

// The component a coordinate argument names: the object, or the instance a
// user class wrapper stands for, which must be a component.
Cy_Component* ComponentOf(const Cy_Variant& argument)
{
    Cy_Object* object = argument.ToObject();
    if (!object)
        return nullptr;
    object = object->GetRootObject();
    for (int hop = 0; object && object->IsInstanceOf("UserInstanceCreator"); ++hop) {
        if (hop == kMaxInstanceHops)
            return nullptr;
        object = object->GetRootObject();
    }
    return object && object->IsInstanceOf("Component") ? static_cast<Cy_Component*>(object) : nullptr;
}

enum class Axis { X, Y };
enum class Toward { Screen, Component };

// The four coordinate methods: (component, coordinate) to one coordinate.
// Toward the screen the window's origin is added; toward the component it
// is not, as Screen2Component starts from the screen already.
int32_t ConvertCoordinate(const Cy_Variant* args, int argc, Cy_Variant& result, Toward toward, Axis axis)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    Cy_Component* component = ComponentOf(args[0]);
    if (!component)
        return kWrongType;
    const int32_t coordinate = args[1].ToInt32();
    const Cy_Point point = axis == Axis::X ? Cy_Point(coordinate, 0) : Cy_Point(0, coordinate);
    if (toward == Toward::Component) {
        const Cy_Point local = component->Screen2Component(point);
        result.Set(axis == Axis::X ? local.x : local.y);
        return 0;
    }
    const Cy_Point inWindow = component->Component2Window(point);
    int32_t value = axis == Axis::X ? inWindow.x : inWindow.y;
    if (Cy_Window* window = component->GetWindow()) {
        Cy_Rect frame;
        window->GetWindowRect(frame);
        value += axis == Axis::X ? frame.left : frame.top;
    }
    result.Set(value);
    return 0;
}

// The monitor index of the first argument: 0 with index set, or the code
// that answers the script.
int32_t MonitorIndex(const Cy_Variant* args, int argc, int& index)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    index = args[0].ToInt32();
    return index < 1 ? kOutOfRange : 0;
}

// Starts a sound file without waiting. The engine has no sound output on
// this platform, so nothing plays and the answer is false.
bool StartSound(const std::string&)
{
    return false;
}

}  // namespace

// --- rows ----------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_SystemInfo, Cy_Object, "SystemInfo")

namespace {

constexpr _MAP_OBJPROP_INFO Fact(_MAP_OBJPROP_INFO row)
{
    return CyReadOnly(row);
}

constexpr auto kSystemProperties = std::to_array<_MAP_OBJPROP_INFO>({
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetMonitorCount>>("monitorcount", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetComName>>("computername", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetCpuVender>>("cpuarchitecture", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetCpuType>>("cputype", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetCpuCount>>("cpucount", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetOsVersion>>("osversion", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetLoginUser>>("loginuser", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetLocale>>("locale", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::get_navigatorname>("navigatorname", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::get_navigatorversion>("navigatorversion", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetDeviceModel>>("mobileproducttype", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::get_mobilephonenumber>("mobilephonenumber", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::ReadFact<&Cy_SystemUtil::GetTaskBarSize>>("taskbarsize", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::get_mobileuniqueid>("mobileuniqueid", -1)),
    Fact(CyPropRow<&Cy_SystemInfo::get_mobileorientation>("mobileorientation", -1)),
});

constexpr auto kSystemMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_SystemInfo::method_print>("print", "print()"),
    CyMethodRow<&Cy_SystemInfo::method_getCursorX>("getCursorX", "getCursorX()"),
    CyMethodRow<&Cy_SystemInfo::method_getCursorY>("getCursorY", "getCursorY()"),
    CyMethodRow<&Cy_SystemInfo::method_getScreenWidth>("getScreenWidth", "getScreenWidth()"),
    CyMethodRow<&Cy_SystemInfo::method_getScreenHeight>("getScreenHeight", "getScreenHeight()"),
    CyMethodRow<&Cy_SystemInfo::method_getScreenResolution>("getScreenResolution", "getScreenResolution(nMonitor)"),
    CyMethodRow<&Cy_SystemInfo::method_getScreenRect>("getScreenRect", "getScreenRect(nMonitor)"),
    CyMethodRow<&Cy_SystemInfo::method_isPrimaryMonitor>("isPrimaryMonitor", "isPrimaryMonitor(nMonitor)"),
    CyMethodRow<&Cy_SystemInfo::method_getMonitorIndex>("getMonitorIndex", "getMonitorIndex(nX,nY)"),
    CyMethodRow<&Cy_SystemInfo::method_clearClipboard>("clearClipboard", "clearClipboard()"),
    CyMethodRow<&Cy_SystemInfo::method_getClipboard>("getClipboard", "getClipboard(strFormat)"),
    CyMethodRow<&Cy_SystemInfo::method_setClipboard>("setClipboard", "setClipboard(strFormat,varValue)"),
    CyMethodRow<&Cy_SystemInfo::method_execBrowser>("execBrowser", "execBrowser(strURL)"),
    CyMethodRow<&Cy_SystemInfo::method_convertRealPath>("convertRealPath", "convertRealPath(strPath)"),
    CyMethodRow<&Cy_SystemInfo::method_execShell>("execShell", "execShell(strTarget)"),
    CyMethodRow<&Cy_SystemInfo::method_getHostName>("getHostName", "getHostName(varUnused)"),
    CyMethodRow<&Cy_SystemInfo::method_clientToScreenX>("clientToScreenX", "clientToScreenX(objComp,nX)"),
    CyMethodRow<&Cy_SystemInfo::method_clientToScreenY>("clientToScreenY", "clientToScreenY(objComp,nY)"),
    CyMethodRow<&Cy_SystemInfo::method_screenToClientX>("screenToClientX", "screenToClientX(objComp,nX)"),
    CyMethodRow<&Cy_SystemInfo::method_screenToClientY>("screenToClientY", "screenToClientY(objComp,nY)"),
    CyMethodRow<&Cy_SystemInfo::method_execLumetra>("execLumetra", "execLumetra(strCommandLine)"),
    CyMethodRow<&Cy_SystemInfo::method_play>("play", "play(strSoundFile)"),
    CyMethodRow<&Cy_SystemInfo::method_getMemoryStatus>("getMemoryStatus", "getMemoryStatus(strFigure)"),
    CyMethodRow<&Cy_SystemInfo::method_makeCall>("makeCall", "makeCall(strPhoneNumber[,bAutoDial])"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_SystemInfo, Cy_Object, kSystemProperties, kSystemMethods)

namespace {
// Fills the keyword table while the library loads.
[[maybe_unused]] const Cy_EnumInfo* const g_loadOrientations = &Cy_SystemInfo::OrientationKeywords();
}  // namespace

const char* Cy_SystemInfo::GetTypeName() const
{
    return _TypeName();
}

const Cy_EnumInfo& Cy_SystemInfo::OrientationKeywords()
{
    static const Cy_EnumInfo keywords(4, "Portrait", 0, 0, "ReversePortrait", 1, 0, "LandscapeLeft", 2, 0,
                                      "LandscapeRight", 3, 0);
    return keywords;
}

// --- properties --------------------------------------------------------------------------

template <auto Fact>
int32_t Cy_SystemInfo::ReadFact(Cy_Variant& out) const
{
    cy_typed::ResultT<cy_typed::BareT<decltype(Fact())>>::Store(out, Fact());
    return 0;
}

int32_t Cy_SystemInfo::get_navigatorname(Cy_Variant& out) const
{
    const Cy_AppWindowHost* host = Cy_AppWindowHostOf(m_owner);
    switch (host ? host->GetHostMode() : 0) {
    case 0:
        out.Set(Cy_XString("lumetra platform"));
        break;
    case 1:
        out.Set(Cy_XString("lumetra platform ActiveX"));
        break;
    case 2:
        out.Set(Cy_XString("lumetra platform PlugIn"));
        break;
    default:
        break;  // a host the engine has no name for: the value stays
    }
    return 0;
}

int32_t Cy_SystemInfo::get_navigatorversion(Cy_Variant& out) const
{
    out.Set(Cy_XString("9.2"));
    return 0;
}

int32_t Cy_SystemInfo::get_mobilephonenumber(Cy_Variant& out) const
{
    char16_t number[32] = {};
    if (Cy_SystemUtil::GetMobilePhoneNumber(number, int(std::size(number)), 0) != 0) {
        out.Set(Cy_XString(""));
        return 0;
    }
    number[std::size(number) - 1] = 0;
    out.Set(Cy_XString(number));
    return 0;
}

int32_t Cy_SystemInfo::get_mobileuniqueid(Cy_Variant& out) const
{
    out.Set(Cy_XString(""));
    return 0;
}

int32_t Cy_SystemInfo::get_mobileorientation(Cy_Variant& out) const
{
    out.Set(OrientationKeywords().ConvToName(0));
    return 0;
}

// --- the screen and the cursor ----------------------------------------------------------------

int32_t Cy_SystemInfo::method_print(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_SystemInfo::method_getCursorX(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(Cy_SystemUtil::GetCursorX()));
    return 0;
}

int32_t Cy_SystemInfo::method_getCursorY(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(Cy_SystemUtil::GetCursorY()));
    return 0;
}

int32_t Cy_SystemInfo::method_getScreenWidth(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(Cy_SystemUtil::GetScreenWidth()));
    return 0;
}

int32_t Cy_SystemInfo::method_getScreenHeight(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(Cy_SystemUtil::GetScreenHeight()));
    return 0;
}

int32_t Cy_SystemInfo::method_getScreenResolution(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int index = 0;
    if (const int32_t code = MonitorIndex(args, argc, index); code != 0)
        return code;
    int width = 0;
    int height = 0;
    Cy_SystemUtil::GetScreenResolution(index, width, height);
    char text[32];
    std::snprintf(text, sizeof text, "%d %d", width, height);
    result.Set(Cy_XString(text));
    return 0;
}

int32_t Cy_SystemInfo::method_getScreenRect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int index = 0;
    if (const int32_t code = MonitorIndex(args, argc, index); code != 0)
        return code;
    Cy_ObjectPtrT<Cy_RectObject> rect(new Cy_RectObject);
    if (!rect)
        return -1;
    if (Cy_RectObject::Cy_RectObjectClassObject* classObject = Cy_RectObject::GetClassObject())
        rect->SetClassObjectBase(classObject);
    Cy_SystemUtil::GetScreenRect(index, rect->rect);
    result.SetObject(rect.Get(), 0);
    return 0;
}

int32_t Cy_SystemInfo::method_isPrimaryMonitor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int index = 0;
    if (const int32_t code = MonitorIndex(args, argc, index); code != 0)
        return code;
    result.SetBoolean(Cy_SystemUtil::IsPrimaryMonitor(index) ? 1 : 0);
    return 0;
}

int32_t Cy_SystemInfo::method_getMonitorIndex(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    result.Set(int32_t(Cy_SystemUtil::GetMonitorIndex(args[0].ToInt32(), args[1].ToInt32())));
    return 0;
}

int32_t Cy_SystemInfo::method_clientToScreenX(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ConvertCoordinate(args, argc, result, Toward::Screen, Axis::X);
}

int32_t Cy_SystemInfo::method_clientToScreenY(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ConvertCoordinate(args, argc, result, Toward::Screen, Axis::Y);
}

int32_t Cy_SystemInfo::method_screenToClientX(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ConvertCoordinate(args, argc, result, Toward::Component, Axis::X);
}

int32_t Cy_SystemInfo::method_screenToClientY(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ConvertCoordinate(args, argc, result, Toward::Component, Axis::Y);
}

// --- the clipboard ------------------------------------------------------------------------

int32_t Cy_SystemInfo::method_clearClipboard(const Cy_Variant*, int, Cy_Variant&)
{
    return Cy_SystemUtil::ClearClipboard();
}

int32_t Cy_SystemInfo::method_getClipboard(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    Cy_XString format = args[0].ToString();
    format.Trim();
    return Cy_SystemUtil::GetClipboard(format, result);
}

int32_t Cy_SystemInfo::method_setClipboard(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    const int32_t code = Cy_SystemUtil::SetClipboard(args[0].ToString(), args[1]);
    result.SetBoolean(code == 0 ? 1 : 0);
    return code;
}

// --- programs, documents and facts by name ---------------------------------------------------

int32_t Cy_SystemInfo::method_execBrowser(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    (void)Cy_SystemUtil::ExecBrowser(args[0].ToString());
    return 0;
}

int32_t Cy_SystemInfo::method_convertRealPath(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result.Set(Cy_SystemUtil::ConvertRealPath(args[0].ToString(), Cy_XString()));
    return 0;
}

// A program's name is refused whatever the case of its extension (".EXE"
// as much as ".exe", ".sh", ".desktop"), before the opener is asked.
int32_t Cy_SystemInfo::method_execShell(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const Cy_XString target = args[0].ToString();
    if (Cy_SystemUtil::IsExecutableTarget(target))
        return kOutOfRange;
    (void)Cy_SystemUtil::ExecShell(target);
    return 0;
}

int32_t Cy_SystemInfo::method_getHostName(const Cy_Variant*, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    Cy_XString name;
    Cy_SystemUtil::GetHostName(name);
    result.Set(name);
    return 0;
}

// Starts the runtime program that lies beside the running executable, the
// text cut into arguments as the runtime's own command line would be; the
// PATH is never searched for it. The start's outcome is not reported.
int32_t Cy_SystemInfo::method_execLumetra(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const std::string folder = Text(Cy_SystemUtil::GetExecutePath());
    if (folder.empty()) {
        CyDebugMsg("execLumetra: the folder of the running program cannot be read\n");
        return 0;
    }
    const std::string search = Text(Cy_SystemUtil::GetEnvironmentPath());
    plat::ProcessId id = 0;
    if (plat::StartProcess(folder + "lumetra", plat::SplitCommandLine(Text(args[0].ToString())), &search, id))
        plat::ReleaseProcess(id);
    return 0;
}

int32_t Cy_SystemInfo::method_getMemoryStatus(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result.Set(int32_t(Cy_SystemUtil::GetSystemMemory(args[0].ToString())));
    return 0;
}

// --- sound and the phone ------------------------------------------------------------------

Cy_XString Cy_SystemInfo::SoundFilePath(const Cy_XString& text)
{
    std::string path = Text(Cy_File::ToSystemPath(text.GetString()));
    const size_t first = path.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && path[first] == '.') {
        const std::string documents = Text(Cy_SystemUtil::GetMyDocumentPath());
        std::error_code error;
        if (!documents.empty() && std::filesystem::is_directory(documents, error))
            path = (std::filesystem::path(documents) / path.substr(first)).lexically_normal().string();
    }
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return Cy_XString();
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return Cy_XString();
    const std::string full = absolute.lexically_normal().string();
    return Cy_XString(full.c_str(), int(full.size()));
}

int32_t Cy_SystemInfo::method_play(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1) {
        result.SetBoolean(0);
        return CY_E_MORE_ARGUMENTS;
    }
    const Cy_XString path = SoundFilePath(args[0].ToString());
    result.SetBoolean(!path.IsEmpty() && StartSound(Text(path)) ? 1 : 0);
    return 0;
}

int Cy_SystemInfo::IsCallableNumber(const Cy_Variant& number, const Cy_Variant* autoDial)
{
    if (!Cy_SystemUtil::IsMobileDevice())
        return 0;
    if (autoDial && autoDial->Deref().GetTag() != CY_VT_BOOLEAN)
        return 0;
    const Cy_Variant& given = number.Deref();
    if (given.GetTag() != CY_VT_STRING)
        return 0;
    Cy_XString digits = given.ToString();
    digits.Trim();
    for (const char c : Text(digits))
        if (c < '0' || c > '9')
            return 0;
    return 1;
}

int32_t Cy_SystemInfo::method_makeCall(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    if (argc > 2)
        return kTooManyArguments;
    result.SetBoolean(IsCallableNumber(args[0], argc > 1 ? &args[1] : nullptr));
    return 0;
}
