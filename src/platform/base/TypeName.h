// Readable names of C++ types: the registered name when a factory registry knows the type, else
// the unqualified class name ("UITextComp" for ui::UITextComp).
#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

std::string TypeName(std::type_index type);

// Records a name for a type; TypeFactory does this for every type it registers.
void SetTypeName(std::type_index type, std::string_view name);

}  // namespace platform
