// The IDE's design-time host callbacks: system errors to the output pane.
#include "lumide/formdesigner/engine/CQDPlatformEventHandler.h"

#include "lumide/project/model/lookup/ProjectXml.h"

namespace {

// A line of the output pane without a kind prefix.
constexpr int kPlainLine = 2;

} // namespace

CY_IMPLEMENT_TYPE(CQDPlatformEventHandler, Cy_PlatformEventHandler, "CQDPlatformEventHandler")

CQDPlatformEventHandler::CQDPlatformEventHandler() = default;
CQDPlatformEventHandler::~CQDPlatformEventHandler() = default;

const char* CQDPlatformEventHandler::GetTypeName() const
{
    return _TypeName();
}

int32_t CQDPlatformEventHandler::SystemError(const Cy_XString& message)
{
    lumide::project::AddOutputLine(kPlainLine, 0, message);
    return 0;
}
