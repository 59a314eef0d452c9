/*
 * Ties each job to a token and a pass number kept in shared state that the task owns and its runs
 * reference only weakly. Delivery checks that state when the queued call runs, not when it is
 * queued.
 */
#include "platform/KeyedTask.h"

namespace tovanel {

struct KeyedTask::Run::State {
    PassCounter passes;
    std::optional<QString> identity;
    CancellationToken token;
};

KeyedTask::Run::Run(std::weak_ptr<State> state, std::uint64_t pass, CancellationToken token)
    : m_state(std::move(state))
    , m_pass(pass)
    , m_token(std::move(token))
{ }

void KeyedTask::Run::deliver(std::function<void()> apply) const
{
    postToMain([state = m_state, pass = m_pass, token = m_token, apply = std::move(apply)] {
        const auto alive = state.lock();
        if (!alive || token.isCancelled() || !alive->passes.isCurrent(pass))
            return;
        apply();
    });
}

KeyedTask::KeyedTask()
    : m_state(std::make_shared<Run::State>())
{ }

KeyedTask::~KeyedTask()
{
    m_state->token.cancel();
}

bool KeyedTask::ensure(const QString& identity, const std::function<void(const Run&)>& start)
{
    // An empty optional equals no text, not even an empty one, so the first call and one after
    // cancel start.
    if (m_state->identity == identity)
        return false;
    restart(identity, start);
    return true;
}

void KeyedTask::restart(const QString& identity, const std::function<void(const Run&)>& start)
{
    m_state->token.cancel();
    m_state->token = CancellationToken();
    // Set before the job starts, so an ensure for the same identity from inside it returns false.
    m_state->identity = identity;
    const Run run(m_state, m_state->passes.next(), m_state->token);
    start(run);
}

void KeyedTask::cancel()
{
    m_state->token.cancel();
    m_state->passes.next();
    m_state->identity.reset();
}

const std::optional<QString>& KeyedTask::identity() const
{
    return m_state->identity;
}

} // namespace tovanel
