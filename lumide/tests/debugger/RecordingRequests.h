// Test support: the controller's side of the panes' request chain,
// recorded as the commands it would queue, and named-value lists written
// as tables.
#pragma once

#include "lumide/debugger/core/DebugRequestChain.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace lumide::debugger::test {

class RecordingRequests : public IDebugRequests {
public:
    void RequestValue(const std::string& kind, const std::string& expression) override
    {
        sent.push_back(kind + "set " + expression);
    }
    void RequestTypeName(const std::string& kind, const std::string& path) override
    {
        sent.push_back(kind + "set " + path + ".__proto__._type_name");
    }
    void RefreshNext() override { sent.push_back("refresh next"); }
    std::vector<std::string> sent;
};

inline NamedValueList List(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    NamedValueList list;
    for (const auto& [name, value] : rows)
        list.Set(name, value);
    return list;
}

} // namespace lumide::debugger::test
