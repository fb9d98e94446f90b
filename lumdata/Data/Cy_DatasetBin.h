// The dataset binary format as other libraries meet it: the block version
// they write and the versions every reader of dataset and variable blocks
// accepts.
//
// Block layout (big-endian; "flex" is a length of 2 bytes, or of 4 bytes
// with the top bit set when it is above 0x7FFF):
//
//   FE 01  version  flex head length
//          head:  id length (2), id, constants as a variable block
//                 (FE 10 version flex ...), column set
//   rows:  flex row length, row type (2), value count (2), values,
//          and for an updated row: original count (2), original values
//   end:   00 00 00 00
#pragma once

#include <cstdint>

// The version the transaction layer and the script saves write.
#define CY_DSBIN_VERSION 5000

enum : uint32_t {
    CY_DSBIN_DATASET_MARKER = 0xFE01,
    CY_DSBIN_VARIABLE_MARKER = 0xFE10,
};

// The block versions a reader takes: the current one, and 0, which the
// script saves of earlier releases wrote.
inline bool CyIsDsBinVersion(uint32_t version)
{
    return version == CY_DSBIN_VERSION || version == 0;
}
