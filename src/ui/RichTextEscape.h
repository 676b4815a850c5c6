// Names the player typed (the family name, a hero's name) shown inside a label that also holds
// colour tags: Escape keeps such a name from opening or closing a tag of its own, so it always
// shows as typed. Every "<" becomes the full-width "＜", which no tag starts with.
#pragma once

#include <string>
#include <string_view>

class UIRichText {
public:
    static std::string Escape(std::string_view typed);
};
