// Resource managers as their tests drive them: a plain item, response and
// manager of a family of their own, and Cy_HeldLoads, which keeps the
// loads a manager starts instead of handing them to the load manager, so
// that a test decides when (and how) each load ends while other requesters
// come and go. Cy_HeldLoads wraps any manager class: the families' tests
// use it on their own managers.
#pragma once

#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

// Keeps the text of its body; a body reading "bad" does not parse.
class Cy_TestResourceItem : public Cy_ResourceItem2 {
public:
    int IsInstanceOf(const char* name) const override
    {
        return std::strcmp(name, "TestResourceItem") == 0 ? 1 : Cy_ResourceItem2::IsInstanceOf(name);
    }
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override
    {
        const std::string text(reinterpret_cast<const char*>(body.GetData()), size_t(body.GetLength()));
        if (text == "bad") {
            FailParse(manager);
            return -1;
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_text = text;
        }
        return Cy_ResourceItem2::OnDataLoaded(manager, body);
    }
    std::string GetText() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_text;
    }

private:
    mutable std::mutex m_lock;
    std::string m_text;
};

// Counts how it was told.
class Cy_TestResourceResponse : public Cy_ResourceResponse {
public:
    int32_t AttachItem(Cy_ResourceItem2* item) override { return AttachTyped(item, "TestResourceItem"); }
    int32_t OnEndResponse(Cy_ResponseItem* item) override
    {
        ++ends;
        return Cy_ResourceResponse::OnEndResponse(item);
    }
    int32_t OnError(Cy_ResponseItem* item) override
    {
        ++errors;
        return Cy_ResourceResponse::OnError(item);
    }
    int32_t OnCancel() override
    {
        ++cancels;
        return Cy_ResourceResponse::OnCancel();
    }
    Cy_TestResourceItem* GetTestItem() const { return static_cast<Cy_TestResourceItem*>(GetItem()); }

    std::atomic<int> ends{0};
    std::atomic<int> errors{0};
    std::atomic<int> cancels{0};
};

class Cy_TestResourceManager : public Cy_ResourceManager2 {
public:
    Cy_ResourceItem2* CreateItem() override { return new Cy_TestResourceItem(); }
    int32_t Load(const std::string& url, int32_t cacheLevel, Cy_ResourceResponse* response, int32_t mode = 1,
                 int32_t share = 0, Cy_LoadResponse2Ptr* loadOut = nullptr)
    {
        const Cy_XString text(url.c_str());
        return LoadResource(CY_LOAD_BUFFER, text, text, cacheLevel, Cy_XString(), nullptr, share, mode, response,
                            Cy_XString(), loadOut);
    }
};

// The loads a manager started, held until the test ends them.
template <class Manager>
class Cy_HeldLoads : public Manager {
public:
    struct Held {
        Cy_XString url;
        int32_t kind;
        int32_t cacheLevel;
        Cy_LoadResponse2Ptr load;
    };

    int GetStartCount() const
    {
        std::lock_guard<std::mutex> lock(m_heldLock);
        return int(m_held.size());
    }
    Held GetHeld(int index) const
    {
        std::lock_guard<std::mutex> lock(m_heldLock);
        return m_held.at(size_t(index));
    }
    // Ends load index with body (encoding: the content encoding it came
    // with); the answer of the load response's end.
    int32_t Finish(int index, const std::string& body, const char* encoding = "")
    {
        Cy_LoadResponse2Ptr load = GetHeld(index).load;
        load->SetContentEncoding(Cy_XString(encoding));
        Cy_LoadResponseItemPtr item = new Cy_LoadResponseItem();
        item->m_body = Cy_Buffer(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()));
        load->AddResponse(item.Get());
        return load->OnEndResponse(item.Get());
    }
    void Fail(int index)
    {
        Cy_LoadResponseItemPtr item = new Cy_LoadResponseItem();
        GetHeld(index).load->OnError(item.Get());
    }
    void Cancel(int index) { GetHeld(index).load->OnCancel(); }
    // false: the loads stay queued, unstarted, until the test ends them.
    void SetReportStart(bool report) { m_reportStart = report; }

protected:
    int32_t StartLoad(int32_t kind, const Cy_XString& url, const Cy_XString&, Cy_Object*, int32_t cacheLevel,
                      const Cy_XString&, int32_t, Cy_LoadResponse2* load, const Cy_XString&) override
    {
        {
            std::lock_guard<std::mutex> lock(m_heldLock);
            m_held.push_back(Held{url, kind, cacheLevel, load});
        }
        if (m_reportStart)
            load->OnStartResponse();
        return 1;
    }

private:
    mutable std::mutex m_heldLock;
    std::vector<Held> m_held;
    std::atomic<bool> m_reportStart{true};
};
