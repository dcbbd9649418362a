#pragma once

// std::bit_cast for the libc++ of Debian 12's emscripten (3.1.6), which predates it;
// forced into the WebAssembly builds only. The compiler's builtin is
// what a newer libc++ calls.
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template<class To, class From>
constexpr To bit_cast(const From &from) noexcept
{
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif
