/*
 * Turns a typed formula in x into a postfix program and evaluates it at given points. The reader
 * descends from sums to operands over one shared cursor, and each level emits its operation after
 * the operands it applies to, so the program needs neither parentheses nor precedence. Emitting
 * also tracks how high the evaluation stack will grow, and the evaluator sizes its buffer by that.
 * The first failure ends the descent and is kept with its character position, from which the
 * message is written later. Evaluation runs in Extended and gives NaN as soon as a value is not
 * finite.
 */
#include "expression.h"

#include "elementary.h"

#include <array>
#include <cmath>
#include <limits>

namespace core {

namespace {

// The names of the operands and functions, as typed.
struct Name
{
    std::string_view name;
    int op; // an Expression::Op, or −1 for the constants (pi, e: see constant())
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ASCII only, whatever the locale, and defined for the negative char values that UTF-8 bytes may
// have, unlike std::isalpha.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The character (from 1) at a byte offset: bytes that do not continue a UTF-8 sequence.
std::size_t characterAt(std::string_view text, std::size_t offset)
{
    // The count starts at 1 for offset 0. In π+x the plus is at offset 2 but is character 2, since
    // the second byte of π is a continuation byte.
    std::size_t n = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80)
            ++n;
    return n;
}

// 10^k, exact for k ≤ 27 (5^27 < 2^64), by squaring beyond.
Extended powerOfTen(int k)
{
    // k must not be negative, as the cast would make it a huge exponent; number() passes 1 to
    // 5000.
    return elementary::integerPower(Extended(10), std::uint64_t(k));
}

} // namespace

// The recursive descent over the grammar in expression.h, writing the postfix program.
class ExpressionReader
{
public:
    using Op = Expression::Op;
    using Kind = Expression::Error::Kind;

    explicit ExpressionReader(std::string_view text) : m_text(text) {}

    std::variant<Expression, Expression::Error> read()
    {
        // The limit is in bytes, so a π counts as two.
        if (m_text.size() > Expression::MaxLength)
            return fail(Kind::TooLong, 0);
        skipBlanks();
        if (m_at == m_text.size())
            return fail(Kind::Empty, 0);
        if (!sum())
            return *m_error;
        skipBlanks();
        // sum() stops at the first thing that continues no expression, so whatever is left stands
        // where an operator was expected: 2x fails at character 2.
        if (m_at != m_text.size())
            return fail(Kind::Operator, m_at);
        m_result.m_stackSize = m_maxStack;
        // Moves the program out, so a reader serves one call of read().
        return std::move(m_result);
    }

private:
    Expression::Error fail(Kind kind, std::size_t offset, std::string name = {})
    {
        // A later call keeps the earlier error. The bool methods discard the returned copy with a
        // comma and return false.
        if (!m_error)
            m_error = Expression::Error{kind, characterAt(m_text, offset), std::move(name)};
        return *m_error;
    }

    void skipBlanks()
    {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'))
            ++m_at;
    }

    // Takes one of the given spellings at the cursor (after blanks), if there.
    bool take(std::initializer_list<std::string_view> spellings)
    {
        // Blanks are skipped even when nothing matches, so after a failed take the cursor is on
        // the next visible character, where callers report their error.
        skipBlanks();
        for (std::string_view s : spellings)
            if (m_text.substr(m_at, s.size()) == s) {
                m_at += s.size();
                return true;
            }
        return false;
    }

    // Appends a step and follows the stack height after it. Steps must be emitted in the order
    // they will run, because operator() writes to a buffer of m_maxStack places without checking.
    // For x*(x+1) the steps X, X, Number, Add, Multiply give heights 1, 2, 3, 2, 1, so three
    // places are needed.
    void emit(Op op, std::uint32_t number = 0)
    {
        m_result.m_program.push_back({op, number});
        switch (op) {
        case Op::Number:
        case Op::X:
            if (++m_stack > m_maxStack)
                m_maxStack = m_stack;
            break;
        case Op::Add:
        case Op::Subtract:
        case Op::Multiply:
        case Op::Divide:
        case Op::Power:
            --m_stack;
            break;
        default:
            break; // one operand in, one out
        }
    }

