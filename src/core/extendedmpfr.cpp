/*
 * Sets the calling thread's MPFR exponent limits when prepared() first runs there.
 */
#include "extendedmpfr.h"

namespace core {

void Extended::setRange() noexcept
{
    mpfr_set_emin(Emin);
    mpfr_set_emax(Emax);
    t_rangeSet = true;
}

} // namespace core
