// CQDPlatformEventHandler: the IDE's host callbacks for the native engine
// running in design mode. Every design-time engine and every design form
// is given the one instance the application object keeps; the only thing
// it does of its own is to put the engine's system errors into the output
// pane. Every other callback keeps the base's answer.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"

class CQDPlatformEventHandler : public Cy_PlatformEventHandler {
    CY_DECLARE_TYPE()
public:
    CQDPlatformEventHandler();
    ~CQDPlatformEventHandler() override;
    const char* GetTypeName() const override;

    // The message as one output-pane line; 0. Called on any engine thread:
    // the pane takes lines from every thread.
    int32_t SystemError(const Cy_XString& message) override;
};
