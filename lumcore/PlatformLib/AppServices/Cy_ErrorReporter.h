// Where the lower areas report a catalogue error of their application: the
// code, where it arose (source object, source unit and line) and the
// message arguments; fire non-zero asks for the application's onerror. The
// platform global reports it (and ignores it once closing); the lower areas
// reach it through Cy_ErrorReporterOf.
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>
#include <span>

class Cy_Object;

class Cy_ErrorReporter {
public:
    virtual void OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int line,
                               std::span<const Cy_FmtArg> args) = 0;

protected:
    ~Cy_ErrorReporter() = default;
};

// The error reporter of an application; null for none, or before any
// platform global registered the service.
inline Cy_ErrorReporter* Cy_ErrorReporterOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_ErrorReporter>::Find(global);
}
