// Fuzzes the .xlsx reader, hunting for crashes, reads past the input,
// undefined behaviour, leaks and unbounded inflation. The input is the
// file's bytes, handed over through an in-memory file (memfd), so no file
// is written per input. It aborts when a law breaks: a read that fails
// leaves the workbook as it was, and a read that succeeds gives at least
// one sheet with cells inside the sheet's bounds.
#include "Objects_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    const int fd = memfd_create("xlsx", 0);
    if (fd < 0)
        return 0;
    if (write(fd, data, size) != ssize_t(size)) {
        close(fd);
        return 0;
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    plat::sheet::Workbook book;
    book.Sheets().push_back(std::make_shared<plat::sheet::Worksheet>(u"Kept"));
    std::u16string reason;
    const bool read = plat::sheet::ReadWorkbookFile(std::u16string(path.begin(), path.end()), book, reason);
    close(fd);
    if (!read) {
        if (book.Sheets().size() != 1 || book.Sheets()[0]->Name() != u"Kept" || reason.empty())
            std::abort();
        return 0;
    }
    if (book.Sheets().empty())
        std::abort();
    for (const auto& sheet : book.Sheets()) {
        for (const auto& [position, cell] : sheet->Cells()) {
            if (position.first < 0 || position.first >= plat::sheet::kMaxRows || position.second < 0 ||
                position.second >= plat::sheet::kMaxColumns)
                std::abort();
        }
    }
    return 0;
}
