// What the AsyncVFile tests share: a fresh documents folder and an outside
// folder under a temporary root (the documents folder is the XDG one), an
// application with forms through the real module agent, an application
// host whose user answer a form's script gives, and short calls that run
// a file object's requests and wait for their completions.
#pragma once

#include "tests/Support/DeviceApplication.h"
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"
#include "lumdevice/File/Cy_AsyncVFile.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace file_test {

using device_test::Invoke;
using device_test::Read;
using device_test::TextValue;

// The application as the access check asks it: paths beyond the private
// folders are allowed, no folder is trusted, and the user's answer comes
// from the form's script function "answer(path)".
class ScriptedUser : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
    int CanAccessNonPrivate(int kind) override { return kind == 0 && !privateOnly; }
    int CallUserConfirm(const Cy_XString& target, int) override
    {
        asked.push_back(target.GetString() ? target.GetString() : "");
        askedOn.push_back(std::this_thread::get_id());
        if (!form)
            return 0;
        Cy_Variant argument(target);
        Cy_Variant result;
        if (form->CallMethod(Cy_XString("answer"), &argument, 1, result) != 0)
            return 0;
        return result.Deref().ToBoolean() ? 1 : 0;
    }

    Cy_FormBase* form = nullptr;
    bool privateOnly = false;
    std::vector<std::string> asked;
    std::vector<std::thread::id> askedOn;
};

class AsyncVFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumasyncvfile.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        std::filesystem::create_directories(docs());
        std::filesystem::create_directories(outside());
        ::setenv("XDG_DOCUMENTS_DIR", docs().c_str(), 1);
    }

    void TearDown() override
    {
        if (app.global && hostSet)
            app.global->SetPlatformWndHost(nullptr);
        ::unsetenv("XDG_DOCUMENTS_DIR");
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    // A form holding AsyncVFile objects with the ids given, and script.
    bool Start(std::initializer_list<const char*> ids = {"f"}, const std::string& script = "")
    {
        if (!device_test::StartOrSkip(app))
            return false;
        std::string objects;
        for (const char* id : ids)
            objects += std::string("<AsyncVFile id=\"") + id + "\"/>";
        form = app.Build(objects, script);
        if (!form)
            return false;
        for (const char* id : ids) {
            files.push_back(device_test::ObjectOf<Cy_AsyncVFile>(*form, id));
            if (!files.back()) {
                ADD_FAILURE() << "no AsyncVFile " << id;
                return false;
            }
        }
        file = files.front();
        return true;
    }

    // Lets the application ask user for paths beyond the documents folder.
    void UseScriptedUser()
    {
        user.form = form;
        app.global->SetPlatformWndHost(&user);
        hostSet = true;
    }

    // Listens to both events of object into log.
    static void Watch(Cy_AsyncVFile& object, device_test::EventLog& into)
    {
        ASSERT_TRUE(into.Listen(object, "onsuccess"));
        ASSERT_TRUE(into.Listen(object, "onerror"));
    }

    // Waits until object's requests are all done (their events fired).
    bool Settle(Cy_AsyncVFile& object)
    {
        const bool done = app.PumpUntil([&] { return object.PendingRequests() == 0; });
        app.PumpPending();
        return done;
    }

    std::string docs() const { return root + "/docs"; }
    std::string outside() const { return root + "/out"; }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // How many of this process's open descriptors lead to path.
    static int OpenDescriptorsOn(const std::string& path)
    {
        int count = 0;
        std::error_code error;
        const std::filesystem::path wanted = std::filesystem::weakly_canonical(path, error);
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            std::error_code linkError;
            if (std::filesystem::read_symlink(entry.path(), linkError) == wanted)
                ++count;
        }
        return count;
    }

    std::string root;
    device_test::DeviceApplication app;
    Cy_FormBase* form = nullptr;
    std::vector<Cy_AsyncVFile*> files;
    Cy_AsyncVFile* file = nullptr;
    device_test::EventLog log;
    ScriptedUser user;
    bool hostSet = false;
};

// The info of event index of log, or a failure.
inline const Cy_AsyncVFileEventInfo* SuccessAt(const device_test::EventLog& log, size_t index)
{
    return log.Info<Cy_AsyncVFileEventInfo>(index);
}

inline const Cy_AsyncVFileErrorEventInfo* ErrorAt(const device_test::EventLog& log, size_t index)
{
    return log.Info<Cy_AsyncVFileErrorEventInfo>(index);
}

}  // namespace file_test
