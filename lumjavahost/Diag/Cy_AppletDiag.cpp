// The diagnostic texts and the load trace (Cy_AppletDiag.h).
#include "lumjavahost/Diag/Cy_AppletDiag.h"

#include "lumjavahost/Diag/Cy_JavaLocator.h"

#include <jni.h>

#include <climits>
#include <unistd.h>

namespace {

// Process-wide and never freed: the debug properties may be read during
// the process's last moments, after other statics have gone.
struct Cy_AppletDiagTexts {
    Cy_XString jdk;
    Cy_XString vmArgs;
    Cy_XString loadTrace;
    Cy_XString propertyList;
    Cy_XString methodList;
    uint32_t step = 0;
};

Cy_AppletDiagTexts& Texts()
{
    static auto* texts = new Cy_AppletDiagTexts();
    return *texts;
}

// Cy_XString formats into itself only; each line is formatted apart and
// appended.
template <class... Args>
void AppendLine(Cy_XString& to, const char* format, Args... args)
{
    Cy_XString line;
    line.Format(format, args...);
    to += line;
}

// The path of the running program, empty when the system cannot tell.
Cy_XString ExecutablePath()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return Cy_XString("");
    return Cy_XString(path, static_cast<int>(length));
}

}  // namespace

void WriteTrace(int, const char*, int, const char*) {}

void TraceStep(int ok, const char* text)
{
    auto& texts = Texts();
    if (texts.step > 100)
        return;
    AppendLine(texts.loadTrace, ok == 1 ? "APPLET...[%2d] _OK_ PROC=[%s]\n" : "APPLET...[%2d] _NG_ PROC=[%s]\n",
               static_cast<int>(texts.step), text ? text : "Unknown");
    ++texts.step;
}

void DumpVMArgs(const JavaVMInitArgs& arguments)
{
    Cy_XString& text = Texts().vmArgs;
    text = "";
    AppendLine(text, "APPLET...jvm_args.version=[0x%x]   \n", static_cast<unsigned>(arguments.version));
    AppendLine(text, "APPLET...jvm_args.nOptions=[%d]  \n", static_cast<int>(arguments.nOptions));
    AppendLine(text, "APPLET...jvm_args.ignoreUn=[%d]  \n", static_cast<int>(arguments.ignoreUnrecognized));
    for (jint i = 0; i < arguments.nOptions; ++i)
        AppendLine(text, "APPLET...jvm_args.option[%d].optionString=[%s]  \n", static_cast<int>(i),
                   arguments.options[i].optionString ? arguments.options[i].optionString : "");
}

void DumpJavaInfo()
{
    Cy_XString& text = Texts().jdk;
    text = "";
    Cy_XString version = Cy_JavaLocator::CurrentVersion();
    AppendLine(text, "APPLET...JDK_VER=[Software\\JavaSoft\\Java Runtime Environment\\CurrentVersion\\%s] \n",
               version.GetString());
    AppendLine(text, "APPLET...lumetra_PATH=[%s] \n", ExecutablePath().GetString());
}

void CyAppletResetDiagnostics()
{
    Texts() = Cy_AppletDiagTexts();
}

const Cy_XString& CyAppletJdkText() { return Texts().jdk; }
const Cy_XString& CyAppletVMArgsText() { return Texts().vmArgs; }
const Cy_XString& CyAppletLoadTrace() { return Texts().loadTrace; }
const Cy_XString& CyAppletPropertyListText() { return Texts().propertyList; }
const Cy_XString& CyAppletMethodListText() { return Texts().methodList; }
