// The HTTP object's script surface: its properties and events, the
// variables scripts add to it and their enumeration, and the UI-thread end
// of an asynchronous transfer (httpupprocess and httpload, which the
// platform window calls for messages 3857 and 3858).
#include "lumwidgets/Net/Cy_HttpObject.h"

#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}

// Notes the events it hears as "event code/status message".
class Heard : public Cy_Object {
public:
    int32_t OnStatus(const Cy_Object* sender, Cy_Object* info)
    {
        senders.push_back(sender);
        log.push_back("status " + std::to_string(static_cast<Cy_HttpObjStatusEventInfo*>(info)->status));
        return 0;
    }
    int32_t OnLoad(const Cy_Object* sender, Cy_Object* info)
    {
        senders.push_back(sender);
        auto* load = static_cast<Cy_HttpObjLoadEventInfo*>(info);
        log.push_back("load " + std::to_string(load->errorCode) + " " + load->errorMessage.GetString());
        return 0;
    }
    std::vector<std::string> log;
    std::vector<const Cy_Object*> senders;
};

class HttpObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        http = static_cast<Cy_HttpObject*>(Cy_HttpObject::GetClassObject()->CreateInstanceObject());
        ASSERT_TRUE(http);
    }
    std::string Get(const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(http->GetProperty(Cy_XString(name), value), 0) << name;
        return Text(value);
    }
    Cy_EventObject* Event(const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(http->GetProperty(Cy_XString(name), value), 0) << name;
        return static_cast<Cy_EventObject*>(value.Deref().ToObject());
    }
    int32_t Deliver(const char* method, Cy_Object* target, int32_t value)
    {
        Cy_Variant args[2];
        args[0].SetObjectValue(target, 0);
        args[1].Set(value);
        Cy_Variant result;
        return http->CallMethod(Cy_XString(method), args, 2, result);
    }

    Cy_ObjectPtrT<Cy_HttpObject> http;
};

TEST_F(HttpObjectTest, PropertiesAndEvents)
{
    EXPECT_EQ(Get("timeout"), "30");
    EXPECT_EQ(Get("retry"), "3");
    EXPECT_EQ(Get("async"), "true");
    EXPECT_EQ(Get("name"), "");
    ASSERT_EQ(http->SetProperty(Cy_XString("timeout"), Cy_Variant(int32_t(-4))), 0);
    ASSERT_EQ(http->SetProperty(Cy_XString("retry"), Cy_Variant(int32_t(10))), 0);
    Cy_Variant off;
    off.SetBoolean(0);
    ASSERT_EQ(http->SetProperty(Cy_XString("async"), off), 0);
    EXPECT_EQ(Get("timeout"), "-4");
    EXPECT_EQ(Get("retry"), "10");
    EXPECT_EQ(Get("async"), "false");
    for (const char* name : {"onload", "onstatus", "onprogress", "onerror", "onsuccess"}) {
        Cy_EventObject* event = Event(name);
        ASSERT_NE(event, nullptr) << name;
        EXPECT_STREQ(event->GetName(), name);
        EXPECT_EQ(Event(name), event) << name;
        EXPECT_NE(http->SetProperty(Cy_XString(name), Cy_Variant(int32_t(1))), 0) << name;
    }
}

TEST_F(HttpObjectTest, TheUiThreadFiresStatusAndLoadForTheObjectTheMessageNames)
{
    Cy_ObjectPtrT<Heard> heard = new Heard;
    // Without handlers nothing is made; httpload answers -1 either way.
    EXPECT_EQ(Deliver("httpupprocess", http.Get(), 5), 0);
    EXPECT_EQ(Deliver("httpload", http.Get(), 0), -1);
    Event("onstatus")->AddHandler(heard.Get(), static_cast<CY_EVENT_HANDLER>(&Heard::OnStatus));
    Event("onload")->AddHandler(heard.Get(), static_cast<CY_EVENT_HANDLER>(&Heard::OnLoad));

    for (int32_t status : {0, 1, 99, 150, -3})
        EXPECT_EQ(Deliver("httpupprocess", http.Get(), status), 0);
    http->LoadResult().errorCode = -7;
    http->LoadResult().errorMessage = "Success";
    EXPECT_EQ(Deliver("httpload", http.Get(), 0), -1);
    // A first value that is no HTTP object is ignored.
    Cy_ObjectPtr stranger = new Cy_Object;
    EXPECT_EQ(Deliver("httpupprocess", stranger.Get(), 50), 0);
    EXPECT_EQ(Deliver("httpload", stranger.Get(), 0), -1);

    EXPECT_EQ(heard->log, (std::vector<std::string>{"status 0", "status 1", "status 99", "status 100", "status 0",
                                                    "load -7 Success"}));
    for (const Cy_Object* sender : heard->senders)
        EXPECT_EQ(sender, http.Get());
    // The record itself is left for the next transfer.
    EXPECT_EQ(http->LoadResult().errorCode, -7);

    http->OnDestroy();
    EXPECT_EQ(http->onload, nullptr);
    EXPECT_EQ(http->onstatus, nullptr);
}

TEST_F(HttpObjectTest, VariablesAreFoundDeletedAndEnumeratedAfterTheProperties)
{
    ASSERT_EQ(http->AddVariable(Cy_XString("shown"), Cy_Variant(int32_t(1)), 0), 0);
    ASSERT_EQ(http->AddVariable(Cy_XString("hidden"), Cy_Variant(int32_t(2)), 1), 0);
    ASSERT_EQ(http->AddVariable(Cy_XString("fixed"), Cy_Variant(int32_t(3)), 2), 0);
    Cy_Variant value;
    ASSERT_EQ(http->GetVariable(Cy_XString("hidden"), value, 0), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 2);
    ASSERT_EQ(http->SetVariable(Cy_XString("shown"), Cy_Variant(int32_t(9))), 0);
    ASSERT_EQ(http->GetVariable(Cy_XString("shown"), value, 0), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 9);

    std::vector<std::string> names;
    Cy_XString name;
    for (int at = http->GetNextEnumerable(-1, name, 1); at >= 0; at = http->GetNextEnumerable(at, name, 1))
        names.push_back(name.GetString());
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "shown");
    EXPECT_EQ(names.back(), "fixed");
    EXPECT_EQ(http->GetNextEnumerable(-2, name, 1), -2);

    EXPECT_EQ(http->DelVariable(Cy_XString("fixed")), -1);
    EXPECT_EQ(http->DelVariable(Cy_XString("shown")), 0);
    EXPECT_EQ(http->DelVariable(Cy_XString("shown")), -5);
    // A variable that holds no function cannot be called.
    Cy_Variant result;
    EXPECT_EQ(http->CallMethod(Cy_XString("hidden"), nullptr, 0, result), int32_t(0x85000001));
    EXPECT_EQ(http->CallMethod(Cy_XString("ongo"), nullptr, 0, result), 0);
}

}  // namespace