    // Every level of nesting passes through a signed term: a sign, a power's exponent,
    // parentheses and a function's argument each enter one more.
    bool deeper()
    {
        // Bounds the recursion, which a long run of signs or parentheses could otherwise drive
        // through the call stack. A failure leaves the count raised, which is harmless as the
        // reading ends there.
        if (++m_depth > Expression::MaxDepth) {
            fail(Kind::TooDeep, m_at);
            return false;
        }
        return true;
    }

    bool sum()
    {
        if (!product())
            return false;
        // Emitting as soon as the right operand is read groups to the left: 1-2-3 becomes 1 2 - 3
        // -, which is −4.
        while (true) {
            if (take({"+"})) {
                if (!product())
                    return false;
                emit(Op::Add);
            } else if (take({"-", "\u2212"})) {
                if (!product())
                    return false;
                emit(Op::Subtract);
            } else {
                return true;
            }
        }
    }

    // Factors are signed terms, so 2*-3 needs no parentheses. Like sum(), it groups to the left:
    // 8/4*2 is 4.
    bool product()
    {
        if (!signedTerm())
            return false;
        while (true) {
            if (take({"*", "\u00d7"})) {
                if (!signedTerm())
                    return false;
                emit(Op::Multiply);
            } else if (take({"/", "\u00f7"})) {
                if (!signedTerm())
                    return false;
                emit(Op::Divide);
            } else {
                return true;
            }
        }
    }

    // The sign applies to the whole power after it, so -x^2 is −(x²) and not (−x)². Signs may be
    // repeated, and a plus emits nothing.
    bool signedTerm()
    {
        if (!deeper())
            return false;
        bool ok = true;
        if (take({"+"})) {
            ok = signedTerm();
        } else if (take({"-", "\u2212"})) {
            ok = signedTerm();
            if (ok)
                emit(Op::Negate);
        } else {
            ok = power();
        }
        // Given back on the way out, so the limit is on nesting and not on the number of terms:
        // ((x)) reaches 3, x+x+x only 1.
        --m_depth;
        return ok;
    }

    bool power()
    {
        if (!operand())
            return false;
        if (take({"^"})) {
            // Reading the exponent as a signed term makes ^ group to the right and accept a sign:
            // 2^3^2 is 2^9 = 512, and 2^-1 is one half.
            if (!signedTerm())
                return false;
            emit(Op::Power);
        }
        return true;
    }

    bool operand()
    {
        skipBlanks();
        if (m_at == m_text.size())
            return fail(Kind::Operand, m_at), false;
        const char c = m_text[m_at];
        // A point starts a number only before a digit, so .5 is read while a lone point falls
        // through to the Operand error.
        if (isDigit(c) || (c == '.' && m_at + 1 < m_text.size() && isDigit(m_text[m_at + 1])))
            return number();
        // Tested before the letters, since π is two bytes in UTF-8 and neither is an ASCII letter.
        if (take({"\u03c0"})) {
            emit(Op::Number, constant(elementary::pi()));
            return true;
        }
        if (c == '(') {
            ++m_at;
            if (!sum())
                return false;
            if (!take({")"}))
                return fail(Kind::Closing, m_at), false;
            return true;
        }
        if (!isLetter(c))
            return fail(Kind::Operand, m_at), false;
        const std::size_t start = m_at;
        // The longest run of letters and digits is one name, so x2 is an unknown name and not a
        // product.
        while (m_at < m_text.size() && (isLetter(m_text[m_at]) || isDigit(m_text[m_at])))
            ++m_at;
        const std::string_view name = m_text.substr(start, m_at - start);
        if (name == "x") {
            emit(Op::X);
            return true;
        }
        if (name == "pi") {
            emit(Op::Number, constant(elementary::pi()));
            return true;
        }
        if (name == "e") {
            emit(Op::Number, constant(elementary::e()));
            return true;
        }
        static constexpr std::array<std::pair<std::string_view, Op>, 7> Functions{{
            {"sin", Op::Sin}, {"cos", Op::Cos}, {"tan", Op::Tan}, {"exp", Op::Exp},
            {"log", Op::Log}, {"sqrt", Op::Sqrt}, {"abs", Op::Abs},
        }};
        for (const auto &[spelling, op] : Functions) {
            if (name != spelling)
                continue;
            // The parentheses are required: sin x fails here, while sin (x) passes because take()
            // skips the blank.
            if (!take({"("}))
                return fail(Kind::Opening, m_at, std::string(name)), false;
            if (!sum())
                return false;
            if (!take({")"}))
                return fail(Kind::Closing, m_at), false;
            emit(op);
            return true;
        }
        return fail(Kind::UnknownName, start, std::string(name)), false;
    }

