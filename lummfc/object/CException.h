// The framework's exception types, for the classes that report a caller
// error or a broken archive by throwing rather than by an answer: a bad
// index or argument (CInvalidArgException) and an archive that cannot be
// read or written the way it is asked to be (CArchiveException). They are
// ordinary C++ exceptions; a library catches them before its boundary.
// AfxThrow.h stays as it is: its calls report and return.
#pragma once

#include <exception>

class CException : public std::exception {
public:
    const char* what() const noexcept override { return "framework exception"; }
};

class CInvalidArgException : public CException {
public:
    const char* what() const noexcept override { return "invalid argument"; }
};

class CArchiveException : public CException {
public:
    // The causes, as the framework numbers them.
    enum Cause : int {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };
    explicit CArchiveException(int cause = genericException) : m_cause(cause) {}
    const char* what() const noexcept override { return "archive exception"; }

    int m_cause;
};
