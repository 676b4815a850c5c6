// The content check behind `kelvaro --check-content`: builds the configuration tables exactly as
// the configuration system's RegisterEvents does (tables and derived indices), decodes every
// record of every line-per-record type the game reads, and tests every rule that ties the
// content together: ids that must exist, ids that must match across tables and stores, ranges,
// counts, and the levels 1 to N. It reads the asset root only and starts no system.
//
// Run() returns the broken rules in a fixed order (empty when the content is sound). A table
// set that does not build is one issue naming the file, row and field; the cross-table rules
// need the whole set, so they are then skipped, while the line-per-record files are still
// checked on their own.
#pragma once

#include <vector>

#include "config/ContentIssue.h"

class ContentCheck {
public:
    static std::vector<ContentIssue> Run();
};
