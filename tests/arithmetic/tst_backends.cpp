// The arithmetic backends side by side, and the program's Draw against a plain reference.
//
// Every core the build has (x87 where it is the configured one, soft and MPFR always)
// must give the same result for every operation and every Draw, to the bit; the first
// in that order is the one the others are held to. On any core, the reference Draw on
// MPFR must give the program's Draw to the bit.
//
// SPLINEPAD_RANDOM_OPERATIONS sets how many random operations of each kind the long
// random run makes (a brief run by default; see docs/arithmetic.md).
#include "backendprobe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <random>
#include <set>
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
    std::vector<const Backend *> all;
#if defined(SPLINEPAD_PROBE_X87)
    all.push_back(&probe::x87Backend());
#endif
    all.push_back(&probe::softBackend());
    all.push_back(&probe::mpfrBackend());
    return all;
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

Bits80 bits(bool negative, int biasedExponent, std::uint64_t significand)
{
    return {std::uint16_t((negative ? 0x8000 : 0) | biasedExponent), significand};
}

constexpr std::uint64_t Top = std::uint64_t(1) << 63;
constexpr std::uint64_t AllOnes = ~std::uint64_t(0);
constexpr int Bias = 16383;
constexpr int MaxFinite = 0x7ffe; // the biased exponent of the largest binade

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
std::uint64_t randomSignificand(std::mt19937_64 &random)
{
    std::uint64_t m = random() | Top;
    switch (random() % 5) {
    case 0: m |= 0xffff; break;
    case 1: m &= ~std::uint64_t(0xffff); break;
    case 2: m = Top | (random() % 4); break;
    default: break;
    }
    return m;
}

