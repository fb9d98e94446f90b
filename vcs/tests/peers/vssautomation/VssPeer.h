// Our own in-process SourceSafe automation server, for the adaptor's tests.
//
// RegisterVssPeer registers one class under the ProgID "SourceSafe". Its
// database opens a store folder holding "srcsafe.ini", an account table
// ("accounts", one "user password" line each) and "users/<user>/ss.ini";
// its items and their histories live in the process (Seed* below) while
// the tests run. Every member call is recorded as "Member(arg, ...)"; a
// failing call sets the thread's error object and answers E_FAIL. Live
// objects and BSTRs handed out are counted, so a test sees what a caller
// failed to release.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/com/OleAuto.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vsspeer {

struct PeerVersion {
    std::u16string user;
    int32_t number = 0;
    std::u16string action;
    DATE date = 0;
    std::u16string comment;
    std::u16string label;
    std::u16string labelComment;
    std::string text;  // the file's bytes in this version
    bool foreign = false;  // the walk hands out a dispatch object that is no version
};

struct PeerItem {
    std::u16string path;  // "$/p/a.txt"
    bool project = false;
    bool deleted = false;
    std::u16string checkedOutBy;
    std::u16string checkoutComment;
    std::vector<PeerVersion> versions;  // oldest first
    // The path Get hands back after writing (empty: the one it was given).
    std::u16string getAnswer;
};

// Registers the class (again after a test revoked it) and empties the
// store, the log and the counts.
void RegisterVssPeer();
void RevokeVssPeer();

// Items, seeded and read by the tests; paths compare without regard to case.
PeerItem& SeedItem(const std::u16string& path, bool project = false);
PeerItem* FindItem(const std::u16string& path);
const std::vector<std::u16string>& CallLog();
void ClearCallLog();
// The next call of this member (by name) fails with the text.
void FailNext(const std::u16string& member, const std::u16string& text);
// Objects of the peer alive now.
int LiveObjects();

// Called after every recorded call (none: nullptr).
void SetCallObserver(void (*observer)());
// The store as text, one line an item in the order made, then a line a
// version below it: "$/p/a.txt [project] [deleted] [out:<user> "<comment>"]"
// and "  <number> <user> <action> "<comment>" ["<label>"] <bytes> bytes".
std::string DescribeStore();

}  // namespace vsspeer
