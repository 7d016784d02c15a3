/*
 * Checks that the failure message for each path the program writes is a leading space, the error
 * words and the path lowercased, with the doubled slashes after the drive colon dropped and every
 * other doubled slash turned into one backslash.
 */
#include "platform/write_failure.h"

#include <gtest/gtest.h>

TEST(WriteFailure, TheMessageNamesThePathAsTheProgramWritesIt)
{
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"C://VELK//KOLDAR//an.txt", " ERROR ON WRITING c:velk\\koldar\\an.txt"},
        {"C://VELK//KOLDAR//f_shifted.txt", " ERROR ON WRITING c:velk\\koldar\\f_shifted.txt"},
        {"C://VELK//KOLDAR//f_bary.txt", " ERROR ON WRITING c:velk\\koldar\\f_bary.txt"},
        {"C://VELK//KOLDAR//smoothed.txt", " ERROR ON WRITING c:velk\\koldar\\smoothed.txt"},
        {"C://VELK//KOLDAR//rebinned.txt", " ERROR ON WRITING c:velk\\koldar\\rebinned.txt"},
        {"C://VELK//KOLDAR//arith.txt", " ERROR ON WRITING c:velk\\koldar\\arith.txt"},
        {"C://VELK//TEMP.txt", " ERROR ON WRITING c:velk\\temp.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeFailureMessage(c.path), c.message) << c.path;
}
