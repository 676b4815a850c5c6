// One broken content rule: where (the table or record file, and the row when the rule is about
// one) and what. Text() is the line the content check prints:
//   TbCard row 3 (id "card_x"): weapon "eq_x" is not a TbEquip id
#pragma once

#include <string>

struct ContentIssue {
    std::string table;
    // Empty for a rule about the table as a whole.
    std::string row;
    std::string rule;

    std::string Text() const {
        std::string text = table;
        if (!row.empty())
            text += " " + row;
        return text + ": " + rule;
    }
};
