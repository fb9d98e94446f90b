// The page as the elements see it: its document (address, cookie), its
// elements with their style and attributes, and its functions. Everything
// an element does to the page goes through here and leaves one line in the
// log, in the order it happened:
//
//   road: <kind> <call> ...        a call the browser made on an element
//   page: <function>(<args>) -> <answer>
//   style: <element> <property>=<value>
//   attribute: <element> <name>=<value>
//   event: <element> <name>(<args>)
//
// The log goes to standard output, each line flushed as it is written.
#pragma once

#include "PageFile.h"
#include "PageValue.h"

#include <map>
#include <string>
#include <vector>

namespace lumrt::lumpage {

void LogLine(const std::string& line);

class Page {
public:
    explicit Page(const PageSpec& spec) : spec_(spec) {}

    const PageSpec& Spec() const { return spec_; }
    const std::string& Url() const { return spec_.url; }
    const std::string& Cookie() const { return spec_.cookie; }

    // A page function: recorded with its arguments; the scripted answer,
    // or void. False (and "page: NAME missing") for a name the page does
    // not define, as a script call of an undefined function fails.
    bool HasFunction(const std::string& name) const { return spec_.functions.count(name) != 0; }
    bool CallFunction(const std::string& name, const std::vector<PageValue>& args, PageValue* result);
    // How often a function was called.
    int CallCount(const std::string& name) const;

    bool HasElement(const std::string& id) const;
    // An element's style property or attribute, recorded; false for an
    // unknown element.
    bool SetStyle(const std::string& id, const std::string& property, const PageValue& value);
    bool SetAttribute(const std::string& id, const std::string& name, const PageValue& value);
    PageValue Style(const std::string& id, const std::string& property) const;
    // An event an element raised through its own channel (a connection
    // point), recorded.
    void Event(const std::string& id, const std::string& name, const std::vector<PageValue>& args);

private:
    PageSpec spec_;
    std::map<std::string, int> calls_;
    std::map<std::string, std::map<std::string, PageValue>> styles_;
};

}  // namespace lumrt::lumpage
