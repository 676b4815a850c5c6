// Runs the game: sets up the platform from the command line, builds the first scene, and drives
// the frame loop until the frame budget is spent or a quit is asked: in a window when a display
// is named and --headless is not given (headless when no window opens), without one otherwise;
// with --screenshot, the frames run without a window and the last is drawn into the PNG file.
// A data folder that cannot be written stops the run before anything starts (exit code 1).
// A start that fails in a window shows what failed until a key or closing the window.
#pragma once

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "core/StartUpList.h"

// The process exit code: 0 after a normal end, 1 when the start-up failed (the failure is logged
// with the system's name; the systems already added still get the quit notification) or the
// screenshot could not be drawn or written.
int RunGame(const CommandLine& options);
// The same with another start-up list (tests).
int RunGame(const CommandLine& options, StartUpList startUpList);

// The registration lists of every folder (component types, the panel table); they may run again.
void RegisterGameTypes();

// The first scene: the registration lists of every folder (component types, the panel table) and
// the UI frame hooks, the node holding the game's clock (Observable), the scene-object pool's
// node (GameObjectPool), the sound manager's node (SoundManager, kept across scenes, with the
// audio listener), the run director's node (CardAgentBrain, kept across scenes, added to the
// agent runtime) and, beside them, the node of App, which runs the given start-up list when the
// first frame starts it.
void BuildFirstScene(StartUpList startUpList = MakeStartUpList());
