// Cy_AsyncLiteDBObject: what the local-database connection and statement
// share on top of the request frame: their two events, the completion
// messages that fire them, the error report their workers send, and the
// checks every script method starts with.
//
// A worker reports a success with a LiteDBEventInfo and a failure with a
// LiteDBErrorEventInfo, both handed to the script thread through the
// platform window; the window calls MessageProc, which fires the info it
// was handed. In mobile mode the host posts the outcome as plain values
// instead: MessageProc then fills a new info from them (success: reason,
// returnvalue; error: statuscode, errormsg, ldberrorcode, ldberrormsg), a
// value that is missing or of another kind leaving its field as it is.
#pragma once

#include "lumdevice/Async/Cy_AsyncDeviceObject.h"
#include "lumdevice/EventInfo/Cy_LiteDBEventInfos.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_AsyncLiteDBObject : public Cy_AsyncDeviceObject {
public:
    // Event slots.
    enum : int { kOnSuccess = 0, kOnError = 1 };

    int32_t MessageProc(int32_t number, const Cy_Variant* args, int argc, Cy_Variant& result) override;

    // Whether the object's application runs in design mode, where the
    // operations run at once on the calling thread.
    bool IsDesignMode() const;

protected:
    // successNumber and errorNumber: the class's two completion messages.
    Cy_AsyncLiteDBObject(int32_t successNumber, int32_t errorNumber)
        : m_successNumber(successNumber), m_errorNumber(errorNumber)
    {
    }

    // On the worker: fires onsuccess with reason and, when given, value.
    void ReportSuccess(const Cy_AsyncRequest& request, int32_t reason, const Cy_Variant* value);
    // On the worker: fires onerror with the catalogue's code and text for
    // code (or the system error, see CyAsyncLookupError) and the database's
    // own code and text.
    void ReportError(const Cy_AsyncRequest& request, int32_t code, int32_t dbCode, const Cy_XString& dbText);
    // On the worker: fires onerror with statuscode alone set, or with the
    // database's code and text beside it.
    void ReportStatus(const Cy_AsyncRequest& request, int32_t statuscode, int32_t dbCode = 0,
                      const Cy_XString& dbText = Cy_XString());

private:
    const int32_t m_successNumber;
    const int32_t m_errorNumber;
};
