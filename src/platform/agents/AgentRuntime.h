// The agent runtime: the agents added to it and the step that gives them decisions.
//
// Contract:
// - Add begins the agent's episode (OnEpisodeBegin) at once; an agent added twice is kept once
//   and not begun again. The first Add hooks Step into the frame driver after Update
//   (FramePhase::AfterUpdate), so it runs once per frame; tests may call Step by hand.
// - Step: for each agent, in the order added, that is active and enabled and whose decision
//   requester answers true (given the steps completed so far): the observations are collected
//   into a sensor of the behaviour's observation size, padded with zeros to that size (an agent
//   that adds nothing gets all zeros; values past the size are dropped with a warning); the
//   agent's policy decides one action per head; without a policy every branch gets 0. Then
//   OnActionReceived. An agent added during a step waits for the next one; one removed during a
//   step gets nothing more. A decision thus arrives at the first step after it was asked for.
// - A steady step allocates nothing.
// Main thread only.
#pragma once

#include <cstdint>

namespace platform {

class Agent;

class AgentRuntime {
public:
    static void Add(Agent* agent);
    static void Remove(Agent* agent);
    static bool Contains(const Agent* agent);

    static void Step();
    // Steps completed since the start (or the last reset).
    static int64_t StepCount();

    static void ResetForTests();
};

}  // namespace platform
