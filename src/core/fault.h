#pragma once

#include "texts/catalog.h"

#include <exception>

namespace core {

enum class FaultKind {
    DivisionByZero,
    Overflow,
    InvalidOperation,
};

// A floating-point fault raised by a checked operation. It interrupts the command that
// is running; whatever that command had stored before stays as it is. what() is the
// fault's own text, without a full stop ("Floating point overflow").
class Fault : public std::exception
{
public:
    explicit Fault(FaultKind kind) noexcept : m_kind(kind) {}

    FaultKind kind() const noexcept { return m_kind; }
    const char *what() const noexcept override { return faultText(m_kind); }

    static const char *faultText(FaultKind kind) noexcept;
    // The catalog's entry for it, for a text in another language than English.
    static texts::Id textId(FaultKind kind) noexcept;

private:
    FaultKind m_kind;
};

} // namespace core
