// Puts the process-wide stores of config/ back to their start state: the table set's manager
// and the line-per-record store. Tests only; core's reset does not reach this folder.
#pragma once

void ResetConfigForTests();
