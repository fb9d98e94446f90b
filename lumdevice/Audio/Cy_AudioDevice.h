// Cy_AudioDevice: what the audio player and recorder share on top of the
// device object: plain script variables of their own, and the completions
// of the two audio event infos.
//
// Requests that stop or pause leave the object's variable `reason` (5 for a
// stop, 6 for a pause, 2 for a resume) for the scripts to read; a script may
// add variables of its own the same way, by writing a name no row holds.
//
// In mobile mode the completions carry these values after the target:
//
//   AudioEventInfo       reason (integer), url (text), currentpos (integer)
//   AudioErrorEventInfo  url (text), currentpos (integer), statuscode
//                        (integer), errormsg (text)
//
// A list of another length or with a value of another kind leaves every
// field at its default; the event fires all the same.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>

class Cy_AudioDevice : public Cy_DeviceObject {
public:
    // The values a stop, a pause and a resume leave in `reason`.
    enum : int32_t { kReasonResume = 2, kReasonStop = 5, kReasonPause = 6 };

    // The variables answer after the member rows and children, as
    // references, so a script's write lands in the variable itself.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    using Cy_DeviceObject::AddVariable;
    // Adds the variable or replaces the value of the one of that name.
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    int32_t DelVariable(const Cy_XString& name) override;

    // The variables go with the events: a variable holding an object that
    // holds this one would otherwise keep both alive.
    void OnDestroy() override;

protected:
    Cy_AudioDevice() = default;

    // Sets the variable `reason`, making it on first use.
    void SetReason(int32_t reason);

    // The completion of slot with an AudioEventInfo / AudioErrorEventInfo.
    int32_t DeliverAudio(int slot, const Cy_Variant* values, int count);
    int32_t DeliverAudioError(int slot, const Cy_Variant* values, int count);

private:
    Cy_VariableArray m_variables;
};
