// The bindings of the model for WebAssembly (embind): what the node renderer
// (splinepad-render.mjs) and the page call. Everything they compute comes from the same
// sources as the desktop's; JavaScript only moves bytes, files and events.

#include "facts.h"
#include "pagesession.h"
#include "scriptrun.h"

#include "model/numbertext.h"
#include "script/link.h"
#include "script/sessionfile.h"
#include "texts/languages.h"

#include <emscripten/bind.h>

#include <string>

namespace {

using emscripten::val;

// The packed bytes of a link, { packed: Uint8Array }, or { error } in an Open's words.
val linkPacked(const std::string &link)
{
    // Read on the failure path alone; when the link unpacks, the text here is never passed to
    // JavaScript.
    std::string error;
    val v = val::object();
    // Tests whether a string came back, not whether it has bytes, so an empty one still yields
    // packed with length 0. The cast to unsigned char makes the view a Uint8Array; as plain char,
    // a byte of 200 would read as -56. The view points into the local string, which is destroyed
    // when this if statement ends, so slice copies the bytes into an array JavaScript owns;
    // without it the caller would hold freed memory.
    if (const std::optional<std::string> packed = script::linkPacked(link, error))
        v.set("packed", val(emscripten::typed_memory_view(packed->size(), reinterpret_cast<const unsigned char *>(packed->data())))
                            .call<val>("slice"));
    else
        v.set("error", error);
    // Holds exactly one of the two keys, so the caller can tell success from failure by which is
    // present.
    return v;
}

// The link to page for the deflated bytes (a Uint8Array).
std::string linkAddress(const std::string &page, const val &deflated)
{
    // Copies the whole array into the module's memory in one go. The vector needs a name because
    // the string_view below only borrows its bytes, and must not outlive it.
    const std::vector<unsigned char> bytes = emscripten::convertJSArrayToNumberVector<unsigned char>(deflated);
    // The length is passed explicitly because deflated data may contain zero bytes: built from the
    // pointer alone, the view would end at the first one.
    return script::linkAddress(page, std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
}

} // namespace

// Registration runs while the module starts, before JavaScript can call in. The quoted names are
// what JavaScript sees: renaming a C++ method leaves them alone, while changing a quoted name
// breaks its callers. Signatures are deduced from the function pointers, so an overloaded method
// would need its overload selected here.
EMSCRIPTEN_BINDINGS(splinepad)
{
    emscripten::function("runRenderer", &web::runRenderer);
    // Each new PageSession() in JavaScript creates a C++ object on the module's heap; the caller
    // should release it with delete(), and calling a method after that throws.
    emscripten::class_<web::PageSession>("PageSession")
        .constructor<>()
        .function("click", &web::PageSession::click)
        .function("point", &web::PageSession::point)
        .function("function", &web::PageSession::function)
        .function("functionFields", &web::PageSession::functionFields)
        .function("draw", &web::PageSession::draw)
        .function("clear", &web::PageSession::clear)
        .function("color", &web::PageSession::color)
        .function("colorCancel", &web::PageSession::colorCancel)
        .function("canUndo", &web::PageSession::canUndo)
        .function("canRedo", &web::PageSession::canRedo)
        .function("undo", &web::PageSession::undo)
        .function("redo", &web::PageSession::redo)
        .function("curveColor", &web::PageSession::curveColor)
        .function("commandCount", &web::PageSession::commandCount)
        .function("sessionText", &web::PageSession::sessionText)
        .function("redoText", &web::PageSession::redoText)
        .function("keptLogs", &web::PageSession::keptLogs)
        .function("resume", &web::PageSession::resume)
        .function("fileBuffer", &web::PageSession::fileBuffer)
        .function("open", &web::PageSession::open)
        .function("openLink", &web::PageSession::openLink)
        .function("openExample", &web::PageSession::openExample)
        .function("rgb", &web::PageSession::rgb)
        .function("description", &web::PageSession::description)
        .function("details", &web::PageSession::details)
        .function("detailsPlotTable", &web::PageSession::detailsPlotTable)
        .function("formula", &web::PageSession::formula)
        .function("overlays", &web::PageSession::overlays)
        .function("exploreReset", &web::PageSession::exploreReset)
        .function("exploreRefresh", &web::PageSession::exploreRefresh)
        .function("explorePointCount", &web::PageSession::explorePointCount)
        .function("exploreMoved", &web::PageSession::exploreMoved)
        .function("explorePoint", &web::PageSession::explorePoint)
        .function("exploreReadout", &web::PageSession::exploreReadout)
        .function("exploreDescription", &web::PageSession::exploreDescription)
        .function("exploreHandleAt", &web::PageSession::exploreHandleAt)
        .function("exploreMoveTo", &web::PageSession::exploreMoveTo)
        .function("exploreMoveBy", &web::PageSession::exploreMoveBy)
        .function("exploreFrame", &web::PageSession::exploreFrame)
        .function("exploreApply", &web::PageSession::exploreApply)
        .function("cursorReadout", &web::PageSession::cursorReadout);
    // Constructed without arguments, so it is not tied to a PageSession at creation; it has the
    // same delete() duty.
    emscripten::class_<web::PageCursor>("PageCursor")
        .constructor<>()
        .function("press", &web::PageCursor::press)
        .function("hide", &web::PageCursor::hide)
        .function("state", &web::PageCursor::state);
    emscripten::class_<web::PageTrace>("PageTrace")
        .constructor<>()
        .function("start", &web::PageTrace::start)
        .function("press", &web::PageTrace::press)
        .function("stop", &web::PageTrace::stop)
        .function("stepping", &web::PageTrace::stepping);
    emscripten::function("overlayTableJson", &web::overlayTableJson);
    emscripten::function("legendStyleJson", &web::legendStyleJson);
    emscripten::function("detailsPlotJson", &web::detailsPlotJson);
    emscripten::function("slopesValue", &web::slopesValue);
    emscripten::function("catalogJson", &web::catalogJson);
    emscripten::function("languagesJson", &web::languagesJson);
    emscripten::function("chooseLanguage", &web::chooseLanguage);
    // The unary plus turns the captureless lambda into a plain function pointer, from which embind
    // deduces the signature. No session is passed, and JavaScript gets undefined back.
    emscripten::function("setLanguage", +[](const std::string &code) { texts::setLanguage(code); });
    emscripten::function("pluralIndex", &web::pluralIndex);
    emscripten::function("formJson", &web::formJson);
    emscripten::function("panelLayoutJson", &web::panelLayoutJson);
    emscripten::function("commandsJson", &web::commandsJson);
    emscripten::function("helpJson", &web::helpJson);
    emscripten::function("examplesJson", &web::examplesJson);
    emscripten::function("exploreJson", &web::exploreJson);
    emscripten::function("plotColor", &web::plotColor);
    // Returned as double so that JavaScript gets an ordinary Number, exact for whole values up to
    // 2^53; a 64-bit integer could arrive as a BigInt, which does not mix with Numbers in
    // arithmetic.
    emscripten::function("maxSessionFileBytes", +[] { return double(script::MaxSessionFileBytes); });
    // The wrapper above, not script::linkPacked, whose error out-parameter JavaScript could not
    // supply.
    emscripten::function("linkPacked", &linkPacked);
    emscripten::function("linkAddress", &linkAddress);
    emscripten::function("isLink", +[](const std::string &text) { return script::isLink(text); });
    emscripten::function("maxLinkTextBytes", +[] { return double(script::MaxLinkTextBytes); });
    emscripten::function("linkWarnLength", +[] { return double(script::LinkWarnLength); });
    emscripten::function("maxLinkFragmentBytes", +[] { return double(script::MaxLinkFragmentBytes); });
    emscripten::function("worldCoordinate", &web::worldCoordinate);
    // The lambda's result type is deduced from fieldNumberText, so that must stay a type embind
    // can convert.
    emscripten::function("fieldNumber", +[](const std::string &text, const std::string &separator) {
        return model::fieldNumberText(text, separator);
    });
}
