// Hunts for crashes, hangs, reads out of range and leaks in what reads
// cvs's output: the status classification, the plain scan and the index
// of the bulk status, and the execution dialog's row splitting. The input
// is taken as UTF-8 text; its first line is the file name looked up (and
// the relative path), the rest the output. Every row must be at most 100
// characters and hold no line feed, and the index must answer whenever
// the scan does.
#include "core/CvsStatus.h"
#include "execute/CvsJob.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t end = bytes.find('\n');
    const CString name = CString::FromUtf8(bytes.substr(0, end == std::string::npos ? bytes.size() : end));
    const CString output = CString::FromUtf8(end == std::string::npos ? std::string() : bytes.substr(end + 1));

    const int number = lumcvs::ClassifyStatusLine(output, name);
    if (number < 0 || number > 9)
        std::abort();
    CString scanned;
    const bool found = lumcvs::ScanStatusLine(output, name, scanned);
    lumcvs::CvsStatusIndex index;
    index.Fill(output);
    CString indexed;
    if (found && !index.Find(output, name, name, indexed))
        std::abort();
    (void)lumcvs::StatusIconIndex(number << 16);

    for (const CString& row : lumcvs::OutputRows(output))
        if (row.GetLength() > lumcvs::kRowLength || row.Find(u'\n') >= 0)
            std::abort();
    return 0;
}
