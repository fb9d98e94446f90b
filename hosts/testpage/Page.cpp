// The page's state and its log.
#include "Page.h"

#include <cstdio>

namespace lumrt::lumpage {

void LogLine(const std::string& line)
{
    // Written by length rather than through a format string, so a percent sign or a zero byte in a
    // page's text reaches the log unchanged.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A missing name leaves both *result and the counters untouched. A defined one is counted before
// its line is written, and PageRunner::Pump polls that count to end an "until" step. With the
// arguments 1 and "a" and no scripted answer the line reads: page: onLoad(1, "a") -> void.
bool Page::CallFunction(const std::string& name, const std::vector<PageValue>& args, PageValue* result)
{
    auto it = spec_.functions.find(name);
    if (it == spec_.functions.end()) {
        LogLine("page: " + name + LogArguments(args) + " missing");
        return false;
    }
    ++calls_[name];
    *result = it->second.returns;
    LogLine("page: " + name + LogArguments(args) + " -> " + result->LogText());
    return true;
}

int Page::CallCount(const std::string& name) const
{
    // Looked up with find, since operator[] would insert an entry and is not available in a const
    // method. A function not called yet reads as 0.
    auto it = calls_.find(name);
    return it == calls_.end() ? 0 : it->second;
}

bool Page::HasElement(const std::string& id) const
{
    for (const ElementSpec& e : spec_.elements)
        if (e.id == id)
            return true;
    return false;
}

bool Page::SetStyle(const std::string& id, const std::string& property, const PageValue& value)
{
    if (!HasElement(id))
        return false;
    // A later value for the same property replaces the earlier one, while the log keeps a line for
    // both.
    styles_[id][property] = value;
    LogLine("style: " + id + " " + property + "=" + value.LogText());
    return true;
}

bool Page::SetAttribute(const std::string& id, const std::string& name, const PageValue& value)
{
    if (!HasElement(id))
        return false;
    LogLine("attribute: " + id + " " + name + "=" + value.LogText());
    return true;
}

PageValue Page::Style(const std::string& id, const std::string& property) const
{
    // Two lookups, either of which may miss: an element without any style yet and a property not
    // set on it both give a default PageValue.
    auto element = styles_.find(id);
    if (element == styles_.end())
        return {};
    auto it = element->second.find(property);
    return it == element->second.end() ? PageValue{} : it->second;
}

void Page::Event(const std::string& id, const std::string& name, const std::vector<PageValue>& args)
{
    LogLine("event: " + id + " " + name + LogArguments(args));
}

}  // namespace lumrt::lumpage
