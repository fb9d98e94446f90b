// Hunts for crashes, leaks, unbounded allocations and reads past the data
// when an archive is loaded from outside bytes: the first byte picks the
// order of value kinds to read (numbers, floats, texts, lines, raw bytes),
// the rest is the archive. Every value a failed read was given must keep
// the value it had, and once failed the archive reads nothing more.
#include "lummfc/file/CArchive.h"
#include "lummfc/file/CMemFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    uint8_t plan = data[0];
    CMemFile file(const_cast<BYTE*>(data + 1), static_cast<UINT>(size - 1));
    CArchive ar(&file, CArchive::load, 64);
    for (int step = 0; step < 64 && !ar.Failed(); ++step) {
        switch ((plan + step * 7) % 6) {
        case 0: {
            DWORD value = 0xA5A5A5A5;
            ar >> value;
            if (ar.Failed() && value != 0xA5A5A5A5)
                std::abort();
            break;
        }
        case 1: {
            CString text(u"kept");
            ar >> text;
            if (ar.Failed() && text != u"kept")
                std::abort();
            break;
        }
        case 2: {
            double value = 0.5;
            ar >> value;
            if (ar.Failed() && value != 0.5)
                std::abort();
            break;
        }
        case 3: {
            CString line;
            ar.ReadString(line);
            break;
        }
        case 4: {
            BYTE raw[5];
            if (ar.Read(raw, sizeof raw) > sizeof raw)
                std::abort();
            break;
        }
        default: {
            WORD value = 0x5A5A;
            ar >> value;
            if (ar.Failed() && value != 0x5A5A)
                std::abort();
        }
        }
    }
    if (ar.Failed()) {
        BYTE after = 1;
        ar >> after;
        if (after != 1)
            std::abort();
    }
    return 0;
}
