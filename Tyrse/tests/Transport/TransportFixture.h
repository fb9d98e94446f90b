// A push client object in a session with push_server.py: created under a
// platform global whose engine window is the test's own (the UI thread is
// the test's: PumpUntil dispatches), its iplist pointed at the server's
// ports, every frame it takes from the receive thread noted, onerror
// heard, and the system-log reports kept.
#pragma once

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/object/Cy_EventObject.h"
#include "platform/window/WinUser.h"
#include "tests/Object/PushObjectFixture.h"
#include "tests/Support/DebugCapture.h"
#include "tests/Support/EngineWindow.h"
#include "tests/Support/PushServer.h"
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/Queue/Cy_ServerKey.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tyrse_test {

// Notes the frames the receive thread hands over.
class NotingPushObject : public Cy_PushObject {
public:
    int32_t OnRecvFrame(PushFrameRecordPtr record) override
    {
        if (record) {
            const std::lock_guard<std::mutex> hold(lock);
            frames.push_back(std::string(record->command.GetString() ? record->command.GetString() : "") + ":" +
                             std::string(reinterpret_cast<const char*>(record->body.GetData()),
                                         size_t(record->body.GetLength())));
        }
        return Cy_PushObject::OnRecvFrame(std::move(record));
    }
    std::vector<std::string> Frames()
    {
        const std::lock_guard<std::mutex> hold(lock);
        return frames;
    }

    std::mutex lock;
    std::vector<std::string> frames;
};

class TransportErrorListener : public Cy_Object {
public:
    int32_t OnError(const Cy_Object*, Cy_Object* info)
    {
        auto* error = dynamic_cast<Cy_ErrEventInfo*>(info);
        heard.push_back({error ? error->errorcode : 1, error ? error->errormsg.GetString() : ""});
        return 0;
    }
    struct Heard {
        int32_t code;
        std::string message;
    };
    std::vector<Heard> heard;
};

class TransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenEngineWindow(global, window));
        object = new NotingPushObject;
        object->SetClassObjectBase(Cy_PushObject::GetClassObject());
        ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
        m_debug.Start();
    }
    void TearDown() override
    {
        m_debug.Stop();
        object->OnDestroy();
        object->SetParentObject(nullptr);
        object.Release();
        server.Stop();
        CloseEngineWindow(global, window);
    }

    // Starts the server and points the object at its ports (the closed
    // ones first), with the credentials u / s and short time limits.
    bool Start(const PushServer::Options& options, const char* channelType)
    {
        std::string why;
        if (!server.Start(options, why)) {
            ADD_FAILURE() << why;
            return false;
        }
        std::string list;
        for (int port : server.ClosedPorts())
            list += (list.empty() ? "" : ",") + std::string("127.0.0.1:") + std::to_string(port);
        for (int port : server.Ports())
            list += (list.empty() ? "" : ",") + std::string("127.0.0.1:") + std::to_string(port);
        Set("channeltype", channelType);
        Set("iplist", list.c_str());
        Set("userid", "u");
        Set("sessionid", "s");
        Set("timeout", int32_t(5));
        Set("keeptimeout", int32_t(5));
        return true;
    }
    void Set(const char* name, const char* text) { ASSERT_EQ(object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text))), 0) << name; }
    void Set(const char* name, int32_t value) { ASSERT_EQ(object->SetProperty(Cy_XString(name), Cy_Variant(value)), 0) << name; }

    // A script method of the object: its code, and the result in result.
    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return object->CallMethod(Cy_XString(method), args.empty() ? nullptr : args.data(), int(args.size()),
                                  result);
    }
    int32_t Call(const char* method, std::vector<Cy_Variant> args = {})
    {
        Cy_Variant result;
        const int32_t code = Call(method, std::move(args), result);
        lastResult = result;
        return code;
    }
    static Cy_Variant Text(const char* text) { return Cy_Variant(Cy_XString(text)); }

    int32_t ErrorCode() { return Read(*object, "errorcode").ToInt32(); }
    std::string ErrorMsg() { return Read(*object, "errormsg").ToString().GetString(); }

    // Waits, pumping, until the server logged count frames of a command.
    bool PumpForFrames(const std::string& command, size_t count, int limitMs = 10000)
    {
        return PumpUntil([&] { return server.Received(command).size() >= count; }, limitMs);
    }
    // Connects and waits until the server has the keep-alive.
    void ConnectAndSettle()
    {
        ASSERT_EQ(Call("connect"), 0);
        ASSERT_EQ(lastResult.ToInt32(), 1) << ErrorCode() << " " << ErrorMsg();
        ASSERT_TRUE(PumpForFrames("", 1));
    }
    TransportErrorListener& ListenForErrors()
    {
        auto* onerror = static_cast<Cy_EventObject*>(Read(*object, "onerror").ToObject());
        EXPECT_GE(onerror->AddHandler(errors.Get(), CyEventHandler(&TransportErrorListener::OnError)), 0);
        return *errors;
    }
    // Registers a server key as a "command" would have.
    void RegisterKey(const char* type, const char* keys)
    {
        Cy_ServerKeyPtr key(new Cy_ServerKey);
        key->type = type;
        key->keyText = keys;
        key->ParseKeys();
        Cy_XString added;
        ASSERT_EQ(AddServerKey(object->GetServerKeys(), key.Get(), added), 0);
    }
    size_t Opens(const std::string& role)
    {
        size_t count = 0;
        for (const PushLogEntry& entry : server.Log())
            if (entry.event == "open" && (role.empty() || entry.role == role))
                ++count;
        return count;
    }

    // Everything the library wrote to the debug output.
    std::string Debug() { return m_debug.Text(); }

    PushServer server;
    Cy_ObjectPtrT<ReportingGlobal> global;
    Cy_ObjectPtrT<EngineWindow> window;
    Cy_ObjectPtrT<NotingPushObject> object;
    Cy_ObjectPtrT<TransportErrorListener> errors{new TransportErrorListener};
    Cy_Variant lastResult;

private:
    DebugCapture m_debug;
};

inline std::string FrameBytes(const std::string& command, const std::string& body)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06d", int(command.size() + body.size() + 1));
    return std::string(digits) + command + body + "\xFF";
}

}  // namespace tyrse_test
