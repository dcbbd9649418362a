/*
 * Turns the program's own tables, texts, sizes and colours into strings and numbers that
 * JavaScript can take. Most functions take no argument, walk one table or set of constants, build
 * a nlohmann::json value and return its dump; catalogJson instead writes its text itself through
 * appendQuoted. Those that take input convert one typed or measured value: a count, a colour, a
 * coordinate, a pair of slopes or the room that texts need. No function here keeps anything
 * between calls, so each result reflects the texts and tables as they stand at that moment.
 */
#include "facts.h"

#include "cli/optionvalues.h"
#include "model/session.h"
#include "model/splinedetails.h"
#include "plot/overlays.h"
#include "script/examples.h"
#include "script/sessionfile.h"
#include "texts/catalog.h"
#include "texts/languages.h"
#include "ui/commands.h"
#include "ui/explore.h"
#include "ui/form.h"
#include "ui/formlayout.h"
#include "ui/help.h"
#include "ui/plotcolor.h"
#include "model/numbertext.h"
#include "ui/functiondialog.h"
#include "ui/pointdialog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace web {

using emscripten::val;

namespace {

nlohmann::json rgbJson(plot::Rgb c)
{
    // A braced list of plain numbers becomes a JSON array, so black is [0,0,0] and not an object.
    return {c.r, c.g, c.b};
}

// text as a JSON string: quoted, with quotes, backslashes and control characters escaped.
void appendQuoted(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        // Either character left bare would end the string early or start an escape, so each gets a
        // backslash in front: a"b becomes a\"b.
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: the bytes of a UTF-8 letter beyond ASCII
            // would be negative there, compare below 0x20 and be escaped as control characters.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", int(c));
        } else {
            // Bytes from 0x80 up pass through unchanged, so UTF-8 text stays UTF-8.
            out += c;
        }
    }
    out += '"';
}

} // namespace

// Written out directly rather than through a JSON object: the page reads the catalog
// first thing at start-up, where building and writing the object's map of some 280
// entries, its code run for the first time, cost some 10 ms of the page's 150 on one
// core (bench/web-bench.mjs).
std::string catalogJson()
{
    std::string out = "{";
    for (const texts::Entry &e : texts::entries()) {
        // The text starts as the single character {, so a length above 1 means an entry has
        // already been written and a comma must come before the next.
        if (out.size() > 1)
            out += ',';
        appendQuoted(out, e.key);
        out += ':';
        const std::vector<std::string_view> forms = texts::forms(e.id);
        // An entry with no plural is written as a bare string, one with a plural as an array, even
        // if its language has a single form. The reader can therefore tell the two kinds apart by
        // the JSON type.
        if (e.plural.empty()) {
            appendQuoted(out, forms.front());
        } else {
            out += '[';
            // The position in this array is the number pluralIndex() returns, so the forms must
            // stay in the order texts::forms gives them.
            for (std::size_t i = 0; i < forms.size(); ++i) {
                if (i > 0)
                    out += ',';
                appendQuoted(out, forms[i]);
            }
            out += ']';
        }
    }
    return out + '}';
}

std::string languagesJson()
{
    // Made an array at once because a default json value is null and would be dumped as null, not
    // [], if nothing were added. The other list functions below do the same.
    nlohmann::json list = nlohmann::json::array();
    for (const std::string_view code : texts::languages())
        list.push_back({{"code", code}, {"name", texts::languageName(code)}, {"tag", texts::languageTag(code)}});
    return list.dump();
}

std::string chooseLanguage(const std::string &tags)
{
    // The tags are split at the commas into a list of preferences first, and the language is then
    // chosen from that list.
    return std::string(texts::chooseLanguage(texts::preferenceList(tags, ',')));
}

