// Hunts for crashes, hangs and reads out of range in the readers of the
// client's output: a status line, info's labelled lines, the log's split
// into entries and each entry's fields, the log dialog's loading and the
// browser's listing rows,
// over any text (UTF-8, malformed
// bytes included). Each entry must come out shorter than the text.
#include "commands/Command.h"
#include "dialogs/browser/BrowserModel.h"
#include "dialogs/log/LogModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    static const lumvcssvn::SvnSession session;
    lumvcssvn::StatusCommand status(session);
    status.ReadLine(text);
    if (status.code < -1 || status.code > 10)
        std::abort();
    std::vector<CString> lines;
    int start = 0;
    for (int i = 0; i <= text.GetLength(); ++i)
        if (i == text.GetLength() || text[i] == u'\n') {
            lines.push_back(text.Mid(start, i - start));
            start = i + 1;
        }
    lumvcssvn::InfoFields fields;
    lumvcssvn::InfoCommand::ReadFields(lines, fields);
    for (const CString& entry : lumvcssvn::LogCommand::SplitEntries(text)) {
        if (entry.IsEmpty() || entry.GetLength() > text.GetLength())
            std::abort();
        lumvcssvn::LogEntry read(text.Left(8));
        (void)read.Read(entry);
    }
    (void)lumvcssvn::GetLogActionText(text);
    lumvcssvn::LogModel model;
    model.Read(text.Left(8), lumvcssvn::LogCommand::SplitEntries(text));
    (void)model.StatusText(1);
    for (const lumvcssvn::LogEntry& entry : model.Entries())
        (void)lumvcssvn::ChangedPathRows(entry);
    // Every row's name comes from its own line.
    const std::vector<lumvcssvn::BrowserRow> rows = lumvcssvn::ReadListing(lines);
    if (rows.size() > lines.size())
        std::abort();
    for (const lumvcssvn::BrowserRow& row : rows) {
        if (row.name.IsEmpty() || row.name == u"." || row.name.GetLength() > text.GetLength())
            std::abort();
    }
    // A tree item's children after a listing: each present one kept or
    // removed once, each inserted name a folder the listing holds.
    const std::vector<CString> listed = lumvcssvn::ListingLines(text);
    const std::vector<CString> present = {u"sub", u"SUB", text.Left(4)};
    const lumvcssvn::ChildrenUpdate update = lumvcssvn::UpdateChildren(present, listed);
    if (update.removed.size() > present.size() || update.inserted.size() > listed.size())
        std::abort();
    for (size_t i = 1; i < update.removed.size(); ++i)
        if (update.removed[i] <= update.removed[i - 1] || update.removed[i] >= present.size())
            std::abort();
    return 0;
}
