#include "facts.h"

#include "app/formlayout.h"
#include "app/keytable.h"
#include "cli/optionvalues.h"
#include "model/session.h"
#include "plot/overlays.h"
#include "plot/viewport.h"
#include "script/sessionfile.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace web {

using emscripten::val;

std::string formJson()
{
    namespace form = app::form;
    const auto rect = [](const form::Rect &r) { return nlohmann::json{r.left, r.top, r.width, r.height}; };
    return nlohmann::json{
        {"draw2DTitle", form::Draw2DTitle},
        {"draw2D", rect(form::Draw2D)},
        {"panelTitle", form::Control_PanelTitle},
        {"panel", rect(form::Control_Panel)},
        {"instruction", {{"text", form::StaticText1Caption}, {"rect", rect(form::StaticText1)},
                         {"pixelSize", form::InstructionPixelSize}}},
        {"clear", {{"text", form::Button1Caption}, {"rect", rect(form::Button1)}}},
        {"draw", {{"text", form::Button2Caption}, {"rect", rect(form::Button2)}}},
        {"exit", {{"text", form::Button3Caption}, {"rect", rect(form::Button3)}}},
        {"copyright", {{"text", form::StaticText9Caption}, {"rect", rect(form::StaticText9)}}},
        {"credit", {{"text", form::StaticText10Caption}, {"rect", rect(form::StaticText10)},
                    {"pixelSize", form::CreditPixelSize}}},
        {"indicator", rect(form::ColorIndicator)},
        {"curveColor", {{"text", form::Button4Caption}, {"rect", rect(form::Button4)}}},
        {"messageTitle", form::MessageTitle},
        {"helpTitle", form::HelpTitle},
        {"detailsTitle", form::DetailsTitle},
        {"enterPointTitle", form::EnterPointTitle},
        {"startWindow", {plot::StartWindow.XMin, plot::StartWindow.XMax, plot::StartWindow.YMin, plot::StartWindow.YMax}},
        {"surfaceSize", model::Session::SurfaceSize},
        {"defaultCurve", {plot::colors::DefaultCurve.r, plot::colors::DefaultCurve.g, plot::colors::DefaultCurve.b}},
    }
        .dump();
}

std::string keysJson()
{
    nlohmann::json keys = nlohmann::json::array();
    for (const auto &[command, key] : app::keytable::ByCommand)
        keys.push_back({command, key});
    return keys.dump();
}

std::string overlayTableJson()
{
    nlohmann::json rows = nlohmann::json::array();
    for (const plot::Overlay &row : plot::OverlayTable) {
        const plot::OverlayPen &pen = row.pen;
        rows.push_back({{"name", row.name}, {"label", row.label}, {"color", {pen.color.r, pen.color.g, pen.color.b}},
                        {"width", pen.width},
                        {"dash", pen.dash == plot::OverlayPen::Dash::Solid    ? "solid"
                                 : pen.dash == plot::OverlayPen::Dash::Dashed ? "dashed"
                                                                              : "dash-dotted"}});
    }
    return rows.dump();
}

val worldCoordinate(const std::string &text)
{
    std::string why;
    val v = val::object();
    if (const std::optional<double> value = script::parseWorldCoordinate(text, &why))
        v.set("value", *value);
    else
        v.set("why", why);
    return v;
}

val slopesValue(const std::string &text)
{
    const std::optional<core::EndSlopes> slopes = cli::slopesValue(text);
    if (!slopes)
        return val::null();
    val v = val::array();
    v.call<void>("push", slopes->left);
    v.call<void>("push", slopes->right);
    return v;
}

} // namespace web
