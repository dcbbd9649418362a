// The report as JSON: the keys README's "--report" section lists, in one layout for
// every build.
#include "splinereport.h"

#include "numbertext.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace model {
namespace {

using Json = nlohmann::json;

// A double as a JSON number. −0 would read back as the integer 0, so it is written as 0
// (none of the report's values is signed zero in meaning).
Json json(double x)
{
    // The comparison is true for −0.0 as well, so both zeros leave as +0.0. The value stays a
    // double in the tree, which is what sends it through numberText in write(), even when it is
    // whole.
    return x == 0 ? 0.0 : x;
}

// An unset number becomes null and its key stays: a piece of zero width is written with "b": null
// and "d": null.
Json json(const std::optional<double> &x)
{
    return x ? json(*x) : Json();
}

Json json(const std::vector<double> &values)
{
    // Starting from an explicit array makes an empty list come out as an array; a default Json
    // with nothing pushed would be null, which here means "there is none".
    Json a = Json::array();
    for (double v : values)
        a.push_back(json(v));
    return a;
}

Json jsonPairs(const std::vector<core::TPoint3D> &points)
{
    Json a = Json::array();
    // Just x and y are written, as a two-element array; the third coordinate is dropped.
    for (const core::TPoint3D &p : points)
        a.push_back(Json::array({json(p.x), json(p.y)}));
    return a;
}

// The order of the keys here has no effect on the output: the object sorts them, so a piece is
// written a, b, c, d, from, to.
Json json(const SplineReport::Piece &p)
{
    return Json{{"from", json(p.from)}, {"to", json(p.to)}, {"a", json(p.a)},
                {"b", json(p.b)},       {"c", json(p.c)},   {"d", json(p.d)}};
}

Json json(const std::vector<SplineReport::Piece> &pieces)
{
    Json a = Json::array();
    for (const SplineReport::Piece &p : pieces)
        a.push_back(json(p));
    return a;
}

// An end condition's or an interpolant's member: null when it gives no curve.
Json json(const SplineReport::EndSpline &s, Json members = Json::object())
{
    // The failure decides, and members is dropped with the rest: a clamped spline that failed is
    // null, without its slopes. Which failure it was is not written.
    if (s.failure != core::EndFailure::None)
        return nullptr;
    // members is the caller's own set of extra keys, taken by value, and the pieces join it: the
    // clamped spline passes "slopes" and gets back an object with "pieces" and "slopes".
    members["pieces"] = json(s.pieces);
    return members;
}

// A parametric spline's member: null when there is none.
Json json(const SplineReport::Parametric &p)
{
    if (p.failure != core::EndFailure::None)
        return nullptr;
    // x and y share one list of intervals, cut at t: with t_0 … t_3 each has three pieces, piece i
    // running from t_(i−1) to t_i. The kept nodes have no key of their own.
    return Json{{"t", json(p.t)}, {"x", Json{{"pieces", json(p.x)}}}, {"y", Json{{"pieces", json(p.y)}}}};
}

// For plain ints whose default (0 or −1) would otherwise read as a real index; the caller says
// whether the field applies.
Json orNull(int value, bool set)
{
    return set ? Json(value) : Json();
}

void writeString(std::string &out, const std::string &s)
{
    out += '"';
    for (const char ch : s) {
        // Where char is signed, the bytes of a UTF-8 sequence are negative and would pass the c <
        // 0x20 test below. As unsigned they are 0x80 or more and are copied unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20)
                out += fmt::format("\\u{:04x}", c);
            else
                out += ch;
        }
    }
    out += '"';
}

