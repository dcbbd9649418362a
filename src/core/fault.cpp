#include "fault.h"

#include "texts/catalog.h"

namespace core {

texts::Id Fault::textId(FaultKind kind) noexcept
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return texts::Id::FaultDivisionByZero;
    case FaultKind::Overflow:
        return texts::Id::FaultOverflow;
    case FaultKind::InvalidOperation:
        break;
    }
    return texts::Id::FaultInvalidOperation;
}

const char *Fault::faultText(FaultKind kind) noexcept
{
    // English in every language: the reports and the renderer's standard error hold it.
    // A catalog text is a string literal, so its view ends in a NUL.
    return texts::entry(textId(kind)).text.data();
}

} // namespace core
