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

// Writes the runs of a surface's differences from a reference, fed the offsets of the
// differing bytes in order: a run takes in every difference fewer than ShortestSkip
// bytes past its end, so that no two runs lie closer together than that.
class RunWriter
{
public:
    RunWriter(const std::uint8_t *surface, std::vector<std::uint8_t> &out) : m_surface(surface), m_out(out) {}

    void differs(std::size_t at)
    {
        if (m_open && at - m_to < ShortestSkip) {
            m_to = at + 1;
            return;
        }
        finish();
        m_from = at;
        m_to = at + 1;
        m_open = true;
    }

    void finish()
    {
        if (!m_open)
            return;
        putNumber(m_out, m_from - m_skipFrom);
        putNumber(m_out, m_to - m_from);
        m_out.insert(m_out.end(), m_surface + m_from, m_surface + m_to);
        m_skipFrom = m_to;
        m_open = false;
    }

private:
    const std::uint8_t *m_surface;
    std::vector<std::uint8_t> &m_out;
    bool m_open = false;
    std::size_t m_skipFrom = 0; // where the bytes skipped before the next run begin
    std::size_t m_from = 0;
    std::size_t m_to = 0; // one past the run's last byte that differs
};

// Feeds the offsets of the bytes where row `row` of a surface differs from the same row
// of a reference (bytesPerLine bytes each) to runs.
void differencesOfRow(const std::uint8_t *reference, const std::uint8_t *line, std::size_t bytesPerLine, int row,
                      RunWriter &runs)
{
    const std::size_t rowStart = std::size_t(row) * bytesPerLine;
    for (std::size_t i = firstDifference(reference, line, 0, bytesPerLine); i < bytesPerLine;
         i = firstDifference(reference, line, i + 1, bytesPerLine))
        runs.differs(rowStart + i);
}

// Applies runs written by RunWriter to the bytes they were taken against.
void applyRuns(const std::vector<std::uint8_t> &runs, std::uint8_t *out)
{
    const std::uint8_t *p = runs.data();
    const std::uint8_t *const end = p + runs.size();
    std::size_t at = 0;
    while (p != end) {
        at += takeNumber(p);
        const std::size_t count = takeNumber(p);
        std::memcpy(out + at, p, count);
        p += count;
        at += count;
    }
}

// The start-up surface that every saved surface is compared with, kept small: its
// differences from a surface of its background colour alone (the axes, their ticks and
// labels: a few kB in place of the 750 kB surface), from which it is drawn again row by
// row. Made once, from a start-up session that is let go at once.
class StartupSurface
{
public:
    static const StartupSurface &get()
    {
        static const StartupSurface surface{Session().Draw2D().surface()};
        return surface;
    }

    // The rows of the start-up surface one after another from the top, each drawn on
    // its own into a row of bytesPerLine bytes.
    class Rows
    {
    public:
        explicit Rows(const StartupSurface &surface)
            : m_surface(surface), m_next(surface.m_encoded.data()), m_end(m_next + surface.m_encoded.size())
        {
        }

        void drawNext(std::uint8_t *out)
        {
            const std::size_t bytesPerLine = m_surface.m_bytesPerLine;
            std::memcpy(out, m_surface.m_background.data(), bytesPerLine);
            const std::size_t rowStart = m_row++ * bytesPerLine;
            const std::size_t rowEnd = rowStart + bytesPerLine;
            for (;;) {
                if (m_count == 0) { // the next run
                    if (m_next == m_end)
                        return;
                    m_at += takeNumber(m_next);
                    m_count = takeNumber(m_next);
                    m_bytes = m_next;
                    m_next += m_count;
                }
                if (m_at >= rowEnd)
                    return;
                const std::size_t to = std::min(m_at + m_count, rowEnd);
                std::memcpy(out + (m_at - rowStart), m_bytes, to - m_at);
                m_bytes += to - m_at;
                m_count -= to - m_at;
                m_at = to;
                if (m_count != 0) // it goes on in the next row
                    return;
            }
        }

    private:
        const StartupSurface &m_surface;
        std::size_t m_row = 0;
        const std::uint8_t *m_next; // the encoded runs not yet read
        const std::uint8_t *m_end;
        std::size_t m_at = 0;    // where the bytes of the run being drawn go next
        std::size_t m_count = 0; // how many of its bytes are still to draw
        const std::uint8_t *m_bytes = nullptr;
    };

    // The whole start-up surface into a raster of its size.
    void draw(plot::Raster &surface) const
    {
        assert(matches(surface));
        for (int row = 0; row < m_height; ++row)
            std::memcpy(surface.scanLine(row), m_background.data(), m_bytesPerLine);
        applyRuns(m_encoded, surface.bits());
    }

    bool matches(const plot::Raster &r) const
    {
        return r.width() == m_width && r.height() == m_height && std::size_t(r.bytesPerLine()) == m_bytesPerLine;
    }

    int height() const { return m_height; }
    std::size_t bytesPerLine() const { return m_bytesPerLine; }

    std::size_t size() const
    {
        return sizeof *this + m_background.capacity() + m_encoded.capacity();
    }

private:
    explicit StartupSurface(const plot::Raster &surface)
        : m_width(surface.width()), m_height(surface.height()), m_bytesPerLine(std::size_t(surface.bytesPerLine()))
    {
        // The background: the top left pixel's colour on every pixel, the padding zero.
        m_background.assign(m_bytesPerLine, 0);
        for (int x = 0; x < m_width; ++x)
            plot::setPixel(m_background.data(), x, surface.pixel(0, 0));

        RunWriter runs(surface.bits(), m_encoded);
        for (int row = 0; row < m_height; ++row)
            differencesOfRow(m_background.data(), surface.scanLine(row), m_bytesPerLine, row, runs);
        runs.finish();
        m_encoded.shrink_to_fit();
    }

    int m_width;
    int m_height;
    std::size_t m_bytesPerLine;
    std::vector<std::uint8_t> m_background; // one row
    std::vector<std::uint8_t> m_encoded;    // RunWriter's runs against the background
};

std::vector<std::uint8_t> encodeSurface(const plot::Raster &surface)
{
    const StartupSurface &start = StartupSurface::get();
    assert(start.matches(surface));
    const std::size_t bytesPerLine = start.bytesPerLine();
    std::vector<std::uint8_t> reference(bytesPerLine);
    std::vector<std::uint8_t> out;
    RunWriter runs(surface.bits(), out);
    StartupSurface::Rows rows(start);
    for (int row = 0; row < start.height(); ++row) {
        rows.drawNext(reference.data());
        differencesOfRow(reference.data(), surface.scanLine(row), bytesPerLine, row, runs);
    }
    runs.finish();
    out.shrink_to_fit();
    return out;
}

void decodeSurface(const std::vector<std::uint8_t> &encoded, plot::Raster &surface)
{
    StartupSurface::get().draw(surface);
    applyRuns(encoded, surface.bits());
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
      m_function(session.m_function),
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
    session.m_function = m_function;
    decodeSurface(m_surface, session.m_draw2D.surface());
}

std::size_t SessionState::startupBytes()
{
    return StartupSurface::get().size();
}

std::size_t SessionState::size() const
{
    return sizeof *this + m_points.capacity() * sizeof(core::TPoint3D) + m_surface.capacity() +
           (m_function ? m_function->expression.capacity() : 0);
}

} // namespace model
