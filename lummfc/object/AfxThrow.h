// The framework's exception calls, kept for the callers that make them: a
// failure here is answered by the call that failed, so each only reports
// what happened on the debug output and returns. Nothing is thrown.
#pragma once

void AfxThrowMemoryException();
void AfxThrowResourceException();
void AfxThrowNotSupportedException();
void AfxThrowInvalidArgException();
void AfxThrowUserException();
void AfxThrowFileException(int cause, int osError = -1, const char16_t* lpszFileName = nullptr);
void AfxThrowArchiveException(int cause, const char16_t* lpszArchiveName = nullptr);
void AfxThrowOleException(int sc);
