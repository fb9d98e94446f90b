// What the audio tests share: a form holding one audio object, watched
// through the event log of native listeners, and a request runner that
// tells whether the request posted anything (the posted message holds a
// count on its target until it is handled).
#pragma once

#include "tests/Support/DeviceEventLog.h"
#include "tests/Support/DeviceApplication.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace audio_test {

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

// The outcome of one request: its code, its result ("" when none was set)
// and whether it left a message on its way.
struct Outcome {
    int32_t code = 0;
    std::string result;
    bool posted = false;
};

inline std::string ResultText(const Cy_Variant& result)
{
    if (result.IsEmpty())
        return "";
    return device_test::Text(result.Deref().ToString());
}

template <class Device>
class AudioForm : public ::testing::Test {
protected:
    // A form whose Objects section declares one object of tag under the id
    // "a"; false (the test skipped or failed) when it holds none.
    bool Start(const char* tag, const std::string& script = "")
    {
        return device_test::StartOrSkip(app) && BuildForm(tag, script);
    }

    // Another form in the running application, in place of the one before
    // (which goes, with its object).
    bool BuildForm(const char* tag, const std::string& script = "")
    {
        if (app.form) {
            app.form->Destroy();
            app.form = nullptr;
        }
        log = device_test::EventLog();
        Cy_FormBase* form = app.Build(std::string("<") + tag + " id=\"a\"/>", script);
        device = form ? device_test::ObjectOf<Device>(*form, "a") : nullptr;
        if (!device)
            ADD_FAILURE() << "the form holds no " << tag;
        return device != nullptr;
    }

    // Listens to each event named.
    void ListenAll(std::initializer_list<const char*> events)
    {
        for (const char* event : events)
            ASSERT_TRUE(log.Listen(*device, event)) << event;
    }

    Outcome Request(const char* method, std::initializer_list<Cy_Variant> args = {})
    {
        const int32_t held = device->GetRefCount();
        Cy_Variant result;
        Outcome outcome;
        outcome.code = device_test::Invoke(*device, method, args, &result);
        outcome.result = ResultText(result);
        outcome.posted = device->GetRefCount() != held;
        return outcome;
    }

    // The object's variable of name as text, "-" when it has none.
    std::string Variable(const char* name) const
    {
        Cy_Variant value;
        if (device->GetVariable(Cy_XString(name), value, 0) != 0)
            return "-";
        return device_test::Text(value.Deref().ToString());
    }

    device_test::DeviceApplication app;
    device_test::EventLog log;
    Device* device = nullptr;
};

}  // namespace audio_test
