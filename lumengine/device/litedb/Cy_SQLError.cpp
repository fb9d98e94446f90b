// The shared error fields of the local database objects.
#include "lumengine/device/litedb/Cy_SQLError.h"

#include <sqlite3.h>

namespace lumrt {

// Holds two pairs of code and text, the engine's and SQLite's, behind one mutex. A nonzero
// SetError leaves SQLite's pair alone, so the detail must be set separately by SetDBError. Each
// getter locks for itself, so a code and a text fetched by two calls may belong to different
// operations.
void Cy_SQLError::SetError(int code, const char16_t* text)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_errorcode = code;
    if (code == 0) {
        m_dberrorcode = 0;
        m_errormsg.Empty();
        m_dberrormsg.Empty();
    } else {
        m_errormsg = Cy_XString(text);
    }
}

void Cy_SQLError::SetDBError(sqlite3* db, int code, const Cy_XString& text)
{
    Cy_XString message = text;
    if (code == 0) {
        if (!db)
            return;
        code = sqlite3_errcode(db);
        message.SetUtf8(sqlite3_errmsg(db));
    }
    // SQLite is queried before the lock is taken, so readers wait only for the two assignments.
    std::lock_guard<std::mutex> lock(m_lock);
    m_dberrorcode = code;
    m_dberrormsg = message;
}

// A text may outlive its code, so success is judged by the code.
void Cy_SQLError::ClearCodes()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_errorcode = 0;
    m_dberrorcode = 0;
}

int Cy_SQLError::get_errorcode()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_errorcode;
}

Cy_XString Cy_SQLError::get_errormsg()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_errormsg;
}

int Cy_SQLError::get_dberrorcode()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_dberrorcode;
}

Cy_XString Cy_SQLError::get_dberrormsg()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_dberrormsg;
}

}  // namespace lumrt
