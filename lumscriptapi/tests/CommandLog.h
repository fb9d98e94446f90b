// The commands a test's script thread queues to the pre-render thread, as
// the queue takes them: the command's class (namespaces dropped) and the
// element handle of the node it names, one line each, "SetSize 1234" or
// "RefreshDirtyRect" for a window-level command; an append names the
// parent ("root" for none) and the child. Commands other threads
// queue meanwhile (the pre-render thread's own presents) are left out.
// One log at a time watches the road; it stops watching when it goes.
#pragma once

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace lumrt::testapi {

class CommandLog {
public:
    CommandLog()
    {
        std::lock_guard<std::mutex> hold(Lock());
        Current() = this;
        Cy_PreRenderManager::SetRequestObserver(&Observe);
    }
    ~CommandLog()
    {
        Cy_PreRenderManager::SetRequestObserver(nullptr);
        std::lock_guard<std::mutex> hold(Lock());
        Current() = nullptr;
    }
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;

    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> hold(Lock());
        return m_lines;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> hold(Lock());
        m_lines.clear();
    }

    // "Cy_SGCMD_SetSize" and "lumrt::(anonymous namespace)::Cy_SGCMD_X"
    // both come out as the part after "Cy_SGCMD_".
    static std::string ClassName(const Cy_SGCommand& command)
    {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(command).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && readable ? readable : typeid(command).name();
        std::free(readable);
        const size_t colon = name.rfind("::");
        if (colon != std::string::npos)
            name.erase(0, colon + 2);
        const std::string prefix = "Cy_SGCMD_";
        if (name.compare(0, prefix.size(), prefix) == 0)
            name.erase(0, prefix.size());
        return name;
    }

private:
    static std::mutex& Lock()
    {
        static std::mutex lock;
        return lock;
    }
    static CommandLog*& Current()
    {
        static CommandLog* current = nullptr;
        return current;
    }
    static void Observe(const Cy_SGCommand* command)
    {
        std::lock_guard<std::mutex> hold(Lock());
        CommandLog* log = Current();
        if (!log || std::this_thread::get_id() != log->m_thread)
            return;
        std::string line = ClassName(*command);
        // A tree edit names the parent (null for the root), then the child.
        if (const auto* add = dynamic_cast<const Cy_SGCMD_AddNode*>(command))
            line += " " + Handle(add->GetNode()) + " " + Handle(add->GetChild());
        else if (const Cy_SGNode* node = command->GetNode())
            line += " " + Handle(node);
        log->m_lines.push_back(line);
    }

    static std::string Handle(const Cy_SGNode* node)
    {
        return node ? std::to_string(node->GetElementHandle()) : "root";
    }

    const std::thread::id m_thread = std::this_thread::get_id();
    std::vector<std::string> m_lines;
};

}  // namespace lumrt::testapi
