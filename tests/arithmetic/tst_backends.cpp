// The arithmetic backends side by side, and the program's Draw against a plain reference.
//
// With an x87 core the MPFR core is built beside it, and every operation and every Draw
// must come out the same on both, to the bit. On any core, the reference Draw on MPFR
// must give the program's Draw to the bit.
#include "backendprobe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// How GoogleTest shows the probe's results in a failure: fields and bit patterns in hex,
// where it would otherwise print the objects' bytes, padding and pointers included.
namespace probe {

void PrintTo(const Bits80 &b, std::ostream *os)
{
    *os << std::hex << std::setfill('0') << std::setw(4) << b.signExponent << ' ' << std::setw(16) << b.significand
        << std::dec << std::setfill(' ');
}

void PrintTo(const Result &r, std::ostream *os)
{
    PrintTo(r.value, os);
    *os << ", fault " << r.fault;
}

void PrintTo(const Drawn &d, std::ostream *os)
{
    *os << "moments {" << std::hex;
    for (size_t j = 0; j < d.moments.size(); ++j)
        *os << (j ? " " : "") << d.moments[j];
    *os << std::dec << "}, " << d.sampleY.size() << " samples, fault " << d.fault;
}

} // namespace probe

using probe::Backend;
using probe::Bits80;
using probe::Operation;

