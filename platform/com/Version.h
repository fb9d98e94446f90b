// File version information (GetFileVersionInfoSizeW, GetFileVersionInfoW,
// VerQueryValueW) for the in-process servers of this process.
//
// A server here is a class registration, not a file: the names these calls
// answer are the server texts of classes registered with a version
// (CoRegisterInprocClass, ClassRegistry.h), exactly as their InprocServer32
// keys hold them. No file is ever opened: any other name, a path to a real
// library included, has no version information (size 0, FALSE, last error
// ERROR_FILE_NOT_FOUND).
//
// The information block is this layer's own: it holds one VS_FIXEDFILEINFO,
// which VerQueryValueW answers for the root sub-block "\"; every other
// sub-block (string tables, translations) is absent.
#pragma once

#include "platform/com/ComBase.h"

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;
inline constexpr DWORD VS_FFI_STRUCVERSION = 0x00010000;
inline constexpr DWORD VOS_NT_WINDOWS32 = 0x00040004;
inline constexpr DWORD VFT_DLL = 0x00000002;

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;         // VS_FFI_SIGNATURE
    DWORD dwStrucVersion;      // VS_FFI_STRUCVERSION
    DWORD dwFileVersionMS;     // major << 16 | minor
    DWORD dwFileVersionLS;     // build << 16 | revision
    DWORD dwProductVersionMS;  // the file version again
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;            // VOS_NT_WINDOWS32
    DWORD dwFileType;          // VFT_DLL
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};

// The size of the name's information block, 0 when it has none. *handle,
// when given, is set to 0 (the system's unused handle).
DWORD GetFileVersionInfoSizeW(LPCWSTR name, DWORD* handle);
// Fills `data` with the block. FALSE with ERROR_FILE_NOT_FOUND for a name
// without one, ERROR_INSUFFICIENT_BUFFER when `size` is below the block's
// size, ERROR_INVALID_PARAMETER for null data.
BOOL GetFileVersionInfoW(LPCWSTR name, DWORD handle, DWORD size, void* data);
// For "\" points *buffer at the block's VS_FIXEDFILEINFO and sets *length
// to its size; FALSE (*length 0) for any other sub-block or for a block
// GetFileVersionInfoW did not fill.
BOOL VerQueryValueW(const void* block, LPCWSTR subBlock, void** buffer, UINT* length);
