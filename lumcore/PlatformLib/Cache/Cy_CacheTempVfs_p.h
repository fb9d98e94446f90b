// The cache database's temporary files, kept in the cache's own "Temp/"
// folder without touching SQLite's process-wide temporary directory (which
// every other connection of the process would follow, and which SQLite
// does not guard against concurrent use).
//
// A connection picks the folder by opening through a VFS named for it: a
// thin layer over the system's default VFS that gives every nameless
// temporary file (temporary tables, sorts, statement journals) a fresh name
// inside the folder; everything else passes straight through.
#pragma once

#include <string>

// The name of the VFS for folder (ending with "/"), registered on first use
// and counted; empty when it cannot be made (the caller then opens through
// the default VFS).
std::string CyAcquireCacheTempVfs(const std::string& folder);
// Drops one use; the last unregisters it. Call after the connection that
// used it is closed.
void CyReleaseCacheTempVfs(const std::string& name);
