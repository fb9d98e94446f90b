// The wrapper of a Java object (Cy_AppletWrap.h).
#include "lumjavahost/Dispatch/Cy_AppletWrap.h"

#include "lumjavahost/Dispatch/Cy_AppletJni.h"

Cy_AppletWrap::~Cy_AppletWrap()
{
    // A global reference may be let go from any attached thread; a thread
    // the virtual machine does not know leaves it (a leak, not a crash).
    if (m_jOwned) {
        if (JNIEnv* env = Cy_AppletJni::EnvOfThisThread())
            env->DeleteGlobalRef(m_jOwned);
    }
}

void Cy_AppletWrap::SetJavaObject(jobject object)
{
    JNIEnv* env = Cy_AppletJni::EnvOfThisThread();
    if (m_jOwned && env)
        env->DeleteGlobalRef(m_jOwned);
    m_jOwned = object && env ? env->NewGlobalRef(object) : nullptr;
    Cy_AppletDispatch::SetJavaObject(m_jOwned);
    GetTypeInfo().Clear();
    Cy_AppletOwner* owner = GetOwner();
    Cy_AppletCallTarget* target = owner ? owner->GetAppletCallTarget() : nullptr;
    if (m_jOwned && target)
        target->ReflectObject(m_jOwned, GetTypeInfo());
}
