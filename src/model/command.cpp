/*
 * Interns function texts in one table shared by the whole program, under its mutex, so that a
 * Command can carry a text as a small integer.
 */
#include "command.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace model {
namespace {

// Every function text seen, in order of first sight; a deque, so that a text's address
// stays while more are added.
struct ExpressionTexts
{
    std::mutex mutex;
    std::deque<std::string> texts;
    // The keys are views into the strings of texts, so an entry there must not be changed or
    // removed.
    std::unordered_map<std::string_view, int> handles;
};

ExpressionTexts &expressionTexts()
{
    static ExpressionTexts t;
    return t;
}

} // namespace

int expressionHandle(std::string_view text)
{
    ExpressionTexts &t = expressionTexts();
    const std::lock_guard lock(t.mutex);
    if (const auto found = t.handles.find(text); found != t.handles.end())
        return found->second;
    // The key has to view this kept copy, since the caller's text may be gone by the next lookup.
    const std::string &kept = t.texts.emplace_back(text);
    const int handle = int(t.texts.size()) - 1;
    t.handles.emplace(kept, handle);
    return handle;
}

const std::string &expressionText(int handle)
{
    ExpressionTexts &t = expressionTexts();
    const std::lock_guard lock(t.mutex);
    static const std::string None;
    // The reference stays valid after the lock is released, as kept strings neither move nor
    // change.
    return handle >= 0 && std::size_t(handle) < t.texts.size() ? t.texts[std::size_t(handle)] : None;
}

Command functionCommand(double a, double b, int n, core::NodeSpacing spacing, std::string_view expression)
{
    Command c;
    c.kind = Command::Kind::Function;
    c.x = a;
    c.y = b;
    c.col = n;
    c.row = expressionHandle(expression);
    c.spacing = spacing;
    return c;
}

} // namespace model
