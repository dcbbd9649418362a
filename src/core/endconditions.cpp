#include "endconditions.h"

namespace core {

std::string_view endFailureText(EndFailure failure)
{
    switch (failure) {
    case EndFailure::None: return "";
    case EndFailure::TooFewPoints: return "needs two points";
    case EndFailure::NotIncreasing: return "none, x does not increase from point to point";
    case EndFailure::EndsDiffer: return "y0 ≠ yn";
    case EndFailure::OutOfRange: return "none, its numbers leave the range";
    }
    return "";
}

} // namespace core
