#pragma once

// What the libc++ of Debian 12's emscripten (3.1.6) lacks and the model's sources use,
// forced into the WebAssembly builds only (web/CMakeLists.txt, bench/wasm-draw.sh):
// std::bit_cast, through the compiler's builtin as a newer libc++ does, and the few
// range algorithms in use, with projections, over the classic algorithms.
#include <version>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template<class To, class From>
constexpr To bit_cast(const From &from) noexcept
{
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif

#if !defined(__cpp_lib_ranges)
namespace std::ranges {

struct identity
{
    template<class T>
    constexpr T &&operator()(T &&t) const noexcept
    {
        return std::forward<T>(t);
    }
};

template<class R, class T, class Proj = identity>
constexpr auto find(R &&r, const T &value, Proj proj = {})
{
    return std::find_if(std::begin(r), std::end(r), [&](auto &&e) { return std::invoke(proj, e) == value; });
}

template<class R, class Pred, class Proj = identity>
constexpr auto find_if(R &&r, Pred pred, Proj proj = {})
{
    return std::find_if(std::begin(r), std::end(r), [&](auto &&e) { return std::invoke(pred, std::invoke(proj, e)); });
}

template<class R, class Pred, class Proj = identity>
constexpr bool any_of(R &&r, Pred pred, Proj proj = {})
{
    return ranges::find_if(r, pred, proj) != std::end(r);
}

template<class R, class Pred, class Proj = identity>
constexpr bool none_of(R &&r, Pred pred, Proj proj = {})
{
    return !ranges::any_of(r, pred, proj);
}

template<class R, class Pred, class Proj = identity>
constexpr bool all_of(R &&r, Pred pred, Proj proj = {})
{
    return ranges::find_if(r, [&](auto &&e) { return !std::invoke(pred, e); }, proj) == std::end(r);
}

template<class R, class Comp = std::less<>, class Proj = identity>
void sort(R &&r, Comp comp = {}, Proj proj = {})
{
    std::sort(std::begin(r), std::end(r),
              [&](auto &&a, auto &&b) { return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b)); });
}

template<class R, class Comp = std::less<>, class Proj = identity>
void stable_sort(R &&r, Comp comp = {}, Proj proj = {})
{
    std::stable_sort(std::begin(r), std::end(r),
                     [&](auto &&a, auto &&b) { return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b)); });
}

} // namespace std::ranges
#endif
