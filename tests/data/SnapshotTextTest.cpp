// The snapshot's records are written as text, without nlohmann documents; these cases pin that
// text to the bytes the documents dump, for values a hand-written writer easily gets wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/BagItem.h"
#include "data/Genealogy.h"
#include "data/RecordJson.h"
#include "data/Role.h"
#include "data/StoreTraits.h"

namespace {

using Server::BagItem;
using Server::Genealogy;
using Server::JsonTextWriter;
using Server::RecordJson;
using Server::Role;
using Server::StoreTraits;

// What the snapshot held before: the value of Write, dumped.
template <typename T>
std::string DumpedWrite(const typename StoreTraits<T>::Value& value) {
    return RecordJson::Text(StoreTraits<T>::Write(value));
}

// The other route to the same text: AppendText writes through the JsonTextWriter straight into
// `text`, with no document in between. The tests compare the two results as whole strings, so key
// order, escapes and number formatting have to agree byte for byte.
template <typename T>
std::string AppendedText(const typename StoreTraits<T>::Value& value) {
    std::string text;
    JsonTextWriter out(text);
    StoreTraits<T>::AppendText(out, value);
    return text;
}

// RoleOf spreads `text` over the string fields and `number` over the floats of one role, so a row
// tests both at once. `what` only labels the row in a failure trace.
struct TextCase {
    const char* what;
    std::string text;
    float number;
};

const std::vector<TextCase>& Cases() {
    // The control-character text is built with an explicit length, and its zero byte is appended
    // as a separate one-character string, because a std::string made from a plain literal ends at
    // the first zero.
    static const std::vector<TextCase> cases{
        {"plain", "Man_Hair_14", 5.0f},
        {"quotes and backslashes", R"(a "b" \c\ \\"d)", 0.1f},
        {"control characters", std::string("\n\r\t\b\f\x01\x1f\x7f", 8) + std::string(1, '\0'),
         -0.0f},
        {"Chinese", "林远 第1代 勇者", 187.37f},
        {"bytes that are not UTF-8", "ok\xff\xfe end \xe4\xb8 cut \xc3", 1e-7f},
        {"a cut sequence at the end", "name\xe6\x9e", 3.4028235e38f},
        {"a slash and an escape already written", "a/b\\u0041", 1e20f},
        {"empty", "", std::numeric_limits<float>::denorm_min()},
        {"not a number", "x", std::nanf("")},
        {"infinite", "y", -std::numeric_limits<float>::infinity()},
        {"a whole number", "z", 16777216.0f},
    };
    return cases;
}

// A role whose texts and floats all carry the case, with a list of each kind.
std::shared_ptr<Role> RoleOf(const TextCase& c) {
    auto role = std::make_shared<Role>();
    role->Name = c.text;
    role->Hair = c.text + c.text;
    role->CoupleName = c.text;
    role->Hp = c.number;
    // Negating covers the other sign as well: where Hp is -0.0f, Defence is +0.0f, and the
    // infinite row gives both infinities.
    role->Defence = -c.number;
    // A third seldom has a short decimal form: 5.0f becomes about 1.6666666, which exercises the
    // digits of the number format.
    role->Cr = c.number / 3.0f;
    // The lowest 32-bit int is spelled as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    role->Level = -2147483647 - 1;
    role->Shield = 2147483647;
    role->IsMan = true;
    role->EquipPartRandom = {c.number, 0.9f, 1.0f, 1.05f};
    role->EquipPartRank = {-1, 0, 7, 2147483647};
    role->BlessList = {c.text, "", "b1"};
    role->ListSkill = {{10000, 0, 3}, {10011, 2, 1}};
    role->GeneList = {{c.text, 2, 1, 3}, {"g9", 1, 0, 0}};
    return role;
}

TEST(SnapshotTextTest, RecordsAreWrittenAsTheirDocumentsDump) {
    for (const TextCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<Role> role = RoleOf(c);
        EXPECT_EQ(AppendedText<Role>(role), DumpedWrite<Role>(role));

        auto genealogy = std::make_shared<Genealogy>();
        genealogy->Id = 30;
        genealogy->Role = role;
        genealogy->IsClearance = true;
        EXPECT_EQ(AppendedText<Genealogy>(genealogy), DumpedWrite<Genealogy>(genealogy));
        // A nested record that is missing writes null.
        genealogy->Role = nullptr;
        EXPECT_EQ(AppendedText<Genealogy>(genealogy), DumpedWrite<Genealogy>(genealogy));

        auto item = std::make_shared<BagItem>();
        // The byte length gives a different small uid for most rows, and 0 for the empty text.
        item->uid = static_cast<std::int32_t>(c.text.size());
        EXPECT_EQ(AppendedText<BagItem>(item), DumpedWrite<BagItem>(item));
    }
}

TEST(SnapshotTextTest, TheIntArrayIsWrittenAsItsDocumentDumps) {
    // The empty array must give brackets with no separator; the last one holds both ends of the
    // int range.
    const std::vector<std::vector<std::int32_t>> arrays{
        {}, {18, 18, 18}, {-2147483647 - 1, 0, -5, 2147483647}};
    for (const std::vector<std::int32_t>& values : arrays) {
        const auto shared = std::make_shared<std::vector<std::int32_t>>(values);
        EXPECT_EQ(AppendedText<std::vector<std::int32_t>>(shared),
                  DumpedWrite<std::vector<std::int32_t>>(shared));
    }
}

}  // namespace
