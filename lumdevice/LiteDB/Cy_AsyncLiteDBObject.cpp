// Cy_AsyncLiteDBObject: the completions of the local-database objects,
// reported from their workers and fired on the script thread.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBObject.h"

#include "lumdevice/Async/Cy_AsyncErrorCatalogue.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"

bool Cy_AsyncLiteDBObject::IsDesignMode() const
{
    // Any one of three sources is enough: the two process-wide flags, asked first, or the
    // application state of this object's platform global. Without a state the answer is false.
    if (Cy_DesignMode::IsOn() || ::IsDesign())
        return true;
    Cy_AppState* state = Cy_AppStateOf(GetPlatformGlobal());
    return state && state->IsDesignMode() != 0;
}

int32_t Cy_AsyncLiteDBObject::MessageProc(int32_t number, const Cy_Variant* args, int argc, Cy_Variant&)
{
    using Kind = Cy_PostedValues::Kind;
    // A completion comes in two shapes. When the first value is an event info object, it is fired
    // as it stands; otherwise the values are plain ones and an info is built from them below.
    const bool handed = argc > 0 && args && args[0].Deref().ToObject() &&
                        dynamic_cast<Cy_EventInfo*>(args[0].Deref().ToObject());
    if (number == m_successNumber) {
        if (handed)
            return FireCompletion<Cy_AsyncLiteDBEventInfo>(kOnSuccess, args, argc);
        return Deliver<Cy_AsyncLiteDBEventInfo>(kOnSuccess, args, argc,
                                                [](Cy_AsyncLiteDBEventInfo& info, const Cy_PostedValues& posted) {
                                                    // Plain values are the reason and then the return
                                                    // value, so (5, true) gives reason 5 and returnvalue
                                                    // true. The second is taken whatever its kind.
                                                    if (posted.Is(0, Kind::Int))
                                                        info.reason = posted.Int(0);
                                                    if (posted.Count() > 1)
                                                        info.returnvalue.SetValue(posted.At(1));
                                                });
    }
    if (number == m_errorNumber) {
        if (handed)
            return FireCompletion<Cy_AsyncLiteDBErrorEventInfo>(kOnError, args, argc);
        return Deliver<Cy_AsyncLiteDBErrorEventInfo>(
            kOnError, args, argc, [](Cy_AsyncLiteDBErrorEventInfo& info, const Cy_PostedValues& posted) {
                // The order is status code, text, database code, database text. Each place is
                // tested by itself: a value of the wrong kind leaves its field at the default and
                // does not shift the others.
                if (posted.Is(0, Kind::Int))
                    info.statuscode = posted.Int(0);
                if (posted.Is(1, Kind::Text))
                    info.errormsg = posted.Text(1);
                if (posted.Is(2, Kind::Int))
                    info.ldberrorcode = posted.Int(2);
                if (posted.Is(3, Kind::Text))
                    info.ldberrormsg = posted.Text(3);
            });
    }
    // Any other message number is ignored and fires nothing.
    return 0;
}

void Cy_AsyncLiteDBObject::ReportSuccess(const Cy_AsyncRequest& request, int32_t reason, const Cy_Variant* value)
{
    // The smart pointer holds the info until the method returns. If none could be made, no event
    // follows.
    Cy_ObjectPtrT<Cy_AsyncLiteDBEventInfo> info = new Cy_AsyncLiteDBEventInfo;
    if (!info)
        return;
    info->SetEventID(Cy_XString("onsuccess"));
    info->reason = reason;
    // Without a value, returnvalue keeps its default.
    if (value)
        info->returnvalue.SetValue(value->Deref());
    (void)Complete(request, m_successNumber, info.Get());
}

void Cy_AsyncLiteDBObject::ReportError(const Cy_AsyncRequest& request, int32_t code, int32_t dbCode,
                                       const Cy_XString& dbText)
{
    // The event carries the code and text the catalogue returns, not the code passed in.
    const Cy_AsyncError error = CyAsyncLookupError(CyAsyncLiteDBErrors(), code);
    Cy_ObjectPtrT<Cy_AsyncLiteDBErrorEventInfo> info = new Cy_AsyncLiteDBErrorEventInfo;
    if (!info)
        return;
    info->SetEventID(Cy_XString("onerror"));
    info->statuscode = error.code;
    info->errormsg = error.text;
    info->ldberrorcode = dbCode;
    info->ldberrormsg = dbText;
    (void)Complete(request, m_errorNumber, info.Get());
}

void Cy_AsyncLiteDBObject::ReportStatus(const Cy_AsyncRequest& request, int32_t statuscode, int32_t dbCode,
                                        const Cy_XString& dbText)
{
    Cy_ObjectPtrT<Cy_AsyncLiteDBErrorEventInfo> info = new Cy_AsyncLiteDBErrorEventInfo;
    if (!info)
        return;
    // The catalogue is not consulted here, which is the difference from ReportError: the status
    // goes out as given and errormsg keeps its default.
    info->SetEventID(Cy_XString("onerror"));
    info->statuscode = statuscode;
    info->ldberrorcode = dbCode;
    info->ldberrormsg = dbText;
    (void)Complete(request, m_errorNumber, info.Get());
}
