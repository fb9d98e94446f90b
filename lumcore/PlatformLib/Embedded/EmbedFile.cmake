# Writes the bytes of INPUT to OUTPUT as the body of a C++ byte array
# (hexadecimal literals, eight to a line) followed by one zero byte, so
# that a text resource can also be read as a C string. Run as
#   cmake -DINPUT=file -DOUTPUT=file.inc -P EmbedFile.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],)(0x[0-9a-f][0-9a-f],)(0x[0-9a-f][0-9a-f],)(0x[0-9a-f][0-9a-f],)(0x[0-9a-f][0-9a-f],)(0x[0-9a-f][0-9a-f],)(0x[0-9a-f][0-9a-f],)(0x[0-9a-f][0-9a-f],))" "\\1\n" body "${body}")
file(WRITE "${OUTPUT}" "${body}0x00\n")
