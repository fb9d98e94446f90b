// Cy_PlatformEventHandler: what a host that embeds the engine (the IDE, the
// generator, a runtime shell) hears from it: loads completed and titles
// changed, and a set of requests the engine itself never makes but that
// hosts keep in the same table.
//
// A host derives from this class and overrides what it needs; the defaults
// answer as an absent host would. The engine never counts, owns or frees
// the handler it is given. The order of the virtual operations below is
// part of the interface with hosts built separately: new operations go at
// the end.
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <span>

// The kind of window a NewWindow request asks for; the form layer gives the
// values their names.
enum Cy_WindowType : int32_t;

class Cy_PlatformEventHandler : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_PlatformEventHandler();
    ~Cy_PlatformEventHandler() override;

    const char* GetTypeName() const override;

    // Once the application has been built, just before the build reports
    // success. 0.
    virtual int32_t AddHandlerAll();
    // With the application definition URL after every build, and with a
    // form's URL once that form has loaded.
    virtual void LoadCompleted(const Cy_XString& url);
    // With a form's new title.
    virtual void ChangedTitle(const Cy_XString& title);
    // Requests hosts may act on; -2 when unhandled.
    virtual int32_t ChangeTrayIcon(const Cy_XString& icon);
    virtual int32_t ExecBrowser(const Cy_XString& url);
    virtual int32_t setTrayIconToolTipText(const Cy_XString& text1, const Cy_XString& text2);
    virtual int32_t NewWindow(Cy_WindowType type, const Cy_XString& text1, const Cy_XString& text2,
                              const Cy_XString& text3, const Cy_XString& text4, int32_t value1, int32_t value2,
                              int32_t value3, int32_t value4, Cy_Variant& result);
    // Notifications hosts may answer; -1 when unhandled.
    virtual int32_t BeforeClose(int32_t& value);
    virtual int32_t Closing(int32_t& value);
    virtual int32_t Close(Cy_Variant& value);
    virtual int32_t BeforeExit(int32_t& value);
    virtual int32_t Exit();
    // A form's SendToBrowser, its three arguments passed through untouched.
    virtual int32_t SendToBrowser(void* first, void* second, void* third);
    virtual int32_t SystemError(const Cy_XString& message);
    virtual int32_t AttachCompleted(const Cy_XString& text);
    virtual int32_t Communication(int32_t value);
    virtual int32_t BeforeNavigate(const Cy_XString& url);
    virtual int32_t GlobalVariableComplete(const Cy_XString& text);
    // Every error the engine reports for the application, as its catalogue
    // code and message (code 0 for a failure the application's own script
    // threw), on the thread that reports it: a worker's for a failed load.
    // Nothing is asked back; the default lets it go.
    virtual void ErrorReported(int32_t code, const Cy_XString& message);
    // The same report with what it was about, for a host that words its
    // own line: the arguments the catalogue's text was filled with, in
    // order (a report may carry more than its text names: the class beside
    // the module that did not load), and the file and line of a script's
    // error (null and 0 for the engine's own). The default hands the report
    // to ErrorReported.
    virtual void ErrorReportedAbout(int32_t code, const Cy_XString& message, std::span<const Cy_FmtArg> args,
                                    const char* file, int line);
};
