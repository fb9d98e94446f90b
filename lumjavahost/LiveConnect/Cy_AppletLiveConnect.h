// Cy_AppletLiveConnect: what the LiveConnect natives do, on ids. An
// applet's JSObject carries an id of the handle table: a window id (the
// applet's component, from getWindow) or a value id (a script value, from
// call and getMember). Each member here takes and gives ids and engine
// values only, runs its script work on the window thread (through
// Cy_AppletWindowThread) and answers 0, false or nothing for a stale id
// or one of the other kind. The JNI exports (Cy_AppletLiveConnectJni.cpp)
// convert Java values on the calling thread and call these.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <jni.h>

#include <cstdint>
#include <vector>

class Cy_Component;

class Cy_AppletLiveConnect {
public:
    // Arguments of a call: at most this many values are prepared; an array
    // of this many or more passes none.
    static constexpr int kMaxCallArguments = 512;

    // A new window id for the applet of that identity; 0 when no component
    // shows it.
    static uint32_t WindowOf(int32_t identity);
    // The parent form of the window id's component runs name with the
    // arguments; its result as a new value id, 0 when there is no
    // component or form or the call fails.
    static uint32_t Call(uint32_t windowId, const Cy_XString& name, const std::vector<Cy_Variant>& arguments);
    // The member of the value id's object as a new value id; 0 for the
    // empty name, a value that holds no object or a failed read.
    static uint32_t GetMember(uint32_t valueId, const Cy_XString& name);
    // Sets the member of the value id's object; removing sets it EMPTY.
    static void SetMember(uint32_t valueId, const Cy_XString& name, const Cy_Variant& value);
    static void RemoveMember(uint32_t valueId, const Cy_XString& name);
    // The value's text; the empty text for anything but a live value id.
    static Cy_XString ToText(uint32_t valueId);
    // The Java object let go of its id.
    static void Finalize(uint32_t id);
    // The component named name in the form of any registered applet's
    // component, when it shows an applet; null otherwise.
    static Cy_Component* FindApplet(const Cy_XString& name);

    // The natives bound to the JSObject class of a loader, for classes the
    // runtime does not find the exports of by name; 0 on success.
    static int RegisterJSObjectNatives(JNIEnv* env, jclass jsObject);
};
