// A sink that keeps the rows a job shows, with their colours, as the
// execution dialog would list them, and answers password requests from a
// list (an empty list: Cancel).
#pragma once

#include "execute/CvsJob.h"
#include "runner/CvsRunner.h"

#include <string>
#include <vector>

struct ShownRow {
    std::string text;
    COLORREF colour;
    bool operator==(const ShownRow&) const = default;
};

class RowSink : public lumcvs::CvsOutputSink {
public:
    void AppendOutput(const CString& text, COLORREF colour) override
    {
        // A step's header "\n<folder>:\n<command>\n\n": the folder and the command.
        const std::string whole = text.ToUtf8();
        const size_t split = whole.find(":\n");
        if (colour == lumcvs::kGrey && whole.size() > 3 && whole[0] == '\n' && whole.ends_with("\n\n") &&
            split != std::string::npos) {
            folders.push_back(whole.substr(1, split - 1));
            commands.push_back(whole.substr(split + 2, whole.size() - split - 4));
        }
        shown += text;
        for (const CString& row : lumcvs::OutputRows(text))
            rows.push_back({row.ToUtf8(), colour});
    }
    bool AskPassword(CString& password) override
    {
        ++asked;
        if (answers.empty())
            return false;
        password = answers.front();
        answers.erase(answers.begin());
        return true;
    }
    // The texts of the rows in a colour.
    std::vector<std::string> In(COLORREF colour) const
    {
        std::vector<std::string> out;
        for (const ShownRow& row : rows)
            if (row.colour == colour)
                out.push_back(row.text);
        return out;
    }
    CString shown;  // every text as it came
    std::vector<ShownRow> rows;
    std::vector<std::string> folders;   // of each step, in order
    std::vector<std::string> commands;  // of each step, in order
    std::vector<CString> answers;
    int asked = 0;
};
