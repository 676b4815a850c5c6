// `kelvaro --check-content`: checks the configuration content, the skill and buff behaviour
// assets and the figure stats under the asset root (--assets or the default), prints one line per broken rule to
// standard output, and gives the exit code: 0 when every rule holds, 1 when any is broken or the
// asset root is not a folder. Starts no system, opens no window, touches no data folder. It also
// prints whether the run director's model loads (DirectorModelCheck).
#pragma once

#include <cstdio>

#include "app/CommandLine.h"

int RunContentCheck(const CommandLine& options, std::FILE* out = stdout);
