/*
 * Carries one command line through to its written outputs, with all reading, writing and printing
 * done by the Host. The option handlers fill a Request, a Replay plays the script it names, and
 * the documents and the image are then made from that one replay. Each stage that fails returns
 * its status at once, so a later stage can rely on the earlier ones having succeeded.
 */
#include "run.h"

#include "commandline.h"
#include "helptext.h"
#include "host.h"
#include "options.h"
#include "replay.h"
#include "usage.h"

#include <vector>

namespace cli {

int run(std::span<const std::string> arguments, std::string_view version, Host &host)
{
    const auto fail = [&host](const std::string &text, int status) {
        host.say(error(text));
        return status;
    };
    const std::string_view program = arguments.empty() ? std::string_view(ProgramName) : arguments.front();
    // An empty span is passed on as it is, because subspan(1) on it would be undefined.
    const CommandLine line(arguments.empty() ? arguments : arguments.subspan(1), options());
    if (!line.error().empty())
        return fail(say::withHelpHint(line.error()), ExitUsage);
    if (line.isSet(HelpOption) || line.isSet(HelpAllOption)) {
        // --help-all, which the help lists, gives the same text: the options for a
        // display that it once added do not apply to a program that never opens one.
        host.print(helpText(program));
        return ExitSuccess;
    }
    if (line.isSet(VersionOption)) {
        host.print(std::string(ProgramName) + ' ' + std::string(version) + '\n');
        return ExitSuccess;
    }
    if (line.positional().size() > 1)
        return fail(say::onlyOneScript(), ExitUsage);

    Request request;
    if (!line.positional().empty())
        request.scriptPath = line.positional().front();
    for (const Option &option : options()) {
        if (!option.take)
            continue;
        // A switch has no value to look up, so one that was given is passed as "". Handlers run
        // for options that were not given too, which lets them refuse an absence.
        const std::optional<std::string> value = line.isSet(option.longName) && option.valueName.empty()
            ? std::optional<std::string>("")
            : line.value(option.longName);
        if (const std::optional<std::string> refusal = option.take(request, value))
            return fail(*refusal, ExitUsage);
    }
    // These pointers into request stay valid because neither the image path nor the list of
    // documents changes after this point.
    std::vector<const std::string *> outputs{&request.imagePath};
    for (const Document &document : request.documents)
        outputs.push_back(&document.path);
    for (const std::string *path : outputs)
        if (!path->empty() && host.sameFile(*path, request.scriptPath))
            return fail(say::outputIsScript(*path), ExitUsage);
    if (host.inputClosed() && request.scriptPath == "-")
        return fail(say::inputClosed(), ExitIoError);
    if (host.outputClosed() && request.imagePath == "-")
        return fail(say::outputClosed(), ExitIoError);

    const Bytes script = host.read(request.scriptPath);
    if (script.failure)
        return fail(say::cannotRead(request.scriptPath, *script.failure), ExitIoError);
    Replay replay(request.overlays.settings.slopes);
    // Messages and the parse error share one handler; only run()'s result tells a malformed script
    // from one that played.
    const auto toStderr = [&host](const std::string &text) { host.say(text); };
    if (!replay.run(script.data, request.scriptPath, toStderr, toStderr))
        return ExitUsage;

    // made[k] is the content of request.documents[k]: a failure returns before anything is pushed,
    // so the indexes never drift apart.
    std::vector<std::string> made;
    for (const Document &document : request.documents) {
        Bytes bytes = document.make(replay);
        if (bytes.failure)
            return fail(*bytes.failure, ExitIoError);
        made.push_back(std::move(bytes.data));
    }
    for (std::size_t k = 0; k < made.size(); ++k)
        if (const std::optional<std::string> reason = host.write(request.documents[k].path, made[k]))
            return fail(say::cannotWrite(request.documents[k].path, *reason), ExitIoError);
    // The image is drawn only after the documents are written, so a failure from here on leaves
    // them in place.
    const Bytes image = host.image(replay.session(), request.overlays);
    if (image.failure)
        return fail(*image.failure, ExitIoError);
    if (const std::optional<std::string> reason = host.write(request.imagePath, image.data))
        return fail(say::cannotWrite(request.imagePath, *reason), ExitIoError);
    return ExitSuccess;
}

} // namespace cli