int pluralIndex(const std::string &key, double n)
{
    const texts::Entry *e = texts::entryNamed(key);
    // An unknown key is a mistake in the caller, not a count without a form, so it throws instead
    // of returning some index that would pick a wrong text.
    if (e == nullptr)
        throw std::invalid_argument("texts: no entry " + key);
    // The count arrives as a double because JavaScript numbers are doubles. The conversion drops
    // any fraction, so 2.7 counts as 2; n has to be finite and within 64 bits.
    return int(texts::pluralIndex(e->id, std::int64_t(n)));
}

std::string panelLayoutJson(const std::string &neededJson)
{
    namespace form = ui::form;
    // Each name serves twice, as the key looked up in neededJson and as the key written to the
    // result, so renaming one changes both sides of the exchange.
    const std::pair<const char *, form::Rect> controls[] = {
        {"instruction", form::StaticText1}, {"clear", form::Button1}, {"draw", form::Button2},
        {"exit", form::Button3}, {"copyright", form::StaticText9}, {"credit", form::StaticText10},
        {"indicator", form::ColorIndicator}, {"curveColor", form::Button4}};
    // Text that is not valid JSON makes parse throw, and so does a value other than an object once
    // value() is called on it below.
    const nlohmann::json needed = nlohmann::json::parse(neededJson);
    std::vector<form::Rect> places;
    std::vector<form::Size> rooms;
    for (const auto &[name, r] : controls) {
        places.push_back(r);
        // A control the caller leaves out counts as needing no room, [0, 0]. One that is given
        // must hold two numbers, since at() throws on a shorter array.
        const nlohmann::json room = needed.value(name, nlohmann::json::array({0, 0}));
        rooms.push_back({room.at(0).get<int>(), room.at(1).get<int>()});
    }
    // places and rooms run in parallel: index i means the same control in both, in controls and in
    // layout.places. Adding a control to the table is enough to carry it through all of them.
    const form::Grown layout = form::grown(places, rooms, {form::Control_Panel.width, form::Control_Panel.height});
    nlohmann::json out;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const form::Rect &r = layout.places[i];
        out[controls[i].first] = {r.left, r.top, r.width, r.height};
    }
    out["client"] = {layout.client.width, layout.client.height};
    return out.dump();
}

std::string formJson()
{
    namespace form = ui::form;
    using texts::tr;
    // Keeps the order left, top, width, height, the same four numbers in the same order as
    // panelLayoutJson writes.
    const auto rect = [](const form::Rect &r) { return nlohmann::json{r.left, r.top, r.width, r.height}; };
    // nlohmann reads a braced list whose elements are all pairs starting with a string as an
    // object, which is what makes this nested literal work. An element of another shape would turn
    // the whole level into an array. Labels pass through ui::plainLabel, titles and captions
    // straight from tr.
    return nlohmann::json{
        {"draw2DTitle", tr(texts::Id::Draw2DTitle)},
        {"panelTitle", tr(texts::Id::ControlPanelTitle)},
        {"instruction", {{"text", tr(form::StaticText1Caption)}, {"rect", rect(form::StaticText1)},
                         {"pixelSize", form::InstructionPixelSize}}},
        {"clear", {{"text", tr(form::Button1Caption)}, {"rect", rect(form::Button1)}}},
        {"draw", {{"text", tr(form::Button2Caption)}, {"rect", rect(form::Button2)}}},
        {"exit", {{"text", tr(form::Button3Caption)}, {"rect", rect(form::Button3)}}},
        {"copyright", {{"text", tr(form::StaticText9Caption)}, {"rect", rect(form::StaticText9)}}},
        {"credit", {{"text", tr(form::StaticText10Caption)}, {"rect", rect(form::StaticText10)},
                    {"pixelSize", form::CreditPixelSize}}},
        {"indicator", rect(form::ColorIndicator)},
        {"curveColor", {{"text", tr(form::Button4Caption)}, {"rect", rect(form::Button4)}}},
        {"messageTitle", tr(texts::Id::MessageTitle)},
        {"helpTitle", tr(texts::Id::HelpTitle)},
        {"detailsTitle", tr(texts::Id::DetailsTitle)},
        {"enterPointTitle", tr(texts::Id::EnterPointTitle)},
        {"pointXLabel", ui::plainLabel(ui::pointFieldLabel(ui::Axis::X))},
        {"pointYLabel", ui::plainLabel(ui::pointFieldLabel(ui::Axis::Y))},
        {"functionTitle", tr(texts::Id::FunctionTitle)},
        {"functionExpressionLabel", ui::plainLabel(ui::functionFieldLabel(ui::FunctionField::Expression))},
        {"functionFromLabel", ui::plainLabel(ui::functionFieldLabel(ui::FunctionField::From))},
        {"functionToLabel", ui::plainLabel(ui::functionFieldLabel(ui::FunctionField::To))},
        {"functionNodesLabel", ui::plainLabel(ui::functionFieldLabel(ui::FunctionField::Nodes))},
        {"functionSpacingLabel", ui::plainLabel(ui::functionFieldLabel(ui::FunctionField::Spacing))},
        {"functionEqualLabel", ui::plainLabel(ui::spacingLabel(core::NodeSpacing::Equal))},
        {"functionChebyshevLabel", ui::plainLabel(ui::spacingLabel(core::NodeSpacing::Chebyshev))},
        {"functionSyntax", ui::functionSyntax()},
        {"functionDefault",
         {{"expression", ui::defaultFunction().expression},
          {"from", model::numberText(ui::defaultFunction().a)},
          {"to", model::numberText(ui::defaultFunction().b)},
          {"nodes", ui::defaultFunction().n},
          {"chebyshev", ui::defaultFunction().spacing == core::NodeSpacing::Chebyshev}}},
        {"surfaceSize", model::Session::SurfaceSize},
    }
        .dump();
}