// The report's one JSON writer: nlohmann's values (objects keep their keys sorted) in
// the layout the report has always had, one value a line, four spaces an indent, and
// the numbers from numberText so that every build writes the same bytes.
void write(std::string &out, const Json &v, int indent)
{
    // The indent of the children. The value's own first character gets none, because the caller
    // has already written the indent or the key before it; at indent 1 the children stand at 8
    // spaces and the closing bracket at 4.
    const std::string inner(4 * (indent + 1), ' ');
    switch (v.type()) {
    case Json::value_t::null:
        out += "null";
        break;
    case Json::value_t::boolean:
        out += v.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_integer:
        out += std::to_string(v.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        out += std::to_string(v.get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        out += numberText(v.get<double>());
        break;
    case Json::value_t::string:
        writeString(out, v.get_ref<const std::string &>());
        break;
    case Json::value_t::array: {
        out += "[\n";
        std::size_t left = v.size();
        for (const Json &element : v) {
            out += inner;
            write(out, element, indent + 1);
            // left counts the elements still to come, so the last one gets no comma: with three,
            // it falls to 2, 1, 0. An empty array skips the loop and still takes two lines, the
            // brackets alone.
            out += --left ? ",\n" : "\n";
        }
        out += std::string(4 * indent, ' ') + ']';
        break;
    }
    case Json::value_t::object: {
        out += "{\n";
        std::size_t left = v.size();
        for (const auto &[key, element] : v.items()) {
            out += inner;
            writeString(out, key);
            out += ": ";
            write(out, element, indent + 1);
            out += --left ? ",\n" : "\n";
        }
        out += std::string(4 * indent, ' ') + '}';
        break;
    }
    // The report's tree holds no value of these types; were one added, nothing would be written in
    // its place.
    case Json::value_t::binary:
    case Json::value_t::discarded:
        break;
    }
}

std::string text(const Json &root)
{
    std::string out;
    write(out, root, 0);
    return out + '\n';
}

Json json(const std::optional<FunctionError::Curve> &c)
{
    return c ? Json{{"error", json(c->largest)}, {"x", json(c->at)}} : Json();
}

Json json(const std::optional<SplineReport::Function> &function)
{
    if (!function)
        return nullptr;
    const FunctionSetting &s = function->setting;
    const FunctionError &e = function->error;
    // One row for each n tried. The rows and "order" below have no periodic entry; "max_error"
    // does.
    Json rows = Json::array();
    for (const FunctionError::Row &row : e.convergence)
        rows.push_back(Json{{"n", row.n},
                            {"natural", json(row.natural)},
                            {"not_a_knot", json(row.notAKnot)},
                            {"clamped", json(row.clamped)},
                            {"polynomial", json(row.polynomial)}});
    return Json{{"expression", s.expression},
                {"interval", Json::array({json(s.a), json(s.b)})},
                {"n", s.n},
                {"spacing", s.spacing == core::NodeSpacing::Equal ? "equal" : "chebyshev"},
                {"nodes", jsonPairs(e.nodes)},
                {"slopes", Json::array({json(e.slopeLeft), json(e.slopeRight)})},
                {"max_error",
                 Json{{"natural", json(e.natural)},
                      {"not_a_knot", json(e.notAKnot)},
                      {"clamped", json(e.clamped)},
                      {"periodic", json(e.periodic)},
                      {"polynomial", json(e.polynomial)}}},
                {"convergence", rows},
                {"order",
                 Json{{"natural", json(e.orders.natural)},
                      {"not_a_knot", json(e.orders.notAKnot)},
                      {"clamped", json(e.orders.clamped)},
                      {"polynomial", json(e.orders.polynomial)}}}};
}

} // namespace

// Builds the whole tree first, then writes it once through text(). Each key is set on both
// branches, to null where there is nothing, so a reader finds the same keys in every draw.
std::string SplineReport::toJson() const
{
    Json root = Json::object();
    root["points"] = jsonPairs(points);
    root["function"] = json(function);
    if (!draw) {
        root["draw"] = nullptr;
        return text(root);
    }
    const Draw &d = *draw;
    Json o = Json::object();
    // With 5 points there are 5 nodes and moments but 4 widths and pieces. The parametric lists
    // can be shorter, since a node equal to the one before it is skipped there.
    o["point_count"] = d.pointCount;
    o["nodes"] = jsonPairs(d.nodes);
    o["widths"] = json(d.widths);
    o["moments"] = json(d.moments);
    o["sweep_changes"] = json(d.sweepChanges);
    o["exact_moments"] = d.exactMoments ? json(*d.exactMoments) : Json();
    o["max_moment_error"] = json(d.maxMomentError);
    o["pieces"] = json(d.pieces);
    // Two levels of null: the whole group when the stored x do not strictly increase, or a single
    // member when that one curve failed.
    if (d.endConditions) {
        const EndConditions &e = *d.endConditions;
        o["end_conditions"] =
            Json{{"not_a_knot", json(e.notAKnot)},
                 {"clamped", json(e.clamped, Json{{"slopes", Json::array({json(e.slopes.left), json(e.slopes.right)})}})},
                 {"periodic", json(e.periodic)}};
    } else {
        o["end_conditions"] = nullptr;
    }
    if (d.interpolants)
        o["interpolants"] = Json{{"pchip", json(d.interpolants->pchip)}, {"makima", json(d.interpolants->makima)}};
    else
        o["interpolants"] = nullptr;
    o["parametric"] = json(d.parametric);
    o["closed"] = json(d.closed);
    o["samples"] = d.samples;
    if (d.fault) {
        const Fault &f = *d.fault;
        // The stage chooses which indices mean something: a fault in the sweeps has a sweep and a
        // row and a null sample, a fault in the samples the reverse.
        const bool sweeps = f.stage == Fault::Stage::Sweeps;
        o["fault"] = Json{{"message", f.message},
                          {"stage", sweeps ? "sweeps" : "samples"},
                          {"sweep", orNull(f.sweep, sweeps)},
                          {"row", orNull(f.row, sweeps)},
                          {"sample", orNull(f.sample, !sweeps)}};
    } else {
        o["fault"] = nullptr;
    }
    root["draw"] = o;
    return text(root);
}

} // namespace model