Bits80 randomOperand(std::mt19937_64 &random, int near)
{
    std::uint64_t m = randomSignificand(random);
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

// The significand head with its lowest `dropped` bits set to half a unit of the bit
// above them (which = 0: a tie when they are rounded off), or one less or more.
std::uint64_t atRoundingPoint(std::uint64_t head, int dropped, int which)
{
    if (dropped <= 0 || dropped >= 64)
        return head;
    const std::uint64_t mask = (std::uint64_t(1) << dropped) - 1;
    const std::uint64_t low = (std::uint64_t(1) << (dropped - 1)) + std::uint64_t(std::int64_t(which));
    return (head & ~mask) | (low & mask) | Top;
}

// ±magnitude·2^exponent as a normal 80-bit value.
Bits80 valueBits(bool negative, std::uint64_t magnitude, int exponent)
{
    const int shift = std::countl_zero(magnitude);
    return bits(negative, exponent - shift + 63 + Bias, magnitude << shift);
}

struct Case
{
    Operation op;
    Bits80 a, b;
};
using Cases = std::vector<Case>;

// Results on a rounding boundary: exactly half a unit in the last place over a value (a
// tie, to go to the even neighbour), the least amount either side, sums and products of
// all ones that round up into the next binade, differences that fall into the binade
// below where the boundary moves down a bit; and the same for the narrowings (53 bits of
// a double, normal and subnormal; 40 of a Real48; the integers of roundToInt32).
Cases roundingBoundaries()
{
    __extension__ typedef unsigned __int128 Wide;
    std::mt19937_64 random(5);
    Cases cases;
    const std::uint64_t heads[] = {Top, Top | 1, Top | 2, AllOnes, AllOnes - 1, 0xaaaa'aaaa'aaaa'aaab,
                                   random() | Top, random() | Top};
    const std::uint64_t tails[] = {Top, Top | 1, AllOnes, Top | Top >> 1};
    for (const std::uint64_t head : heads)
        for (const int d : {1, 2, 62, 63, 64, 65, 66, 127, 128, 129})
            for (const std::uint64_t tail : tails)
                for (const Operation op : {Operation::Add, Operation::Subtract})
                    for (const bool negative : {false, true})
                        cases.push_back({op, bits(false, Bias, head), bits(negative, Bias - d, tail)});

    // Products of 33-bit significands have 65 or 66 bits, of which one or two are dropped:
    // an odd product of 65 bits is a tie; wider factors give the neighbours.
    for (int i = 0; i < 600; ++i) {
        const int width = 33 + i % 4;
        const std::uint64_t x = (random() | 1 | (std::uint64_t(1) << 32)) & ((std::uint64_t(1) << 33) - 1);
        const std::uint64_t y = (random() | 1 | (std::uint64_t(1) << (width - 1))) & ((std::uint64_t(1) << width) - 1);
        cases.push_back({Operation::Multiply, bits(i % 2, Bias, x << 31), bits(false, Bias + 3, y << (64 - width))});
    }
    // Products just under 2^127 that round up to it, and their lower neighbours: x near
    // √2·2^63 and y the least factor that reaches 2^127 − 2^62, the halfway point.
    const Wide Halfway = (Wide(1) << 127) - (Wide(1) << 62);
    for (int i = 0, found = 0; i < 100000 && found < 100; ++i) {
        const std::uint64_t x = 0xb504'f333'f9de'6484 + (random() >> 40) - (std::uint64_t(1) << 23);
        const std::uint64_t y = std::uint64_t((Halfway + x - 1) / x);
        if (Wide(x) * y < (Wide(1) << 127)) {
            cases.push_back({Operation::Multiply, bits(false, Bias, x), bits(false, Bias, y)});
            cases.push_back({Operation::Multiply, bits(false, Bias, x), bits(false, Bias, y - 1)});
            ++found;
        }
    }

    for (const int which : {-1, 0, 1})
        for (const std::uint64_t parity : {0, 1}) {
            const std::uint64_t head = random() | Top;
            // A double keeps 53 bits; below 2^−1022 one fewer for each binade down.
            for (const int e : {Bias, Bias + 1023, Bias - 1022})
                for (const std::uint64_t h : {head, AllOnes})
                    cases.push_back({Operation::ToDouble,
                                     bits(parity, e, atRoundingPoint(h ^ (parity << 11), 11, which)), {}});
            for (int k = 1; k <= 54; ++k) {
                // The parity bit is the last one kept; from k = 53 on no bit is kept.
                const std::uint64_t last = 11 + k < 64 ? parity << (11 + k) : 0;
                cases.push_back({Operation::ToDouble,
                                 bits(parity, Bias - 1022 - k, atRoundingPoint(head ^ last, 11 + k, which)), {}});
            }
            // Half the least subnormal double, where all 64 bits are rounded off, and above it.
            cases.push_back({Operation::ToDouble, which < 0 ? bits(parity, Bias - 1076, AllOnes)
                                                            : bits(parity, Bias - 1075, Top + (which > 0)), {}});
            // A Real48 keeps 40 bits, from 2^−128 to below 2^127.
            for (const int e : {Bias, Bias + 126, Bias - 128, Bias - 129})
                for (const std::uint64_t h : {head, AllOnes})
                    cases.push_back({Operation::NarrowToReal48, bits(parity, e, atRoundingPoint(h, 24, which)), {}});
        }
    // k + 1/2 and its neighbours, to the even integer, near zero and the int32 limits.
    for (const std::int64_t k : {0LL, 1LL, 2LL, 3LL, (1LL << 30) - 1, (1LL << 31) - 2, (1LL << 31) - 1,
                                 1LL << 31, -(1LL << 31), -(1LL << 31) - 1})
        for (const int which : {-1, 0, 1}) {
            const bool negative = k < 0;
            const std::uint64_t m = std::uint64_t(negative ? -k : k);
            const Bits80 half = valueBits(negative, (m << 32) | (std::uint64_t(1) << 31), -32);
            Bits80 near = half; // 2^−63 relative either side
            near.significand += std::uint64_t(std::int64_t(which));
            if (!(near.significand & Top)) // below 1/2: the binade under it
                near = bits(negative, (half.signExponent & 0x7fff) - 1, AllOnes);
            cases.push_back({Operation::RoundToInt32, near, {}});
        }
    return cases;
}

// Results at every exponent of the subnormal range and at its edges: from the smallest
// normal, 2^−16382, down through the 63 binades of subnormals to below half the
// smallest subnormal, for each of + − × ÷, with the bits at the subnormal rounding
// point at a tie and either side of it.
Cases subnormalResults()
{
    std::mt19937_64 random(7);
    Cases cases;
    for (int shift = 0; shift <= 67; ++shift) { // the result's bits lie this far below 2^−16382's
        const int target = 1 - shift; // the result's biased exponent, were it normal
        for (const int which : {-1, 0, 1})
            for (int i = 0; i < 3; ++i) {
                const std::uint64_t m = atRoundingPoint(random() | Top, shift, which);
                const bool negative = random() % 2;
                // m·2^k and m/2^k are exact but for the rounding at the subnormal point.
                const int ea = Bias - 8000 - int(random() % 100);
                cases.push_back({Operation::Multiply, bits(negative, ea, m), bits(random() % 2, target + Bias - ea, Top)});
                const int ed = 1000 + int(random() % 100);
                cases.push_back({Operation::Divide, bits(negative, ed, m), bits(random() % 2, ed + Bias - target, Top)});
                // Random factors and divisors: a sticky rest below the rounding point.
                cases.push_back({Operation::Multiply, bits(negative, ea, m),
                                 bits(false, target + Bias - ea, randomSignificand(random))});
                cases.push_back({Operation::Divide, bits(negative, ed, m),
                                 bits(false, ed + Bias - target, randomSignificand(random))});
            }
    }
    // Sums and differences are exact below 2^−16382 (both operands lie on the grid of
    // 2^−16445), but they cross between the subnormals and the normals: differences of
    // 2^k + a random rest, k = 0 … 63, of two values at the bottom binade.
    for (int k = 0; k <= 63; ++k)
        for (int i = 0; i < 4; ++i) {
            const std::uint64_t u = random() | Top;
            const std::uint64_t d = (std::uint64_t(1) << k) | (random() & ((std::uint64_t(1) << k) - 1));
            const std::uint64_t v = u - std::min(d, u);
            const Bits80 a = bits(i % 2, 1, u);
            const Bits80 b = bits(i % 2, v >> 63, v);
            cases.push_back({Operation::Subtract, a, b});
            cases.push_back({Operation::Add, a, bits(!(i % 2), v >> 63, v)});
            const Bits80 c = bits(false, 0, (random() >> 1) >> (k % 63));
            cases.push_back({Operation::Add, c, bits(false, 0, random() >> 1)});
            cases.push_back({Operation::Subtract, bits(false, 2, u), c});
        }
    return cases;
}

// Operands whose results straddle the top of the range: the largest finite value, half
// a unit in its last place above it (a tie that rounds up, to infinity) and either side,
// and products and quotients whose exponent lies within two of the largest.
Cases overflowBoundaries()
{
    std::mt19937_64 random(3);
    Cases cases;
    const Bits80 max = bits(false, MaxFinite, AllOnes);
    for (const bool negative : {false, true}) {
        const Bits80 m = bits(negative, MaxFinite, AllOnes);
        for (const Bits80 &b : {max, bits(false, MaxFinite, Top), bits(false, MaxFinite - 64, Top),
                                bits(false, MaxFinite - 64, Top | 1), bits(false, MaxFinite - 65, AllOnes),
                                bits(false, MaxFinite - 1, Top | 1)}) {
            Bits80 same = b;
            same.signExponent |= negative ? 0x8000 : 0;
            cases.push_back({Operation::Add, m, same});
            cases.push_back({Operation::Subtract, m, bits(!negative, b.signExponent & 0x7fff, b.significand)});
            cases.push_back({Operation::Subtract, m, same});
        }
        cases.push_back({Operation::Multiply, m, bits(false, Bias, Top | 1)}); // 1 + 2^−63
        cases.push_back({Operation::Multiply, m, bits(false, Bias - 1, AllOnes)}); // 1 − 2^−65
        cases.push_back({Operation::Divide, m, bits(false, Bias - 1, AllOnes)});
        cases.push_back({Operation::Divide, m, bits(false, Bias, Top | 1)});
    }
    const std::uint64_t significands[] = {Top, Top | 1, AllOnes, 0xb504'f333'f9de'6484, 0xb504'f333'f9de'6485};
    for (int de = -2; de <= 2; ++de)
        for (const std::uint64_t x : significands)
            for (const std::uint64_t y : significands) {
                const int ea = Bias + 8000 + int(random() % 100);
                cases.push_back({Operation::Multiply, bits(false, ea, x), bits(random() % 2, MaxFinite + de - ea + Bias, y)});
                const int ed = MaxFinite - int(random() % 100);
                cases.push_back({Operation::Divide, bits(false, ed, x), bits(random() % 2, ed - MaxFinite - de + Bias, y)});
            }
    return cases;
}

// Division by significands of all ones and of a single bit (a power of two, exact but for
// subnormal results) and by their near neighbours, of dividends of every kind, with
// normal and subnormal quotients.
Cases awkwardDivisors()
{
    std::mt19937_64 random(13);
    Cases cases;
    std::vector<std::uint64_t> divisors;
    for (int k = 0; k <= 63; ++k) {
        divisors.push_back(Top | (std::uint64_t(1) << k)); // Top itself at k = 63
        divisors.push_back(AllOnes << k);
    }
    divisors.push_back(AllOnes - 1);
    for (const std::uint64_t y : divisors) {
        for (const std::uint64_t x : {Top, Top | 1, AllOnes, AllOnes - 1, y, y - 1, y + 1, random() | Top,
                                      randomSignificand(random)}) {
            const std::uint64_t dividend = x | Top;
            cases.push_back({Operation::Divide, bits(false, Bias, dividend), bits(random() % 2, Bias, y)});
            cases.push_back({Operation::Divide, bits(true, Bias + 1, dividend), bits(false, Bias, y)});
            const int e = 1 + int(random() % 50);
            cases.push_back({Operation::Divide, bits(false, e, dividend), bits(false, Bias + int(random() % 66), y)});
        }
    }
    return cases;
}

// Operands of op whose exact result falls anywhere: a quarter each at ordinary
// magnitudes, in and below the subnormal range, at the top of the range, and near a (a
// cancellation, for sums); the narrowings at the edges of their targets' ranges.
Case randomCase(std::mt19937_64 &random, Operation op)
{
    const Bits80 a = randomOperand(random, Bias);
    const int ea = std::max(a.signExponent & 0x7fff, 1);
    int target;
    switch (random() % 4) {
    case 0: target = Bias + int(random() % 400) - 200; break;
    case 1: target = 1 - int(random() % 70); break;
    case 2: target = MaxFinite - 2 + int(random() % 5); break;
    default: target = ea + int(random() % 5) - 2; break;
    }
    int near = target;
    switch (op) {
    case Operation::Multiply: near = target - ea + Bias; break;
    case Operation::Divide:
    case Operation::CheckedDivide: near = ea - target + Bias; break;
    case Operation::ToDouble: {
        const int edges[] = {Bias - 1022 - int(random() % 56), Bias + 1023, Bias + int(random() % 64)};
        return {op, bits(random() % 2, edges[random() % 3], randomSignificand(random)), {}};
    }
    case Operation::RoundToInt32:
        return {op, bits(random() % 2, Bias - 2 + int(random() % 34), randomSignificand(random)), {}};
    case Operation::NarrowToReal48: {
        const int edges[] = {Bias - 129 + int(random() % 3), Bias + 125 + int(random() % 3), Bias};
        return {op, bits(random() % 2, edges[random() % 3], randomSignificand(random)), {}};
    }
    default: break;
    }
    Bits80 b = bits(random() % 2, std::clamp(near + int(random() % 5) - 2, 1, MaxFinite), randomSignificand(random));
    if (random() % 50 == 0) { // a subnormal operand
        b.signExponent &= 0x8000;
        b.significand >>= 1 + random() % 63;
    }
    return {op, a, b};
}

// Quotients of significands whose remainder lies as near half the divisor as two 64-bit
// significands allow, 2r − y = −7 … 5 (exactly half never happens), below 1 and from 1
// up; then random quotients, at ordinary magnitudes and aimed at the edges of the range.
// For odd y, x·2^k ≡ r (mod y) is solved for x with the inverse of 2^k modulo y.
Cases nearHalfwayQuotients(int count, int randomCount)
{
    __extension__ typedef unsigned __int128 Wide;
    std::mt19937_64 random(17);
    const auto mulmod = [](std::uint64_t a, std::uint64_t b, std::uint64_t m) { return std::uint64_t(Wide(a) * b % m); };
    Cases cases;
    for (int found = 0; found < count;) {
        const bool atLeastOne = found % 2;
        // From 1 up, x = y + the residue must stay below 2^64: y not far above 2^63.
        const std::uint64_t y = atLeastOne ? Top | (random() >> 3) | 1 : random() | Top | 1;
        const int k = atLeastOne ? 63 : 64; // the quotient q = ⌊x·2^k/y⌋ has 64 bits
        std::uint64_t inverse = 1; // 2^−k modulo y
        for (int i = 0; i < k; ++i)
            inverse = mulmod(inverse, (y + 1) / 2, y);
        const int s = int(random() % 7) - 3;
        const std::uint64_t r = (y - 1) / 2 + std::uint64_t(std::int64_t(s));
        std::uint64_t x = mulmod(r, inverse, y);
        if (atLeastOne) {
            if (x >= AllOnes - y)
                continue;
            x += y;
        } else if (!(x & Top)) {
            continue;
        }
        const Wide remainder = (Wide(x) << k) % y; // the construction, checked
        if (remainder != r || ((Wide(x) << k) / y) >> 64 != 0)
            return {};
        const int e = Bias + int(random() % 2000) - 1000;
        cases.push_back({Operation::Divide, bits(random() % 2, e, x), bits(random() % 2, e + int(random() % 9) - 4, y)});
        ++found;
    }
    for (int i = 0; i < randomCount; ++i) {
        if (i % 2) {
            cases.push_back(randomCase(random, Operation::Divide));
        } else {
            const Bits80 a = randomOperand(random, Bias);
            cases.push_back({Operation::Divide, a, randomOperand(random, a.signExponent & 0x7fff)});
        }
    }
    return cases;
}

class BackendComparison : public testing::Test
{
protected:
    // Every other backend's result against the first one's, which is kept in `agreed`.
    testing::AssertionResult agree(const Case &c)
    {
        agreed = all[0]->apply(c.op, c.a, c.b);
        for (size_t i = 1; i < all.size(); ++i) {
            const probe::Result r = all[i]->apply(c.op, c.a, c.b);
            if (!(r == agreed))
                return testing::AssertionFailure()
                    << "operation " << int(c.op) << " on " << testing::PrintToString(c.a) << " and "
                    << testing::PrintToString(c.b) << ": " << all[0]->name << " gives "
                    << testing::PrintToString(agreed) << ", " << all[i]->name << " " << testing::PrintToString(r);
        }
        return testing::AssertionSuccess();
    }

    const std::vector<const Backend *> all = backends();
    probe::Result agreed;
};

TEST_F(BackendComparison, EdgeOperationsAgreeBitForBit)
{
    ASSERT_GE(all.size(), 2u);
    const std::vector<Bits80> operands = edgeOperands();
    int compared = 0;
    for (const Operation op : AllOperations)
        for (const Bits80 &a : operands)
            for (const Bits80 &b : operands) {
                ASSERT_TRUE(agree({op, a, b}));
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
        ASSERT_TRUE(agree({op, a, b}));
    }
}

TEST_F(BackendComparison, RoundingBoundariesAgreeBitForBit)
{
    for (const Case &c : roundingBoundaries())
        ASSERT_TRUE(agree(c));
}

TEST_F(BackendComparison, SubnormalResultsAgreeBitForBit)
{
    // The bit lengths of the subnormal results of each operation: every one of 1 … 63
    // must have come up, or the cases missed part of the range.
    std::set<int> lengths[4];
    for (const Case &c : subnormalResults()) {
        ASSERT_TRUE(agree(c));
        if ((agreed.value.signExponent & 0x7fff) == 0 && agreed.value.significand != 0 && int(c.op) < 4)
            lengths[int(c.op)].insert(64 - std::countl_zero(agreed.value.significand));
    }
    for (int op = 0; op < 4; ++op)
        EXPECT_EQ(lengths[op].size(), 63u) << "operation " << op;
}

TEST_F(BackendComparison, OverflowBoundariesAgreeBitForBit)
{
    for (const Case &c : overflowBoundaries())
        ASSERT_TRUE(agree(c));
}

TEST_F(BackendComparison, AwkwardDivisorsAgreeBitForBit)
{
    for (const Case &c : awkwardDivisors())
        ASSERT_TRUE(agree(c));
}

// Every quotient of the tables above, and many more near the rounding point or random,
// by a prepared divisor as well as directly, checked and not.
TEST_F(BackendComparison, QuotientsAgreeBitForBit)
{
    Cases cases = nearHalfwayQuotients(20000, 500000);
    ASSERT_EQ(cases.size(), 520000u) << "a near-halfway quotient came out otherwise than built";
    for (const Cases &table : {roundingBoundaries(), subnormalResults(), overflowBoundaries(), awkwardDivisors()})
        for (const Case &c : table)
            if (c.op == Operation::Divide)
                cases.push_back(c);
    for (const Bits80 &a : edgeOperands())
        for (const Bits80 &b : edgeOperands())
            cases.push_back({Operation::Divide, a, b});
    for (const Case &c : cases)
        for (const Operation op : {Operation::Divide, Operation::DivideByDivisor, Operation::CheckedDivide,
                                   Operation::CheckedDivideByDivisor})
            ASSERT_TRUE(agree({op, c.a, c.b}));
}

// A brief run by default; SPLINEPAD_RANDOM_OPERATIONS=10000000 for the long one (and
// SPLINEPAD_RANDOM_SEED for another sequence).
TEST_F(BackendComparison, LongRandomRunAgreesBitForBit)
{
    const char *count = std::getenv("SPLINEPAD_RANDOM_OPERATIONS");
    const char *seed = std::getenv("SPLINEPAD_RANDOM_SEED");
    const long long perKind = count ? std::atoll(count) : 20000;
    std::mt19937_64 random(seed ? std::strtoull(seed, nullptr, 10) : 19);
    for (long long i = 0; i < perKind; ++i)
        for (const Operation op : AllOperations)
            ASSERT_TRUE(agree(randomCase(random, op))) << "operation " << i << " of its kind";
}

TEST_F(BackendComparison, DrawsAgreeBitForBit)
{
    int faults = 0;
    for (const probe::Points &points : randomPointSets(400, 2026)) {
        const probe::Drawn expected = all[0]->draw(points);
        for (size_t i = 1; i < all.size(); ++i)
            ASSERT_EQ(all[i]->draw(points), expected) << all[i]->name << ", " << points.size() << " points";
        faults += expected.fault >= 0;
    }
    EXPECT_GT(faults, 10); // the faults were compared too
}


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
