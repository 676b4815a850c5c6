// Runs the game: sets up the platform from the command line, builds the first scene, and drives
// the frame loop until the frame budget is spent or a quit is asked.
#pragma once

#include "app/CommandLine.h"

// The process exit code: 0 after a normal end, 1 when the start-up failed.
int RunGame(const CommandLine& options);

// The first scene: the platform's types and UI frame hooks, and the node holding the game's
// clock (Observable).
void BuildFirstScene();
