// What the local-database tests share: a served application whose
// documents folder is a scratch folder of the test, a form holding the
// database objects, a log on their events that reads the infos as one
// line each, and the outside oracles (the system Python's sqlite3 module
// and the sqlite3 shell, started with argument vectors).
#pragma once

#include "tests/Support/ChildProgram.h"
#include "tests/Support/DeviceApplication.h"
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/EventInfo/Cy_LiteDBEventInfos.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBConnection.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBStatement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace litedb_test {

// One firing as a line: "s<reason>:<returnvalue>" or
// "e<statuscode>:<errormsg>:<ldberrorcode>:<ldberrormsg>".
inline std::string Line(const device_test::LoggedEvent& event)
{
    if (auto* info = dynamic_cast<Cy_AsyncLiteDBEventInfo*>(event.info.Get()))
        return "s" + std::to_string(info->reason) + ":" + device_test::ResultOf(info->returnvalue);
    if (auto* info = dynamic_cast<Cy_AsyncLiteDBErrorEventInfo*>(event.info.Get()))
        return "e" + std::to_string(info->statuscode) + ":" + device_test::Text(info->errormsg) + ":" +
               std::to_string(info->ldberrorcode) + ":" + device_test::Text(info->ldberrormsg);
    return "?" + event.name;
}

inline std::string Lines(const device_test::EventLog& log)
{
    std::string lines;
    for (const device_test::LoggedEvent& event : log.events)
        lines += (lines.empty() ? "" : ",") + Line(event);
    return lines;
}

class LiteDBForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/litedb-docs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        docs = pattern;
        ::setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_DOCUMENTS_DIR");
        std::filesystem::remove_all(docs);
    }

    // A form of objects and script; false (skipped or failed) without one.
    bool Start(const std::string& objects, const std::string& script = "")
    {
        if (!started && !device_test::StartOrSkip(app))
            return false;
        started = true;
        form = app.Build(objects, script);
        return form != nullptr;
    }

    template <class T>
    T* Object(const char* id)
    {
        T* object = form ? device_test::ObjectOf<T>(*form, id) : nullptr;
        EXPECT_NE(object, nullptr) << id;
        return object;
    }

    // Listens to both events of object.
    void Listen(Cy_Object& object)
    {
        ASSERT_TRUE(log.Listen(object, "onsuccess"));
        ASSERT_TRUE(log.Listen(object, "onerror"));
    }

    // Pumps until count firings were logged; then a moment more, so that
    // a firing too many shows.
    bool Fired(size_t count)
    {
        const bool reached = app.PumpUntil([&] { return log.events.size() >= count; });
        app.PumpUntil([] { return false; }, 30);
        return reached;
    }

    // Pumps until every request of the objects has finished.
    void Settle(std::initializer_list<Cy_AsyncDeviceObject*> objects)
    {
        for (Cy_AsyncDeviceObject* object : objects)
            EXPECT_TRUE(app.PumpUntil([&] { return object->PendingRequests() == 0; }));
        app.PumpPending();
    }

    std::string Doc(const char* name) const { return (docs / name).string(); }

    static std::string Python(const std::string& program)
    {
        const device_test::ChildResult run = device_test::RunChild({"/usr/bin/python3", "-c", program}, "", Env());
        EXPECT_EQ(run.status, 0) << run.output;
        return run.output;
    }
    static std::string Shell(const std::string& path, const std::string& sql)
    {
        const device_test::ChildResult run = device_test::RunChild({"/usr/bin/sqlite3", path, sql}, "", Env());
        EXPECT_EQ(run.status, 0) << run.output;
        return run.output;
    }
    static std::vector<std::string> Env()
    {
        std::vector<std::string> env;
        for (char** entry = environ; *entry; ++entry)
            env.emplace_back(*entry);
        return env;
    }

    std::filesystem::path docs;
    bool started = false;
    device_test::DeviceApplication app;
    device_test::EventLog log;
    Cy_FormBase* form = nullptr;
};

}  // namespace litedb_test
