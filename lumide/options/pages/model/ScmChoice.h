// What the Source Control page asks of the source-control manager: the
// adaptors found, binding one by its tool name, its option names and
// types, handing it one option, re-opening the project under it and its
// toolbar. The manager's side implements it (build/scm/); the page's tests
// record the calls.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumide::optpages {

class ScmChoice {
public:
    virtual ~ScmChoice() = default;
    // The tool names of the adaptors found, in the manager's order.
    virtual std::vector<std::string> ToolNames() = 0;
    // Selects the adaptor of that tool name and binds it; false when its
    // library or an entry it needs cannot be bound.
    virtual bool Bind(const std::string& toolName) = 0;
    // (name, type) of each option of the current adaptor, the manager's
    // own "Check <tool> status when opened project" first.
    virtual std::vector<std::pair<std::string, std::string>> Options() = 0;
    virtual void SetOption(const std::string& name, const std::string& value) = 0;
    // The open project opened again under the current adaptor, its status
    // refreshed.
    virtual void ReopenProject() = 0;
    // The adaptor's toolbar removed and, while one is in use, made again.
    virtual void RebuildToolbar(bool inUse) = 0;
};

}  // namespace lumide::optpages
