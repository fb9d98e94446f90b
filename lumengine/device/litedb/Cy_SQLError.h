// The error fields a connection and a statement share: the engine's code
// and text of the last operation and SQLite's, under one lock, since the
// script reads them while a command on the device-API thread may write
// them.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <mutex>

struct sqlite3;

namespace lumrt {

class LUMRT_API Cy_SQLError {
public:
    // The engine's code with its text; 0 clears both codes and both texts.
    void SetError(int code, const char16_t* text);
    // With a code, stores it and text as SQLite's; with 0 reads db's last
    // error (nothing without a database).
    void SetDBError(sqlite3* db, int code, const Cy_XString& text = Cy_XString());
    // Both codes 0, the texts kept.
    void ClearCodes();

    int get_errorcode();
    Cy_XString get_errormsg();
    int get_dberrorcode();
    Cy_XString get_dberrormsg();

private:
    std::mutex m_lock;
    int m_errorcode = 0;
    Cy_XString m_errormsg;
    int m_dberrorcode = 0;
    Cy_XString m_dberrormsg;
};

}  // namespace lumrt
