// Cy_ErrorEventInfo: the argument of the application's "onerror" event. It
// carries the object the error belongs to, the catalogue code, the message
// and, for network failures, the HTTP status with the request and location
// addresses. Handlers may write every property; the engine reads nothing
// back.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_ErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_ErrorEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ErrorEventInfo() = default;
    ~Cy_ErrorEventInfo() override;

    const char* GetTypeName() const override;

    Cy_Object* GetErrorObject() const { return m_errorObject.Get(); }
    void SetErrorObject(Cy_Object* object) { m_errorObject = object; }
    // The code is no property: scripts read it through getHexaErrorCode.
    int32_t GetErrorCode() const { return m_errorCode; }
    void SetErrorCode(int32_t code) { m_errorCode = code; }
    const Cy_XString& GetErrorType() const { return m_errorType; }
    void SetErrorType(const Cy_XString& type) { m_errorType = type; }
    const Cy_XString& GetErrorMsg() const { return m_errorMsg; }
    void SetErrorMsg(const Cy_XString& message) { m_errorMsg = message; }
    int32_t GetStatusCode() const { return m_statusCode; }
    void SetStatusCode(int32_t status) { m_statusCode = status; }
    const Cy_XString& GetRequestUri() const { return m_requestUri; }
    void SetRequestUri(const Cy_XString& uri) { m_requestUri = uri; }
    const Cy_XString& GetLocationUri() const { return m_locationUri; }
    void SetLocationUri(const Cy_XString& uri) { m_locationUri = uri; }

    // --- script members ------------------------------------------------------------
    int32_t get_errorobj(Cy_Variant& out) const;
    int32_t set_errorobj(const Cy_Variant& value);
    int32_t set_errortype(const Cy_Variant& value);
    int32_t set_errormsg(const Cy_Variant& value);
    int32_t set_requesturi(const Cy_Variant& value);
    int32_t set_locationuri(const Cy_Variant& value);
    // The code as "0x" and eight hexadecimal digits; no value for a code
    // that does not give ten characters (0 gives "0x0").
    int32_t method_getHexaErrorCode(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_ObjectPtr m_errorObject;
    int32_t m_errorCode = 0;
    Cy_XString m_errorType;
    Cy_XString m_errorMsg;
    int32_t m_statusCode = 0;
    Cy_XString m_requestUri;
    Cy_XString m_locationUri;
};
