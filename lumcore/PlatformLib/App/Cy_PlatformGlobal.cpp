// The platform global's registries, its error report, and the process-wide
// application.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/error/Cy_DebugMsg.h"

#include <string>

CY_IMPLEMENT_TYPE(Cy_PlatformGlobal, Cy_Object, "PlatformGlobal")

Cy_PlatformGlobal::Cy_PlatformGlobal() = default;

Cy_PlatformGlobal::~Cy_PlatformGlobal()
{
    // Reached with an owner still set only when the global was deleted
    // without Close: the registries must not release it a second time.
    m_classes.DetachOwner(this);
    m_userClasses.DetachOwner(this);
}

const char* Cy_PlatformGlobal::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_PlatformGlobal::InitClassRegistry()
{
    m_closing = false;
    m_classes.SetOwner(this);
    m_userClasses.SetOwner(this);
    return 0;
}

void Cy_PlatformGlobal::Close()
{
    m_closing = true;
    // Holds this global while its registries let go of it, so that the
    // last reference, if it was theirs, goes after both are done.
    AddRef();
    m_userClasses.SetOwner(nullptr);
    m_classes.SetOwner(nullptr);
    Release();
}

void Cy_PlatformGlobal::OnSystemError(int severity, int32_t code, const Cy_Object* source, const char* unit, int line,
                                      std::span<const Cy_FmtArg> args)
{
    if (m_closing)
        return;
    std::string text;
    for (const Cy_FmtArg& arg : args) {
        if (!text.empty())
            text += ", ";
        text += CyFormatTyped("%s", std::span<const Cy_FmtArg>(&arg, 1));
    }
    CyDebugMsg("[%s][line:%d] error 0x%08X (%d): %s", unit ? unit : "", line, static_cast<uint32_t>(code), severity,
               text.c_str());
}

Cy_XString Cy_PlatformGlobal::FindComponentClassName(const Cy_XString&, const Cy_XString&)
{
    return Cy_XString();
}

Cy_ClassObjectBase* Cy_PlatformGlobal::GetModuleClassObject(const Cy_XString&, const Cy_XString&)
{
    return nullptr;
}

extern "C" Cy_PlatformApp* CyGetApp()
{
    static Cy_PlatformApp app;
    return &app;
}
