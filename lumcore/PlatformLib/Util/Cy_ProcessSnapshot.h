// Cy_ProcessSnapshot: a snapshot of the running processes, or of the
// modules one process has loaded, walked record by record. The update code
// uses it to find running copies of the engine by executable name.
//
// The snapshot is read from the process table (/proc) when it is taken and
// is kept in memory, so a walk never sees a process half gone: one that
// ends while the table is read is simply not in it, and entries the system
// will not let us read are left out. A module is a file one of the
// process's executable mappings comes from; its base and size span every
// mapping of that file, and the executable comes first.
//
// The records have the fields, order and meaning of the system's tool-help
// records; addresses take the 64-bit size, so the records are the 64-bit
// ones (568 and 1080 bytes, where a 32-bit build's are 556 and 1064).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// What Create takes.
inline constexpr uint32_t CY_TH32CS_SNAPHEAPLIST = 0x1;
inline constexpr uint32_t CY_TH32CS_SNAPPROCESS = 0x2;
inline constexpr uint32_t CY_TH32CS_SNAPTHREAD = 0x4;
inline constexpr uint32_t CY_TH32CS_SNAPMODULE = 0x8;
inline constexpr uint32_t CY_TH32CS_SNAPMODULE32 = 0x10;

struct CY_PROCESSENTRY32W {
    uint32_t dwSize;
    uint32_t cntUsage;             // always 0
    uint32_t th32ProcessID;
    uintptr_t th32DefaultHeapID;   // always 0
    uint32_t th32ModuleID;         // always 0
    uint32_t cntThreads;
    uint32_t th32ParentProcessID;
    int32_t pcPriClassBase;        // 4 idle ... 8 normal ... 13 high, 24 real time
    uint32_t dwFlags;              // always 0
    char16_t szExeFile[260];       // the executable's file name, no folder
};

struct CY_MODULEENTRY32W {
    uint32_t dwSize;
    uint32_t th32ModuleID;         // always 1
    uint32_t th32ProcessID;
    uint32_t GlblcntUsage;         // always 0xFFFF
    uint32_t ProccntUsage;         // always 0xFFFF
    uintptr_t modBaseAddr;
    uint32_t modBaseSize;          // 0xFFFFFFFF for a larger span
    uintptr_t hModule;             // the base address
    char16_t szModule[256];        // the file name
    char16_t szExePath[260];       // the full path
};

class Cy_ProcessSnapshot {
public:
    // procRoot is the folder the process table is read from; tests point
    // it at a table they build.
    explicit Cy_ProcessSnapshot(std::string procRoot = "/proc");
    virtual ~Cy_ProcessSnapshot();
    Cy_ProcessSnapshot(const Cy_ProcessSnapshot&) = delete;
    Cy_ProcessSnapshot& operator=(const Cy_ProcessSnapshot&) = delete;

    // Takes a new snapshot (closing a held one first): the processes for
    // CY_TH32CS_SNAPPROCESS, the modules of processId (0: this process)
    // for CY_TH32CS_SNAPMODULE. 1 on success; 0, with the last error set,
    // when the process's modules cannot be read.
    int Create(uint32_t flags, uint32_t processId);
    // Each zeroes the caller's record, sets its size and fills it with the
    // first or the next record: 1, or 0 for a null record, no snapshot or
    // no more records (last error 18).
    int FirstProcess(CY_PROCESSENTRY32W* entry);
    int NextProcess(CY_PROCESSENTRY32W* entry);
    int FirstModule(CY_MODULEENTRY32W* entry);
    int NextModule(CY_MODULEENTRY32W* entry);
    // 1 when no snapshot is held, otherwise closes it and answers 1.
    int Close();
    bool IsOpen() const { return m_handle != nullptr; }

private:
    struct Snapshot;

    std::string m_procRoot;
    std::unique_ptr<Snapshot> m_handle;
};