std::string commandsJson()
{
    nlohmann::json commands = nlohmann::json::array();
    for (const ui::Command &c : ui::commands()) {
        // Commands not meant for the page are dropped here, so the result can be shorter than the
        // command table and its positions are not the table's.
        if (c.onPage == ui::OnPage::No)
            continue;
        const std::string label = texts::tr(c.label);
        nlohmann::json keys = nlohmann::json::array();
        // A command's unused key slots are empty strings. They are skipped, so a command without
        // keys gets an empty array.
        for (const std::string_view key : c.keys)
            if (!key.empty())
                keys.push_back(key);
        // helpLabel is the command's own page wording where it has one, and otherwise the same
        // plain label as in label.
        commands.push_back({{"name", c.name},
                            {"label", ui::plainLabel(label)},
                            {"asks", ui::asksOnPage(c)},
                            {"helpLabel", c.pageLabel ? texts::tr(*c.pageLabel) : ui::plainLabel(label)},
                            {"keys", keys}});
    }
    return commands.dump();
}

std::string examplesJson()
{
    nlohmann::json examples = nlohmann::json::array();
    for (const script::Example &e : script::examples()) {
        int shown = 0;
        // Packs the row flags into one number, row 0 in the lowest bit: rows 0 and 2 shown give 1
        // | 4 = 5. PageSession::overlaysOf unpacks the same layout, so both must change together.
        for (std::size_t row = 0; row < e.overlays.shown.size(); ++row)
            shown |= e.overlays.shown[row] ? 1 << row : 0;
        examples.push_back({{"name", e.name},
                            {"title", script::exampleText(e, script::ExampleText::Title)},
                            {"notice", script::exampleText(e, script::ExampleText::Notice)},
                            {"shown", shown},
                            {"slopes", {e.overlays.settings.slopes.left, e.overlays.settings.slopes.right}}});
    }
    return examples.dump();
}

std::string helpJson()
{
    nlohmann::json rows = nlohmann::json::array();
    // A row with keys shows the first of them, even if it has several; a row without keys shows
    // its how text instead.
    for (const ui::HelpRow &row : ui::pageHelp())
        rows.push_back({row.keys.empty() ? row.how : std::string(row.keys.front()), row.what});
    return rows.dump();
}

