// What a load is for, as the load manager's tests see it: a target that
// writes every load operation into a log (under a lock: queued loads call
// it from handler threads), keeps the variables set on it, and answers to
// another type name when a test makes it stand for a transaction's item.
#pragma once

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// Plays a load's target and keeps a readable trace of what the load did to it. Progress, end and
// failure calls become log lines, while status, async flag and variables are stored for the
// getters to hand back as copies. One mutex guards all of that state; it is not recursive, so the
// callbacks call Log and SetLoadStatus without holding it. The type name is kept as a bare pointer
// and must outlive the target.
class Cy_TestLoadTarget : public Cy_Object, public Cy_LoadTarget {
public:
    explicit Cy_TestLoadTarget(const char* typeName = "TestLoadTarget") : m_typeName(typeName) {}

    int IsInstanceOf(const char* name) const override
    {
        return std::strcmp(name, m_typeName) == 0 ? 1 : Cy_Object::IsInstanceOf(name);
    }
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        variables[name.GetString()] = value;
        return 0;
    }

    void SetLoadStatus(int32_t status) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_status = status;
        m_statuses.push_back(status);
    }
    // Every status the target was given, in order.
    std::vector<int32_t> GetStatuses() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_statuses;
    }
    int32_t GetLoadStatus() const override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_status;
    }
    void SetLoadAsync(int32_t async) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_async = async;
    }
    int32_t OnLoadProgress(Cy_LoadResponse2*, const Cy_Buffer& bytes) override
    {
        Log("progress " + Text(bytes));
        return 0;
    }
    int32_t OnLoadEnded(Cy_ResourceManager2*, Cy_LoadResponse2* response, const Cy_Buffer&) override
    {
        Cy_Buffer whole;
        // The body comes from the response, not from the buffer argument, so the response must not
        // be null.
        response->GetBuffer(whole);
        Log("ended " + Text(whole));
        // The status changes after the line is logged, so a test that sees 1 also finds the
        // "ended" line.
        SetLoadStatus(1);
        return 0;
    }
    int32_t OnLoadFailed(Cy_LoadResponse2*, int32_t code) override
    {
        Log("failed " + std::to_string(code));
        return code;
    }
    void FailLoad(Cy_ResourceManager2*, Cy_LoadResponse2* response, Cy_ResponseItem* item) override
    {
        // Here the status turns -1 before anything is logged; "failed -1" follows, and the "error"
        // line comes last.
        SetLoadStatus(-1);
        OnLoadFailed(response, -1);
        auto* load = dynamic_cast<Cy_LoadResponseItem*>(item);
        // A null item or one of another type gives "error -"; a load item with the body "x" gives
        // "error x".
        Log("error " + (load ? Text(load->m_body) : std::string("-")));
    }

    std::vector<std::string> GetLog() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_log;
    }
    int32_t GetAsync() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_async;
    }
    Cy_Variant GetVariableValue(const std::string& name) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Looking up with find leaves the map unchanged, and a name that was not set reads as a
        // default variant.
        const auto found = variables.find(name);
        return found == variables.end() ? Cy_Variant() : found->second;
    }

private:
    static std::string Text(const Cy_Buffer& bytes)
    {
        return std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
    }
    void Log(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_log.push_back(line);
    }

    const char* m_typeName;
    mutable std::mutex m_lock;
    std::vector<std::string> m_log;
    std::map<std::string, Cy_Variant> variables;
    int32_t m_status = 0;
    std::vector<int32_t> m_statuses;
    // Stays -1 until SetLoadAsync is called, so a test can tell "not told" from 0.
    int32_t m_async = -1;
};
