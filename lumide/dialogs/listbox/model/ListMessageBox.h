// ListMessageBox: the lines and title of a message above a list, without
// its window. Lines added before the list exists wait, in order, and go
// to the list when it is made; later lines go straight to it. An empty
// title shows the program's name.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumide::dialogs {

class ListMessageBox {
public:
    static constexpr const char* kDefaultTitle = "lumetra studio";

    static std::string TitleOf(const std::string& title) { return title.empty() ? kDefaultTitle : title; }

    // A line for the list: to the list once attached, else kept.
    void AddLine(const std::string& line);
    // Every line in order; the count of lines given.
    int AddLines(const std::vector<std::string>& lines);
    // The list's appender: the kept lines go to it first, in order.
    void Attach(std::function<void(const std::string&)> append);
    void Detach() { m_append = nullptr; }
    const std::vector<std::string>& Pending() const { return m_pending; }

private:
    std::vector<std::string> m_pending;
    std::function<void(const std::string&)> m_append;
};

}  // namespace lumide::dialogs
