#include "fault.h"

namespace core {

const char *Fault::faultText(FaultKind kind) noexcept
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return "Floating point division by zero";
    case FaultKind::Overflow:
        return "Floating point overflow";
    case FaultKind::InvalidOperation:
        break;
    }
    return "Invalid floating point operation";
}

} // namespace core
