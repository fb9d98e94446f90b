// CVSROOT strings: composing one from a connection kind and its fields,
// reading one back into them, and the recent-CVSROOT list the import and
// checkout dialogs share (the registry values CVSROOT0, CVSROOT1, ... under
// the IDE key's "CVS\Settings\CVSROOTs").
#pragma once

#include "lumstrings/strings/CString.h"
#include "lumstrings/collections/CArray.h"

namespace lumcvs {

// The fields of the import dialog's connection group.
struct CvsRootFields {
    CString keyword;  // pserver, ext, local, ...
    CString parameters;
    CString user;
    CString server;
    CString port;
    CString folder;
};

// The fields a connection kind uses, as a mask of these bits.
enum CvsRootField : unsigned {
    kFieldParameters = 1,
    kFieldUser = 2,
    kFieldServer = 4,
    kFieldPort = 8,
    kFieldFolder = 16,
};

struct CvsProtocol {
    const char16_t* text;
    const char16_t* keyword;
    unsigned fields;
};

// The "Protocol:" list, in its order.
inline constexpr int kProtocolCount = 9;
extern const CvsProtocol kProtocols[kProtocolCount];

// The keyword of a protocol item: the text between its first "(" and its
// last character; empty when there is none.
CString ProtocolKeyword(const CString& itemText);
// The index of the protocol item whose text holds "(" + keyword + ")";
// -1 when none does.
int ProtocolIndex(const CString& keyword);

// Where the focus goes when a CVSROOT cannot be composed.
enum class CvsRootMissing { None, Protocol, Server, Folder };

// The CVSROOT of the fields, or empty with the field to focus. User and
// server names reach the remote-shell program of the ext family on its
// command line, so one starting with "-" or holding a blank or a control
// character is refused like a missing one.
CString ComposeCvsRoot(const CvsRootFields& fields, CvsRootMissing& missing);
// The fields of a CVSROOT; a kind it does not know gives only the keyword
// and the parameters.
CvsRootFields ParseCvsRoot(const CString& cvsRoot);

// The recent-CVSROOT list in the registry.
namespace RecentCvsRoots {
// CVSROOT0 upwards, up to the first value missing or empty.
void Load(CStringArray& roots);
// Writes root as CVSROOT<n>, n the number loaded, unless loaded holds it
// in any letter case; 1 when written.
int Add(const CStringArray& loaded, const CString& root);
// Takes the first entry equal to root in any letter case out of loaded
// and writes the rest back from CVSROOT0 without a gap; 1 when removed.
int Remove(CStringArray& loaded, const CString& root);
}  // namespace RecentCvsRoots

}  // namespace lumcvs
