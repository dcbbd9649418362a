#include "message.h"

#include <utility>

namespace model {
namespace {

// Fills the message's entry in one language: tr or english, for the entry and for each
// placeholder that is itself an entry; users: the user's words of an argument that has
// its own.
template<typename Write>
std::string written(const Message &m, Write write, bool users)
{
    std::vector<std::string> values;
    values.reserve(m.args.size());
    for (const Message::Arg &a : m.args)
        values.push_back(a.text ? write(*a.text, std::vector<texts::Arg>{}) : users && !a.said.empty() ? a.said : a.value);
    std::vector<texts::Arg> args;
    args.reserve(m.args.size());
    for (std::size_t i = 0; i < m.args.size(); ++i)
        args.emplace_back(m.args[i].name, values[i]);
    return write(m.id, args);
}

} // namespace

std::string Message::text() const
{
    return written(*this, [](texts::Id id, const std::vector<texts::Arg> &args) { return texts::tr(id, args); }, true);
}

std::string Message::english() const
{
    return written(*this, [](texts::Id id, const std::vector<texts::Arg> &args) { return texts::english(id, args); }, false);
}

Message faultMessage(core::FaultKind kind)
{
    return {Message::Kind::Error, texts::Id::FullStop, {{"sentence", {}, core::Fault::textId(kind)}}};
}

Message writtenError(std::string text)
{
    return {Message::Kind::Error, texts::Id::WrittenMessage, {{"text", std::move(text)}}};
}

} // namespace model
