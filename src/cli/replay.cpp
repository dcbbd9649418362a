/*
 * Parses a script whole before playing any of it on the session, then builds the report from that
 * session on demand.
 */
#include "replay.h"

#include "usage.h"

#include "model/commandplayer.h"
#include "script/script.h"

namespace cli {

bool Replay::run(std::string_view text, std::string_view where, const LineHandler &onMessage,
                 const LineHandler &onError)
{
    // Kept before parsing, so text() returns the script even when run() fails.
    m_text = text;
    const script::Script script = script::parseScript(text);
    if (!script.ok()) {
        onError(error(say::malformedScript(where, script.error->toString())));
        return false;
    }
    model::CommandPlayer player(m_session, [&onMessage](const script::Command &, const model::Message &message) {
        onMessage(message.english());
    });
    player.play(script.commands);
    return true;
}

const model::SplineReport &Replay::report()
{
    // Built once and never refreshed, so a call made before run() would fix the numbers of a
    // session with nothing played.
    if (!m_report)
        m_report = model::SplineReport::build(m_session, m_slopes);
    return *m_report;
}

} // namespace cli
