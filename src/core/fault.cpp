#include "fault.h"

#include "texts/catalog.h"

namespace core {

const char *Fault::faultText(FaultKind kind) noexcept
{
    // English in every language: the reports and the renderer's standard error hold it.
    // A catalog text is a string literal, so its view ends in a NUL.
    texts::Id id = texts::Id::FaultInvalidOperation;
    switch (kind) {
    case FaultKind::DivisionByZero:
        id = texts::Id::FaultDivisionByZero;
        break;
    case FaultKind::Overflow:
        id = texts::Id::FaultOverflow;
        break;
    case FaultKind::InvalidOperation:
        break;
    }
    return texts::entry(id).text.data();
}

} // namespace core