    // Stores a value and returns its index for a Number step. The value must be finite, because
    // the evaluator pushes constants unchecked.
    std::uint32_t constant(Extended value)
    {
        m_result.m_numbers.push_back(value);
        return std::uint32_t(m_result.m_numbers.size() - 1);
    }

    // digits [. digits] [(e|E) [+|-] digits]: the digits as an integer below 10^19 (those
    // beyond dropped, the exponent counting them), times or divided by a power of ten.
    bool number()
    {
        const std::size_t start = m_at;
        std::uint64_t digits = 0;
        int significant = 0;
        long long exponent = 0;
        const auto digit = [&](char c, bool fraction) {
            // Nineteen digits always fit in 64 bits (2^64 is about 1.8·10^19), a twentieth might
            // not. Leading zeros do not use up places but still shift the exponent: 0.05 gives
            // digits 5 and exponent −2.
            if (significant < 19) {
                digits = digits * 10 + std::uint64_t(c - '0');
                if (digits != 0)
                    ++significant;
                if (fraction)
                    --exponent;
            } else if (!fraction) {
                // A dropped digit before the point still stands for a factor of ten; one after it
                // leaves the exponent as it is.
                ++exponent;
            }
        };
        while (m_at < m_text.size() && isDigit(m_text[m_at]))
            digit(m_text[m_at++], false);
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            while (m_at < m_text.size() && isDigit(m_text[m_at]))
                digit(m_text[m_at++], true);
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            // Looks ahead with its own index, and m_at moves only once a digit is found. In 2e the
            // e therefore stays unread, and read() expects an operator there.
            std::size_t i = m_at + 1;
            bool negative = false;
            if (i < m_text.size() && (m_text[i] == '+' || m_text[i] == '-')) {
                negative = m_text[i] == '-';
                ++i;
            }
            if (i < m_text.size() && isDigit(m_text[i])) {
                long long e = 0;
                while (i < m_text.size() && isDigit(m_text[i])) {
                    // Stops e below 10^6 so that it cannot overflow, while the remaining digits
                    // are still consumed.
                    if (e < 100000)
                        e = e * 10 + (m_text[i] - '0');
                    ++i;
                }
                exponent += negative ? -e : e;
                m_at = i;
            }
        }
        Extended value = Extended::fromSignificand(digits, 0);
        // 1.5e3 arrives as digits 15 and exponent 2, giving 15·100. A negative exponent divides by
        // 10^k, because 10^−k has no exact binary form.
        if (digits != 0 && exponent > 0)
            value = exponent > 5000 ? Extended(std::numeric_limits<double>::infinity())
                                    : value * powerOfTen(int(exponent));
        else if (digits != 0 && exponent < 0)
            value = exponent < -5000 ? Extended() : value / powerOfTen(int(-exponent));
        // A nonzero literal that became zero is out of range as well, whereas 0e9 skipped the
        // scaling and remains a valid zero.
        if (!value.isFinite() || (digits != 0 && value == 0))
            return fail(Kind::NumberRange, start), false;
        emit(Op::Number, constant(value));
        return true;
    }

    std::string_view m_text;
    // Byte offset of the next unread byte, at most m_text.size(), beyond which substr would throw.
    std::size_t m_at = 0;
    int m_depth = 0;
    std::size_t m_stack = 0;
    std::size_t m_maxStack = 0;
    Expression m_result;
    // Set by fail() before any reading method returns false; read() dereferences it on that
    // promise.
    std::optional<Expression::Error> m_error;
};

std::variant<Expression, Expression::Error> Expression::parse(std::string_view text)
{
    return ExpressionReader(text).read();
}

