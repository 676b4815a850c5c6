// The text of a 32-bit float in configuration debug texts: the fewest significant digits that
// read back to the same float, "." as the decimal point, never an exponent (2 gives "2", 1.5
// gives "1.5", 1e20 gives "100000000000000000000", 1e-7 gives "0.0000001").
#pragma once

#include <string>

namespace QuarnConfig {

std::string FloatText(float value);
void AppendFloatText(std::string& out, float value);

}  // namespace QuarnConfig
