/*
 * Maps each reason why there is no spline to its catalog entry, and throws when asked about a
 * spline that exists.
 */
#include "endconditions.h"

#include "texts/catalog.h"

#include <stdexcept>

namespace core {

texts::Id endFailureReason(EndFailure failure)
{
    switch (failure) {
    case EndFailure::None: break;
    case EndFailure::TooFewPoints: return texts::Id::EndTooFewPoints;
    case EndFailure::NotIncreasing: return texts::Id::EndNotIncreasing;
    case EndFailure::EndsDiffer: return texts::Id::EndEndsDiffer;
    case EndFailure::OutOfRange: return texts::Id::EndOutOfRange;
    case EndFailure::TooFewDistinct: return texts::Id::EndTooFewDistinct;
    case EndFailure::TooFewDistinctClosed: return texts::Id::EndTooFewDistinctClosed;
    }
    // Reached for None, which breaks out of the switch, and for a value outside the enumerators.
    throw std::invalid_argument("endFailureReason: no reason for a spline that exists");
}

} // namespace core