Extended Expression::operator()(Extended x) const
{
    // The stack of a program of at most MaxLength characters; small ones stay on the
    // machine's stack.
    std::array<Extended, 32> inline_;
    std::vector<Extended> heap;
    Extended *stack = inline_.data();
    // Nesting to the right is what needs height: 1+2+3+4 takes two places, 1+(2+(3+4)) takes four.
    if (m_stackSize > inline_.size()) {
        heap.resize(m_stackSize);
        stack = heap.data();
    }
    std::size_t top = 0;
    const Extended undefined(std::numeric_limits<double>::quiet_NaN());
    for (const Step &s : m_program) {
        Extended v;
        // Each case leaves top at its final height and the result in v, which is stored at top − 1
        // after the check. For a binary operation that is the left operand's place.
        switch (s.op) {
        case Op::Number: stack[top++] = m_numbers[s.number]; continue;
        case Op::X: v = x; ++top; break;
        case Op::Negate: v = -stack[top - 1]; break;
        case Op::Add: v = stack[top - 2] + stack[top - 1]; --top; break;
        case Op::Subtract: v = stack[top - 2] - stack[top - 1]; --top; break;
        case Op::Multiply: v = stack[top - 2] * stack[top - 1]; --top; break;
        case Op::Divide: v = stack[top - 2] / stack[top - 1]; --top; break;
        case Op::Power: v = elementary::power(stack[top - 2], stack[top - 1]); --top; break;
        case Op::Sin: v = elementary::sin(stack[top - 1]); break;
        case Op::Cos: v = elementary::cos(stack[top - 1]); break;
        case Op::Tan: v = elementary::tan(stack[top - 1]); break;
        case Op::Exp: v = elementary::exp(stack[top - 1]); break;
        case Op::Log: v = elementary::log(stack[top - 1]); break;
        case Op::Sqrt: v = elementary::sqrt(stack[top - 1]); break;
        case Op::Abs: v = elementary::abs(stack[top - 1]); break;
        }
        // Stopping here keeps an infinity from vanishing in a later step: 1/(1/x) at x = 0 is NaN,
        // not 0.
        if (!v.isFinite())
            return undefined;
        stack[top - 1] = v;
    }
    // A parsed program leaves exactly one value; an empty program leaves none and gives NaN.
    return top == 1 ? stack[0] : undefined;
}

double Expression::at(double x) const
{
    // A finite Extended may still round to an infinite double; that becomes NaN too, so callers
    // have one value to test for.
    const double y = (*this)(Extended(x)).toNearestDouble();
    return std::isfinite(y) ? y : std::numeric_limits<double>::quiet_NaN();
}

namespace {

texts::Id errorEntry(Expression::Error::Kind kind)
{
    using Kind = Expression::Error::Kind;
    switch (kind) {
    case Kind::Empty: return texts::Id::ExpressionEmpty;
    case Kind::TooLong: return texts::Id::ExpressionTooLong;
    case Kind::TooDeep: return texts::Id::ExpressionTooDeep;
    case Kind::Operand: return texts::Id::ExpressionExpectedOperand;
    case Kind::Operator: return texts::Id::ExpressionExpectedOperator;
    case Kind::Closing: return texts::Id::ExpressionExpectedClosing;
    case Kind::Opening: return texts::Id::ExpressionExpectedOpening;
    case Kind::UnknownName: return texts::Id::ExpressionUnknownName;
    case Kind::NumberRange: return texts::Id::ExpressionNumberRange;
    }
    // Reached only by a value that is none of the listed kinds.
    return texts::Id::ExpressionEmpty;
}

// Chooses the entry and the arguments its kind supplies, and leaves the lookup to write. The
// braced lists need a write with a declared parameter type, as a generic lambda could not deduce
// one from them.
template<typename Write>
std::string written(const Expression::Error &e, Write write)
{
    const std::string position = std::to_string(e.position);
    switch (e.kind) {
    case Expression::Error::Kind::TooLong:
        return write(errorEntry(e.kind), {{"limit", std::to_string(Expression::MaxLength)}});
    case Expression::Error::Kind::TooDeep:
        return write(errorEntry(e.kind), {{"position", position}, {"limit", std::to_string(Expression::MaxDepth)}});
    case Expression::Error::Kind::Opening:
    case Expression::Error::Kind::UnknownName:
        return write(errorEntry(e.kind), {{"position", position}, {"name", e.name}});
    case Expression::Error::Kind::Empty:
        return write(errorEntry(e.kind), {});
    default:
        return write(errorEntry(e.kind), {{"position", position}});
    }
}

} // namespace

// Shares written() with text(), so both use the same entry and arguments and differ only in the
// lookup.
std::string Expression::Error::english() const
{
    return written(*this, [](texts::Id id, texts::Args args) { return texts::english(id, args); });
}

std::string Expression::Error::text() const
{
    return written(*this, [](texts::Id id, texts::Args args) { return texts::tr(id, args); });
}

} // namespace core
