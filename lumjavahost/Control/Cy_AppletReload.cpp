// The reload of an applet: the old one dropped, the runtime prepared again.
#include "lumjavahost/Control/Cy_AppletReload.h"

#include "lumjavahost/Control/Cy_AppletCtrl.h"
#include "lumjavahost/Diag/Cy_AppletDiag.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"

namespace {

void TraceFailure(int line, const char* step, const char* outcome, const char* setter)
{
    Cy_XString text;
    text.Format("[APPLET_RELOAD_FAILED] m_pAppletCtrl->%s(...) is %s IN %s(...)", step, outcome, setter);
    WriteTrace(1, "Cy_AppletComp", line, text.GetString());
}

}  // namespace

int CyAppletDropApplet(Cy_AppletCtrl& control)
{
    if (!control.m_jApplet && !control.m_jFrame && !control.m_jStub)
        return 1;
    (void)control.StopApplet();
    JNIEnv* env = Cy_AppletJni::Env();
    if (env && control.m_jFrame) {
        jclass type = env->GetObjectClass(control.m_jFrame);
        jmethodID dispose = type ? env->GetMethodID(type, "dispose", "()V") : nullptr;
        if (dispose)
            env->CallVoidMethod(control.m_jFrame, dispose);
        if (type)
            env->DeleteLocalRef(type);
        (void)Cy_AppletCtrl::JavaExceptionOccurred(env);
    }
    return control.UnloadApplet();
}

int CyAppletPrepareReload(Cy_AppletCtrl& control, const char* setter)
{
    (void)CyAppletDropApplet(control);
    control.m_pParamList = nullptr;
    if (control.AppletStub() != 0) {
        TraceFailure(__LINE__, "AppletStub", "CY_FAIL", setter);
        return 0;
    }
    if (!control.InitEnv()) {
        TraceFailure(__LINE__, "InitEnv", "CY_FALSE", setter);
        return 0;
    }
    control.UnloadDLL();
    if (!control.LoadDLL()) {
        TraceFailure(__LINE__, "LoadDLL", "CY_FALSE", setter);
        return 0;
    }
    (void)control.DetachVM();
    (void)control.CreateVM();
    return 1;
}
