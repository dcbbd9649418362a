#include "sessionstate.h"

#include "session.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace model {
namespace {

// Fewer equal bytes than this between two that differ are stored with them: skipping
// them would cost a pair of lengths, at least two bytes. A pixel in a colour that shares
// a channel with the surface's white differs in two of its three bytes, one apart.
constexpr std::size_t ShortestSkip = 4;

// The start-up surface every saved surface is compared with, made once.
const plot::Raster &startupSurface()
{
    static const Session startup;
    return startup.Draw2D().surface();
}

std::size_t surfaceBytes(const plot::Raster &r)
{
    return std::size_t(r.bytesPerLine()) * std::size_t(r.height());
}

void putNumber(std::vector<std::uint8_t> &out, std::size_t n)
{
    for (; n >= 0x80; n >>= 7)
        out.push_back(std::uint8_t(n | 0x80));
    out.push_back(std::uint8_t(n));
}

std::size_t takeNumber(const std::uint8_t *&p)
{
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t b = *p++;
        n |= std::size_t(b & 0x7f) << shift;
        if (!(b & 0x80))
            return n;
    }
}

// The index of the first byte at or after i where a and b differ, or size.
std::size_t firstDifference(const std::uint8_t *a, const std::uint8_t *b, std::size_t i, std::size_t size)
{
    for (; i + 8 <= size; i += 8) {
        std::uint64_t wa;
        std::uint64_t wb;
        std::memcpy(&wa, a + i, 8);
        std::memcpy(&wb, b + i, 8);
        if (wa != wb)
            break;
    }
    while (i < size && a[i] == b[i])
        ++i;
    return i;
}

std::vector<std::uint8_t> encodeSurface(const plot::Raster &surface)
{
    const plot::Raster &start = startupSurface();
    assert(surface.width() == start.width() && surface.height() == start.height());
    const std::uint8_t *a = start.bits();
    const std::uint8_t *b = surface.bits();
    const std::size_t size = surfaceBytes(surface);
    std::vector<std::uint8_t> out;
    std::size_t skipFrom = 0;
    for (;;) {
        const std::size_t from = firstDifference(a, b, skipFrom, size);
        if (from == size)
            break;
        std::size_t to = from + 1; // one past the last byte that differs
        for (std::size_t j = to; j < size && j - to < ShortestSkip; ++j)
            if (a[j] != b[j])
                to = j + 1;
        putNumber(out, from - skipFrom);
        putNumber(out, to - from);
        out.insert(out.end(), b + from, b + to);
        skipFrom = to;
    }
    out.shrink_to_fit();
    return out;
}

void decodeSurface(const std::vector<std::uint8_t> &encoded, plot::Raster &surface)
{
    const plot::Raster &start = startupSurface();
    assert(surface.width() == start.width() && surface.height() == start.height());
    std::uint8_t *out = surface.bits();
    std::memcpy(out, start.bits(), surfaceBytes(start));
    const std::uint8_t *p = encoded.data();
    const std::uint8_t *const end = p + encoded.size();
    std::size_t at = 0;
    while (p != end) {
        at += takeNumber(p);
        const std::size_t count = takeNumber(p);
        std::memcpy(out + at, p, count);
        p += count;
        at += count;
    }
}

bool isStartupPoint(const core::TPoint3D &p)
{
    static constexpr core::TPoint3D Zero{};
    return std::memcmp(&p, &Zero, sizeof p) == 0;
}

} // namespace

SessionState::SessionState(const Session &session)
    : m_pointCount(session.m_pointCount),
      m_lastDrawPointCount(session.m_lastDrawPointCount),
      m_spline(session.m_spline),
      m_curveColor(session.m_curveColor),
      m_surface(encodeSurface(session.m_draw2D.surface()))
{
    auto used = session.m_points.end();
    while (used != session.m_points.begin() && isStartupPoint(*(used - 1)))
        --used;
    m_points.assign(session.m_points.begin(), used);
}

void SessionState::restore(Session &session) const
{
    session.m_points.fill(core::TPoint3D{});
    std::copy(m_points.begin(), m_points.end(), session.m_points.begin());
    session.m_pointCount = m_pointCount;
    session.m_lastDrawPointCount = m_lastDrawPointCount;
    session.m_spline = m_spline;
    session.m_curveColor = m_curveColor;
    decodeSurface(m_surface, session.m_draw2D.surface());
}

std::size_t SessionState::size() const
{
    return sizeof *this + m_points.capacity() * sizeof(core::TPoint3D) + m_surface.capacity();
}

} // namespace model
