// The launcher control's event connection point.
#include "Cy_QJLauncherEvents_p.h"

#include "Cy_QJLauncherIds.h"

// The sink answers the event interface, or at least IDispatch, which is
// all the firing calls.
Cy_QJLauncherEventPoint::Cy_QJLauncherEventPoint(IConnectionPointContainer& owner)
    : SinkConnectionPoint(owner, DIID__ILumetraLauncherEvents, {true, CONNECT_E_NOCONNECTION})
{
}

void Cy_QJLauncherEventPoint::FireError(int32_t code, const std::u16string& message)
{
    // Sinks() holds each sink for its call: a sink may unadvise itself or
    // another while it runs. Every sink held was taken as the event
    // interface or as IDispatch, both called through IDispatch.
    for (IUnknown* held : Sinks()) {
        IDispatch* sink = static_cast<IDispatch*>(static_cast<void*>(held));
        VARIANT args[2];
        VariantInit(&args[0]);
        VariantInit(&args[1]);
        args[0].vt = VT_BSTR;
        args[0].bstrVal = SysAllocStringLen(message.data(), UINT(message.size()));
        args[1].vt = VT_I4;
        args[1].lVal = code;
        DISPPARAMS params {args, nullptr, 2, 0};
        VARIANT result;
        VariantInit(&result);
        (void)sink->Invoke(DISPID_LL_EVENT_ERROR, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result,
                           nullptr, nullptr);
        VariantClear(&result);
        VariantClear(&args[0]);
        sink->Release();
    }
}
