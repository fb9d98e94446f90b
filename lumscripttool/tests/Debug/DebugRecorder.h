// A controller for the debug channel's tests: every call the listener makes
// is recorded as one line of text, which the test thread takes in order.
// Function entries and exits are counted and answered at once, as the IDE's
// controller does; a line report waits for the test to answer it (Go),
// unless goOnAtLines is set.
#pragma once

#include "lumscripttool/Debug/Cy_ScriptDebugControlImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class DebugRecorder : public Cy_ScriptDebugControlImpl {
public:
    using Cy_ScriptDebugControlImpl::DispatchReport;
    using Cy_ScriptDebugControlImpl::IsListening;

    ~DebugRecorder() override { Finalize(); }

    int32_t ResponseDebugStart() override
    {
        // Recorded once the echo went out, so that a test that took the
        // record finds it in the block.
        const int32_t echoed = Cy_ScriptDebugControlImpl::ResponseDebugStart();
        Record("start");
        return echoed;
    }
    int32_t ResponseDebugEnd() override
    {
        Record("end");
        return 1;
    }
    int32_t ResponseDebugGo(const Cy_XString& script, int32_t line) override
    {
        Record("go " + std::string(script.GetString()) + " " + std::to_string(line));
        return goOnAtLines ? Go() : 1;
    }
    int32_t ResponseDebugStepInto(const Cy_XString& script, int32_t line) override
    {
        ++entries;
        maxDepth = std::max(maxDepth.load(), ++depth);
        return Cy_ScriptDebugControlImpl::ResponseDebugStepInto(script, line);
    }
    int32_t ResponseDebugStepOut(const Cy_XString& script, int32_t line) override
    {
        ++exits;
        --depth;
        return Cy_ScriptDebugControlImpl::ResponseDebugStepOut(script, line);
    }
    int32_t GetCallStackInfo(int32_t frame, const Cy_XString& function, const Cy_XString& script,
                             int32_t line) override
    {
        Record("frame " + std::to_string(frame) + " [" + function.GetString() + "] [" + script.GetString() + "] " +
               std::to_string(line));
        return 1;
    }
    int32_t GetWatchExpression(const Cy_XString& expression, int32_t kindOrMember, const Cy_XString& text) override
    {
        Record("watch [" + std::string(expression.GetString()) + "] " + std::to_string(kindOrMember) + " [" +
               text.GetString() + "]");
        return 1;
    }
    int32_t ResponseActiveCallStack(int32_t frame) override
    {
        Record("active " + std::to_string(frame));
        return 1;
    }

    // Releases the engine from a line report.
    int32_t Go() { return Cy_ScriptDebugControlImpl::ResponseDebugGo(Cy_XString(), 0); }

    // The next recorded call; "(none)" when none came within 10 s.
    std::string Next()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        if (!m_arrived.wait_for(hold, std::chrono::seconds(10), [&] { return !m_calls.empty(); }))
            return "(none)";
        std::string call = m_calls.front();
        m_calls.pop_front();
        return call;
    }
    std::vector<std::string> Pending()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return {m_calls.begin(), m_calls.end()};
    }

    std::atomic<bool> goOnAtLines{false};
    // Function entries and exits seen, the call depth they give and its
    // deepest.
    std::atomic<int> entries{0};
    std::atomic<int> exits{0};
    std::atomic<int> depth{0};
    std::atomic<int> maxDepth{0};

private:
    void Record(std::string call)
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_calls.push_back(std::move(call));
        }
        m_arrived.notify_all();
    }

    std::mutex m_lock;
    std::condition_variable m_arrived;
    std::deque<std::string> m_calls;
};
