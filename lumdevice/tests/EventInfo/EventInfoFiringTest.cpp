// Infos as a handler fires them, through the application's platform
// window: first a small device class that makes its infos the way the
// firing classes' handlers do (Deliver, DeliverError), read by a native
// listener; then the firing classes themselves, read by script handlers.
#include "tests/Support/DeviceApplication.h"

#include "lumdevice/Core/Cy_DeviceRows.h"
#include "lumdevice/EventInfo/Cy_SmsEventInfos.h"

#include "lumbase/value/Cy_DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Two events: a message info with no values and the error form.
class InfoFirer : public Cy_DeviceObject {
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    enum : int { kOnMessage, kOnError };

    int32_t msg_message(const Cy_Variant*, int, Cy_Variant&) { return Deliver<Cy_SmsEventInfo>(kOnMessage); }
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant&)
    {
        return DeliverError<Cy_SmsErrorEventInfo>(kOnError, values, count);
    }
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&InfoFirer::msg_message>(3921, "onmessage"),
    CyDeviceMessage<&InfoFirer::msg_error>(3925, "onerror"),
};
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(InfoFirer, kMessages)

// Keeps every info it hears.
class Listener : public Cy_Object {
public:
    int32_t Hear(const Cy_Object*, Cy_Object* info)
    {
        heard.emplace_back(info);
        return 0;
    }
    std::vector<Cy_ObjectPtr> heard;
};

std::string Read(Cy_Object& info, const char* property)
{
    Cy_Variant out;
    EXPECT_EQ(info.GetProperty(Cy_XString(property), out), 0) << property;
    return out.Deref().IsEmpty() ? "(empty)" : device_test::Text(out.Deref().ToString());
}

class EventInfoFiring : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!device_test::StartOrSkip(app))
            return;
        firer = new InfoFirer;
        listener = new Listener;
        for (auto [slot, name] : {std::pair{InfoFirer::kOnMessage, "onmessage"},
                                  std::pair{InfoFirer::kOnError, "onerror"}})
            firer->EventAt(slot, name)->AddHandler(listener.Get(), CyEventHandler(&Listener::Hear));
        ready = true;
    }
    void TearDown() override
    {
        if (firer)
            firer->OnDestroy();
    }

    // Posts number with values as a host would and lets the window hand
    // it over; the one info heard.
    Cy_Object* Fire(int32_t number, std::initializer_list<Cy_Variant> values = {})
    {
        const size_t before = listener->heard.size();
        EXPECT_EQ(device_test::PostToObject(app, firer.Get(), number, values), 0);
        EXPECT_TRUE(app.PumpUntil([&] { return listener->heard.size() > before; }));
        app.PumpPending();
        EXPECT_EQ(listener->heard.size(), before + 1) << "one event per message";
        return listener->heard.size() > before ? listener->heard.back().Get() : nullptr;
    }

    device_test::DeviceApplication app;
    Cy_ObjectPtrT<InfoFirer> firer;
    Cy_ObjectPtrT<Listener> listener;
    bool ready = false;
};

// On a desktop a fired message info reads its start values: smsid -1 and
// empty texts; the info was made by the handler (no class-object
// reference) yet answers its registered name.
TEST_F(EventInfoFiring, AMessageInfoReadsItsStartValues)
{
    if (!ready)
        return;
    Cy_Object* info = Fire(3921);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Read(*info, "smsid"), "-1");
    EXPECT_EQ(Read(*info, "phonenumber"), "");
    EXPECT_EQ(Read(*info, "message"), "");
    EXPECT_EQ(Read(*info, "eventid"), "onmessage");
    EXPECT_STREQ(info->GetTypeName(), "SmsEventInfo");
    EXPECT_EQ(info->GetClassObjectBase(), nullptr);
}

// A fired error info: its desktop defaults whatever is posted, the posted
// pair in mobile mode; errortype reads empty either way.
TEST_F(EventInfoFiring, ErrorInfosCarryDefaultsOnTheDesktop)
{
    if (!ready)
        return;
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "mobile" : "desktop");
        std::optional<device_test::MobileMode> mode;
        if (mobile)
            mode.emplace();
        Cy_Object* info = Fire(3925, {Cy_Variant(int32_t(1101)), Cy_Variant(Cy_XString("text"))});
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(Read(*info, "statuscode"), mobile ? "1101" : "0");
        EXPECT_EQ(Read(*info, "errormsg"), mobile ? "text" : "");
        EXPECT_EQ(Read(*info, "errortype"), "(empty)");
        EXPECT_EQ(Read(*info, "smsid"), "0");
    }
}

}  // namespace

namespace {

// The firing classes themselves, as a form's script handlers read their
// infos: a desktop message send (its info keeps smsid -1), then a reading
// a mobile host posts as 1, 2, 3 and a position whose source it gives as
// 2.
TEST(EventInfoScript, HandlersReadTheFiringClassesInfos)
{
    device_test::DeviceApplication app;
    if (!device_test::StartOrSkip(app))
        return;
    const char* script =
        "var log = '';\n"
        "function on_send(o, e) { log += e.eventid + ':' + e.smsid + ';'; }\n"
        "function on_reading(o, e) { log += e.eventid + ':' + e.xpos + ',' + e.ypos + ',' + e.zpos + ',' + "
        "e.accuracy + ';'; }\n"
        "function on_position(o, e) { log += e.eventid + ':' + e.sourcetype + ',' + e.timestamp + ',' + "
        "(e.coords == g.coords) + ';'; }\n"
        "function send() { s.addEventHandler('onsendmessage', on_send, this); return s.sendMessage(); }\n"
        "function attach() { a.addEventHandler('onrecvsuccess', on_reading, this);"
        " g.addEventHandler('onrecvsuccess', on_position, this); return ''; }\n"
        "function heard() { var was = log; log = ''; return was; }\n";
    Cy_FormBase* form = app.Build("<Sms id=\"s\"/><Acceleration id=\"a\"/><Geolocation id=\"g\"/>", script);
    ASSERT_NE(form, nullptr);
    Cy_Object* acceleration = form->GetInvisibleObject(Cy_XString("a"), 0);
    Cy_Object* geolocation = form->GetInvisibleObject(Cy_XString("g"), 0);
    ASSERT_NE(acceleration, nullptr);
    ASSERT_NE(geolocation, nullptr);

    EXPECT_EQ(app.Call("send"), "true");
    app.PumpPending();
    EXPECT_EQ(app.Call("heard"), "onsendmessage:-1;");

    app.Call("attach");
    device_test::MobileMode mobile;
    Cy_Variant when;
    when.SetDateTime(new Cy_DateTime(2027, 1, 1, 9, 30, 0, 0));
    ASSERT_EQ(device_test::PostToObject(app, acceleration, 3940,
                                        {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(3)), when,
                                         Cy_Variant(int32_t(4))}),
              0);
    ASSERT_EQ(device_test::PostToObject(app, geolocation, 3871,
                                        {Cy_Variant(Cy_XString("37.5 127.25 30 90 1.5 10 5")),
                                         Cy_Variant(int32_t(1234)), Cy_Variant(int32_t(2))}),
              0);
    app.PumpPending();
    EXPECT_EQ(app.Call("heard"), "onrecvsuccess:1,2,3,4;onrecvsuccess:WPS,1234,true;");
}

}  // namespace
