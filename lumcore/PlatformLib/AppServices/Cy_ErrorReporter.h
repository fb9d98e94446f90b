// Where the lower areas report to their application: a catalogue error
// (the code, where it arose and the message arguments), the text such an
// error would carry, ready error texts and trace messages, and the pieces
// a form's own error road puts together (the catalogue template, the
// application's onerror, the host's note and the error level). The
// platform global reports them; the lower areas reach it through
// Cy_ErrorReporterOf.
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>
#include <span>

class Cy_ErrorEventInfo;
class Cy_Object;

class Cy_ErrorReporter {
public:
    // Reports a catalogue error: source object, source unit and line say
    // where it arose; fire non-zero asks for the application's onerror.
    // Ignored once closing.
    virtual void OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int line,
                               std::span<const Cy_FmtArg> args) = 0;
    // The form the managers' worker threads report in: the message is the
    // text alone, and the error object the object given, else the
    // application object.
    virtual void OnSystemError(int fire, int32_t code, int32_t threadId, const Cy_Object* object, const char* file,
                               int line, std::span<const Cy_FmtArg> args) = 0;
    // The text of a catalogue error as the error road would report it;
    // empty for an unknown or filtered code and once closing.
    virtual Cy_XString GetErrorMsg(uint32_t code, const Cy_Object* source, const char* file, int line,
                                   std::span<const Cy_FmtArg> args) const = 0;
    // A trace message of a type and level, to the trace log and the host.
    virtual void FireSystemTrace(int type, int level, const Cy_XString& text) = 0;
    // A ready error text of a kind and level, raised as a system message
    // that the host hears too. Ignored once closing.
    virtual void FireSystemError(int kind, int level, const Cy_XString& text) = 0;
    // The raw template of a catalogue code and its level: 1 found, 0 the
    // catalogue lacks the code, -1 filtered or closing.
    virtual int LookupErrorTemplate(int32_t code, Cy_XString& text, int& level) const = 0;
    // 1 when the application's onerror would run; fires it with info.
    virtual int CanFireOnError() = 0;
    virtual void FireOnError(Cy_ErrorEventInfo* info) = 0;
    // Tells the host of an error reported for the application, with what
    // it was about: the arguments its text was filled with and, for a
    // script's error, the file and line (Cy_PlatformEventHandler::
    // ErrorReportedAbout).
    virtual void NoteErrorForHost(int32_t code, const Cy_XString& message, std::span<const Cy_FmtArg> args = {},
                                  const char* file = nullptr, int line = 0) = 0;
    // The application's "errorlevel" setting.
    virtual int32_t GetAppErrorLevel() const = 0;
    // 1 when the application runs with its diagnostic reports on (the
    // system log); the lower areas write their own log lines only then.
    virtual int32_t IsSystemLogMode() const = 0;

protected:
    ~Cy_ErrorReporter() = default;
};

// The error reporter of an application; null for none, or before any
// platform global registered the service.
inline Cy_ErrorReporter* Cy_ErrorReporterOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_ErrorReporter>::Find(global);
}
