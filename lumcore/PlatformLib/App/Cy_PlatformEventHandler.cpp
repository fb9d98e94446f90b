// The defaults of the host callbacks: what the engine sees when a host
// leaves an operation alone.
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"

// Gives the host callbacks their default answers, so that a derived host overrides only what it
// handles. The defaults keep no state and do not touch the reference arguments they are given.
// Requests and notifications answer with different negative values, which lets the caller tell
// "not handled" from a host's own result. The one default that passes something on is
// ErrorReportedAbout, which ends in ErrorReported.
CY_IMPLEMENT_TYPE(Cy_PlatformEventHandler, Cy_Object, "PlatformEventHandler")

Cy_PlatformEventHandler::Cy_PlatformEventHandler() = default;
Cy_PlatformEventHandler::~Cy_PlatformEventHandler() = default;

const char* Cy_PlatformEventHandler::GetTypeName() const
{
    return _TypeName();
}

// Success rather than one of the "unhandled" codes: a host with nothing to add has not failed.
int32_t Cy_PlatformEventHandler::AddHandlerAll()
{
    return 0;
}

void Cy_PlatformEventHandler::LoadCompleted(const Cy_XString&) {}

void Cy_PlatformEventHandler::ChangedTitle(const Cy_XString&) {}

int32_t Cy_PlatformEventHandler::ChangeTrayIcon(const Cy_XString&)
{
    return -2;
}

int32_t Cy_PlatformEventHandler::ExecBrowser(const Cy_XString&)
{
    return -2;
}

int32_t Cy_PlatformEventHandler::setTrayIconToolTipText(const Cy_XString&, const Cy_XString&)
{
    return -2;
}

int32_t Cy_PlatformEventHandler::NewWindow(Cy_WindowType, const Cy_XString&, const Cy_XString&, const Cy_XString&,
                                           const Cy_XString&, int32_t, int32_t, int32_t, int32_t, Cy_Variant&)
{
    return -2;
}

// The value is left as the caller set it, so with -1 it still holds the caller's own default.
int32_t Cy_PlatformEventHandler::BeforeClose(int32_t&)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::Closing(int32_t&)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::Close(Cy_Variant&)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::BeforeExit(int32_t&)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::Exit()
{
    return -1;
}

int32_t Cy_PlatformEventHandler::SendToBrowser(void*, void*, void*)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::SystemError(const Cy_XString&)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::AttachCompleted(const Cy_XString&)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::Communication(int32_t)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::BeforeNavigate(const Cy_XString&)
{
    return -1;
}

int32_t Cy_PlatformEventHandler::GlobalVariableComplete(const Cy_XString&)
{
    return -1;
}

void Cy_PlatformEventHandler::ErrorReported(int32_t, const Cy_XString&) {}

void Cy_PlatformEventHandler::ErrorReportedAbout(int32_t code, const Cy_XString& message, std::span<const Cy_FmtArg>,
                                                 const char*, int)
{
    // A virtual call, so a host that overrides just ErrorReported also receives these reports,
    // without the arguments, file and line. A host that overrides ErrorReportedAbout gets no
    // ErrorReported call for them unless it makes that call itself.
    ErrorReported(code, message);
}
