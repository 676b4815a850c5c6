// Puts the process-wide stores of data/ back to their start state: the player-data store and
// the save file's keyed lists, the save observer.
// Tests only; core's and config's resets do not reach this folder.
#pragma once

void ResetDataForTests();
