// The applet control's runtime stage: the control itself, finding the Java
// runtime, opening its libraries by absolute path and starting the
// process's virtual machine or attaching to it (Cy_AppletCtrl.h).
//
// The process's PATH is never changed: the libraries are opened by their
// full paths and find their own dependencies through their run paths.
#include "lumjavahost/Control/Cy_AppletCtrl.h"

#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Diag/Cy_JavaLocator.h"
#include "lumjavahost/Dispatch/Cy_AppletDispatch.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <dlfcn.h>
#include <sys/stat.h>

namespace {

bool FileExists(const Cy_XString& path)
{
    struct stat status {};
    return !path.IsEmpty() && stat(path.GetString(), &status) == 0 && S_ISREG(status.st_mode);
}

void* OpenLibrary(const Cy_XString& path)
{
    // Only by absolute path: a bare name would search the loader's paths.
    if (path.IsEmpty() || path.GetString()[0] != '/')
        return nullptr;
    // Never unmapped: the virtual machine and the AWT keep running in them
    // after a control lets them go.
    return dlopen(path.GetString(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

bool& PathTraced()
{
    static bool traced = false;
    return traced;
}

}  // namespace

Cy_AppletCtrl::Cy_AppletCtrl(Cy_AppletOwner* owner)
    : m_pOwner(owner), m_pContentsDoc(new Cy_XmlDoc()), m_ownerLink(std::make_shared<Cy_AppletOwner*>(owner))
{
    // The process's virtual machine and environment are kept: a control
    // that is made while another applet runs must not cut that applet off
    // before it has started a machine of its own (CreateVM finds them).
    ++ControlCount();
    m_bCounted = true;
}

Cy_AppletCtrl::~Cy_AppletCtrl()
{
    // Wrappers that scripts still hold answer -1 from now on.
    *m_ownerLink = nullptr;
    m_pParamList = nullptr;
    m_pContentsDoc = nullptr;
    if (m_bCounted)
        --ControlCount();
}

int& Cy_AppletCtrl::ControlCount()
{
    static int count = 0;
    return count;
}

Cy_AppletTypeInfo* Cy_AppletCtrl::OwnerTypeInfo() const
{
    Cy_AppletDispatch* dispatch = m_pOwner ? m_pOwner->GetAppletDispatch() : nullptr;
    return dispatch ? &dispatch->GetTypeInfo() : nullptr;
}

int Cy_AppletCtrl::GetJavaVersion(Cy_XString& version)
{
    return Cy_JavaLocator::GetCurrentVersion(version);
}

jint Cy_AppletCtrl::JniVersionOf(const Cy_XString& version)
{
    return version.CompareNoCase("1.6") == 0 ? JNI_VERSION_1_6 : JNI_VERSION_1_4;
}

int Cy_AppletCtrl::JavaExceptionOccurred(JNIEnv* env)
{
    return Cy_AppletJni::ExceptionOccurred(env);
}

Cy_XString Cy_AppletCtrl::GetComponentFolder() const
{
    if (!m_pOwner)
        return Cy_XString("");
    // No component folder is no folder: the current one is none of the
    // application's, and code bases inside it are refused.
    const Cy_XString folder = m_pOwner->GetAppletComponentPath();
    if (folder.IsEmpty())
        return Cy_XString("");
    return Cy_SystemUtil::ConvertRealPath(folder, Cy_XString(""));
}

int Cy_AppletCtrl::InitEnv()
{
    m_strCodeBaseUrl = MakeCodeBaseUrl(m_strCodeBase, m_strFormFolderUrl);
    m_strClassName = MakeClassName(m_strCode);
    // Code from anywhere but the application's own folders would run with
    // the whole process's rights: such a code base loads nothing.
    if (!m_strCodeBaseUrl.IsEmpty()) {
        Cy_XString withArchive(m_strCodeBaseUrl);
        withArchive += m_strArchive;
        const Cy_XString folder = GetComponentFolder();
        if (!IsInsideFolders(m_strCodeBaseUrl, folder, m_strFormFolderUrl) ||
            !IsInsideFolders(withArchive, folder, m_strFormFolderUrl)) {
            Cy_XString line("code base refused, outside the application's folders: ");
            line += withArchive;
            TraceStep(0, line);
            m_strCodeBaseUrl = "";
        }
    }

    Cy_XString version;
    if (!GetJavaVersion(version) || !Cy_JavaLocator::Locate(version, m_strJavaHome, m_strRuntimeLib)) {
        m_strJavaHome = m_strRuntimeLib = m_strAwtPath = m_strClassPath = m_strLibraryPath = "";
        return 0;
    }
    m_strAwtPath = Cy_JavaLocator::BridgePath(m_strJavaHome);

    // The class path holds the applet's own places and the stub archive,
    // never the current folder; native libraries load only from the
    // library's own folder.
    Cy_XString stubArchive = StubJarPath(StubResourceOf(version));
    m_strClassPath = "";
    auto addPath = [this](const Cy_XString& url) {
        Cy_XString path(url);
        if (path.Find("file://") == 0)
            path = path.Mid(7);
        if (path.IsEmpty())
            return;
        if (!m_strClassPath.IsEmpty())
            m_strClassPath += ":";
        m_strClassPath += path;
    };
    addPath(m_strCodeBaseUrl);
    if (!m_strArchive.IsEmpty() && !m_strCodeBaseUrl.IsEmpty()) {
        Cy_XString withArchive(m_strCodeBaseUrl);
        withArchive += m_strArchive;
        addPath(withArchive);
    }
    if (m_strFormFolderUrl.Find("file://") == 0)
        addPath(m_strFormFolderUrl);
    if (FileExists(stubArchive))
        addPath(stubArchive);
    m_strLibraryPath = LibraryFolder();

    if (!PathTraced()) {
        TraceStep(1, "PATH unchanged");
        PathTraced() = true;
    }
    return 1;
}

int Cy_AppletCtrl::LoadDLL()
{
    m_pfnCreateVM = nullptr;
    m_pfnGetCreatedVMs = nullptr;
    m_pfnGetAwt = nullptr;
    if (m_hRuntime) {
        dlclose(m_hRuntime);
        m_hRuntime = nullptr;
    }
    m_hRuntime = OpenLibrary(m_strRuntimeLib);
    if (!m_hRuntime)
        return 0;
    if (m_hAwt) {
        dlclose(m_hAwt);
        m_hAwt = nullptr;
    }
    // Without the bridge the applet's frame cannot be embedded; it still
    // runs.
    m_hAwt = OpenLibrary(m_strAwtPath);
    m_pfnCreateVM = reinterpret_cast<CreateJavaVMEntry>(dlsym(m_hRuntime, "JNI_CreateJavaVM"));
    m_pfnGetCreatedVMs = reinterpret_cast<GetCreatedJavaVMsEntry>(dlsym(m_hRuntime, "JNI_GetCreatedJavaVMs"));
    if (m_hAwt)
        m_pfnGetAwt = reinterpret_cast<GetAwtEntry>(dlsym(m_hAwt, "JAWT_GetAWT"));
    m_bLoaded = 1;
    return 1;
}

int Cy_AppletCtrl::UnloadDLL()
{
    // The libraries stay mapped (RTLD_NODELETE): only the handles go.
    if (m_hRuntime)
        dlclose(m_hRuntime);
    if (m_hAwt)
        dlclose(m_hAwt);
    m_hRuntime = m_hAwt = nullptr;
    m_pfnCreateVM = nullptr;
    m_pfnGetCreatedVMs = nullptr;
    m_pfnGetAwt = nullptr;
    m_bLoaded = 0;
    return 1;
}

std::vector<std::string> Cy_AppletCtrl::BuildVMOptions() const
{
    std::string classPath = "-Djava.class.path=";
    classPath += m_strClassPath.GetString();
    const Cy_XString netscape = StubJarPath(11014);
    if (FileExists(netscape)) {
        if (!m_strClassPath.IsEmpty())
            classPath += ":";
        classPath += netscape.GetString();
    }
    std::string libraryPath = "-Djava.library.path=";
    libraryPath += m_strLibraryPath.GetString();
    // The JDK's own netscape.javascript (module jdk.jsobject) would shadow
    // the library's; limiting the modules to Java SE leaves it out. -Xrs
    // leaves the process's signals to the process.
    return {classPath, libraryPath, "-verbose:jni", "-verbose:class", "--limit-modules=java.se", "-Xrs"};
}

int Cy_AppletCtrl::CreateVM()
{
    std::vector<std::string> texts = BuildVMOptions();
    Cy_XString version;
    if (!GetJavaVersion(version))
        return 0;
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        options[i].optionString = texts[i].data();
    JavaVMInitArgs arguments {};
    arguments.version = JniVersionOf(version);
    arguments.nOptions = static_cast<jint>(options.size());
    arguments.options = options.data();
    arguments.ignoreUnrecognized = JNI_TRUE;
    DumpVMArgs(arguments);

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (!Cy_AppletJni::VM() && m_pfnCreateVM &&
        m_pfnCreateVM(&vm, reinterpret_cast<void**>(&env), &arguments) == JNI_OK) {
        Cy_AppletJni::VM() = vm;
        Cy_AppletJni::Env() = env;
        Count();
        return 1;
    }
    // A machine exists already (only one may live in a process): attach.
    jsize count = 0;
    vm = nullptr;
    if (!m_pfnGetCreatedVMs || m_pfnGetCreatedVMs(&vm, 1, &count) < 0 || count < 1 || !vm)
        return 0;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0)
        return 0;
    void* current = nullptr;
    if (vm->GetEnv(&current, arguments.version) < 0)
        return 0;
    Cy_AppletJni::VM() = vm;
    Cy_AppletJni::Env() = static_cast<JNIEnv*>(current);
    Count();
    return 1;
}

void Cy_AppletCtrl::Count()
{
    if (!m_bCounted)
        ++ControlCount();
    m_bCounted = true;
}

int Cy_AppletCtrl::DetachVM()
{
    if (!m_bCounted)
        return 1;
    JavaVM* vm = Cy_AppletJni::VM();
    if (vm && ControlCount() == 1) {
        if (vm->DetachCurrentThread() < 0)
            return 0;
        // The environment died with the attachment: nothing may call
        // through it until a start attaches again.
        Cy_AppletJni::Env() = nullptr;
    }
    --ControlCount();
    m_bCounted = false;
    return 1;
}

int Cy_AppletCtrl::PrepareVM()
{
    if (AppletStub() != 0) {
        TraceStep(0, "AppletStub(...)");
        return 0;
    }
    TraceStep(1, "AppletStub(...)");
    if (!InitEnv()) {
        TraceStep(0, "InitEnv(...)");
        return 0;
    }
    TraceStep(1, "InitEnv(...)");
    if (!LoadDLL()) {
        TraceStep(0, "LoadDLL(...)");
        return 0;
    }
    TraceStep(1, "LoadDLL(...)");
    if (CreateVM()) {
        TraceStep(1, "CreateVM(...)");
        return 1;
    }
    TraceStep(0, "CreateVM(...)");
    UnloadDLL();
    return 0;
}

int Cy_AppletCtrl::ReleaseVM()
{
    UnloadApplet();
    DetachVM();
    UnloadDLL();
    ResetEnv();
    return 1;
}

int Cy_AppletCtrl::ResetEnv()
{
    m_strCodeBase = m_strCodeBaseUrl = m_strClassName = "";
    m_strJavaHome = m_strRuntimeLib = m_strAwtPath = "";
    m_strClassPath = m_strLibraryPath = m_strDefaultContents = "";
    m_pParamList = nullptr;
    return 1;
}