std::string exploreJson()
{
    namespace explore = ui::explore;
    return nlohmann::json{
        {"handleRadius", explore::HandleRadius},
        {"focusRadius", explore::FocusRadius},
        {"mouseRadius", explore::MouseRadius},
        {"touchRadius", explore::TouchRadius},
        {"outlineWidth", explore::OutlineWidth},
        {"handleFill", rgbJson(explore::HandleFill)},
        {"heldFill", rgbJson(explore::HeldFill)},
        {"arrowStep", explore::ArrowStep},
        {"shiftArrowStep", explore::ShiftArrowStep},
        {"backdropFade", explore::BackdropFade},
        {"splineWidth", explore::SplineWidth},
        {"apply", texts::tr(texts::Id::ExploreApply)},
        {"reset", texts::tr(texts::Id::ExploreReset)},
    }
        .dump();
}

int plotColor(int rgb)
{
    // Splits 0xRRGGBB into its bytes: 0x1a2b3c gives 0x1a, 0x2b and 0x3c. The casts keep the low 8
    // bits of each shifted value, so anything above bit 23 is ignored.
    const plot::Rgb c = ui::plotColor({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
    return c.r << 16 | c.g << 8 | c.b;
}

std::string overlayTableJson()
{
    nlohmann::json rows = nlohmann::json::array();
    for (const plot::Overlay &row : plot::OverlayTable) {
        const plot::OverlayPen &pen = row.pen;
        // The dash name falls through to dash-dotted for whatever is neither Solid nor Dashed, so
        // a further dash style needs its own case here.
        rows.push_back({{"name", row.name},
                        {"label", texts::tr(row.label)},
                        {"color", {pen.color.r, pen.color.g, pen.color.b}},
                        {"width", pen.width},
                        {"dash", pen.dash == plot::OverlayPen::Dash::Solid    ? "solid"
                                 : pen.dash == plot::OverlayPen::Dash::Dashed ? "dashed"
                                                                              : "dash-dotted"}});
    }
    return rows.dump();
}

std::string detailsPlotJson()
{
    using Plot = model::SplineDetails::Plot;
    // These are constants of the Plot type, read without building any report or plot, so they are
    // available before there is a spline.
    return nlohmann::json{{"marginLeft", Plot::MarginLeft},     {"marginRight", Plot::MarginRight},
                          {"marginTop", Plot::MarginTop},       {"marginBottom", Plot::MarginBottom},
                          {"titleHeight", Plot::TitleHeight}, {"markRadius", Plot::MarkRadius}}
        .dump();
}

std::string legendStyleJson()
{
    const plot::LegendStyle &s = plot::Legend;
    const auto rgb = [](plot::Rgb c) { return nlohmann::json{c.r, c.g, c.b}; };
    return nlohmann::json{{"inset", s.inset},           {"padding", s.padding},       {"swatch", s.swatch},
                          {"pixelSize", s.pixelSize},   {"lineHeight", s.lineHeight}, {"fill", rgb(s.fill)},
                          {"fillAlpha", s.fillAlpha},   {"border", rgb(s.border)},    {"text", rgb(s.text)}}
        .dump();
}

val worldCoordinate(const std::string &text)
{
    // Filled in by the parser when it refuses the text. The result carries either value or why, so
    // the caller tells success by which key is there.
    std::string why;
    val v = val::object();
    if (const std::optional<double> value = script::parseWorldCoordinate(text, &why, script::Wording::Users))
        v.set("value", *value);
    else
        v.set("why", why);
    return v;
}

val slopesValue(const std::string &text)
{
    const std::optional<core::EndSlopes> slopes = cli::slopesValue(text);
    // Text that does not read as a pair of slopes gives null instead of a message, so any
    // explanation to the user is up to the caller.
    if (!slopes)
        return val::null();
    val v = val::array();
    v.call<void>("push", slopes->left);
    v.call<void>("push", slopes->right);
    return v;
}

} // namespace web
