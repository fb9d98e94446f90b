// What the communication manager reads of the application whose request
// it runs: the HTTP time-outs, retries and keep-alive, the bounds of one
// transfer, the User-Agent, the cookies and remembered credentials, where
// the application's shared variables may travel as cookies, and the text
// of an HTTP status. The platform global answers them; Comm reaches them
// through Cy_HttpSettingsOf.
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/AppServices/Cy_ServiceSlot.h"

#include <cstdint>
#include <span>

class Cy_CookieManager;
class Cy_GlobalVariableContext;
class Cy_HttpAuthMap;
class Cy_Object;

class Cy_HttpSettings {
public:
    // The application's settings, or what a start without an application
    // object uses.
    virtual int32_t GetHttpTimeout() const = 0;
    virtual int32_t GetProxyTimeout() const = 0;
    virtual int32_t GetHttpRetry() const = 0;
    virtual int32_t GetProxyRetry() const = 0;
    virtual int32_t UseHttpKeepAlive() const = 0;
    // The most bytes of a body in MiB (of a download into a file) and the
    // seconds a whole exchange may take.
    virtual int32_t GetHttpTransferLimit() const = 0;
    virtual int32_t GetHttpDownloadLimit() const = 0;
    virtual int32_t GetHttpTransferTime() const = 0;
    // The User-Agent of every request.
    virtual Cy_XString GetUserAgent() const = 0;
    // The cookies and remembered credentials every connection shares.
    virtual Cy_CookieManager& GetCookieManager() = 0;
    virtual Cy_HttpAuthMap& GetHttpAuthMap() = 0;
    // 1 when a full URL has the application definition's origin: only
    // there the shared variables travel as cookies.
    virtual int32_t IsApplicationOrigin(const Cy_XString& fullUrl) const = 0;
    // The application's global variables (their shared ones travel as
    // cookies, an answer's variables update them), and whether an answer's
    // cookies become variables too (0: they do).
    virtual Cy_GlobalVariableContext* GetGlobalVariableContext() = 0;
    virtual int32_t AddCookieToVariable() const = 0;
    // The byte count of the last upload or download request sent.
    virtual void SetTransferSize(int32_t bytes) = 0;
    // The message of an HTTP status's catalogue code (with an object in the
    // short form of the error road).
    virtual Cy_XString GetHttpErrorMsg(int32_t status, const Cy_Object* object, const char* file, int line,
                                       std::span<const Cy_FmtArg> args) const = 0;

protected:
    ~Cy_HttpSettings() = default;
};

// The HTTP settings of an application; null for none, or before any
// platform global registered the service.
inline Cy_HttpSettings* Cy_HttpSettingsOf(Cy_PlatformGlobal* global)
{
    return Cy_ServiceSlot<Cy_HttpSettings>::Find(global);
}
