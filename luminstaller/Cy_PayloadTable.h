// The installer's payload table: the thirteen files it carries, in the
// order it installs them, each with its resource number, kind and mode
// letters. Every file goes into the installation folder.
//
// Rows 11 and 12 (the system maker's drawing library and compiler runtime
// package) have nothing to install on Linux: they are listed, watched and
// counted as the table says, and never extracted or run.
//
// The installed programs and libraries find what they link in their own
// folder (their run path is that folder and nothing else), so the payload
// carries, after the thirteen, the project's libraries they link that are
// not rows of their own: the platform layer with its window back end, the
// memory pool, and the launchers' and the installer's bases the
// uninstaller runs on. They are copied with the first row, replaced by
// version and removed by the uninstaller, and have no shared-file counts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct Cy_PayloadRow {
    uint32_t resource;
    uint32_t kind;  // 1 library, 2 program, 16 runtime package, 64 plug-in registry text
    const char* name;
    const char* mode;  // "U" + replace rule ("v" by version, "a" always, "o" on the named system) + "+" to register
    const char* condition;
};

inline constexpr std::array<Cy_PayloadRow, 13> kPayloadTable = {{
    {133, 2, "lumetra", "Uvx", ""},
    {221, 1, "libnode.so.108", "Uax", ""},
    {101, 1, "liblumv8base.so", "Uvx", ""},
    {204, 1, "liblummem.so", "Uvx", ""},
    {205, 1, "liblumengine.so", "Uvx", ""},
    {206, 1, "liblumhostctl.so", "Uv+", ""},
    {233, 2, "lumetra14_Uninstaller", "Uax", ""},
    {209, 1, "libnplumhost.so", "Uvx", ""},
    {196, 1, "libnplumboot.so", "Uvx", ""},
    {210, 1, "liblumscriptapi.so", "Uvx", ""},
    {172, 1, "gdiplus.dll", "Uox", "Windows 2000"},
    {177, 16, "vcredist_x86.exe", "Uax", ""},
    {192, 64, "plugin.reg", "Ua?", ""},
}};

// The libraries the installed files link, beyond the thirteen.
inline constexpr std::array<Cy_PayloadRow, 5> kLinkedLibraryTable = {{
    {1001, 1, "libplatform.so", "Uvx", ""},
    {1002, 1, "liblummempool.so", "Uvx", ""},
    {1003, 1, "liblumwindowgtk.so", "Uvx", ""},
    {1004, 1, "liblumlauncherbase.so", "Uvx", ""},
    {1005, 1, "libluminstallerbase.so", "Uvx", ""},
}};

// Every file the payload may carry: the thirteen rows, then the linked
// libraries (so that a row's index is the same in both tables).
inline constexpr auto kCarriedFiles = [] {
    std::array<Cy_PayloadRow, kPayloadTable.size() + kLinkedLibraryTable.size()> all{};
    size_t at = 0;
    for (const Cy_PayloadRow& row : kPayloadTable)
        all[at++] = row;
    for (const Cy_PayloadRow& row : kLinkedLibraryTable)
        all[at++] = row;
    return all;
}();

// The rows with no counterpart here: counted, never extracted or run.
inline constexpr bool IsSkippedPayloadRow(size_t index)
{
    return index == 10 || index == 11;
}
