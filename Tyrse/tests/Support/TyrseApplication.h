// An application as the push client's tests meet it, headless: the
// engine's set-up (platform window, core classes, communication workers),
// a type definition fetched from a loopback folder server that sends
// "Tyrse" to the module of that name (the module agent loads libTyrse.so),
// and forms built from a definition's Objects section and script. The UI
// thread is the test's: PumpUntil dispatches its messages (the fixture is
// lumcore's served application).
//
//   tyrse_test::TyrseApplication app;
//   if (!tyrse_test::StartOrSkip(app)) return;   // skipped, or failed
//   Cy_FormBase* form = app.Build("<Tyrse id=\"push\"/>");
//   Cy_PushObject* push = tyrse_test::PushObjectOf(*form);
#pragma once

#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"
#include "Tyrse/Object/Cy_PushObject.h"
#include "tests/PlatformLib/Registry/ServedApplication_p.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include <cstdint>

namespace tyrse_test {

using core_test::Bytes;
using core_test::CallWithObject;
using core_test::StartOrSkip;
using core_test::Text;

// The three class objects as the library made them: registration renames
// them after the table and sets their status; the test program goes on
// using the same objects after the scene.
class KeptClassNames {
public:
    KeptClassNames()
    {
        for (int i = 0; i < 3; ++i) {
            m_names[i] = Of(i)->GetClassName();
            m_status[i] = Of(i)->GetStatus();
        }
    }
    ~KeptClassNames()
    {
        for (int i = 0; i < 3; ++i) {
            Of(i)->SetClassName(m_names[i]);
            Of(i)->SetStatus(m_status[i]);
        }
    }
    KeptClassNames(const KeptClassNames&) = delete;
    KeptClassNames& operator=(const KeptClassNames&) = delete;

private:
    static Cy_ClassObjectBase* Of(int index)
    {
        Cy_ClassObjectBase* const objects[] = {Cy_PushObject::GetClassObject(), Cy_ErrEventInfo::GetClassObject(),
                                               Cy_KeepAliveEventInfo::GetClassObject()};
        return objects[index];
    }

    const char* m_names[3] = {};
    uint32_t m_status[3] = {};
};

// An application on the engine's set-up (platform window, core classes,
// communication workers) whose type definition, fetched from a served
// folder, sends "Tyrse" to the module of that name.
class TyrseApplication : public core_test::ServedApplication<KeptClassNames> {
public:
    static constexpr const char* kTypeDefinition =
        "<TypeDefinition><Services><Service prefixid=\"Base\" type=\"form\" url=\"./\"/></Services>"
        "<Components>"
        "<Component id=\"Tyrse\" type=\"BIN\" classname=\"Tyrse\" module=\"Tyrse\"/>"
        "</Components></TypeDefinition>";

    TyrseApplication() : ServedApplication(kTypeDefinition) {}
};

// The push client object a form holds under an id (null when none).
inline Cy_PushObject* PushObjectOf(Cy_FormBase& form, const char* id = "push")
{
    return dynamic_cast<Cy_PushObject*>(form.GetInvisibleObject(Cy_XString(id), 0));
}

}  // namespace tyrse_test
