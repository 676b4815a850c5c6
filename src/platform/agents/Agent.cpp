/*
 * Takes a destroyed agent out of the runtime, which keeps plain pointers to agents.
 */
#include "platform/agents/Agent.h"

#include "platform/agents/AgentRuntime.h"

namespace platform {

void Agent::OnDestroy() {
    AgentRuntime::Remove(this);
}

}  // namespace platform