namespace {

std::vector<const Backend *> backends()
{
#if defined(SPLINEPAD_PROBE_X87)
    return {&probe::x87Backend(), &probe::mpfrBackend()};
#else
    return {&probe::mpfrBackend()};
#endif
}

// Random point sets of 2 … 51 points as clicks would give them (world coordinates on the
// 500 × 500 surface) and, one in four, in any order, or with two equal abscissae, so
// that the faults are compared too.
std::vector<probe::Points> randomPointSets(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<probe::Points> sets;
    for (int t = 0; t < count; ++t) {
        const int N = 2 + int(random() % 50);
        std::vector<int> cols;
        for (int i = 0; i < N; ++i)
            cols.push_back(int(random() % 500));
        if (t % 4 != 3)
            std::sort(cols.begin(), cols.end());
        if (t % 8 == 7 && N > 2)
            cols[1] = cols[2];
        probe::Points points;
        for (int c : cols) // the world coordinates of pixel centres, as clicks give them
            points.push_back({(c - 250) / 50.0, (250 - int(random() % 500)) / (500.0 / 12)});
        sets.push_back(points);
    }
    return sets;
}

#if defined(SPLINEPAD_PROBE_X87)
Bits80 bits(bool negative, int biasedExponent, std::uint64_t significand)
{
    return {std::uint16_t((negative ? 0x8000 : 0) | biasedExponent), significand};
}

constexpr std::uint64_t Top = std::uint64_t(1) << 63;
constexpr int Bias = 16383;

// Operands that go wrong in a careless emulation: results that round to a tie, that
// cancel almost completely, that fall into or below the subnormals, that overflow, and
// every special value; each appears in every operation against every other.
std::vector<Bits80> edgeOperands()
{
    return {
        bits(false, Bias, Top), // 1
        bits(true, Bias, Top | 1), // −(1 + 2^−63)
        bits(false, Bias - 1, ~std::uint64_t(0)), // 1 − 2^−65
        bits(false, Bias + 2, 0xc000'0000'0000'0000), // 6
        bits(false, Bias - 3, 0xaaaa'aaaa'aaaa'aaab), // the extended 1/6
        bits(false, Bias - 4, 0xcccc'cccc'cccc'cccd), // the extended 1/10
        bits(false, 1, Top), // 2^−16382, the smallest normal
        bits(false, 1, Top | 0x8000'0000), // just above it
        bits(true, 0, 0x4000'0000'0000'0001), // a subnormal
        bits(false, 0, 1), // 2^−16445, the smallest subnormal
        bits(false, 0, 3),
        bits(false, 0x7ffe, ~std::uint64_t(0)), // the largest finite
        bits(false, 0x7ffe - 1, Top | 0x400), // half of it, nearly
        bits(false, Bias + 31, Top | (std::uint64_t(1) << 31)), // 2^31 + 0.5
        bits(true, Bias - 1, Top), // −0.5
        bits(false, Bias + 1, Top | (std::uint64_t(1) << 62)), // 2.5, a tie for rounding
        bits(false, Bias - 129, Top | 0x7f'ffff), // a Real48 tie's neighbour
        bits(false, Bias + 126, ~std::uint64_t(0)), // just below the Real48 ceiling
        bits(false, Bias + 1023, ~std::uint64_t(0)), // overflows a double
        bits(false, Bias - 1075, Top | (std::uint64_t(1) << 62)), // a subnormal double's tie
        bits(false, 0, 0), // +0
        bits(true, 0, 0), // −0
        bits(false, 0x7fff, Top), // +∞
        bits(true, 0x7fff, Top), // −∞
        bits(false, 0x7fff, 0xc000'0000'0000'0000), // NaN
    };
}

constexpr Operation AllOperations[] = {
    Operation::Add,         Operation::Subtract,     Operation::Multiply,
    Operation::Divide,      Operation::CheckedDivide, Operation::ToDouble,
    Operation::RoundToInt32, Operation::NarrowToReal48, Operation::Less,
};

// Random operands of the kinds above: random significands with runs of ones and zeros at
// the rounding points, exponents near each other (cancellation), far apart (alignment),
// and at the bottom of the range (subnormal results).
Bits80 randomOperand(std::mt19937_64 &random, int near)
{
    std::uint64_t m = random() | Top;
    switch (random() % 5) {
    case 0: m |= 0xffff; break;
    case 1: m &= ~std::uint64_t(0xffff); break;
    case 2: m = Top | (random() % 4); break;
    default: break;
    }
    int e;
    switch (random() % 4) {
    case 0: e = near + int(random() % 5) - 2; break;
    case 1: e = near + int(random() % 141) - 70; break;
    case 2: e = 1 + int(random() % 70); break;
    default: e = Bias + int(random() % 400) - 200; break;
    }
    e = std::clamp(e, 1, 0x7ffe);
    if (random() % 50 == 0) { // a subnormal operand
        e = 0;
        m >>= 1 + random() % 63;
    }
    return bits(random() % 2, e, m);
}

class BackendComparison : public testing::Test
{
protected:
    const Backend &x87 = probe::x87Backend();
    const Backend &mpfr = probe::mpfrBackend();
};

TEST_F(BackendComparison, EdgeOperationsAgreeBitForBit)
{
    const std::vector<Bits80> operands = edgeOperands();
    int compared = 0;
    for (const Operation op : AllOperations)
        for (const Bits80 &a : operands)
            for (const Bits80 &b : operands) {
                const probe::Result expected = x87.apply(op, a, b);
                ASSERT_EQ(mpfr.apply(op, a, b), expected)
                    << "operation " << int(op) << " on " << std::hex << a.signExponent << ":" << a.significand
                    << " and " << b.signExponent << ":" << b.significand;
                ++compared;
            }
    EXPECT_EQ(compared, 9 * 25 * 25);
}

TEST_F(BackendComparison, RandomOperationsAgreeBitForBit)
{
    std::mt19937_64 random(11);
    for (int i = 0; i < 300000; ++i) {
        const Bits80 a = randomOperand(random, Bias);
        const Bits80 b = randomOperand(random, a.signExponent & 0x7fff);
        const Operation op = AllOperations[random() % 9];
        ASSERT_EQ(mpfr.apply(op, a, b), x87.apply(op, a, b))
            << "operation " << int(op) << " on " << std::hex << a.signExponent << ":" << a.significand << " and "
            << b.signExponent << ":" << b.significand;
    }
}

TEST_F(BackendComparison, DrawsAgreeBitForBit)
{
    int faults = 0;
    for (const probe::Points &points : randomPointSets(400, 2026)) {
        const probe::Drawn expected = x87.draw(points);
        ASSERT_EQ(mpfr.draw(points), expected) << points.size() << " points";
        faults += expected.fault >= 0;
    }
    EXPECT_GT(faults, 10); // the faults were compared too
}
#endif

// The reference Draw on MPFR against the program's Draw on each backend that is built.
TEST(ReferenceDraw, MatchesTheProgramsDrawBitForBit)
{
    const Backend &reference = *backends().back();
    int samples = 0;
    for (const probe::Points &points : randomPointSets(400, 1211)) {
        const probe::Drawn expected = reference.referenceDraw(points);
        for (const Backend *b : backends())
            ASSERT_EQ(b->draw(points), expected) << b->name << ", " << points.size() << " points";
        samples += int(expected.sampleY.size());
    }
    EXPECT_GT(samples, 20000);
}

} // namespace
