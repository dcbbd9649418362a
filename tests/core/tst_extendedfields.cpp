#include "extendedtest.h"

#include <gtest/gtest.h>

#include <cstdint>

// fieldsOf reads an Extended's 80-bit fields with the backend's own operations, and the
// backend comparisons of tests/arithmetic see a result only through it: it must give back
// every field fromFields was built from, the significand's last bit and the binades'
// edges above all.
TEST(ExtendedFields, ReadBackWhatTheyBuild)
{
    const coretest::Fields table[] = {
        {false, 0x3fff, 0x8000'0000'0000'0000}, // 1
        {false, 0x3fff, 0x8000'0000'0000'0001}, // 1 + 2^−63
        {true, 0x3fff, 0xffff'ffff'ffff'ffff}, // just below −2
        {false, 0x4000, 0xc000'0000'0000'0000}, // 3
        {false, 0x403e, 0xffff'ffff'ffff'ffff}, // 2^64 − 1
        {false, 0x403f, 0x8000'0000'0000'0001}, // 2^64 + 2
        {false, 0x7ffe, 0xffff'ffff'ffff'ffff}, // the largest finite
        {true, 0x0001, 0x8000'0000'0000'0001}, // the smallest normal's neighbour
        {false, 0x0000, 0x7fff'ffff'ffff'ffff}, // the largest subnormal
        {false, 0x0000, 0x0000'0000'0000'0001}, // the least subnormal
        {true, 0x0000, 0}, // −0
        {false, 0x7fff, 0x8000'0000'0000'0000}, // ∞
    };
    for (const coretest::Fields &f : table)
        EXPECT_EQ(coretest::fieldsOf(coretest::fromFields(f.negative, f.biasedExponent, f.significand)), f)
            << std::hex << f.biasedExponent << " " << f.significand;
}
